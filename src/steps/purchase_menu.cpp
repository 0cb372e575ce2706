// The Purchase Menu window: layout and handlers.

#include "steps/purchase_menu.h"

#include <array>

#include "app/app.h"
#include "app/layout.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/spell_choice.h"
#include "steps/weapon_shop.h"

namespace qelm::purchase_menu {

namespace {

using tk::Kind;

// Builds a button's layout at compile time, with the height of 28 that this menu's buttons share;
// the caller picks the position and width.
constexpr ControlLayout button(std::string_view name, std::string_view text, int x, int y, int w) {
    return {.kind = Kind::PushButton, .name = name, .caption = text, .x = x, .y = y, .w = w, .h = 28};
}

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::CText, .caption = "Click on button to open its catefory purchase screen.", .x = 32,
                .y = 16, .w = 312, .h = 32, .font = {"Cataneo BT", 11}, .background = palette::Caption},
    button(purchaseMenuControls.buyWeaponsButton, "Buy Weapons", 132, 60, 100),
    button(purchaseMenuControls.buyArmorButton, "Buy Armor", 132, 100, 100),
    button(purchaseMenuControls.buyItemsButton, "Buy Items", 132, 140, 100),
    button(purchaseMenuControls.selectSpellsButton, "Select Spells", 132, 192, 100),
    button(purchaseMenuControls.finishedButton, "Finished", 136, 252, 92),
};
// clang-format on

void finishPurchases(App& app) {
    // Finishing does not depend on anything having been bought: both flags are set whenever the
    // button is clicked. They are set before the main window is refreshed, so the refresh already
    // finds the step marked as done.
    app.ch.progress.stepFourDone = 1;
    app.ch.gear.purchasesFinished = 1;
    app.ui.closeWindow(purchaseMenuWindow);
    app.ui.refreshWindow(mainWindow);
}

// The four opening handlers come from the shop and spell headers; just the finishing one is
// defined here. Bindings and layout take their names from the same purchaseMenuControls fields,
// which keeps each handler tied to its button.
constexpr std::array kHandlers = {
    HandlerBinding{purchaseMenuControls.buyWeaponsButton, tk::Event::Click, openWeaponShop},
    HandlerBinding{purchaseMenuControls.buyArmorButton, tk::Event::Click, openArmorShop},
    HandlerBinding{purchaseMenuControls.buyItemsButton, tk::Event::Click, openEquipmentShop},
    HandlerBinding{purchaseMenuControls.selectSpellsButton, tk::Event::Click, openSpellChoice},
    HandlerBinding{purchaseMenuControls.finishedButton, tk::Event::Click, finishPurchases},
};

}  // namespace

// The layout and handler arrays are namespace constants, so they stay valid after this call
// returns.
WindowModule purchaseMenuModule() {
    return {kControls, nullptr, kHandlers, namesOf<purchaseMenuControls>(Naming::every)};
}

}  // namespace qelm::purchase_menu
