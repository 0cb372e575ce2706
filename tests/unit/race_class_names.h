#pragma once
// Races and classes as the tests print them: by name ("Gnome", "Rogue"; "None" for none).

#include <ostream>
#include <string>
#include <vector>

#include "rules/class_table.h"
#include "rules/races.h"

namespace qelm {

// The name a test prints for a race or a class.
inline std::string nameOf(Race race) {
    const RaceRow* row = raceRow(race);
    return std::string(row ? row->name : "None");
}
inline std::string nameOf(ClassCode classCode) {
    const ClassRow* row = classRow(classCode);
    return std::string(row ? row->name : "None");
}

// The game's own classes, in the per-class order: the tests that pin a figure of each name
// them, so that a class added to the table leaves them as they are.
inline constexpr ClassCode kGameClasses[] = {ClassCode::Barbarian, ClassCode::Bard,    ClassCode::Cleric,
                                             ClassCode::Druid,     ClassCode::Fighter, ClassCode::Monk,
                                             ClassCode::Paladin,   ClassCode::Ranger,  ClassCode::Rogue,
                                             ClassCode::Sorcerer,  ClassCode::Wizard};

// The game's own races, in the race drop-down's order: a test that pins what the table says of
// them leaves a race added to it out of that.
inline constexpr Race kGameRaces[] = {Race::Human,    Race::Elf,   Race::HalfElf, Race::Gnome,
                                      Race::Halfling, Race::Dwarf, Race::HalfOrc, Race::Other};

// Every class in the per-class order, and every race in the drop-down's order.
inline std::vector<ClassCode> everyClass() {
    std::vector<ClassCode> classes;
    for (const ClassRow& c : kClassRows) classes.push_back(c.characterClass);
    return classes;
}
inline std::vector<Race> everyRace() {
    std::vector<Race> races;
    for (const RaceRow& r : kRaceRows) races.push_back(r.race);
    return races;
}

inline std::ostream& operator<<(std::ostream& out, Race race) { return out << nameOf(race); }
inline std::ostream& operator<<(std::ostream& out, ClassCode classCode) { return out << nameOf(classCode); }

}  // namespace qelm
