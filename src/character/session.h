#pragma once
// The session: what lives as long as the run, across New Character. The working folder, the
// DM's restrictions in force, the counters of characters, and the values the next character
// inherits from the one before: its ability totals and modifiers, what the windows last held
// (numbers as last typed, list positions, the generator's choices, the sheet writer's place,
// typed passwords). The character itself (`CharacterState`) is replaced whole by New
// Character; a value survives it because it lives here.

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

// The windows' working values the run keeps from one character to the next.
struct SessionWork {
    // The list positions several windows share.
    int categoryRow = 0;
    int itemRow = 0;
    int ownedItemRow = 0;
    int knownEntryRow = 0;
    int entryRow = 0;
    int alignmentRow = 0;
    int selectedRow = 0;
    int scratchResult = 0;

    // Step One and Step Two
    int enteredAge = 0;
    int spinnerValue = 0;
    Abilities previousSpinnerValue;
    Table1<double, 6> typedScores;  // the number last read from each score box, in ability order
    int pointPoolLimit = 0;
    int pointsSpent = 0;
    int scratchModifier = 0;
    int classOption1Chosen = 0, classOption2Chosen = 0, classOption3Chosen = 0;
    int domain1Index = 0, domain2Index = 0;
    int opposition1Index = 0, opposition2Index = 0;
    int specializationIndex = 0;

    // Step Three
    int selectedSkillClassFlag = 0;
    int featRequirementsMet = 0;

    // Step Four
    std::string selectedWeaponName = std::string(41, ' ');
    std::string selectedArmorName;
    int sellQuantity = 0;
    int silverInCopper = 0;
    int goldInItemCurrency = 0;
    friend bool operator==(const SessionWork&, const SessionWork&) = default;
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

    SessionWork work;
    friend bool operator==(const Session&, const Session&) = default;
};

// Gives every field of the session and the character its start value.
void applyStartValues(Session& session, CharacterState& ch);

// Records `folder` as the working folder in `startDirectory` unless one is recorded already.
void recordStartDirectory(Session& session, const std::filesystem::path& folder);

}  // namespace qelm
