// The conventions every desktop program keeps, through the real widgets and real events:
// Enter confirms a password, a password is never shown, Tab follows the reading order, the
// focus mark is seen at a glance, windows open inside the screen and keep their sizes.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "app/app.h"
#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/message_box.h"
#include "qt/widgets.h"

#include "app/layout.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "program_widgets.h"
#include "random/generator_window.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "settings/password_lock.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/about_window.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_data.h"
#include "steps/class_tabs_controls.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "x_screen.h"

namespace {

constexpr std::string_view kPassword = "oak";

class DesktopConventionsTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    DesktopConventionsTest()
        : ProgramWidgetsTest([](const std::filesystem::path& work) {
              std::ofstream(work / qelm::kPasswordFile, std::ios::binary) << qelm::hashPassword(kPassword).value();
          }) {
        app.ui.openWindow(qelm::mainWindow);
    }

    qelm::qt::WindowWidget* open(std::string_view window) {
        app.ui.openWindow(window);
        qelm::qt::WindowWidget* w = front.window(window);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w, qelm::qt_test::kWindowManagerHangMs)) << window;
        if (w) {
            w->activateWindow();
            QApplication::processEvents();
        }
        return w;
    }
    QLineEdit* edit(std::string_view name) { return qobject_cast<QLineEdit*>(front.widget(name)); }

    // Types into an edit with its keys, then presses Enter there.
    void typeAndEnter(std::string_view name, const QString& text) {
        QLineEdit* e = edit(name);
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    std::string lastTitle() const { return platform.messages.empty() ? "" : platform.messages.back().title; }
};

// Enter in the edit of a window whose edit the player confirms presses the button that
// confirms it: OK in "Enter Password", "Validate" and "Keep Password" in the change window.
TEST_F(DesktopConventionsTest, EnterPressesTheButtonThatConfirmsAnEdit) {
    app.ui.userClick("Level2MenuItem_118");
    ASSERT_TRUE(app.ui.isOpen(qelm::passwordEntryWindow));
    open(qelm::passwordEntryWindow);
    typeAndEnter(qelm::passwordEntryControls.passwordBox, QStringLiteral("elm"));
    EXPECT_EQ(lastTitle(), "Password Incorrect");
    EXPECT_FALSE(app.ui.isOpen(qelm::dmPreferencesWindow));
    edit(qelm::passwordEntryControls.passwordBox)->clear();
    typeAndEnter(qelm::passwordEntryControls.passwordBox, QString::fromUtf8(kPassword.data(), kPassword.size()));
    EXPECT_TRUE(app.ui.isOpen(qelm::dmPreferencesWindow)) << "Enter pressed OK";

    platform.messages.clear();
    app.ui.closeWindow(qelm::dmPreferencesWindow);
    app.ui.closeWindow(qelm::passwordEntryWindow);
    qelm::lockPasswordChange(app);
    app.ui.userClick("DMMenuItem_117");
    open(qelm::passwordChangeWindow);
    typeAndEnter(qelm::passwordChangeControls.oldPasswordBox, QString::fromUtf8(kPassword.data(), kPassword.size()));
    EXPECT_EQ(lastTitle(), "Password Correct") << "Enter pressed Validate";
    typeAndEnter(qelm::passwordChangeControls.newPasswordBox, QStringLiteral("ash"));
    EXPECT_FALSE(app.ui.isOpen(qelm::passwordChangeWindow)) << "Enter pressed Keep Password";
    EXPECT_TRUE(qelm::passwordMatches(qelm::readStoredPassword(app).hash, "ash"));
}

// Every password edit masks what is typed: the change window's edits as the entry window's.
TEST_F(DesktopConventionsTest, PasswordEditsNeverShowThePassword) {
    app.ui.userClick("Level2MenuItem_118");
    open(qelm::passwordEntryWindow);
    app.ui.userClick("DMMenuItem_117");
    open(qelm::passwordChangeWindow);
    qelm::unlockPasswordChange(app, {});
    app.ui.setEnable(qelm::passwordChangeControls.oldPasswordBox, true);
    for (std::string_view name : {qelm::passwordEntryControls.passwordBox, qelm::passwordChangeControls.oldPasswordBox,
                                  qelm::passwordChangeControls.newPasswordBox}) {
        QLineEdit* e = edit(name);
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("birch"));
        EXPECT_EQ(e->text(), QStringLiteral("birch")) << name;
        EXPECT_EQ(e->echoMode(), QLineEdit::Password) << name;
        EXPECT_FALSE(e->displayText().contains(u'b')) << name << ": " << e->displayText().toStdString();
    }
}

// The window's own frame (the widget learns of a frame only when the window moves).
QRect frame(const qelm::qt::WindowWidget* w) { return w->windowHandle()->frameGeometry(); }

// Under a window manager the frame comes a moment after the window shows.
bool settled(qelm::qt::WindowWidget* w, QSize outer) {
    return QTest::qWaitFor([&] { return frame(w).size() == outer; }, qelm::qt_test::kWindowManagerHangMs);
}

// A window opens wholly inside the screen's available area (at its own position or centred),
// and opens again where it was when it closed, also after the player moved it.
TEST_F(DesktopConventionsTest, WindowsOpenInsideTheScreenAndReopenWhereTheyWere) {
    constexpr std::string_view kWindows[] = {
        qelm::tapestryWindow,      qelm::abilityClassWindow,  qelm::skillWindow,           qelm::featWindow,
        qelm::startingMoneyWindow, qelm::passwordEntryWindow, qelm::characterPreviewWindow};
    for (std::string_view name : kWindows) {
        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        const tk::Control& c = app.ui.control(name);
        const QSize outer(c.width, c.height);
        EXPECT_TRUE(settled(w, outer)) << name;
        // Inside the screen's available area, or at its left or top edge where it is larger.
        const QRect area = w->screen()->availableGeometry();
        const QRect at = frame(w);
        const bool fits = area.width() >= outer.width() && area.height() >= outer.height();
        if (area.width() >= outer.width()) {
            EXPECT_TRUE(at.left() >= area.left() && at.right() <= area.right()) << name << " at x " << at.x();
        } else {
            EXPECT_EQ(at.left(), area.left()) << name;
        }
        if (area.height() >= outer.height()) {
            EXPECT_TRUE(at.top() >= area.top() && at.bottom() <= area.bottom()) << name << " at y " << at.y();
        } else {
            EXPECT_EQ(at.top(), area.top()) << name;
        }
        for (const QPoint by : {QPoint(0, 0), QPoint(-17, -11)}) {
            if (!by.isNull() && fits) {  // the player moves it
                const QPoint to = frame(w).topLeft() + by;
                w->windowHandle()->setFramePosition(to);
                EXPECT_TRUE(QTest::qWaitFor([&] { return frame(w).topLeft() == to; }, qelm::qt_test::kWindowManagerHangMs))
                    << name << " moved to " << to.x() << "," << to.y() << " is at " << frame(w).x() << ","
                    << frame(w).y();
            }
            const QPoint was = frame(w).topLeft();
            app.ui.closeWindow(name);
            QTest::qWait(50);
            open(name);
            EXPECT_TRUE(settled(w, outer)) << name;
            EXPECT_TRUE(QTest::qWaitFor([&] { return frame(w).topLeft() == was; }, qelm::qt_test::kWindowManagerHangMs))
                << name << " was at " << was.x() << ", " << was.y() << ", opens again at " << frame(w).x() << ", "
                << frame(w).y();
        }
        app.ui.closeWindow(name);
    }
}

// Under a window manager the main window's close box, asked of it as a taskbar asks it, and
// Alt+F4 ask "Exit Program?" as File > Exit does; Cancel keeps the program, its main window and
// the character.
TEST_F(DesktopConventionsTest, TheMainWindowClosedThroughTheWindowManagerAsksFirst) {
    namespace xs = qelm::qt_test;
    if (!xs::onX() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs a window manager on X and xdotool";
    qelm::qt::WindowWidget* main = open(qelm::mainWindow);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(settled(main, QSize(app.ui.control(qelm::mainWindow).width, app.ui.control(qelm::mainWindow).height)));
    app.ch.identity.characterName = "Garrick";
    for (const bool altF4 : {false, true}) {
        const char* what = altF4 ? "Alt+F4" : "the close box";
        platform.messages.clear();
        platform.messageAnswers.push_back(tk::Answer::Cancel);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, xs::kWindowManagerHangMs)) << what;
        // Alt+F4 is the window manager's key: it closes the window the window manager holds
        // active, which on a busy machine it may name a moment after the program heard so.
        ASSERT_TRUE(QTest::qWaitFor([&] { return xs::windowManagerActive(main); }, xs::kWindowManagerHangMs))
            << what << ": the window manager never named the main window active";
        const auto asked = [&] { return !platform.messages.empty(); };
        if (altF4) {
            // The key goes through the X server to the window manager's grab. On a crowded
            // machine a press has been seen to close nothing while the window manager held the
            // main window active (the program asks on every close it is given, whatever came
            // before): such a press is pressed once more, and said.
            const auto pressAltF4 = [] {
                QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
            };
            pressAltF4();
            // The press has been handled once the window manager answers what it is asked next
            // (xdotool has ended, and the server takes in its keys before our request).
            ASSERT_TRUE(xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) << "the window manager never answered";
            if (!asked() && xs::windowManagerActive(main)) {
                std::cerr << "Alt+F4 reached nothing; pressed once more\n";
                pressAltF4();
            }
        } else {
            xs::askWindowManagerToClose(main);
        }
        EXPECT_TRUE(QTest::qWaitFor(asked, xs::kWindowManagerHangMs)) << what << " asked nothing";
        // A close that came late would ask a second time: it has come once the window manager
        // has answered what it is asked next.
        ASSERT_TRUE(xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) << what;
        ASSERT_EQ(platform.messages.size(), 1u) << what;
        EXPECT_EQ(platform.messages[0].title, "Exit Program?") << what;
        EXPECT_FALSE(app.ui.exited()) << what;
        EXPECT_TRUE(main->isVisible()) << what;
        EXPECT_EQ(app.ch.identity.characterName, "Garrick") << what;
    }
}

// A window hidden before the window manager gave it the focus (opened and closed at once, or on
// a busy machine) leaves the focus where the window manager keeps it: Qt, which hears the
// program's own request to activate the window only now, would otherwise take the hidden window
// for the active one while the main window holds the focus, and the main window would look
// inactive and its menus' keys reach nothing until the focus moved.
TEST_F(DesktopConventionsTest, WindowsHiddenBeforeTheyTookTheFocusLeaveItWhereItIs) {
    namespace xs = qelm::qt_test;
    if (!xs::onX() || !xs::windowManagerRuns()) GTEST_SKIP() << "needs a window manager on X";
    qelm::qt::WindowWidget* main = open(qelm::mainWindow);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, xs::kWindowManagerHangMs));
    for (std::string_view name : {qelm::aboutWindow, qelm::helpWindow}) {
        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, xs::kWindowManagerHangMs)) << name;
        app.ui.closeWindow(name);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, xs::kWindowManagerHangMs)) << name;
        // The request Qt sends to activate a window (_NET_ACTIVE_WINDOW from the program, to the
        // root window), heard now that the window is hidden: the window manager ignores it.
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = static_cast<xcb_window_t>(w->winId());
        request.type = xs::xAtom("_NET_ACTIVE_WINDOW");
        request.data.data32[0] = 1;  // from an application
        xcb_send_event(xs::xConnection(), 0, xs::xRoot(),
                       XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(xs::xConnection());
        ASSERT_TRUE(xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) << "the window manager never answered";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == main->windowHandle(); },
                                    xs::kWindowManagerHangMs))
            << name << ": Qt holds the hidden window active";
        EXPECT_TRUE(main->isActiveWindow()) << name;
        EXPECT_TRUE(xs::windowManagerActive(main)) << name << ": the window manager moved the focus";
    }
}

// No window can be made smaller than its size, which its controls fill.
TEST_F(DesktopConventionsTest, WindowsCannotBeMadeSmallerThanTheirSize) {
    for (std::string_view name : {qelm::mainWindow, qelm::tapestryWindow, qelm::passwordEntryWindow}) {
        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        const tk::Control& c = app.ui.control(name);
        ASSERT_TRUE(settled(w, QSize(c.width, c.height))) << name;
        const QSize size = w->size();
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->minimumSize(), size) << name << ": what the window manager is told";
        w->resize(size / 2);
        QApplication::processEvents();
        EXPECT_EQ(w->size(), size) << name;
        w->resize(size + QSize(40, 30));  // larger stays possible
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->size() == size + QSize(40, 30); }, qelm::qt_test::kWindowManagerHangMs))
            << name;
    }
}

// A window keeps what the player made of it: opened again it has the size the player gave it;
// maximized it stays so, filling the screen's available area, and restored it has that size.
TEST_F(DesktopConventionsTest, WindowsKeepTheSizeThePlayerGaveThemAndStayMaximized) {
    for (std::string_view name : {qelm::passwordEntryWindow, qelm::aboutWindow}) {
        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        const tk::Control& c = app.ui.control(name);
        ASSERT_TRUE(settled(w, QSize(c.width, c.height))) << name;
        const QSize larger = w->size() + QSize(40, 30);
        w->resize(larger);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == larger; }, qelm::qt_test::kWindowManagerHangMs)) << name;
        app.ui.closeWindow(name);
        QTest::qWait(50);
        open(name);
        // Framed again: a size the window manager or the program gave it has come once the window
        // manager has answered what it is asked next.
        EXPECT_TRUE(qelm::qt_test::windowManagerCaughtUp(qelm::qt_test::kWindowManagerHangMs)) << name;
        EXPECT_EQ(w->size(), larger) << name << " opened again at " << w->width() << "x" << w->height();

        w->setWindowState(Qt::WindowMaximized);  // as the frame's maximize button asks
        const QRect area = w->screen()->availableGeometry();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame(w).size() == area.size(); }, qelm::qt_test::kWindowManagerHangMs))
            << name;
        // The window manager has reframed it; nothing takes the window back once it has answered
        // what it is asked next.
        EXPECT_TRUE(qelm::qt_test::windowManagerCaughtUp(qelm::qt_test::kWindowManagerHangMs)) << name;
        EXPECT_TRUE(w->isMaximized()) << name;
        EXPECT_EQ(frame(w), area) << name << ": frame at " << frame(w).x() << "," << frame(w).y() << " "
                                  << frame(w).width() << "x" << frame(w).height();
        w->setWindowState(Qt::WindowNoState);  // restored, as it was
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized() && w->size() == larger; },
                                    qelm::qt_test::kWindowManagerHangMs))
            << name << " restored at " << w->width() << "x" << w->height();
        app.ui.closeWindow(name);
    }
}

// The controls Tab reaches from the first one, in order, named by their names or captions.
std::vector<std::string> tabWalk(tk::Toolkit& ui, QWidget* first) {
    std::vector<std::string> seen;
    first->setFocus(Qt::TabFocusReason);
    QWidget* at = QApplication::focusWidget();
    for (int k = 0; at && k < 200; ++k) {
        tk::Id id = at->property("tkId").toInt();
        for (QWidget* p = at; id == 0 && p; p = p->parentWidget()) id = p->property("tkId").toInt();
        const tk::Control& c = ui.control(id);
        seen.push_back(c.name.empty() ? "\"" + c.text + "\"" : c.name);
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first) break;
    }
    return seen;
}

// The first control of a window that Tab reaches.
QWidget* firstTabStop(qelm::qt::WindowWidget* w) {
    for (QWidget* k = w->client()->nextInFocusChain(); k && k != w; k = k->nextInFocusChain())
        if ((k->focusPolicy() & Qt::TabFocus) && k->isVisible() && k->isEnabled() && w->isAncestorOf(k)) return k;
    return nullptr;
}

// Tab moves through a window in its reading order: a column beside a taller one is read whole
// before the next (Step Two's Roll, then its scores, then its methods; Step Three's skill
// list, then Add and Remove Skill, then the rank boxes), a group box's controls together, and
// a button under a column, lower than the whole column beside it, after that column (the
// Wizard's "Details", under the alignment list, after "Specialize" and "Unspecialize").
TEST_F(DesktopConventionsTest, TabFollowsTheReadingOrder) {
    using qelm::skillControls;
    const auto& a = qelm::abilityScoresControls;
    const auto& c = qelm::classTabsControls;
    auto startOf = [](const std::vector<std::string>& walk, std::size_t n) {
        return std::vector<std::string>(walk.begin(),
                                        walk.begin() + static_cast<std::ptrdiff_t>(std::min(n, walk.size())));
    };
    open(qelm::abilityClassWindow);
    const std::vector<std::string> stepTwo = tabWalk(app.ui, front.widget(a.rollButton));
    const std::vector<std::string> stepTwoStart = {std::string(a.rollButton),       std::string(a.strengthEdit),
                                                   std::string(a.dexterityEdit),    std::string(a.constitutionEdit),
                                                   std::string(a.intelligenceEdit), std::string(a.wisdomEdit),
                                                   std::string(a.charismaEdit),     std::string(a.threeDiceRadio)};
    EXPECT_EQ(startOf(stepTwo, stepTwoStart.size()), stepTwoStart);
    // The Wizard's tab, by its caption.
    QTabBar* bar = static_cast<qelm::qt::TabControlWidget*>(front.widget(c.classTabs))->bar();
    int wizardTab = 0;
    while (wizardTab < bar->count() && bar->tabText(wizardTab).trimmed() != QStringLiteral("Wizard")) ++wizardTab;
    ASSERT_LT(wizardTab, bar->count());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(wizardTab).center());
    const qelm::ClassInfo& wizardPage = *qelm::findClass(qelm::ClassCode::Wizard);
    ASSERT_EQ(app.ui.selectedTab(c.classTabs), app.ui.id(wizardPage.tabItem));
    const std::vector<std::string> wizard = {std::string(wizardPage.alignmentList), std::string(c.specializeButton),
                                             std::string(c.unspecializeButton), "\"Details\"",
                                             std::string(c.finishedButton)};
    EXPECT_EQ(startOf(tabWalk(app.ui, front.widget(wizardPage.alignmentList)), wizard.size()), wizard);

    open(qelm::skillWindow);
    app.ui.setEnable(skillControls.addSkillButton, true);
    app.ui.setEnable(skillControls.removeSkillButton, true);
    const std::vector<std::string> stepThree = tabWalk(app.ui, front.widget(skillControls.skillList));
    const std::vector<std::string> stepThreeStart = {std::string(skillControls.skillList),
                                                     std::string(skillControls.addSkillButton),
                                                     std::string(skillControls.removeSkillButton)};
    ASSERT_GE(stepThree.size(), stepThreeStart.size());
    EXPECT_EQ(std::vector<std::string>(stepThree.begin(),
                                       stepThree.begin() + static_cast<std::ptrdiff_t>(stepThreeStart.size())),
              stepThreeStart);
    // The rank boxes one after the other, from the first row down.
    QList<QLineEdit*> ranks = front.window(qelm::skillWindow)->findChildren<QLineEdit*>();
    std::sort(ranks.begin(), ranks.end(), [](QLineEdit* x, QLineEdit* y) { return x->y() < y->y(); });
    ASSERT_EQ(ranks.size(), 16);
    const auto first = std::find(stepThree.begin(), stepThree.end(), skillControls.skillSlot1PointsEdit);
    ASSERT_NE(first, stepThree.end());
    for (int row = 0; row < 16; ++row) {
        ASSERT_LT(first + row, stepThree.end());
        EXPECT_EQ(app.ui.control(ranks[row]->property("tkId").toInt()).name, first[row]) << "row " << row + 1;
    }
}

// In every window Tab reaches each control that takes the focus once before it comes back to
// the first, and the controls of a group box one after the other.
TEST_F(DesktopConventionsTest, TabReachesEveryControlOnceAndAGroupBoxsControlsTogether) {
    for (const qelm::CatalogueEntry& e : qelm::windowCatalogue()) {
        const std::string name(e.window.name);
        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        QWidget* first = firstTabStop(w);
        if (!first) continue;
        const std::vector<std::string> walk = tabWalk(app.ui, first);
        int stops = 0;
        for (QWidget* k : w->findChildren<QWidget*>())
            if ((k->focusPolicy() & Qt::TabFocus) && k->isVisible() && k->isEnabled() && !k->focusProxy()) ++stops;
        std::string seen;
        for (const std::string& n : walk) seen += n + " ";
        EXPECT_EQ(static_cast<int>(walk.size()), stops) << name << ": " << seen.substr(0, 400);
        std::vector<std::string> sorted = walk;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << name << ": a control reached twice";
        // A group box's controls: the places they are reached at follow one another.
        const tk::Id window = app.ui.id(name);
        for (tk::Id id = window + 1; app.ui.exists(id); ++id) {
            const tk::Control& g = app.ui.control(id);
            if (g.window != window || g.kind != tk::Kind::Group) continue;
            std::vector<std::ptrdiff_t> at;
            for (tk::Id child : g.children) {
                const auto found = std::find(walk.begin(), walk.end(), app.ui.control(child).name);
                if (found != walk.end()) at.push_back(found - walk.begin());
            }
            std::sort(at.begin(), at.end());
            if (at.empty()) continue;
            EXPECT_EQ(at.back() - at.front() + 1, static_cast<std::ptrdiff_t>(at.size())) << name << " " << g.text;
        }
        if (name != qelm::mainWindow) app.ui.closeWindow(name);
    }
}

// Step Two's keys: Roll, the scores, then the methods (one stop for seven radio buttons), the
// tabs, then the class pages in tab order, and "Finished Step 2". On each page the alignment
// list, the class's own choices beside it, then "Details" under the list: the Cleric's deity and
// domains, the Wizard's school and opposition schools come before it (the Bard's list, as tall
// as the alignment list and "Details" together, after). As the window opens, Tab reaches the
// first page's controls; in the window's order, every page's.
std::vector<std::string_view> stepTwoKeys(bool asItOpens) {
    struct OwnControls {
        qelm::ClassCode page;
        std::vector<std::string_view> beforeDetails, afterDetails;
    };
    static const OwnControls kOwn[] = {
        {qelm::ClassCode::Bard, {}, {"List603"}},
        {qelm::ClassCode::Cleric, {"EditText256", "List424", "List425", "classClericDeityWeaponList"}, {}},
        {qelm::ClassCode::Monk, {"List1203"}, {}},
        {qelm::ClassCode::Ranger, {"EditText313"}, {}},
        {qelm::ClassCode::Wizard, {"PushButton755", "PushButton756", "List389", "List749", "List751"}, {}},
    };
    std::vector<std::string_view> keys = {"PushButton81", "EditText948", "EditText949", "EditText950",
                                          "EditText951",  "EditText952", "EditText953", "Radio99"};
    if (!asItOpens) keys.insert(keys.end(), {"Radio98", "Radio97", "Radio100", "Radio101", "Radio96", "Radio956"});
    keys.push_back("TabControl105");
    for (const qelm::ClassInfo& page : qelm::kClasses) {
        const OwnControls* own = nullptr;
        for (const OwnControls& o : kOwn)
            if (o.page == page.characterClass) own = &o;
        if (!page.alignmentList.empty()) keys.push_back(page.alignmentList);
        if (own) keys.insert(keys.end(), own->beforeDetails.begin(), own->beforeDetails.end());
        keys.push_back("\"Details\"");
        if (own) keys.insert(keys.end(), own->afterDetails.begin(), own->afterDetails.end());
        if (asItOpens) break;
    }
    keys.push_back("PushButton117");
    return keys;
}

// What Escape does in a window: presses its Cancel button (whose handler closes it), closes it
// as its close box does, or nothing (the main window, and the windows without a close box).
enum class OnEscape { PressesCancel, Closes, Nothing };

// Every window's keys, in one table: the controls Tab reaches as the window opens, from the
// control the window opens with the focus on; every control that takes the focus, on every tab
// page, in the order the window reads (lines from the top, a line from the left; a column of
// rows beside a taller list row by row; a group of radio buttons one stop, at its ticked
// button; what stands under a column, lower than the columns beside it, after them); and what
// Escape does. Each control is named by its name (or its caption in quotes). The model's
// focus chain is the order, and through the widgets Tab walks each tab page in it, from the
// focus the window opens with, and Escape on the control with the focus does what the row says.
// Every window of the catalogue is walked: one without a row here (a window added) is held to
// the model's own order as it opens and on every page, and Escape closes it.
TEST_F(DesktopConventionsTest, TabFollowsEveryWindowsReadingOrderAndEscapeCancelsIt) {
    using enum OnEscape;
    struct Keys {
        std::string_view window;
        std::vector<std::string_view> stops;
        std::vector<std::string_view> order;
        OnEscape escape;
    };
    const Keys windows[] = {
        {qelm::mainWindow,
         {"PushButton18", "PushButton27", "PushButton24", "PushButton26", "PushButton38", "PushButton28",
          "PushButton25"},
         {"PushButton18", "PushButton27", "PushButton24", "PushButton26", "PushButton38", "PushButton28",
          "PushButton25"},
         Nothing},
        // Name and Apparent Age stand on the first line, the race under them.
        {qelm::tapestryWindow,
         {"EditText44", "EditText45", "List49", "PushButton61"},
         {"EditText44", "EditText45", "List49", "EditText898", "tapestryCustomStrengthEdit",
          "tapestryCustomDexterityEdit", "tapestryCustomConstitutionEdit", "tapestryCustomIntelligenceEdit",
          "tapestryCustomWisdomEdit", "tapestryCustomCharismaEdit", "EditText914", "EditText915", "EditText916",
          "EditText917", "PushButton61"},
         Closes},
        {qelm::helpWindow, {"List512", "helpTopicText", "PushButton76"}, {"List512", "helpTopicText", "PushButton76"}, Closes},
        // Roll, the scores, then the methods: one stop for seven radio buttons; then each class's
        // page (stepTwoPages).
        {qelm::abilityClassWindow, stepTwoKeys(true), stepTwoKeys(false), Closes},
        // The sixteen rank boxes row by row, then "Speak Language" under them.
        {qelm::skillWindow,
         {"List205", "EditText340", "EditText339", "EditText222", "EditText223", "EditText224", "EditText225",
          "EditText226", "EditText227", "EditText228", "EditText229", "EditText230", "EditText231", "EditText232",
          "EditText233", "EditText234", "EditText235", "PushButton1389", "PushButton204"},
         {"List205",     "PushButton315",  "PushButton343", "EditText340", "EditText339", "EditText222",
          "EditText223", "EditText224",    "EditText225",   "EditText226", "EditText227", "EditText228",
          "EditText229", "EditText230",    "EditText231",   "EditText232", "EditText233", "EditText234",
          "EditText235", "PushButton1389", "PushButton204"},
         Closes},
        {qelm::featWindow,
         {"List362", "List398", "PushButton364", "PushButton423"},
         {"List362", "List377", "List398", "PushButton364", "PushButton423"},
         Closes},
        {qelm::passwordChangeWindow,
         {"EditText381"},
         {"EditText381", "PushButton384", "EditText380", "PushButton385"},
         Closes},
        {qelm::passwordEntryWindow,
         {"EditText394", "PushButton395", "PushButton396"},
         {"EditText394", "PushButton395", "PushButton396"},
         PressesCancel},
        // The class list and the proficiencies on the first line; the weapon list under the class
        // list, then Buy and Sell beside it, the weapons bought and their feats.
        {qelm::weaponShopWindow,
         {"List522", "weaponProficiencyList", "List520", "PushButton523", "PushButton555", "List554", "PushButton589",
          "PushButton595", "PushButton428"},
         {"List522", "weaponProficiencyList", "List520", "PushButton523", "PushButton555", "List554", "PushButton589",
          "PushButton595", "PushButton428"},
         Closes},
        {qelm::startingMoneyWindow, {"PushButton436", "PushButton433"}, {"PushButton436", "PushButton433"}, Closes},
        // The methods and their description; then the lines beside them from the top: extra gold,
        // rerolls, ranks (each box a little off its label's line).
        {qelm::dmPreferencesWindow,
         {"List921", "\"\"", "EditText923", "EditText932", "EditText945", "dmOptionalRacesCheck", "EditText929",
          "EditText958", "PushButton925", "PushButton926"},
         {"List921", "\"\"", "EditText923", "EditText932", "EditText945", "dmOptionalRacesCheck", "EditText929",
          "EditText942", "EditText958", "PushButton925", "PushButton926"},
         Closes},
        {qelm::purchaseMenuWindow,
         {"PushButton533", "PushButton534", "PushButton535", "PushButton536", "PushButton537"},
         {"PushButton533", "PushButton534", "PushButton535", "PushButton536", "PushButton537"},
         Closes},
        {qelm::armorShopWindow,
         {"List621", "List620", "PushButton625", "List622", "PushButton627", "PushButton659"},
         {"List621", "List620", "PushButton625", "PushButton626", "List622", "PushButton627", "PushButton659"},
         Closes},
        {qelm::equipmentShopWindow,
         {"List667", "List668", "equipmentBuyQuantityEdit", "PushButton672", "List674", "PushButton671"},
         {"List667", "List668", "equipmentBuyQuantityEdit", "PushButton672", "PushButton673",
          "equipmentSellQuantityEdit", "List674", "equipmentDescriptionBox", "PushButton671"},
         Closes},
        {qelm::spellChoiceWindow,
         {"List699", "List702", "PushButton705", "List707", "spellDescriptionBox", "PushButton697"},
         {"List699", "List702", "PushButton705", "PushButton706", "List707", "PushButton782", "PushButton783",
          "spellDescriptionBox", "PushButton697"},
         Closes},
        {qelm::bonusLanguageWindow,
         {"List872", "PushButton874", "PushButton1141", "List873", "PushButton876"},
         {"List872", "PushButton874", "PushButton1141", "List873", "PushButton876"},
         Closes},
        {qelm::characterPreviewWindow,
         {"EditText1211", "previewFeatList", "PushButton1212"},
         {"EditText1211", "previewFeatList", "PushButton1212"},
         Closes},
        // The Logic and the pause drop-downs one above the other, then the class list.
        {qelm::randomGeneratorWindow,
         {"List889", "List1022", "List891", "PushButton887", "randomProfileCheck", "randomRerollLowCheck",
          "PushButton886"},
         {"List889", "List1022", "List891", "PushButton887", "randomProfileCheck", "randomRerollLowCheck",
          "PushButton888", "PushButton886"},
         Closes},
        {qelm::aboutWindow, {"PushButton1034"}, {"PushButton1034"}, Closes},
        {qelm::levelUpWindow,
         {"levelUpAdvanceRadio", "PushButton1087", "PushButton1081"},
         {"levelUpAdvanceRadio", "levelUpAddClassRadio", "PushButton1087", "PushButton1081"},
         PressesCancel},
        {qelm::multiclassKickerWindow, {"List1089", "PushButton1090"}, {"List1089", "PushButton1090"}, Closes},
        {qelm::advanceClassKickerWindow, {"List1093", "PushButton1094"}, {"List1093", "PushButton1094"}, Closes},
        // The tab pages in turn: Basics, the rank boxes row by row, the feats (the list to choose
        // from; those held and "Take Feat" beside it, those taken; the targets under them), the
        // spells and Finish.
        {qelm::advancementWorksheetWindow,
         {"TabControl1097", "PushButton1112"},
         {"TabControl1097",
          "PushButton1112",
          "EditText1337",
          "EditText1352",
          "EditText1367",
          "EditText1338",
          "EditText1353",
          "EditText1368",
          "EditText1339",
          "EditText1354",
          "EditText1369",
          "EditText1340",
          "EditText1355",
          "EditText1370",
          "EditText1341",
          "EditText1356",
          "EditText1371",
          "EditText1342",
          "EditText1357",
          "EditText1372",
          "EditText1343",
          "EditText1358",
          "EditText1373",
          "EditText1344",
          "EditText1359",
          "EditText1374",
          "EditText1345",
          "EditText1360",
          "EditText1375",
          "EditText1346",
          "EditText1361",
          "EditText1376",
          "EditText1347",
          "EditText1362",
          "EditText1377",
          "EditText1348",
          "EditText1363",
          "EditText1378",
          "EditText1349",
          "EditText1364",
          "EditText1379",
          "EditText1350",
          "EditText1365",
          "EditText1380",
          "EditText1351",
          "EditText1366",
          "PushButton1383",
          "List1467",
          "List1475",
          "PushButton1479",
          "List1476",
          "List1486",
          "List1487",
          "List1520",
          "List1521",
          "worksheetTakeSpellButton",
          "worksheetKillSpellButton",
          "List1524",
          "PushButton1286"},
         Nothing},
        {qelm::abilityIncreaseWindow,
         {"increaseStrengthRadio", "PushButton1181"},
         {"increaseStrengthRadio", "increaseDexterityRadio", "increaseConstitutionRadio", "increaseIntelligenceRadio",
          "increaseWisdomRadio", "increaseCharismaRadio", "PushButton1181"},
         Nothing},
        {qelm::previewPage2Window,
         {"EditText1242", "EditText1243", "EditText1244", "EditText1245", "page2EquipmentList", "Radio1248",
          "PushButton1266", "MleText1254", "MleText1260", "page2LanguageList", "page2SpellList", "PushButton1255"},
         {"EditText1242", "EditText1243", "EditText1244", "EditText1245", "page2EquipmentList", "Radio1248",
          "Radio1249", "PushButton1266", "MleText1254", "MleText1260", "page2LanguageList", "page2SpellList",
          "page2PortraitButton", "PushButton1255"},
         Closes},
        {"skillLanguageWindow",
         {"List1391", "PushButton1394", "PushButton1393"},
         {"List1391", "PushButton1394", "PushButton1393"},
         PressesCancel},
    };
    std::vector<std::string_view> catalogued;
    for (const qelm::CatalogueEntry& e : qelm::windowCatalogue()) catalogued.push_back(e.window.name);
    for (const Keys& keys : windows)
        EXPECT_NE(std::find(catalogued.begin(), catalogued.end(), keys.window), catalogued.end()) << keys.window;
    auto named = [&](tk::Id id) {
        const tk::Control& c = app.ui.control(id);
        return c.name.empty() ? "\"" + c.text + "\"" : c.name;
    };
    for (std::string_view window : catalogued) {
        const std::string name(window);
        const auto row = std::find_if(std::begin(windows), std::end(windows),
                                      [&](const Keys& keys) { return keys.window == window; });
        const Keys* keys = row == std::end(windows) ? nullptr : row;
        std::vector<std::string> order;
        for (tk::Id id : app.ui.focusChain(name)) order.push_back(named(id));
        if (keys) {
            EXPECT_EQ(order, std::vector<std::string>(keys->order.begin(), keys->order.end())) << name;
        }

        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        QWidget* first = w->focusWidget();  // the control the window gives the focus to
        ASSERT_NE(first, nullptr) << name;
        EXPECT_EQ(first, firstTabStop(w)) << name << ": opens with the focus on its first control";
        std::vector<std::string> opening;
        if (keys) opening.assign(keys->stops.begin(), keys->stops.end());
        else
            for (tk::Id id : app.ui.focusChain(name))
                if (app.ui.isTabStop(id)) opening.push_back(named(id));
        EXPECT_EQ(tabWalk(app.ui, first), opening) << name;

        // Each tab page in turn, every control on it that takes the focus usable: Tab passes
        // them in the window's order.
        const auto& all = app.ui.control(name);
        std::vector<tk::Id> pages;
        for (tk::Id id = 1; app.ui.exists(id); ++id)
            if (app.ui.control(id).window == all.id && app.ui.control(id).kind == tk::Kind::TabItem)
                pages.push_back(id);
        for (tk::Id id : app.ui.focusChain(name)) app.ui.setEnable(id, true);
        if (pages.empty()) pages.push_back(0);
        for (tk::Id page : pages) {
            if (page != 0) app.ui.selectTab(page);
            QApplication::processEvents();
            std::vector<tk::Id> stops;
            std::vector<std::string> expected;
            for (tk::Id id : app.ui.focusChain(name))
                if (app.ui.isTabStop(id)) {
                    stops.push_back(id);
                    expected.push_back(named(id));
                }
            ASSERT_FALSE(stops.empty()) << name;
            // The walk starts on the first stop; a tab control takes the focus in its row of tabs.
            const tk::Id firstStop = stops.front();
            QWidget* start = front.widget(firstStop);
            if (app.ui.control(firstStop).kind == tk::Kind::TabControl)
                start = static_cast<qelm::qt::TabControlWidget*>(start)->bar();
            EXPECT_EQ(tabWalk(app.ui, start), expected) << name << (page ? " page " + app.ui.control(page).text : "");
        }

        // Escape on the control with the focus.
        platform.messages.clear();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << name;
        const long handlersBefore = app.ui.handlersRun();
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_TRUE(platform.messages.empty()) << name;
        EXPECT_FALSE(app.ui.exited()) << name;
        const OnEscape escape = keys ? keys->escape : Closes;
        EXPECT_EQ(app.ui.isOpen(name), escape == Nothing) << name;
        EXPECT_EQ(w->isVisible(), escape == Nothing) << name;
        if (escape == PressesCancel) {
            EXPECT_GT(app.ui.handlersRun(), handlersBefore) << name << ": Cancel's handler ran";
        }
        if (name != qelm::mainWindow) app.ui.closeWindow(name);
    }
}

// A group of radio buttons is one stop of Tab, at the button ticked; the arrow keys move inside
// it, round from the last to the first, and tick the button they move to, as its click.
TEST_F(DesktopConventionsTest, ARadioGroupIsOneStopAndTheArrowKeysMoveInsideIt) {
    const auto& a = qelm::abilityScoresControls;
    open(qelm::abilityClassWindow);
    QWidget* first = front.widget(a.threeDiceRadio);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), front.widget(a.fourDiceDropLowestRadio));
    EXPECT_TRUE(app.ui.isChecked(a.fourDiceDropLowestRadio));
    EXPECT_FALSE(app.ui.isChecked(a.threeDiceRadio));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), front.widget(a.twoDicePlusSixRadio));
    EXPECT_TRUE(app.ui.isChecked(a.twoDicePlusSixRadio));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), front.widget(a.fourDiceDropLowestRadio));
    EXPECT_TRUE(app.ui.isChecked(a.fourDiceDropLowestRadio));
    // Out of the group and back: the stop is the button ticked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), front.widget(qelm::classTabsControls.classTabs)->findChild<QTabBar*>());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), front.widget(a.fourDiceDropLowestRadio));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), front.widget(a.charismaEdit));
    // Up from the first button goes round to the last that takes a click.
    app.ui.userClick(a.threeDiceRadio);
    front.widget(a.threeDiceRadio)->setFocus(Qt::TabFocusReason);
    app.ui.setEnable(a.pointAllocationRadio, false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), front.widget(a.sixDiceThreeRandomRadio));
    EXPECT_TRUE(app.ui.isChecked(a.sixDiceThreeRandomRadio));
}

// A window opens with the focus where it has it the first time, whatever the player left it
// on: the password window with its edit, so that a password typed and Enter confirm it after a
// Cancel; and after New Character a step window opens as it did for the first character, its
// list at the top.
TEST_F(DesktopConventionsTest, AWindowOpensWithTheFocusAndListsAsTheFirstTime) {
    app.ui.userClick(qelm::mainWindowControls.dmPreferencesItem);
    qelm::qt::WindowWidget* password = open(qelm::passwordEntryWindow);
    ASSERT_NE(password, nullptr);
    // The control a window gives the focus to when it is active (a window shown again may wait
    // for the window system to activate it).
    EXPECT_EQ(password->focusWidget(), edit(qelm::passwordEntryControls.passwordBox));
    auto* cancel = qobject_cast<QPushButton*>(front.widget(qelm::passwordEntryControls.cancelButton));
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_FALSE(app.ui.isOpen(qelm::passwordEntryWindow));
    app.ui.userClick(qelm::mainWindowControls.dmPreferencesItem);
    EXPECT_EQ(open(qelm::passwordEntryWindow), password);
    EXPECT_EQ(password->focusWidget(), edit(qelm::passwordEntryControls.passwordBox)) << "not Cancel";
    QTest::keyClicks(password->focusWidget(), QString::fromUtf8(kPassword.data(), kPassword.size()));
    QTest::keyClick(password->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(app.ui.isOpen(qelm::dmPreferencesWindow)) << "the password typed and Enter pressed OK";
    app.ui.closeWindow(qelm::dmPreferencesWindow);

    qelm::qt::WindowWidget* skills = open(qelm::skillWindow);
    auto* list = qobject_cast<QListWidget*>(front.widget(qelm::skillControls.skillList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(skills->focusWidget(), list);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    front.widget(qelm::skillControls.pickFeatsButton)->setFocus(Qt::MouseFocusReason);
    app.ui.userClick(qelm::mainWindowControls.newCharacterItem);
    ASSERT_FALSE(app.ui.isOpen(qelm::skillWindow));
    EXPECT_EQ(open(qelm::skillWindow), skills);
    EXPECT_EQ(skills->focusWidget(), list);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}

// The contrast ratio of two colours, from their relative luminance (1:1 to 21:1).
double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every control that takes the focus shows it by a mark a sighted player sees at a glance: a
// ring at least two pixels wide along each of its sides, each pixel of it at least 3:1 against
// what the same pixel shows without the focus, and against what surrounds the ring.
TEST_F(DesktopConventionsTest, EveryFocusedControlShowsAMarkSeenAtAGlance) {
    struct Case {
        std::string_view window, control;
    };
    const Case cases[] = {
        {qelm::mainWindow, "PushButton18"},                   // push button
        {qelm::abilityClassWindow, "Radio99"},                // radio button in a group box
        {qelm::randomGeneratorWindow, "randomProfileCheck"},  // check box
        {qelm::tapestryWindow, "EditText44"},                 // edit
        {qelm::tapestryWindow, "List49"},                     // drop-down list
        {qelm::helpWindow, "List512"},                        // list
        {qelm::helpWindow, "helpTopicText"},                  // multi-line edit
        {qelm::abilityClassWindow, "TabControl105"},          // the row of tabs
    };
    for (const Case& c : cases) {
        qelm::qt::WindowWidget* w = open(c.window);
        ASSERT_NE(w, nullptr) << c.window;
        QWidget* control = front.widget(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        QRect ring = control->rect();
        if (auto* tabs = dynamic_cast<qelm::qt::TabControlWidget*>(control)) {
            control = tabs->bar();
            ring = tabs->bar()->tabRect(tabs->bar()->currentIndex());
        }
        ring.translate(control->mapTo(w->client(), QPoint(0, 0)));
        const QRect around = ring.adjusted(-3, -3, 3, 3);
        w->client()->setFocus();
        QApplication::processEvents();
        const QImage before = w->client()->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus()) << c.control;
        const QImage after = w->client()->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        if (const QString pictures = qEnvironmentVariable("QELM_TEST_PICTURES"); !pictures.isEmpty()) {  // to look at
            QImage both(before.width(), 2 * before.height() + 4, QImage::Format_RGB32);
            both.fill(Qt::white);
            QPainter(&both).drawImage(0, 0, before);
            QPainter(&both).drawImage(0, before.height() + 4, after);
            both.scaled(both.size() * 3)
                .save(pictures + u'/' + QString::fromUtf8(c.control.data(), static_cast<qsizetype>(c.control.size())) +
                      QStringLiteral(".png"));
        }

        // From outside each side inward, at a quarter, half and three quarters of its length.
        const QPoint inside(3, 3);  // the ring's corner in the pictures
        struct Side {
            QPoint from, step;
        };
        for (int k = 1; k <= 3; ++k) {
            const int x = inside.x() + ring.width() * k / 4, y = inside.y() + ring.height() * k / 4;
            const Side sides[] = {
                {{x, 0}, {0, 1}}, {{x, after.height() - 1}, {0, -1}}, {{0, y}, {1, 0}}, {{after.width() - 1, y}, {-1, 0}}};
            for (const Side& side : sides) {
                int run = 0, best = 0;
                QPoint p = side.from, first = side.from;
                for (int n = 0; n < 10; ++n, p += side.step) {
                    const bool marked = contrast(before.pixel(p), after.pixel(p)) >= 3.0;
                    if (marked && run == 0 && best == 0) first = p;
                    run = marked ? run + 1 : 0;
                    best = std::max(best, run);
                    if (best > 0 && !marked) break;
                }
                EXPECT_GE(best, 2) << c.control << ": side from " << side.from.x() << ", " << side.from.y();
                if (best < 2) continue;
                // What surrounds the mark: the first pixel outside it of another colour.
                const QRgb mark = after.pixel(first);
                QPoint outside = first - side.step;
                while (outside != side.from && after.pixel(outside) == mark) outside -= side.step;
                EXPECT_GE(contrast(mark, after.pixel(outside)), 3.0)
                    << c.control << ": the mark against what surrounds it, side from " << side.from.x() << ", "
                    << side.from.y();
            }
        }
    }
}

// A message box is wide enough for its whole title beside the title bar's icon and buttons,
// however short its text.
TEST(MessageBoxes, AreWideEnoughForTheirTitle) {
    struct Message {
        const char* text;
        const char* title;
    };
    const Message messages[] = {
        {"Character Sheet Formatted!", "Format Complete"},
        {"You already have this language", "Unable to take language."},
        {"The character sheet pages could not be written.", "Unable to Prepare Character Sheet"},
    };
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QFontMetrics m(bold);
    for (const Message& message : messages) {
        const auto box = qelm::qt::makeMessageBox(message.text, message.title, tk::Buttons::OkCancel, nullptr);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        // The title in the title bar's bold face, and room for an icon and three buttons, each
        // as wide as a title bar is high (a line and its margins).
        EXPECT_GE(box->width(), m.horizontalAdvance(QString::fromUtf8(message.title)) + 4 * (m.height() + 8))
            << message.title;
        EXPECT_EQ(box->text(), QString::fromUtf8(message.text));
        box->hide();
    }
}

// A list row is drawn whole, in narrower letters of the list's size where it is too wide for
// the list (only there), and the list scrolls sideways far enough to show all of a row still
// wider than it: every item of the equipment shop with its price, each category's rows in the
// list's size, whichever rows it holds.
TEST_F(DesktopConventionsTest, ListRowsWiderThanTheirListAreShownWholeBySideScrolling) {
    open(qelm::equipmentShopWindow);
    auto* categories = qobject_cast<QListWidget*>(front.widget(qelm::equipmentShopControls.itemCategoryList));
    auto* items = qobject_cast<QListWidget*>(front.widget(qelm::equipmentShopControls.itemList));
    ASSERT_TRUE(categories && items);
    for (int k = 0; k < categories->count(); ++k) {
        QTest::mouseClick(categories->viewport(), Qt::LeftButton, {},
                          categories->visualItemRect(categories->item(k)).center());
        QApplication::processEvents();
        ASSERT_GT(items->count(), 0) << "category " << k + 1;
        items->doItemsLayout();
        if (const QString pictures = qEnvironmentVariable("QELM_TEST_PICTURES"); !pictures.isEmpty())  // to look at
            items->grab().save(pictures + QStringLiteral("/items-%1.png").arg(k + 1));
        const QFont own = qelm::qt::screenFont(tk::defaultControlFont());
        EXPECT_EQ(items->font(), own) << "category " << k + 1;
        for (int row = 0; row < items->count(); ++row) {
            const QString text = items->item(row)->text();
            const QFont drawn = qelm::qt::rowFont(items, row);
            EXPECT_EQ(drawn.pixelSize(), own.pixelSize()) << text.toStdString();
            // Narrower letters only where the list's own are too wide, and no narrower than those
            // read easily.
            const bool tooWide = QFontMetrics(own).horizontalAdvance(text) > qelm::qt::rowRoom(items);
            EXPECT_EQ(drawn.stretch() != own.stretch(), tooWide) << text.toStdString();
            EXPECT_GE(drawn.stretch() == QFont::AnyStretch ? 100 : drawn.stretch(), 70) << text.toStdString();
            const int width = QFontMetrics(drawn).horizontalAdvance(text);
            EXPECT_GE(items->visualItemRect(items->item(row)).width(), width) << text.toStdString();
            EXPECT_GE(items->viewport()->width() + items->horizontalScrollBar()->maximum(), width) << text.toStdString();
        }
    }
}

}  // namespace
