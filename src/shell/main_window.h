#pragma once
// The main window's controls, and its own handlers: a new character and leaving the program.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The main window's controls, by what they do.
struct MainWindowControls {
    std::string_view fileMenu = "fileMenu";
    std::string_view newCharacterItem = "MenuItem_102";
    std::string_view deleteCharacterFilesItem = "deleteCharacterFilesItem";
    std::string_view exitItem = "MenuItem_106";
    std::string_view modifyMenu = "modifyMenu";
    std::string_view dmMenu = "dmMenu";
    std::string_view dmPreferencesItem = "Level2MenuItem_118";
    std::string_view changePasswordItem = "DMMenuItem_117";
    std::string_view helpMenu = "helpMenu";
    std::string_view helpItem = "MenuItem_114";
    std::string_view aboutItem = "MenuItem_115";
    std::string_view stepOneButton = "PushButton18";
    std::string_view stepTwoButton = "PushButton27";
    std::string_view stepThreeButton = "PushButton24";
    std::string_view stepFourButton = "PushButton26";
    std::string_view stepFiveButton = "PushButton38";
    std::string_view createRandomButton = "PushButton28";
    std::string_view exitButton = "PushButton25";
    std::string_view trademarkText = "mainTrademarkText";
};
inline constexpr MainWindowControls mainWindowControls{};

struct App;

namespace main_window {
WindowModule mainWindowModule();

void startNewCharacter(App& app);      // File > New Character
void confirmExitFromMenu(App& app);    // File > Exit
void confirmExitFromButton(App& app);  // EXIT
void exitButtonKeyPressed(App& app);   // a key on EXIT
void confirmExitFromFrame(App& app);   // the main window's close box, Alt+F4
}  // namespace main_window
using main_window::mainWindowModule, main_window::startNewCharacter, main_window::confirmExitFromMenu,
    main_window::confirmExitFromButton, main_window::exitButtonKeyPressed, main_window::confirmExitFromFrame;

}  // namespace qelm
