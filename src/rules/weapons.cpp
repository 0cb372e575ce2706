#include "rules/weapons.h"

namespace qelm {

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
constexpr int kSimpleWeapons = 17;          // 1-17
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
