// The Purchase Menu window: layout and handlers.

#include "steps/purchase_menu.h"

#include <array>

#include "app/app.h"
#include "app/layout.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/spell_choice.h"
#include "steps/weapon_shop.h"

namespace qelm {

namespace {

using tk::Kind;

constexpr ControlLayout menuButton(std::string_view name, std::string_view text, int x, int y, int w) {
    return {.kind = Kind::PushButton, .name = name, .caption = text, .x = x, .y = y, .w = w, .h = 28};
}

// clang-format off
constexpr std::array kPurchaseMenuControls = {
    ControlLayout{.kind = Kind::CText, .caption = "Click on button to open its catefory purchase screen.", .x = 32,
                .y = 16, .w = 312, .h = 32, .font = {"Cataneo BT", 11}, .background = palette::Caption},
    menuButton(purchaseMenuControls.buyWeaponsButton, "Buy Weapons", 132, 60, 100),
    menuButton(purchaseMenuControls.buyArmorButton, "Buy Armor", 132, 100, 100),
    menuButton(purchaseMenuControls.buyItemsButton, "Buy Items", 132, 140, 100),
    menuButton(purchaseMenuControls.selectSpellsButton, "Select Spells", 132, 192, 100),
    menuButton(purchaseMenuControls.finishedButton, "Finished", 136, 252, 92),
};
// clang-format on

void finishPurchases(App& app) {
    app.ch.progress.stepFourDone = 1;
    app.ch.gear.purchasesFinished = 1;
    app.ui.closeWindow(purchaseMenuWindow);
    app.ui.refreshWindow(mainWindow);
}

constexpr std::array kPurchaseMenuHandlers = {
    HandlerBinding{purchaseMenuControls.buyWeaponsButton, tk::Event::Click, openWeaponShop},
    HandlerBinding{purchaseMenuControls.buyArmorButton, tk::Event::Click, openArmorShop},
    HandlerBinding{purchaseMenuControls.buyItemsButton, tk::Event::Click, openEquipmentShop},
    HandlerBinding{purchaseMenuControls.selectSpellsButton, tk::Event::Click, openSpellChoice},
    HandlerBinding{purchaseMenuControls.finishedButton, tk::Event::Click, finishPurchases},
};

}  // namespace

WindowModule purchaseMenuModule() { return {kPurchaseMenuControls, nullptr, kPurchaseMenuHandlers}; }

}  // namespace qelm
