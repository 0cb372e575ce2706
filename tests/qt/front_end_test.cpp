// The front end driven through its real widgets: each control kind on a small window made
// here, real mouse clicks and keys in, the model's changes out, and no event raised twice.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "shell/main_window.h"
#include "support/headless_platform.h"
#include "toolkit/toolkit.h"
#include "unit/race_class_names.h"

namespace {

using qelm::qt::FrontEnd;
using qelm::qt::WindowWidget;
using tk::Event;
using tk::Kind;
namespace st = tk::style;

// add() registers a handler for each of these on the control it makes, so a test that compares the
// whole log also notices an event it did not expect. Event::Generic is the one whose handler name
// ends in "_onEvent".
constexpr Event kAllEvents[] = {Event::Click, Event::Change, Event::KeyPress, Event::Mouse, Event::Generic};

// A window made for the test, a log of every event raised on its controls, and the front end.
class FrontEndTest : public ::testing::Test {
protected:
    // Builds the model only. No widget exists until show() makes the front end and opens the
    // window, so a test can add controls and set fonts, colours, limits or rows first and then see
    // whether the new widgets take them over.
    FrontEndTest() : ui(platform) {
        win = ui.createEx(Kind::Window, "Small Window", 0, tk::kDefaultPosition, tk::kDefaultPosition, 500, 400, 0, 0,
                          "win");
        // The client area's palette is compared with this colour in
        // FontsColoursHintsAndTextLimits.
        ui.setBackColours(win, tk::rgb(83, 123, 172));
    }

    // A control whose every event is logged by name ("button_onClick").
    tk::Id add(Kind kind, std::string_view caption, std::string_view parent, QRect r, std::uint32_t style,
               std::string_view name) {
        // An empty parent name stands for the test window. Any other parent is looked up by name
        // here, so it must have been created before its children.
        const tk::Id parentId = parent.empty() ? win : ui.id(parent);
        const tk::Id id = ui.createEx(kind, caption, parentId, r.x(), r.y(), r.width(), r.height(), style, 0, name);
        for (Event e : kAllEvents) {
            const std::string handler = std::string(name) + std::string(tk::eventSuffix(e));
            // The lambda keeps its own copy of the name, because the local string ends with each
            // pass of the loop. It reads onEvent through this when it runs, so a test may set
            // onEvent after adding its controls.
            ui.defineHandler(handler, [this, handler] {
                // The event is logged before onEvent runs. Events raised by what onEvent changes
                // therefore stand after the one that caused them, as in "source_onChange",
                // "copy_onChange".
                log.push_back(handler);
                if (onEvent) onEvent(handler);
            });
            ui.registerHandler(id, e, handler);
        }
        return id;
    }

    // The front end is built before the window opens, so that it is there to make the widgets at
    // that moment. The ASSERT leaves only this function: it marks the test failed, but the
    // caller's next line still runs.
    void show() {
        front = std::make_unique<FrontEnd>(ui);
        ui.openWindow(win);
        // Waits until the window system has really shown the window, since the mouse clicks, focus
        // and painting that follow need it on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front->window(win)));
    }

    template <class W>
    W* widget(std::string_view name) {
        // The cast gives null both for a control without a widget and for a widget of another
        // class. Either way the failure is recorded with the control's name and null is returned,
        // so a caller that must not go on has to assert on the result.
        auto* w = qobject_cast<W*>(front->widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Hands over the log and leaves it empty, so each call sees only the events since the last
    // one. Called with its result unused, it discards the events of a preparing step.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    // The order of these members matters. The platform is built before the toolkit that is
    // constructed from it, and the front end, declared last, is destroyed first, while the
    // toolkit, the log and onEvent still exist.
    tk::HeadlessPlatform platform;
    tk::Toolkit ui;
    tk::Id win = 0;
    std::vector<std::string> log;
    // An optional hook that runs inside the handlers add() defines, with the handler's name. What
    // it does happens while the control's event is still being handled.
    std::function<void(const std::string&)> onEvent;
    std::unique_ptr<FrontEnd> front;
};

using Log = std::vector<std::string>;

// Takes the widget's row, counted from 0, while the model counts rows from 1: row 2 here is
// chosenRow 3. The point is in the viewport's coordinates, so the click has to be sent to
// list->viewport() and not to the list.
QPoint centreOf(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

TEST_F(FrontEndTest, WidgetsAreMadeWhenTheirWindowFirstOpens) {
    const tk::Id other = ui.createEx(Kind::Window, "Other", 0, 275, 275, 300, 200, 0, 0, "other");
    add(Kind::PushButton, "Elsewhere", "other", {10, 10, 160, 24}, 0, "otherButton");
    add(Kind::PushButton, "Here", "", {10, 10, 80, 24}, 0, "button");
    show();
    EXPECT_TRUE(front->realised(win));
    EXPECT_FALSE(front->realised(other));
    // No widget exists yet for a control of an unopened window, so the text set next can live only
    // in the model. The widget has to pick it up from there when it is made.
    EXPECT_EQ(front->widget("otherButton"), nullptr);
    ui.setText("otherButton", "Changed while hidden");

    ui.openWindow(other);
    WindowWidget* w = front->window(other);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // This window was created with a position of its own, unlike the test window with
    // kDefaultPosition, so the place can be checked exactly.
    EXPECT_EQ(w->pos(), QPoint(275, 275));
    EXPECT_EQ(widget<QPushButton>("otherButton")->text(), "Changed while hidden");
    // Closing hides the widget without destroying it. The pointer w stays good, and the second
    // opening must give the same one.
    ui.closeWindow(other);
    EXPECT_FALSE(w->isVisible());
    ui.openWindow(other);
    EXPECT_EQ(front->window(other), w) << "a window is made once and shown again";
    EXPECT_TRUE(w->isVisible());
}

// The front end owns every window it made, and each window the widgets of its controls: all
// of them go with the front end, which stops listening to the model first.
TEST_F(FrontEndTest, TheFrontEndTakesItsWindowsAndWidgetsWithIt) {
    const tk::Id other = ui.createEx(Kind::Window, "Other", 0, 275, 275, 300, 200, 0, 0, "other");
    add(Kind::PushButton, "Elsewhere", "other", {10, 10, 160, 24}, 0, "otherButton");
    add(Kind::Group, "Group", "", {10, 40, 200, 100}, 0, "group");
    add(Kind::LText, "Inside", "group", {10, 20, 80, 20}, 0, "inside");
    show();
    ui.openWindow(other);
    // A QPointer becomes null when its object is destroyed, so these can be looked at after the
    // front end is gone. They are taken only after both windows have opened, because the widgets
    // do not exist before that.
    const QPointer<QWidget> made[] = {front->window(win), front->window(other), front->widget("otherButton"),
                                      front->widget("group"), front->widget("inside")};
    for (const QPointer<QWidget>& w : made) ASSERT_FALSE(w.isNull());
    front.reset();
    for (const QPointer<QWidget>& w : made) EXPECT_TRUE(w.isNull());
    // Also catches a top-level widget left behind that none of the pointers above follows.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    ui.setText("inside", "The model goes on alone");  // no front end left to tell
    EXPECT_EQ(ui.control("inside").text, "The model goes on alone");
    EXPECT_TRUE(take().empty());
}

TEST_F(FrontEndTest, ControlsSitAtTheirPixelGeometry) {
    add(Kind::Group, "Frame", "", {10, 20, 200, 120}, 0, "group");
    add(Kind::LText, "In the frame", "group", {8, 16, 100, 20}, 0, "inGroup");
    add(Kind::TabControl, "", "", {220, 10, 250, 150}, 0, "tabs");
    // A tab item needs no rectangle of its own. Controls on its page are placed relative to the
    // tab control, as the pageButton case checks.
    add(Kind::TabItem, "One", "tabs", {}, 0, "tab1");
    add(Kind::PushButton, "On page one", "tab1", {10, 40, 90, 24}, 0, "pageButton");
    add(Kind::List, "", "", {10, 200, 120, 80}, 0, "list");
    add(Kind::SepButton, "", "", {356, 0, 8, 300}, 0, "separator");
    show();
    WindowWidget* w = front->window(win);
    // frameGeometry() includes the title bar and borders, where size() would give the inside only.
    EXPECT_EQ(w->frameGeometry().size(), QSize(500, 400)) << "the window's size is its outer size";
    struct Case {
        const char* control;
        const char* relativeTo;  // empty: the window's client area
        QRect expected;
    };
    const Case cases[] = {
        {"group", "", {10, 20, 200, 120}}, {"inGroup", "group", {8, 16, 100, 20}},
        {"tabs", "", {220, 10, 250, 150}}, {"pageButton", "tabs", {10, 40, 90, 24}},
        {"list", "", {10, 200, 120, 80}},  {"separator", "", {356, 0, 8, 300}},
    };
    for (const Case& c : cases) {
        QWidget* control = front->widget(c.control);
        // An empty name in the table measures against the window's client area, the widget that
        // controls placed directly on the window are positioned in.
        QWidget* reference = *c.relativeTo ? front->widget(c.relativeTo) : w->client();
        // mapTo() adds up the offsets through whatever widgets lie between the control and its
        // reference, so the check holds without the reference being the direct parent. It does
        // need the reference to be an ancestor.
        EXPECT_EQ(QRect(control->mapTo(reference, QPoint(0, 0)), control->size()), c.expected) << c.control;
    }
    // The separator is 8 wide and 300 high, and a shape that tall is drawn as an upright line.
    EXPECT_EQ(qobject_cast<QFrame*>(front->widget("separator"))->frameShape(), QFrame::VLine);
}

TEST_F(FrontEndTest, FontsColoursHintsAndTextLimits) {
    add(Kind::CText, "Heading", "", {10, 10, 200, 30}, 0, "heading");
    // Attributes are bits joined with |. Italic is left out on purpose, so that the check on
    // italic() shows that only the given bits are applied.
    ui.setFont("heading", "Times New Roman", 10, tk::attr::Bold | tk::attr::Underline);
    ui.setBackColours("heading", tk::rgb(55, 185, 200));
    add(Kind::LText, "Plain", "", {10, 50, 200, 30}, 0, "plain");
    add(Kind::PushButton, "Go", "", {10, 80, 80, 24}, 0, "button");
    ui.setHint("button", "Click here to go.");
    add(Kind::EditText, "", "", {10, 110, 80, 22}, st::ES_PASSWORD, "password");
    ui.setTextLimit("password", 7);
    add(Kind::EditText, "5", "", {10, 140, 80, 22}, st::ES_READONLY, "readOnly");
    show();

    auto* heading = widget<QLabel>("heading");
    EXPECT_EQ(heading->font().family(), "Times New Roman");
    // Points become pixels by 96/72: 10 points give 13.33, rounded to 13, and the 12 points set
    // further down give exactly 16.
    EXPECT_EQ(heading->font().pixelSize(), 13) << "10 points on the 96 dots-per-inch layout";
    EXPECT_TRUE(heading->font().bold());
    EXPECT_TRUE(heading->font().underline());
    EXPECT_FALSE(heading->font().italic());
    // The mask keeps only the horizontal part, so the label's vertical alignment does not affect
    // the check.
    EXPECT_EQ(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(heading->autoFillBackground());
    EXPECT_EQ(heading->palette().color(QPalette::Window), QColor(55, 185, 200));
    EXPECT_EQ(front->window(win)->client()->palette().color(QPalette::Window), QColor(83, 123, 172));

    auto* plain = widget<QLabel>("plain");
    // The named face may not be installed, in which case Qt substitutes another. Both fonts are
    // therefore resolved through QFontInfo and the results compared: a copy that differs only in
    // the requested family must end at the same face.
    QFont defaultFace = plain->font();
    defaultFace.setFamily(QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(QFontInfo(plain->font()).family(), QFontInfo(defaultFace).family())
        << "the toolkit's default control font";
    EXPECT_EQ(plain->font().pixelSize(), 11);
    // A label without a colour of its own must not fill its background, so that the window's
    // colour shows through behind the text.
    EXPECT_FALSE(plain->autoFillBackground());
    EXPECT_TRUE(plain->toolTip().isEmpty());
    EXPECT_EQ(widget<QPushButton>("button")->toolTip(), "Click here to go.");

    auto* password = widget<QLineEdit>("password");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->maxLength(), 7);
    EXPECT_TRUE(widget<QLineEdit>("readOnly")->isReadOnly());

    // Later changes of the model reach the widgets.
    ui.setFont("plain", "Arial", 12, tk::attr::Italic);
    // An empty hint takes the tool tip away again.
    ui.setHint("button", "");
    ui.setTextLimit("password", 3);
    EXPECT_EQ(plain->font().family(), "Arial");
    EXPECT_EQ(plain->font().pixelSize(), 16);
    EXPECT_TRUE(plain->font().italic());
    EXPECT_TRUE(widget<QPushButton>("button")->toolTip().isEmpty());
    EXPECT_EQ(password->maxLength(), 3);
    // Fonts, colours, hints and limits are no events of a control, whether set before or after the
    // widgets exist.
    EXPECT_TRUE(take().empty());
}

// A caption fitted once takes the same font when it shows again, but only in a control of the
// same kind, face and size: a wider or taller label shows the same text in its own size.
TEST_F(FrontEndTest, AFittedCaptionFitsTheSameWayAgain) {
    const std::string text = "Reroll if total of ability scores is under 72";
    const QFont own = qelm::qt::screenFont(tk::defaultControlFont());
    // The width in pixels of the whole caption on one line in the default font. The labels are
    // sized from it, so the test does not depend on which font the machine has.
    const int oneLine = QFontMetrics(own).horizontalAdvance(qelm::qt::qstr(text));
    // Four pixels short of one line and too low for a second, so this caption can be shown whole
    // only in a smaller font.
    add(Kind::LText, text, "", {10, 10, oneLine - 4, 20}, 0, "narrow");
    add(Kind::LText, text, "", {10, 40, oneLine + 12, 20}, 0, "wide");
    add(Kind::LText, text, "", {10, 70, oneLine - 4, 60}, 0, "tall");  // room for two lines
    add(Kind::LText, "", "", {10, 140, oneLine - 4, 20}, 0, "later");
    show();
    auto* narrow = widget<QLabel>("narrow");
    ASSERT_NE(narrow, nullptr);
    // A copy, not a reference: the label's font changes twice below, and both the "later" label
    // and this one are compared with the first fitted result.
    const QFont fitted = narrow->font();
    EXPECT_LT(fitted.pixelSize(), own.pixelSize());
    EXPECT_TRUE(qelm::qt::showsWholeCaption(narrow));
    for (const char* name : {"wide", "tall"}) {
        EXPECT_EQ(widget<QLabel>(name)->font().pixelSize(), own.pixelSize()) << name;
        // The stretch is compared as well as the size, so letters squeezed sideways would be
        // noticed too.
        EXPECT_EQ(widget<QLabel>(name)->font().stretch(), own.stretch()) << name;
    }
    // The same text written into a label of the narrow one's size, and back into the narrow one
    // after a short text.
    ui.setText("later", text);
    // Compares the whole QFont and not just its size: the same text in a label of the same kind,
    // face and size has to end with an identical font.
    EXPECT_EQ(widget<QLabel>("later")->font(), fitted);
    // A short text fits without shrinking, so the label must return to its own size. The fitted
    // size belongs to one caption and must not stay with the label for the next.
    ui.setText("narrow", "Reroll");
    EXPECT_EQ(narrow->font().pixelSize(), own.pixelSize());
    ui.setText("narrow", text);
    EXPECT_EQ(narrow->font(), fitted);
    EXPECT_TRUE(qelm::qt::showsWholeCaption(narrow));
}

// A caption a player's action changes is fitted when the action ends, however often it
// changed; when a window paints while the action still runs (an event loop inside it, as
// behind a message box), the caption is fitted before it shows.
TEST_F(FrontEndTest, ACaptionAnActionChangesIsFittedBeforeItShows) {
    const std::string text = "Reroll if total of ability scores is under 72";
    const QFont own = qelm::qt::screenFont(tk::defaultControlFont());
    const int oneLine = QFontMetrics(own).horizontalAdvance(qelm::qt::qstr(text));
    add(Kind::LText, "", "", {10, 10, oneLine - 4, 20}, 0, "narrow");
    add(Kind::LText, "", "", {10, 40, oneLine - 4, 20}, 0, "later");
    add(Kind::PushButton, "Go", "", {10, 80, 80, 24}, 0, "button");
    // A window the action opens, with a caption it writes first.
    const tk::Id other = ui.createEx(Kind::Window, "Other Window", 0, 40, 40, 400, 200, 0, 0, "other");
    // Made with createEx and not add(), since no event of this label is of interest.
    ui.createEx(Kind::LText, "", other, 10, 10, oneLine - 4, 20, 0, 0, "otherNarrow");
    show();
    auto* narrow = widget<QLabel>("narrow");
    auto* later = widget<QLabel>("later");
    ASSERT_TRUE(narrow && later);
    int whileWaiting = 0, otherWhileWaiting = 0;
    // This runs inside the button's click handler, so all it does, the nested event loop included,
    // happens while the player's action is still under way.
    onEvent = [&](const std::string& handler) {
        if (handler != "button_onClick") return;
        // Three captions written in one action. Only the last one stands when the window next
        // paints, and that one is too wide for the label in its own font.
        for (const char* step : {"Reroll", "Reroll if total", text.c_str()}) ui.setText("narrow", step);
        ui.setText("otherNarrow", text);
        ui.openWindow(other);
        QEventLoop wait;  // the program waits for the player inside the action
        // The delay gives both windows time to paint inside the nested loop before the font sizes
        // are read.
        QTimer::singleShot(100, &wait, [&] {
            whileWaiting = narrow->font().pixelSize();
            otherWhileWaiting = front->widget("otherNarrow")->font().pixelSize();
            wait.quit();
        });
        wait.exec();
        // Written after the nested loop has ended, so no paint comes between this and the end of
        // the action. This label covers fitting at the action's end, while "narrow" covers fitting
        // before a paint.
        ui.setText("later", text);
    };
    // mouseClick returns only when the click handler has finished, nested loop included, so the
    // checks below see the state after the action.
    QTest::mouseClick(widget<QPushButton>("button"), Qt::LeftButton);
    EXPECT_LT(whileWaiting, own.pixelSize()) << "shown unfitted while the action waited";
    EXPECT_LT(otherWhileWaiting, own.pixelSize()) << "a window opened in the action shown unfitted while it waited";
    for (QLabel* label : {narrow, later, widget<QLabel>("otherNarrow")}) {
        EXPECT_LT(label->font().pixelSize(), own.pixelSize()) << label->objectName().toStdString();
        EXPECT_TRUE(qelm::qt::showsWholeCaption(label)) << label->objectName().toStdString();
    }
}

TEST_F(FrontEndTest, BackgroundColoursPaintWhatEachKindShows) {
    struct Case {
        Kind kind;
        const char* name;
        QPalette::ColorRole painted;  // the role that carries the colour; Window: behind the control
    };
    const Case cases[] = {
        {Kind::LText, "label", QPalette::Window},       {Kind::Radio, "radio", QPalette::Window},
        {Kind::CheckBox, "check", QPalette::Window},    {Kind::Group, "group", QPalette::Window},
        {Kind::EditText, "edit", QPalette::Base},       {Kind::MleText, "mle", QPalette::Base},
        {Kind::List, "list", QPalette::Base},           {Kind::DropDownList, "drop", QPalette::Button},
        {Kind::PushButton, "button", QPalette::Button},
    };
    int y = 0;
    for (const Case& c : cases) {
        // y grows before it is used, so the controls stand at 30, 60, 90 and so on without
        // overlapping.
        add(c.kind, "Text", "", {10, y += 30, 150, 24}, 0, c.name);
        ui.setBackColours(c.name, tk::rgb(82, 157, 173));
    }
    show();
    for (const Case& c : cases) {
        QWidget* w = front->widget(c.name);
        // Labels, radio buttons, check boxes and groups show the colour as a background they fill
        // themselves. The other kinds paint it as part of their own face, from the Base or Button
        // role, and must not fill their background as well.
        const bool behind = c.painted == QPalette::Window;
        EXPECT_EQ(w->autoFillBackground(), behind) << c.name;
        // For the filled kinds the colour is read through the widget's own backgroundRole(), the
        // role that Qt's automatic fill uses.
        EXPECT_EQ(w->palette().color(behind ? w->backgroundRole() : c.painted), QColor(82, 157, 173)) << c.name;
    }
}

TEST_F(FrontEndTest, ButtonClicksAndKeysReachTheModelOnce) {
    add(Kind::PushButton, "Go", "", {10, 10, 80, 24}, 0, "button");
    show();
    auto* button = widget<QPushButton>("button");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(take(), Log{"button_onClick"});

    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(take(), Log{"button_onKeyPress"});
    // Without Shift the key arrives as the small letter.
    EXPECT_EQ(ui.lastKey(), 'a');
    // The program's key handler acts on Space and Enter as the click: one press, one action.
    struct Press {
        Qt::Key key;
        char typed;
    };
    // Return and keypad Enter both reach the model as '\n'. With a key handler registered, no
    // "button_onClick" may come as well, or a program that treats the key as the click would act
    // twice.
    for (const Press& p : {Press{Qt::Key_Return, '\n'}, Press{Qt::Key_Enter, '\n'}, Press{Qt::Key_Space, ' '}}) {
        QTest::keyClick(button, p.key);
        EXPECT_EQ(take(), Log{"button_onKeyPress"}) << p.key;
        EXPECT_EQ(ui.lastKey(), p.typed) << p.key;
    }

    ui.setEnable("button", false);
    EXPECT_FALSE(button->isEnabled());
    // Qt gives a disabled widget no mouse clicks, so nothing reaches the model.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(take().empty());
    // A disabled button still follows the model's text.
    ui.setText("button", "Gone");
    EXPECT_EQ(button->text(), "Gone");
}

// A focused button with no key handler of its own: Space and Enter press it, once a press.
TEST_F(FrontEndTest, SpaceAndEnterPressAFocusedButtonOnce) {
    // Made without add(), which would also register a key handler. The keys would then be reported
    // as key presses instead of pressing the button.
    const tk::Id plain = ui.createEx(Kind::PushButton, "Plain", win, 10, 10, 80, 24, 0, 0, "plain");
    ui.defineHandler("plain_onClick", [this] { log.push_back("plain_onClick"); });
    ui.registerHandler(plain, Event::Click, "plain_onClick");
    show();
    auto* button = widget<QPushButton>("plain");
    button->setFocus();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(button, key);
        EXPECT_EQ(take(), Log{"plain_onClick"}) << key;
    }
    // Keys other than Space and Enter do not press the button, and with no key handler registered
    // they leave no trace in the log.
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_TRUE(take().empty());
    ui.setEnable("plain", false);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_TRUE(take().empty());
}

// The button that has the focus shows it, also when the focus came by a click, so a keyboard
// user sees which button Space and Enter press.
TEST_F(FrontEndTest, TheFocusedButtonShowsAFocusMark) {
    add(Kind::PushButton, "First", "", {10, 10, 80, 24}, 0, "first");
    add(Kind::PushButton, "Second", "", {10, 40, 80, 24}, 0, "second");
    show();
    QWidget* window = front->window(win);
    window->activateWindow();
    // hasFocus() is true only in the active window, and the focus mark goes with it, so the test
    // cannot go on before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* first = widget<QPushButton>("first");
    auto* second = widget<QPushButton>("second");
    // The second button is clicked first to make sure that the first one is without the focus,
    // which it might have received when the window opened.
    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_TRUE(second->hasFocus());
    // The picture of the button without focus. It must differ from the picture after the click and
    // be matched exactly once the focus has moved on.
    const QImage unfocused = first->grab().toImage();
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_NE(first->grab().toImage(), unfocused) << "a clicked button draws its focus mark";
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(first->grab().toImage(), unfocused) << "and loses it with the focus";
}

// "&" outside the menus is a character of the caption, never an access key's mark.
TEST_F(FrontEndTest, AnAmpersandInACaptionIsShownAsItself) {
    add(Kind::Radio, "5d6 Drop Highest & Lowest Method", "", {10, 10, 240, 20}, 0, "radio");
    add(Kind::PushButton, "Save & Print", "", {10, 40, 120, 24}, 0, "button");
    add(Kind::Group, "Arms & Armour", "", {10, 70, 200, 60}, 0, "group");
    add(Kind::TabControl, "", "", {10, 140, 300, 100}, 0, "tabs");
    add(Kind::TabItem, "Bow & Arrow", "tabs", {}, 0, "tab1");
    show();
    // Buttons keep their caption in text() and group boxes in title(). shownCaption() turns Qt's
    // string into what is seen on screen, which must equal the model's text with its single "&".
    for (const char* name : {"radio", "button", "group"})
        EXPECT_EQ(qelm::qt::shownCaption(qobject_cast<QAbstractButton*>(front->widget(name))
                                             ? qobject_cast<QAbstractButton*>(front->widget(name))->text()
                                             : qobject_cast<QGroupBox*>(front->widget(name))->title())
                      .toStdString(),
                  ui.text(name))
            << name;
    auto* bar = static_cast<qelm::qt::TabControlWidget*>(front->widget("tabs"))->bar();
    EXPECT_EQ(qelm::qt::shownCaption(bar->tabText(0)), "Bow & Arrow");
    // The letters after the ampersands are no access keys.
    QWidget* window = front->window(win);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // In Qt "&" marks an access key, so Alt with one of these letters could press the button,
    // check the radio button or switch the tab if a caption were passed on unchanged. The log and
    // the radio button's state show that nothing of the kind happens.
    for (Qt::Key key : {Qt::Key_L, Qt::Key_P, Qt::Key_A}) QTest::keyClick(window, key, Qt::AltModifier);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(ui.isChecked("radio"));
}

TEST_F(FrontEndTest, TypedTextFollowsTheEditBoxRules) {
    struct Case {
        std::uint32_t style;
        int limit;
        const char* typed;
        const char* kept;
    };
    // Typing "1a2" into the number box refuses the "a", keeps "12" and logs two changes.
    // "secret12" with a limit of 7 loses its last key and logs seven. The read-only box keeps
    // nothing and logs nothing.
    const Case cases[] = {
        {0, 0, "Abc 1", "Abc 1"},
        {st::ES_NUMBER, 0, "1a2", "12"},
        {st::ES_LOWERCASE, 0, "AbC", "abc"},
        {0, 2, "123", "12"},
        {st::ES_PASSWORD, 7, "secret12", "secret1"},
        {st::ES_NUMBER | st::ES_READONLY, 0, "12", ""},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string name = "edit" + std::to_string(k);
        add(Kind::EditText, "", "", {10, 10 + 30 * static_cast<int>(k), 100, 22}, cases[k].style, name);
        // A limit of 0 in the table means that none is set.
        if (cases[k].limit) ui.setTextLimit(name, cases[k].limit);
    }
    show();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string name = "edit" + std::to_string(k);
        auto* edit = widget<QLineEdit>(name);
        QTest::keyClicks(edit, cases[k].typed);
        EXPECT_EQ(ui.text(name), cases[k].kept) << cases[k].typed;
        EXPECT_EQ(edit->text().toStdString(), cases[k].kept) << cases[k].typed;
        // One change event per accepted key, none for a refused one.
        EXPECT_EQ(take(), Log(std::string(cases[k].kept).size(), name + "_onChange")) << cases[k].typed;
    }
}

// A key refused over selected text leaves the text and its selection as they were, as in any
// edit box: the next key typed replaces the selection.
TEST_F(FrontEndTest, ARefusedKeyKeepsTheSelectionItWasTypedOver) {
    add(Kind::EditText, "", "", {10, 10, 100, 22}, st::ES_NUMBER, "digits");
    show();
    ui.setText("digits", "25");
    auto* edit = widget<QLineEdit>("digits");
    edit->setFocus();
    edit->selectAll();
    // A letter is refused by a number box. The refusal must not put the caret somewhere else or
    // clear the selection on the way.
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QStringLiteral("25"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("25"));
    // Gives "9" because "25" is still selected. With the selection lost, the digit would have been
    // added to the old text.
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(ui.text("digits"), "9");
    EXPECT_EQ(edit->text(), QStringLiteral("9"));
}

// Typing over the whole selected text of the real widget and a script's `type` (the toolkit's
// userType) end alike, also when the first key equals the text it replaces: a "1" typed over
// the "1" a number box holds ends the selection, and the next key goes after it.
TEST_F(FrontEndTest, TypingOverTheSelectionEndsAsAScriptsTypeEnds) {
    add(Kind::EditText, "", "", {10, 10, 100, 22}, st::ES_NUMBER, "digits");
    add(Kind::EditText, "", "", {10, 40, 100, 22}, 0, "words");
    show();
    struct Case {
        const char* edit;
        const char* before;
        const char* typed;
        const char* after;
    };
    // In the "07" case the 0 first replaces the selected "0", then the 7 takes the lone zero's
    // place, leaving "7". In "x9" the x is refused and the selection stays, so the 9 replaces "25"
    // as a whole.
    const Case cases[] = {{"digits", "1", "14", "14"}, {"digits", "1", "10", "10"}, {"digits", "0", "07", "7"},
                          {"digits", "25", "x9", "9"}, {"digits", "5", "x5", "5"},  {"words", "a", "ab", "ab"}};
    for (const Case& c : cases) {
        ui.setText(c.edit, c.before);
        auto* edit = widget<QLineEdit>(c.edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // the whole text, as the player selects it
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text().toStdString(), c.after) << c.before << " typed over with " << c.typed;
        EXPECT_EQ(ui.text(c.edit), c.after) << c.before << " typed over with " << c.typed;
        // The text is put back so that the script's way starts from the same state as the keys
        // did.
        ui.setText(c.edit, c.before);
        ui.userType(c.edit, c.typed);
        EXPECT_EQ(ui.text(c.edit), c.after) << "a script typing " << c.typed << " over " << c.before;
    }
}

// A key the program refuses (its change handler puts the text back) leaves the selection it was
// typed over, in a one-line box and in a box of several lines, key by key and in one key event
// of several letters alike, as a script's `type` has it: the next key replaces the selection.
TEST_F(FrontEndTest, AKeyTheProgramRefusesKeepsTheSelectionHoweverItIsTyped) {
    add(Kind::EditText, "", "", {10, 10, 100, 22}, 0, "line");
    add(Kind::MleText, "", "", {10, 40, 200, 80}, 0, "notes");
    show();
    std::map<std::string, std::string> kept;  // each box's text before a key; a "3" is refused
    onEvent = [&](const std::string& h) {
        // Handler names are the control's name, an underscore and the event, so "line_onChange"
        // gives "line". Names in this test must hold no underscore of their own. Events other than
        // changes are passed over.
        const std::string name = h.substr(0, h.find('_'));
        if (h != name + "_onChange") return;
        // Putting the text back raises a change event again, from inside this one. That nested
        // call sees a text without a "3" and merely remembers it, so it ends there.
        if (const std::string now = ui.text(name); now.find('3') == std::string::npos) kept[name] = now;
        else ui.setText(name, kept[name]);
    };
    struct Case {
        const char* before;
        const char* typed;
        const char* after;
    };
    // With "1" selected and "3JC" typed, the 3 is refused, the J replaces the still selected 1 and
    // the C follows: "JC". With "13x" the 1 replaces the selection, the 3 is refused and the x
    // goes behind: "1x".
    const Case cases[] = {{"1", "3JC", "JC"}, {"1", "13x", "1x"}, {"ab", "c3d", "cd"}, {"1", "33", "1"}};
    for (const char* name : {"line", "notes"})
        for (const char* way : {"keys", "burst"})
            for (const Case& c : cases) {
                // Gives the handler the right text to put back if the very first key is refused.
                kept[name] = c.before;
                ui.setText(name, c.before);
                QWidget* box = front->widget(name);
                auto* line = qobject_cast<QLineEdit*>(box);
                auto* notes = qobject_cast<QPlainTextEdit*>(box);
                box->setFocus();
                if (line) line->selectAll();
                else notes->selectAll();
                const QString typed = QString::fromLatin1(c.typed);
                // A burst is one key event that carries the whole string as its text. Key_unknown
                // stands for no particular key, so only the text counts.
                if (way[0] == 'b') QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed, {});
                else QTest::keyClicks(box, typed);
                const QString shown = line ? line->text() : notes->toPlainText();
                EXPECT_EQ(shown.toStdString(), c.after)
                    << name << ", " << way << ": " << c.before << " typed over with " << c.typed;
                EXPECT_EQ(ui.text(name), c.after)
                    << name << ", " << way << ": " << c.before << " typed over with " << c.typed;
                // The box still selects what the refused key was typed over: the next key replaces it.
                if (std::string_view(c.typed) == "33") {
                    QTest::keyClicks(box, "z");
                    EXPECT_EQ(ui.text(name), "z") << name << ", " << way;
                }
                // The same case once more through the toolkit's userType, from the same starting
                // text and with the same refusing handler.
                kept[name] = c.before;
                ui.setText(name, c.before);
                ui.userType(name, c.typed);
                EXPECT_EQ(ui.text(name), c.after) << "a script typing " << c.typed << " over " << c.before;
            }
}

// Keys typed in the middle of an edit's text go in at the caret, each after the one before it,
// as in any edit box; in a box of several lines too.
TEST_F(FrontEndTest, KeysTypedInTheMiddleFollowEachOther) {
    add(Kind::EditText, "", "", {10, 10, 100, 22}, 0, "line");
    add(Kind::MleText, "", "", {10, 40, 200, 80}, 0, "notes");
    show();
    auto* line = widget<QLineEdit>("line");
    QTest::keyClicks(line, "abc");
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClicks(line, "xy");
    EXPECT_EQ(ui.text("line"), "xyabc");
    EXPECT_EQ(line->text(), "xyabc");
    // The caret has to stand behind the two new letters. If the text's way through the model moved
    // it to the end or back to the start after each key, "xyabc" would come out in another order.
    EXPECT_EQ(line->cursorPosition(), 2);
    auto* notes = widget<QPlainTextEdit>("notes");
    notes->setFocus();
    QTest::keyClicks(notes, "abc");
    QTest::keyClick(notes, Qt::Key_Home);
    QTest::keyClicks(notes, "xy");
    EXPECT_EQ(ui.text("notes"), "xyabc");
    EXPECT_EQ(notes->textCursor().position(), 2);
}

// A key event that holds several letters (keys the system joined into one, or a text handed
// over whole, as the monkey's twin hands it) is typed a key a letter: the program sees the same
// change events, and the box ends with the same text, caret and selection, as with the keys one
// by one, in a one-line box and in a box of several lines.
TEST_F(FrontEndTest, SeveralLettersInOneKeyEventAreTypedAKeyALetter) {
    struct Case {
        Kind kind;
        std::uint32_t style;
        int limit;
        const char* before;  // the text the keys are typed into
        int at;              // the caret there; -1: the whole text selected
        const char* typed;
    };
    // The table holds no expected results. Each case is run once key by key and once as a burst,
    // and the first run is what the second has to match.
    const Case cases[] = {
        {Kind::EditText, 0, 0, "", -1, "Abc 1"},
        {Kind::EditText, st::ES_NUMBER, 0, "", -1, "1a2"},
        {Kind::EditText, st::ES_NUMBER, 0, "25", -1, "x9"},
        {Kind::EditText, st::ES_NUMBER, 0, "0", -1, "007"},
        {Kind::EditText, st::ES_LOWERCASE, 0, "x", -1, "AbC"},
        {Kind::EditText, 0, 2, "", -1, "123"},
        {Kind::EditText, 0, 4, "ab", 1, "xyz"},
        {Kind::EditText, st::ES_PASSWORD, 7, "", -1, "secret12"},
        {Kind::EditText, st::ES_NUMBER | st::ES_READONLY, 0, "", -1, "12"},
        {Kind::EditText, 0, 0, "", -1, "\u00e4\u00f6 \U0001F409!"},
        {Kind::MleText, 0, 0, "line\none", 2, "xy z"},
        {Kind::MleText, 0, 3, "", -1, "abcd"},
        {Kind::MleText, 0, 5, "ab", 1, "xyzw"},
        {Kind::MleText, st::ES_LOWERCASE, 0, "Q", -1, "AbC"},
        {Kind::MleText, 0, 0, "", -1, "a\u00a0b\u2028c\U0001F409"},
        {Kind::MleText, st::ES_READONLY, 0, "kept", -1, "xy"},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k)
        for (const char* way : {"keys", "burst"}) {
            // Each case gets two boxes of its own, such as "keys0" and "burst0", side by side at x
            // 10 and 250 with one row per case. Neither run can then leave anything behind for the
            // other.
            const std::string name = way + std::to_string(k);
            add(cases[k].kind, "", "", {10 + (way[0] == 'k' ? 0 : 240), 10 + 22 * static_cast<int>(k), 200, 20},
                cases[k].style, name);
            if (cases[k].limit) ui.setTextLimit(name, cases[k].limit);
        }
    show();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const QString typed = QString::fromUtf8(c.typed);
        // Both return statements must build the same tuple type, since the lambda's return type is
        // deduced from them. The box of several lines has no echo mode and gives 0 in that place.
        auto typeInto = [&](const std::string& name, bool burst) {
            ui.setText(name, c.before);
            QWidget* box = front->widget(name);
            box->setFocus();
            auto* line = qobject_cast<QLineEdit*>(box);
            auto* notes = qobject_cast<QPlainTextEdit*>(box);
            if (line && c.at < 0) line->selectAll();
            if (line && c.at >= 0) line->setCursorPosition(c.at);
            if (notes && c.at < 0) notes->selectAll();
            if (notes && c.at >= 0) {
                // textCursor() returns a copy, so the moved cursor has to be set back to have an
                // effect.
                QTextCursor cursor = notes->textCursor();
                cursor.setPosition(c.at);
                notes->setTextCursor(cursor);
            }
            // Drops the change events of the text set above, so that only those of the typing are
            // compared.
            take();
            if (burst) {
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed, {});
            } else {
                for (qsizetype at = 0; at < typed.size(); ++at) {
                    // A character beyond the 16-bit range, such as U+1F409, takes two QChars. They
                    // must be sent in one key event, since half of a pair is no character.
                    const qsizetype units = typed[at].isHighSurrogate() ? 2 : 1;
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed.mid(at, units), {});
                    // Together with the loop's own ++at this steps over both halves of a pair.
                    at += units - 1;
                }
            }
            // What the program saw, and what the box shows: its text, caret, selection and echo.
            Log seen = take();
            // Cuts off the box's name, so that "keys3_onChange" and "burst3_onChange" both become
            // "_onChange" and the two logs can be compared.
            for (std::string& event : seen) event.erase(0, name.size());
            if (line)
                return std::tuple(seen, ui.text(name), line->text(), line->cursorPosition(), line->selectionStart(),
                                  static_cast<int>(line->echoMode()));
            return std::tuple(seen, ui.text(name), notes->toPlainText(), notes->textCursor().position(),
                              notes->textCursor().anchor(), 0);
        };
        const auto keys = typeInto("keys" + std::to_string(k), false);
        EXPECT_EQ(typeInto("burst" + std::to_string(k), true), keys) << c.typed;
    }
}

// Control characters pasted or typed into a real edit box reach the model as the toolkit's
// one rule for typed text has them: an escape sequence loses its escape, a C1 control goes,
// and a line end stays only in a box of several lines. The Escape key types nothing: it closes
// the window, as from any control.
TEST_F(FrontEndTest, ControlCharactersTypedIntoTheWidgetsAreDropped) {
    add(Kind::EditText, "", "", {10, 10, 200, 22}, 0, "line");
    add(Kind::MleText, "", "", {10, 40, 200, 80}, 0, "notes");
    show();
    // Holds an escape, U+0085 from the C1 range, a delete and a bell among printable characters.
    // Only the controls go: the "[2J" behind the escape is plain text and stays.
    const QString hostile = QString::fromUtf8("Bob\x1b[2J\u0085\x7f\x07!");
    auto* line = widget<QLineEdit>("line");
    line->setFocus();
    line->insert(hostile);  // what a paste does
    EXPECT_EQ(ui.text("line"), "Bob[2J!");
    auto* notes = widget<QPlainTextEdit>("notes");
    notes->setFocus();
    notes->insertPlainText(hostile + "\nnext");
    // The same string with a line end added. The "\n" survives because this box has several lines.
    EXPECT_EQ(ui.text("notes"), "Bob[2J!\nnext");
    QTest::keyClicks(notes, "x");
    QTest::keyClick(notes, Qt::Key_Escape);
    EXPECT_EQ(ui.text("notes"), "Bob[2J!\nnextx");
    EXPECT_EQ(notes->toPlainText().toStdString(), "Bob[2J!\nnextx");
    // Escape was pressed in the box, yet the window is closed both in the model and on the screen.
    EXPECT_FALSE(ui.isOpen(win));
    EXPECT_FALSE(front->window(win)->isVisible());
}

// A box's limit counts letters as the player sees them, accented or not: a box of three takes
// three, shows them and holds them (not as many as fit in three bytes).
// A digit typed after the "0" a full number box holds takes the zero's place, in the widget as
// in the model (the widget's own length limit kept it out, and the two parted).
TEST_F(FrontEndTest, ADigitAfterANumberBoxsLoneZeroTakesItsPlace) {
    add(Kind::EditText, "", "", {10, 10, 100, 22}, st::ES_NUMBER, "ranks");
    ui.setTextLimit("ranks", 1);
    show();
    auto* edit = widget<QLineEdit>("ranks");
    // With a limit of 1 the "0" is taken, the "x" refused, the "1" put in the zero's place, and
    // the last "0" refused because the box is full. The "1" is accepted although the box already
    // held its one letter.
    QTest::keyClicks(edit, "0x10");
    EXPECT_EQ(ui.text("ranks"), "1");
    EXPECT_EQ(edit->text(), "1");
    ui.setText("ranks", "0");
    // The zero gives way only to a digit typed after it. With the caret in front, the ordinary
    // limit applies.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "5");  // before the zero: "50" is past the limit
    EXPECT_EQ(ui.text("ranks"), "0");
    EXPECT_EQ(edit->text(), "0");
}

TEST_F(FrontEndTest, ABoxsLimitCountsLettersNotBytes) {
    add(Kind::EditText, "", "", {10, 10, 200, 22}, 0, "line");
    add(Kind::MleText, "", "", {10, 40, 200, 80}, 0, "notes");
    ui.setTextLimit("line", 3);
    ui.setTextLimit("notes", 3);
    show();
    // Four letters of two bytes each in UTF-8. The three that are kept take six bytes, so a limit
    // counted in bytes would stop after the first.
    const QString typed = QString::fromUtf8("\u00e4\u00f6\u00fc\u00df");
    for (const char* name : {"line", "notes"}) {
        QWidget* box = front->widget(name);
        box->setFocus();
        // Each letter as the keyboard sends it: a key event carrying its text.
        for (QChar letter : typed) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), {});
        EXPECT_EQ(ui.text(name), "\u00e4\u00f6\u00fc") << name;
    }
    EXPECT_EQ(widget<QLineEdit>("line")->text(), QString::fromUtf8("\u00e4\u00f6\u00fc"));
    EXPECT_EQ(widget<QPlainTextEdit>("notes")->toPlainText(), QString::fromUtf8("\u00e4\u00f6\u00fc"));
}

TEST_F(FrontEndTest, TextSetByTheProgramReachesTheEditWithoutAnEcho) {
    add(Kind::EditText, "", "", {10, 10, 100, 22}, 0, "source");
    add(Kind::EditText, "", "", {10, 40, 100, 22}, 0, "copy");
    // The source's change handler copies its text, in capitals, into the other box.
    onEvent = [this](const std::string& handler) {
        // The write to "copy" happens inside the source's change event, so the front end has to
        // carry one edit's text across while it is still handling a key in another.
        if (handler == "source_onChange")
            ui.setText("copy", QString::fromStdString(ui.text("source")).toUpper().toStdString());
    };
    show();
    auto* source = widget<QLineEdit>("source");
    QTest::keyClicks(source, "ab");
    EXPECT_EQ(widget<QLineEdit>("copy")->text(), "AB");
    // Each key logs the source's change and then the copy's, which the handler causes. Two keys
    // give these four entries, and an echo from either widget would add more.
    EXPECT_EQ(take(), (Log{"source_onChange", "copy_onChange", "source_onChange", "copy_onChange"}));

    // A text set by the program raises the model's change event once. Updating the widget must not
    // be taken for typing and raise it a second time.
    ui.setText("source", "xyz");
    EXPECT_EQ(source->text(), "xyz");
    EXPECT_EQ(widget<QLineEdit>("copy")->text(), "XYZ");
    EXPECT_EQ(take(), (Log{"source_onChange", "copy_onChange"})) << "the widgets raise nothing of their own";
    QTest::mouseClick(source, Qt::LeftButton);
    EXPECT_EQ(take(), Log{"source_onClick"});
}

TEST_F(FrontEndTest, ListChoicesByMouseKeyboardAndProgram) {
    add(Kind::List, "Select Race:", "", {10, 10, 150, 150}, 0, "list");
    ui.addItem("list", std::vector<std::string>{"Human", "Dwarf", "Elf", "Gnome", "Halfling"});
    show();
    auto* list = widget<QListWidget>("list");
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(1)->text(), "Dwarf");
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // Qt may give a list a current row when it receives the focus. That must not count as the
    // player's choice.
    EXPECT_TRUE(take().empty()) << "the list taking the focus chooses nothing";

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 2));
    // The model counts rows from 1 and the widget from 0, so the same row is 3 here and 2 in the
    // next check.
    EXPECT_EQ(ui.chosenRow("list"), 3);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(take(), (Log{"list_onChange", "list_onClick"}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 2));
    EXPECT_EQ(take(), (Log{"list_onChange", "list_onClick"})) << "choosing the chosen row again";

    // A choice by arrow key reports the same two events in the same order as one by mouse.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(ui.chosenRow("list"), 4);
    EXPECT_EQ(take(), (Log{"list_onChange", "list_onClick"}));

    // A choice made by the program moves the widget's row but raises no event, unlike the player's
    // choices above. The log is checked after the whole group of program changes.
    ui.chooseRow("list", 1);
    EXPECT_EQ(list->currentRow(), 0);
    ui.addItem("list", "Half Orc");
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->currentRow(), 0);
    // Removes the chosen row. A QListWidget left to itself would make a neighbouring row current,
    // whereas the model then has no choice, so the widget must show none.
    ui.deleteRow("list", 1);
    EXPECT_EQ(list->item(0)->text(), "Dwarf");
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    ui.clearList("list");
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(take().empty()) << "the program's changes raise nothing";

    // The list was just cleared, so there is no row to hit: the click is reported, but no change.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 100));  // below the last row
    EXPECT_EQ(take(), Log{"list_onClick"});
}

TEST_F(FrontEndTest, DropDownListChoices) {
    add(Kind::DropDownList, "Opposition 1", "", {10, 10, 160, 200}, 0, "drop");
    ui.addItem("drop", std::vector<std::string>{"Abjuration", "Conjuration", "Divination"});
    show();
    auto* drop = widget<QComboBox>("drop");
    ASSERT_EQ(drop->count(), 3);
    EXPECT_EQ(drop->currentIndex(), -1);
    // The rectangle gives 200 pixels for the box with its list dropped down. The closed widget
    // must be lower than that.
    EXPECT_LT(drop->height(), 200) << "its height given is the height with the list open";
    EXPECT_GT(drop->maxVisibleItems(), 3);

    ui.chooseRow("drop", 1);
    EXPECT_EQ(drop->currentIndex(), 0);
    EXPECT_TRUE(take().empty());
    // Down moves the closed box from index 0 to 1, which is row 2 in the model, and reports the
    // change before the click as a list does.
    QTest::keyClick(drop, Qt::Key_Down);
    EXPECT_EQ(ui.chosenRow("drop"), 2);
    EXPECT_EQ(drop->currentText(), "Conjuration");
    EXPECT_EQ(take(), (Log{"drop_onChange", "drop_onClick"}));
    ui.clearList("drop");
    EXPECT_EQ(drop->count(), 0);
}

TEST_F(FrontEndTest, RadioButtonsAndCheckBoxes) {
    add(Kind::Group, "Methods", "", {10, 10, 200, 100}, 0, "group");
    add(Kind::Radio, "3d6", "group", {10, 20, 100, 20}, 0, "radioA");
    add(Kind::Radio, "4d6", "group", {10, 45, 100, 20}, 0, "radioB");
    add(Kind::Radio, "Elsewhere", "", {10, 120, 100, 20}, 0, "radioC");
    add(Kind::CheckBox, "Allow", "", {10, 150, 100, 20}, 0, "check");
    ui.setCheck("radioA", true);
    // Both radio buttons can be checked at once because they have different parents: radioA is in
    // the group, radioC directly on the window.
    ui.setCheck("radioC", true);
    show();
    auto* a = widget<QRadioButton>("radioA");
    auto* b = widget<QRadioButton>("radioB");
    auto* c = widget<QRadioButton>("radioC");
    EXPECT_TRUE(a->isChecked());

    // Choosing B unchecks A in the model and in the widgets, but only the clicked button raises an
    // event.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(take(), Log{"radioB_onClick"});
    EXPECT_TRUE(ui.isChecked("radioB"));
    EXPECT_FALSE(ui.isChecked("radioA"));
    EXPECT_TRUE(ui.isChecked("radioC")) << "radio buttons of another parent stay";
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(c->isChecked());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(take(), Log{"radioB_onClick"}) << "a checked radio reports its click again";
    EXPECT_TRUE(b->isChecked());

    // Leaves the group with no radio button checked. Qt by itself does not let the checked button
    // of an exclusive group be unchecked, so the front end has to see to it that the widget
    // follows the model.
    ui.setCheck("radioB", false);
    EXPECT_FALSE(b->isChecked());

    auto* check = widget<QCheckBox>("check");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(ui.isChecked("check"));
    EXPECT_TRUE(check->isChecked());
    // The second click takes the mark away again. Each of the two clicks gives one event.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(ui.isChecked("check"));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(take(), (Log{"check_onClick", "check_onClick"}));
    // A check set by the program shows in the widget without counting as a click.
    ui.setCheck("check", true);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(take().empty());
}

TEST_F(FrontEndTest, TabsShowTheControlsOfTheSelectedTab) {
    add(Kind::TabControl, "", "", {10, 10, 300, 200}, 0, "tabs");
    add(Kind::TabItem, "Barbarian", "tabs", {}, 0, "tab1");
    // Stands at the same place as "second" on the other page, so only its visibility tells which
    // tab is showing.
    add(Kind::PushButton, "First", "tab1", {10, 40, 80, 24}, 0, "first");
    add(Kind::TabItem, "Bard", "tabs", {}, 0, "tab2");
    add(Kind::PushButton, "Second", "tab2", {10, 40, 80, 24}, 0, "second");
    show();
    auto* bar = static_cast<qelm::qt::TabControlWidget*>(front->widget("tabs"))->bar();
    QWidget* window = front->window(win);
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->tabText(1), "Bard");
    // isVisibleTo() asks whether the control is shown within the window, so a control on a hidden
    // page gives false.
    EXPECT_TRUE(front->widget("first")->isVisibleTo(window));
    EXPECT_FALSE(front->widget("second")->isVisibleTo(window));

    // A click on the selected tab is its click too.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(take(), Log{"tab1_onClick"});
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(ui.selectedTab("tabs"), ui.id("tab2"));
    // The click is logged under the tab item's name and not under the tab control's, and it comes
    // once although the selection changed as well.
    EXPECT_EQ(take(), Log{"tab2_onClick"});
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(take(), Log{"tab2_onClick"});
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_FALSE(front->widget("first")->isVisibleTo(window));
    EXPECT_TRUE(front->widget("second")->isVisibleTo(window));
    QTest::mouseClick(static_cast<QPushButton*>(front->widget("second")), Qt::LeftButton);
    EXPECT_EQ(take(), Log{"second_onClick"});

    // A tab selected by the program turns the page but raises no event, as the check of the log a
    // few lines below confirms.
    ui.selectTab("tab1");
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_TRUE(front->widget("first")->isVisibleTo(window));
    EXPECT_FALSE(front->widget("second")->isVisibleTo(window));
    ui.setEnable("tab2", false);
    EXPECT_FALSE(bar->isTabEnabled(1));
    EXPECT_TRUE(take().empty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_TRUE(take().empty()) << "a disabled tab takes no click";
    // The refused click must leave the selection where it was, in addition to raising nothing.
    EXPECT_EQ(ui.selectedTab("tabs"), ui.id("tab1"));
}

TEST_F(FrontEndTest, SpinnerStepsItsBuddyEdit) {
    add(Kind::EditText, "10", "", {100, 300, 60, 22}, st::ES_NUMBER | st::ES_READONLY, "score");
    // The spinner is given an empty rectangle. Its place comes from its buddy edit, at the right
    // edge because of UDS_ALIGNRIGHT.
    add(Kind::UpDown, "UpDown1", "", {}, st::UDS_SETBUDDYINT | st::UDS_ALIGNRIGHT | st::UDS_ARROWKEYS, "spin");
    ui.setBuddy("spin", "score");
    ui.setRange("spin", 3, 11);
    show();
    auto* spinner = static_cast<qelm::qt::UpDownWidget*>(front->widget("spin"));
    auto* score = widget<QLineEdit>("score");
    // The edit begins at 100 and is 60 wide. QRect::right() names the last pixel inside, hence 100
    // + 60 - 1 = 159.
    EXPECT_EQ(spinner->geometry().right(), 159) << "at the buddy's right edge";
    EXPECT_EQ(score->geometry(), QRect(100, 300, 60 - qelm::qt::UpDownWidget::kWidth, 22)) << "the buddy makes room";

    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui.text("score"), "11");
    EXPECT_EQ(score->text(), "11");
    // One step gives the buddy's change first and then the spinner's own two events.
    EXPECT_EQ(take(), (Log{"score_onChange", "spin_onEvent", "spin_onMouse"}));
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    EXPECT_EQ(score->text(), "11") << "the range ends at 11";
    take();
    // The arrow key goes to the edit, and UDS_ARROWKEYS makes it step the spinner. That works
    // although the edit is read-only and reports the same events as a click on the button.
    QTest::keyClick(score, Qt::Key_Down);
    EXPECT_EQ(score->text(), "10");
    EXPECT_EQ(take(), (Log{"score_onChange", "spin_onEvent", "spin_onMouse"}));
    QTest::mouseClick(spinner->downButton(), Qt::LeftButton);
    EXPECT_EQ(ui.text("score"), "9");
    QTest::keyClicks(score, "5");
    EXPECT_EQ(ui.text("score"), "9") << "the box itself takes no typing";
    take();
    // Merely moving over the spinner raises its mouse event, without a step or a change.
    QTest::mouseMove(spinner->upButton());
    EXPECT_EQ(take(), Log{"spin_onMouse"});
}

TEST_F(FrontEndTest, MultiLineAndRichEdits) {
    add(Kind::MleText, "", "", {10, 10, 200, 60}, 0, "mle");
    ui.setTextLimit("mle", 5);
    add(Kind::RichEdit, "", "", {10, 80, 200, 100}, st::ES_READONLY | st::ES_NOHIDESEL, "rich");
    show();
    auto* mle = widget<QPlainTextEdit>("mle");
    QTest::keyClicks(mle, "ab");
    QTest::keyClick(mle, Qt::Key_Return);
    QTest::keyClicks(mle, "cdef");
    // The line end counts as one character: "ab", the line end and "cd" make five, so "e" and "f"
    // are refused. The five accepted keys give the five change events checked below.
    EXPECT_EQ(ui.text("mle"), "ab\ncd") << "at most five characters";
    EXPECT_EQ(mle->toPlainText(), "ab\ncd");
    EXPECT_EQ(take(), Log(5, "mle_onChange"));

    auto* rich = widget<QPlainTextEdit>("rich");
    ui.setText("rich", "one\r\ntwo");
    // The widget shows "\n" where the model holds "\r\n". The check after the typed key makes sure
    // that the widget's form is not written back into the model.
    EXPECT_EQ(rich->toPlainText(), "one\ntwo");
    EXPECT_TRUE(rich->isReadOnly());
    QTest::keyClicks(rich, "x");
    EXPECT_EQ(ui.text("rich"), "one\r\ntwo");
    EXPECT_EQ(take(), Log{"rich_onChange"}) << "only the program's own change";
    // Appended text reaches the widget too, with its line end turned in the same way.
    ui.appendText("rich", "\r\nthree");
    EXPECT_EQ(rich->toPlainText(), "one\ntwo\nthree");
}

TEST_F(FrontEndTest, ProgressBarAndLabelPicture) {
    add(Kind::ProgressBar, "", "", {10, 10, 200, 20}, 0, "bar");
    add(Kind::CText, "", "", {10, 40, 100, 20}, 0, "picture");
    add(Kind::CText, "", "", {10, 70, 100, 20}, 0, "noPicture");
    // The test writes its own picture into a folder that is removed when dir goes out of scope, so
    // it needs no file from outside.
    QTemporaryDir dir;
    const QString file = dir.filePath("gradient.bmp");
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    ASSERT_TRUE(image.save(file));
    ui.setBitmap("picture", file.toStdString());
    show();
    auto* bar = widget<QProgressBar>("bar");
    // Set after the window is shown, so the range and position have to reach a widget that already
    // exists.
    ui.setRange("bar", 0, 9);
    ui.setProgress("bar", 4);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 9);
    EXPECT_EQ(bar->value(), 4);
    // The picture keeps the file's own 8 by 4 size and is not stretched to the label's 100 by 20.
    EXPECT_EQ(static_cast<qelm::qt::Label*>(front->widget("picture"))->picture().size(), QSize(8, 4));
    EXPECT_TRUE(static_cast<qelm::qt::Label*>(front->widget("noPicture"))->picture().isNull());
}

TEST_F(FrontEndTest, MenusWithAccessKeysAndSubmenus) {
    add(Kind::Menu, "&File", "", {}, 0, qelm::mainWindowControls.fileMenu);
    add(Kind::MenuItem, "New Character", qelm::mainWindowControls.fileMenu, {}, 0, "newItem");
    add(Kind::MenuItem, "Delete Character Files", qelm::mainWindowControls.fileMenu, {}, 0, "deleteItem");
    ui.setEnable("deleteItem", false);
    add(Kind::Menu, "&Modify", "", {}, 0, qelm::mainWindowControls.modifyMenu);
    // A menu whose parent is another menu becomes a submenu. It must not appear in the menu bar,
    // which is why the bar is expected to hold two entries and not three.
    add(Kind::Menu, "DM", qelm::mainWindowControls.modifyMenu, {}, 0, qelm::mainWindowControls.dmMenu);
    add(Kind::MenuItem, "Change Password", qelm::mainWindowControls.dmMenu, {}, 0, "passwordItem");
    show();
    QMenuBar* bar = front->window(win)->menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    // In menus the "&" is passed on to Qt unchanged, because here it does mark the access key,
    // unlike in the captions of other controls.
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    EXPECT_EQ(bar->actions()[1]->text(), "&Modify");
    QMenu* file = front->menu(qelm::mainWindowControls.fileMenu);
    ASSERT_EQ(file->actions().size(), 2);
    EXPECT_EQ(file->actions()[1]->text(), "Delete Character Files");
    EXPECT_FALSE(file->actions()[1]->isEnabled());
    // Qt places a submenu in its parent through the submenu's menuAction(), so the first entry of
    // the parent has to be that very action.
    EXPECT_EQ(front->menu(qelm::mainWindowControls.modifyMenu)->actions().value(0),
              front->menu(qelm::mainWindowControls.dmMenu)->menuAction());

    // Open the menu with its access key and choose an entry with the mouse.
    QTest::keyClick(front->window(win), Qt::Key_F, Qt::AltModifier);
    // The menu may open a moment after the key, so the test waits until it is visible before it
    // works out where to click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(front->action("newItem")).center());
    EXPECT_EQ(take(), Log{"newItem_onClick"});
    // Qt ignores trigger() on a disabled action, so the disabled state set before the window
    // opened must have reached the action.
    front->action("deleteItem")->trigger();
    EXPECT_TRUE(take().empty());
    front->action("passwordItem")->trigger();
    EXPECT_EQ(take(), Log{"passwordItem_onClick"});

    // Disabling a submenu in the model greys out its entry in the parent menu.
    ui.setEnable(qelm::mainWindowControls.dmMenu, false);
    EXPECT_FALSE(front->menu(qelm::mainWindowControls.dmMenu)->menuAction()->isEnabled());
    ui.setEnable("deleteItem", true);
    EXPECT_TRUE(front->action("deleteItem")->isEnabled());
    ui.setText("newItem", "Start Again");
    EXPECT_EQ(front->action("newItem")->text(), "Start Again");
}

TEST_F(FrontEndTest, CloseBoxesHideOrDoNothing) {
    const tk::Id step =
        ui.createEx(Kind::Window, "Step", 0, tk::kDefaultPosition, tk::kDefaultPosition, 300, 200, 0, 0, "step");
    // The class style applies to windows created while it is set. It is put on for "fixed" alone
    // and cleared right after, so "step", made before, keeps its close box.
    ui.setClassStyle(st::CS_NOCLOSE);
    const tk::Id fixed = ui.createEx(Kind::Window, "Worksheet", 0, tk::kDefaultPosition, tk::kDefaultPosition, 300, 200,
                                     st::WS_THICKFRAME | st::WS_SYSMENU, st::WS_EX_DLGMODALFRAME, "fixed");
    ui.setClassStyle(0);
    show();
    ui.openWindow(step);
    ui.openWindow(fixed);
    EXPECT_TRUE(front->window(step)->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(front->window(fixed)->windowFlags() & Qt::WindowCloseButtonHint);

    // Closing the widget must also close the window in the model. Otherwise the two would disagree
    // about whether it is open.
    front->window(step)->close();
    EXPECT_FALSE(ui.isOpen(step));
    EXPECT_FALSE(front->window(step)->isVisible());
    // Without a close box the request is refused, and the window stays open in the model and
    // visible on the screen.
    front->window(fixed)->close();
    EXPECT_TRUE(ui.isOpen(fixed));
    EXPECT_TRUE(front->window(fixed)->isVisible());
    // Closing a window that is not the program's main window does not end the program.
    EXPECT_FALSE(ui.exited());
}

TEST_F(FrontEndTest, TheEventLoopEndsWithTheProgramsExitCode) {
    add(Kind::PushButton, "Quit", "", {10, 10, 80, 24}, 0, "quit");
    onEvent = [this](const std::string& handler) {
        if (handler == "quit_onClick") ui.exitProgram(7);
    };
    // show() is not used here, because runMainWindow opens the window itself and needs only the
    // front end to be in place.
    front = std::make_unique<FrontEnd>(ui);
    // The timer fires only once the event loop runs, that is, after runMainWindow has opened the
    // window. Before that the button has no widget to click.
    QTimer::singleShot(0,
                       [this] { QTest::mouseClick(static_cast<QPushButton*>(front->widget("quit")), Qt::LeftButton); });
    // Blocks in the event loop until the click handler calls exitProgram(7), and then returns that
    // code.
    EXPECT_EQ(ui.runMainWindow(win), 7);
    EXPECT_EQ(take(), Log{"quit_onClick"});
    // The widget outlives the program's end, so a late click can still reach it. The model must
    // not run the handler any more.
    QTest::mouseClick(static_cast<QPushButton*>(front->widget("quit")), Qt::LeftButton);
    EXPECT_TRUE(take().empty()) << "nothing runs once the program has ended";
}

TEST_F(FrontEndTest, ClosingTheMainWindowEndsTheProgram) {
    const tk::Id step =
        ui.createEx(Kind::Window, "Step", 0, tk::kDefaultPosition, tk::kDefaultPosition, 300, 200, 0, 0, "step");
    front = std::make_unique<FrontEnd>(ui);
    // Capturing by reference is fine here, since the timer fires inside runMainWindow, before this
    // test's locals go out of scope.
    QTimer::singleShot(0, [&] {
        ui.openWindow(step);
        // The main window closes while "Step" is still open. The loop must end all the same and
        // not wait for the last window.
        front->window(win)->close();
    });
    // A program ended by closing its main window, without a call to exitProgram, returns 0.
    EXPECT_EQ(ui.runMainWindow(win), 0);
    EXPECT_TRUE(ui.exited());
    EXPECT_FALSE(front->window(win)->isVisible());
}

}  // namespace
