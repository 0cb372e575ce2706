#pragma once
// The Purchase Menu: the way from Step Four to the four shops and back to the main window.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view purchaseMenuWindow = "purchaseMenuWindow";

// The Purchase Menu's controls, by what they do.
struct PurchaseMenuControls {
    std::string_view buyWeaponsButton = "PushButton533";
    std::string_view buyArmorButton = "PushButton534";
    std::string_view buyItemsButton = "PushButton535";
    std::string_view selectSpellsButton = "PushButton536";
    std::string_view finishedButton = "PushButton537";
};
inline constexpr PurchaseMenuControls purchaseMenuControls{};

namespace purchase_menu {
WindowModule purchaseMenuModule();
}  // namespace purchase_menu
using purchase_menu::purchaseMenuModule;

}  // namespace qelm
