#pragma once
// The six ability rows of Step Two's window, Strength to Charisma: the controls of each row,
// and the ability's entry of an ability record by its number 1 to 6.

#include <array>
#include <string_view>

#include "character/state.h"
#include "steps/ability_scores.h"

namespace qelm {

struct AbilityRow {
    std::string_view label;      // "Strength"
    int y;                       // the row's top in the window
    std::string_view edit;       // the score edit
    std::string_view spinner;    // its up-down
    std::string_view finalText;  // the total after the racial adjustment
    int finalWidth;
    std::string_view modifierText;  // the total's modifier
    int modifierWidth;
};

// clang-format off
inline constexpr std::array<AbilityRow, 6> kAbilityRows{{
    {"Strength", 60, abilityScoresControls.strengthEdit, abilityScoresControls.strengthSpinner, abilityScoresControls.abilityStrengthFinalText, 25, abilityScoresControls.abilityStrengthModifierText, 24},
    {"Dexterity", 84, abilityScoresControls.dexterityEdit, abilityScoresControls.dexteritySpinner, abilityScoresControls.abilityDexterityFinalText, 24, abilityScoresControls.abilityDexterityModifierText, 25},
    {"Constitution", 108, abilityScoresControls.constitutionEdit, abilityScoresControls.constitutionSpinner, abilityScoresControls.abilityConstitutionFinalText, 25,
     abilityScoresControls.abilityConstitutionModifierText, 25},
    {"Intelligence", 132, abilityScoresControls.intelligenceEdit, abilityScoresControls.intelligenceSpinner, abilityScoresControls.abilityIntelligenceFinalText, 25,
     abilityScoresControls.abilityIntelligenceModifierText, 25},
    {"Wisdom", 156, abilityScoresControls.wisdomEdit, abilityScoresControls.wisdomSpinner, abilityScoresControls.abilityWisdomFinalText, 25, abilityScoresControls.abilityWisdomModifierText, 25},
    {"Charisma", 180, abilityScoresControls.charismaEdit, abilityScoresControls.charismaSpinner, abilityScoresControls.abilityCharismaFinalText, 24, abilityScoresControls.abilityCharismaModifierText, 25},
}};
// clang-format on

constexpr const AbilityRow& abilityRow(int k) { return kAbilityRows[static_cast<std::size_t>(k - 1)]; }

}  // namespace qelm
