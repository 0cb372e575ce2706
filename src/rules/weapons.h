#pragma once
// The weapon table's six weapon classes (a weapon's weapon number is its position) and its
// three groups, simple, martial and exotic; each class's row names the weapons it starts
// proficient with (class_table.h).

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

// A run of weapon numbers, both ends included.
struct WeaponRange {
    int first;
    int last;
    constexpr int count() const { return last - first + 1; }
    constexpr bool holds(int weapon) const { return weapon >= first && weapon <= last; }
    // The weapon at `row` (1 up) of the run, as a list of its weapons numbers them; 0 past
    // either end.
    constexpr int atRow(int row) const { return row >= 1 && row <= count() ? first + row - 1 : 0; }
    // The row (1 up) of `weapon` in such a list; 0 for a weapon outside the run.
    constexpr int rowOf(int weapon) const { return holds(weapon) ? weapon - first + 1 : 0; }
};

// The three groups of weapons, each two weapon classes: a class or a feat proficient with a
// group is proficient with every weapon of it (Martial Weapon Proficiency with the bows too).
// The martial group is also what a War cleric's deity weapon is chosen from.
inline constexpr WeaponRange kSimpleWeapons{1, 17};
inline constexpr WeaponRange kMartialWeapons{18, 48};
inline constexpr WeaponRange kExoticWeapons{49, 68};

}  // namespace qelm
