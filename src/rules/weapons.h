#pragma once
// The weapon table (a weapon's weapon number is its position), its six weapon classes and the
// start rows of the per-class weapon proficiency.

#include <array>
#include <span>
#include <string_view>

#include "rules/rules_tables.h"

namespace qelm {

// The weapon names at start-up (weapon number k is entry k - 1): the names the weapon shop
// lists (rules/weapon_catalogue.h), but entry 52 reads "Sai" until New Character rebuilds it.
extern const std::array<std::string_view, kWeaponCount> kWeaponNames;

// A weapon class: a contiguous range of weapon numbers, in the order of the weapon shop's
// "Weapon Class" list.
struct WeaponClass {
    std::string_view name;
    int first;
    int last;
};
extern const std::array<WeaponClass, 6> kWeaponClasses;

// The weapons a class is proficient with at start: every weapon from 1 to `allUpTo`, and the
// weapons listed in `others`.
struct ProficiencyStart {
    int allUpTo;
    std::span<const int> others;
};
// In the per-class order (Barbarian .. Wizard).
extern const std::array<ProficiencyStart, kClassCount> kProficiencyStart;

}  // namespace qelm
