// The Multiclass Kicker: the class to add, and its "Continue", which adds it at level 1.

#include <array>

#include "app/app.h"
#include "character/class_feats.h"
#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"

namespace qelm::multiclass_kicker {

namespace {

using tk::Kind;

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::LText, .caption = "Select new class...", .x = 80, .y = 28, .w = 148, .h = 20},
    ControlLayout{.kind = Kind::DropDownList, .name = multiclassKickerControls.classList, .x = 80, .y = 56, .w = 148, .h = 720},
    ControlLayout{.kind = Kind::PushButton, .name = multiclassKickerControls.continueButton, .caption = "Continue", .x = 108, .y = 196,
                .w = 88, .h = 28},
};
// clang-format on

constexpr std::array kHandlers = {
    HandlerBinding{multiclassKickerControls.classList, tk::Event::Change, chooseClassToAdd},
    HandlerBinding{multiclassKickerControls.continueButton, tk::Event::Click, addChosenClass},
};

}  // namespace

// Runs on each change of the list. "Continue" makes the same call again, so the two agree on which
// class is chosen.
void chooseClassToAdd(App& app) { chooseKickerClass(app, multiclassKickerControls.classList); }

// Checks the choice, writes the new class into the first free class slot, raises the counters and
// hands over to the worksheet. The steps build on one another, so their order matters.
void addChosenClass(App& app) {
    CharacterState& ch = app.ch;
    // Clears the save gains held from before this level. This happens ahead of the check below, so
    // a refused "Continue" leaves them at zero too.
    ch.laterClasses.levelGain.fortitude = ch.laterClasses.levelGain.reflex = ch.laterClasses.levelGain.will = 0;
    // The class is the one chosen in this list now, whatever other windows did meanwhile.
    chooseKickerClass(app, multiclassKickerControls.classList);
    // Row 0 means that nothing is selected. Returning here keeps the class slots and both counters
    // as they were.
    if (app.session.positions.categoryRow == 0) {
        refuse(app, "You must select a class to continue.", "Select a class");
        return;
    }
    // The lookup can find no row. The class code then becomes the letter of ClassCode::None and
    // the turning step is skipped, but the level is still added.
    const ClassRow* added = classRow(ch.laterClasses.advancingClassName);
    ch.classes.classCode = letterOf(added ? added->characterClass : ClassCode::None);
    if (added) markTurning(ch, *added);

    // The count is still the one before this class: with 1 class the second slot is filled, with 2
    // the third, with 3 the fourth.
    switch (ch.classes.classCount) {
        case 1:
            ch.laterClasses.secondClassName = ch.laterClasses.advancingClassName, ch.laterClasses.secondClassLevel = 1;
            break;
        case 2:
            ch.laterClasses.thirdClassName = ch.laterClasses.advancingClassName, ch.laterClasses.thirdClassLevel = 1;
            break;
        case 3:
            ch.laterClasses.fourthClassName = ch.laterClasses.advancingClassName, ch.laterClasses.fourthClassLevel = 1;
            break;
        default: break;
    }
    ch.laterClasses.advancingClassLevel = 1;
    // Raised only after the switch, which needs the old count to pick the slot.
    ch.classes.classCount += 1;
    ch.classes.characterLevel += 1;

    // Comes last because the slot, the level and the counters must already describe the added
    // class.
    applyLevelAndOpenWorksheet(app, LevelKind::AddedClass, multiclassKickerWindow);
}

WindowModule multiclassKickerModule() {
    return {kControls, nullptr, kHandlers, namesOf<multiclassKickerControls>(Naming::some)};
}

}  // namespace qelm::multiclass_kicker
