// The keys a player presses on a focused check box, radio button, text box of several lines,
// list box and drop-down list, through the real widgets: each does what the model's key does,
// whatever the timing of the keys.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "program_widgets.h"
#include "qt/widgets.h"
#include "random/generator_window.h"
#include "sheet/preview_page2.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/class_data.h"
#include "steps/class_tabs_controls.h"
#include "steps/tapestry_window.h"

namespace qelm::control_keys_test {
namespace {

class ControlKeysTest : public qt_test::ProgramWidgetsTest {
protected:
    ControlKeysTest() { app.ui.openWindow(mainWindow); }
    ~ControlKeysTest() override { QGuiApplication::styleHints()->setKeyboardInputInterval(interval_); }

    // Opens a window as the player meets it: shown and active, so that its widgets get their keys.
    void shown(std::string_view window) {
        app.ui.openWindow(window);
        qt::WindowWidget* w = front.window(window);
        ASSERT_NE(w, nullptr) << window;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << window;
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << window;
    }
    // The widget of a control, given the focus as Tab gives it.
    template <class W>
    W* focusOn(std::string_view control) {
        auto* w = qobject_cast<W*>(front.widget(control));
        EXPECT_NE(w, nullptr) << control;
        if (w) w->setFocus(Qt::TabFocusReason);
        return w;
    }
    // The race drop-down of Step One, focused, holding the eight rows the cases below walk:
    // Human, Elf, Half Elf, Gnome, Halfling, Dwarf, Half Orc, Other (so that they walk the same
    // rows whatever races the race table holds).
    QComboBox* raceDropDown() {
        click(mainWindowControls.stepOneButton);
        shown(tapestryWindow);
        const std::string_view list = tapestryControls.raceList;
        while (app.ui.getCount(list) > 0) app.ui.deleteRow(list, 1);
        app.ui.addItem(list, {"Human", "Elf", "Half Elf", "Gnome", "Halfling", "Dwarf", "Half Orc", "Other"});
        auto* combo = focusOn<QComboBox>(list);
        EXPECT_TRUE(combo && combo->count() == 8);
        return combo && combo->count() == 8 ? combo : nullptr;
    }
    bool ticked(std::string_view control) {
        auto* b = qobject_cast<QAbstractButton*>(front.widget(control));
        return b && b->isChecked();
    }

private:
    int interval_ = QGuiApplication::styleHints()->keyboardInputInterval();
};

// Space ticks a focused check box once and takes the tick away again; a focused radio button it
// chooses, unticking the others of its group, and the window's handler runs as for a click:
// point allocation enables the spinners and disables the roll, a dice method gives the roll
// back. Space on the radio button already chosen keeps it chosen. Widget and model agree.
TEST_F(ControlKeysTest, SpaceTicksACheckBoxAndChoosesARadioButtonAsAClick) {
    shown(randomGeneratorWindow);
    const std::string_view profile = generatorControls.randomProfileCheck;
    QAbstractButton* box = focusOn<QAbstractButton>(profile);
    ASSERT_NE(box, nullptr);
    for (const bool after : {true, false, true}) {
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(app.ui.isChecked(profile), after);
        EXPECT_EQ(ticked(profile), after);
    }
    QTest::keyClick(box, Qt::Key_X);
    EXPECT_TRUE(app.ui.isChecked(profile)) << "a letter ticks nothing";

    shown(abilityClassWindow);
    const auto& a = abilityScoresControls;
    struct Press {
        std::string_view radio;
        bool rollEnabled;
    };
    for (const Press press : {Press{a.pointAllocationRadio, false}, Press{a.fiveDiceDropHighestLowestRadio, true},
                              Press{a.fiveDiceDropHighestLowestRadio, true}}) {
        QAbstractButton* radio = focusOn<QAbstractButton>(press.radio);
        ASSERT_NE(radio, nullptr);
        QTest::keyClick(radio, Qt::Key_Space);
        for (std::string_view other : {a.pointAllocationRadio, a.fiveDiceDropHighestLowestRadio}) {
            EXPECT_EQ(app.ui.isChecked(other), other == press.radio) << press.radio << " then " << other;
            EXPECT_EQ(ticked(other), other == press.radio) << press.radio << " then " << other;
        }
        EXPECT_EQ(app.ui.isEnabled(a.rollButton), press.rollEnabled) << press.radio;
        EXPECT_EQ(app.ui.isEnabled(a.strengthSpinner), !press.rollEnabled) << press.radio;
        EXPECT_EQ(front.widget(a.rollButton)->isEnabled(), press.rollEnabled) << press.radio;
    }
}

// Tab in a text box of several lines moves the focus on, as from every other control, and
// types nothing; a text with a tab put into the box whole (a paste) keeps all but the tab, in
// the box as in the model; Enter starts a new line.
TEST_F(ControlKeysTest, TabInATextBoxMovesTheFocusAndNeverTypesATab) {
    shown(previewPage2Window);
    const std::string_view box = previewPage2Controls.descriptionBox;
    auto* edit = focusOn<QPlainTextEdit>(box);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("Brom"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), edit) << "Tab moves the focus on";
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Brom"));
    EXPECT_EQ(app.ui.text(box), "Brom");

    edit->setFocus(Qt::TabFocusReason);
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(QStringLiteral("\tguards"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Bromguards"));
    EXPECT_EQ(app.ui.text(box), "Bromguards");
    EXPECT_EQ(app.ch.identity.characterDescription, "Bromguards");

    edit->setFocus(Qt::TabFocusReason);
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("north"));
    EXPECT_EQ(app.ui.text(box), "Bromguards\nnorth");
}

// Each press of a letter on a drop-down list or a list box moves to the next row that begins
// with it, round from the top, whether the keys come at once, with Qt's search interval at
// 0 (keys of the same millisecond would join into one search), or each after the last search
// has ended; a letter that no row begins with moves nothing, and the next searches afresh.
TEST_F(ControlKeysTest, EachPressOfALetterMovesToTheNextRowBeginningWithItWhateverTheTiming) {
    struct Timing {
        const char* name;
        int interval;  // Qt's keyboard search interval, in milliseconds
        int wait;      // between two keys
    };
    const Timing timings[] = {{"at once", 400, 0}, {"interval 0", 0, 0}, {"one at a time", 5, 20}};
    struct Case {
        const char* keys;
        int from;
        std::vector<int> chosen;  // after each key
    };
    const Case races[] = {{"hhhhh", 0, {1, 3, 5, 7, 1}},
                          {"hH", 3, {5, 7}},
                          {"xh", 3, {3, 5}},
                          {"he", 1, {3, 2}},
                          {"ee", 0, {2, 2}},
                          {"gd", 8, {4, 6}}};
    const std::string_view raceList = tapestryControls.raceList;
    QComboBox* combo = raceDropDown();
    ASSERT_NE(combo, nullptr);
    for (const Timing& t : timings) {
        QGuiApplication::styleHints()->setKeyboardInputInterval(t.interval);
        for (const Case& c : races) {
            app.ui.chooseRow(raceList, c.from);
            QTest::qWait(t.interval + 5);  // the last case's search has ended
            combo->setFocus(Qt::TabFocusReason);
            std::vector<int> chosen, shown;
            for (const char* k = c.keys; *k != 0; ++k) {
                QTest::keyClick(combo, *k, Qt::NoModifier, t.wait);
                chosen.push_back(app.ui.chosenRow(raceList));
                shown.push_back(combo->currentIndex() + 1);
            }
            EXPECT_EQ(chosen, c.chosen) << t.name << ": keys " << c.keys << " from " << c.from;
            EXPECT_EQ(shown, c.chosen) << t.name << ": keys " << c.keys << " from " << c.from;
        }
    }

    // A list box: the generator's classes, each press of the initial that most rows share on
    // to the next row that begins with it.
    app.ui.userClick(mainWindowControls.newCharacterItem);  // Create Random, offered again
    click(mainWindowControls.createRandomButton);
    shown(randomGeneratorWindow);
    const std::string_view classes = generatorControls.classList;
    auto* list = focusOn<QListWidget>(classes);
    ASSERT_NE(list, nullptr);
    std::map<QChar, std::vector<int>> rowsOf;  // the rows, from 1, by their initial
    for (int k = 0; k < list->count(); ++k) rowsOf[list->item(k)->text().front().toLower()].push_back(k + 1);
    const auto most = std::max_element(rowsOf.begin(), rowsOf.end(),
                                       [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    ASSERT_TRUE(most != rowsOf.end() && most->second.size() >= 2U);
    const char letter = static_cast<char>(most->first.unicode());
    std::vector<int> expected = most->second;
    expected.push_back(expected.front());  // round from the top
    for (const Timing& t : timings) {
        QGuiApplication::styleHints()->setKeyboardInputInterval(t.interval);
        app.ui.chooseRow(classes, 0);
        QTest::qWait(t.interval + 5);
        list->setFocus(Qt::TabFocusReason);
        std::vector<int> chosen, shown;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            QTest::keyClick(list, letter, Qt::NoModifier, t.wait);
            chosen.push_back(app.ui.chosenRow(classes));
            shown.push_back(list->currentRow() + 1);
        }
        EXPECT_EQ(chosen, expected) << t.name << ": key " << letter;
        EXPECT_EQ(shown, expected) << t.name << ": key " << letter;
    }
}

// The keys that move through a closed drop-down list are those of a list box, from the row
// chosen or from before the first when none is: Up or Down from none takes the first row, End
// the last, Home the first, and a page key moves by the rows the open list shows, to the last
// or the first row of that page. Widget and model agree.
TEST_F(ControlKeysTest, TheKeysOfAClosedDropDownListAreThoseOfAListBox) {
    const std::string_view raceList = tapestryControls.raceList;
    QComboBox* combo = raceDropDown();
    ASSERT_NE(combo, nullptr);
    combo->setMaxVisibleItems(4);
    struct Press {
        int from;
        Qt::Key key;
        int reached;
    };
    const Press presses[] = {{0, Qt::Key_Up, 1},       {0, Qt::Key_Down, 1},     {0, Qt::Key_End, 8},
                             {5, Qt::Key_Home, 1},     {2, Qt::Key_Down, 3},     {2, Qt::Key_Up, 1},
                             {1, Qt::Key_PageDown, 4}, {4, Qt::Key_PageDown, 7}, {7, Qt::Key_PageDown, 8},
                             {7, Qt::Key_PageUp, 4},   {2, Qt::Key_PageUp, 1},   {8, Qt::Key_Down, 8}};
    for (const Press& p : presses) {
        app.ui.chooseRow(raceList, p.from);
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, p.key);
        EXPECT_EQ(app.ui.chosenRow(raceList), p.reached) << "key " << p.key << " from " << p.from;
        EXPECT_EQ(combo->currentIndex() + 1, p.reached) << "key " << p.key << " from " << p.from;
        EXPECT_FALSE(combo->view()->isVisible()) << "key " << p.key << " from " << p.from;
        if (p.reached != p.from) {  // the race chosen as a click chooses it
            EXPECT_EQ(label(tapestryControls.currentRaceText), app.ch.identity.raceName)
                << "key " << p.key << " from " << p.from;
            EXPECT_EQ(app.session.positions.selectedRow, p.reached) << "key " << p.key << " from " << p.from;
        }
    }
}

// In the open list of a drop-down list each letter moves the list by the same rule, whatever
// the timing, without choosing; Enter takes the row it stands on, Escape leaves the choice and
// closes the open list alone, not the window.
TEST_F(ControlKeysTest, ALetterInTheOpenListOfADropDownListFindsTheNextRowBeginningWithIt) {
    const std::string_view raceList = tapestryControls.raceList;
    QComboBox* combo = raceDropDown();
    ASSERT_NE(combo, nullptr);
    QGuiApplication::styleHints()->setKeyboardInputInterval(400);
    QAbstractItemView* view = combo->view();
    struct Case {
        int from;
        const char* keys;
        int standsOn;  // from 1, after the keys
        Qt::Key close;
        int chosen;
    };
    const Case cases[] = {{0, "hh", 3, Qt::Key_Return, 3},
                          {3, "xh", 5, Qt::Key_Return, 5},
                          {1, "ha", 3, Qt::Key_Return, 3},
                          {2, "hhhh", 1, Qt::Key_Return, 1},
                          {6, "g", 4, Qt::Key_Escape, 6}};
    for (const Case& c : cases) {
        app.ui.chooseRow(raceList, c.from);
        combo->setFocus(Qt::TabFocusReason);
        combo->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); })) << c.keys;
        for (const char* k = c.keys; *k != 0; ++k) QTest::keyClick(view, *k);
        EXPECT_EQ(view->currentIndex().row() + 1, c.standsOn) << c.keys << " from " << c.from;
        EXPECT_EQ(app.ui.chosenRow(raceList), c.from) << c.keys << " from " << c.from << ": nothing chosen yet";
        QTest::keyClick(view, c.close);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); })) << c.keys;
        EXPECT_EQ(app.ui.chosenRow(raceList), c.chosen) << c.keys << " from " << c.from;
        EXPECT_EQ(combo->currentIndex() + 1, c.chosen) << c.keys << " from " << c.from;
        EXPECT_TRUE(app.ui.isOpen(tapestryWindow)) << c.keys << " from " << c.from;
    }
}

// The name of the control whose widget holds the keyboard focus, as the player sees it, and the
// one the model puts it on; "none" for none.
std::string shownFocus(const qt::FrontEnd& front, const tk::Toolkit& ui) {
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id)
            if (front.widget(id) == w && ui.control(id).kind != tk::Kind::Window) return ui.control(id).name;
    return "none";
}
std::string modelFocus(const tk::Toolkit& ui, std::string_view window) {
    const tk::Id id = ui.focusOf(window);
    return id != 0 ? ui.control(id).name : "none";
}

// The keyboard focus stands on one control in the widgets and in the model alike: where the
// window opens it, where Tab and Backtab take it, where a click puts it; an arrow on a push
// button moves nothing; a tab page left, or a control the program greys out, passes it on; a
// key a list leaves unanswered (F5) stays the list's and never reaches the tab control.
TEST_F(ControlKeysTest, TheFocusStandsWhereTheModelPutsIt) {
    shown(abilityClassWindow);
    const auto& a = abilityScoresControls;
    const auto& t = classTabsControls;
    auto both = [&] {
        const std::string shown = shownFocus(front, app.ui);
        EXPECT_EQ(shown, modelFocus(app.ui, abilityClassWindow));
        return shown;
    };
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, key, modifiers);
    };
    EXPECT_EQ(both(), a.rollButton) << "the window opens on its first control";
    std::vector<std::string> walked;
    for (int k = 0; k < 3; ++k) {
        press(Qt::Key_Tab);
        walked.push_back(both());
    }
    EXPECT_EQ(walked,
              (std::vector<std::string>{std::string(a.strengthEdit), std::string(a.dexterityEdit), "EditText950"}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(both(), a.dexterityEdit);

    QTest::mouseClick(front.widget(a.rollButton), Qt::LeftButton);
    EXPECT_EQ(both(), a.rollButton) << "a click gives a push button the focus";
    for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        press(arrow);
        EXPECT_EQ(both(), a.rollButton) << "an arrow on a push button moves nothing";
    }

    auto* bar = static_cast<qt::TabControlWidget*>(front.widget(t.classTabs))->bar();
    auto clickTab = [&](std::string_view tab) {
        const auto& items = app.ui.control(t.classTabs).children;
        const auto at = std::find(items.begin(), items.end(), app.ui.id(tab)) - items.begin();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(at)).center());
    };
    const ClassInfo& sorcerer = *findClass(ClassCode::Sorcerer);
    clickTab(sorcerer.tabItem);
    QTest::mouseClick(static_cast<QListWidget*>(front.widget(sorcerer.alignmentList))->viewport(), Qt::LeftButton, {},
                      QPoint(2, 2));
    EXPECT_EQ(both(), sorcerer.alignmentList) << "a click gives a list the focus";
    press(Qt::Key_F5);
    EXPECT_EQ(both(), sorcerer.alignmentList) << "a key the list leaves stays the list's";
    clickTab(findClass(ClassCode::Wizard)->tabItem);
    const std::string passed = both();
    EXPECT_NE(passed, sorcerer.alignmentList) << "the page left passes the focus on";
    EXPECT_NE(passed, "none");

    QTest::mouseClick(front.widget(a.strengthEdit), Qt::LeftButton);
    EXPECT_EQ(both(), a.strengthEdit);
    app.ui.setEnable(a.strengthEdit, false);
    EXPECT_EQ(both(), a.dexterityEdit) << "a control greyed out passes the focus on";
}

// Every widget takes the focus as the model's rule for its kind says: by a click on it (an edit,
// a list, a button, a box) and by Tab (those, and a tab control's row of tabs; of a group of
// radio buttons only its stop); a label, a group box, a picture or a bar takes none.
TEST_F(ControlKeysTest, EveryWidgetTakesTheFocusAsItsKindDoes) {
    int seen = 0;
    for (tk::Id window : app.ui.windows()) {
        app.ui.openWindow(window);
        for (tk::Id id = 1; static_cast<std::size_t>(id) <= app.ui.controlCount(); ++id) {
            const tk::Control& c = app.ui.control(id);
            QWidget* w = c.window == window && c.kind != tk::Kind::Window && c.kind != tk::Kind::TabItem
                             ? front.widget(id)
                             : nullptr;
            if (!w) continue;
            if (c.kind == tk::Kind::TabControl) w = static_cast<qt::TabControlWidget*>(w)->bar();
            const Qt::FocusPolicy policy = w->focusPolicy();
            EXPECT_EQ((policy & Qt::ClickFocus) == Qt::ClickFocus, tk::takesClickFocus(c.kind)) << c.name;
            const bool byTab = c.kind == tk::Kind::Radio ? app.ui.isTabStop(id) : tk::takesTabFocus(c.kind);
            if (c.kind != tk::Kind::Radio || app.ui.isShown(id)) {
                EXPECT_EQ((policy & Qt::TabFocus) == Qt::TabFocus, byTab) << c.name;
            }
            ++seen;
        }
        if (window != app.ui.mainWindow()) app.ui.closeWindow(window);
    }
    EXPECT_GT(seen, 500) << "every window's widgets";
}

}  // namespace
}  // namespace qelm::control_keys_test
