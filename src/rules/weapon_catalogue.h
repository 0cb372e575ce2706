#pragma once
// The weapon table: the 68 weapons in weapon-number order, which is the order of the weapon
// shop's six weapon classes, each with the text the shop's list shows, the name a chosen and
// bought weapon carries, and its figures; and the generator's figures, which are the shop's
// but for a few weapons it lists on its own.

#include <array>
#include <span>
#include <string_view>

namespace qelm {

// Weapon prices are in gold or silver pieces.
inline constexpr int kGoldCurrency = 2;
inline constexpr int kSilverCurrency = 3;

struct WeaponEntry {
    std::string_view listText;  // name and price, as "Select Weapon" shows it
    std::string_view name;      // the name the chosen weapon and its weapon slot keep
    std::string_view damage;    // small/medium; "$" marks subdual damage
    std::string_view critical;
    int range;              // range increment in feet, 0 for none
    std::string_view type;  // B, P, S, C, D or O
    int price;              // 0 for a free weapon
    int currency;           // kGoldCurrency or kSilverCurrency
};

namespace weapon_catalogue {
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
// Whether weapon number 1 to 68 is a melee (1) or a ranged (2) weapon: the rule of its weapon
// class, so a weapon that may be thrown (dagger, throwing axe, trident ...) fights in melee
// as the shop lists it; 0 for any other number.
int meleeOrRangedOfWeapon(int weaponNumber);

// The weapon of weapon number 1 to 68; throws std::out_of_range for any other number.
const WeaponEntry& weaponEntry(int weaponNumber);
// The weapon's name as the shop's list shows it: its list text without the price.
std::string_view listedWeaponName(const WeaponEntry& weapon);

// The name of weapon number 1 to 68: its listed name, for every character of the run (weapon
// 52 is the halfling siangham the shop sells, never a sai). The weapon shop's proficiency list,
// the feat lists, Generate!, the worksheet and the sheet all name weapons so. Throws
// std::out_of_range for any other weapon number.
std::string_view weaponName(int weaponNumber);
// The weapon number whose name equals `name` exactly (case-sensitive); 0 when none does.
int weaponNumber(std::string_view name);

// What Generate! writes of a weapon it buys: its figures. What it pays is the weapon's price
// in the shop (weaponEntry), and whether it fights in melee the weapon's own
// (meleeOrRangedOfWeapon).
struct GeneratorWeapon {
    std::string_view damage;
    std::string_view critical;
    int range;
    std::string_view type;
    friend bool operator==(const GeneratorWeapon&, const GeneratorWeapon&) = default;
};
// The shop's figures of a weapon number.
GeneratorWeapon shopFigures(int weaponNumber);

// The weapons whose generator figures are not the shop's, and what they are instead.
struct GeneratorWeaponOverride {
    int weaponNumber;
    GeneratorWeapon figures;
};
extern const std::array<GeneratorWeaponOverride, 2> kGeneratorWeaponOverrides;

// The generator's figures of weapon number 1 to 68: its override, or else the shop's.
GeneratorWeapon generatorWeapon(int weaponNumber);
}  // namespace weapon_catalogue
using weapon_catalogue::weaponClassEntries, weapon_catalogue::findWeapon, weapon_catalogue::weaponIndexOf,
    weapon_catalogue::WeaponPlace, weapon_catalogue::findListedWeapon, weapon_catalogue::meleeOrRangedOf,
    weapon_catalogue::meleeOrRangedOfWeapon, weapon_catalogue::weaponNumber, weapon_catalogue::weaponEntry,
    weapon_catalogue::listedWeaponName, weapon_catalogue::weaponName, weapon_catalogue::GeneratorWeapon,
    weapon_catalogue::shopFigures, weapon_catalogue::GeneratorWeaponOverride,
    weapon_catalogue::kGeneratorWeaponOverrides, weapon_catalogue::generatorWeapon;

}  // namespace qelm
