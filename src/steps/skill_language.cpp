// The Skill Language Selector window: layout and handlers. Step Three's "Speak Language" checks
// the skill points and fills the selector with the race's languages; "Take Language" charges
// the chosen language to the points of whichever window opened the selector.

#include "steps/skill_language.h"

#include <algorithm>
#include <array>
#include <string>

#include "levelup/worksheet_ranks.h"
#include "app/app.h"
#include "steps/language_tables.h"
#include "steps/skill_rules.h"
#include "steps/skill_window.h"
#include "toolkit/number.h"

namespace qelm {

namespace {

using tk::Kind;

constexpr int kFromSkillSelection = 1;

constexpr std::array kControls = {
    ControlSpec{.kind = Kind::List, .name = "List1391", .caption = "List1391", .x = 40, .y = 24, .w = 200, .h = 220},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton1394", .caption = "Take Language", .x = 72, .y = 252,
                .w = 140, .h = 32},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton1393", .caption = "Cancel", .x = 96, .y = 304, .w = 88,
                .h = 28},
};

// "Speak Language" of the Skill Selection window lies on that window but belongs here.
constexpr std::array kHandlers = {
    HandlerBinding{"PushButton1389", tk::Event::Click, PushButton1389_onClick},
    HandlerBinding{"PushButton1394", tk::Event::Click, PushButton1394_onClick},
    HandlerBinding{"PushButton1393", tk::Event::Click, PushButton1393_onClick},
};

constexpr std::string_view kNotEnoughPoints = "You do not have enough skill ranks to take a langauge.";
constexpr std::string_view kNotEnoughPointsTitle = "Not enough skill ranks";

// A language costs a bard 1 skill point and everybody else 2.
int languageCost(const CharacterState& ch) {
    for (const std::string* name :
         {&ch.classes.className, &ch.laterClasses.secondClassName, &ch.laterClasses.thirdClassName, &ch.laterClasses.fourthClassName, &ch.laterClasses.advancingClassName})
        if (*name == "Bard") return 1;
    return 2;
}

}  // namespace

void PushButton1389_onClick(App& app) {
    CharacterState& ch = app.ch;
    int cost = ch.classes.classCode == 'a' ? 1 : 2;
    if (static_cast<long long>(ch.skills.skillPointsSpent) + cost > ch.skills.skillPointsTotal) {
        app.ui.messageBox(kNotEnoughPoints, kNotEnoughPointsTitle, tk::Buttons::OkCancel);
        return;
    }
    ch.work.languageSelectorOrigin = kFromSkillSelection;
    app.ui.openWindow("skillLanguageWindow");
    app.ui.clearList("List1391");
    for (std::string_view language : skillLanguageChoices(ch.identity.raceCode)) app.ui.addItem("List1391", language);
}

void PushButton1394_onClick(App& app) {
    CharacterState& ch = app.ch;
    int p = app.ui.chosenRow("List1391");
    if (p == 0) {
        app.ui.messageBox("You did not select a language!", "Select Language", tk::Buttons::OkCancel);
        return;
    }
    std::string language = app.ui.rowText("List1391", p);
    std::vector<std::string> known = knownLanguages(ch);
    if (std::find(known.begin(), known.end(), language) != known.end()) {
        app.ui.messageBox("You have already taken this language", "Duplicate Language", tk::Buttons::OkCancel);
        return;
    }
    int cost = languageCost(ch);
    bool fromSkillSelection = ch.work.languageSelectorOrigin == kFromSkillSelection;
    // Points spent in the skill rows while the selector was open may leave too few for the
    // language: Step Three never spends more than the character has.
    if (fromSkillSelection) {
        recountSkillPoints(ch);
        if (static_cast<long long>(ch.skills.skillPointsSpent) + cost > ch.skills.skillPointsTotal) {
            app.ui.messageBox(kNotEnoughPoints, kNotEnoughPointsTitle, tk::Buttons::OkCancel);
            return;
        }
    }
    ch.skills.languageSkillPoints += cost;
    known.push_back(language);
    setKnownLanguages(ch, known);
    app.ui.closeWindow("skillLanguageWindow");
    if (fromSkillSelection) {
        recountSkillPoints(ch);
        showSkillPointsLeft(app);
    } else {
        recountSkillRanks(app);
        app.ui.setText("worksheetRanksSpentText", tk::formatG(ch.laterClasses.ranksSpent));
    }
}

void PushButton1393_onClick(App& app) { app.ui.closeWindow("skillLanguageWindow"); }

WindowModule skillLanguageModule() { return {kControls, nullptr, kHandlers}; }

}  // namespace qelm
