#pragma once
// The DM Preferences window: the DM's eight restrictions, saved to "prefer.vgf".

#include <string>
#include <string_view>
#include <vector>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view dmPreferencesWindow = "dmPreferencesWindow";

// The DM Preferences window's controls, by what they do.
struct DmPreferencesControls {
    std::string_view extraGoldBox = "EditText923";
    std::string_view methodList = "List921";
    std::string_view rerollsBox = "EditText932";
    std::string_view ranksPerSkillBox = "EditText945";
    std::string_view optionalRacesCheck = "dmOptionalRacesCheck";
    std::string_view optionalRaceModifierBox = "EditText929";
    std::string_view pointPoolBox = "EditText942";
    std::string_view maxScoreBox = "EditText958";
    std::string_view saveButton = "PushButton925";
    std::string_view exitButton = "PushButton926";
};
inline constexpr DmPreferencesControls dmPreferencesControls{};

struct App;

namespace dm_preferences {
WindowModule dmPreferencesModule();

// The rows of the method list, filled each time the window is opened through the password.
const std::vector<std::string>& abilityMethodRows();

// Shows the rules in force as the window opens: the eight lines of "prefer.vgf" read as the
// step buttons read them (a line the file lacks, or every line when it cannot be read, at its
// built-in value), a value the window cannot hold shown whole (a house rule written by hand),
// and the method's row chosen (none for a value that names no row). Save and Exit then keep
// every rule the DM does not change.
void showRulesInForce(App& app);
void savePreferences(App& app);
void closePreferences(App& app);
}  // namespace dm_preferences
using dm_preferences::dmPreferencesModule, dm_preferences::abilityMethodRows, dm_preferences::showRulesInForce,
    dm_preferences::savePreferences, dm_preferences::closePreferences;

}  // namespace qelm
