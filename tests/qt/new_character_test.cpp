// New Character through the real widgets: every window that works on the character closes,
// and opened again for the new character shows what it showed at the first start, then that
// character's own data; Help stays open.

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "sheet/preview_page2.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "steps/skill_window.h"

#include "app/layout.h"
#include "program_widgets.h"
#include "shell/help_window.h"
#include "unit/race_class_names.h"

namespace {

using qelm::ClassCode;
using qelm::letterOf;
using qelm::Race;

// Works the windows with simulated clicks and keys and checks the widgets' contents against the
// fields of app.ch. The fixture opens the main window and brings a character to Skill Selection;
// the test does this twice, with the New Character action between. The skill list and description
// box found in the first half are used again in the second, so these widgets must outlive the
// closing of their windows.
class NewCharacterWidgetTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    NewCharacterWidgetTest() {
        app.ui.openWindow(qelm::mainWindow);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::mainWindow)));
    }
    template <class W>
    W* widget(std::string_view name) {
        // A widget of another type than W makes the cast give null. EXPECT_NE records that but
        // still returns the null, because ASSERT_NE cannot be used in a function that returns a
        // value.
        auto* w = qobject_cast<W*>(front.widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A human fighter at Step Three, with Skill Selection open.
    void openSkillSelection() {
        app.ch.classes.classCode = letterOf(ClassCode::Fighter);
        app.ch.identity.raceCode = letterOf(Race::Human);
        app.ch.progress.stepTwoDone = 1;
        QTest::mouseClick(widget<QPushButton>(qelm::mainWindowControls.stepThreeButton), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::skillWindow)));
    }
};

TEST_F(NewCharacterWidgetTest, TheCharacterWindowsCloseAndOpenAgainAsAtTheFirstStart) {
    openSkillSelection();
    auto* skills = widget<QListWidget>(qelm::skillControls.skillList);
    ASSERT_NE(skills, nullptr);
    // Items count from 0, so item 3 is the fourth row. The click goes to the viewport because
    // visualItemRect gives viewport coordinates.
    QTest::mouseClick(skills->viewport(), Qt::LeftButton, {}, skills->visualItemRect(skills->item(3)).center());  // Climb
    QTest::mouseClick(widget<QPushButton>(qelm::skillControls.addSkillButton), Qt::LeftButton);
    EXPECT_EQ(widget<QLabel>(qelm::skillControls.skillSlot1NameText)->text(), "Climb");
    // The preview's second page with a description typed.
    app.ui.openWindow(qelm::previewPage2Window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::previewPage2Window)));
    auto* description = widget<QPlainTextEdit>(qelm::previewPage2Controls.descriptionBox);
    QTest::keyClicks(description, "Brom guards the gate.");
    EXPECT_EQ(app.ch.identity.characterDescription, "Brom guards the gate.");
    app.ui.openWindow(qelm::helpWindow);

    front.action(qelm::mainWindowControls.newCharacterItem)->trigger();  // New Character
    for (std::string_view window : qelm::characterWindows()) {
        // A null window counts as closed.
        const auto* shown = front.window(window);
        EXPECT_TRUE(shown == nullptr || !shown->isVisible()) << window;
    }
    EXPECT_TRUE(front.window(qelm::mainWindow)->isVisible());
    EXPECT_TRUE(front.window(qelm::helpWindow)->isVisible());

    openSkillSelection();
    // Qt keeps the selection and the current row apart, so both must be cleared.
    EXPECT_EQ(skills->selectedItems().size(), 0);
    EXPECT_EQ(skills->currentRow(), -1);
    EXPECT_EQ(widget<QLabel>(qelm::skillControls.skillSlot1NameText)->text(), "");
    EXPECT_FALSE(widget<QPushButton>(qelm::skillControls.addSkillButton)->isEnabled());
    qelm::openPageTwo(app);
    EXPECT_EQ(description->toPlainText(), "");
    // Filling the box with empty text must not count as a typed description.
    EXPECT_EQ(app.ch.identity.hasDescription, 0);
}

}  // namespace
