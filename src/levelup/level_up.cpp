// The Level Up window, where a level-up begins: advance a held class or add a new one.

#include <array>
#include <string>

#include "app/app.h"
#include "levelup/levelup.h"

namespace qelm::level_up {

namespace {

using tk::Kind;

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::LText, .caption = "What would you like to do?", .x = 40, .y = 20, .w = 148, .h = 20,
                .background = palette::Caption},
    ControlLayout{.kind = Kind::Radio, .name = levelUpControls.advanceRadio, .caption = "Advance a Current Class", .x = 40,
                .y = 52, .w = 148, .h = 20, .background = palette::ValueBox},
    ControlLayout{.kind = Kind::Radio, .name = levelUpControls.addClassRadio, .caption = "Add a new class", .x = 40, .y = 76,
                .w = 148, .h = 20, .background = palette::ValueBox},
    ControlLayout{.kind = Kind::PushButton, .name = levelUpControls.levelUpButton, .caption = "Level Up!", .x = 68, .y = 116, .w = 88,
                .h = 28},
    ControlLayout{.kind = Kind::PushButton, .name = levelUpControls.cancelButton, .caption = "Cancel", .x = 68, .y = 160, .w = 88,
                .h = 28, .style = tk::style::BS_CANCEL},
};
// clang-format on

constexpr std::array kHandlers = {
    HandlerBinding{levelUpControls.levelUpButton, tk::Event::Click, startLevelUp},
    HandlerBinding{levelUpControls.cancelButton, tk::Event::Click, cancelLevelUp},
};

// The levels after which the next level brings an ability increase (4, 8, 12, 16, 20).
bool bringsAbilityIncrease(int characterLevel) {
    // Asked before the level is raised: a character at 3 is on the way to 4 and matches, one
    // already at 4 does not. Levels past 19 never match.
    for (int level : {3, 7, 11, 15, 19})
        if (characterLevel == level) return true;
    return false;
}

}  // namespace

// Shows the message but does not stop the caller, which has to return by itself. The button
// pressed is kept in scratchResult and makes no difference here.
void refuse(App& app, std::string_view text, std::string_view title) {
    app.session.positions.scratchResult = static_cast<int>(app.ui.messageBox(text, title, tk::Buttons::OkCancel));
}

// Counts the ranks held before the new level. doLevelBookkeeping adds the new skill points to this
// sum, so this has to run first. Used slots of 4 and 3 points with 2 language points give 9.
void sumSkillRankCounters(App& app) {
    CharacterState& ch = app.ch;
    int sum = 0;
    // A slot out of use may still hold the points of a skill it once named.
    for (const SkillSlot& slot : ch.skills.skillSlots)
        if (slot.isUsed == 1) sum += slot.points;
    ch.laterClasses.ranksSpent = sum + ch.skills.languageSkillPoints;
}

// Rows follow the order in which the character holds its classes, because advanceChosenClass uses
// the row to pick the class level to raise. With classCount 2, row 2 is the second class; another
// order would raise the wrong level.
void fillAdvanceClassKicker(App& app) {
    const CharacterState& ch = app.ch;
    app.ui.clearList(advanceClassKickerControls.classList);
    app.ui.addItem(advanceClassKickerControls.classList, ch.classes.className);
    if (ch.classes.classCount > 1)
        app.ui.addItem(advanceClassKickerControls.classList, ch.laterClasses.secondClassName);
    if (ch.classes.classCount > 2) app.ui.addItem(advanceClassKickerControls.classList, ch.laterClasses.thirdClassName);
    if (ch.classes.classCount > 3)
        app.ui.addItem(advanceClassKickerControls.classList, ch.laterClasses.fourthClassName);
    // startLevelUp put a 1 here for "advance"; 0 says that no row is chosen yet.
    app.session.positions.categoryRow = 0;
}

void fillMulticlassKicker(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    app.ui.clearList(multiclassKickerControls.classList);
    // The classes the character holds are no longer offered to it, in the list or afterwards.
    worksheet.classListScratch.clear();
    for (const std::string& name : ch.rulesRows.classNames) {
        if (name == ch.classes.className || name == ch.laterClasses.secondClassName ||
            name == ch.laterClasses.thirdClassName || name == ch.laterClasses.fourthClassName)
            continue;
        // Collected in a separate list, since erasing from classNames would upset the loop that
        // walks it. The order is kept.
        worksheet.classListScratch.push_back(name);
    }
    // The shortened list replaces the character's own. A second run finds nothing more to drop,
    // unless a class was added in between.
    ch.rulesRows.classNames = worksheet.classListScratch;
    app.ui.addItem(multiclassKickerControls.classList, worksheet.classListScratch);
    app.session.positions.categoryRow = 0;
}

// Both ways into a kicker end here: straight from the Level Up window, or by way of the Ability
// Increase window, each passing its own name to be closed. A choice of 0 returns before anything
// is closed.
void openChosenKicker(App& app, std::string_view fromWindow) {
    const bool advance = app.ch.laterClasses.levelUpChoice == kAdvanceAClass;
    if (!advance && app.ch.laterClasses.levelUpChoice != kAddAClass) return;
    app.ui.closeWindow(fromWindow);
    if (advance) {
        app.ui.openWindow(advanceClassKickerWindow);
        // The kicker is opened before it is filled, as the list being filled belongs to it.
        fillAdvanceClassKicker(app);
    } else {
        app.ui.openWindow(multiclassKickerWindow);
        fillMulticlassKicker(app);
    }
}

void startLevelUp(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ch.laterClasses.hasLeveledUp = 1;
    ch.laterClasses.toughnessHitPoints = 0;
    ch.laterClasses.worksheetHitPointsRolled = 0;
    sumSkillRankCounters(app);
    worksheet.isSpellsTabFilled = 0;
    worksheet.isSkillsTabFilled = 0;
    worksheet.isFeatsTabFilled = 0;

    bool advance = ui.isChecked(levelUpControls.advanceRadio);
    bool addClass = ui.isChecked(levelUpControls.addClassRadio);
    app.session.positions.categoryRow = advance ? 1 : 0;
    app.session.positions.itemRow = addClass ? 1 : 0;
    // Kept apart from the shared list positions, which other windows write while the
    // Ability Increase window is open.
    ch.laterClasses.levelUpChoice = advance ? kAdvanceAClass : addClass ? kAddAClass : 0;

    // Checked before any increase or kicker: with 4 classes held no place is left, with 3 the new
    // one becomes the fourth. Advancing a held class is not limited here.
    if (addClass && ch.classes.classCount > 3) {
        refuse(app, "You cannot take more than 4 classes!\nPlease advance a current class.", "Unable to multiclass.");
        return;
    }
    // Without a choice the Ability Increase window would have no kicker to open, and each
    // of its "Continue" would raise an ability again: refuse before the increase.
    if (ch.laterClasses.levelUpChoice == 0) {
        refuse(app, "You must choose to advance a current class or multiclass before preceding.", "Select Option");
        return;
    }
    if (bringsAbilityIncrease(ch.classes.characterLevel)) {
        ui.closeWindow(levelUpWindow);
        ui.openWindow(abilityIncreaseWindow);
        constexpr const AbilityIncreaseControls& c = abilityIncreaseControls;
        static constexpr std::string_view kValueLabels[] = {c.strengthText,     c.dexterityText, c.constitutionText,
                                                            c.intelligenceText, c.wisdomText,    c.charismaText};
        // A preview only: 15 is shown as "15 --> 16" while the total stays 15 until
        // increaseChosenAbility raises it.
        for (int k = 1; k <= 6; ++k) {
            int total = app.session.abilityTotals[k];
            ui.setText(kValueLabels[k - 1], std::to_string(total) + " --> " + std::to_string(total + 1));
        }
        // The kicker has to wait: increaseChosenAbility opens it once "Continue" is clicked there.
        return;
    }
    openChosenKicker(app, levelUpWindow);
}

// Only closes the window; the radios are read by startLevelUp alone, so a choice made but not
// confirmed has no effect.
void cancelLevelUp(App& app) { app.ui.closeWindow(levelUpWindow); }

WindowModule levelUpModule() { return {kControls, nullptr, kHandlers, namesOf<levelUpControls>(Naming::some)}; }

}  // namespace qelm::level_up
