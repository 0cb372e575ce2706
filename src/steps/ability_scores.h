#pragma once
// The point-allocation account of Step Two, which the opening of the window starts afresh.

#include <array>
#include <string_view>

#include "app/layout.h"
#include "app/shared_records.h"
#include "character/state.h"
#include "common/table.h"

namespace qelm {

// The window's name; the class half (class_tabs_controls.h) shares the window.
inline constexpr std::string_view abilityClassWindow = "abilityClassWindow";

// The controls of the ability half of the Ability Score Generator & Class Selection window,
// by what they do.
struct AbilityScoresControls {
    std::string_view abilityFinalHeading = "abilityFinalHeading";
    std::string_view abilityMethodGroup = "abilityMethodGroup";
    std::string_view abilityRollsLeftText = "abilityRollsLeftText";
    std::string_view rollButton = "PushButton81";
    std::string_view abilityPointsLeftText = "abilityPointsLeftText";
    std::string_view threeDiceRadio = "Radio99";
    std::string_view fourDiceDropLowestRadio = "Radio98";
    std::string_view twoDicePlusSixRadio = "Radio97";
    std::string_view fiveDiceDropHighestLowestRadio = "Radio100";
    std::string_view fiveDiceDropTwoLowestRadio = "Radio101";
    std::string_view sixDiceThreeRandomRadio = "Radio96";
    std::string_view pointAllocationRadio = "Radio956";
    std::string_view strengthEdit = "EditText948";
    std::string_view strengthSpinner = "UpDown961";
    std::string_view abilityStrengthFinalText = "abilityStrengthFinalText";
    std::string_view abilityStrengthModifierText = "abilityStrengthModifierText";
    std::string_view dexterityEdit = "EditText949";
    std::string_view dexteritySpinner = "UpDown962";
    std::string_view abilityDexterityFinalText = "abilityDexterityFinalText";
    std::string_view abilityDexterityModifierText = "abilityDexterityModifierText";
    std::string_view constitutionEdit = "EditText950";
    std::string_view constitutionSpinner = "UpDown963";
    std::string_view abilityConstitutionFinalText = "abilityConstitutionFinalText";
    std::string_view abilityConstitutionModifierText = "abilityConstitutionModifierText";
    std::string_view intelligenceEdit = "EditText951";
    std::string_view intelligenceSpinner = "UpDown964";
    std::string_view abilityIntelligenceFinalText = "abilityIntelligenceFinalText";
    std::string_view abilityIntelligenceModifierText = "abilityIntelligenceModifierText";
    std::string_view wisdomEdit = "EditText952";
    std::string_view wisdomSpinner = "UpDown965";
    std::string_view abilityWisdomFinalText = "abilityWisdomFinalText";
    std::string_view abilityWisdomModifierText = "abilityWisdomModifierText";
    std::string_view charismaEdit = "EditText953";
    std::string_view charismaSpinner = "UpDown966";
    std::string_view abilityCharismaFinalText = "abilityCharismaFinalText";
    std::string_view abilityCharismaModifierText = "abilityCharismaModifierText";
};
inline constexpr AbilityScoresControls abilityScoresControls{};

struct App;

namespace ability_scores {
WindowModule abilityScoresModule();

// Starts a new allocation: the whole pool unspent (`pointsRemaining` is the pool cut toward
// zero) and every spinner's previous value 0, as the six scores are about to be.
void resetPointAccount(App& app);

// "Use Point Allocation Method" chosen: a fresh allocation with the spinners to hand and the
// roller put away.
void usePointAllocation(App& app);

// The base scores the character holds, Strength first.
using HeldScores = std::array<int, 6>;
HeldScores heldScores(const App& app);

// Step Two taken up again after a roll: the roll is spent, so the scores held before the
// window opened stand again in the score edits, with their totals and modifiers. Scores never
// rolled (all 0) leave the edits as the opening set them.
void keepRolledScores(App& app, const HeldScores& held);
}  // namespace ability_scores
using ability_scores::abilityScoresModule, ability_scores::resetPointAccount, ability_scores::usePointAllocation,
    ability_scores::HeldScores, ability_scores::heldScores, ability_scores::keepRolledScores;

// The ability score window, kept for the run: the spinner, the typed scores and the point pool
// (the modifier last worked out is in ScoreModifierWork).
struct AbilityScoresKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int spinnerValue = 0;
    Abilities previousSpinnerValue;
    Table1<double, 6> typedScores;  // the number last read from each score box, in ability order
    int pointPoolLimit = 0;
    int pointsSpent = 0;
};

}  // namespace qelm
