#pragma once
// The weapon shop's catalogue: the 68 weapons in the order of its six weapon classes, each
// with the text its list shows, the name a chosen and bought weapon carries, and its
// statistics; and the attack and damage totals of a bought weapon.

#include <span>
#include <string_view>

namespace qelm {

struct WeaponSlot;

// Weapon prices are in gold or silver pieces.
inline constexpr int kGoldCurrency = 2;
inline constexpr int kSilverCurrency = 3;

struct WeaponEntry {
    std::string_view listText;  // name and price, as "Select Weapon" shows it
    std::string_view name;      // the name the chosen weapon and its weapon slot keep
    std::string_view damage;    // small/medium; "$" marks subdual damage
    std::string_view critical;
    int range;                  // range increment in feet, 0 for none
    std::string_view type;      // B, P, S, C, D or O
    int price;                  // 0 for a free weapon
    int currency;               // kGoldCurrency or kSilverCurrency
};

// The weapons of weapon class 1 to 6 (the rows of the "Weapon Class" list), in list order;
// none for any other row.
std::span<const WeaponEntry> weaponClassEntries(int weaponClass);
// The weapon at `position` (from 1) of a weapon class; nullptr outside the catalogue.
const WeaponEntry* findWeapon(int weaponClass, int position);
// Its weapon number (1 to 68, the index of the weapon names and the proficiency rows);
// 0 outside the catalogue.
int weaponIndexOf(int weaponClass, int position);
// Where the weapon that "Select Weapon" lists as `listText` stands: its weapon class and
// position; both 0 when the catalogue lists no weapon so.
struct WeaponPlace {
    int weaponClass = 0;
    int position = 0;
    friend bool operator==(const WeaponPlace&, const WeaponPlace&) = default;
};
WeaponPlace findListedWeapon(std::string_view listText);
// 1 for a weapon of the three melee classes (rows 1, 3 and 5), 2 for every other row.
int meleeOrRangedOf(int weaponClass);

struct WeaponTotals {
    int attack = 0;
    int damage = 0;
    friend bool operator==(const WeaponTotals&, const WeaponTotals&) = default;
};

// A bought weapon's totals from the base attack bonus and the Strength and Dexterity
// modifiers: proficiency, Weapon Focus and Weapon Finesse of its slot, and whether it is a
// melee weapon (meleeOrRanged 1) or a ranged one (any other value).
WeaponTotals weaponTotals(const WeaponSlot& slot, int baseAttack, int strength, int dexterity);

}  // namespace qelm
