// The player's keyboard through the X server: keys pressed by xdotool on a virtual display under
// a window manager, as a player presses them, reach the widget that holds Qt's own focus, and
// Tab and Shift+Tab walk each window's enabled controls in the model's reading order: every
// window as it first opens, every tab page, and a caster made step by step, after each action
// that enables or disables controls. The focus seen is Qt's own (and the X server's, for the
// window), never the model's; each control reached is checked on the screen's pixels too.
// Runs on an X display under a window manager (under_window_manager.sh); elsewhere it is
// skipped.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "levelup/levelup.h"
#include "program_widgets.h"
#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/widgets.h"
#include "scenario.h"
#include "sheet/preview_window.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/bonus_language.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "x_screen.h"

namespace qelm::keys_through_x_test {
namespace {

namespace xs = qt_test;

// Counts the keys and the clicks the X server delivers to the program: a key or a click made
// through it has come once its release has. Each reaches a window of the program first, once,
// before the widgets it is passed on to.
class DeliveredInput : public QObject {
public:
    int keys = 0, clicks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!event->spontaneous() || !qobject_cast<QWindow*>(watched)) return false;
        if (event->type() == QEvent::KeyRelease) ++keys;
        if (event->type() == QEvent::MouseButtonRelease) ++clicks;
        return false;
    }
};

// Whether the X server's keyboard focus is on a top-level widget's own window: the keys a
// player presses go there.
bool holdsTheXFocus(const QWidget* w) {
    xcb_connection_t* c = xs::xConnection();
    const auto focus = xs::xReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return focus && focus->focus == static_cast<xcb_window_t>(w->winId());
}

class KeysThroughTheXServerTest : public ::testing::Test {
protected:
    KeysThroughTheXServerTest() : session_(folder_.path().toStdString(), QELM_SCENARIO_FOLDER, log_) {
        session_.beforeStart([this](App& app) {
            front_ = std::make_unique<qt::FrontEnd>(app.ui);
            app.ui.setEventLoop({});  // the test delivers the events
        });
    }
    ~KeysThroughTheXServerTest() override { qApp->removeEventFilter(&input_); }

    void SetUp() override {
        if (!xs::onX()) GTEST_SKIP() << "needs an X display";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "needs xdotool";
        qApp->installEventFilter(&input_);
    }

    App& app() { return *session_.app(); }

    // Plays a script of the scenario language on the program; its checks must hold.
    void play(std::string_view script) {
        std::vector<scenario::ParseError> errors;
        const auto lines = scenario::parseWithIncludes(std::string(script), QELM_SCENARIO_FOLDER, errors);
        ASSERT_TRUE(errors.empty()) << errors.front().message;
        scenario::Result result;
        for (const scenario::Line& line : lines) ASSERT_TRUE(session_.play(line, result)) << log_.str();
        ASSERT_EQ(result.failed, 0) << log_.str();
        QApplication::processEvents();
    }

    // The window shown and active, as a click on its title makes it: Qt and the X server give it
    // the keyboard.
    void activate(std::string_view window) {
        QWidget* w = front_->window(window);
        ASSERT_NE(w, nullptr) << window;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, xs::kWindowManagerHangMs)) << window;
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow() && holdsTheXFocus(w); }, xs::kWindowManagerHangMs))
            << window << " never got the keyboard";
    }

    // A key pressed through the X server, as a player presses it (xdotool's names: "Tab",
    // "shift+Tab", "space", "Return", "Down"), once the program has it.
    void press(const char* key) { xdotool({QStringLiteral("key"), QString::fromLatin1(key)}, 1, 0); }

    // Runs xdotool with the arguments, and waits for the keys and clicks it makes to come.
    void xdotool(const QStringList& arguments, int keys, int clicks) {
        const int keysBefore = input_.keys, clicksBefore = input_.clicks;
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return input_.keys >= keysBefore + keys && input_.clicks >= clicksBefore + clicks; },
                            xs::kWindowManagerHangMs))
            << arguments.join(u' ').toStdString() << ": it never all reached the program";
        QApplication::processEvents();
    }

    // The control whose widget holds Qt's own keyboard focus: the widget the next key goes to.
    tk::Id seenFocus() const {
        for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (const QVariant id = w->property(qt::kIdProperty); id.isValid()) return id.value<tk::Id>();
        return 0;
    }

    // Whether the control's area of the screen shows what its widget draws (its focus mark
    // with it, or none), waiting for it to be painted.
    bool shownAsDrawn(tk::Id control) {
        QWidget* w = control ? front_->widget(control) : nullptr;
        if (!w) return true;
        const QWidget* top = w->window();
        const double scale = top->devicePixelRatioF();
        return QTest::qWaitFor(
            [&] {
                const QPoint at = xs::clientOnScreen(top).topLeft() + w->mapTo(top, QPoint(0, 0)) * scale;
                const QImage screen = xs::screenPixels(QRect(at, w->size() * scale));
                return xs::differingShare(screen, w->grab().toImage()) <= kMostDiffering;
            },
            xs::kWindowManagerHangMs);
    }

    std::string names(const std::vector<tk::Id>& controls) {
        std::string out;
        for (tk::Id k : controls) out += (out.empty() ? "" : " ") + scenario::focusName(app().ui, k);
        return out;
    }

    // Walks the window with Tab through its whole cycle, then back with Shift+Tab, and expects
    // the focus seen to follow the model's reading order over the controls Tab stops on (the
    // enabled and shown ones, one radio button a group), round from the last to the first, from
    // where the focus stands.
    void walk(std::string_view window, std::string_view when) {
        activate(window);
        if (HasFatalFailure()) return;
        std::vector<tk::Id> stops;
        for (tk::Id k : app().ui.focusChain(window))
            if (app().ui.isTabStop(k)) stops.push_back(k);
        if (stops.empty()) return;
        const tk::Id start = seenFocus();
        ASSERT_EQ(scenario::focusName(app().ui, start), scenario::focusName(app().ui, app().ui.focusOf(window)))
            << window << ", " << when << ": the focus seen is not where the window holds it";
        const auto n = static_cast<std::ptrdiff_t>(stops.size());
        std::ptrdiff_t at = std::find(stops.begin(), stops.end(), start) - stops.begin();
        for (const bool back : {false, true}) {
            std::vector<tk::Id> expected, seen;
            if (at == n) at = back ? 0 : n - 1;  // from none, Tab reaches the first and Shift+Tab the last
            for (std::ptrdiff_t step = 0; step < n; ++step) {
                press(back ? "shift+Tab" : "Tab");
                if (HasFatalFailure()) return;
                at = (at + (back ? n - 1 : 1)) % n;
                expected.push_back(stops[static_cast<std::size_t>(at)]);
                seen.push_back(seenFocus());
                EXPECT_TRUE(shownAsDrawn(seen.back()))
                    << window << ", " << when << ": " << scenario::focusName(app().ui, seen.back())
                    << " is not shown on the screen as it is drawn";
            }
            EXPECT_EQ(names(seen), names(expected))
                << window << ", " << when << ": " << (back ? "Shift+Tab" : "Tab") << " from " << names({start});
        }
    }

    // At most this share of a control's pixels may differ between the screen and its drawing.
    static constexpr double kMostDiffering = 0.02;

    QTemporaryDir folder_;
    std::ostringstream log_;
    scenario::Session session_;
    std::unique_ptr<qt::FrontEnd> front_;
    DeliveredInput input_;
};

// Every window as it first opens, and every page of the windows with tabs.
TEST_F(KeysThroughTheXServerTest, TabWalksEveryWindowAndPageAsItOpens) {
    play("start\n");
    for (const CatalogueEntry& entry : windowCatalogue()) {
        const std::string_view window = entry.window.name;
        app().ui.openWindow(window);
        walk(window, "as it opens");
        for (tk::Id tabs : app().ui.control(window).children) {
            if (app().ui.control(tabs).kind != tk::Kind::TabControl) continue;
            for (tk::Id page : app().ui.control(tabs).children) {
                app().ui.userClick(page);
                walk(window, "on the page of " + scenario::focusName(app().ui, page));
            }
        }
        if (window != mainWindow) app().ui.closeWindow(window);
        if (HasFatalFailure()) return;
    }
}

// A click gives a control the focus in the model as Qt gives its widget the focus: the second
// press of a double click too, which Qt hands the widget as a double click instead of a press.
// The Advance Class Kicker's class list clicked, Tab to "Continue", the list clicked again at
// once: the window holds its focus on the list, where the player sees it and the next key goes.
TEST_F(KeysThroughTheXServerTest, TheSecondClickOfADoubleClickGivesTheFocus) {
    play("start\nopen advanceClassKickerWindow\n");
    activate(advanceClassKickerWindow);
    if (HasFatalFailure()) return;
    const tk::Id list = app().ui.id(advanceClassKickerControls.classList);
    const QWidget* w = front_->widget(list);
    const QWidget* top = w->window();
    const QPoint at = xs::clientOnScreen(top).topLeft() + w->mapTo(top, w->rect().center()) * top->devicePixelRatioF();
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("click"),
             QStringLiteral("1")},
            1, 2);
    EXPECT_EQ(names({seenFocus()}), names({list}));
    EXPECT_EQ(names({app().ui.focusOf(advanceClassKickerWindow)}), names({list})) << "the focus the window holds";
    walk(advanceClassKickerWindow, "its list clicked twice, a Tab between");
}

// A gnome wizard, a specialist, made step by step: each window walked as it opens and after each
// action that enables or disables its controls (a method, a class page, a specialisation, a
// feat, a roll, a spell level, spells taken, a known spell chosen and removed, a step done).
// Her five spells taken, a keyboard-only player takes two back: Tab and Shift+Tab reach
// "<<<   Remove Spell" once a known spell is chosen, and Space and Enter press it.
TEST_F(KeysThroughTheXServerTest, TabWalksEveryWindowOfACasterMadeStepByStep) {
    struct Step {
        std::string_view script;  // what the player does first (the scenario language)
        std::string_view window;  // the window then walked
        std::string_view when;
    };
    const Step road[] = {
        {"write \"prefer.vgf\" \"0\\n7\\n4\\n3\\n25\\n500\\n4\\n18\\n\"\nseed 5\nstart\n", mainWindow, "at start"},
        {"click PushButton18\n", tapestryWindow, "as it opens"},
        {"type EditText44 \"Pip\"\ntype EditText45 \"60\"\nchoose List49 \"Gnome\"\n", tapestryWindow, "a race chosen"},
        {"click PushButton61\nexpect no message\n", mainWindow, "Step One done"},
        {"click PushButton27\n", abilityClassWindow, "as it opens"},
        {"click Radio956\nspin UpDown961 up 10\nspin UpDown962 up 12\nspin UpDown963 up 12\nspin UpDown964 up 16\n"
         "spin UpDown965 up 10\nspin UpDown966 up 10\n",
         abilityClassWindow, "points allocated"},
        {"click TabItem116\nchoose List304 5\n", abilityClassWindow, "the wizard's page"},
        {"click PushButton755\nchoose List389 3\nchoose List749 4\nchoose List751 5\n", abilityClassWindow,
         "a specialist"},
        {"click PushButton117\nexpect no message\nexpect value stepTwoDone \"1\"\n", mainWindow, "Step Two done"},
        {"click PushButton24\n", skillWindow, "as it opens"},
        {"click PushButton204\nchoose List362 57\n", featWindow, "a feat chosen"},
        {"click PushButton364\nexpect no message\n", featWindow, "the feat taken"},
        {"click PushButton423\n", bonusLanguageWindow, "as it opens"},
        {"click PushButton876\nexpect value stepThreeDone \"1\"\n", mainWindow, "Step Three done"},
        {"click PushButton26\n", startingMoneyWindow, "as it opens"},
        {"dice 1 2 3\nclick PushButton436\n", startingMoneyWindow, "the money rolled"},
        {"click PushButton433\n", purchaseMenuWindow, "as it opens"},
        {"click PushButton536\n", spellChoiceWindow, "as it opens"},
        {"choose List699 1\nchoose List702 1\n", spellChoiceWindow, "a spell chosen"},
        {"click PushButton705\nchoose List702 2\nclick PushButton705\nchoose List702 3\nclick PushButton705\n"
         "choose List702 4\nclick PushButton705\nchoose List702 5\nclick PushButton705\nexpect no message\n"
         "expect List707 rows 5\n",
         spellChoiceWindow, "five spells taken"},
    };
    for (const Step& step : road) {
        play(step.script);
        walk(step.window, step.when);
        if (HasFatalFailure()) return;
    }
    // The focus stands on "Take Spell"; Tab goes on to the known list, whose first spell Down
    // chooses; Shift+Tab then reaches "Remove Spell", which Space and then Enter press.
    const tk::Id known = app().ui.id(spellChoiceControls.chosenSpellList);
    const tk::Id remove = app().ui.id(spellChoiceControls.removeSpellButton);
    press("Tab");
    ASSERT_EQ(seenFocus(), known);
    for (const char* pressKey : {"space", "Return"}) {
        press("Down");
        walk(spellChoiceWindow, "a known spell chosen");
        ASSERT_EQ(seenFocus(), known);
        press("shift+Tab");
        ASSERT_EQ(seenFocus(), remove) << "Shift+Tab from the known list";
        const std::size_t rows = app().ui.control(known).rows.size();
        press(pressKey);
        EXPECT_EQ(app().ui.control(known).rows.size(), rows - 1) << pressKey << " removed no spell";
        EXPECT_EQ(seenFocus(), known) << "the focus passed on from the button greyed out";
        walk(spellChoiceWindow, "a spell removed");
        if (HasFatalFailure()) return;
    }
    play("click PushButton697\nclick PushButton537\nexpect value stepFourDone \"1\"\n");
    walk(mainWindow, "Step Four done");
    play("click PushButton38\n");
    walk(characterPreviewWindow, "as it opens");
}

// Choose Spells opened again for the first character of the run, a human wizard who took
// "Shield" at the first opening: the level drop-down shows the level of the spells listed, and the
// spell a player picks through the X server, by a click, a letter key and an arrow, is the one
// "Spell Name" shows on the screen and the one a click on "Take Spell" takes.
TEST_F(KeysThroughTheXServerTest, ChooseSpellsOpenedAgainTakesTheSpellPickedOnTheScreen) {
    play(
        "include \"shared/wizard_to_purchases.scn\"\nclick PushButton536\nchoose List699 1\n"
        "choose List702 \"Shield\"\nclick PushButton705\nclick PushButton697\nclick PushButton536\n"
        "expect List699 chosen \"1\"\n");
    activate(spellChoiceWindow);
    if (HasFatalFailure()) return;
    const tk::Id list = app().ui.id(spellChoiceControls.spellList);
    const tk::Id name = app().ui.id(spellChoiceControls.spellNameText);
    auto* rows = qobject_cast<QListWidget*>(front_->widget(list));
    ASSERT_NE(rows, nullptr);
    // A click, as the player clicks, at a point of the screen.
    const auto clickAt = [&](const QWidget* w, QPoint at) {
        const QWidget* top = w->window();
        const QPoint onScreen = xs::clientOnScreen(top).topLeft() + w->mapTo(top, at) * top->devicePixelRatioF();
        xdotool({QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y()),
                 QStringLiteral("click"), QStringLiteral("1")},
                0, 1);
    };
    const auto expectShown = [&](const char* spell, const char* how) {
        EXPECT_EQ(app().ui.text(name), spell) << how;
        EXPECT_EQ(qobject_cast<QLabel*>(front_->widget(name))->text().toStdString(), spell) << how;
        EXPECT_TRUE(shownAsDrawn(name)) << how << ": \"Spell Name\" is not on the screen as it is drawn";
    };
    const int holdPortal = scenario::rowReading(app().ui, list, "Hold Portal");
    ASSERT_GT(holdPortal, 0);
    clickAt(rows->viewport(), rows->visualItemRect(rows->item(holdPortal - 1)).center());
    expectShown("Hold Portal", "a click");
    press("m");
    expectShown("Mage Armor", "the letter M");
    press("Down");
    expectShown("Mount", "the arrow down");
    clickAt(front_->widget(spellChoiceControls.takeSpellButton),
            front_->widget(spellChoiceControls.takeSpellButton)->rect().center());
    EXPECT_EQ(app().ui.control(spellChoiceControls.chosenSpellList).rows,
              (std::vector<std::string>{"Shield", "Mount"}));
}

}  // namespace
}  // namespace qelm::keys_through_x_test
