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

#include "qt/front_end.h"
#include "qt/widgets.h"
#include "app/app.h"

#include "program_widgets.h"

namespace {

using qelm::qt::FrontEnd;

class LevelUpWidgetsTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    LevelUpWidgetsTest() {
        app.ui.openWindow("mainWindow");
        // A finished Fighter 1 / Wizard 1.
        qelm::CharacterState& ch = app.ch;
        ch.identity.raceCode = 'h';
        ch.classes.classCode = 'f';
        ch.classes.className = "Fighter";
        ch.laterClasses.secondClassName = "Wizard";
        ch.laterClasses.secondClassLevel = 1;
        ch.classes.classCount = 2;
        ch.classes.characterLevel = 2;
        ch.combat.baseAttackBonuses = {1, 0, 0, 0};
        ch.abilities.abilityTotals = {16, 13, 14, 10, 12, 8};
        ch.gear.classWeaponProficiency = *app.rules.weaponProficiencyByClass.byName("Fighter");
    }

    void click(const char* name) {
        QTest::mouseClick(static_cast<QAbstractButton*>(front.widget(name)), Qt::LeftButton);
    }
    void clickRow(const char* list, int row) {
        auto* widget = static_cast<QListWidget*>(front.widget(list));
        widget->scrollToItem(widget->item(row - 1));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          widget->visualItemRect(widget->item(row - 1)).center());
    }
    void clickTab(int index) {
        QTabBar* bar = static_cast<qelm::qt::TabControlWidget*>(front.widget("TabControl1097"))->bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    std::string label(const char* name) { return static_cast<QLabel*>(front.widget(name))->text().toStdString(); }
    // The Level Up window, "Advance a Current Class", and the kicker's row chosen by keyboard.
    void advanceByKeyboard(int row) {
        app.ui.openWindow("levelUpWindow");
        click("levelUpAdvanceRadio");
        click("PushButton1087");
        if (app.ui.isOpen("abilityIncreaseWindow")) click("PushButton1181");  // raising nothing
        ASSERT_TRUE(app.ui.isOpen("advanceClassKickerWindow"));
        auto* classes = static_cast<QComboBox*>(front.widget("List1093"));
        for (int k = 0; k < row; ++k) QTest::keyClick(classes, Qt::Key_Down);
        ASSERT_EQ(app.ui.chosenRow("List1093"), row);
    }
};

TEST_F(LevelUpWidgetsTest, TheClassChosenInTheKickerGainsTheLevelWhateverTheHelpWindowChose) {
    advanceByKeyboard(1);  // Fighter
    app.ui.openWindow("helpWindow");
    clickRow("List512", 2);
    ASSERT_EQ(app.ch.work.categoryRow, 2);
    click("PushButton1094");
    EXPECT_TRUE(app.ui.messages().empty());
    EXPECT_EQ(app.ch.classes.firstClassLevel, 2);
    EXPECT_EQ(app.ch.laterClasses.secondClassLevel, 1);
    EXPECT_EQ(app.ch.classes.classCode, 'f');
    EXPECT_TRUE(app.ui.isOpen("advancementWorksheetWindow"));
    EXPECT_EQ(label("worksheetAttackBonus1Text"), "2");
}

TEST_F(LevelUpWidgetsTest, TheFeatsTabFilledAgainShowsNoSelection) {
    advanceByKeyboard(1);
    click("PushButton1094");
    clickTab(2);  // Feats
    clickRow("List1467", 89);  // Weapon Focus
    ASSERT_EQ(label("worksheetStackableText"), "Target Specific");
    ASSERT_EQ(label("worksheetMeetsRequirementsText"), "Yes");
    ASSERT_EQ(label("worksheetRequirement1Text"), "Base attack bonus +1 or higher");

    advanceByKeyboard(2);  // the next level-up, past the ability increase, for the Wizard
    click("PushButton1094");
    clickTab(0);  // the worksheet opens on the tab it was left at: by way of Basics
    clickTab(2);
    EXPECT_EQ(label("worksheetStackableText"), "Non Stackable");
    EXPECT_EQ(label("worksheetMeetsRequirementsText"), "No");
    for (const char* line : {"worksheetRequirement1Text", "worksheetRequirement2Text", "worksheetRequirement3Text",
                              "worksheetRequirement4Text", "worksheetRequirement5Text", "worksheetRequirement6Text"})
        EXPECT_EQ(label(line), "") << line;
    EXPECT_TRUE(static_cast<QListWidget*>(front.widget("List1467"))->selectedItems().isEmpty());
}

}  // namespace
