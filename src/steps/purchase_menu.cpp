// The Purchase Menu window: layout and handlers.

#include <array>

#include "app/app.h"
#include "steps/purchase_menu.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/spell_choice.h"
#include "steps/weapon_shop.h"

namespace qelm {

namespace {

using tk::Kind;

constexpr ControlSpec button(std::string_view name, std::string_view text, int x, int y, int w) {
    return {.kind = Kind::PushButton, .name = name, .caption = text, .x = x, .y = y, .w = w, .h = 28};
}

constexpr std::array kControls = {
    ControlSpec{.kind = Kind::CText, .caption = "Click on button to open its catefory purchase screen.", .x = 32,
                .y = 16, .w = 312, .h = 32, .font = {"Cataneo BT", 11}, .background = palette::Caption},
    button("PushButton533", "Buy Weapons", 132, 60, 100),
    button("PushButton534", "Buy Armor", 132, 100, 100),
    button("PushButton535", "Buy Items", 132, 140, 100),
    button("PushButton536", "Select Spells", 132, 192, 100),
    button("PushButton537", "Finished", 136, 252, 92),
};

void PushButton537_onClick(App& app) {
    app.ch.progress.stepFourDone = 1;
    app.ui.closeWindow("purchaseMenuWindow");
    app.ui.refreshWindow("mainWindow");
}

constexpr std::array kHandlers = {
    HandlerBinding{"PushButton533", tk::Event::Click, openWeaponShop},
    HandlerBinding{"PushButton534", tk::Event::Click, openArmorShop},
    HandlerBinding{"PushButton535", tk::Event::Click, openEquipmentShop},
    HandlerBinding{"PushButton536", tk::Event::Click, openSpellChoice},
    HandlerBinding{"PushButton537", tk::Event::Click, PushButton537_onClick},
};

}  // namespace

WindowModule purchaseMenuModule() { return {kControls, nullptr, kHandlers}; }

}  // namespace qelm
