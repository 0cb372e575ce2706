#pragma once
// The Choose Bonus Languages window, the last window of Step Three.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view bonusLanguageWindow = "bonusLanguageWindow";

// The Choose Bonus Languages window's controls, by what they do.
struct BonusLanguageControls {
    std::string_view bonusLanguagesRemainingLabel = "bonusLanguagesRemainingLabel";
    std::string_view languageBonusLeftText = "languageBonusLeftText";
    std::string_view languageChoicesLabel = "languageChoicesLabel";
    std::string_view languagesKnownLabel = "languagesKnownLabel";
    std::string_view languageChoiceList = "List872";
    std::string_view knownLanguageList = "List873";
    std::string_view takeLanguageButton = "PushButton874";
    std::string_view removeLanguageButton = "PushButton1141";
    std::string_view finishedButton = "PushButton876";
};
inline constexpr BonusLanguageControls bonusLanguageControls{};

struct App;

namespace bonus_language {
WindowModule bonusLanguageModule();

// Opens the window in place of the Feats window and fills its two lists: the bonus languages
// the race and class are offered, and the languages already known (those bought with skill points, the
// race's own, "Druidic" for a druid). A custom race gets one more bonus choice.
void openBonusLanguageWindow(App& app);

void showLanguageChoice(App& app);    // the choice list
void showKnownLanguage(App& app);     // the known list
void takeBonusLanguage(App& app);     // "Take Language  >>>"
void removeBonusLanguage(App& app);   // "<<< Remove Language"
void finishBonusLanguages(App& app);  // "Finished"
}  // namespace bonus_language
using bonus_language::bonusLanguageModule, bonus_language::openBonusLanguageWindow, bonus_language::showLanguageChoice,
    bonus_language::showKnownLanguage, bonus_language::takeBonusLanguage, bonus_language::removeBonusLanguage,
    bonus_language::finishBonusLanguages;

}  // namespace qelm
