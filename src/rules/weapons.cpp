#include "rules/weapons.h"

namespace qelm {

const std::array<std::string_view, kWeaponCount> kWeaponNames = {
    // 1-12 Simple Weapons (Melee)
    "Gauntlet", "Dagger", "Punching Dagger", "Spiked Gauntlet", "Mace, Light", "Sickle", "Club",
    "Halfspear", "Mace, Heavy", "Morningstar", "Quarterstaff", "Shortspear",
    // 13-17 Simple Weapons (Ranged)
    "Light Crossbow", "Dart", "Sling", "Heavy Crossbow", "Javelin",
    // 18-44 Martial Weapons (Melee)
    "Axe, throwing", "Hammer, light", "Handaxe", "Lance, light", "Pick, light", "Sap",
    "Sword, short", "Battleaxe", "Flail, light", "Lance, heavy", "Longsword", "Pick, heavy",
    "Rapier", "Scimitar", "Trident", "Warhammer", "Falchion", "Flail, heavy", "Glaive", "Greataxe",
    "Greatclub", "Greatsword", "Guisarme", "Halberd", "Longspear", "Ranseur", "Scythe",
    // 45-48 Martial Weapons (Ranged)
    "Shortbow", "Shortbow, Composite", "Longbow", "Longbow, Composite",
    // 49-63 Exotic Weapons (Melee)
    "Kama, halfling", "Kukri", "Nunchaku, halfling", "Sai", "Kama", "Nunchaku", "Siangham",
    "Bastardsword", "Dwarven Waraxe", "Hammer, gnome-hooked", "Orc Double Axe", "Spiked Chain",
    "Dire Flail", "Sword, two-bladed", "Dwarven Urgrosh",
    // 64-68 Exotic Weapons (Exotic)
    "Crossbow, hand", "Shuriken", "Whip", "Crossbow, repeating", "Net",
};

const std::array<WeaponClass, 6> kWeaponClasses = {{
    {"Simple Weapons (Melee)", 1, 12},
    {"Simple Weapons (Ranged)", 13, 17},
    {"Martial Weapons (Melee)", 18, 44},
    {"Martial Weapons (Ranged)", 45, 48},
    {"Exotic Weapons (Melee)", 49, 63},
    {"Exotic Weapons (Exotic)", 64, 68},
}};

namespace {
constexpr int kDruidWeapons[] = {2, 6, 7, 11, 12, 14, 15, 31, 42};
constexpr int kMonkWeapons[] = {2, 7, 11, 13, 15, 16, 17, 20, 49, 51, 52, 53, 54, 55, 65};
constexpr int kRogueWeapons[] = {2, 5, 7, 9, 10, 11, 13, 14, 16, 23, 24, 30, 45, 46, 64};
constexpr int kWizardWeapons[] = {2, 7, 11, 13, 16};
constexpr int kSimpleWeapons = 17;        // 1-17
constexpr int kSimpleAndMartialMelee = 44;  // 1-44: the four bows 45-48 are not included
}  // namespace

const std::array<ProficiencyStart, kClassCount> kProficiencyStart = {{
    {kSimpleAndMartialMelee, {}},  // Barbarian
    {kSimpleWeapons, {}},          // Bard
    {kSimpleWeapons, {}},          // Cleric
    {0, kDruidWeapons},            // Druid
    {kSimpleAndMartialMelee, {}},  // Fighter
    {0, kMonkWeapons},             // Monk
    {kSimpleAndMartialMelee, {}},  // Paladin
    {kSimpleAndMartialMelee, {}},  // Ranger
    {0, kRogueWeapons},            // Rogue
    {kSimpleWeapons, {}},          // Sorcerer
    {0, kWizardWeapons},           // Wizard
}};

}  // namespace qelm
