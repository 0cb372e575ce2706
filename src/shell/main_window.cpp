// The main window: its menus, step buttons and the ways out of the program.

#include "shell/main_window.h"

#include <array>

#include "app/app.h"
#include "character/new_character.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "shell/about_window.h"
#include "shell/help_window.h"
#include "shell/step_buttons.h"

namespace qelm {

namespace {

using tk::Kind;
constexpr FontSpec kHouse10{"Cataneo BT", 10};
constexpr tk::Colour kValueBox = palette::ValueBox;
constexpr tk::Colour kStepLabel = tk::rgb(21, 234, 234);
constexpr tk::Colour kWarning = tk::rgb(24, 153, 231);

constexpr std::array kControls = {
    ControlSpec{.kind = Kind::Menu, .name = "fileMenu", .caption = "&File"},
    ControlSpec{.kind = Kind::MenuItem, .name = "MenuItem_102", .caption = "New Character", .parent = "fileMenu"},
    ControlSpec{.kind = Kind::MenuItem, .name = "deleteCharacterFilesItem", .caption = "Delete Character Files",
                .parent = "fileMenu", .flags = initially::Disabled},
    ControlSpec{.kind = Kind::MenuItem, .name = "MenuItem_106", .caption = "Exit", .parent = "fileMenu"},
    ControlSpec{.kind = Kind::Menu, .name = "modifyMenu", .caption = "&Modify"},
    ControlSpec{.kind = Kind::Menu, .name = "dmMenu", .caption = "DM", .parent = "modifyMenu"},
    ControlSpec{.kind = Kind::MenuItem, .name = "Level2MenuItem_118", .caption = "Set Preferences / Restricitions",
                .parent = "dmMenu"},
    ControlSpec{.kind = Kind::MenuItem, .name = "DMMenuItem_117", .caption = "Change Password", .parent = "dmMenu"},
    ControlSpec{.kind = Kind::Menu, .name = "helpMenu", .caption = "&Help"},
    ControlSpec{.kind = Kind::MenuItem, .name = "MenuItem_114", .caption = "Help", .parent = "helpMenu"},
    ControlSpec{.kind = Kind::MenuItem, .name = "MenuItem_115", .caption = "About", .parent = "helpMenu"},

    ControlSpec{.kind = Kind::CText, .caption = "Vaults and Wyverns 3.5 Character Creator", .x = 60, .y = 16, .w = 452,
                .h = 32, .font = {"Cataneo BT", 14, tk::attr::Bold}, .background = kValueBox},
    ControlSpec{.kind = Kind::CText, .caption = "See Readme file or Manual for help.", .x = 128, .y = 52, .w = 308,
                .h = 24, .font = kHouse10, .background = kValueBox},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton18", .caption = "Step One", .x = 248, .y = 104, .w = 88,
                .h = 28, .font = kHouse10, .hint = "To create a character start by clicking here."},
    ControlSpec{.kind = Kind::LText, .caption = "Initial Character Tapestry               >>>", .x = 12, .y = 108,
                .w = 232, .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton27", .caption = "Step Two", .x = 212, .y = 140, .w = 88,
                .h = 28, .font = kHouse10},
    ControlSpec{.kind = Kind::LText, .caption = "Ability Scores / Choose Class  >>>", .x = 12, .y = 144, .w = 196,
                .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton24", .caption = "Step Three", .x = 248, .y = 176, .w = 88,
                .h = 28, .font = kHouse10},
    ControlSpec{.kind = Kind::LText, .caption = "Pick Skills / Feats                          >>>", .x = 12, .y = 180,
                .w = 232, .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton26", .caption = "Step Four", .x = 212, .y = 212, .w = 88,
                .h = 28, .font = kHouse10},
    ControlSpec{.kind = Kind::LText, .caption = "Weapons/Spells/Equipment    >>>", .x = 12, .y = 216, .w = 196, .h = 20,
                .font = kHouse10, .background = kStepLabel},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton38", .caption = "Step Five", .x = 248, .y = 248, .w = 88,
                .h = 28, .font = kHouse10},
    ControlSpec{.kind = Kind::LText, .caption = "Finishing Touches                         >>>", .x = 12, .y = 252,
                .w = 232, .h = 20, .font = kHouse10, .background = kStepLabel},
    ControlSpec{.kind = Kind::CText, .caption = "Create Random Character", .x = 36, .y = 324, .w = 213, .h = 20,
                .font = kHouse10, .background = kWarning},
    ControlSpec{.kind = Kind::CText, .caption = "Exiting will cause you to lose your current character data!", .x = 304,
                .y = 324, .w = 304, .h = 20, .font = kHouse10, .background = kWarning},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton28", .caption = "Create Random", .x = 76, .y = 356,
                .w = 116, .h = 28, .font = kHouse10},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton25", .caption = "EXIT ", .x = 412, .y = 356, .w = 89,
                .h = 28, .font = kHouse10},
    ControlSpec{.kind = Kind::CText, .name = "mainTrademarkText", .caption = "", .x = 4, .y = 412, .w = 612, .h = 20,
                .bitmap = "qelm_grad_2.bmp"},
};

void confirmExit(App& app) {
    auto answer = app.ui.messageBox("Exiting will cause loss of current character.\n\nContinue?", "Exit Program?",
                                    tk::Buttons::OkCancel);
    if (answer == tk::Answer::Ok) app.ui.exitProgram(0);
}

constexpr std::array kHandlers = {
    HandlerBinding{"MenuItem_102", tk::Event::Click, MenuItem_102_onClick},
    HandlerBinding{"MenuItem_106", tk::Event::Click, MenuItem_106_onClick},
    HandlerBinding{"Level2MenuItem_118", tk::Event::Click, Level2MenuItem_118_onClick},
    HandlerBinding{"DMMenuItem_117", tk::Event::Click, DMMenuItem_117_onClick},
    HandlerBinding{"MenuItem_114", tk::Event::Click, MenuItem_114_onClick},
    HandlerBinding{"MenuItem_115", tk::Event::Click, MenuItem_115_onClick},
    HandlerBinding{"PushButton18", tk::Event::Click, PushButton18_onClick},
    HandlerBinding{"PushButton18", tk::Event::KeyPress, PushButton18_onKeyPress},
    HandlerBinding{"PushButton27", tk::Event::Click, PushButton27_onClick},
    HandlerBinding{"PushButton24", tk::Event::Click, PushButton24_onClick},
    HandlerBinding{"PushButton26", tk::Event::Click, PushButton26_onClick},
    HandlerBinding{"PushButton28", tk::Event::Click, PushButton28_onClick},
    HandlerBinding{"PushButton25", tk::Event::Click, PushButton25_onClick},
    HandlerBinding{"PushButton25", tk::Event::KeyPress, PushButton25_onKeyPress},
};

// Enables or disables a button of a window that may not have been built.
void enableIfBuilt(App& app, std::string_view name, bool enabled = true) {
    if (app.ui.find(name) != 0) app.ui.setEnable(name, enabled);
}

}  // namespace

void MenuItem_102_onClick(App& app) {
    enableIfBuilt(app, "PushButton887");  // "Generate!"
    // The program never leaves its working folder: every file is reached by a path built from
    // it. Going back to the working folder is therefore only making sure it is recorded.
    recordStartDirectory(app.ch, app.workFolder);
    resetForNewCharacter(app.ch);
    rebuildTablesForNewCharacter(app.rules);
    for (std::string_view button : {"PushButton27", "PushButton18", "PushButton24", "PushButton26", "PushButton38",
                                    "PushButton28"})
        enableIfBuilt(app, button);
    // A Skill Selection window left open adds and removes skills only after a choice made for
    // the new character.
    enableIfBuilt(app, "PushButton315", false);  // ">>>  Add Skill To List  >>>"
    enableIfBuilt(app, "PushButton343", false);  // "<<<  Remove Skill  <<<"
}

void MenuItem_106_onClick(App& app) { confirmExit(app); }
void PushButton25_onClick(App& app) { confirmExit(app); }

// Space and Enter press the focused EXIT button, with its question; other keys do nothing.
void PushButton25_onKeyPress(App& app) {
    char key = app.ui.lastKey();
    if (key == ' ' || key == '\n' || key == '\r') confirmExit(app);
}

WindowModule mainWindowModule() { return {kControls, nullptr, kHandlers}; }

}  // namespace qelm
