#pragma once
// The dice that make Generate! draw a race or a class by its name. A test that needs a certain
// race or class from Generate! queues these values (the scenario language's `dice race "NAME"`
// and `dice class "NAME"`, a unit test's scripted draws), never a number that names a place in
// a list or a seed that happens to land on it: a race or a class added to the tables at any
// place leaves such a test as it was.

#include <algorithm>
#include <span>
#include <string_view>

#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "rules/rules_tables.h"

namespace qelm::scenario {

// The rows of the generator's logic list.
inline constexpr int kUseLogicRow = 1;
inline constexpr int kCompleteRandomizationRow = 2;

// The race whose row has the name `name`; Race::None for a name no row has.
inline Race raceNamed(std::string_view name) {
    for (const RaceRow& row : kRaceRows)
        if (row.name == name) return row.race;
    return Race::None;
}

// The value of the class draw (Generate! with no class specified, or "Any") that gives
// `classCode`; 0 for ClassCode::None.
inline int classDrawValue(ClassCode classCode) { return classRowNumber(classCode); }

// The value of the race draw that gives `race`: under "Complete Randomization" its row's draw
// position, under "Use Logic" its place among the races the class's row draws. 0 when that draw
// never gives it (the custom race, a race the class does not draw, no class under "Use Logic").
inline int raceDrawValue(int logicRow, ClassCode classCode, Race race) {
    if (logicRow == kCompleteRandomizationRow) {
        const RaceRow* row = raceRow(race);
        return row ? row->randomDrawPosition : 0;
    }
    const ClassRow* c = classRow(classCode);
    if (logicRow != kUseLogicRow || !c) return 0;
    const std::span<const Race> races = useLogicRacesOf(*c);
    const auto found = std::find(races.begin(), races.end(), race);
    return found == races.end() ? 0 : static_cast<int>(found - races.begin()) + 1;
}

}  // namespace qelm::scenario
