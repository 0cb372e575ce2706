#pragma once
// Step Four's first window, Roll Starting Money, and what Step Four prepares before it opens
// it or the Purchase Menu.

#include <functional>

#include "app/layout.h"

namespace qelm {

WindowModule startingMoneyModule();

struct App;

// The base attack bonus of a first-level character: 1 for a Barbarian, Fighter, Paladin or
// Ranger, 0 for every other class code.
int startingBaseAttack(char classCode);

// The starting gold of a class before the DM's extra gold: its d4s summed and multiplied
// (a Monk's sum is not multiplied); 50 for a code of no class. `draw(n)` gives 1..n.
int rollClassGold(char classCode, const std::function<int(int)>& draw);

// What the "Step Four" button prepares in the Step Four windows: the rolled gold shown empty,
// and "Select Spells" of the Purchase Menu usable only by a Sorcerer, Wizard or Bard.
void prepareStepFour(App& app);

}  // namespace qelm
