#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_platform.h"
#include "toolkit/reading_order.h"
#include "toolkit/toolkit.h"

namespace {

using tk::Event;
using tk::Kind;
namespace st = tk::style;

// A small window with one control of each kind that has rules, and a log of the events
// raised on them.
class ToolkitTest : public ::testing::Test {
protected:
    ToolkitTest() : ui(platform) {
        win = ui.createEx(Kind::Window, "Test", 0, tk::kDefaultPosition, tk::kDefaultPosition, 300, 200, 0, 0, "win");
        ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, 0, 0, "edit");
        ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, st::ES_NUMBER, 0, "digits");
        ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, st::ES_LOWERCASE, 0, "lower");
        ui.createEx(Kind::EditText, "5", win, 0, 0, 50, 20, st::ES_NUMBER | st::ES_READONLY, 0, "score");
        ui.createEx(Kind::List, "", win, 0, 0, 50, 50, 0, 0, "list");
        ui.createEx(Kind::DropDownList, "", win, 0, 0, 50, 50, 0, 0, "drop");
        ui.createEx(Kind::Group, "Methods", win, 0, 0, 100, 100, 0, 0, "group");
        ui.createEx(Kind::Radio, "A", ui.id("group"), 0, 0, 50, 20, 0, 0, "radioA");
        ui.createEx(Kind::Radio, "B", ui.id("group"), 0, 20, 50, 20, 0, 0, "radioB");
        ui.createEx(Kind::Radio, "Elsewhere", win, 0, 0, 50, 20, 0, 0, "radioC");
        ui.createEx(Kind::CheckBox, "Tick", win, 0, 0, 50, 20, 0, 0, "check");
        ui.createEx(Kind::TabControl, "", win, 0, 0, 200, 100, 0, 0, "tabs");
        ui.createEx(Kind::TabItem, "One", ui.id("tabs"), 0, 0, 0, 0, 0, 0, "tab1");
        ui.createEx(Kind::TabItem, "Two", ui.id("tabs"), 0, 0, 0, 0, 0, 0, "tab2");
        ui.createEx(Kind::PushButton, "On page two", ui.id("tab2"), 0, 0, 50, 20, 0, 0, "pageButton");
        ui.createEx(Kind::UpDown, "", win, 0, 0, 0, 0, st::UDS_SETBUDDYINT, 0, "spin");
        ui.createEx(Kind::PushButton, "Go", win, 0, 0, 50, 20, 0, 0, "button");
        ui.setBuddy("spin", "score");
        ui.setRange("spin", 3, 7);
        for (const char* name : {"edit", "digits", "lower", "score", "list", "drop", "radioA", "radioB", "check",
                                 "tab1", "tab2", "spin", "button", "pageButton"})
            for (Event e : {Event::Click, Event::Change, Event::KeyPress, Event::Mouse, Event::Generic}) bind(name, e);
        ui.openWindow(win);
    }

    void bind(const std::string& control, Event e) {
        std::string handler = control + std::string(tk::eventSuffix(e));
        ui.defineHandler(handler, [this, handler] {
            log.push_back(handler);
            if (onEvent) onEvent(handler);
        });
        ui.registerHandler(control, e, handler);
    }

    std::vector<std::string> take() { return std::exchange(log, {}); }

    tk::HeadlessPlatform platform;
    tk::Toolkit ui;
    tk::Id win = 0;
    std::vector<std::string> log;
    std::function<void(const std::string&)> onEvent;
};

TEST_F(ToolkitTest, SettingAnEditFromCodeRunsItsChangeHandlerAtOnceEvenUnchanged) {
    std::vector<std::string> seen;
    onEvent = [&](const std::string& h) {
        if (h == "edit_onChange") seen.push_back(ui.text("edit"));
    };
    ui.setText("edit", "abc");
    ui.setText("edit", "abc");
    EXPECT_EQ(seen, (std::vector<std::string>{"abc", "abc"}));
    // Nested: a change handler that sets another edit runs that one's handler inside it.
    onEvent = [&](const std::string& h) {
        if (h == "edit_onChange") ui.setText("digits", "12");
    };
    take();
    ui.setText("edit", "x");
    EXPECT_EQ(take(), (std::vector<std::string>{"edit_onChange", "digits_onChange"}));
}

TEST_F(ToolkitTest, SettingFromCodeIgnoresTypingRules) {
    ui.setTextLimit("digits", 2);
    ui.setText("digits", "abc123");
    EXPECT_EQ(ui.text("digits"), "abc123");
    ui.setText("lower", "ABC");
    EXPECT_EQ(ui.text("lower"), "ABC");
}

TEST_F(ToolkitTest, TypingReplacesTheSelectionAndRaisesChangePerKey) {
    ui.setText("edit", "old");
    take();
    ui.userType("edit", "new");
    EXPECT_EQ(ui.text("edit"), "new");
    EXPECT_EQ(take().size(), 3u);
    ui.userType("edit", "");
    EXPECT_EQ(ui.text("edit"), "");
    EXPECT_EQ(take(), std::vector<std::string>{"edit_onChange"});
    ui.userType("edit", "");  // already empty: nothing changes
    EXPECT_TRUE(take().empty());
}

TEST_F(ToolkitTest, TypingObeysDigitsLowerCaseReadOnlyAndLimit) {
    ui.setTextLimit("digits", 2);
    ui.userType("digits", "1a2b3");
    EXPECT_EQ(ui.text("digits"), "12");
    EXPECT_EQ(take().size(), 2u);  // only the accepted keys raise change
    ui.userType("lower", "AbC");
    EXPECT_EQ(ui.text("lower"), "abc");
    take();
    ui.userType("score", "9");
    EXPECT_EQ(ui.text("score"), "5");
    EXPECT_TRUE(take().empty());
    // A refused first key keeps the selection: the next accepted key still replaces it.
    ui.setText("digits", "77");
    ui.userType("digits", "x4");
    EXPECT_EQ(ui.text("digits"), "4");
}

// A limit counts characters, not bytes: an accented or non-Latin letter is one character, and
// a letter that would pass the limit is refused whole, never cut into its bytes.
TEST_F(ToolkitTest, ALimitCountsCharactersAndRefusesALetterWhole) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"\u00e9t\u00e9", "\u00e9t\u00e9"},                  // three letters of five bytes
        {"\u00e4\u00f6\u00fc\u00df", "\u00e4\u00f6\u00fc"},  // the fourth is past the limit
        {"ab\u4e2d\u6587", "ab\u4e2d"},
        {"abc\u00e9", "abc"},  // refused whole: no byte of it stays
    };
    ui.setTextLimit("edit", 3);
    for (const Case& c : cases) {
        ui.setText("edit", "");
        ui.userType("edit", c.typed);
        EXPECT_EQ(ui.text("edit"), c.kept) << c.typed << " typed";
        ui.setText("edit", "");
        ui.userSetText("edit", c.typed);  // the widget's text set whole
        const std::string whole(c.typed);
        EXPECT_EQ(ui.text("edit"), whole == c.kept ? whole : "") << c.typed << " set whole";
    }
    // Key by key, the bytes of a letter past the limit: neither stays.
    ui.setText("edit", "abc");
    for (char key : std::string("\u00e9")) ui.userTypeKey("edit", key);
    EXPECT_EQ(ui.text("edit"), "abc");
}

// A number box filled with "0" by the program takes every digit the player types after it, up
// to its limit: the zero is no digit of the number, key by key or the widget's text set whole.
TEST_F(ToolkitTest, ANumberBoxHoldsTheDigitsTypedAfterTheZeroItWasFilledWith) {
    struct Case {
        std::string before, keys, after;
        int changes;  // the change handler runs once per key that changed the text
    };
    const Case keyed[] = {
        {"0", "160", "160", 3},  {"0", "0", "0", 0},  {"0", "999", "999", 3},
        {"0", "1234", "123", 3}, {"", "007", "7", 2}, {"5", "06", "506", 2},
    };
    ui.setTextLimit("digits", 3);
    for (const Case& c : keyed) {
        ui.setText("digits", c.before);
        take();
        for (char key : c.keys) ui.userTypeKey("digits", key);
        EXPECT_EQ(ui.text("digits"), c.after) << c.before << " + " << c.keys;
        EXPECT_EQ(static_cast<int>(take().size()), c.changes) << c.before << " + " << c.keys;
    }
    // What a widget edited in place holds, set whole.
    const Case set[] = {
        {"0", "01", "1", 1}, {"0", "016", "16", 1}, {"0", "10", "10", 1}, {"0", "00", "0", 0}, {"7", "0160", "160", 1}};
    for (const Case& c : set) {
        ui.setText("digits", c.before);
        take();
        ui.userSetText("digits", c.keys);
        EXPECT_EQ(ui.text("digits"), c.after) << c.before << " set " << c.keys;
        EXPECT_EQ(static_cast<int>(take().size()), c.changes) << c.before << " set " << c.keys;
    }
}

// Typing over the whole text: a first key that leaves the text as it was (a "1" over the "1"
// the equipment shop leaves in its Quantity) still ends the selection, as in a line edit, so
// the next key goes after it; the change handler runs only for a key that changed the text.
TEST_F(ToolkitTest, AKeyTypedOverTheSameTextEndsTheSelection) {
    struct Case {
        const char* edit;
        std::string before, typed, after;
        int changes;
    };
    const Case cases[] = {
        {"digits", "1", "14", "14", 1}, {"digits", "1", "10", "10", 1}, {"digits", "0", "07", "7", 1},
        {"digits", "1", "1", "1", 0},   {"digits", "5", "x5", "5", 0},  {"edit", "a", "ab", "ab", 1},
        {"lower", "q", "Qz", "z", 1},   {"digits", "7", "77", "77", 1}, {"lower", "x", "Xz n", "z n", 3},
    };
    for (const Case& c : cases) {
        ui.setText(c.edit, c.before);
        take();
        ui.userType(c.edit, c.typed);
        EXPECT_EQ(ui.text(c.edit), c.after) << c.before << " typed over with " << c.typed;
        EXPECT_EQ(static_cast<int>(take().size()), c.changes) << c.before << " typed over with " << c.typed;
    }
}

// A key the program refuses (its change handler puts the text back) changes nothing, as a key
// the edit refuses itself: the text and the selection it was typed over stay, so the next key
// replaces the selection. A text the handler writes instead of the key is no refusal: the
// selection ends there, and the next key goes after it.
TEST_F(ToolkitTest, AKeyTheProgramRefusesLeavesTheSelection) {
    std::string kept;  // the edit's text before a key; a "3" is refused, a "9" makes "0"
    onEvent = [&](const std::string& h) {
        if (h != "edit_onChange") return;
        const std::string now = ui.text("edit");
        if (now.find('3') != std::string::npos) ui.setText("edit", kept);
        else if (now.find('9') != std::string::npos) ui.setText("edit", "0");
        else kept = now;
    };
    struct Case {
        std::string before, typed, after;
    };
    const Case cases[] = {
        {"1", "3JC&5", "JC&5"},                      // the "3" refused over the selected "1": "J" replaces it
        {"1", "33x", "x"},      {"1", "13x", "1x"},  // "1" over "1" ends the selection; the "3" after it is refused
        {"ab", "c3d", "cd"},                         // refused at the caret: the caret stays after the "c"
        {"1", "9x", "0x"},  // "0" written for the "9" is the program's text: typing goes on after it
    };
    for (const Case& c : cases) {
        kept = c.before;
        ui.setText("edit", c.before);
        ui.userType("edit", c.typed);
        EXPECT_EQ(ui.text("edit"), c.after) << c.before << " typed over with " << c.typed;
    }
}

// One rule for what typing puts into an edit, typed key by key (a script) or set whole (the
// front end's widget edited in place): no control character (C0, DEL, C1), a line end only in
// an edit of several lines (a Tab typed moves the focus on from every edit and ends the typing,
// and an Escape typed cancels the window; set whole, each goes as any control character); every
// other character, in any script, stays.
TEST_F(ToolkitTest, TypedAndSetTextKeepTheSameCharacters) {
    ui.createEx(Kind::MleText, "", win, 0, 0, 50, 50, 0, 0, "notes");
    struct Case {
        std::string typed, oneLine, severalLines;
    };
    const Case cases[] = {
        {"\x07[31mred\x1c[0m", "[31mred[0m", "[31mred[0m"},
        {"a\x7f"
         "b\x01",
         "ab", "ab"},
        {"c1\u0085x\u009by", "c1xy", "c1xy"},
        {"l1\r\nl2\vt", "l1l2t", "l1\nl2t"},
        {"Zo\u00eb \u5f13\u202e", "Zo\u00eb \u5f13\u202e", "Zo\u00eb \u5f13\u202e"},
    };
    for (const Case& c : cases)
        for (const char* edit : {"edit", "notes"}) {
            const std::string& kept = std::string_view(edit) == "edit" ? c.oneLine : c.severalLines;
            ui.setText(edit, "");
            ui.userType(edit, c.typed);
            EXPECT_EQ(ui.text(edit), kept) << edit << " typed " << c.typed;
            ui.setText(edit, "");
            ui.userSetText(edit, c.typed);
            EXPECT_EQ(ui.text(edit), kept) << edit << " set " << c.typed;
        }
}

TEST_F(ToolkitTest, ListsCountFromOneAndOnlyTheUserRaisesEvents) {
    ui.addItem("list", {"a", "b", "c"});
    EXPECT_EQ(ui.getCount("list"), 3);
    EXPECT_EQ(ui.chosenRow("list"), 0);
    EXPECT_EQ(ui.rowText("list", 4), "");
    EXPECT_EQ(ui.rowText("list", 0), "");
    ui.chooseRow("list", 2);
    EXPECT_EQ(ui.chosenText("list"), "b");
    EXPECT_TRUE(take().empty());

    std::vector<int> chosenDuringChange;
    onEvent = [&](const std::string& h) {
        if (h == "list_onChange") chosenDuringChange.push_back(ui.chosenRow("list"));
    };
    ui.userChoose("list", 3);
    ui.userChoose("list", 3);  // the same row again still raises both events
    EXPECT_EQ(take(), (std::vector<std::string>{"list_onChange", "list_onClick", "list_onChange", "list_onClick"}));
    EXPECT_EQ(chosenDuringChange, (std::vector<int>{3, 3}));
    // A choice taken away raises the change alone.
    ui.userChoose("list", 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"list_onChange"}));
    EXPECT_EQ(chosenDuringChange, (std::vector<int>{3, 3, 0}));
    ui.userChoose("list", 3);
    take();

    ui.deleteRow("list", 1);
    EXPECT_EQ(ui.chosenRow("list"), 2);
    ui.clearList("list");
    EXPECT_EQ(ui.getCount("list"), 0);
    EXPECT_EQ(ui.chosenRow("list"), 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(ToolkitTest, RadiosExcludeEachOtherWithinTheirParent) {
    ui.setCheck("radioC", true);
    ui.userClick("radioA");
    ui.userClick("radioB");
    EXPECT_FALSE(ui.isChecked("radioA"));
    EXPECT_TRUE(ui.isChecked("radioB"));
    EXPECT_TRUE(ui.isChecked("radioC"));  // another parent
    ui.userClick("radioB");               // checked already: still raises click
    EXPECT_EQ(take(), (std::vector<std::string>{"radioA_onClick", "radioB_onClick", "radioB_onClick"}));
    ui.setCheck("radioA", true);  // from code: no event, no exclusion
    EXPECT_TRUE(take().empty());
    ui.userClick("check");
    EXPECT_TRUE(ui.isChecked("check"));
    ui.userClick("check");
    EXPECT_FALSE(ui.isChecked("check"));
}

// Check boxes and radio buttons are automatic: Space on a focused one is its key press and then
// its click, which ticks it (a radio button: chooses it and unticks its group's others) and runs
// its click handler; another key only reaches its key press; a disabled one takes nothing.
TEST_F(ToolkitTest, SpaceTicksACheckBoxAndChoosesARadioButtonAsAClick) {
    struct Press {
        const char* control;
        char key;
        bool checkA, checkB, check;  // radioA, radioB, check after the key
        std::vector<std::string> raised;
    };
    const Press presses[] = {
        {"check", ' ', false, false, true, {"check_onKeyPress", "check_onClick"}},
        {"check", 'x', false, false, true, {"check_onKeyPress"}},
        {"check", '\n', false, false, true, {"check_onKeyPress"}},
        {"check", ' ', false, false, false, {"check_onKeyPress", "check_onClick"}},
        {"radioA", ' ', true, false, false, {"radioA_onKeyPress", "radioA_onClick"}},
        {"radioB", ' ', false, true, false, {"radioB_onKeyPress", "radioB_onClick"}},
        {"radioB", ' ', false, true, false, {"radioB_onKeyPress", "radioB_onClick"}},
        {"radioA", 'a', false, true, false, {"radioA_onKeyPress"}},
    };
    ui.setCheck("radioC", true);
    for (const Press& p : presses) {
        EXPECT_TRUE(ui.userKey(p.control, p.key)) << p.control << " key " << p.key;
        EXPECT_EQ(ui.isChecked("radioA"), p.checkA) << p.control << " key " << p.key;
        EXPECT_EQ(ui.isChecked("radioB"), p.checkB) << p.control << " key " << p.key;
        EXPECT_EQ(ui.isChecked("check"), p.check) << p.control << " key " << p.key;
        EXPECT_EQ(take(), p.raised) << p.control << " key " << p.key;
    }
    EXPECT_TRUE(ui.isChecked("radioC")) << "another parent's radio button";
    ui.setEnable("check", false);
    EXPECT_FALSE(ui.userKey("check", ' '));
    EXPECT_FALSE(ui.isChecked("check"));
    EXPECT_TRUE(take().empty());
}

// Tab moves the focus on from an edit of one line or several: pressed alone or at a caret it
// types nothing and changes nothing; Enter starts a new line in an edit of several lines.
TEST_F(ToolkitTest, TabTypesNothingIntoAnEdit) {
    ui.createEx(Kind::MleText, "", win, 0, 0, 50, 50, 0, 0, "notes");
    bind("notes", Event::Change);
    for (const char* edit : {"edit", "notes"}) {
        ui.setText(edit, "ab");
        take();
        ui.userKey(edit, '\t');
        ui.userKey(edit, '\t', tk::Caret{1, 0});
        ui.userKey(edit, '\t', tk::Caret{0, 2});
        EXPECT_EQ(ui.text(edit), "ab") << edit;
        const std::vector<std::string> raised = take();
        EXPECT_TRUE(std::none_of(raised.begin(), raised.end(), [](const std::string& h) {
            return h.ends_with("_onChange");
        })) << edit;
    }
    ui.userKey("notes", '\n', tk::Caret{1, 0});
    EXPECT_EQ(ui.text("notes"), "a\nb");
}

// A caret counts characters: a key typed after a letter of several bytes goes in after the
// whole letter, a selection counted in characters is replaced whole, and Backspace takes a
// letter away whole, so the text stays well-formed UTF-8.
TEST_F(ToolkitTest, AKeyAtACaretCountsCharacters) {
    struct Case {
        const char* before;
        char key;
        tk::Caret caret;
        const char* after;
    };
    const Case cases[] = {
        {"\u00e91", 'x', {1, 0}, "\u00e9x1"},     {"\u00e91", 'x', {0, 1}, "x1"},
        {"\u00e91", '\b', {1, 0}, "1"},           {"1\u5f13\u00e9", 'x', {2, 1}, "1\u5f13x"},
        {"\u00e9\u00e9", '\b', {2, 0}, "\u00e9"}, {"\u00e91", 'x', {5, 0}, "\u00e91x"},
    };
    for (const Case& c : cases) {
        ui.setText("edit", c.before);
        ui.userKey("edit", c.key, c.caret);
        EXPECT_EQ(ui.text("edit"), c.after) << c.before << " key " << int(c.key) << " at " << c.caret.from;
    }
}

TEST_F(ToolkitTest, TabsShowOnlyTheSelectedPage) {
    EXPECT_EQ(ui.selectedTab("tabs"), ui.id("tab1"));
    EXPECT_FALSE(ui.isShown("pageButton"));
    EXPECT_FALSE(ui.userClick("pageButton"));
    ui.userClick("tab2");
    EXPECT_TRUE(ui.isShown("pageButton"));
    ui.userClick("tab2");  // selected already: raises click again
    EXPECT_EQ(take(), (std::vector<std::string>{"tab2_onClick", "tab2_onClick"}));
    ui.selectTab("tab1");
    EXPECT_FALSE(ui.isShown("pageButton"));
    EXPECT_TRUE(take().empty());
}

TEST_F(ToolkitTest, SpinnerStepsItsBuddyWithinItsRange) {
    std::vector<std::string> scoreDuringGeneric;
    onEvent = [&](const std::string& h) {
        if (h == "spin_onEvent") scoreDuringGeneric.push_back(ui.text("score"));
    };
    ui.userSpin("spin", true);
    EXPECT_EQ(ui.text("score"), "6");
    EXPECT_EQ(take(), (std::vector<std::string>{"score_onChange", "spin_onEvent", "spin_onMouse"}));
    ui.userSpin("spin", true);
    ui.userSpin("spin", true);  // 7 is the top: nothing moves
    EXPECT_EQ(ui.text("score"), "7");
    ui.userSpin("spin", false);
    EXPECT_EQ(ui.text("score"), "6");
    EXPECT_EQ(scoreDuringGeneric, (std::vector<std::string>{"6", "7", "6"}));
    ui.setText("score", "1");  // below the range: the next step comes back into it
    ui.userSpin("spin", true);
    EXPECT_EQ(ui.text("score"), "3");
}

TEST_F(ToolkitTest, DisabledAndHiddenControlsIgnoreTheUser) {
    ui.setEnable("button", false);
    EXPECT_FALSE(ui.userClick("button"));
    EXPECT_FALSE(ui.userKey("button", ' '));
    ui.setEnable("group", false);
    EXPECT_FALSE(ui.userClick("radioA"));
    ui.setEnable("button", true);
    ui.closeWindow(win);
    EXPECT_FALSE(ui.userClick("button"));
    EXPECT_TRUE(take().empty());
}

TEST_F(ToolkitTest, AHiddenControlAndWhatItHoldsAreNotShownAndIgnoreTheUser) {
    EXPECT_TRUE(ui.isVisible("button"));
    ui.setVisible("button", false);
    EXPECT_FALSE(ui.isShown("button"));
    EXPECT_FALSE(ui.userClick("button"));
    ui.setVisible("group", false);
    EXPECT_FALSE(ui.isShown("radioA"));
    EXPECT_FALSE(ui.userClick("radioA"));
    ui.setVisible("button", true);
    ui.setVisible("group", true);
    EXPECT_TRUE(ui.userClick("button"));
    EXPECT_TRUE(ui.isShown("radioA"));
    EXPECT_EQ(take(), (std::vector<std::string>{"button_onClick"}));
    EXPECT_THROW(ui.setVisible(win, false), std::invalid_argument);
}

TEST_F(ToolkitTest, KeyPressReachesTheFocusedControlWithItsKey) {
    char seen = 0;
    onEvent = [&](const std::string& h) {
        if (h == "button_onKeyPress") seen = ui.lastKey();
    };
    ui.userKey("button", '\x1b');
    EXPECT_EQ(seen, '\x1b');
    EXPECT_EQ(take(), std::vector<std::string>{"button_onKeyPress"});
}

// Enter in a one-line edit presses the first default button made after it in its window
// (and a disabled one not at all); an edit with none after it takes no line break.
TEST(ToolkitEnter, EnterInAnEditPressesTheDefaultButtonAfterIt) {
    tk::HeadlessPlatform platform;
    tk::Toolkit ui(platform);
    const tk::Id win = ui.createEx(Kind::Window, "Password", 0, 0, 0, 300, 200, 0, 0, "win");
    ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, 0, 0, "old");
    ui.createEx(Kind::PushButton, "Other", win, 0, 0, 50, 20, 0, 0, "other");
    ui.createEx(Kind::PushButton, "Validate", win, 0, 0, 50, 20, st::BS_DEFPUSHBUTTON, 0, "validate");
    ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, 0, 0, "new");
    ui.createEx(Kind::PushButton, "Keep", win, 0, 0, 50, 20, st::BS_DEFPUSHBUTTON, 0, "keep");
    ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, 0, 0, "last");
    std::vector<std::string> log;
    for (const char* button : {"other", "validate", "keep"}) {
        const std::string handler = std::string(button) + "_onClick";
        ui.defineHandler(handler, [&log, handler] { log.push_back(handler); });
        ui.registerHandler(button, Event::Click, handler);
    }
    ui.openWindow(win);
    ui.userKey("old", '\n');
    ui.userKey("new", '\n');
    EXPECT_EQ(log, (std::vector<std::string>{"validate_onClick", "keep_onClick"}));
    ui.setEnable("keep", false);
    ui.userKey("new", '\n');
    ui.userKey("last", '\n');
    EXPECT_EQ(log.size(), 2U);
    for (const char* edit : {"old", "new", "last"}) EXPECT_EQ(ui.text(edit), "") << edit;
}

// What a key does where the real widgets answer it themselves: Enter and Space click a push
// button that has no key handler of its own; Enter typed into a one-line edit confirms it (and
// typing ends once the edit is gone); a byte that is no UTF-8 is typed as U+FFFD; a key at a
// caret goes in there; a character key moves a list to the next row that begins with it.
TEST(ToolkitKeys, KeysDoWhatTheWidgetsDo) {
    tk::HeadlessPlatform platform;
    tk::Toolkit ui(platform);
    const tk::Id win = ui.createEx(Kind::Window, "Keys", 0, 0, 0, 300, 200, 0, 0, "win");
    ui.createEx(Kind::PushButton, "Plain", win, 0, 0, 50, 20, 0, 0, "plain");
    ui.createEx(Kind::PushButton, "Keyed", win, 0, 0, 50, 20, 0, 0, "keyed");
    ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, 0, 0, "name");
    ui.createEx(Kind::PushButton, "Close", win, 0, 0, 50, 20, st::BS_DEFPUSHBUTTON, 0, "close");
    ui.createEx(Kind::EditText, "", win, 0, 0, 50, 20, st::ES_NUMBER, 0, "digits");
    ui.createEx(Kind::List, "", win, 0, 0, 50, 50, 0, 0, "list");
    std::vector<std::string> log;
    auto bind = [&](const char* control, Event e, std::function<void()> also = {}) {
        const std::string handler = std::string(control) + std::string(tk::eventSuffix(e));
        ui.defineHandler(handler, [&log, handler, also] {
            log.push_back(handler);
            if (also) also();
        });
        ui.registerHandler(control, e, handler);
    };
    bind("plain", Event::Click);
    bind("keyed", Event::Click);
    bind("keyed", Event::KeyPress);
    bind("close", Event::Click, [&] { ui.closeWindow(win); });
    ui.openWindow(win);

    ui.userKey("plain", '\n');
    ui.userKey("plain", ' ');
    ui.userKey("plain", 'x');
    ui.userKey("keyed", ' ');
    EXPECT_EQ(log, (std::vector<std::string>{"plain_onClick", "plain_onClick", "keyed_onKeyPress"}));

    ui.userType("digits", "1\xff");
    EXPECT_EQ(ui.text("digits"), "1");
    ui.setText("digits", "1235");
    ui.userKey("digits", '4', tk::Caret{3, 0});
    EXPECT_EQ(ui.text("digits"), "12345");
    ui.userKey("digits", '9', tk::Caret{1, 3});
    EXPECT_EQ(ui.text("digits"), "195");

    ui.addItem("list", "apple");
    ui.addItem("list", "Berry");
    ui.addItem("list", "avocado");
    std::vector<int> chosen;
    for (char key : std::string("aAbqa")) {
        ui.userKey("list", key);
        chosen.push_back(ui.chosenRow("list"));
    }
    EXPECT_EQ(chosen, (std::vector<int>{1, 3, 2, 2, 3}));

    ui.userType("name", "ab\xC0\x80");
    EXPECT_EQ(ui.text("name"), "ab\uFFFD\uFFFD");
    log.clear();
    ui.userType("name", "line\nbreak");
    EXPECT_EQ(ui.text("name"), "line");
    EXPECT_EQ(log, std::vector<std::string>{"close_onClick"});
    EXPECT_FALSE(ui.isOpen(win));
}

// A letter of several bytes is one key, as the keyboard sends it: the edit's change handler runs
// once for it and never sees half of one, so a handler that counts characters counts whole ones.
TEST(ToolkitKeys, ALetterOfSeveralBytesIsOneKey) {
    tk::HeadlessPlatform platform;
    tk::Toolkit ui(platform);
    const tk::Id win = ui.createEx(Kind::Window, "Keys", 0, 0, 0, 300, 200, 0, 0, "win");
    ui.createEx(Kind::MleText, "", win, 0, 0, 50, 20, 0, 0, "box");
    std::vector<std::string> seen;
    ui.defineHandler("seen", [&] { seen.push_back(ui.text("box")); });
    ui.registerHandler("box", Event::Change, "seen");
    ui.openWindow(win);
    ui.userType("box", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x89\xFF");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a\u00e9", "a\u00e9\u20ac", "a\u00e9\u20ac\U0001F409",
                                              "a\u00e9\u20ac\U0001F409\uFFFD"}));
}

// A character key on a list box or drop-down list is its key press, then a search: each press
// of a letter moves to the next row that begins with it (either case), round from the top, as
// often as it is pressed and however soon after the last; a letter that no row begins with
// moves nothing, and the next letter searches afresh from the row chosen. The row found is
// chosen as a click chooses it. Space chooses the row a list box stands on, and only opens a
// drop-down list.
TEST_F(ToolkitTest, EachPressOfALetterMovesAListToTheNextRowBeginningWithIt) {
    const std::vector<std::string> races = {"Human", "Elf", "Half Elf", "Gnome", "Halfling", "Dwarf", "Half Orc"};
    struct Case {
        const char* keys;
        int from;
        std::vector<int> chosen;  // after each key
    };
    const Case cases[] = {
        {"hhhhh", 0, {1, 3, 5, 7, 1}},
        {"hH", 4, {5, 7}},
        {"xh", 3, {3, 5}},
        {"ee", 0, {2, 2}},
        {"he", 1, {3, 2}},
        {"gd", 7, {4, 6}},
        {"q", 0, {0}},
    };
    for (const char* list : {"list", "drop"}) {
        ui.clearList(list);
        ui.addItem(list, races);
        for (const Case& c : cases) {
            ui.chooseRow(list, c.from);
            std::vector<int> chosen;
            for (const char* k = c.keys; *k != 0; ++k) {
                ui.userKey(list, *k);
                chosen.push_back(ui.chosenRow(list));
            }
            EXPECT_EQ(chosen, c.chosen) << list << " keys " << c.keys << " from " << c.from;
        }
        ui.chooseRow(list, 1);
        take();
        ui.userKey(list, 'g');
        EXPECT_EQ(take(), (std::vector<std::string>{std::string(list) + "_onKeyPress", std::string(list) + "_onChange",
                                                    std::string(list) + "_onClick"}))
            << list;
        ui.chooseRow(list, 0);
        ui.userKey(list, ' ');
        EXPECT_EQ(ui.chosenRow(list), std::string_view(list) == "list" ? 1 : 0) << list;
    }
    // The same rule, asked from any row (a drop-down list's open list stands on a row before
    // one is chosen), chooses nothing.
    struct Find {
        char key;
        int from, found;
    };
    const Find finds[] = {{'h', 0, 1}, {'h', 1, 3},  {'H', 7, 1},  {'d', 6, 6}, {'z', 2, 0},
                          {' ', 0, 0}, {'\t', 0, 0}, {'h', 99, 1}, {'e', -3, 2}};
    ui.chooseRow("drop", 4);
    take();
    for (const Find& f : finds)
        EXPECT_EQ(ui.findRow("drop", f.key, f.from), f.found) << "key " << f.key << " from " << f.from;
    EXPECT_EQ(ui.findRow("edit", 'h', 0), 0) << "not a list";
    EXPECT_EQ(ui.chosenRow("drop"), 4);
    EXPECT_TRUE(take().empty());
}

TEST_F(ToolkitTest, AHandlerPerKindAtMostAndOnlyKnownNames) {
    EXPECT_THROW(ui.registerHandler("button", Event::Click, "button_onClick"), std::invalid_argument);
    EXPECT_THROW(ui.registerHandler("list", Event::Click, "noSuchHandler"), std::invalid_argument);
    EXPECT_THROW(ui.id("noSuchControl"), std::invalid_argument);
}

TEST_F(ToolkitTest, ClosingWindowsByTheirFrame) {
    tk::Id main = ui.createEx(Kind::Window, "Main", 0, 0, 0, 100, 100, 0, 0, "main");
    ui.setClassStyle(st::CS_NOCLOSE);
    tk::Id special = ui.createEx(Kind::Window, "No close", 0, 0, 0, 100, 100, 0, 0, "special");
    ui.setClassStyle(0);
    std::vector<tk::Id> closedByUser;
    ui.setUserCloseHook([&](tk::Id w) {
        EXPECT_FALSE(ui.isOpen(w)) << "told once the window is hidden";
        closedByUser.push_back(w);
    });
    ui.runMainWindow(main);
    ui.openWindow(special);
    ui.closeWindow(special);
    ui.openWindow(special);
    EXPECT_TRUE(closedByUser.empty()) << "the program's own close is not the user's";
    EXPECT_TRUE(ui.userClose(win));
    EXPECT_EQ(closedByUser, std::vector<tk::Id>{win});
    EXPECT_FALSE(ui.isOpen(win));
    EXPECT_FALSE(ui.userClose(special));
    EXPECT_TRUE(ui.isOpen(special));
    EXPECT_FALSE(ui.exited());
    ui.userClose(main);
    EXPECT_TRUE(ui.exited());
    EXPECT_EQ(ui.exitCode(), 0);
    EXPECT_EQ(closedByUser, std::vector<tk::Id>{win}) << "nor the refused close, nor the main window's";
}

// The program may ask before its main window's close ends it: the hook decides, and the main
// window stays open while it asks and when it does not end the program.
TEST_F(ToolkitTest, ClosingTheMainWindowAsksTheProgramFirst) {
    tk::Id main = ui.createEx(Kind::Window, "Main", 0, 0, 0, 100, 100, 0, 0, "main");
    ui.setMainWindow(main);
    ui.openWindow(main);
    bool endsIt = false;
    int asked = 0;
    ui.setMainWindowCloseHook([&] {
        ++asked;
        EXPECT_TRUE(ui.isOpen(main)) << "asked while the main window is open";
        if (endsIt) ui.exitProgram(0);
    });
    EXPECT_TRUE(ui.userClose(main));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(ui.exited());
    EXPECT_TRUE(ui.isOpen(main));
    endsIt = true;
    EXPECT_TRUE(ui.userClose(main));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(ui.exited());
    EXPECT_EQ(ui.exitCode(), 0);
}

// Escape types nothing and presses nothing of the control it is pressed on (its key press
// comes first): it presses the window's Cancel button (BS_CANCEL) where the window has one, as
// a click, or else closes the window as its close box does; the main window, a window whose
// close box is disabled and a greyed-out Cancel button leave all as it was. A script's typed
// text cancels the same way and its typing ends there; a text set whole drops the character.
TEST_F(ToolkitTest, EscapeCancelsOrClosesTheWindow) {
    tk::Id main = ui.createEx(Kind::Window, "Main", 0, 0, 0, 100, 100, 0, 0, "main");
    ui.createEx(Kind::PushButton, "Quit", main, 0, 0, 50, 20, 0, 0, "quit");
    tk::Id dialog = ui.createEx(Kind::Window, "Ask", 0, 0, 0, 100, 100, 0, 0, "dialog");
    ui.createEx(Kind::EditText, "", dialog, 0, 0, 50, 20, 0, 0, "answer");
    ui.createEx(Kind::PushButton, "Cancel", dialog, 0, 30, 50, 20, st::BS_CANCEL, 0, "cancel");
    ui.setClassStyle(st::CS_NOCLOSE);
    tk::Id fixed = ui.createEx(Kind::Window, "No close", 0, 0, 0, 100, 100, 0, 0, "fixed");
    ui.createEx(Kind::PushButton, "Finish", fixed, 0, 0, 50, 20, 0, 0, "finish");
    ui.setClassStyle(0);
    for (const char* name : {"quit", "answer", "cancel", "finish"})
        for (Event e : {Event::Click, Event::Change, Event::KeyPress}) bind(name, e);
    std::vector<tk::Id> closedByUser;
    ui.setUserCloseHook([&](tk::Id w) { closedByUser.push_back(w); });
    ui.setMainWindow(main);
    ui.openWindow(main);
    ui.setText("edit", "ab");
    take();

    struct Case {
        const char* what;
        const char* control;
        tk::Id window;
        bool cancelUsable;
        std::vector<std::string> raised;
        bool staysOpen;
    };
    const Case cases[] = {
        {"an edit of a window with a close box", "edit", win, true, {"edit_onKeyPress"}, false},
        {"a list", "list", win, true, {"list_onKeyPress"}, false},
        {"a push button, not pressed", "button", win, true, {"button_onKeyPress"}, false},
        {"an edit of a window with Cancel", "answer", dialog, true, {"answer_onKeyPress", "cancel_onClick"}, true},
        {"Cancel greyed out", "answer", dialog, false, {"answer_onKeyPress"}, true},
        {"the main window", "quit", main, true, {"quit_onKeyPress"}, true},
        {"a window whose close box is disabled", "finish", fixed, true, {"finish_onKeyPress"}, true},
    };
    for (const Case& c : cases) {
        ui.openWindow(c.window);
        ui.setEnable("cancel", c.cancelUsable);
        closedByUser.clear();
        EXPECT_TRUE(ui.userKey(c.control, '\x1b')) << c.what;
        EXPECT_EQ(take(), c.raised) << c.what;
        EXPECT_EQ(ui.lastKey(), '\x1b') << c.what;
        // The Cancel button here only runs its handler: the window stays as the handler left it.
        EXPECT_EQ(ui.isOpen(c.window), c.staysOpen) << c.what;
        EXPECT_EQ(closedByUser, c.staysOpen ? std::vector<tk::Id>{} : std::vector<tk::Id>{c.window}) << c.what;
        EXPECT_EQ(ui.text("edit"), "ab") << c.what;
        EXPECT_FALSE(ui.exited()) << c.what;
    }

    ui.openWindow(win);
    ui.setText("edit", "");
    ui.userType("edit",
                "ab\x1b"
                "cd");
    EXPECT_EQ(ui.text("edit"), "ab") << "the typing ends where Escape closed the window";
    EXPECT_FALSE(ui.isOpen(win));
    ui.openWindow(win);
    ui.userSetText("edit",
                   "ab\x1b"
                   "cd");
    EXPECT_EQ(ui.text("edit"), "abcd");
    EXPECT_TRUE(ui.isOpen(win));
}

// The keys that move through a list choose the row they reach as a click chooses it (change,
// then click), from the row chosen, or from before the first row when none is.
TEST_F(ToolkitTest, ListKeysChooseTheRowTheyReachAsAClick) {
    using K = tk::ListKey;
    struct Case {
        int chosen;
        K key;
        int page;
        int reached;  // 0: nothing chosen, nothing raised
    };
    const Case cases[] = {
        {0, K::Next, 1, 1},     {0, K::Previous, 1, 1}, {0, K::Space, 1, 1},    {0, K::First, 1, 1},
        {0, K::Last, 1, 5},     {0, K::PageOn, 3, 3},   {0, K::PageBack, 3, 1}, {2, K::Next, 1, 3},
        {2, K::Previous, 1, 1}, {2, K::Space, 1, 2},    {2, K::PageOn, 3, 4},   {4, K::PageOn, 3, 5},
        {4, K::PageBack, 3, 2}, {5, K::Next, 1, 0},     {1, K::Previous, 1, 0}, {1, K::First, 1, 0},
        {5, K::Last, 1, 0},     {5, K::PageOn, 3, 0},
    };
    for (const char* list : {"list", "drop"}) {
        ui.addItem(list, {"a", "b", "c", "d", "e"});
        for (const Case& c : cases) {
            ui.chooseRow(list, c.chosen);
            take();
            const bool moved = ui.userListKey(list, c.key, c.page);
            const std::string what = std::string(list) + " from " + std::to_string(c.chosen) + " key " +
                                     std::to_string(static_cast<int>(c.key));
            EXPECT_EQ(moved, c.reached != 0) << what;
            EXPECT_EQ(ui.chosenRow(list), c.reached != 0 ? c.reached : c.chosen) << what;
            const std::vector<std::string> raised = {std::string(list) + "_onChange", std::string(list) + "_onClick"};
            EXPECT_EQ(take(), c.reached != 0 ? raised : std::vector<std::string>{}) << what;
        }
    }
    ui.clearList("list");
    EXPECT_FALSE(ui.userListKey("list", K::Next)) << "an empty list";
    EXPECT_FALSE(ui.userListKey("edit", K::Next)) << "not a list";
    ui.addItem("list", "a");
    ui.setEnable("list", false);
    EXPECT_FALSE(ui.userListKey("list", K::Space)) << "a disabled list";
    EXPECT_TRUE(take().empty());
}

// A key that types no character, on each kind of control as its widget answers it.
TEST_F(ToolkitTest, KeysWithoutACharacterMoveAsTheWidgetsDo) {
    using M = tk::MoveKey;
    ui.addItem("list", {"a", "b", "c"});
    ui.addItem("drop", {"a", "b", "c"});
    struct Case {
        const char* control;
        int chosen;  // before the key
        M key;
        int reached;  // 0: the key chooses nothing
    };
    const Case cases[] = {
        {"drop", 0, M::Up, 1},       {"drop", 0, M::Down, 1}, {"drop", 2, M::Up, 1},       {"drop", 3, M::PageUp, 2},
        {"drop", 1, M::PageDown, 2}, {"drop", 3, M::Down, 0}, {"drop", 2, M::Home, 1},     {"drop", 0, M::End, 3},
        {"drop", 3, M::End, 0},      {"drop", 1, M::Left, 0}, {"drop", 0, M::Right, 0},    {"list", 0, M::Left, 1},
        {"list", 0, M::Right, 1},    {"list", 2, M::Left, 0}, {"list", 0, M::Up, 1},       {"list", 2, M::Down, 3},
        {"list", 1, M::End, 3},      {"list", 3, M::Home, 1}, {"list", 1, M::PageDown, 2},
    };
    for (const Case& c : cases) {
        ui.chooseRow(c.control, c.chosen);
        take();
        const std::string what = std::string(c.control) + " from " + std::to_string(c.chosen) + " key " +
                                 std::to_string(static_cast<int>(c.key));
        EXPECT_EQ(ui.userMoveKey(c.control, c.key, 2), c.reached != 0) << what;
        EXPECT_EQ(ui.chosenRow(c.control), c.reached != 0 ? c.reached : c.chosen) << what;
        const std::vector<std::string> raised = {std::string(c.control) + "_onChange",
                                                 std::string(c.control) + "_onClick"};
        EXPECT_EQ(take(), c.reached != 0 ? raised : std::vector<std::string>{}) << what;
    }

    // The arrows tick the next radio button of the group in reading order, round from the last.
    ui.userClick("radioA");
    take();
    EXPECT_TRUE(ui.userMoveKey("radioA", M::Down));
    EXPECT_TRUE(ui.isChecked("radioB"));
    EXPECT_TRUE(ui.userMoveKey("radioB", M::Right));
    EXPECT_TRUE(ui.isChecked("radioA"));
    EXPECT_TRUE(ui.userMoveKey("radioA", M::Up));
    EXPECT_TRUE(ui.isChecked("radioB"));
    EXPECT_EQ(take(), (std::vector<std::string>{"radioB_onClick", "radioA_onClick", "radioB_onClick"}));
    EXPECT_FALSE(ui.userMoveKey("radioB", M::Home));
    ui.setEnable("radioA", false);  // the only other one of the group
    EXPECT_FALSE(ui.userMoveKey("radioB", M::Down));
    EXPECT_TRUE(ui.isChecked("radioB"));

    // Left and Right select the enabled tab before or after, as a click; no further round.
    EXPECT_TRUE(ui.userMoveKey("tabs", M::Right));
    EXPECT_EQ(ui.selectedTab("tabs"), ui.id("tab2"));
    EXPECT_FALSE(ui.userMoveKey("tabs", M::Right));
    EXPECT_FALSE(ui.userMoveKey("tabs", M::Down));
    EXPECT_TRUE(ui.userMoveKey("tabs", M::Left));
    EXPECT_EQ(ui.selectedTab("tabs"), ui.id("tab1"));
    ui.setEnable("tab2", false);
    EXPECT_FALSE(ui.userMoveKey("tabs", M::Right));
    EXPECT_EQ(take(), (std::vector<std::string>{"tab2_onClick", "tab1_onClick"}));

    // Up and Down in an edit step the up-down that takes the arrow keys; elsewhere they only
    // move the caret.
    EXPECT_FALSE(ui.userMoveKey("score", M::Up)) << "its up-down takes no arrow keys";
    const tk::Id count = ui.createEx(Kind::EditText, "4", win, 0, 0, 50, 20, 0, 0, "count");
    const tk::Id arrows = ui.createEx(Kind::UpDown, "", win, 0, 0, 0, 0, st::UDS_ARROWKEYS, 0, "arrows");
    ui.setBuddy(arrows, count);
    EXPECT_TRUE(ui.userMoveKey(count, M::Up));
    EXPECT_EQ(ui.text(count), "5");
    EXPECT_TRUE(ui.userMoveKey(count, M::Down));
    EXPECT_FALSE(ui.userMoveKey(count, M::Home));
    EXPECT_EQ(ui.text(count), "4");
    EXPECT_FALSE(ui.userMoveKey("button", M::Down));
    ui.setEnable("list", false);
    EXPECT_FALSE(ui.userMoveKey("list", M::Home)) << "a disabled list";
}

// The program asks that a control take the focus; the listener is told, and nothing is raised.
TEST_F(ToolkitTest, AControlIsAskedToTakeTheFocus) {
    struct Seen : tk::Listener {
        std::vector<std::pair<tk::Id, tk::Aspect>> changes;
        void changed(tk::Id id, tk::Aspect aspect) override { changes.emplace_back(id, aspect); }
        void exitRequested(int) override {}
    } seen;
    ui.setListener(&seen);
    ui.setFocus("edit");
    ui.setListener(nullptr);
    EXPECT_EQ(seen.changes, (std::vector<std::pair<tk::Id, tk::Aspect>>{{ui.id("edit"), tk::Aspect::Focus}}));
    EXPECT_TRUE(take().empty());
    EXPECT_THROW(ui.setFocus(win), std::invalid_argument);
}

TEST_F(ToolkitTest, MessageBoxesReturnTheAnswerAndEscapeCancels) {
    platform.messageAnswers = {tk::Answer::Cancel, tk::Answer::No};
    EXPECT_EQ(ui.messageBox("Sure?", "Title"), tk::Answer::Cancel);
    EXPECT_EQ(ui.messageBox("Which?", "Title", tk::Buttons::YesNoCancel), tk::Answer::No);
    EXPECT_EQ(ui.messageBox("Default", "Title"), tk::Answer::Ok);
    EXPECT_EQ(ui.messageBox("Default", "Title", tk::Buttons::YesNoCancel), tk::Answer::Yes);
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_EQ(platform.messages[0].text, "Sure?");
}

TEST_F(ToolkitTest, ExitingStopsEveryFurtherHandler) {
    onEvent = [&](const std::string& h) {
        if (h == "button_onClick") {
            ui.exitProgram(3);
        }
    };
    ui.userClick("button");
    EXPECT_TRUE(ui.exited());
    EXPECT_EQ(ui.exitCode(), 3);
    take();
    EXPECT_FALSE(ui.userClick("button"));
    ui.setText("edit", "x");
    EXPECT_TRUE(take().empty());
}

// The built state recorded once, and a window put back to it: every attribute the program
// changes returns, the listener hears of each change, no handler runs, and the window stays
// open.
TEST_F(ToolkitTest, AWindowPutBackToItsBuiltStateShowsWhatItShowedThen) {
    struct Heard : tk::Listener {
        std::vector<std::pair<tk::Id, tk::Aspect>> changes;
        void changed(tk::Id id, tk::Aspect aspect) override { changes.emplace_back(id, aspect); }
        void exitRequested(int) override {}
    } heard;
    ui.addItem("list", std::vector<std::string>{"a", "b"});
    ui.recordBuiltState();
    ui.setListener(&heard);
    ui.setText("edit", "left over");
    ui.addItem("list", "c");
    ui.chooseRow("list", 2);
    ui.setCheck("radioB", true);
    ui.setEnable("button", false);
    ui.setVisible("check", false);
    ui.selectTab("tab2");
    ui.setRange("spin", 1, 9);
    ui.setHint("button", "hint");
    take();
    heard.changes.clear();

    ui.restoreBuiltState(win);
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(ui.isOpen(win));
    EXPECT_EQ(ui.text("edit"), "");
    EXPECT_EQ(ui.getCount("list"), 2);
    EXPECT_EQ(ui.chosenRow("list"), 0);
    EXPECT_FALSE(ui.isChecked("radioB"));
    EXPECT_TRUE(ui.isEnabled("button"));
    EXPECT_TRUE(ui.isVisible("check"));
    EXPECT_EQ(ui.selectedTab("tabs"), ui.id("tab1"));
    EXPECT_EQ(ui.range("spin"), (std::pair<int, int>{3, 7}));
    EXPECT_EQ(ui.control("button").hint, "");
    auto heardOf = [&](std::string_view name, tk::Aspect aspect) {
        return std::count(heard.changes.begin(), heard.changes.end(), std::pair{ui.id(name), aspect}) == 1;
    };
    for (auto [name, aspect] :
         std::initializer_list<std::pair<std::string_view, tk::Aspect>>{{"edit", tk::Aspect::Text},
                                                                        {"list", tk::Aspect::Rows},
                                                                        {"list", tk::Aspect::Chosen},
                                                                        {"radioB", tk::Aspect::Checked},
                                                                        {"button", tk::Aspect::Enabled},
                                                                        {"check", tk::Aspect::Visible},
                                                                        {"tabs", tk::Aspect::Tab},
                                                                        {"spin", tk::Aspect::Range},
                                                                        {"button", tk::Aspect::Hint}})
        EXPECT_TRUE(heardOf(name, aspect)) << name;
    EXPECT_EQ(heard.changes.size(), 9U);
    // Nothing changed since: nothing to tell.
    heard.changes.clear();
    ui.restoreBuiltState(win);
    EXPECT_TRUE(heard.changes.empty());
    ui.setListener(nullptr);
}

}  // namespace

namespace {

TEST(ToolkitFollower, AWindowNamesTheWindowLikelyOpenedAfterIt) {
    tk::HeadlessPlatform platform;
    tk::Toolkit ui(platform);
    for (const char* name : {"first", "next"})
        ui.createEx(Kind::Window, name, 0, tk::kDefaultPosition, tk::kDefaultPosition, 300, 200, 0, 0, name);
    ui.createEx(Kind::PushButton, "OK", ui.id("first"), 0, 0, 50, 20, 0, 0, "ok");
    EXPECT_EQ(ui.control("first").follower, 0);
    ui.setFollower("first", "next");
    EXPECT_EQ(ui.control("first").follower, ui.id("next"));
    EXPECT_FALSE(ui.isOpen("next"));  // naming it opens nothing
    EXPECT_THROW(ui.setFollower("first", "ok"), std::invalid_argument);
    EXPECT_THROW(ui.setFollower("ok", "next"), std::invalid_argument);
    EXPECT_EQ(ui.control("first").follower, ui.id("next"));
}

}  // namespace

// The keyboard focus: a window opens with it on the first control Tab reaches; Tab and Backtab
// follow the reading order round the window, a group of radio buttons one stop (the one
// ticked, else the first); a click or a key gives a control the focus where it takes it (a
// label and a tab take none); the control with the focus that is disabled or hidden, or whose
// tab page is left, passes it on as Tab would, or to none.
TEST(ToolkitFocus, TheFocusMovesAsAPlayerMovesIt) {
    tk::HeadlessPlatform platform;
    tk::Toolkit ui(platform);
    const tk::Id win = ui.createEx(Kind::Window, "Focus", 0, 0, 0, 400, 300, 0, 0, "win");
    ui.createEx(Kind::LText, "Name:", win, 0, 0, 40, 20, 0, 0, "label");
    ui.createEx(Kind::PushButton, "OK", win, 0, 260, 60, 20, 0, 0, "ok");  // made first, read last
    ui.createEx(Kind::EditText, "", win, 50, 0, 100, 20, 0, 0, "name");
    ui.createEx(Kind::PushButton, "Roll", win, 160, 0, 60, 20, 0, 0, "roll");
    const tk::Id group = ui.createEx(Kind::Group, "Methods", win, 0, 30, 200, 80, 0, 0, "group");
    for (int k = 1; k <= 3; ++k)
        ui.createEx(Kind::Radio, "Method", group, 10, 20 * k, 80, 20, 0, 0, "r" + std::to_string(k));
    ui.createEx(Kind::CheckBox, "Tick", win, 0, 120, 100, 20, 0, 0, "tick");
    const tk::Id tabs = ui.createEx(Kind::TabControl, "", win, 0, 150, 300, 100, 0, 0, "tabs");
    const tk::Id tab1 = ui.createEx(Kind::TabItem, "One", tabs, 0, 0, 0, 0, 0, 0, "tab1");
    const tk::Id tab2 = ui.createEx(Kind::TabItem, "Two", tabs, 0, 0, 0, 0, 0, 0, "tab2");
    ui.createEx(Kind::EditText, "", tab1, 10, 30, 100, 20, 0, 0, "pageEdit");
    ui.createEx(Kind::List, "", tab2, 10, 30, 100, 60, 0, 0, "pageList");
    ui.selectTab(tab1);
    auto focus = [&] {
        const tk::Id f = ui.focusOf(win);
        return f != 0 ? ui.control(f).name : std::string("none");
    };
    auto walk = [&](bool forward, int steps) {
        std::vector<std::string> seen;
        for (int k = 0; k < steps; ++k) {
            const tk::Id at = ui.focusOf(win);
            if (forward) ui.userKey(at, '\t');
            else ui.userMoveKey(at, tk::MoveKey::Backtab);
            seen.push_back(focus());
        }
        return seen;
    };
    EXPECT_EQ(focus(), "none") << "a window not yet open";
    ui.openWindow(win);
    EXPECT_EQ(focus(), "name");
    EXPECT_EQ(walk(true, 7), (std::vector<std::string>{"roll", "r1", "tick", "tabs", "pageEdit", "ok", "name"}));
    EXPECT_EQ(walk(false, 2), (std::vector<std::string>{"ok", "pageEdit"}));

    ui.userClick("label");
    EXPECT_EQ(focus(), "pageEdit") << "a label takes no focus";
    ui.userClick(tab2);
    EXPECT_EQ(focus(), "pageList") << "the page left passes the focus on";
    ui.userClick("r2");
    EXPECT_EQ(focus(), "r2");
    EXPECT_EQ(walk(true, 1), std::vector<std::string>{"tick"});
    EXPECT_EQ(walk(false, 1), std::vector<std::string>{"r2"}) << "the radio button ticked is the group's stop";
    ui.userMoveKey("r2", tk::MoveKey::Down);
    EXPECT_EQ(focus(), "r3") << "an arrow ticks the next radio button and gives it the focus";

    ui.setVisible(group, false);
    EXPECT_EQ(focus(), "tick") << "a hidden group passes the focus on";
    ui.setEnable("tick", false);
    EXPECT_EQ(focus(), "tabs");
    ui.userType("name", "Ann");
    EXPECT_EQ(focus(), "name");
    ui.setEnable("ok", false);
    ui.setEnable("roll", false);
    ui.setFocus("ok");
    EXPECT_EQ(focus(), "name") << "a greyed-out control takes no focus";
    ui.userChoose("pageList", 0);
    EXPECT_EQ(focus(), "pageList");
    ui.userClick(tab1);
    EXPECT_EQ(focus(), "name") << "round from the last stop to the first";
    for (const char* c : {"name", "tabs", "pageEdit"}) ui.setEnable(c, false);
    EXPECT_EQ(focus(), "none") << "no control left to take it";
    ui.setEnable("roll", true);
    EXPECT_EQ(focus(), "none") << "the focus comes back by the player or the program";
    ui.setFocus("roll");
    EXPECT_EQ(focus(), "roll");
    ui.closeWindow(win);
    ui.setEnable("name", true);
    ui.openWindow(win);
    EXPECT_EQ(focus(), "name") << "a window opened again starts at its first stop";
}

namespace {

// Reading order over forms of a few controls (x, y, width, height): lines from the top, a line
// from the left, a column beside a taller one read whole, and what a column holds below the
// whole of the column beside it (apart from the rest of it) read as the line below the columns
// that begin above it.
TEST(ReadingOrder, LinesColumnsAndTheFootOfAColumn) {
    struct Case {
        const char* form;
        std::vector<tk::ReadingBlock<std::string>> blocks;
        std::vector<std::string> read;
    };
    auto block = [](const char* name, int x, int y, int w, int h) {
        return tk::ReadingBlock<std::string>{{x, y, w, h}, {name}};
    };
    auto label = [](int x, int y, int w, int h) { return tk::ReadingBlock<std::string>{{x, y, w, h}, {}}; };
    const Case cases[] = {
        {"one line", {block("right", 100, 0, 50, 20), block("left", 0, 0, 50, 20)}, {"left", "right"}},
        {"a short column beside a taller one",
         {block("tall", 100, 0, 80, 200), block("first", 0, 0, 60, 20), block("second", 0, 40, 60, 20)},
         {"first", "second", "tall"}},
        {"the Wizard's page: a list with a button under it, buttons beside, tall lists at the right",
         {label(24, 84, 148, 20), block("alignment", 24, 108, 148, 92), block("details", 52, 212, 88, 28),
          label(260, 80, 64, 20), block("specialize", 200, 124, 88, 28), block("unspecialize", 296, 124, 88, 28),
          block("schools", 200, 156, 184, 24), block("opposition1", 420, 100, 148, 152),
          block("opposition2", 584, 100, 148, 152)},
         {"alignment", "specialize", "unspecialize", "schools", "opposition1", "opposition2", "details"}},
        {"the Cleric's page: the deity's name beside the list, the domains and the deity's weapon further on",
         {block("alignment", 24, 108, 148, 92), block("details", 52, 212, 88, 28), block("deity", 192, 120, 216, 24),
          block("domain1", 448, 96, 148, 24), block("domain2", 608, 96, 140, 24), block("weapon", 528, 172, 152, 80)},
         {"alignment", "deity", "domain1", "domain2", "weapon", "details"}},
        {"a foot is read before a column that begins below it",
         {block("list", 0, 0, 100, 100), block("button", 0, 120, 100, 20), block("beside", 120, 0, 60, 60),
          block("lower", 200, 130, 60, 60)},
         {"list", "beside", "button", "lower"}},
        {"Buy Weapons: two lists one under the other, a list at the top right, buttons beside the lower",
         {block("classes", 36, 36, 240, 100), label(304, 36, 164, 100), block("proficiencies", 516, 44, 188, 104),
          block("weapons", 36, 152, 240, 196), block("buy", 296, 216, 88, 28), block("sell", 296, 280, 88, 28),
          block("bought", 400, 192, 228, 156)},
         {"classes", "proficiencies", "weapons", "buy", "sell", "bought"}},
        {"DM Preferences: a box a little taller than its label, the next line's box a little higher",
         {label(256, 56, 244, 20), block("gold", 504, 56, 36, 24), block("rerolls", 412, 76, 32, 20),
          label(256, 80, 152, 20), label(256, 104, 236, 20), block("ranks", 496, 104, 20, 20)},
         {"gold", "rerolls", "ranks"}},
        {"a box that overlaps the next line by more than a few pixels reads with it",
         {label(0, 0, 100, 20), block("tall box", 110, 0, 40, 30), block("next", 60, 20, 40, 20)},
         {"next", "tall box"}},
        {"a column's last control beside the end of the next column is no foot",
         {block("list", 0, 0, 100, 100), block("button", 0, 110, 100, 20), block("beside", 120, 0, 60, 120),
          block("far", 200, 0, 60, 200)},
         {"list", "button", "beside", "far"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> read;
        tk::readInOrder(c.blocks, read);
        EXPECT_EQ(read, c.read) << c.form;
    }
}

}  // namespace
