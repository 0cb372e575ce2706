#pragma once
// The Purchase Menu of Step Four: the three shops, the spell choice and "Finished".

#include <string_view>

namespace qelm {

// The Purchase Menu's controls, by what they do.
struct PurchaseMenuControls {
    std::string_view buyWeaponsButton = "PushButton533";
    std::string_view buyArmorButton = "PushButton534";
    std::string_view buyItemsButton = "PushButton535";
    std::string_view selectSpellsButton = "PushButton536";
    std::string_view finishedButton = "PushButton537";
};
inline constexpr PurchaseMenuControls purchaseMenuControls{};

}  // namespace qelm
