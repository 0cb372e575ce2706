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
void giveClassFeats(CharacterState& ch, const ClassRow& c, int monkBonusFeat, bool warDomain);

// Whether a domain of the character is War.
bool hasWarDomain(const CharacterState& ch);

// A bard's bonus martial weapon: the weapon at `row` (1 up) of kBardWeapons becomes the one of
// them the bard's weapon row holds; any other row leaves it none of them. Step Two's bard list
// gives the row chosen, Generate! the row it draws.
void takeBardWeapon(CharacterState& ch, int row);

// A War cleric's deity weapon: the martial weapon at `row` of the deity weapon list (the
// martial group in weapon-number order) takes the cleric's Weapon Focus and its proficiency in
// the cleric's weapon row. A row of no martial weapon gives none. "Finished Step 2" gives the
// row the player chose, Generate! the row it draws.
void takeDeityWeapon(CharacterState& ch, int row);

// A class that turns undead (Cleric, Paladin) marks the character as turning it; the mark is
// never taken away. Step Two, Generate! and a class added at a level-up all mark it here.
inline void markTurning(CharacterState& ch, const ClassRow& c) {
    if (c.turnsUndead) ch.classes.canTurnUndead = 1;
}

}  // namespace qelm
