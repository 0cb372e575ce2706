#pragma once
// The Character Tapestry (Step One) as the main window's step button meets it.

#include <string_view>

#include "app/layout.h"
#include "app/work_records.h"
#include "character/state.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view tapestryWindow = "tapestryWindow";

// The Character Tapestry window's controls, by what they do.
struct TapestryControls {
    std::string_view nameEdit = "EditText44";
    std::string_view apparentAgeEdit = "EditText45";
    std::string_view raceList = "List49";
    std::string_view racialAdjustmentsGroup = "tapestryRacialGroup";
    std::string_view customRaceGroup = "tapestryCustomRaceGroup";
    std::string_view strengthAdjustmentText = "tapestryRacialStrengthText";
    std::string_view dexterityAdjustmentText = "tapestryRacialDexterityText";
    std::string_view constitutionAdjustmentText = "tapestryRacialConstitutionText";
    std::string_view intelligenceAdjustmentText = "tapestryRacialIntelligenceText";
    std::string_view wisdomAdjustmentText = "tapestryRacialWisdomText";
    std::string_view charismaAdjustmentText = "tapestryRacialCharismaText";
    std::string_view trait1Text = "tapestryRacialAbility1Text";
    std::string_view trait2Text = "tapestryRacialAbility2Text";
    std::string_view trait3Text = "tapestryRacialAbility3Text";
    std::string_view trait4Text = "tapestryRacialAbility4Text";
    std::string_view trait5Text = "tapestryRacialAbility5Text";
    std::string_view customRaceNameEdit = "EditText898";
    std::string_view customStrengthEdit = "tapestryCustomStrengthEdit";
    std::string_view customDexterityEdit = "tapestryCustomDexterityEdit";
    std::string_view customConstitutionEdit = "tapestryCustomConstitutionEdit";
    std::string_view customIntelligenceEdit = "tapestryCustomIntelligenceEdit";
    std::string_view customWisdomEdit = "tapestryCustomWisdomEdit";
    std::string_view customCharismaEdit = "tapestryCustomCharismaEdit";
    std::string_view customAbility1Edit = "EditText914";
    std::string_view customAbility2Edit = "EditText915";
    std::string_view customAbility3Edit = "EditText916";
    std::string_view customAbility4Edit = "EditText917";
    std::string_view currentNameText = "tapestryCurrentNameText";
    std::string_view currentAgeText = "tapestryCurrentAgeText";
    std::string_view currentRaceText = "tapestryCurrentRaceText";
    std::string_view finishedButton = "PushButton61";
};
inline constexpr TapestryControls tapestryControls{};

struct App;

namespace tapestry_window {
WindowModule tapestryModule();

// Clears what the window shows of a race chosen before: its six adjustments and five trait
// lines, shown again only once a race is chosen.
void clearShownRace(App& app);
}  // namespace tapestry_window
using tapestry_window::tapestryModule, tapestry_window::clearShownRace;

// Step One's character window: the apparent age as last typed, and whether it was opened.
struct TapestryWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    int apparentAge = 0;
    int tapestryOpened = 0;  // 1 once Step One was begun for this character: a later opening takes it up again
};

// Step One's character window, kept for the run: the age read when a race is chosen.
struct TapestryKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int enteredAge = 0;
};

}  // namespace qelm
