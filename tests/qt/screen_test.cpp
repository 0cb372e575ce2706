// What the player sees, read from the X server: every window, message box and dialog the
// program shows is painted on the screen when it opens, when it is shown again and after
// another window covered it; a window opens again where it was. Each picture of the screen
// is compared with what the widget itself draws, so a black or stale window fails. Runs on an
// X display under a window manager (under_window_manager.sh, at several scale factors);
// elsewhere it is skipped.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "program_widgets.h"
#include "qt/front_end.h"
#include "qt/qt_platform.h"
#include "qt/widgets.h"
#include "scenario.h"
#include "settings/password_entry.h"
#include "shell/about_window.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"
#include "x_screen.h"

namespace {

namespace xs = qelm::qt_test;

// At most this share of a window's pixels may differ between the screen and the widget's own
// drawing: a text cursor blinks, and a scaled face is anti-aliased a little differently.
constexpr double kMostDiffering = 0.02;

// The screen's pixels that lie wholly within an area given in fractions of them.
QRect wholePixelsWithin(const QRectF& area) {
    return {QPoint(static_cast<int>(std::ceil(area.left())), static_cast<int>(std::ceil(area.top()))),
            QPoint(static_cast<int>(std::floor(area.right())) - 1, static_cast<int>(std::floor(area.bottom())) - 1)};
}

// The program as a player runs it: real message boxes and the printer and font dialogs.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() : app(platform, std::filesystem::path(folder.path().toStdString())), front(app.ui) {
        qelm::startProgram(app);
    }

    void SetUp() override {
        if (!xs::onX()) GTEST_SKIP() << "needs an X display";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "needs xdotool";
        app.ui.openWindow(qelm::mainWindow);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::mainWindow), xs::kWindowManagerHangMs));
        expectPainted(front.window(qelm::mainWindow), "the main window at start");
    }

    // Whether the window's area on the screen comes to show what the window draws within
    // `waitMs`, waiting for the window manager and the window's paint; `screen` and `share`:
    // the last picture of the screen and the share of its pixels that differ.
    static bool paintedOnScreen(QWidget* w, int waitMs, QImage& screen, double& share) {
        share = 1;
        return QTest::qWaitFor(
            [&] {
                // A window larger than the screen (at scale 2) is compared where the screen shows it.
                const QRect client = xs::clientOnScreen(w);
                const QRect shown = client & xs::xRectOnScreen(xs::xRoot());
                if (shown.isEmpty()) return false;
                screen = xs::screenPixels(shown);
                share = xs::differingShare(screen, w->grab().toImage().copy(shown.translated(-client.topLeft())));
                return share <= kMostDiffering;
            },
            waitMs);
    }

    // Whether a control's area of the screen comes to show what its window draws there, the
    // window drawn whole as the screen shows it (a control alone would be drawn at another
    // fraction of a pixel at a scale such as 1.5).
    // `drawn`: the window's drawing, when the test has it already.
    static bool paintedOnScreen(const QWidget* control, const QImage& drawn = {}) {
        QWidget* top = control->window();
        const double scale = top->devicePixelRatioF();
        const QRect part = wholePixelsWithin(
            QRectF(QPointF(control->mapTo(top, QPoint(0, 0))) * scale, QSizeF(control->size()) * scale));
        return QTest::qWaitFor(
            [&] {
                const QImage screen = xs::screenPixels(part.translated(xs::clientOnScreen(top).topLeft()));
                return !screen.isNull() &&
                       xs::differingShare(screen, (drawn.isNull() ? top->grab().toImage() : drawn).copy(part)) == 0;
            },
            xs::kWindowManagerHangMs);
    }

    // Expects the window's area on the screen to show what the window draws. A picture of the
    // screen and of the drawing of a window that never shows it are kept in the temporary folder.
    void expectPainted(QWidget* w, const std::string& what) {
        QImage screen;
        double share = 1;
        if (!paintedOnScreen(w, xs::kWindowManagerHangMs, screen, share)) {
            const QString stem = QDir::temp().filePath(QStringLiteral("screen-test-%1-%2-at-%3")
                                                           .arg(QCoreApplication::applicationPid())
                                                           .arg(++failures_)
                                                           .arg(w->devicePixelRatioF()));
            screen.save(stem + QStringLiteral("-screen.png"));
            w->grab().save(stem + QStringLiteral("-drawn.png"));
            ADD_FAILURE() << what << ": " << qRound(share * 100) << "% of \"" << w->windowTitle().toStdString()
                          << "\" on the screen differs from its drawing (" << stem.toStdString() << "-*.png)";
        }
    }

    // Covers the window and its frame with another window, then takes that away.
    void coverAndUncover(QWidget* w) {
        QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        QPalette magenta = cover.palette();
        magenta.setColor(QPalette::Window, Qt::magenta);
        cover.setPalette(magenta);
        cover.setAutoFillBackground(true);
        const QRect frame = xs::frameOnScreen(w);
        const double scale = w->devicePixelRatioF();
        cover.setGeometry(QRect(QPoint(qFloor(frame.x() / scale), qFloor(frame.y() / scale)),
                                QSize(qCeil(frame.width() / scale) + 1, qCeil(frame.height() / scale) + 1)));
        cover.show();
        const QRect client = xs::clientOnScreen(w);
        const QRect middle(client.center(), QSize(1, 1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return xs::screenPixels(middle).pixel(0, 0) == QColor(Qt::magenta).rgb(); },
                                    xs::kWindowManagerHangMs))
            << "the cover never showed over \"" << w->windowTitle().toStdString() << "\"";
        cover.hide();
    }

    // Checks the next modal dialog on the screen as it opens and once uncovered, then answers
    // it with `answer`: polled for from inside the dialog's own event loop once it runs. The
    // flag tells when it has been answered (or never came).
    std::shared_ptr<bool> checkNextDialog(const std::string& what, std::function<void(QWidget*)> answer) {
        auto done = std::make_shared<bool>(false);
        pollForDialog(what, std::move(answer), QDeadlineTimer(xs::kWindowManagerHangMs), done);
        return done;
    }
    void pollForDialog(const std::string& what, std::function<void(QWidget*)> answer, QDeadlineTimer deadline,
                       std::shared_ptr<bool> done) {
        QTimer::singleShot(20, &front, [this, what, answer, deadline, done] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) {
                if (!deadline.hasExpired()) return pollForDialog(what, answer, deadline, done);
                ADD_FAILURE() << what << " did not open";
                *done = true;
                return;
            }
            expectPainted(dialog, what + " as it opens");
            coverAndUncover(dialog);
            expectPainted(dialog, what + " uncovered");
            answer(dialog);
            *done = true;
        });
    }

    // Opens the window through its real button or menu item where the main window has one.
    // A click on the main window while the window manager has yet to give it back the focus (a
    // window of the program just closed, on a busy machine) is lost: a plain Qt window's menu
    // does not open either. The player clicks once the main window is active again.
    qelm::qt::WindowWidget* openByPlayer(std::string_view name) {
        QWidget* main = front.window(qelm::mainWindow);
        if (name == qelm::tapestryWindow || name == qelm::aboutWindow || name == qelm::helpWindow) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(main, xs::kWindowManagerHangMs))
                << "the main window never came back to the front";
        }
        if (name == qelm::tapestryWindow) {
            EXPECT_TRUE(xs::xClick(front.widget(qelm::mainWindowControls.stepOneButton)));
        } else if (name == qelm::aboutWindow || name == qelm::helpWindow) {
            QMenu* menu = front.menu(qelm::mainWindowControls.helpMenu);
            auto* bar = static_cast<qelm::qt::WindowWidget*>(main)->menuBar();
            EXPECT_TRUE(xs::xClick(bar, bar->actionGeometry(menu->menuAction()).center()));
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible() && xs::clientOnScreen(menu).isValid(); },
                                        xs::kWindowManagerHangMs));
            QAction* item = front.action(name == qelm::aboutWindow ? qelm::mainWindowControls.aboutItem
                                                                   : qelm::mainWindowControls.helpItem);
            EXPECT_TRUE(xs::xClick(menu, menu->actionGeometry(item).center()));
        } else {
            app.ui.openWindow(name);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return front.window(name) && front.window(name)->isVisible(); },
                                    xs::kWindowManagerHangMs))
            << name << " did not open";
        return front.window(name);
    }

    QTemporaryDir folder;
    qelm::qt::QtPlatform platform;
    qelm::App app;
    qelm::qt::FrontEnd front;
    int failures_ = 0;
};

// The check itself: a window that never paints, and one whose last change never reached the
// screen, are seen as not painted.
TEST_F(ScreenTest, TheCheckSeesABlackOrStaleWindow) {
    struct Case {
        const char* what;
        bool paintsFirst;  // painted once before its updates stop
    };
    for (const Case& c :
         {Case{"a window that never paints", false}, Case{"a window whose change never reached the screen", true}}) {
        QLabel w(QStringLiteral("The first text"));
        w.setWindowTitle(QString::fromLatin1(c.what));
        w.setAlignment(Qt::AlignCenter);
        w.setAutoFillBackground(true);
        QPalette yellow = w.palette();
        yellow.setColor(QPalette::Window, Qt::yellow);
        w.setPalette(yellow);
        w.setGeometry(200, 200, 300, 200);
        QImage screen;
        double share = 1;
        if (c.paintsFirst) {
            w.show();
            ASSERT_TRUE(paintedOnScreen(&w, xs::kWindowManagerHangMs, screen, share)) << c.what << ": " << share;
            w.setUpdatesEnabled(false);
            w.setText(QStringLiteral("Another, much longer text"));
            yellow.setColor(QPalette::Window, Qt::cyan);
            w.setPalette(yellow);
        } else {
            w.setUpdatesEnabled(false);
            w.show();
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, xs::kWindowManagerHangMs)) << c.what;
        // What is not painted can only be seen not to come: a second of looking. A busy machine
        // can only make the check pass where it should, never fail, since the window never
        // paints again; a check that wrongly took the window for painted fails at once.
        EXPECT_FALSE(paintedOnScreen(&w, 1000, screen, share)) << c.what << ": " << share;
    }
}

// Every window as it opens, once another window covered and uncovered it, and shown again;
// the main window once all of them have been over it.
TEST_F(ScreenTest, EveryWindowIsPaintedOnTheScreen) {
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {
        const std::string_view name = entry.window.name;
        if (name == qelm::mainWindow) continue;
        qelm::qt::WindowWidget* w = openByPlayer(name);
        if (!w) continue;
        const std::string title(entry.window.caption);
        expectPainted(w, title + " as it opens");
        coverAndUncover(w);
        expectPainted(w, title + " uncovered");
        app.ui.closeWindow(name);
        QTest::qWait(50);
        app.ui.openWindow(name);
        expectPainted(w, title + " shown again");
        app.ui.closeWindow(name);
    }
    expectPainted(front.window(qelm::mainWindow), "the main window once the others closed");
    coverAndUncover(front.window(qelm::mainWindow));
    expectPainted(front.window(qelm::mainWindow), "the main window uncovered");
}

// Every message box the scenario files meet, as the program shows it; the first through its
// real button (EXIT), each answered through its real Cancel button.
TEST_F(ScreenTest, EveryMessageBoxIsPaintedOnTheScreen) {
    const auto cancel = [](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(xs::xClick(box->button(QMessageBox::Cancel)));
    };
    const auto answered = checkNextDialog("the message box of EXIT", cancel);
    ASSERT_TRUE(xs::xClick(front.widget(qelm::mainWindowControls.exitButton)));
    // The box is looked at three times, each of them waiting up to the bound, and then answered.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return *answered && !QApplication::activeModalWidget(); }, 5 * xs::kWindowManagerHangMs));
    EXPECT_FALSE(app.ui.exited());

    const auto messages = qelm::scenario::messagesMet(QELM_SCENARIO_FOLDER,
                                                      std::filesystem::path(folder.path().toStdString()) / "scenarios");
    EXPECT_GT(messages.size(), 10u);
    for (const tk::ShownMessage& m : messages) {
        checkNextDialog("the message box \"" + m.title + "\"", cancel);
        EXPECT_EQ(platform.messageBox(m.text, m.title, m.buttons), tk::Answer::Cancel) << m.title;
    }
}

// The printer and the font dialogs the two print commands open.
TEST_F(ScreenTest, ThePrinterAndFontDialogsArePaintedOnTheScreen) {
    const auto reject = [](QWidget* dialog) { dialog->close(); };
    checkNextDialog("the printer dialog", reject);
    EXPECT_TRUE(platform.choosePrinter().empty());
    checkNextDialog("the font dialog", reject);
    EXPECT_FALSE(platform.chooseFont().has_value());
}

// Whether each side of a list box or a text box of several lines shows its border on the
// screen all along (its corners aside), in the colour it draws that border in at scale 1. Says
// which sides do not, and over how many pixels; nothing for a control not wholly on the screen
// (at scale 2 the larger windows reach past it).
std::optional<std::string> sidesWithoutBorder(QWidget* control) {
    const QWidget* top = control->window();
    const double scale = top->devicePixelRatioF();
    const QRect onScreen =
        QRectF(QPointF(xs::clientOnScreen(top).topLeft()) + QPointF(control->mapTo(top, QPoint(0, 0))) * scale,
               QSizeF(control->size()) * scale)
            .toAlignedRect();
    if (!xs::xRectOnScreen(xs::xRoot()).contains(onScreen)) return std::nullopt;
    const QImage screen = xs::screenPixels(onScreen);
    QImage drawn(control->size(), QImage::Format_RGB32);
    control->render(&drawn);
    // The border is one pixel of the control wide: up to two of the screen's at 1.5, and the
    // screen's pixels along an edge of the control may hold a little of what is beside it.
    const int band = static_cast<int>(std::ceil(scale)) + 1, corner = 2 * band + 2;
    constexpr int kTolerance = 24;
    auto like = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
    };
    std::string missing;
    for (const std::string_view side : {"top", "bottom", "left", "right"}) {
        const bool across = side == "top" || side == "bottom";
        const bool far = side == "bottom" || side == "right";
        const QRgb border = across ? drawn.pixel(drawn.width() / 2, far ? drawn.height() - 1 : 0)
                                   : drawn.pixel(far ? drawn.width() - 1 : 0, drawn.height() / 2);
        const int length = across ? screen.width() : screen.height();
        int without = 0;
        for (int k = corner; k < length - corner; ++k) {
            bool found = false;
            for (int depth = 0; depth < band && !found; ++depth) {
                const int x = across ? k : (far ? screen.width() - 1 - depth : depth);
                const int y = across ? (far ? screen.height() - 1 - depth : depth) : k;
                found = like(screen.pixel(x, y), border);
            }
            without += !found;
        }
        if (without > 0)
            missing += " " + std::string(side) + " (" + std::to_string(without) + " of " +
                       std::to_string(length - 2 * corner) + " pixels)";
    }
    return missing;
}

// Every list box and text box of several lines, on every page of every window, shows its frame
// whole on the screen: at a scale such as 1.5 the style's line along a control's right or bottom
// edge (or the top or left edge of one at an odd place) fell on the screen's pixel past it.
TEST_F(ScreenTest, EveryListIsFramedWholeOnTheScreen) {
    int framed = 0;
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {
        const std::string_view name = entry.window.name;
        app.ui.openWindow(name);
        qelm::qt::WindowWidget* w = front.window(name);
        ASSERT_NE(w, nullptr) << name;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, xs::kWindowManagerHangMs)) << name;
        std::vector<tk::Id> pages = {0};  // the window as it opens, then each tab page
        for (tk::Id child : app.ui.control(name).children)
            if (app.ui.control(child).kind == tk::Kind::TabControl)
                for (tk::Id page : app.ui.control(child).children) pages.push_back(page);
        for (const tk::Id page : pages) {
            if (page != 0) app.ui.userClick(page);
            const std::string where =
                std::string(entry.window.caption) + (page != 0 ? ", tab \"" + app.ui.control(page).text + "\"" : "");
            for (std::size_t id = 1; id <= app.ui.controlCount(); ++id) {
                const tk::Control& c = app.ui.control(static_cast<tk::Id>(id));
                QWidget* control = front.widget(c.id);
                if (c.window != app.ui.id(name) || !qobject_cast<QAbstractScrollArea*>(control) || !control->isVisible())
                    continue;
                // The screen may show it a moment later than its drawing (its focus mark, once
                // the window manager has made the window active).
                std::optional<std::string> missing;
                const bool whole =
                    QTest::qWaitFor([&] { return !(missing = sidesWithoutBorder(control)) || missing->empty(); },
                                    xs::kWindowManagerHangMs);
                if (!missing) continue;
                ++framed;
                EXPECT_TRUE(whole) << where << ": " << c.name << " at " << c.x << "," << c.y
                                   << " shows no border on its" << *missing;
            }
        }
        if (name != qelm::mainWindow) app.ui.closeWindow(name);
    }
    EXPECT_GT(framed, 20) << "lists and text boxes looked at";
}

// Where a control is on the screen, in the screen's pixels (fractions at a scale such as 1.5).
QRectF controlOnScreen(const QWidget* control) {
    const QWidget* top = control->window();
    const double scale = top->devicePixelRatioF();
    return {QPointF(xs::clientOnScreen(top).topLeft()) + QPointF(control->mapTo(top, QPoint(0, 0))) * scale,
            QSizeF(control->size()) * scale};
}

// Whether two colours are alike but for the small differences of a picture drawn twice.
bool alike(QRgb a, QRgb b, int tolerance = 24) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The sides of a label's coloured box that its text reaches on the screen: the screen's
// outermost pixels wholly within the box, along each side, hold only the box's colour where
// the text lies inside the box; a letter cut at the box's edge, or one drawn up to it, leaves
// its pixels there. Says which sides, and over how many pixels ("" when none); nothing for a
// label not wholly on the screen.
std::optional<std::string> sidesTheTextReaches(const QWidget* label, QRgb box) {
    const QRect inside = wholePixelsWithin(controlOnScreen(label));
    if (!xs::xRectOnScreen(xs::xRoot()).contains(inside) || inside.width() < 3 || inside.height() < 3)
        return std::nullopt;
    const QImage screen = xs::screenPixels(inside);
    std::string reached;
    for (const auto& [side, x] : {std::pair("left", 0), std::pair("right", screen.width() - 1)}) {
        int ink = 0;
        for (int y = 0; y < screen.height(); ++y) ink += !alike(screen.pixel(x, y), box);
        if (ink > 0) reached += " " + std::string(side) + " (" + std::to_string(ink) + " pixels)";
    }
    return reached;
}

// Every label's text lies inside the label's coloured box on the screen, on every page of every
// window: a text laid out up to the box's edge drew its first letter's serif on the box's edge
// or past it, cut there ("DO NOT FORGET YOUR PASSWORD OR YOU WILL BE " of the password window).
TEST_F(ScreenTest, EveryLabelsTextLiesInsideItsBox) {
    int looked = 0;
    bool passwordLine = false;
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {
        const std::string_view name = entry.window.name;
        app.ui.openWindow(name);
        qelm::qt::WindowWidget* w = front.window(name);
        ASSERT_NE(w, nullptr) << name;
        expectPainted(w, std::string(entry.window.caption) + " as it opens");
        std::vector<tk::Id> pages = {0};  // the window as it opens, then each tab page
        for (tk::Id child : app.ui.control(name).children)
            if (app.ui.control(child).kind == tk::Kind::TabControl)
                for (tk::Id page : app.ui.control(child).children) pages.push_back(page);
        for (const tk::Id page : pages) {
            if (page != 0) {
                app.ui.userClick(page);
                expectPainted(w, std::string(entry.window.caption) + ", tab \"" + app.ui.control(page).text + "\"");
            }
            const std::string where =
                std::string(entry.window.caption) + (page != 0 ? ", tab \"" + app.ui.control(page).text + "\"" : "");
            const QImage drawn = w->grab().toImage();
            for (std::size_t id = 1; id <= app.ui.controlCount(); ++id) {
                const tk::Control& c = app.ui.control(static_cast<tk::Id>(id));
                const bool label = c.kind == tk::Kind::LText || c.kind == tk::Kind::CText || c.kind == tk::Kind::RText;
                QWidget* control = front.widget(c.id);
                if (c.window != app.ui.id(name) || !label || c.text.empty() || !control || !control->isVisible())
                    continue;
                // Only a box of a colour of its own shows where it ends.
                const QRgb box = control->palette().color(control->backgroundRole()).rgb();
                const QWidget* around = control->parentWidget();
                if (!control->autoFillBackground() || !around ||
                    alike(around->palette().color(around->backgroundRole()).rgb(), box))
                    continue;
                if (!xs::xRectOnScreen(xs::xRoot()).contains(wholePixelsWithin(controlOnScreen(control))))
                    continue;  // at scale 2 the larger windows reach past the screen
                EXPECT_TRUE(paintedOnScreen(control, drawn)) << where << ": \"" << c.text << "\" never painted";
                const std::optional<std::string> reached = sidesTheTextReaches(control, box);
                if (!reached) continue;
                ++looked;
                passwordLine = passwordLine || c.text == "DO NOT FORGET YOUR PASSWORD OR YOU WILL BE ";
                EXPECT_EQ(*reached, "") << where << ": \"" << c.text << "\" at " << c.x << "," << c.y << " (" << c.width
                                        << " x " << c.height << ") reaches its box's edge at the" << *reached;
            }
        }
        if (name != qelm::mainWindow) app.ui.closeWindow(name);
    }
    EXPECT_GT(looked, 100) << "labels looked at";
    EXPECT_TRUE(passwordLine) << "the password window's warning was looked at";
}

// The height of the letters a list box shows on the screen: its rows are the bands of the
// screen's rows of pixels in the list's field that hold a pixel of another colour than the
// field's; the tallest band.
int lettersHeightOnScreen(const QListWidget* list) {
    const QImage screen = xs::screenPixels(wholePixelsWithin(controlOnScreen(list->viewport())));
    const QRgb field = list->palette().color(QPalette::Base).rgb();
    int tallest = 0, band = 0;
    for (int y = 0; y < screen.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < screen.width() && !ink; ++x) ink = !alike(screen.pixel(x, y), field, 64);
        band = ink ? band + 1 : 0;
        tallest = std::max(tallest, band);
    }
    return tallest;
}

// A shop's list of wares shows every category's rows in letters of one height on the screen,
// whichever rows the category holds: "Class/Skill Tools", whose rows are the longest of Buy
// Equipment, came in much smaller letters than the other categories.
TEST_F(ScreenTest, EveryCategorysRowsShowInLettersOfOneHeight) {
    struct Shop {
        std::string_view window, categories, wares;
    };
    for (const Shop& shop :
         {Shop{qelm::equipmentShopWindow, qelm::equipmentShopControls.itemCategoryList,
               qelm::equipmentShopControls.itemList},
          Shop{qelm::armorShopWindow, qelm::armorShopControls.armorCategoryList, qelm::armorShopControls.armorList},
          Shop{qelm::weaponShopWindow, qelm::weaponShopControls.weaponClassList, qelm::weaponShopControls.weaponList}}) {
        app.ui.openWindow(shop.window);
        qelm::qt::WindowWidget* w = front.window(shop.window);
        ASSERT_NE(w, nullptr) << shop.window;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, xs::kWindowManagerHangMs)) << shop.window;
        auto* categories = qobject_cast<QListWidget*>(front.widget(shop.categories));
        auto* wares = qobject_cast<QListWidget*>(front.widget(shop.wares));
        ASSERT_TRUE(categories && wares) << shop.window;
        std::vector<std::pair<std::string, int>> heights;
        expectPainted(w, std::string(shop.window) + " as it opens");
        for (int k = 0; k < categories->count(); ++k) {
            // The player's click on the category, the pointer left there, off the wares.
            EXPECT_TRUE(xs::xClick(categories->viewport(), categories->visualItemRect(categories->item(k)).center()));
            EXPECT_TRUE(QTest::qWaitFor([&] { return app.ui.chosenRow(shop.categories) == k + 1; }, xs::kWindowManagerHangMs))
                << shop.window << ": category " << k + 1 << " never chosen";
            if (wares->count() == 0) continue;
            EXPECT_TRUE(paintedOnScreen(wares))
                << shop.window << ": the rows of category " << k + 1 << " never showed on the screen";
            heights.emplace_back(categories->item(k)->text().toStdString(), lettersHeightOnScreen(wares));
        }
        ASSERT_GT(heights.size(), 1u) << shop.window;
        for (const auto& [category, height] : heights) {
            EXPECT_GT(height, 0) << shop.window << ": " << category;
            EXPECT_EQ(height, heights.front().second)
                << shop.window << ": the rows of \"" << category << "\" in letters " << height
                << " pixels high on the screen, those of \"" << heights.front().first << "\" " << heights.front().second;
        }
        app.ui.closeWindow(shop.window);
    }
}

// Where a window's frame is on the screen once the window is framed and its frame has stood
// still for half a second. A frame counts once it surrounds the window: one the window manager
// is still building (made at the screen's corner, one pixel wide, before it takes the window in
// and moves) or has taken down (the server no longer knows it) is none. A busy machine can hold
// the window manager between those steps for longer than one reading, so each reading is taken
// once the window manager has handled all it was given before (the program's requests that the
// last reading's frame made it send among them): the half second only judges that nothing of
// the program's own moves the window later, and a busy machine makes the wait longer, never
// shorter.
QRect settledFrameOnScreen(const QWidget* w, std::string_view name) {
    constexpr int kReadingMs = 100;
    constexpr int kStillReadings = 5;
    QRect last;
    int still = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            if (!xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) return false;
            const QRect now = xs::frameOnScreen(w);
            const QRect client = xs::clientOnScreen(w);
            const bool framed = now != client && now.contains(client);
            still = framed && now == last ? still + 1 : 0;
            last = now;
            if (still < kStillReadings) QTest::qWait(kReadingMs);
            return still >= kStillReadings;
        },
        xs::kWindowManagerHangMs);
    EXPECT_TRUE(settled) << name << " never settled";
    return last;
}

// The tests' sign that the window manager has caught up: it comes only once the window manager
// has handled what it was asked before, and the program has heard the outcome; a paused window
// manager gives none.
TEST_F(ScreenTest, TheWindowManagerCatchesUpOnlyOnceItHandledWhatCameBefore) {
    const char* wmPid = std::getenv("QELM_WINDOW_MANAGER_PID");
    if (!wmPid) GTEST_SKIP() << "no window manager of the test's own to pause";
    const auto wm = static_cast<pid_t>(std::atoi(wmPid));
    qelm::qt::WindowWidget* w = openByPlayer(qelm::helpWindow);
    ASSERT_NE(w, nullptr);
    settledFrameOnScreen(w, qelm::helpWindow);
    ASSERT_FALSE(w->isMaximized());
    ASSERT_EQ(::kill(wm, SIGSTOP), 0);
    xs::askWindowManagerToMaximize(w, true);
    // Paused, it answers nothing, however long the test waits.
    EXPECT_FALSE(xs::windowManagerCaughtUp(1000)) << "caught up while paused";
    EXPECT_FALSE(w->isMaximized());
    QTimer::singleShot(300, &front, [wm] { ::kill(wm, SIGCONT); });
    EXPECT_TRUE(xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) << "never caught up";
    EXPECT_TRUE(w->isMaximized()) << "caught up before the program heard of the maximize";
    ::kill(wm, SIGCONT);
    app.ui.closeWindow(qelm::helpWindow);
}

// Where a window's frame first opens on the screen (in the screen's pixels): at its home, or
// centred over the screen's available area when it has none, wholly inside that area as far as
// its size allows.
QPoint homeOnScreen(const QWidget* w, const tk::Control& c) {
    const QRect area = w->screen()->availableGeometry();
    QPoint home = c.x != tk::kDefaultPosition && c.y != tk::kDefaultPosition
                      ? QPoint(c.x, c.y)
                      : area.center() - QPoint(c.width / 2, c.height / 2);
    home.setX(std::max(area.left(), std::min(home.x(), area.right() + 1 - c.width)));
    home.setY(std::max(area.top(), std::min(home.y(), area.bottom() + 1 - c.height)));
    const double scale = w->devicePixelRatioF();
    return {qRound(home.x() * scale), qRound(home.y() * scale)};
}

// A window opens for the first time with its frame's corner at its home, or centred over the
// screen's available area when it has none, wholly inside that area as far as its size allows:
// the frame, not the window inside it, as the window manager puts it on the screen.
TEST_F(ScreenTest, EveryWindowFirstOpensWithItsFrameAtItsHome) {
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {  // the main window first
        const std::string_view name = entry.window.name;
        app.ui.openWindow(name);
        qelm::qt::WindowWidget* w = front.window(name);
        ASSERT_NE(w, nullptr) << name;
        const double scale = w->devicePixelRatioF();
        const QPoint expected = homeOnScreen(w, app.ui.control(name));
        const QRect frame = settledFrameOnScreen(w, name);
        // A logical pixel is a pixel and a half of a screen at 1.5.
        const int tolerance = static_cast<int>(std::ceil(scale));
        EXPECT_LE((frame.topLeft() - expected).manhattanLength(), tolerance)
            << name << ": frame at " << frame.x() << "," << frame.y() << ", home at " << expected.x() << ","
            << expected.y() << " on the screen";
        if (name != qelm::mainWindow) app.ui.closeWindow(name);
    }
}

// A window closed and opened again opens where its frame was on the screen, every time.
TEST_F(ScreenTest, WindowsOpenAgainWhereTheyWereOnTheScreen) {
    for (std::string_view name : {qelm::helpWindow, qelm::skillWindow, qelm::passwordEntryWindow, qelm::aboutWindow,
                                  qelm::startingMoneyWindow, qelm::purchaseMenuWindow}) {
        app.ui.openWindow(name);
        qelm::qt::WindowWidget* w = front.window(name);
        ASSERT_NE(w, nullptr) << name;
        auto settledFrame = [&] { return settledFrameOnScreen(w, name); };
        const QRect first = settledFrame();
        // The window manager unframes a window it no longer shows at once on a quiet machine;
        // here it has done so before the window itself has been told it is hidden.
        struct SlowToHear : QObject {
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Hide) QThread::msleep(300);
                return false;
            }
        } slowToHear;
        w->installEventFilter(&slowToHear);
        for (int again = 1; again <= 3; ++again) {
            app.ui.closeWindow(name);
            QTest::qWait(100);
            app.ui.openWindow(name);
            const QRect now = settledFrame();
            EXPECT_EQ(now.topLeft(), first.topLeft())
                << name << " opened again " << again << " time(s): at " << now.x() << "," << now.y() << ", first at "
                << first.x() << "," << first.y();
        }
        app.ui.closeWindow(name);
        w->removeEventFilter(&slowToHear);
    }
}

// A window manager that is slow to let a closed window go (a busy machine, a remote desktop):
// the window is opened again before the window manager has heard that it was closed. Paused,
// the window manager hears of the close and of the new opening together when it goes on.
TEST_F(ScreenTest, AWindowOpenedAgainBeforeTheWindowManagerLetItGoOpensWhereItWas) {
    const char* wmPid = std::getenv("QELM_WINDOW_MANAGER_PID");
    if (!wmPid) GTEST_SKIP() << "no window manager of the test's own to pause";
    const pid_t wm = static_cast<pid_t>(std::atoi(wmPid));
    for (std::string_view name : {qelm::aboutWindow, qelm::passwordEntryWindow, qelm::helpWindow}) {
        app.ui.openWindow(name);
        qelm::qt::WindowWidget* w = front.window(name);
        ASSERT_NE(w, nullptr) << name;
        auto settledFrame = [&] { return settledFrameOnScreen(w, name); };
        const QRect first = settledFrame();
        for (int again = 1; again <= 2; ++again) {
            ASSERT_EQ(::kill(wm, SIGSTOP), 0);
            // The program's requests reach the server as its event loop runs, however slow the
            // machine; the window manager reads them all when it goes on.
            app.ui.closeWindow(name);
            QTest::qWait(200);
            app.ui.openWindow(name);
            QTest::qWait(200);
            ASSERT_EQ(::kill(wm, SIGCONT), 0);
            const QRect now = settledFrame();
            EXPECT_EQ(now.topLeft(), first.topLeft())
                << name << " opened again " << again << " time(s): at " << now.x() << "," << now.y() << ", first at "
                << first.x() << "," << first.y();
        }
        app.ui.closeWindow(name);
    }
}

// A window closed while maximized opens again maximized and painted whole; restored, its frame
// goes back to where it was before it was maximized, at its size; and a window opened for the
// first time after it has its own size at its home.
TEST_F(ScreenTest, AWindowClosedMaximizedOpensAgainWholeAndRestoresWhereItWas) {
    for (std::string_view name : {qelm::helpWindow, qelm::skillWindow}) {
        qelm::qt::WindowWidget* w = openByPlayer(name);
        ASSERT_NE(w, nullptr) << name;
        const QRect normal = settledFrameOnScreen(w, name);
        const double scale = w->devicePixelRatioF();
        const QRect area = w->screen()->availableGeometry();
        const QRect maximized(qRound(area.x() * scale), qRound(area.y() * scale), qRound(area.width() * scale),
                              qRound(area.height() * scale));
        // A logical pixel is a pixel and a half of a screen at 1.5: each edge within that.
        const int tolerance = static_cast<int>(std::ceil(scale));
        auto settledAt = [&](const QRect& frame) {
            return QTest::qWaitFor(
                [&] {
                    const QRect now = settledFrameOnScreen(w, name);
                    return std::abs(now.left() - frame.left()) <= tolerance &&
                           std::abs(now.top() - frame.top()) <= tolerance &&
                           std::abs(now.right() - frame.right()) <= tolerance &&
                           std::abs(now.bottom() - frame.bottom()) <= tolerance;
                },
                xs::kWindowManagerHangMs);
        };
        xs::askWindowManagerToMaximize(w, true);
        EXPECT_TRUE(settledAt(maximized)) << name << " never maximized";
        expectPainted(w, std::string(name) + " maximized");
        app.ui.closeWindow(name);
        QTest::qWait(100);
        EXPECT_EQ(openByPlayer(name), w);
        EXPECT_TRUE(settledAt(maximized))
            << name << " opened again not maximized: " << xs::frameOnScreen(w).x() << "," << xs::frameOnScreen(w).y()
            << " " << xs::frameOnScreen(w).width() << "x" << xs::frameOnScreen(w).height();
        EXPECT_TRUE(w->isMaximized()) << name;
        expectPainted(w, std::string(name) + " opened again maximized");
        xs::askWindowManagerToMaximize(w, false);
        EXPECT_TRUE(settledAt(normal)) << name << " restored at " << xs::frameOnScreen(w).x() << ","
                                       << xs::frameOnScreen(w).y() << " " << xs::frameOnScreen(w).width() << "x"
                                       << xs::frameOnScreen(w).height() << ", was at " << normal.x() << ","
                                       << normal.y() << " " << normal.width() << "x" << normal.height();
        expectPainted(w, std::string(name) + " restored");
        app.ui.closeWindow(name);
    }
    // The windows that first open now have their size at their home, as the first ones did.
    for (std::string_view name : {qelm::aboutWindow, qelm::passwordEntryWindow}) {
        qelm::qt::WindowWidget* w = openByPlayer(name);
        ASSERT_NE(w, nullptr) << name;
        const tk::Control& c = app.ui.control(name);
        const double scale = w->devicePixelRatioF();
        const QRect frame = settledFrameOnScreen(w, name);
        const int tolerance = static_cast<int>(std::ceil(scale));
        EXPECT_LE(std::abs(frame.width() - qRound(c.width * scale)) + std::abs(frame.height() - qRound(c.height * scale)),
                  2 * tolerance)
            << name << ": frame " << frame.width() << "x" << frame.height() << ", size " << c.width << "x" << c.height;
        const QPoint home = homeOnScreen(w, c);
        EXPECT_LE((frame.topLeft() - home).manhattanLength(), tolerance)
            << name << ": frame at " << frame.x() << "," << frame.y() << ", home at " << home.x() << "," << home.y();
        expectPainted(w, std::string(name) + " after a window was maximized");
        app.ui.closeWindow(name);
    }
}

// Restored on a busy machine, a window is told of its new place while the window manager still
// names the maximized window's frame: it keeps the size and place it has, and so does a window
// opened for the first time after it, also when the main window comes back to the front late.
TEST_F(ScreenTest, AWindowMovedWhileTheMaximizedFrameIsStillNamedKeepsItsSize) {
    qelm::qt::WindowWidget* w = openByPlayer(qelm::helpWindow);
    ASSERT_NE(w, nullptr);
    settledFrameOnScreen(w, qelm::helpWindow);
    const QSize normal = w->size();
    xs::askWindowManagerToMaximize(w, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }, xs::kWindowManagerHangMs));
    const QRect frame = settledFrameOnScreen(w, qelm::helpWindow), client = xs::clientOnScreen(w);
    const QMargins maximizedFrame(client.left() - frame.left(), client.top() - frame.top(),
                                  frame.right() - client.right(), frame.bottom() - client.bottom());
    xs::askWindowManagerToMaximize(w, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized() && w->size() == normal; }, xs::kWindowManagerHangMs));
    const QRect restored = settledFrameOnScreen(w, qelm::helpWindow);

    xs::setFrameExtents(w, maximizedFrame);
    // The program has heard of the frame once the window manager has answered a request made
    // after it.
    ASSERT_TRUE(xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) << "the window manager never answered";
    w->move(w->pos() + QPoint(0, 1));
    const QRect moved = settledFrameOnScreen(w, qelm::helpWindow);
    EXPECT_EQ(std::pair(w->width(), w->height()), std::pair(normal.width(), normal.height()))
        << "the window took the maximized window's frame for its own";
    EXPECT_EQ(std::pair(moved.width(), moved.height()), std::pair(restored.width(), restored.height()));
    // The window manager, busy, hears of the close late: the main window comes back to the
    // front a moment after the player could first click it.
    if (const char* wmPid = std::getenv("QELM_WINDOW_MANAGER_PID")) {
        const auto wm = static_cast<pid_t>(std::atoi(wmPid));
        ASSERT_EQ(::kill(wm, SIGSTOP), 0);
        app.ui.closeWindow(qelm::helpWindow);
        QTimer::singleShot(300, &front, [wm] { ::kill(wm, SIGCONT); });
    } else {
        app.ui.closeWindow(qelm::helpWindow);
    }

    qelm::qt::WindowWidget* about = openByPlayer(qelm::aboutWindow);
    ASSERT_NE(about, nullptr);
    const tk::Control& c = app.ui.control(qelm::aboutWindow);
    const double scale = about->devicePixelRatioF();
    const QRect aboutFrame = settledFrameOnScreen(about, qelm::aboutWindow);
    EXPECT_LE(std::abs(aboutFrame.width() - qRound(c.width * scale)) +
                  std::abs(aboutFrame.height() - qRound(c.height * scale)),
              2 * static_cast<int>(std::ceil(scale)))
        << "about: frame " << aboutFrame.width() << "x" << aboutFrame.height() << ", size " << c.width << "x"
        << c.height;
}

// On a busy machine the window system may still name the frame a window had before it was
// maximized while the program looks at the maximized one: a window the player made larger keeps
// that size, maximized and restored, also when once restored it is told of its new place while
// the maximized frame is still named.
TEST_F(ScreenTest, AWindowMaximizedWhileItsOldFrameIsStillNamedKeepsThePlayersSize) {
    qelm::qt::WindowWidget* w = openByPlayer(qelm::aboutWindow);
    ASSERT_NE(w, nullptr);
    const QRect normalFrame = settledFrameOnScreen(w, qelm::aboutWindow), normalClient = xs::clientOnScreen(w);
    const QMargins oldFrame(normalClient.left() - normalFrame.left(), normalClient.top() - normalFrame.top(),
                            normalFrame.right() - normalClient.right(), normalFrame.bottom() - normalClient.bottom());
    const QSize larger = w->size() + QSize(40, 30);
    w->resize(larger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == larger; }, xs::kWindowManagerHangMs));

    // Maximized and restored once as the window manager does it, naming each frame as it goes.
    xs::askWindowManagerToMaximize(w, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }, xs::kWindowManagerHangMs));
    const QRect frame = settledFrameOnScreen(w, qelm::aboutWindow), client = xs::clientOnScreen(w);
    const QMargins maximizedFrame(client.left() - frame.left(), client.top() - frame.top(),
                                  frame.right() - client.right(), frame.bottom() - client.bottom());
    ASSERT_NE(maximizedFrame, oldFrame) << "the window manager frames a maximized window as any other";
    xs::askWindowManagerToMaximize(w, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized() && w->size() == larger; }, xs::kWindowManagerHangMs));
    settledFrameOnScreen(w, qelm::aboutWindow);

    // Maximized again, while the window system still names the frame it had before, for longer
    // than the program looks at the maximized window's frame (a second).
    xs::askWindowManagerToMaximize(w, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }, xs::kWindowManagerHangMs));
    xs::setFrameExtents(w, oldFrame);
    QTest::qWait(1500);
    xs::setFrameExtents(w, maximizedFrame);
    ASSERT_TRUE(xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) << "the window manager never answered";
    xs::askWindowManagerToMaximize(w, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized() && w->size() == larger; }, xs::kWindowManagerHangMs))
        << "restored at " << w->width() << "x" << w->height();
    settledFrameOnScreen(w, qelm::aboutWindow);

    // Restored, it is told of a new place while the maximized frame is still named.
    xs::setFrameExtents(w, maximizedFrame);
    ASSERT_TRUE(xs::windowManagerCaughtUp(xs::kWindowManagerHangMs)) << "the window manager never answered";
    w->move(w->pos() + QPoint(0, 1));
    settledFrameOnScreen(w, qelm::aboutWindow);
    EXPECT_EQ(std::pair(w->width(), w->height()), std::pair(larger.width(), larger.height()))
        << "the window took the maximized window's frame for its own";
    app.ui.closeWindow(qelm::aboutWindow);
}

}  // namespace
