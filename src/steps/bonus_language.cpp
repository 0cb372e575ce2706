// The Choose Bonus Languages window: layout and handlers. The player moves languages from the
// race's choices into the known list while bonus choices remain, may give back the bonus
// languages taken, and "Finished" stores the known list as the character's languages.

#include "steps/bonus_language.h"

#include <array>

#include "app/app.h"
#include "app/layout.h"
#include "rules/languages.h"
#include "rules/races.h"
#include "steps/feat_window.h"
#include "steps/known_languages.h"
#include "toolkit/number.h"

namespace qelm::bonus_language {

namespace {

using tk::Kind;

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::LText, .name = bonusLanguageControls.bonusLanguagesRemainingLabel, .caption = "Bonus Languages Remaining:",
                .x = 180, .y = 44, .w = 188, .h = 24, .font = {"Cataneo BT", 11}, .background = palette::Caption},
    ControlLayout{.kind = Kind::LText, .name = bonusLanguageControls.languageBonusLeftText, .caption = "", .x = 372, .y = 44, .w = 28, .h = 24,
                .font = {"Cataneo BT", 11}, .background = palette::ValueBox},
    ControlLayout{.kind = Kind::CText, .name = bonusLanguageControls.languageChoicesLabel, .caption = "Language Choices", .x = 36, .y = 108,
                .w = 148, .h = 20, .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = bonusLanguageControls.languagesKnownLabel, .caption = "Languages Known", .x = 360, .y = 108,
                .w = 148, .h = 20, .background = palette::Caption},
    ControlLayout{.kind = Kind::List, .name = bonusLanguageControls.languageChoiceList, .caption = "", .x = 24, .y = 132, .w = 168, .h = 216},
    ControlLayout{.kind = Kind::List, .name = bonusLanguageControls.knownLanguageList, .caption = "", .x = 348, .y = 132, .w = 168, .h = 216},
    ControlLayout{.kind = Kind::PushButton, .name = bonusLanguageControls.takeLanguageButton, .caption = "Take Language  >>>", .x = 204, .y = 188,
                .w = 128, .h = 32, .hint = "Click here to add selected spell to language list."},
    ControlLayout{.kind = Kind::PushButton, .name = bonusLanguageControls.removeLanguageButton, .caption = "<<< Remove Language", .x = 204, .y = 252,
                .w = 128, .h = 32},
    ControlLayout{.kind = Kind::PushButton, .name = bonusLanguageControls.finishedButton, .caption = "Finished", .x = 472, .y = 396, .w = 108,
                .h = 28},
};
// clang-format on

constexpr std::array kHandlers = {
    HandlerBinding{bonusLanguageControls.languageChoiceList, tk::Event::Change, showLanguageChoice},
    HandlerBinding{bonusLanguageControls.knownLanguageList, tk::Event::Change, showKnownLanguage},
    HandlerBinding{bonusLanguageControls.takeLanguageButton, tk::Event::Click, takeBonusLanguage},
    HandlerBinding{bonusLanguageControls.removeLanguageButton, tk::Event::Click, removeBonusLanguage},
    HandlerBinding{bonusLanguageControls.finishedButton, tk::Event::Click, finishBonusLanguages},
};

// Appends below the rows already there; the caller clears the list first when it wants a fresh
// one.
void addRows(App& app, std::string_view list, std::span<const std::string_view> languages) {
    for (std::string_view language : languages) app.ui.addItem(list, language);
}

// Has to be called after each change of bonusLanguagesLeft, as taking and removing a language do,
// or the window shows an old count.
void showChoicesLeft(App& app) {
    app.ui.setText(bonusLanguageControls.languageBonusLeftText, tk::formatG(app.ch.languages.bonusLanguagesLeft));
}

// The known list's rows after the skill languages that cannot be removed: the race's own
// languages and the class's (a druid's "Druidic").
int protectedRows(const CharacterState& ch) {
    // Counts the same two tables that openBonusLanguageWindow appends after the known languages.
    // If one of them is added or dropped there, it must change here too, or removeBonusLanguage
    // protects the wrong rows.
    return static_cast<int>(raceAutomaticLanguages(ch.identity.race()).size() +
                            classAutomaticLanguages(ch.classes.firstClass()).size());
}

}  // namespace

// The order in which the known list is filled matters: known languages first, then the race's,
// then the class's. removeBonusLanguage tells the kinds apart by row number alone, and languages
// taken later go to the end.
void openBonusLanguageWindow(App& app) {
    CharacterState& ch = app.ch;
    app.ui.openWindow(bonusLanguageWindow);
    app.ui.closeWindow(featWindow);
    app.ui.clearList(bonusLanguageControls.languageChoiceList);
    app.ui.clearList(bonusLanguageControls.knownLanguageList);
    addRows(app, bonusLanguageControls.languageChoiceList,
            bonusLanguageChoices(ch.identity.race(), ch.classes.firstClass()));
    for (const std::string& language : knownLanguages(ch))
        app.ui.addItem(bonusLanguageControls.knownLanguageList, language);
    addRows(app, bonusLanguageControls.knownLanguageList, raceAutomaticLanguages(ch.identity.race()));
    addRows(app, bonusLanguageControls.knownLanguageList, classAutomaticLanguages(ch.classes.firstClass()));
    // A race without a row adds nothing to the count.
    if (const RaceRow* race = raceRow(ch.identity.race())) ch.languages.bonusLanguagesLeft += race->extraBonusLanguages;
}

void showLanguageChoice(App& app) {
    // Only records the row; takeBonusLanguage reads the chosen text from the list itself.
    app.session.positions.ownedItemRow = app.ui.chosenRow(bonusLanguageControls.languageChoiceList);
}

void showKnownLanguage(App& app) {
    app.session.positions.knownEntryRow = app.ui.chosenRow(bonusLanguageControls.knownLanguageList);
}

// Adds the chosen language to the known list and uses up one choice. The checks run in order
// (choices left, a language chosen, not yet known), and each returns before the list or the count
// changes. Nothing is stored in the character's languages until finishBonusLanguages.
void takeBonusLanguage(App& app) {
    CharacterState& ch = app.ch;
    if (ch.languages.bonusLanguagesLeft < 1) {
        app.ui.messageBox("You have no bonus language choices remaining.", "Unable to add language",
                          tk::Buttons::OkCancel);
        return;
    }
    // The language chosen now in the choice list: the shared row may hold another window's
    // choice since.
    std::string language = app.ui.chosenText(bonusLanguageControls.languageChoiceList);
    // An empty text means that no row is chosen.
    if (language.empty()) {
        app.ui.messageBox("You did not select a language!", "Select Language", tk::Buttons::OkCancel);
        return;
    }
    // Compares with every known row, counted from 1, so a language known through skill points,
    // race or class cannot be taken a second time.
    int rows = app.ui.getCount(bonusLanguageControls.knownLanguageList);
    for (int k = 1; k <= rows; ++k) {
        if (app.ui.rowText(bonusLanguageControls.knownLanguageList, k) == language) {
            app.ui.messageBox("You already have this language", "Unable to take language.", tk::Buttons::OkCancel);
            return;
        }
    }
    // Added at the end, below the protected rows, which is what makes it removable later. The
    // choice list keeps its row, so a language given back can be taken again.
    app.ui.addItem(bonusLanguageControls.knownLanguageList, language);
    ch.languages.bonusLanguagesLeft -= 1;
    showChoicesLeft(app);
}

// Gives back a bonus language, deciding by its place in the known list. With two skill languages
// and two protected rows, rows 1 and 2 are refused as skill languages, 3 and 4 as race languages,
// and row 5 onward can be removed.
void removeBonusLanguage(App& app) {
    CharacterState& ch = app.ch;
    app.session.positions.knownEntryRow = app.ui.chosenRow(bonusLanguageControls.knownLanguageList);
    // Row 0 means that nothing is chosen.
    if (app.session.positions.knownEntryRow == 0) {
        app.ui.messageBox("You must select a skill to remove.", "Unable to remove language.", tk::Buttons::OkCancel);
        return;
    }
    int skillLanguages = languageCount(ch);
    if (app.session.positions.knownEntryRow >= 1 && app.session.positions.knownEntryRow <= skillLanguages) {
        app.ui.messageBox("You cannot remove a skill language", "Unable to remove language", tk::Buttons::OkCancel);
        return;
    }
    // The class's own languages fall in this range as well, so a druid's "Druidic" is refused with
    // the same message.
    if (app.session.positions.knownEntryRow > skillLanguages &&
        app.session.positions.knownEntryRow <= skillLanguages + protectedRows(ch)) {
        app.ui.messageBox("You cannot remove a race bonus language.", "Unable to remove language.",
                          tk::Buttons::OkCancel);
        return;
    }
    // Every row that gets here lies past the protected ones, so it gives back one choice. Deleting
    // it does not shift the skill, race or class rows above it.
    ch.languages.bonusLanguagesLeft += 1;
    app.ui.deleteRow(bonusLanguageControls.knownLanguageList, app.session.positions.knownEntryRow);
    showChoicesLeft(app);
}

// Stores the whole known list, with the race's and class's languages as well as those taken.
// Choices still left do not hold the player back.
void finishBonusLanguages(App& app) {
    int rows = app.ui.getCount(bonusLanguageControls.knownLanguageList);
    std::vector<std::string> names;
    // The list is the only record of what was taken in this window, so its rows are read before
    // the window is closed.
    for (int k = 1; k <= rows; ++k) names.push_back(app.ui.rowText(bonusLanguageControls.knownLanguageList, k));
    setKnownLanguages(app.ch, names);
    app.ch.languages.bonusLanguagesChosen = 1;
    app.ui.refreshWindow(mainWindow);
    app.ui.closeWindow(bonusLanguageWindow);
}

// There is no set-up function, because openBonusLanguageWindow fills both lists at each opening.
WindowModule bonusLanguageModule() {
    return {kControls, nullptr, kHandlers, namesOf<bonusLanguageControls>(Naming::every)};
}

}  // namespace qelm::bonus_language
