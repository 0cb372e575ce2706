// New Character chosen from the File menu of the running program.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/app.h"
#include "app/layout.h"
#include "character/new_character.h"
#include "random/generator_run.h"
#include "random/generator_window.h"
#include "settings/password_lock.h"
#include "sheet/printing.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "state_reader.h"
#include "steps/class_handlers.h"
#include "steps/tapestry_window.h"
#include "support/headless_platform.h"
#include "test_folder.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

const std::string_view kStepButtons[] = {mainWindowControls.stepOneButton,   mainWindowControls.stepTwoButton,
                                         mainWindowControls.stepThreeButton, mainWindowControls.stepFourButton,
                                         mainWindowControls.stepFiveButton,  mainWindowControls.createRandomButton};

class NewCharacterTest : public ::testing::Test {
protected:
    NewCharacterTest() : app(platform, folder) {
        startProgram(app);
        app.ui.runMainWindow(mainWindow);
    }
    const testing::TestFolder own{"new-character"};
    const fs::path folder = own.path();
    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(NewCharacterTest, StartUpRecordsTheWorkingFolder) {
    EXPECT_EQ(app.session.startDirectory, folder.string());
    EXPECT_EQ(readValue(app, "startDirectory"), folder.string());
}

TEST_F(NewCharacterTest, ChosenBeforeAnyCharacterKeepsTheRecordedFolderAndTheProcessFolder) {
    const fs::path processFolder = fs::current_path();
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
    EXPECT_EQ(app.session.charactersBegun, 1);
    EXPECT_EQ(app.session.characterNumber, 2);
    EXPECT_EQ(app.session.startDirectory, folder.string());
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
    app.ch.identity.raceCode = letterOf(Race::Elf);
    app.ch.progress.stepOneDone = 1;
    app.session.dmRestrictions.maxRanksPerSkill = 4;
    app.session.abilityModifiers.int_ = 2;
    app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard][30] = 1;
    app.ch.rulesRows.classNames.pop_back();

    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));

    for (std::string_view button : kStepButtons) EXPECT_TRUE(app.ui.isEnabled(button)) << button;
    EXPECT_TRUE(app.ui.isEnabled(generatorControls.generateButton));
    EXPECT_FALSE(app.ui.isOpen(tapestryWindow));  // a window that works on the character closes
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(readValue(app, "characterName"), "              ");
    EXPECT_EQ(readValue(app, "raceCode"), "z");
    EXPECT_EQ(readValue(app, "stepOneDone"), "0");
    EXPECT_EQ(readValue(app, "abilityModifiers.int"), "0");
    EXPECT_EQ(readValue(app, "dmRestrictions.maxRanksPerSkill"), "0");
    EXPECT_EQ(readValue(app, "domainCode2"), "z");
    EXPECT_EQ(readValue(app, "weaponProficiencyByClass.bard[30]"), "0");
    for (int k = 1; k <= kClassCount; ++k)
        EXPECT_EQ(readValue(app, "classNames[" + std::to_string(k) + "]"),
                  kWorksheetClassOrder[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(readValue(app, "weaponNames[52]"), "Siangham, halfling");
    EXPECT_EQ(readValue(app, "charactersBegun"), "1");
}

// A first character part of the way, then New Character twice from the File menu: the next
// character starts over, and sees what the run kept of the first one.
TEST_F(NewCharacterTest, TheNextCharacterSeesWhatTheRunKeptOfTheFirst) {
    // The first character: Step One and Two done, scores, a half-spent Step Three, a shop and
    // the generator used, a sheet printed.
    app.ch.identity.characterName = "Brannoc";
    app.ch.identity.raceCode = letterOf(Race::Dwarf);
    app.ch.classes.classCode = letterOf(ClassCode::Cleric);
    app.ch.classes.domainCode1 = 'w';
    app.ch.progress.stepOneDone = app.ch.progress.stepTwoDone = 1;
    app.work<ClassStepWork>().classChosen = app.work<ClassStepWork>().alignmentChosen = 1;
    app.ch.combat.hitPoints = 11;
    app.ch.gear.goldPieces = 120;
    app.ch.gear.weaponsOwned = 1;
    app.ch.laterClasses.secondClassName = "Fighter";
    app.ch.classes.classCount = 2;
    app.session.abilityTotals = {14, 10, 16, 12, 17, 8};
    app.session.abilityModifiers = {2, 0, 3, 1, 3, -1};
    app.session.scoresGenerated = 1;
    app.session.monkBonusFeat = 2;
    app.session.lastEntry[2] = 0;
    app.session.skillPointsLeft = 4;
    app.session.featsAllowed = 2;
    app.session.dmRestrictions.maxRerolls = 25;
    app.session.positions.categoryRow = 3;
    app.session.positions.itemRow = 5;
    app.work<ClassOptionsKeptWork>().domain1Index = 21;
    app.work<GeneratorChoices>().randomPauseIndex = 2;
    app.work<GeneratorChoices>().generatorClassIndex = 12;
    app.work<PrintWork>().printLineY = 560;
    app.work<PasswordWork>().letterReplaced = 1;
    app.work<GeneratorScratch>().randomProfileWanted = 1;

    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));

    const std::pair<const char*, const char*> seen[] = {
        // counted twice; the restrictions are read again by the steps
        {"characterNumber", "3"},
        {"charactersBegun", "2"},
        {"dmRestrictions.maxRerolls", "0"},
        {"dmRestrictions.maxRanksPerSkill", "0"},
        // the new character starts over
        {"characterName", "              "},
        {"raceCode", "z"},
        {"classCode", "z"},
        {"domainCode1", "z"},
        {"domainCode2", "z"},
        {"stepOneDone", "0"},
        {"stepTwoDone", "0"},
        {"classChosen", "0"},
        {"alignmentChosen", "0"},
        {"hitPoints", "0"},
        {"goldPieces", "0"},
        {"weaponsOwned", "0"},
        {"secondClassName", ""},
        {"randomProfileWanted", "0"},
        {"classCount", "1"},
        {"categoryRow", "0"},
        // what it inherits from the first: the scores but the Intelligence modifier, the
        // windows' last numbers and choices
        {"abilityTotals.con", "16"},
        {"abilityModifiers.str", "2"},
        {"abilityModifiers.int", "0"},
        {"abilityModifiers.wis", "3"},
        {"scoresGenerated", "1"},
        {"monkBonusFeat", "2"},
        {"skillSlots[2].lastEntry", "0"},
        {"skillSlots[3].lastEntry", "3"},
        {"skillPointsLeft", "4"},
        {"featsAllowed", "2"},
        {"itemRow", "5"},
        {"domain1Index", "21"},
        {"randomPauseIndex", "2"},
        {"generatorClassIndex", "12"},
        {"printLineY", "560"},
        {"letterReplaced", "1"},
        {"startDirectory", folder.c_str()},
    };
    for (auto [path, value] : seen) EXPECT_EQ(readValue(app, path), value) << path;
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
