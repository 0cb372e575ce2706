// The program's own main window through the front end: made at start, as its layout gives it.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/widgets.h"

#include "app/layout.h"
#include "program_widgets.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/purchase_menu.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "unit/race_class_names.h"

namespace {

using qelm::ClassCode;
using qelm::Race;

using qelm::qt::FrontEnd;

// The captions keep the order of the actions and none is skipped, so comparing two such lists
// checks order, number and wording at once.
QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << a->text();
    return out;
}

// Each test starts with the main window open, works its widgets and checks the model and the
// widgets together. Message boxes don't wait for a player here: the answers queued in
// platform.messageAnswers are given to them, and what they asked is kept in platform.messages.
class MainWindowTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    MainWindowTest() { app.ui.openWindow(qelm::mainWindow); }
};

TEST_F(MainWindowTest, OnlyTheMainWindowIsMadeAtStart) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::mainWindow)));
    // Counted so that the loop can't pass by having found no other window.
    int others = 0;
    for (tk::Id w : app.ui.windows()) {
        if (app.ui.control(w).name == qelm::mainWindow) continue;
        EXPECT_FALSE(front.realised(w)) << app.ui.control(w).name;
        ++others;
    }
    EXPECT_GT(others, 0) << "the other windows exist in the model all the same";
}

TEST_F(MainWindowTest, EveryControlShowsAsTheLayoutGivesIt) {
    qelm::qt::WindowWidget* window = front.window(qelm::mainWindow);
    EXPECT_EQ(window->windowTitle(), "Vuvidired Ozuvuva");
    // The size is that of the whole window with its frame, not of the client area.
    EXPECT_EQ(window->frameGeometry().size(), QSize(633, 498));
    EXPECT_EQ(window->client()->palette().color(QPalette::Window), QColor(83, 123, 172));
    int shown = 0;
    for (tk::Id id : app.ui.control(qelm::mainWindow).children) {
        const tk::Control& c = app.ui.control(id);
        // Menus have no geometry among the controls; MenusWithTheirAccessKeys checks them.
        if (c.kind == tk::Kind::Menu) continue;
        QWidget* w = front.widget(id);
        ASSERT_NE(w, nullptr) << c.text;
        EXPECT_EQ(w->geometry(), QRect(c.x, c.y, c.width, c.height)) << c.text;
        // Apart from menus, the window's children must be labels or buttons: the second cast is
        // not checked, so another kind of control in the layout needs a case of its own here.
        const QString text =
            qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QAbstractButton*>(w)->text();
        EXPECT_EQ(text.toStdString(), c.text);
        const tk::Font font = c.font.value_or(tk::defaultControlFont());
        QFont named = w->font();  // the face by its name, as Qt resolves it
        named.setFamily(QString::fromStdString(font.face));
        // Both families go through QFontInfo, so the check also holds where the face is not
        // installed and Qt puts another in its place.
        EXPECT_EQ(QFontInfo(w->font()).family(), QFontInfo(named).family()) << c.text;
        // Points become pixels at 96 to the inch, rounded: 14 * 96 / 72 = 18.67 gives 19, and 10 *
        // 96 / 72 = 13.33 gives 13. Every other size is expected at 11, which fits 8 points
        // (10.67).
        EXPECT_EQ(w->font().pixelSize(), font.points == 14 ? 19 : font.points == 10 ? 13 : 11) << c.text;
        EXPECT_EQ(w->font().bold(), (font.attributes & tk::attr::Bold) != 0) << c.text;
        // Only a control with a background of its own is checked.
        if (c.background) {
            EXPECT_EQ(w->palette().color(QPalette::Window),
                      QColor(tk::red(*c.background), tk::green(*c.background), tk::blue(*c.background)))
                << c.text;
        }
        // Asks whether the control would show once the window does, so the answer doesn't hang on
        // the window being on the screen already.
        EXPECT_TRUE(w->isVisibleTo(window));
        ++shown;
    }
    // A control added to the layout or taken from it changes this number; it also shows that the
    // loop didn't run over an empty window.
    EXPECT_EQ(shown, 17);
    EXPECT_EQ(front.widget(qelm::mainWindowControls.stepOneButton)->toolTip(),
              "To create a character start by clicking here.");
    EXPECT_TRUE(front.widget(qelm::mainWindowControls.stepTwoButton)->toolTip().isEmpty());
    EXPECT_FALSE(static_cast<qelm::qt::Label*>(front.widget(qelm::mainWindowControls.trademarkText))->picture().isNull());
}

// The menu bar shows the window's menus and each menu its items and menus, in the layout's
// order, by their captions with the access keys marked ("&File"). The captions themselves are
// recorded with the fixed texts (tests/fixed_texts.txt).
TEST_F(MainWindowTest, MenusWithTheirAccessKeys) {
    // The model's side of the comparison: the captions of a parent's direct children, leaving out
    // those that are neither menus nor items, such as the window's buttons.
    auto captions = [&](tk::Id parent) {
        QStringList out;
        for (tk::Id id : app.ui.control(parent).children) {
            const tk::Control& c = app.ui.control(id);
            if (c.kind == tk::Kind::Menu || c.kind == tk::Kind::MenuItem) out << qelm::qt::qstr(c.text);
        }
        return out;
    };
    const QStringList onTheBar = texts(front.window(qelm::mainWindow)->menuBar()->actions());
    EXPECT_EQ(onTheBar, captions(app.ui.id(qelm::mainWindow)));
    ASSERT_FALSE(onTheBar.isEmpty());
    for (const QString& menu : onTheBar) EXPECT_TRUE(menu.startsWith('&')) << menu.toStdString();
    int menus = 0;
    // Goes through the ids one by one from the window's own up to the first that doesn't exist, so
    // that menus inside menus are met as well as those on the bar. This relies on ids being given
    // without gaps; menus of other windows are passed over by their window.
    for (tk::Id id = app.ui.id(qelm::mainWindow); app.ui.exists(id); ++id) {
        const tk::Control& c = app.ui.control(id);
        if (c.kind != tk::Kind::Menu || c.window != app.ui.id(qelm::mainWindow)) continue;
        ++menus;
        ASSERT_NE(front.menu(id), nullptr) << c.name;
        EXPECT_EQ(texts(front.menu(id)->actions()), captions(id)) << c.name;
    }
    EXPECT_GT(menus, onTheBar.size()) << "a menu within a menu";
    EXPECT_FALSE(front.action(qelm::mainWindowControls.deleteCharacterFilesItem)->isEnabled());
}

TEST_F(MainWindowTest, ExitButtonAsksAndEnds) {
    auto* exit = static_cast<QPushButton*>(front.widget(qelm::mainWindowControls.exitButton));
    // The answer has to be queued before the click, as the question is asked and answered before
    // mouseClick returns.
    platform.messageAnswers.push_back(tk::Answer::Cancel);
    QTest::mouseClick(exit, Qt::LeftButton);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Exit Program?");
    EXPECT_FALSE(app.ui.exited());

    // Space and Enter on the focused button ask once a press.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // Emptied for each key, so that a size of 1 counts this key's question alone.
        platform.messages.clear();
        platform.messageAnswers.push_back(tk::Answer::Cancel);
        exit->setFocus();
        QTest::keyClick(exit, key);
        ASSERT_EQ(platform.messages.size(), 1u) << key;
        EXPECT_EQ(platform.messages[0].title, "Exit Program?");
        EXPECT_FALSE(app.ui.exited());
    }

    platform.messageAnswers.push_back(tk::Answer::Ok);
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_TRUE(app.ui.exited());
    EXPECT_EQ(app.ui.exitCode(), 0);
}

// A step window closed by its close box gives its step button back, with the main window's
// keyboard focus: a click (or Enter) opens the step again, as a second opening of its window.
TEST_F(MainWindowTest, AStepWindowClosedByItsCloseBoxCanBeOpenedAgain) {
    auto* stepOne = static_cast<QPushButton*>(front.widget(qelm::mainWindowControls.stepOneButton));
    QTest::mouseClick(stepOne, Qt::LeftButton);
    qelm::qt::WindowWidget* tapestry = front.window(qelm::tapestryWindow);
    ASSERT_NE(tapestry, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tapestry));
    EXPECT_FALSE(stepOne->isEnabled());
    // Asks the window for the focus it remembers, not the application, since Step One's window may
    // be the active one by now.
    EXPECT_EQ(front.window(qelm::mainWindow)->focusWidget(), front.widget(qelm::mainWindowControls.stepTwoButton))
        << "the focus left Step One as it was greyed out";
    // Closing only hides the window: the same pointer is used again below, when the second click
    // shows it once more.
    tapestry->close();  // the close box
    EXPECT_FALSE(tapestry->isVisible());
    EXPECT_TRUE(stepOne->isEnabled());
    EXPECT_EQ(front.window(qelm::mainWindow)->focusWidget(), stepOne);
    EXPECT_FALSE(front.widget(qelm::mainWindowControls.createRandomButton)->isEnabled())
        << "Create Random stays as it was";
    QTest::mouseClick(stepOne, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tapestry));
    EXPECT_FALSE(stepOne->isEnabled());
    EXPECT_TRUE(platform.messages.empty());
}

// Step Two opens on the first class's tab (the Barbarian's); a click on that tab chooses the
// class all the same.
TEST_F(MainWindowTest, AClickOnTheSelectedClassTabChoosesTheClass) {
    // Step One is marked done directly, so that Step Two can be opened without playing it.
    app.ch.progress.stepOneDone = 1;
    QTest::mouseClick(static_cast<QPushButton*>(front.widget(qelm::mainWindowControls.stepTwoButton)), Qt::LeftButton);
    ASSERT_TRUE(app.ui.isOpen(qelm::abilityClassWindow));
    auto* tabs = static_cast<qelm::qt::TabControlWidget*>(front.widget(qelm::classTabsControls.classTabs));
    const ClassCode first = qelm::kClassOrder.front();
    // The tab is already the current one, so the click changes no index and QTabBar sends no
    // currentChanged; the choice has to come from the click itself.
    ASSERT_EQ(tabs->bar()->currentIndex(), 0);
    EXPECT_EQ(tabs->bar()->tabText(0).trimmed().toStdString(), qelm::classNameOf(first));
    // Opening the window alone must not have chosen the class, or the check after the click would
    // prove nothing.
    EXPECT_NE(app.ch.classes.firstClass(), first);
    QTest::mouseClick(tabs->bar(), Qt::LeftButton, {}, tabs->bar()->tabRect(0).center());
    EXPECT_EQ(app.ch.classes.firstClass(), first);
}

// After New Character the windows shown again show nothing of the last character: Step One
// no race adjustments or traits, the weapon shop no weapon's figures.
TEST_F(MainWindowTest, ANewCharacterSeesNothingOfTheLast) {
    auto label = [&](std::string_view name) { return qobject_cast<QLabel*>(front.widget(name))->text(); };
    auto* stepOne = static_cast<QPushButton*>(front.widget(qelm::mainWindowControls.stepOneButton));
    QTest::mouseClick(stepOne, Qt::LeftButton);
    auto* races = qobject_cast<QComboBox*>(front.widget(qelm::tapestryControls.raceList));
    ASSERT_NE(races, nullptr);
    // The second condition stops at the last row, so a list without "Dwarf" fails the check below
    // instead of looping for ever.
    while (races->currentText() != "Dwarf" && races->currentIndex() + 1 < races->count())
        QTest::keyClick(races, Qt::Key_Down);  // down to Dwarf
    EXPECT_EQ(races->currentText(), "Dwarf");
    // The trait has to be shown now for its absence after New Character to mean anything.
    EXPECT_EQ(label(qelm::tapestryControls.trait1Text), "Darkvision");
    QTest::mouseClick(static_cast<QPushButton*>(front.widget(qelm::tapestryControls.finishedButton)), Qt::LeftButton);
    EXPECT_EQ(app.ch.progress.stepOneDone, 1);
    // A weapon looked at in the shop.
    app.ui.openWindow(qelm::startingMoneyWindow);
    // The order matters: each button is looked up only when its turn comes, after the clicks
    // before it have led to its window, from the money roll to the purchase menu and on to the
    // shop.
    for (std::string_view button : {qelm::startingMoneyControls.rollButton, qelm::startingMoneyControls.finishedButton,
                                    qelm::purchaseMenuControls.buyWeaponsButton})
        QTest::mouseClick(static_cast<QPushButton*>(front.widget(button)), Qt::LeftButton);
    ASSERT_TRUE(app.ui.isOpen(qelm::weaponShopWindow));
    // The weapon class comes first, as row 6 is the Sickle within the list for that class.
    app.ui.userChoose(qelm::weaponShopControls.weaponClassList, 1);
    app.ui.userChoose(qelm::weaponShopControls.weaponList, 6);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponNameText), "Sickle");

    front.action(qelm::mainWindowControls.newCharacterItem)->trigger();  // New Character
    EXPECT_EQ(front.window(qelm::mainWindow)->focusWidget(), stepOne) << "the new character starts at Step One";
    QTest::mouseClick(stepOne, Qt::LeftButton);
    // The window was already made for the last character, so its labels would still hold the
    // Dwarf's texts, "Darkvision" among them, had nothing cleared them.
    EXPECT_TRUE(front.window(qelm::tapestryWindow)->isVisible());
    for (std::string_view text :
         {qelm::tapestryControls.strengthAdjustmentText, qelm::tapestryControls.constitutionAdjustmentText,
          qelm::tapestryControls.charismaAdjustmentText, qelm::tapestryControls.trait1Text,
          qelm::tapestryControls.trait5Text})
        EXPECT_EQ(label(text), "") << text;
    app.ui.closeWindow(qelm::tapestryWindow);
    app.ui.openWindow(qelm::startingMoneyWindow);
    // The same way into the shop as before, but with no weapon chosen this time, so "Sickle" and
    // its figures could only be left over.
    for (std::string_view button : {qelm::startingMoneyControls.rollButton, qelm::startingMoneyControls.finishedButton,
                                    qelm::purchaseMenuControls.buyWeaponsButton})
        QTest::mouseClick(static_cast<QPushButton*>(front.widget(button)), Qt::LeftButton);
    EXPECT_TRUE(front.window(qelm::weaponShopWindow)->isVisible());
    for (std::string_view text : {qelm::weaponShopControls.weaponNameText, qelm::weaponShopControls.weaponDamageText,
                                  qelm::weaponShopControls.weaponCriticalText, qelm::weaponShopControls.weaponTypeText,
                                  qelm::weaponShopControls.weaponProficientText})
        EXPECT_EQ(label(text), "") << text;
}

}  // namespace

namespace {

// The picture is read by the reader its suffix names, without asking the image format
// plugins: the same pixels as Qt's own recognition of the file. A file whose suffix does not
// name its format is still recognised.
TEST_F(MainWindowTest, ThePictureReadsAsQtRecognisesIt) {
    const QString path = QString::fromStdString(app.ui.control(qelm::mainWindowControls.trademarkText).bitmap);
    const QImage recognised = QPixmap(path).toImage();
    // Two null images compare equal, so without this check a file that can't be read would pass
    // the comparisons below.
    ASSERT_FALSE(recognised.isNull()) << path.toStdString();
    EXPECT_EQ(qelm::qt::readPicture(path).toImage(), recognised);
    // The label must have got its picture with the same pixels, not only the function called
    // directly.
    EXPECT_EQ(static_cast<qelm::qt::Label*>(front.widget(qelm::mainWindowControls.trademarkText))->picture().toImage(),
              recognised);

    // PNG data under a .bmp name: the reader picked by the suffix can't read it, so the picture
    // must come from recognising the contents.
    const QString misnamed = folder.filePath(QStringLiteral("picture.bmp"));
    QImage drawn(12, 8, QImage::Format_RGB32);
    drawn.fill(QColor(24, 153, 231));
    ASSERT_TRUE(drawn.save(misnamed, "PNG"));
    EXPECT_EQ(qelm::qt::readPicture(misnamed).toImage(), QPixmap(misnamed).toImage());
    EXPECT_FALSE(qelm::qt::readPicture(misnamed).isNull());
    // A file that doesn't exist gives a null picture.
    EXPECT_TRUE(qelm::qt::readPicture(folder.filePath(QStringLiteral("none.bmp"))).isNull());
}

// The menu bar's overflow button, shown when its menus do not fit, has the style's own icon.
TEST_F(MainWindowTest, TheMenuBarsOverflowButtonShowsTheStylesIcon) {
    QMenuBar* bar = front.window(qelm::mainWindow)->menuBar();
    // QMenuBar makes this button itself as its child, so it is found by type and not through the
    // front end.
    auto* overflow = bar->findChild<QToolButton*>();
    ASSERT_NE(overflow, nullptr);
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // The application's style is a proxy, so the icon to expect is taken from the style beneath
    // it, free of anything the proxy changes.
    const QIcon own = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(own.isNull());
    EXPECT_FALSE(overflow->icon().isNull());
    // QIcon has no equality operator, so the icons are compared by the pixels they draw at two
    // sizes, and then by the sizes they offer.
    for (int size : {16, 32}) EXPECT_EQ(overflow->icon().pixmap(size).toImage(), own.pixmap(size).toImage()) << size;
    EXPECT_EQ(overflow->icon().availableSizes(), own.availableSizes());
}

}  // namespace
