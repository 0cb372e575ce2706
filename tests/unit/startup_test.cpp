#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/app.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "app/layout.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "settings/password_entry.h"
#include "shell/help_window.h"

namespace {

class StartupTest : public ::testing::Test {
protected:
    StartupTest() : app(platform, std::filesystem::temp_directory_path()) { qelm::startProgram(app); }
    tk::HeadlessPlatform platform;
    qelm::App app;
};

TEST_F(StartupTest, BuildsTheWholeCatalogueHiddenWithoutRunningAHandler) {
    const auto& windows = app.ui.windows();
    ASSERT_EQ(windows.size(), 26u);
    for (tk::Id w : windows) EXPECT_FALSE(app.ui.isOpen(w)) << app.ui.control(w).name;
    EXPECT_EQ(app.ui.handlersRun(), 0);
    EXPECT_TRUE(platform.messages.empty());
    app.ui.runMainWindow(qelm::mainWindow);
    EXPECT_TRUE(app.ui.isOpen(qelm::mainWindow));
    for (tk::Id w : windows) {
        if (w == app.ui.mainWindow()) continue;
        EXPECT_FALSE(app.ui.isOpen(w));
    }
}

TEST_F(StartupTest, WindowsTakeTheirCaptionSizePositionStyleAndColour) {
    const auto& main = app.ui.control(qelm::mainWindow);
    EXPECT_EQ(main.text, "Vuvidired Ozuvuva");
    EXPECT_EQ(main.width, 633);
    EXPECT_EQ(main.height, 498);
    EXPECT_EQ(main.x, tk::kDefaultPosition);
    EXPECT_EQ(main.background, tk::rgb(83, 123, 172));
    const auto& entry = app.ui.control(qelm::passwordEntryWindow);
    EXPECT_EQ(entry.x, 275);
    EXPECT_EQ(entry.y, 275);
    EXPECT_EQ(app.ui.control(qelm::helpWindow).background, tk::rgb(0, 128, 192));
    EXPECT_EQ(app.ui.control(qelm::advancementWorksheetWindow).background, tk::rgb(157, 152, 142));
    std::set<std::string_view> noClose;
    for (tk::Id w : app.ui.windows())
        if (app.ui.control(w).classStyle & tk::style::CS_NOCLOSE) noClose.insert(app.ui.control(w).name);
    EXPECT_EQ(noClose, (std::set<std::string_view>{qelm::advancementWorksheetWindow, qelm::abilityIncreaseWindow}));
    EXPECT_TRUE(app.ui.control(qelm::abilityIncreaseWindow).exStyle & tk::style::WS_EX_DLGMODALFRAME);
}

TEST_F(StartupTest, MainWindowControlsCarryTheirFontsColoursAndHint) {
    const auto& stepOne = app.ui.control(qelm::mainWindowControls.stepOneButton);
    EXPECT_EQ(stepOne.hint, "To create a character start by clicking here.");
    ASSERT_TRUE(stepOne.font);
    EXPECT_EQ(*stepOne.font, (tk::Font{"Cataneo BT", 10, 0}));
    EXPECT_FALSE(stepOne.background);
    EXPECT_EQ(app.ui.control(qelm::mainWindowControls.exitButton).text, "EXIT ");
    EXPECT_TRUE(app.ui.control(qelm::mainWindowControls.exitButton).hint.empty());
    const auto& picture = app.ui.control(qelm::mainWindowControls.trademarkText);
    EXPECT_TRUE(picture.bitmapLoaded);
    EXPECT_FALSE(picture.font);  // keeps the toolkit's default control font
    EXPECT_FALSE(app.ui.isEnabled(qelm::mainWindowControls.deleteCharacterFilesItem));
    // 17 controls, four menus and seven menu items
    const auto& main = app.ui.control(qelm::mainWindow);
    int count = 0;
    std::function<void(tk::Id)> walk = [&](tk::Id id) {
        for (tk::Id child : app.ui.control(id).children) {
            ++count;
            walk(child);
        }
    };
    walk(main.id);
    EXPECT_EQ(count, 28);
}

}  // namespace
