// The About window: layout and handlers.

#include "shell/about_window.h"

#include "app/app.h"
#include "app/layout.h"

namespace qelm::about_window {

namespace {

using tk::Kind;

// Shared by the window's captioned texts. The strip along the bottom, which has no caption, sets
// its own colour.
constexpr tk::Colour kLabel = palette::Caption;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.kind = Kind::LText, .caption = "QELM 3.5 Character Generation Software", .x = 24, .y = 16, .w = 316, .h = 32,
     .font = {"Cataneo BT", 13}, .background = kLabel},
    {.kind = Kind::LText, .caption = "Version 1.71", .x = 24, .y = 52, .w = 148, .h = 20, .background = kLabel},
    {.kind = Kind::LText, .caption = "Created by:  the QELM team", .x = 24, .y = 76, .w = 148, .h = 20, .background = kLabel},
    {.kind = Kind::LText, .caption = "Testing by:  our players", .x = 24, .y = 100, .w = 168, .h = 20, .background = kLabel},
    {.kind = Kind::LText, .caption = "Please send comments and bug reports to:", .x = 24, .y = 128, .w = 216, .h = 20, .background = kLabel},
    {.kind = Kind::LText, .caption = "qelm@example.org", .x = 152, .y = 152, .w = 148, .h = 20, .background = kLabel},
    {.kind = Kind::CText, .caption = "Thanks to every player who sent a report.", .x = 24, .y = 180, .w = 276, .h = 20, .background = kLabel},
    {.kind = Kind::CText, .caption = "Vaults and Wyverns is a trademark of its owner.", .x = 24, .y = 204, .w = 276, .h = 20, .background = kLabel},
    {.kind = Kind::PushButton, .name = aboutWindowControls.okButton, .caption = "OK", .x = 132, .y = 228, .w = 88, .h = 28},
    {.kind = Kind::LText, .x = 4, .y = 264, .w = 352, .h = 20, .background = tk::rgb(123, 181, 193)},
};
// clang-format on

constexpr HandlerBinding kHandlers[] = {
    {aboutWindowControls.okButton, tk::Event::Click, closeAbout},
};

}  // namespace

// Shows a window that start-up has already built hidden. Nothing is filled in here, because its
// texts are fixed in kControls.
void openAbout(App& app) { app.ui.openWindow(aboutWindow); }

// Runs on a click of the OK button, through kHandlers. The main window is refreshed after the
// About window has been closed, the same order closeHelp uses.
void closeAbout(App& app) {
    app.ui.closeWindow(aboutWindow);
    app.ui.refreshWindow(mainWindow);
}

// The null pointer stands where helpModule passes its set-up function: this window has no start
// state to prepare. Both tables are constants at namespace scope, so they last as long as the
// program.
WindowModule aboutModule() { return {kControls, nullptr, kHandlers, namesOf<aboutWindowControls>(Naming::some)}; }

}  // namespace qelm::about_window
