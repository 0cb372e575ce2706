#pragma once
// Step Four's first window, Roll Starting Money, and what Step Four prepares before it opens
// it or the Purchase Menu.

#include <functional>
#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view startingMoneyWindow = "startingMoneyWindow";

// The Roll Starting Money window's controls, by what they do.
struct StartingMoneyControls {
    std::string_view moneyGoldText = "moneyGoldText";
    std::string_view rollButton = "PushButton436";
    std::string_view finishedButton = "PushButton433";
};
inline constexpr StartingMoneyControls startingMoneyControls{};

struct App;

namespace starting_money {
WindowModule startingMoneyModule();

// What the "Step Four" button prepares in the Step Four windows: the rolled gold shown empty,
// and "Select Spells" of the Purchase Menu usable only by a Sorcerer, Wizard or Bard.
void prepareStepFour(App& app);

// On every way into the Purchase Menu, from "Finished" here or from "Step Four" once the gold is
// rolled: the level-one base attack bonus, and the character's Weapon Focus and Weapon Finesse
// feats added to the applications the weapon shop spends, once for the character.
void enterPurchaseMenu(App& app);
}  // namespace starting_money
using starting_money::startingMoneyModule, starting_money::prepareStepFour, starting_money::enterPurchaseMenu;

}  // namespace qelm
