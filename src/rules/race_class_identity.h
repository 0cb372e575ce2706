#pragma once
// Every race and every class by name. The character record keeps each as its letter (its
// `raceCode` and `classCode`, 'z' for none yet), and the files and the field paths read that
// letter; everything else names it with `Race` and `ClassCode`, two types that do not mix.
// A stored letter becomes a name through `raceOfLetter` (rules/races.h) and `classOfLetter`
// (rules/class_table.h), which take a letter of no row as None.

#include <initializer_list>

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

// Whether `one` is among `named`.
template <class Named>
constexpr bool isAnyOf(Named one, std::initializer_list<Named> named) {
    for (Named n : named)
        if (one == n) return true;
    return false;
}

}  // namespace qelm
