// The Advance Class Kicker: the held class to advance, and its "Continue", which raises it
// by one level.

#include <array>

#include "app/app.h"
#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"

namespace qelm::advance_class_kicker {

namespace {

using tk::Kind;

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::LText, .caption = "Select class you wish to advance...", .x = 8, .y = 24, .w = 176,
                .h = 20},
    ControlLayout{.kind = Kind::DropDownList, .name = advanceClassKickerControls.classList, .x = 72, .y = 52, .w = 148, .h = 504},
    ControlLayout{.kind = Kind::PushButton, .name = advanceClassKickerControls.continueButton, .caption = "Continue", .x = 104, .y = 156,
                .w = 88, .h = 28},
};
// clang-format on

constexpr std::array kHandlers = {
    HandlerBinding{advanceClassKickerControls.classList, tk::Event::Change, chooseClassToAdvance},
    HandlerBinding{advanceClassKickerControls.continueButton, tk::Event::Click, advanceChosenClass},
};

}  // namespace

void chooseClassToAdvance(App& app) { chooseKickerClass(app, advanceClassKickerControls.classList); }

void advanceChosenClass(App& app) {
    CharacterState& ch = app.ch;
    ch.laterClasses.levelGain.fortitude = ch.laterClasses.levelGain.reflex = ch.laterClasses.levelGain.will = 0;
    app.session.skillPointsLeft = 0;
    // The class is the one chosen in this list now, whatever other windows did meanwhile.
    chooseKickerClass(app, advanceClassKickerControls.classList);
    if (app.session.positions.categoryRow == 0) {
        refuse(app, "You must select a class to increase in level.", "Select a class.");
        return;
    }
    const ClassRow* advanced = classRow(ch.laterClasses.advancingClassName);
    ch.classes.classCode = letterOf(advanced ? advanced->characterClass : ClassCode::None);

    // Row k of the list is the character's k-th class.
    int* levels[] = {&ch.classes.firstClassLevel, &ch.laterClasses.secondClassLevel, &ch.laterClasses.thirdClassLevel,
                     &ch.laterClasses.fourthClassLevel};
    if (app.session.positions.categoryRow >= 1 && app.session.positions.categoryRow <= 4) {
        int& level = *levels[app.session.positions.categoryRow - 1];
        level += 1;
        ch.laterClasses.advancingClassLevel = level;
    }
    ch.classes.characterLevel += 1;

    applyLevelAndOpenWorksheet(app, LevelKind::AdvancedClass, advanceClassKickerWindow);
}

WindowModule advanceClassKickerModule() {
    return {kControls, nullptr, kHandlers, namesOf<advanceClassKickerControls>(Naming::some)};
}

}  // namespace qelm::advance_class_kicker
