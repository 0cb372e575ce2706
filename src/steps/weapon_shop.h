#pragma once
// The Buy Weapons window as the Purchase Menu opens it.

#include <string>
#include <string_view>

#include "app/layout.h"
#include "app/shared_records.h"
#include "character/state.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view weaponShopWindow = "weaponShopWindow";

// The Buy Weapons window's controls, by what they do.
struct WeaponShopControls {
    std::string_view weaponClassList = "List522";
    std::string_view weaponMoneyGroup = "weaponMoneyGroup";
    std::string_view weaponProficiencyList = "weaponProficiencyList";
    std::string_view weaponGoldText = "weaponGoldText";
    std::string_view weaponSilverText = "weaponSilverText";
    std::string_view weaponCopperText = "weaponCopperText";
    std::string_view weaponList = "List520";
    std::string_view purchasedWeaponList = "List554";
    std::string_view weaponFocusesLeftText = "weaponFocusesLeftText";
    std::string_view buyButton = "PushButton523";
    std::string_view makeFocusButton = "PushButton589";
    std::string_view weaponFinessesLeftText = "weaponFinessesLeftText";
    std::string_view sellButton = "PushButton555";
    std::string_view makeFinesseButton = "PushButton595";
    std::string_view weaponDamageBonusText = "weaponDamageBonusText";
    std::string_view weaponNameText = "weaponNameText";
    std::string_view weaponDamageText = "weaponDamageText";
    std::string_view weaponRangeText = "weaponRangeText";
    std::string_view weaponCriticalText = "weaponCriticalText";
    std::string_view weaponTypeText = "weaponTypeText";
    std::string_view weaponAttackBonusText = "weaponAttackBonusText";
    std::string_view weaponProficientText = "weaponProficientText";
    std::string_view weaponFocusText = "weaponFocusText";
    std::string_view weaponFinesseText = "weaponFinesseText";
    std::string_view finishedButton = "PushButton428";
};
inline constexpr WeaponShopControls weaponShopControls{};

struct App;

namespace weapon_shop {
WindowModule weaponShopModule();

// "Buy Weapons" of the Purchase Menu: sets the base attack bonus for the class, opens the
// shop and shows the money; for a later character of the run it empties the weapon list,
// lists the weapons the character owns afresh and blanks the answers of the last weapon.
void openWeaponShop(App& app);
}  // namespace weapon_shop
using weapon_shop::weaponShopModule, weapon_shop::openWeaponShop;

// The weapon shop, kept for the run: the name chosen in the list of bought weapons.
struct WeaponShopKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    std::string selectedWeaponName = std::string(41, ' ');
};

// The weapon and armour shops: a chosen bought name compared with the slots' names.
struct BoughtSlotWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    SlotNameCompare slotNameCompare;
};

}  // namespace qelm
