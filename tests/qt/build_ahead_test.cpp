// The window likely to open next is made while the player works in the window before it: at
// its opening it shows what a window made at its opening shows.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/layout.h"
#include "program_widgets.h"
#include "qt/widgets.h"
#include "steps/ability_scores.h"

namespace {

// A program of its own, beside the test's.
struct Program : qelm::qt_test::ProgramWidgetsTest {
    using ProgramWidgetsTest::app;
    using ProgramWidgetsTest::front;
    void TestBody() override {}
};

// What a control's widget shows: its place, state, face, colours and texts.
QString look(QWidget* w, QWidget* window) {
    QStringList parts{QString::fromLatin1(w->metaObject()->className()),
                      QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()),
                      w->isVisibleTo(window) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                      w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                      w->font().toString(),
                      w->palette().color(w->backgroundRole()).name(),
                      w->palette().color(QPalette::Base).name(),
                      w->palette().color(QPalette::Button).name(),
                      w->toolTip()};
    if (auto* label = qobject_cast<QLabel*>(w)) parts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        parts << button->text() << QString::number(button->isChecked());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) parts << edit->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) parts << edit->toPlainText();
    if (auto* group = qobject_cast<QGroupBox*>(w)) parts << group->title();
    if (auto* bar = qobject_cast<QProgressBar*>(w)) parts << QString::number(bar->value());
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int k = 0; k < list->count(); ++k) parts << list->item(k)->text();
        parts << QString::number(list->currentRow());
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int k = 0; k < combo->count(); ++k) parts << combo->itemText(k);
        parts << QString::number(combo->currentIndex());
    }
    if (auto* tabs = dynamic_cast<qelm::qt::TabControlWidget*>(w)) {
        for (int k = 0; k < tabs->bar()->count(); ++k) parts << tabs->bar()->tabText(k);
        parts << QString::number(tabs->bar()->currentIndex());
    }
    return parts.join(u'|');
}

TEST(BuildAhead, AWindowMadeAheadShowsWhatAWindowMadeAtItsOpeningShows) {
    Program ahead, atOpening;
    auto stepOne = [](Program& p) {
        p.app.random.seed(5);
        p.app.ui.openWindow(qelm::mainWindow);
        p.app.ui.userClick("PushButton18");  // Step One
    };
    // While the player looks at Step One, the program makes Step Two's window.
    stepOne(ahead);
    // Idle time comes once the program waits on the player, however busy the machine: only a
    // program that never builds ahead waits out the bound.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ahead.front.realised(qelm::abilityClassWindow); },
                                qelm::qt_test::kWindowManagerHangMs));
    EXPECT_FALSE(ahead.app.ui.isOpen(qelm::abilityClassWindow));
    // The other program goes on at once: its Step Two window is made when it opens.
    stepOne(atOpening);
    EXPECT_FALSE(atOpening.front.realised(qelm::abilityClassWindow));

    // Step One finished and Step Two opened: the model writes into Step Two's controls while
    // the window made ahead is hidden.
    for (Program* p : {&ahead, &atOpening}) {
        tk::Toolkit& ui = p->app.ui;
        ui.userType("EditText44", "Brom");
        ui.userType("EditText45", "25");
        ui.userChoose("List49", 3);
        ui.userClick("PushButton61");  // finish Step One
        ui.userClick("PushButton27");  // Step Two
        ui.userClick("Radio98");
        ui.userClick("PushButton81");  // Roll Ability Scores
    }
    QWidget* windows[2] = {ahead.front.window(qelm::abilityClassWindow),
                           atOpening.front.window(qelm::abilityClassWindow)};
    ASSERT_TRUE(windows[0] && windows[1]);
    for (QWidget* w : windows) ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const tk::Id win = ahead.app.ui.id(qelm::abilityClassWindow);
    int compared = 0;
    for (tk::Id id = win + 1; ahead.app.ui.exists(id); ++id) {
        if (ahead.app.ui.control(id).window != win) continue;
        QWidget* made[2] = {ahead.front.widget(id), atOpening.front.widget(id)};
        if (!made[0] && !made[1]) continue;  // menus
        ASSERT_TRUE(made[0] && made[1]) << ahead.app.ui.control(id).name;
        EXPECT_EQ(look(made[0], windows[0]).toStdString(), look(made[1], windows[1]).toStdString())
            << ahead.app.ui.control(id).name;
        ++compared;
    }
    EXPECT_GT(compared, 100);
    EXPECT_EQ(look(windows[0], windows[0]).toStdString(), look(windows[1], windows[1]).toStdString());
}

}  // namespace
