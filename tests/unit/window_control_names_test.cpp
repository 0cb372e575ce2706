// The named controls of the main window, Help, About, the DM windows, the Character Preview and
// its page 2, the generator and the level-up windows: each constant names a control of its own
// window, so a misspelt name fails here rather than at a player's click.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "control_names.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "random/generator_window.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/about_window.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"

namespace qelm {
namespace {

struct WindowControls {
    std::string_view window;
    std::vector<std::string_view> names;
};

template <class Controls>
WindowControls named(std::string_view window, const Controls& controls) {
    auto names = test::controlNames(controls);
    return {window, {names.begin(), names.end()}};
}

std::vector<WindowControls> windowControls() {
    return {
        named("mainWindow", mainWindowControls),
        named("helpWindow", helpWindowControls),
        named("aboutWindow", aboutWindowControls),
        named("passwordChangeWindow", passwordChangeControls),
        named("passwordEntryWindow", passwordEntryControls),
        named("dmPreferencesWindow", dmPreferencesControls),
        named("characterPreviewWindow", characterPreviewControls),
        named("previewPage2Window", previewPage2Controls),
        named("randomGeneratorWindow", generatorControls),
        named("levelUpWindow", levelUpControls),
        named("multiclassKickerWindow", multiclassKickerControls),
        named("advanceClassKickerWindow", advanceClassKickerControls),
        named("abilityIncreaseWindow", abilityIncreaseControls),
        named("advancementWorksheetWindow", worksheetControls),
    };
}

class WindowControlNames : public ::testing::Test {
protected:
    WindowControlNames() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(WindowControlNames, EveryConstantNamesAControlOfItsWindow) {
    for (const WindowControls& entry : windowControls()) {
        ASSERT_NE(app.ui.find(entry.window), 0) << entry.window;
        ASSERT_FALSE(entry.names.empty()) << entry.window;
        for (std::string_view name : entry.names) {
            tk::Id id = app.ui.find(name);
            ASSERT_NE(id, 0) << entry.window << ": no control named \"" << name << "\"";
            const tk::Control& control = app.ui.control(id);
            EXPECT_NE(control.window, id) << name << " is a window, not a control";
            EXPECT_EQ(app.ui.control(control.window).name, entry.window) << name;
        }
    }
}

// Two constants with one name are a copy that was meant to name another control.
TEST_F(WindowControlNames, NoControlIsNamedTwice) {
    std::map<std::string_view, std::string_view> windowOf;
    for (const WindowControls& entry : windowControls())
        for (std::string_view name : entry.names)
            EXPECT_TRUE(windowOf.emplace(name, entry.window).second)
                << name << " is named in " << windowOf[name] << " and again in " << entry.window;
}

}  // namespace
}  // namespace qelm
