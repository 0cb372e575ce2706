#pragma once
// The six ability rows of Step Two's window, Strength to Charisma: the controls of each row,
// and the ability's entry of an ability record by its number 1 to 6.

#include <array>
#include <string_view>

#include "character/state.h"

namespace qelm {

struct AbilityRow {
    std::string_view label;         // "Strength"
    int y;                          // the row's top in the window
    std::string_view edit;          // the score edit
    std::string_view spinner;       // its up-down
    std::string_view finalText;     // the total after the racial adjustment
    int finalWidth;
    std::string_view modifierText;  // the total's modifier
    int modifierWidth;
};

inline constexpr std::array<AbilityRow, 6> kAbilityRows{{
    {"Strength", 60, "EditText948", "UpDown961", "abilityStrengthFinalText", 25, "abilityStrengthModifierText", 24},
    {"Dexterity", 84, "EditText949", "UpDown962", "abilityDexterityFinalText", 24, "abilityDexterityModifierText", 25},
    {"Constitution", 108, "EditText950", "UpDown963", "abilityConstitutionFinalText", 25,
     "abilityConstitutionModifierText", 25},
    {"Intelligence", 132, "EditText951", "UpDown964", "abilityIntelligenceFinalText", 25,
     "abilityIntelligenceModifierText", 25},
    {"Wisdom", 156, "EditText952", "UpDown965", "abilityWisdomFinalText", 25, "abilityWisdomModifierText", 25},
    {"Charisma", 180, "EditText953", "UpDown966", "abilityCharismaFinalText", 24, "abilityCharismaModifierText", 25},
}};

constexpr const AbilityRow& abilityRow(int k) { return kAbilityRows[static_cast<std::size_t>(k - 1)]; }

}  // namespace qelm
