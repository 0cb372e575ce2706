// The Skill Selection window through its real widgets: what the player sees in a row's points
// edit when an entry is refused or the row holds no skill.

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "skill_language/skill_language.h"
#include "steps/skill_window.h"

#include "app/layout.h"
#include "program_widgets.h"
#include "unit/race_class_names.h"

namespace {

using qelm::ClassCode;
using qelm::letterOf;
using qelm::Race;

using qelm::qt::FrontEnd;

class SkillWindowWidgetTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    SkillWindowWidgetTest() {
        app.ui.openWindow(qelm::mainWindow);
        // A human fighter with no Intelligence bonus at the start of Step Three: 12 points.
        app.ch.classes.classCode = letterOf(ClassCode::Fighter);
        app.ch.classes.className = "Fighter";
        app.ch.identity.raceCode = letterOf(Race::Human);
        app.ch.progress.stepTwoDone = 1;
        app.ui.openWindow(qelm::skillWindow);
        qelm::prepareSkillWindow(app);
    }

    QLineEdit* edit(std::string_view name) {
        auto* w = qobject_cast<QLineEdit*>(front.widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QString pointsLeft() const {
        auto* label = qobject_cast<QLabel*>(front.widget(qelm::skillControls.skillPointsLeftText));
        return label ? label->text() : QString("(no label)");
    }
};

TEST_F(SkillWindowWidgetTest, ARefusedEntryShowsTheRowsPointsAgain) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::skillWindow)));
    EXPECT_EQ(edit(qelm::skillControls.skillSlot1PointsEdit)->text(), "0");
    ASSERT_TRUE(app.ui.userChoose(qelm::skillControls.skillList, 4));  // Climb
    ASSERT_TRUE(app.ui.userClick(qelm::skillControls.addSkillButton));
    QLineEdit* first = edit(qelm::skillControls.skillSlot1PointsEdit);
    EXPECT_EQ(first->text(), "1");

    // "1" then "13": the second key asks for more points than are left.
    first->selectAll();
    QTest::keyClicks(first, "13");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Lower Skill Rank");
    EXPECT_EQ(first->text(), "1");
    EXPECT_EQ(app.ch.skills.skillSlots[1].points, 1);
    EXPECT_EQ(pointsLeft(), "11");

    // Typing on goes on from the points shown.
    QTest::keyClicks(first, "1");
    EXPECT_EQ(first->text(), "11");
    EXPECT_EQ(pointsLeft(), "1");
    EXPECT_EQ(platform.messages.size(), 1u);

    // A row without a skill shows its 0 again at once.
    QLineEdit* free = edit(qelm::skillControls.skillSlot2PointsEdit);
    QTest::keyClicks(free, "5");
    EXPECT_EQ(free->text(), "0");
    EXPECT_EQ(app.ch.skills.skillSlots[2].points, 0);
    EXPECT_EQ(pointsLeft(), "1");
    EXPECT_EQ(platform.messages.size(), 1u);
}

// A digit a row refuses, typed over its selected points, changes nothing: the points stay
// selected and the next key replaces them, typed key by key or in one key event of several
// letters (as the player's keys the system joined).
TEST_F(SkillWindowWidgetTest, AKeyARowRefusesLeavesItsPointsSelected) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::skillWindow)));
    for (int skill : {4, 5}) {  // Climb, Concentration
        ASSERT_TRUE(app.ui.userChoose(qelm::skillControls.skillList, skill));
        ASSERT_TRUE(app.ui.userClick(qelm::skillControls.addSkillButton));
    }
    app.ui.setText(qelm::skillControls.skillSlot1PointsEdit, "11");
    ASSERT_EQ(pointsLeft(), "0");
    QLineEdit* second = edit(qelm::skillControls.skillSlot2PointsEdit);
    second->setFocus();
    second->selectAll();
    QTest::keyClicks(second, "3");
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(second->text(), "1");
    EXPECT_EQ(second->selectedText(), "1");
    QTest::keyClicks(second, "0");
    EXPECT_EQ(second->text(), "0");
    EXPECT_EQ(app.ch.skills.skillSlots[2].points, 0);
    EXPECT_EQ(pointsLeft(), "1");

    second->selectAll();
    QTest::sendKeyEvent(QTest::Click, second, Qt::Key_unknown, QStringLiteral("31"), {});
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(second->text(), "1");
    EXPECT_EQ(app.ch.skills.skillSlots[2].points, 1);
    EXPECT_EQ(pointsLeft(), "0");
}

// "Speak Language" through the real buttons and list: the human fighter's languages are the
// ranks of one skill at 2 points each, held to the DM's 4 points a skill, so the third is
// refused with the skill window's message and the selector never shows, whatever points are
// left.
TEST_F(SkillWindowWidgetTest, ALanguagePastTheMostRanksOfASkillIsRefused) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::skillWindow)));
    ASSERT_EQ(app.session.dmRestrictions.maxRanksPerSkill, 4);
    for (int row : {1, 2}) {
        click(qelm::skillControls.speakLanguageButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::skillLanguageWindow)));
        choose(qelm::skillLanguageControls.languageList, row);
        click(qelm::skillLanguageControls.takeLanguageButton);
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(pointsLeft(), "8");

    click(qelm::skillControls.speakLanguageButton);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Too many ranks on one skill.");
    EXPECT_EQ(platform.messages[0].text, "You have too many ranks assigned to a skill.");
    auto* selector = front.window(qelm::skillLanguageWindow);
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->isVisible());
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 4);
    EXPECT_EQ(pointsLeft(), "8");
}

}  // namespace
