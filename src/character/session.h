#pragma once
// The session: what lives as long as the run, across New Character. The working folder, the
// DM's restrictions in force, the counters of characters, the values the next character
// inherits from the one before (its ability totals and modifiers, the Skill Selection rows'
// last numbers, ...) and the list positions several windows share. The character itself
// (`CharacterState`) is replaced whole by New Character; a value survives it because it lives
// here. The windows' own working values belong to their modules (`App::work`), each record
// kept for the run or dropped by New Character.

#include <filesystem>
#include <string>

#include "character/state.h"
#include "common/table.h"
#include "rules/rules_tables.h"

namespace qelm {

constexpr Table1<int, 16> startLastEntries() {
    Table1<int, 16> entries;
    entries.fill(3);
    return entries;
}

// The list positions several windows share, kept for the run (the category row starts again
// from 0 with each character).
struct ListPositions {
    int categoryRow = 0;
    int itemRow = 0;
    int ownedItemRow = 0;
    int knownEntryRow = 0;
    int entryRow = 0;
    int alignmentRow = 0;
    int selectedRow = 0;
    int scratchResult = 0;
    friend bool operator==(const ListPositions&, const ListPositions&) = default;
};

struct Session {
    std::string startDirectory = " ";  // the working folder, recorded at start-up
    DmRestrictions dmRestrictions;
    int characterNumber = 1;  // part of the sheet's file names
    int charactersBegun = 0;

    // What the next character inherits from the one before.
    Abilities abilityTotals;
    Abilities abilityModifiers;
    int scoresGenerated = 0;
    int monkBonusFeat = 0;  // 1 Improved Grapple, 2 Stunning Fist
    // The number last typed in the ranks edit of each Skill Selection row; a row whose number
    // is 0 is freed by the Remove Skill button.
    Table1<int, 16> lastEntry = startLastEntries();
    int skillPointsLeft = 0;
    int featsAllowed = 0;

    ListPositions positions;
    friend bool operator==(const Session&, const Session&) = default;
};

// Gives every field of the session and the character its start value.
void applyStartValues(Session& session, CharacterState& ch);

// Records `folder` as the working folder in `startDirectory` unless one is recorded already.
void recordStartDirectory(Session& session, const std::filesystem::path& folder);

}  // namespace qelm
