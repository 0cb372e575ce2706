#pragma once
// The Choose Spells window as the Purchase Menu opens it.

#include <string>
#include <vector>

#include "app/layout.h"

namespace qelm {

WindowModule spellChoiceModule();

struct App;

// The items of the spell level drop-down for a class: "1" for a Wizard, "0" and "1" for a
// Sorcerer, "0" for a Bard, and "0" and "1" for any other class.
std::vector<std::string> spellLevelItems(char classCode);

// "Select Spells" of the Purchase Menu: opens the window, fills the level drop-down for the
// class, lists the character's known spells afresh, for the later characters of the run
// empties the available-spell list and blanks the allowances and feats shown, and sets the
// Intelligence bonus and the spells of each level still to choose: the class's allowance less
// the spells of that level already known.
void openSpellChoice(App& app);

}  // namespace qelm
