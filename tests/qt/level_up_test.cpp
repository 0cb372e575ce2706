// The level-up windows through their widgets: the class chosen in a kicker's own list gains
// the level whatever another window chose meanwhile, and the Feats tab filled again for the
// next level shows no selection.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "qt/front_end.h"
#include "qt/widgets.h"

#include "app/layout.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "program_widgets.h"
#include "rules/feat_identity.h"
#include "shell/help_window.h"
#include "unit/race_class_names.h"

namespace {

using qelm::ClassCode;
using qelm::Race;

using qelm::qt::FrontEnd;

// The tests work the widgets with Qt's synthesised mouse and key events, then read the outcome
// from the character, the session and the widgets' own texts. Each level-up runs in the same
// order: advanceByKeyboard leaves the kicker open with a row chosen, and the test itself then
// clicks "Continue", which opens the worksheet. The gap between the two lets a test do something
// in another window first.
class LevelUpWidgetsTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    LevelUpWidgetsTest() {
        app.ui.openWindow(qelm::mainWindow);
        // A finished Fighter 1 / Wizard 1.
        qelm::CharacterState& ch = app.ch;
        ch.identity.raceCode = letterOf(Race::Human);
        ch.classes.classCode = letterOf(ClassCode::Fighter);
        ch.classes.className = "Fighter";
        ch.laterClasses.secondClassName = "Wizard";
        ch.laterClasses.secondClassLevel = 1;
        ch.classes.classCount = 2;
        ch.classes.characterLevel = 2;
        // The first bonus of 1 is what both tests build on: one more Fighter level must bring it
        // to 2, and it just meets Weapon Focus's "+1 or higher".
        ch.combat.baseAttackBonuses = {1, 0, 0, 0};
        app.session.abilityTotals = {16, 13, 14, 10, 12, 8};
        ch.gear.classWeaponProficiency = *app.ch.rulesRows.weaponProficiencyByClass.byName("Fighter");
    }

    // The cast is unchecked, so the name must be that of a button.
    void click(std::string_view name) {
        QTest::mouseClick(static_cast<QAbstractButton*>(front.widget(name)), Qt::LeftButton);
    }
    // Rows count from 1, as in the model, while Qt's items count from 0: row 2 is item(1). The row
    // is scrolled into view first, because a rectangle outside the viewport would make the click
    // miss. The viewport gets the click, as visualItemRect is given in its coordinates.
    void clickRow(std::string_view list, int row) {
        auto* widget = static_cast<QListWidget*>(front.widget(list));
        widget->scrollToItem(widget->item(row - 1));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(row - 1)).center());
    }
    // The index counts from 0, as Qt's tabs do, unlike the rows of clickRow.
    void clickTab(int index) {
        QTabBar* bar = static_cast<qelm::qt::TabControlWidget*>(front.widget(qelm::worksheetControls.tabs))->bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    std::string label(std::string_view name) { return static_cast<QLabel*>(front.widget(name))->text().toStdString(); }
    // The Level Up window, "Advance a Current Class", and the kicker's row chosen by keyboard.
    void advanceByKeyboard(int row) {
        app.ui.openWindow(qelm::levelUpWindow);
        click(qelm::levelUpControls.advanceRadio);
        click(qelm::levelUpControls.levelUpButton);
        // The ability increase comes up on some level-ups only, so the way on depends on whether
        // its window has opened.
        if (app.ui.isOpen(qelm::abilityIncreaseWindow))
            click(qelm::abilityIncreaseControls.continueButton);  // raising nothing
        ASSERT_TRUE(app.ui.isOpen(qelm::advanceClassKickerWindow));
        auto* classes = static_cast<QComboBox*>(front.widget(qelm::advanceClassKickerControls.classList));
        // One Down goes from no choice to row 1, so the number of presses equals the row only if
        // the list starts with nothing chosen; the check below holds that.
        for (int k = 0; k < row; ++k) QTest::keyClick(classes, Qt::Key_Down);
        ASSERT_EQ(app.ui.chosenRow(qelm::advanceClassKickerControls.classList), row);
    }
};

TEST_F(LevelUpWidgetsTest, TheClassChosenInTheKickerGainsTheLevelWhateverTheHelpWindowChose) {
    advanceByKeyboard(1);  // Fighter
    app.ui.openWindow(qelm::helpWindow);
    clickRow(qelm::helpWindowControls.topicList, 2);
    // Row 2 is the Wizard's in the kicker. Were "Continue" to go by this position instead of its
    // own list, the Wizard would gain the level; the check makes sure that the position really
    // moved.
    ASSERT_EQ(app.session.positions.categoryRow, 2);
    click(qelm::advanceClassKickerControls.continueButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app.ch.classes.firstClassLevel, 2);
    EXPECT_EQ(app.ch.laterClasses.secondClassLevel, 1);
    EXPECT_EQ(app.ch.classes.firstClass(), ClassCode::Fighter);
    EXPECT_TRUE(app.ui.isOpen(qelm::advancementWorksheetWindow));
    // The bonus of 1 from the constructor, and 1 more for the Fighter's second level.
    EXPECT_EQ(label(qelm::worksheetControls.attackBonus1Text), "2");
}

TEST_F(LevelUpWidgetsTest, TheFeatsTabFilledAgainShowsNoSelection) {
    advanceByKeyboard(1);
    click(qelm::advanceClassKickerControls.continueButton);
    clickTab(2);  // Feats
    clickRow(qelm::worksheetControls.featList, qelm::featNumber(qelm::Feat::WeaponFocus));
    // These three texts differ from what the tab shows with nothing selected, so finding them gone
    // later proves that they were reset and not merely never filled.
    ASSERT_EQ(label(qelm::worksheetControls.stackableText), "Target Specific");
    ASSERT_EQ(label(qelm::worksheetControls.meetsRequirementsText), "Yes");
    ASSERT_EQ(label(qelm::worksheetControls.requirement1Text), "Base attack bonus +1 or higher");

    advanceByKeyboard(2);  // the next level-up, past the ability increase, for the Wizard
    click(qelm::advanceClassKickerControls.continueButton);
    clickTab(0);  // the worksheet opens on the tab it was left at: by way of Basics
    clickTab(2);
    EXPECT_EQ(label(qelm::worksheetControls.stackableText), "Non Stackable");
    EXPECT_EQ(label(qelm::worksheetControls.meetsRequirementsText), "No");
    for (std::string_view line : {qelm::worksheetControls.requirement1Text, qelm::worksheetControls.requirement2Text,
                                  qelm::worksheetControls.requirement3Text, qelm::worksheetControls.requirement4Text,
                                  qelm::worksheetControls.requirement5Text, qelm::worksheetControls.requirement6Text})
        EXPECT_EQ(label(line), "") << line;
    // The labels alone could be reset while the row stayed highlighted, so the list's own
    // selection is checked too.
    EXPECT_TRUE(static_cast<QListWidget*>(front.widget(qelm::worksheetControls.featList))->selectedItems().isEmpty());
}

}  // namespace
