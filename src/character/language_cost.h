#pragma once
// What a language learnt with skill points ("Speak Language") costs the character.

#include "character/state.h"

namespace qelm {

// The least language cost (the class table's) of the classes the character holds by name,
// `className` to `fourthClassName`, and of the class a level-up advances: 1 with a Bard class,
// else 2.
int languageSkillCost(const CharacterState& ch);

}  // namespace qelm
