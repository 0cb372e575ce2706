#pragma once
// The Buy Weapons window as the Purchase Menu opens it.

#include "app/layout.h"

namespace qelm {

WindowModule weaponShopModule();

struct App;
struct WeaponSlot;

struct WeaponTotals {
    int attack = 0;
    int damage = 0;
    friend bool operator==(const WeaponTotals&, const WeaponTotals&) = default;
};

// A bought weapon's totals from the base attack bonus and the Strength and Dexterity
// modifiers: proficiency, Weapon Focus and Weapon Finesse of its slot, and whether it is a
// melee weapon (meleeOrRanged 1) or a ranged one (any other value).
WeaponTotals weaponTotals(const WeaponSlot& slot, int baseAttack, int strength, int dexterity);

// "Buy Weapons" of the Purchase Menu: sets the base attack bonus for the class, opens the
// shop and shows the money; for a later character of the run it empties the weapon list,
// lists the weapons the character owns afresh and blanks the answers of the last weapon.
void openWeaponShop(App& app);

}  // namespace qelm
