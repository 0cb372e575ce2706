#pragma once
// Every race and every class by name. The character record keeps each as its letter (its
// `raceCode` and `classCode`, 'z' for none yet), and the files and the field paths read that
// letter; everything else names it with `Race` and `ClassCode`, two types that do not mix.
// A stored letter becomes a name through `raceOfLetter` and `classOfLetter`, which take a
// letter of no row as None. The orders below are the rows' orders: the rows themselves, with
// every other fact of a race or a class, are in rules/races.cpp and rules/class_table.cpp, which
// check that they follow them, so that a source needing only a name, a count or a position
// includes this header and not the tables.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace qelm {

enum class Race : char {
    Human = 'h',
    Elf = 'e',
    HalfElf = 'a',
    Gnome = 'g',
    Halfling = 'n',
    Dwarf = 'd',
    HalfOrc = 'o',
    Other = 'x',  // the custom race
    None = 'z',   // no race chosen yet
};

enum class ClassCode : char {
    Barbarian = 'b',
    Bard = 'a',
    Cleric = 'c',
    Druid = 'd',
    Fighter = 'f',
    Monk = 'm',
    Paladin = 'p',
    Ranger = 'r',
    Rogue = 'g',
    Sorcerer = 's',
    Wizard = 'w',
    None = 'z',  // no class chosen yet
};

// The letter the character record keeps, and the one its files and sheets print.
constexpr char letterOf(Race race) { return static_cast<char>(race); }
constexpr char letterOf(ClassCode classCode) { return static_cast<char>(classCode); }

// The races in the order of the Character Tapestry's race drop-down, which is the order of
// their rows: row k of the drop-down is the k-th. The optional races ("Other", the custom race)
// come last, so that a row names the same race with them or without.
inline constexpr std::array kRaceOrder = {Race::Human,    Race::Elf,   Race::HalfElf, Race::Gnome,
                                          Race::Halfling, Race::Dwarf, Race::HalfOrc, Race::Other};
inline constexpr int kRaceCount = static_cast<int>(kRaceOrder.size());

// The classes in the per-class order: the order of their rows, of the class tabs and of every
// per-class table (`PerClass`).
inline constexpr std::array kClassOrder = {ClassCode::Barbarian, ClassCode::Bard,    ClassCode::Cleric,
                                           ClassCode::Druid,     ClassCode::Fighter, ClassCode::Monk,
                                           ClassCode::Paladin,   ClassCode::Ranger,  ClassCode::Rogue,
                                           ClassCode::Sorcerer,  ClassCode::Wizard};
inline constexpr int kClassCount = static_cast<int>(kClassOrder.size());

// A list of the class names that answers to a whole-number position, 0 first.
struct ClassNameList {
    std::array<std::string_view, kClassCount> names{};
    constexpr std::string_view operator[](int k) const { return names.at(static_cast<std::size_t>(k)); }
    constexpr auto begin() const { return names.begin(); }
    constexpr auto end() const { return names.end(); }
    constexpr std::size_t size() const { return names.size(); }
};
// The class names in the same order, as the class tabs and the level-up worksheet spell them.
inline constexpr ClassNameList kClassNames = {
    {"Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Paladin", "Ranger", "Rogue", "Sorcerer", "Wizard"}};

// The name of a class; empty for ClassCode::None.
constexpr std::string_view classNameOf(ClassCode classCode) {
    for (std::size_t k = 0; k < kClassOrder.size(); ++k)
        if (kClassOrder[k] == classCode) return kClassNames.names[k];
    return {};
}

// The race of a letter the character record stores; Race::None for "z" (no race yet) and for
// a letter of no row. The one place a race is found by its letter.
constexpr Race raceOfLetter(char letter) {
    for (Race race : kRaceOrder)
        if (letterOf(race) == letter) return race;
    return Race::None;
}
// The class of a letter the character record stores; ClassCode::None for "z" (no class yet)
// and for a letter of no row. The one place a class is found by its letter.
constexpr ClassCode classOfLetter(char letter) {
    for (ClassCode classCode : kClassOrder)
        if (letterOf(classCode) == letter) return classCode;
    return ClassCode::None;
}
// The class at position `row` (1 up) of the per-class order; ClassCode::None past either end.
constexpr ClassCode classAtRow(int row) {
    return row >= 1 && row <= kClassCount ? kClassOrder[static_cast<std::size_t>(row - 1)] : ClassCode::None;
}

// Whether `one` is among `named`.
template <class Named>
constexpr bool isAnyOf(Named one, std::initializer_list<Named> named) {
    for (Named n : named)
        if (one == n) return true;
    return false;
}

}  // namespace qelm
