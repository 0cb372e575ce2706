#pragma once
// The weapon table (a weapon's weapon number is its position), its six weapon classes and the
// start rows of the per-class weapon proficiency.

#include <array>
#include <span>
#include <string_view>

#include "rules/rules_tables.h"

namespace qelm {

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
