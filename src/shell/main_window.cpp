// The main window: its menus, step buttons and the ways out of the program.

#include "shell/main_window.h"

#include <array>

#include "app/app.h"
#include "character/new_character.h"
#include "random/generator_window.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "sheet/step_five.h"
#include "shell/about_window.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/step_buttons.h"

namespace qelm::main_window {

namespace {

using tk::Kind;
// Shared by the step buttons, their labels and the controls in the lower part of the window. The
// title line sets its own font, the same face in bold at 14.
constexpr FontLayout kHouse10{"Cataneo BT", 10};
// Background of the title and of the line about the Readme file below it.
constexpr tk::Colour kValueBox = palette::ValueBox;
// Background of the five labels that stand to the left of the step buttons.
constexpr tk::Colour kStepLabel = tk::rgb(21, 234, 234);
// Used behind the "Create Random Character" heading as well as the notice about exiting, so a
// change of colour here shows in both.
constexpr tk::Colour kWarning = tk::rgb(24, 153, 231);

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::Menu, .name = mainWindowControls.fileMenu, .caption = "&File"},
    ControlLayout{.kind = Kind::MenuItem, .name = mainWindowControls.newCharacterItem, .caption = "New Character", .parent = mainWindowControls.fileMenu},
    ControlLayout{.kind = Kind::MenuItem, .name = mainWindowControls.deleteCharacterFilesItem, .caption = "Delete Character Files",
                .parent = mainWindowControls.fileMenu, .flags = initially::Disabled},
    ControlLayout{.kind = Kind::MenuItem, .name = mainWindowControls.exitItem, .caption = "Exit", .parent = mainWindowControls.fileMenu},
    ControlLayout{.kind = Kind::Menu, .name = mainWindowControls.modifyMenu, .caption = "&Modify"},
    ControlLayout{.kind = Kind::Menu, .name = mainWindowControls.dmMenu, .caption = "DM", .parent = mainWindowControls.modifyMenu},
    ControlLayout{.kind = Kind::MenuItem, .name = mainWindowControls.dmPreferencesItem, .caption = "Set Preferences / Restricitions",
                .parent = mainWindowControls.dmMenu},
    ControlLayout{.kind = Kind::MenuItem, .name = mainWindowControls.changePasswordItem, .caption = "Change Password", .parent = mainWindowControls.dmMenu},
    ControlLayout{.kind = Kind::Menu, .name = mainWindowControls.helpMenu, .caption = "&Help"},
    ControlLayout{.kind = Kind::MenuItem, .name = mainWindowControls.helpItem, .caption = "Help", .parent = mainWindowControls.helpMenu},
    ControlLayout{.kind = Kind::MenuItem, .name = mainWindowControls.aboutItem, .caption = "About", .parent = mainWindowControls.helpMenu},

    ControlLayout{.kind = Kind::CText, .caption = "Vaults and Wyverns 3.5 Character Creator", .x = 60, .y = 16, .w = 452,
                .h = 32, .font = {"Cataneo BT", 14, tk::attr::Bold}, .background = kValueBox},
    ControlLayout{.kind = Kind::CText, .caption = "See Readme file or Manual for help.", .x = 128, .y = 52, .w = 308,
                .h = 24, .font = kHouse10, .background = kValueBox},
    ControlLayout{.kind = Kind::PushButton, .name = mainWindowControls.stepOneButton, .caption = "Step One", .x = 248, .y = 104, .w = 88,
                .h = 28, .font = kHouse10, .hint = "To create a character start by clicking here."},
    ControlLayout{.kind = Kind::LText, .caption = "Initial Character Tapestry               >>>", .x = 12, .y = 108,
                .w = 232, .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlLayout{.kind = Kind::PushButton, .name = mainWindowControls.stepTwoButton, .caption = "Step Two", .x = 212, .y = 140, .w = 88,
                .h = 28, .font = kHouse10},
    ControlLayout{.kind = Kind::LText, .caption = "Ability Scores / Choose Class  >>>", .x = 12, .y = 144, .w = 196,
                .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlLayout{.kind = Kind::PushButton, .name = mainWindowControls.stepThreeButton, .caption = "Step Three", .x = 248, .y = 176, .w = 88,
                .h = 28, .font = kHouse10},
    ControlLayout{.kind = Kind::LText, .caption = "Pick Skills / Feats                          >>>", .x = 12, .y = 180,
                .w = 232, .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlLayout{.kind = Kind::PushButton, .name = mainWindowControls.stepFourButton, .caption = "Step Four", .x = 212, .y = 212, .w = 88,
                .h = 28, .font = kHouse10},
    ControlLayout{.kind = Kind::LText, .caption = "Weapons/Spells/Equipment    >>>", .x = 12, .y = 216, .w = 196, .h = 20,
                .font = kHouse10, .background = kStepLabel},
    ControlLayout{.kind = Kind::PushButton, .name = mainWindowControls.stepFiveButton, .caption = "Step Five", .x = 248, .y = 248, .w = 88,
                .h = 28, .font = kHouse10},
    ControlLayout{.kind = Kind::LText, .caption = "Finishing Touches                         >>>", .x = 12, .y = 252,
                .w = 232, .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlLayout{.kind = Kind::CText, .caption = "Create Random Character", .x = 36, .y = 324, .w = 213, .h = 20,
                .font = kHouse10, .background = kWarning},
    ControlLayout{.kind = Kind::CText, .caption = "Exiting will cause you to lose your current character data!", .x = 304,
                .y = 324, .w = 304, .h = 20, .font = kHouse10, .background = kWarning},
    ControlLayout{.kind = Kind::PushButton, .name = mainWindowControls.createRandomButton, .caption = "Create Random", .x = 76, .y = 356,
                .w = 116, .h = 28, .font = kHouse10},
    ControlLayout{.kind = Kind::PushButton, .name = mainWindowControls.exitButton, .caption = "EXIT ", .x = 412, .y = 356, .w = 89,
                .h = 28, .font = kHouse10},
    ControlLayout{.kind = Kind::CText, .name = mainWindowControls.trademarkText, .caption = "", .x = 4, .y = 412, .w = 612, .h = 20,
                .bitmap = "qelm_grad_2.bmp"},
};
// clang-format on

void confirmExit(App& app) {
    // The one question behind the menu item, the EXIT button, the frame and the EXIT button's
    // keys. Keeping it in one place means no way out can skip it or word it differently.
    auto answer = app.ui.messageBox("Exiting will cause loss of current character.\n\nContinue?", "Exit Program?",
                                    tk::Buttons::OkCancel);
    // Anything but Ok leaves the program running with the character untouched. Nothing is saved on
    // the way out, which is what the message tells the player.
    if (answer == tk::Answer::Ok) app.ui.exitProgram(0);
}

// Ties each control and event to its function. The Step One and EXIT buttons have two rows each,
// one for a click and one for a key press. The step order is not enforced by this table: a step's
// own function checks it, as beginStepFive does with stepFourDone.
constexpr std::array kHandlers = {
    HandlerBinding{mainWindowControls.newCharacterItem, tk::Event::Click, startNewCharacter},
    HandlerBinding{mainWindowControls.exitItem, tk::Event::Click, confirmExitFromMenu},
    HandlerBinding{mainWindowControls.dmPreferencesItem, tk::Event::Click, askPasswordForPreferences},
    HandlerBinding{mainWindowControls.changePasswordItem, tk::Event::Click, openPasswordChange},
    HandlerBinding{mainWindowControls.helpItem, tk::Event::Click, openHelp},
    HandlerBinding{mainWindowControls.aboutItem, tk::Event::Click, openAbout},
    HandlerBinding{mainWindowControls.stepOneButton, tk::Event::Click, beginStepOne},
    HandlerBinding{mainWindowControls.stepOneButton, tk::Event::KeyPress, stepOneKeyPressed},
    HandlerBinding{mainWindowControls.stepTwoButton, tk::Event::Click, beginStepTwo},
    HandlerBinding{mainWindowControls.stepThreeButton, tk::Event::Click, beginStepThree},
    HandlerBinding{mainWindowControls.stepFourButton, tk::Event::Click, beginStepFour},
    HandlerBinding{mainWindowControls.stepFiveButton, tk::Event::Click, beginStepFive},
    HandlerBinding{mainWindowControls.createRandomButton, tk::Event::Click, openRandomGenerator},
    HandlerBinding{mainWindowControls.exitButton, tk::Event::Click, confirmExitFromButton},
    HandlerBinding{mainWindowControls.exitButton, tk::Event::KeyPress, exitButtonKeyPressed},
};

// Enables or disables a button of a window that may not have been built.
void enableIfBuilt(App& app, std::string_view name, bool enabled = true) {
    // find gives 0 for a name that has not been built, and the call then does nothing. Callers can
    // therefore name controls of other windows without knowing whether those exist.
    if (app.ui.find(name) != 0) app.ui.setEnable(name, enabled);
}

}  // namespace

// Works in a fixed order: put the character's windows back, clear the data, enable the buttons,
// then set the focus. The main window stays open throughout, as its role keeps it out of
// characterWindows.
void startNewCharacter(App& app) {
    for (std::string_view window : characterWindows()) {
        // Passes over a window that has not been built, so the two calls below get only windows
        // that exist.
        if (app.ui.find(window) == 0) continue;
        app.ui.closeWindow(window);
        // Closing alone would not be enough: the window would open for the next character with the
        // entries of the last one still in it.
        app.ui.restoreBuiltState(window);
    }
    // This button belongs to the generator's window, which the loop may have passed over, hence
    // the guarded call.
    enableIfBuilt(app, generatorControls.generateButton);  // "Generate!"
    // The program never leaves its working folder: every file is reached by a path built from
    // it. Going back to the working folder is therefore only making sure it is recorded.
    recordStartDirectory(app.session, app.workFolder);
    // Comes after the windows are restored. Should restoring a control set off its change handler,
    // as the preview's name box has one that stores the name, the reset still has the last word.
    resetForNewCharacter(app.session, app.ch);
    // The character's data is kept in three places: the session, app.ch and these records. Leaving
    // one out would carry part of the old character into the new one.
    app.workRecords.dropCharacterRecords();
    // The loop above does not reach the main window, so restoreBuiltState never runs on these six
    // buttons. One that was disabled while the last character was made would stay so without this.
    for (std::string_view button :
         {mainWindowControls.stepTwoButton, mainWindowControls.stepOneButton, mainWindowControls.stepThreeButton,
          mainWindowControls.stepFourButton, mainWindowControls.stepFiveButton, mainWindowControls.createRandomButton})
        enableIfBuilt(app, button);
    // The new character starts at Step One, where the keyboard focus waits: a later step would refuse.
    if (app.ui.find(mainWindowControls.stepOneButton) != 0) app.ui.setFocus(mainWindowControls.stepOneButton);
}

// Every way out asks first: exiting loses the character being built.
void confirmExitFromMenu(App& app) { confirmExit(app); }
// Bound to the EXIT button's click. Its key presses go through exitButtonKeyPressed, which calls
// confirmExit directly.
void confirmExitFromButton(App& app) { confirmExit(app); }
// Has no row in kHandlers, because the frame is not one of the window's controls.
void confirmExitFromFrame(App& app) { confirmExit(app); }

// A key that types a character (Space and Enter among them) presses the focused EXIT button,
// with its question, so that a stray key never ends the program unasked; Escape, Tab and
// Backspace type nothing and do nothing.
void exitButtonKeyPressed(App& app) {
    // Where char is signed, an accented letter such as code 0xE9 would be -23 and fail the test
    // for 0x20 and above. As an unsigned char it is 233 and passes.
    const auto key = static_cast<unsigned char>(app.ui.lastKey());
    // Space is 0x20 and passes the range test, while Enter lies below it and needs the tests for
    // '\n' and '\r'. Escape (0x1b), Tab (0x09) and Backspace (0x08) fall under 0x20, and 0x7f is
    // shut out by name.
    if (key == '\n' || key == '\r' || (key >= 0x20 && key != 0x7f)) confirmExit(app);
}

// No set-up function is passed: the start state of these controls, such as the disabled menu item,
// is written in kControls itself.
WindowModule mainWindowModule() { return {kControls, nullptr, kHandlers, namesOf<mainWindowControls>(Naming::some)}; }

}  // namespace qelm::main_window
