// New Character chosen from the File menu of the running program.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "character/new_character.h"
#include "app/app.h"
#include "random/generator_window.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "app/layout.h"
#include "steps/tapestry_window.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

const std::string_view kStepButtons[] = {mainWindowControls.stepOneButton, mainWindowControls.stepTwoButton, mainWindowControls.stepThreeButton,
                                    mainWindowControls.stepFourButton, mainWindowControls.stepFiveButton, mainWindowControls.createRandomButton};

class NewCharacterTest : public ::testing::Test {
protected:
    NewCharacterTest() : folder(fs::temp_directory_path() / "qelm-new-character"), app(platform, folder) {
        fs::create_directories(folder);
        startProgram(app);
        app.ui.runMainWindow(mainWindow);
    }
    fs::path folder;
    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(NewCharacterTest, StartUpRecordsTheWorkingFolder) {
    EXPECT_EQ(app.ch.progress.startDirectory, folder.string());
    EXPECT_EQ(app.readValue("startDirectory"), folder.string());
}

TEST_F(NewCharacterTest, ChosenBeforeAnyCharacterKeepsTheRecordedFolderAndTheProcessFolder) {
    const fs::path processFolder = fs::current_path();
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
    EXPECT_EQ(app.ch.progress.charactersBegun, 1);
    EXPECT_EQ(app.ch.progress.characterNumber, 2);
    EXPECT_EQ(app.ch.progress.startDirectory, folder.string());
    EXPECT_EQ(fs::current_path(), processFolder);
    EXPECT_EQ(app.file("prefer.vgf"), folder / "prefer.vgf");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(NewCharacterTest, ResetsAPartlyBuiltCharacterAndEnablesTheButtons) {
    // Step One done, the step buttons used, the generator spent, a window open.
    if (app.ui.find(generatorControls.generateButton) == 0)
        app.ui.createEx(tk::Kind::PushButton, "Generate!", app.ui.id(randomGeneratorWindow), 0, 0, 80, 28, 0, 0,
                        generatorControls.generateButton);
    app.ui.setEnable(generatorControls.generateButton, false);
    for (std::string_view button : kStepButtons) app.ui.setEnable(button, false);
    app.ui.openWindow(tapestryWindow);
    app.ch.identity.characterName = "Mirela";
    app.ch.identity.raceCode = 'e';
    app.ch.progress.stepOneDone = 1;
    app.ch.progress.dmRestrictions.maxRanksPerSkill = 4;
    app.ch.abilities.abilityModifiers.int_ = 2;
    app.ch.rulesRows.weaponProficiencyByClass.bard[30] = 1;
    app.ch.rulesRows.classNames.pop_back();

    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));

    for (std::string_view button : kStepButtons) EXPECT_TRUE(app.ui.isEnabled(button)) << button;
    EXPECT_TRUE(app.ui.isEnabled(generatorControls.generateButton));
    EXPECT_FALSE(app.ui.isOpen(tapestryWindow));  // a window that works on the character closes
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app.readValue("characterName"), "              ");
    EXPECT_EQ(app.readValue("raceCode"), "z");
    EXPECT_EQ(app.readValue("stepOneDone"), "0");
    EXPECT_EQ(app.readValue("abilityModifiers.int"), "0");
    EXPECT_EQ(app.readValue("dmRestrictions.maxRanksPerSkill"), "0");
    EXPECT_EQ(app.readValue("domainCode2"), "z");
    EXPECT_EQ(app.readValue("weaponProficiencyByClass.bard[30]"), "0");
    EXPECT_EQ(app.readValue("classNames[11]"), "Wizard");
    EXPECT_EQ(app.readValue("weaponNames[52]"), "Siangham, halfling");
    EXPECT_EQ(app.readValue("charactersBegun"), "1");
}

// Every window that works on the character closes and shows again what it showed at start-up;
// the main window, the DM windows, Help and About stay as they are.
TEST_F(NewCharacterTest, ClosesAndClearsTheCharacterWindowsOnly) {
    const std::set<std::string_view> character(characterWindows().begin(), characterWindows().end());
    for (tk::Id window : app.ui.windows()) {
        app.ui.openWindow(window);
        if (window == app.ui.id(mainWindow)) continue;
        // Something of the last character in each window: a changed text and an enabled state.
        for (tk::Id id = window + 1; app.ui.exists(id) && app.ui.control(id).window == window; ++id) {
            app.ui.setText(id, "left over");
            app.ui.setEnable(id, !app.ui.isEnabled(id));
            break;
        }
    }
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
    for (tk::Id window : app.ui.windows()) {
        const tk::Control& w = app.ui.control(window);
        const bool forCharacter = character.count(w.name) != 0;
        EXPECT_EQ(app.ui.isOpen(window), !forCharacter) << w.name;
        const tk::Id first = window + 1;
        if (w.name == mainWindow || !app.ui.exists(first) || app.ui.control(first).window != window) continue;
        EXPECT_EQ(app.ui.text(first) == "left over", !forCharacter) << w.name;
    }
    // Twenty windows work on the character: a window added to the program is sorted on purpose.
    EXPECT_EQ(character.size(), 20U);
    for (std::string_view name : character) EXPECT_NE(app.ui.find(name), 0) << name;
}

}  // namespace
}  // namespace qelm
