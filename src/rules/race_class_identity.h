#pragma once
// Every race and every class by name. The character record keeps each as its letter (its
// `raceCode` and `classCode`, 'z' for none yet), and the files, the field paths and the
// controls read that letter; the code names it with `Race` and `ClassCode` and compares with
// `isRace`, `isClass` and `isAnyClass`.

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

// The letter the character record keeps.
constexpr char letterOf(Race race) { return static_cast<char>(race); }
constexpr char letterOf(ClassCode classCode) { return static_cast<char>(classCode); }

// The class of a stored letter, for a switch; a letter that names no class matches no case.
constexpr ClassCode classOf(char code) { return static_cast<ClassCode>(code); }

// Whether a stored letter is one of the named races or classes.
template <class Named>
constexpr bool isAnyOf(char code, std::initializer_list<Named> named) {
    for (Named one : named)
        if (code == letterOf(one)) return true;
    return false;
}

constexpr bool isRace(char code, Race race) { return code == letterOf(race); }
constexpr bool isAnyRace(char code, std::initializer_list<Race> races) { return isAnyOf(code, races); }

constexpr bool isClass(char code, ClassCode classCode) { return code == letterOf(classCode); }
constexpr bool isAnyClass(char code, std::initializer_list<ClassCode> classes) { return isAnyOf(code, classes); }

}  // namespace qelm
