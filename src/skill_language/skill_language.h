#pragma once
// The Skill Language Selector: a language learnt with skill points, opened by "Speak Language"
// of the Skill Selection window or of the level-up worksheet.

#include <string_view>

#include "app/layout.h"
#include "app/work_records.h"

namespace qelm {

// Where the Skill Language Selector was opened from, and what it found, for one character.
struct LanguageSelectorWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    int languageSelectorOrigin = 0;  // 1 Skill Selection, 2 the worksheet
    int languageAlreadyKnown = 0;
};

// The Skill Language Selector's controls, by what they do.
struct SkillLanguageControls {
    std::string_view languageList = "List1391";
    std::string_view takeLanguageButton = "PushButton1394";
    std::string_view cancelButton = "PushButton1393";
};
inline constexpr SkillLanguageControls skillLanguageControls{};

struct App;

namespace skill_language {
WindowModule skillLanguageModule();

void openSkillLanguageSelector(App& app);      // "Speak Language" of the Skill Selection window
void openWorksheetLanguageSelector(App& app);  // "Speak Language" of the worksheet's Skills tab
void takeSkillLanguage(App& app);              // "Take Language"
void cancelSkillLanguage(App& app);            // "Cancel"
}  // namespace skill_language
using skill_language::skillLanguageModule, skill_language::openSkillLanguageSelector,
    skill_language::openWorksheetLanguageSelector, skill_language::takeSkillLanguage,
    skill_language::cancelSkillLanguage;

}  // namespace qelm
