/*
 * Follows the way into a level-up: from the menu entry to the level-up window, through the ability
 * increase when one is due, to the kicker that either adds a class or advances a held one. The
 * tests check the order of the refusals, the state reset at the start, and which classes a kicker
 * lists. The windows share the session's list positions with other windows such as help and the
 * character preview. A later group of tests overwrites that shared row while a level-up window is
 * open and checks that the choice made there still counts.
 */
#include <algorithm>

#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"
#include "rules/class_table.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "state_reader.h"

namespace levelup_test {
namespace {

using Entry = LevelUpTest;

// Two things are checked apart: the item is disabled, and a click on it starts nothing even after
// it has been enabled.
TEST_F(Entry, TheMenuEntryIsDisabledAndStartsNothing) {
    EXPECT_FALSE(app.ui.isEnabled(qelm::characterPreviewControls.levelUpItem));
    app.ui.openWindow(qelm::characterPreviewWindow);
    app.ui.setEnable(qelm::characterPreviewControls.levelUpItem, true);  // even when reached, the level-up does not begin
    app.ui.userClick(qelm::characterPreviewControls.levelUpItem);
    EXPECT_FALSE(app.ui.isOpen(qelm::levelUpWindow));
    EXPECT_EQ(ch().laterClasses.hasLeveledUp, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Entry, LevelUpBeginsTheLevelUpEvenWhenItRefuses) {
    // Marked as filled beforehand, so that the zero sum at the end shows that beginning a level-up
    // empties the three marks.
    app.work<qelm::WorksheetWork>().isSkillsTabFilled = app.work<qelm::WorksheetWork>().isFeatsTabFilled =
        app.work<qelm::WorksheetWork>().isSpellsTabFilled = 1;
    ch().laterClasses.toughnessHitPoints = 3;
    ch().laterClasses.ranksSpent = 99;
    ch().skills.languageSkillPoints = 2;
    // No radio button is chosen, so Continue refuses. The checks below show that the reset has
    // happened all the same.
    levelUp({});
    EXPECT_EQ(lastTitle(), "Select Option");
    EXPECT_EQ(messages().back().text, "You must choose to advance a current class or multiclass before preceding.");
    EXPECT_TRUE(app.ui.isOpen(qelm::levelUpWindow));
    EXPECT_EQ(ch().laterClasses.hasLeveledUp, 1);
    EXPECT_EQ(ch().laterClasses.toughnessHitPoints, 0);
    // The stale 99 is replaced by a new count: 4 + 2 + 4 from the skill slots and 2 for languages.
    EXPECT_EQ(ch().laterClasses.ranksSpent, 4 + 2 + 4 + 2);
    EXPECT_EQ(app.work<qelm::WorksheetWork>().isSkillsTabFilled + app.work<qelm::WorksheetWork>().isFeatsTabFilled +
                  app.work<qelm::WorksheetWork>().isSpellsTabFilled,
              0);
}

// The sum is built anew and not added to the old 50: 4 + 4 + 4 from the used slots and 2 for
// languages make 14. Counting the unused slot would give 21.
TEST_F(Entry, SumOfSkillRanksCountsUsedSlotsAndLanguagesOnly) {
    setSlot(1, "Climb", 4);
    setSlot(2, "Spot", 4);
    setSlot(3, "Jump", 4);
    setSlot(4, "Hide", 7, 0);  // out of use: its points are not the character's
    ch().skills.languageSkillPoints = 2;
    ch().laterClasses.ranksSpent = 50;
    qelm::sumSkillRankCounters(app);
    EXPECT_EQ(ch().laterClasses.ranksSpent, 14);
}

TEST_F(Entry, AFifthClassIsRefusedBeforeAnyAbilityIncrease) {
    ch().classes.classCount = 4;
    // The next level would be 8, which brings an ability increase. The class limit must therefore
    // be checked first, or the player would raise an ability for a level that is then refused.
    ch().classes.characterLevel = 7;
    levelUp(qelm::levelUpControls.addClassRadio);
    EXPECT_EQ(lastTitle(), "Unable to multiclass.");
    EXPECT_EQ(messages().back().text, "You cannot take more than 4 classes!\nPlease advance a current class.");
    EXPECT_TRUE(app.ui.isOpen(qelm::levelUpWindow));
    EXPECT_FALSE(app.ui.isOpen(qelm::abilityIncreaseWindow));
    EXPECT_EQ(app.session.positions.itemRow, 1);
    EXPECT_EQ(app.session.positions.categoryRow, 0);
}

// The increase comes when the level about to be reached divides by 4, so the level held now is 3,
// 7, 11, 15 or 19. At 4 the next level is 5, and the kicker opens directly.
TEST_F(Entry, OnlyLevelsBeforeAFourthLevelBringTheAbilityIncrease) {
    const struct {
        int level;
        bool increase;
    } cases[] = {{1, false}, {3, true},  {4, false}, {7, true},  {8, false},
                 {11, true}, {15, true}, {19, true}, {20, false}};
    for (const auto& c : cases) {
        ch().classes.characterLevel = c.level;
        levelUp(qelm::levelUpControls.advanceRadio);
        EXPECT_EQ(app.ui.isOpen(qelm::abilityIncreaseWindow), c.increase) << c.level;
        EXPECT_EQ(app.ui.isOpen(qelm::advanceClassKickerWindow), !c.increase) << c.level;
        EXPECT_FALSE(app.ui.isOpen(qelm::levelUpWindow));
        // One of the two is open, depending on the case. Closing both lets the next case start
        // with neither.
        app.ui.closeWindow(qelm::abilityIncreaseWindow);
        app.ui.closeWindow(qelm::advanceClassKickerWindow);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(Entry, AbilityIncreaseRaisesTheChosenAbilityAndOpensTheKicker) {
    ch().classes.characterLevel = 3;
    setAbilities({15, 13, 14, 10, 13, 8});
    levelUp(qelm::levelUpControls.advanceRadio);
    // The options show the current score and the score after the increase before anything is
    // chosen.
    EXPECT_EQ(text(qelm::abilityIncreaseControls.strengthText), "15 --> 16");
    EXPECT_EQ(text(qelm::abilityIncreaseControls.wisdomText), "13 --> 14");
    EXPECT_EQ(text(qelm::abilityIncreaseControls.charismaText), "8 --> 9");
    app.ui.userClick(qelm::abilityIncreaseControls.increaseWisdomRadio);
    app.ui.userClick(qelm::abilityIncreaseControls.continueButton);
    EXPECT_EQ(app.session.abilityTotals.wis, 14);
    // The modifier must be worked out again with the score: 13 gives 1, and 14 gives 2.
    EXPECT_EQ(app.session.abilityModifiers.wis, 2);
    EXPECT_EQ(app.session.abilityTotals.str, 15);
    // The order is strength, dexterity, constitution, intelligence, wisdom, charisma, so the fifth
    // entry marks wisdom.
    EXPECT_EQ(ch().laterClasses.abilityIncreaseChoice, (qelm::Abilities{0, 0, 0, 0, 1, 0}));
    EXPECT_FALSE(app.ui.isOpen(qelm::abilityIncreaseWindow));
    EXPECT_TRUE(app.ui.isOpen(qelm::advanceClassKickerWindow));
    EXPECT_EQ(rows(qelm::advanceClassKickerControls.classList), (std::vector<std::string>{"Fighter"}));
}

// Continue without a marked ability is accepted here, whereas the kickers refuse Continue without
// a class. The level-up goes on and the scores stay as they were.
TEST_F(Entry, AbilityIncreaseWithoutAnAbilityChangesNoScoreAndMovesOn) {
    ch().classes.characterLevel = 7;
    const qelm::Abilities before = app.session.abilityTotals;
    levelUp(qelm::levelUpControls.addClassRadio);
    app.ui.userClick(qelm::abilityIncreaseControls.continueButton);
    EXPECT_EQ(app.session.abilityTotals, before);
    EXPECT_TRUE(app.ui.isOpen(qelm::multiclassKickerWindow));
}

TEST_F(Entry, OnlyTheFirstCheckedAbilityRises) {
    // Opening the ability window directly passes by the level-up window, so the choice that names
    // the next kicker is set by hand.
    ch().laterClasses.levelUpChoice = qelm::kAdvanceAClass;
    app.ui.openWindow(qelm::abilityIncreaseWindow);
    app.ui.setCheck(qelm::abilityIncreaseControls.increaseDexterityRadio, true);  // two at once only by code
    app.ui.setCheck(qelm::abilityIncreaseControls.increaseCharismaRadio, true);
    app.ui.userClick(qelm::abilityIncreaseControls.continueButton);
    EXPECT_EQ(app.session.abilityTotals.dex, 14);
    EXPECT_EQ(app.session.abilityTotals.cha, 8);
    // The record keeps both marks although just dexterity rose, so it tells what was checked, not
    // what was raised.
    EXPECT_EQ(ch().laterClasses.abilityIncreaseChoice, (qelm::Abilities{0, 1, 0, 0, 0, 1}));
}

// Level 3 would bring the increase, but the missing choice between advancing and adding is refused
// before that.
TEST_F(Entry, WithoutAChoiceTheAbilityIncreaseIsNotOffered) {
    ch().classes.characterLevel = 3;
    levelUp({});
    EXPECT_EQ(lastTitle(), "Select Option");
    EXPECT_FALSE(app.ui.isOpen(qelm::abilityIncreaseWindow));
    EXPECT_EQ(app.session.abilityTotals.str, 16);
}

// The classes in the worksheet's order (Ranger and Rogue before Paladin) but the held ones.
std::vector<std::string> classesBut(std::initializer_list<std::string_view> held) {
    // Names are matched by their exact spelling, and the rest keep the worksheet's order. A name
    // that is not in that order takes nothing out.
    std::vector<std::string> offered;
    for (std::string_view name : qelm::kWorksheetClassOrder)
        if (std::find(held.begin(), held.end(), name) == held.end()) offered.emplace_back(name);
    return offered;
}

TEST_F(Entry, MulticlassKickerOffersTheClassesNotHeldInItsOwnOrder) {
    ch().laterClasses.secondClassName = "Wizard";
    ch().classes.classCount = 2;
    levelUp(qelm::levelUpControls.addClassRadio);
    const std::vector<std::string> offered = rows(qelm::multiclassKickerControls.classList);
    EXPECT_EQ(offered, classesBut({"Fighter", "Wizard"}));
    // Row 0 means that no row is chosen; rows count from 1.
    EXPECT_EQ(app.ui.chosenRow(qelm::multiclassKickerControls.classList), 0);
    EXPECT_EQ(app.session.positions.categoryRow, 0);
    // The character's list of classes still offered loses the held ones; the constant table
    // every character starts from keeps every class.
    EXPECT_EQ(ch().rulesRows.classNames, rows(qelm::multiclassKickerControls.classList));
    // Turns a position in the list into a row counted from 1. A name that is not offered would
    // give one row past the end, not 0.
    auto rowOf = [&](std::string_view name) {
        return static_cast<int>(std::find(offered.begin(), offered.end(), name) - offered.begin()) + 1;
    };
    EXPECT_EQ(qelm::readValue(app, "classNames[" + std::to_string(rowOf("Sorcerer")) + "]"), "Sorcerer");
    // One past the last offered class reads as no value, so the shortened list leaves no old entry
    // behind.
    EXPECT_EQ(qelm::readValue(app, "classNames[" + std::to_string(offered.size() + 1) + "]"), std::nullopt);
    EXPECT_EQ(app.rules.classNamesAtStart.size(), static_cast<std::size_t>(qelm::kClassCount));
    app.ui.userChoose(qelm::multiclassKickerControls.classList, rowOf("Paladin"));
    EXPECT_EQ(app.session.positions.categoryRow, rowOf("Paladin"));
    // Choosing the row already names the advancing class, before Continue is clicked.
    EXPECT_EQ(ch().laterClasses.advancingClassName, "Paladin");
}

// The classes a level-up took out of the offer are the character's: the next character is
// offered every class but its own.
TEST_F(Entry, TheClassesNoLongerOfferedReturnForTheNextCharacter) {
    levelUp(qelm::levelUpControls.addClassRadio);
    const std::vector<std::string> offered = rows(qelm::multiclassKickerControls.classList);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Fighter"), 0);
    EXPECT_EQ(ch().rulesRows.classNames, offered);
    EXPECT_EQ(offered, classesBut({"Fighter"}));
    EXPECT_EQ(qelm::readValue(app, "classNames[" + std::to_string(offered.size() + 1) + "]"), std::nullopt);

    // Starting a new character through the main window's menu is what brings the full class list
    // back.
    app.ui.openWindow(qelm::mainWindow);
    ASSERT_TRUE(app.ui.userClick(qelm::mainWindowControls.newCharacterItem));
    EXPECT_EQ(ch().rulesRows.classNames, app.rules.classNamesAtStart);
    const std::vector<std::string> every(qelm::kWorksheetClassOrder.begin(), qelm::kWorksheetClassOrder.end());
    EXPECT_EQ(ch().rulesRows.classNames, every);
    const auto fighter = std::find(every.begin(), every.end(), "Fighter") - every.begin() + 1;
    EXPECT_EQ(qelm::readValue(app, "classNames[" + std::to_string(fighter) + "]"), "Fighter");

    // The letter and the name are stored separately, so both are set to make this character a
    // Wizard.
    ch().classes.classCode = letterOf(ClassCode::Wizard);
    ch().classes.className = "Wizard";
    levelUp(qelm::levelUpControls.addClassRadio);
    // The Fighter is offered again: what the first character held has no effect on the second
    // one's list.
    EXPECT_EQ(rows(qelm::multiclassKickerControls.classList), classesBut({"Wizard"}));
}

TEST_F(Entry, AdvanceClassKickerListsTheHeldClassesFirstClassFirst) {
    ch().laterClasses.secondClassName = "Rogue";
    ch().laterClasses.thirdClassName = "Cleric";
    // The fourth name is set, but the class count stays at 3. The Monk must not be listed, because
    // the count and not a filled name decides how many places are shown.
    ch().laterClasses.fourthClassName = "Monk";
    ch().classes.classCount = 3;
    levelUp(qelm::levelUpControls.advanceRadio);
    EXPECT_EQ(rows(qelm::advanceClassKickerControls.classList),
              (std::vector<std::string>{"Fighter", "Rogue", "Cleric"}));
    app.ui.userChoose(qelm::advanceClassKickerControls.classList, 2);
    EXPECT_EQ(ch().laterClasses.advancingClassName, "Rogue");
    EXPECT_EQ(app.session.positions.categoryRow, 2);
}

// Other windows keep their own rows in the shared list positions while the level-up's windows
// stand open: a help topic, and the random characteristic of the preview's second page.
class OtherWindows : public LevelUpTest {
protected:
    // Overwrites the shared category row through the help window. The last check makes sure that
    // the row really moved, since otherwise a test could pass without any disturbance. A failed
    // ASSERT leaves this helper but not the test that called it.
    void chooseHelpTopic(int row) {
        app.ui.openWindow(qelm::helpWindow);
        ASSERT_TRUE(app.ui.userChoose(qelm::helpWindowControls.topicList, row));
        ASSERT_EQ(app.session.positions.categoryRow, row);
    }
    void drawRandomCharacteristic() {
        // A fixed seed makes the draw repeatable. The tests need a row above 4, so another seed
        // has to meet that as well.
        app.random.seed(77);
        app.ui.openWindow(qelm::characterPreviewWindow);
        ASSERT_TRUE(app.ui.userClick(qelm::characterPreviewControls.pageTwoButton));
        ASSERT_TRUE(app.ui.userClick(qelm::previewPage2Controls.randomCharacteristicButton));
        ASSERT_GT(app.session.positions.categoryRow, 4);  // past every class place
    }
    // Makes the character a level 2 with one Wizard level. The first class's level is not set
    // here, so a test that repeats this in a loop resets it itself.
    void becomeFighterWizard() {
        ch().laterClasses.secondClassName = "Wizard";
        ch().laterClasses.secondClassLevel = 1;
        ch().classes.classCount = 2;
        ch().classes.characterLevel = 2;
    }
};

// The help topic is chosen between the class and Continue. Topics 1 and 2 are also valid class
// rows, so reading the shared row would quietly raise the other class; topics 9 and 12 lie past
// the four class places. The level must go to the row chosen in the kicker's own list.
TEST_F(OtherWindows, TheClassChosenInTheAdvanceKickerGainsTheLevel) {
    const struct {
        int chosen;
        int helpTopic;
    } cases[] = {{1, 2}, {2, 1}, {1, 9}, {2, 12}};
    for (const auto& c : cases) {
        becomeFighterWizard();
        ch().classes.firstClassLevel = 1;
        levelUp(qelm::levelUpControls.advanceRadio);
        ASSERT_TRUE(app.ui.userChoose(qelm::advanceClassKickerControls.classList, c.chosen));
        chooseHelpTopic(c.helpTopic);
        app.ui.userClick(qelm::advanceClassKickerControls.continueButton);
        EXPECT_TRUE(messages().empty()) << c.chosen << " " << c.helpTopic;
        EXPECT_EQ(ch().classes.firstClassLevel, c.chosen == 1 ? 2 : 1) << c.chosen << " " << c.helpTopic;
        EXPECT_EQ(ch().laterClasses.secondClassLevel, c.chosen == 2 ? 2 : 1) << c.chosen << " " << c.helpTopic;
        EXPECT_EQ(ch().laterClasses.advancingClassLevel, 2);
        EXPECT_EQ(ch().laterClasses.advancingClassName, c.chosen == 1 ? "Fighter" : "Wizard");
        // The class code follows the class that took the level, even when that is the second one.
        EXPECT_EQ(ch().classes.classCode, c.chosen == 1 ? 'f' : 'w');
        app.ui.closeWindow(qelm::advancementWorksheetWindow);
    }
}

// The same rule with a drawn row above 4: the Fighter goes from 1 to 2, the Wizard stays at 1, and
// the character reaches 3.
TEST_F(OtherWindows, TheRandomCharacteristicDoesNotChangeTheAdvancedClass) {
    becomeFighterWizard();
    levelUp(qelm::levelUpControls.advanceRadio);
    ASSERT_TRUE(app.ui.userChoose(qelm::advanceClassKickerControls.classList, 1));
    drawRandomCharacteristic();
    app.ui.userClick(qelm::advanceClassKickerControls.continueButton);
    EXPECT_EQ(ch().classes.firstClassLevel, 2);
    EXPECT_EQ(ch().laterClasses.secondClassLevel, 1);
    EXPECT_EQ(ch().classes.characterLevel, 3);
    EXPECT_TRUE(app.ui.isOpen(qelm::advancementWorksheetWindow));
}

TEST_F(OtherWindows, AKickerWithNothingChosenRefusesWhateverOtherWindowsChose) {
    const struct {
        std::string_view radio;
        std::string_view list;
        std::string_view button;
        std::string_view window;
        const char* title;
    } kickers[] = {
        {qelm::levelUpControls.advanceRadio, qelm::advanceClassKickerControls.classList,
         qelm::advanceClassKickerControls.continueButton, qelm::advanceClassKickerWindow, "Select a class."},
        {qelm::levelUpControls.addClassRadio, qelm::multiclassKickerControls.classList,
         qelm::multiclassKickerControls.continueButton, qelm::multiclassKickerWindow, "Select a class"},
    };
    for (const auto& k : kickers) {
        levelUp(k.radio);
        ASSERT_EQ(app.ui.chosenRow(k.list), 0);
        // The shared row is now 1 while the kicker's own list still has no row chosen. A check of
        // the shared row would let Continue through and give a level nobody asked for.
        chooseHelpTopic(1);
        app.ui.userClick(k.button);
        EXPECT_EQ(lastTitle(), k.title);
        EXPECT_TRUE(app.ui.isOpen(k.window));
        EXPECT_EQ(ch().classes.characterLevel, 1) << k.list;
        EXPECT_EQ(ch().classes.firstClassLevel, 1) << k.list;
        EXPECT_EQ(ch().classes.classCount, 1) << k.list;
        EXPECT_EQ(ch().laterClasses.secondClassName, "") << k.list;
        app.ui.closeWindow(k.window);
    }
}

// The kicker to open is settled by the radio button in the level-up window. Each button is tried
// against a help topic and against the random draw, both made while the ability window stands
// open, and neither may change which kicker follows.
TEST_F(OtherWindows, TheAbilityIncreaseOpensTheKickerTheLevelUpWindowNamed) {
    const struct {
        std::string_view radio;
        int helpTopic;  // 0: the random characteristic instead
        std::string_view kicker;
    } cases[] = {
        {qelm::levelUpControls.advanceRadio, 2, qelm::advanceClassKickerWindow},
        {qelm::levelUpControls.advanceRadio, 0, qelm::advanceClassKickerWindow},
        {qelm::levelUpControls.addClassRadio, 1, qelm::multiclassKickerWindow},
        {qelm::levelUpControls.addClassRadio, 0, qelm::multiclassKickerWindow},
    };
    for (const auto& c : cases) {
        // Set again for each case, because the ability window appears just when the next level
        // divides by 4.
        ch().classes.characterLevel = 3;
        levelUp(c.radio);
        ASSERT_TRUE(app.ui.isOpen(qelm::abilityIncreaseWindow));
        if (c.helpTopic != 0) chooseHelpTopic(c.helpTopic);
        else drawRandomCharacteristic();
        app.ui.userClick(qelm::abilityIncreaseControls.continueButton);
        EXPECT_FALSE(app.ui.isOpen(qelm::abilityIncreaseWindow)) << c.radio << " " << c.helpTopic;
        EXPECT_TRUE(app.ui.isOpen(c.kicker)) << c.radio << " " << c.helpTopic;
        EXPECT_EQ(app.session.positions.categoryRow, 0);  // the kicker's list, filled, has no row chosen
        app.ui.closeWindow(qelm::advanceClassKickerWindow);
        app.ui.closeWindow(qelm::multiclassKickerWindow);
    }
}

TEST_F(Entry, CancelClosesTheWindowAndChangesNothing) {
    app.ui.openWindow(qelm::levelUpWindow);
    // The copy is taken once the window is open, so the comparison covers what Cancel does and not
    // what opening does. It takes in the whole character state, but not the session.
    const qelm::CharacterState before = ch();
    app.ui.userClick(qelm::levelUpControls.cancelButton);
    EXPECT_FALSE(app.ui.isOpen(qelm::levelUpWindow));
    EXPECT_EQ(ch(), before);
}

}  // namespace
}  // namespace levelup_test
