#pragma once
// Step Four's first window, Roll Starting Money, and what Step Four prepares before it opens
// it or the Purchase Menu.

#include "app/layout.h"

namespace qelm {

WindowModule startingMoneyModule();

struct App;

// The base attack bonus of a first-level character: 1 for a Barbarian, Fighter, Paladin or
// Ranger, 0 for every other class code.
int startingBaseAttack(char classCode);

// What the "Step Four" button prepares in the Step Four windows: the rolled gold shown empty,
// and "Select Spells" of the Purchase Menu usable only by a Sorcerer, Wizard or Bard.
void prepareStepFour(App& app);

}  // namespace qelm
