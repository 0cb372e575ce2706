// The Skill Language Selector window: layout and handlers. Step Three's "Speak Language" checks
// the skill points and the most ranks one skill may take, and fills the selector with the
// race's languages, the level-up worksheet's with the Human's languages the character does not
// speak yet; "Take Language" charges the chosen language to the points of whichever window
// opened the selector. The selector is a module of its own, above the two windows it serves,
// so that neither of them includes the other.

#include "skill_language/skill_language.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "character/language_cost.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup/worksheet_ranks.h"
#include "rules/languages.h"
#include "rules/race_class_identity.h"
#include "steps/known_languages.h"
#include "steps/skill_points.h"
#include "steps/skill_window.h"
#include "toolkit/number.h"

namespace qelm::skill_language {

namespace {

using tk::Kind;

constexpr int kFromSkillSelection = 1;
constexpr int kFromWorksheet = 2;

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::List, .name = skillLanguageControls.languageList, .caption = skillLanguageControls.languageList, .x = 40, .y = 24, .w = 200, .h = 220},
    ControlLayout{.kind = Kind::PushButton, .name = skillLanguageControls.takeLanguageButton, .caption = "Take Language", .x = 72, .y = 252,
                .w = 140, .h = 32},
    ControlLayout{.kind = Kind::PushButton, .name = skillLanguageControls.cancelButton, .caption = "Cancel", .x = 96, .y = 304, .w = 88,
                .h = 28, .style = tk::style::BS_CANCEL},
};
// clang-format on

// "Speak Language" of the Skill Selection window and of the worksheet lie on those windows
// but belong here.
constexpr std::array kHandlers = {
    HandlerBinding{skillControls.speakLanguageButton, tk::Event::Click, openSkillLanguageSelector},
    HandlerBinding{worksheetControls.speakLanguageButton, tk::Event::Click, openWorksheetLanguageSelector},
    HandlerBinding{skillLanguageControls.takeLanguageButton, tk::Event::Click, takeSkillLanguage},
    HandlerBinding{skillLanguageControls.cancelButton, tk::Event::Click, cancelSkillLanguage},
};

constexpr std::string_view kNotEnoughPoints = "You do not have enough skill ranks to take a langauge.";
constexpr std::string_view kNotEnoughPointsTitle = "Not enough skill ranks";

bool speaks(const CharacterState& ch, std::string_view language) {
    int count = languageCount(ch);
    for (int k = 2; k <= count + 1 && k <= static_cast<int>(ch.languages.languagesKnown.size()); ++k)
        if (ch.languages.languagesKnown[k] == language) return true;
    return false;
}

// Whether Step Three can pay for one more language, in points left and within the most ranks
// one skill may take; false after telling the player why not.
bool stepThreeCanBuyLanguage(App& app, int cost) {
    const CharacterState& ch = app.ch;
    if (static_cast<long long>(ch.skills.skillPointsSpent) + cost > ch.skills.skillPointsTotal) {
        app.ui.messageBox(kNotEnoughPoints, kNotEnoughPointsTitle, tk::Buttons::OkCancel);
        return false;
    }
    if (!withinRankLimit(app.session, static_cast<long long>(ch.skills.languageSkillPoints) + cost)) {
        app.ui.messageBox(kTooManyRanksText, kTooManyRanksTitle, tk::Buttons::OkCancel);
        return false;
    }
    return true;
}

}  // namespace

void openSkillLanguageSelector(App& app) {
    CharacterState& ch = app.ch;
    if (!stepThreeCanBuyLanguage(app, languageSkillCost(ch))) return;
    app.work<LanguageSelectorWork>().languageSelectorOrigin = kFromSkillSelection;
    app.ui.openWindow(skillLanguageWindow);
    app.ui.clearList(skillLanguageControls.languageList);
    for (std::string_view language : skillLanguageChoices(ch.identity.race()))
        app.ui.addItem(skillLanguageControls.languageList, language);
}

void openWorksheetLanguageSelector(App& app) {
    CharacterState& ch = app.ch;
    app.work<LanguageSelectorWork>().languageSelectorOrigin = kFromWorksheet;
    int cost = languageSkillCost(ch);
    if (ch.laterClasses.ranksSpendable < ch.laterClasses.ranksSpent + cost) {
        refuse(app, "You do not have enough ranks to take an additional language.", "Unable to take skill");
        return;
    }
    app.ui.openWindow(skillLanguageWindow);
    app.ui.clearList(skillLanguageControls.languageList);
    // The worksheet offers every race the Human's languages, the widest list, in its order.
    for (std::string_view language : skillLanguageChoices(Race::Human))
        if (!speaks(ch, language)) app.ui.addItem(skillLanguageControls.languageList, language);
}

void takeSkillLanguage(App& app) {
    CharacterState& ch = app.ch;
    int p = app.ui.chosenRow(skillLanguageControls.languageList);
    if (p == 0) {
        app.ui.messageBox("You did not select a language!", "Select Language", tk::Buttons::OkCancel);
        return;
    }
    std::string language = app.ui.rowText(skillLanguageControls.languageList, p);
    std::vector<std::string> known = knownLanguages(ch);
    if (std::find(known.begin(), known.end(), language) != known.end()) {
        app.ui.messageBox("You have already taken this language", "Duplicate Language", tk::Buttons::OkCancel);
        return;
    }
    int cost = languageSkillCost(ch);
    bool fromSkillSelection = app.work<LanguageSelectorWork>().languageSelectorOrigin == kFromSkillSelection;
    // Points spent in the skill rows, or a lower limit of the DM's, while the selector was open
    // may leave no room for the language: Step Three never spends more than the character has,
    // nor more on one skill than the DM allows.
    if (fromSkillSelection) {
        recountSkillPoints(app.session, ch);
        if (!stepThreeCanBuyLanguage(app, cost)) return;
    }
    ch.skills.languageSkillPoints += cost;
    known.push_back(language);
    setKnownLanguages(ch, known);
    app.ui.closeWindow(skillLanguageWindow);
    if (fromSkillSelection) {
        recountSkillPoints(app.session, ch);
        showSkillPointsLeft(app);
    } else {
        recountSkillRanks(app);
        app.ui.setText(worksheetControls.ranksSpentText, tk::formatG(ch.laterClasses.ranksSpent));
    }
}

void cancelSkillLanguage(App& app) { app.ui.closeWindow(skillLanguageWindow); }

WindowModule skillLanguageModule() {
    return {kControls, nullptr, kHandlers, namesOf<skillLanguageControls>(Naming::every)};
}

}  // namespace qelm::skill_language
