// The choices a class adds, as the player sees them through the real widgets: a cleric's,
// druid's and wizard's bonus languages after the race's rows, and a bard's Chaotic Neutral
// after the five rows of its alignment list.

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app.h"
#include "program_widgets.h"
#include "qt/widgets.h"
#include "rules/rules_tables.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/bonus_language.h"
#include "steps/class_data.h"
#include "steps/class_tabs_controls.h"
#include "steps/feat_window.h"
#include "unit/race_class_names.h"

namespace qelm::class_choices_widgets_test {
namespace {

// Each test starts with a fresh program whose main window is open, then writes the character's
// state straight into the record instead of playing the earlier steps.
class ClassChoicesWidgetsTest : public qt_test::ProgramWidgetsTest {
protected:
    ClassChoicesWidgetsTest() { app.ui.openWindow(mainWindow); }
};

TEST_F(ClassChoicesWidgetsTest, AClericTakesInfernalAfterItsRacesBonusLanguages) {
    app.ch.classes.classCode = letterOf(ClassCode::Cleric);
    app.ch.identity.raceCode = letterOf(Race::Dwarf);
    // One language to take, so the single take below must bring the count shown from 1 to 0.
    app.ch.languages.bonusLanguagesLeft = 1;
    app.ui.openWindow(featWindow);
    openBonusLanguageWindow(app);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(bonusLanguageWindow)));
    const QStringList offered = rows(bonusLanguageControls.languageChoiceList);
    // The order matters: six rows from the dwarf, then the cleric's three, with Infernal last.
    const QStringList expected = {"Terran",      "Gnome",     "Goblin",  "Giant",   "Orc",
                                  "Undercommon", "Celestial", "Abyssal", "Infernal"};
    EXPECT_EQ(offered, expected);
    // Rows count from 1 here, so 9 picks the ninth and last entry, Infernal.
    choose(bonusLanguageControls.languageChoiceList, 9);
    click(bonusLanguageControls.takeLanguageButton);
    const QStringList known = rows(bonusLanguageControls.knownLanguageList);
    // Stops the test on an empty list, where back() would be undefined.
    ASSERT_FALSE(known.isEmpty());
    EXPECT_EQ(known.back(), "Infernal");
    EXPECT_EQ(label(bonusLanguageControls.languageBonusLeftText), "0");
}

TEST_F(ClassChoicesWidgetsTest, ABardChoosesChaoticNeutralAndFinishesStepTwo) {
    app.ch.progress.stepOneDone = 1;
    app.ch.identity.raceCode = letterOf(Race::Human);
    click(mainWindowControls.stepTwoButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(abilityClassWindow)));
    // Set by hand in place of a roll, with totals and modifiers that agree: (12 - 10) / 2 = 1.
    app.session.abilityTotals = {12, 12, 12, 12, 12, 12};
    app.session.abilityModifiers = {1, 1, 1, 1, 1, 1};
    app.session.scoresGenerated = 1;
    auto* bar = front.widget(classTabsControls.classTabs)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    // The class's row number counts from 1 and the tab bar's index from 0, hence the - 1.
    const int bardTab = classRowNumber(ClassCode::Bard) - 1;  // the tabs run in the class table's order
    // A real mouse click at the tab's centre, in the bar's own coordinates, so the class is chosen
    // through the widget's signals and not by a direct write.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bardTab).center());
    EXPECT_EQ(app.ch.classes.firstClass(), ClassCode::Bard);
    const QStringList offered = rows(findClass(ClassCode::Bard)->alignmentList);
    const QStringList expected = {"Chaotic Good", "Neutral Good", "True Neutral",
                                  "Neutral Evil", "Chaotic Evil", "Chaotic Neutral"};
    EXPECT_EQ(offered, expected);
    // Row 6, counted from 1, is the one after the five common alignments.
    choose(findClass(ClassCode::Bard)->alignmentList, 6);
    click(classTabsControls.finishedButton);
    // Finishing must raise no message, mark the step done and store the chosen row's text as the
    // alignment.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app.ch.progress.stepTwoDone, 1);
    EXPECT_EQ(app.ch.identity.alignment, "Chaotic Neutral");
}

}  // namespace
}  // namespace qelm::class_choices_widgets_test
