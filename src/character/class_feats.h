#pragma once
// The feats a first-level character starts with: its class's automatic feats, the armour they
// make it proficient with, and the free feats its class and race let it choose. Step Two's
// "Finished Step 2" and Generate! both give them here.

#include "character/state.h"
#include "rules/class_table.h"

namespace qelm {

// Puts the class's automatic feats into feat slots 1 onward (name, feat code and feat flag),
// counts them in `featsTaken`, sets `featsToChoose` to the race's bonus feats and the class's
// free feats, and replaces `armorProficiencyFlags` by the class's armour. The Monk's second feat
// follows `monkBonusFeat`; a cleric with the War domain adds its two feats. Slots after the
// last keep what they hold.
void giveClassFeats(CharacterState& ch, const ClassRules& c, int monkBonusFeat, bool warDomain);

}  // namespace qelm
