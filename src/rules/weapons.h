#pragma once
// The weapon table's six weapon classes (a weapon's weapon number is its position); each
// class's row names the weapons it starts proficient with (class_table.h).

#include <array>
#include <string_view>

namespace qelm {

// A weapon class: a contiguous range of weapon numbers, in the order of the weapon shop's
// "Weapon Class" list.
struct WeaponClass {
    std::string_view name;
    int first;
    int last;
};
extern const std::array<WeaponClass, 6> kWeaponClasses;

}  // namespace qelm
