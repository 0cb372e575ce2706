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
// A class holding Simple Weapon Proficiency is proficient with the whole simple group, 1-17;
// one holding Martial Weapon Proficiency with the whole martial group as well, 18-48, the bows
// 45-48 included.
constexpr int kSimpleWeapons = 17;
constexpr int kSimpleAndMartialGroup = 48;
}  // namespace

const std::array<ProficiencyStart, kClassCount> kProficiencyStart = {{
    {kSimpleAndMartialGroup, {}},  // Barbarian
    {kSimpleWeapons, {}},          // Bard
    {kSimpleWeapons, {}},          // Cleric
    {0, kDruidWeapons},            // Druid
    {kSimpleAndMartialGroup, {}},  // Fighter
    {0, kMonkWeapons},             // Monk
    {kSimpleAndMartialGroup, {}},  // Paladin
    {kSimpleAndMartialGroup, {}},  // Ranger
    {0, kRogueWeapons},            // Rogue
    {kSimpleWeapons, {}},          // Sorcerer
    {0, kWizardWeapons},           // Wizard
}};

}  // namespace qelm
