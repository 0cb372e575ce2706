#pragma once
// The Choose Spells window as the Purchase Menu opens it.

#include <string>
#include <string_view>
#include <vector>

#include "app/layout.h"
#include "app/shared_records.h"
#include "character/state.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view spellChoiceWindow = "spellChoiceWindow";

// The Choose Spells window's controls, by what they do.
struct SpellChoiceControls {
    std::string_view spellMasteriesLeftText = "spellMasteriesLeftText";
    std::string_view spellQuickensLeftText = "spellQuickensLeftText";
    std::string_view spellList = "List702";
    std::string_view chosenSpellList = "List707";
    std::string_view spellLevelList = "List699";
    std::string_view takeSpellButton = "PushButton705";
    std::string_view makeMasteryButton = "PushButton782";
    std::string_view makeQuickenButton = "PushButton783";
    std::string_view spellOpposition1Text = "spellOpposition1Text";
    std::string_view removeSpellButton = "PushButton706";
    std::string_view spellOpposition2Text = "spellOpposition2Text";
    std::string_view spellOpposition3Text = "spellOpposition3Text";
    std::string_view spellFirstFeatText = "spellFirstFeatText";
    std::string_view spellSecondFeatText = "spellSecondFeatText";
    std::string_view spellNameText = "spellNameText";
    std::string_view spellsGroup = "spellsGroup";
    std::string_view spellLevel0LeftText = "spellLevel0LeftText";
    std::string_view spellLevel1LeftText = "spellLevel1LeftText";
    std::string_view spellSchoolText = "spellSchoolText";
    std::string_view spellLevelText = "spellLevelText";
    std::string_view spellAllowedText = "spellAllowedText";
    std::string_view spellDescriptionBox = "spellDescriptionBox";
    std::string_view finishedButton = "PushButton697";
};
inline constexpr SpellChoiceControls spellChoiceControls{};

struct App;

namespace spell_choice {
WindowModule spellChoiceModule();

// The items of the spell level drop-down for a class: "1" for a Wizard, "0" and "1" for a
// Sorcerer, "0" for a Bard, and "0" and "1" for any other class.
std::vector<std::string> spellLevelItems(ClassCode classCode);

// "Select Spells" of the Purchase Menu: opens the window, fills the level drop-down for the
// class and lists the character's known spells afresh. For the first character of the run the
// spells listed stay, with their level and the known spell chosen shown chosen again; for the
// later characters the available-spell list is emptied, the spell picked forgotten and nothing
// of it, the allowances and the feats shown. Then sets the Intelligence bonus and the spells of
// each level still to choose: the class's allowance less the spells of that level already known.
void openSpellChoice(App& app);
}  // namespace spell_choice
using spell_choice::spellChoiceModule, spell_choice::spellLevelItems, spell_choice::openSpellChoice;

}  // namespace qelm
