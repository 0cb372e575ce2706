// The windows of the DM settings, Help, About and the generator as start-up builds them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/app.h"
#include "random/generator_window.h"
#include "settings/dm_preferences.h"
#include "settings/dm_restrictions.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "shell/about_window.h"
#include "shell/help_window.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "test_folder.h"

namespace qelm {
namespace {

// Builds a fresh App on a headless platform for each test and runs start-up in the constructor, so
// the windows exist before the test body begins. Because the working folder is missing, no
// preference or password file can be read there, and the tests see the built-in defaults.
class SettingsWindows : public ::testing::Test {
protected:
    // A working folder that does not exist, inside a folder of the test's own.
    SettingsWindows() : app(platform, own / "no such folder") { startProgram(app); }

    // Counts the controls below a window at every depth; the window itself is not counted. A
    // window with 3 children, one of which holds 2 controls, gives 5.
    int controlsIn(std::string_view window) const {
        int count = 0;
        // A std::function rather than auto, since the lambda has to call itself by name.
        std::function<void(tk::Id)> walk = [&](tk::Id id) {
            for (tk::Id child : app.ui.control(id).children) {
                ++count;
                walk(child);
            }
        };
        walk(app.ui.id(window));
        return count;
    }

    // Members are built in this order and destroyed in reverse. The constructor makes app from own
    // and platform, so both must be declared before it and outlive it.
    const testing::TestFolder own{"settings-windows"};
    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(SettingsWindows, EachWindowHoldsItsControls) {
    // The totals include nested controls: adding one inside another control changes them, while
    // moving one to a different parent in the same window does not.
    const std::pair<std::string_view, int> windows[] = {
        {helpWindow, 5},           {passwordChangeWindow, 9},   {passwordEntryWindow, 4},
        {dmPreferencesWindow, 18}, {randomGeneratorWindow, 12}, {aboutWindow, 10},
    };
    for (auto [window, count] : windows) EXPECT_EQ(controlsIn(window), count) << window;
}

TEST_F(SettingsWindows, EditsTakeTheirStylesAndTextLimits) {
    using namespace tk::style;
    struct Edit {
        std::string_view name;
        std::uint32_t style;
        // Longest text the box takes, in characters: 4 lets a number box go up to 9999. The
        // read-only help text expects 0.
        int limit;
    };
    // clang-format off
    const Edit edits[] = {
        {dmPreferencesControls.extraGoldBox, ES_NUMBER, 4},     {dmPreferencesControls.rerollsBox, ES_NUMBER, 3},     {dmPreferencesControls.ranksPerSkillBox, ES_NUMBER, 1},
        {dmPreferencesControls.optionalRaceModifierBox, ES_NUMBER, 3},     {dmPreferencesControls.pointPoolBox, ES_NUMBER, 2},     {dmPreferencesControls.maxScoreBox, ES_NUMBER, 2},
        {passwordChangeControls.oldPasswordBox, ES_LOWERCASE | ES_PASSWORD, 7},  {passwordChangeControls.newPasswordBox, ES_LOWERCASE | ES_PASSWORD, 7}, {passwordEntryControls.passwordBox, ES_PASSWORD, 7},
        {helpWindowControls.topicText, ES_READONLY | ES_NOHIDESEL, 0},
    };
    // clang-format on
    for (const Edit& e : edits) {
        const tk::Control& c = app.ui.control(e.name);
        // The whole style value is compared, so an extra flag fails the test just as a missing one
        // does.
        EXPECT_EQ(c.style, e.style) << e.name;
        EXPECT_EQ(c.textLimit, e.limit) << e.name;
    }
}

TEST_F(SettingsWindows, FontsColoursAndHints) {
    // Ten direct children here and ten controls in the recursive count of
    // EachWindowHoldsItsControls together mean that nothing in the About window is nested.
    EXPECT_EQ(app.ui.control(aboutWindow).children.size(), 10u);
    const tk::Control& title = app.ui.control(app.ui.control(aboutWindow).children.front());
    EXPECT_EQ(title.text, "QELM 3.5 Character Generation Software");
    EXPECT_EQ(title.font, (tk::Font{"Cataneo BT", 13, 0}));
    // These controls are reached by position, so the indexes below depend on the order of the
    // window's children.
    const auto& change = app.ui.control(passwordChangeWindow).children;
    EXPECT_EQ(app.ui.control(change[0]).font, (tk::Font{"Times New Roman", 10, tk::attr::Underline}));
    // The comparison is exact, trailing space included.
    EXPECT_EQ(app.ui.control(change[1]).text, "DO NOT FORGET YOUR PASSWORD OR YOU WILL BE ");
    EXPECT_EQ(app.ui.control(change[2]).background, tk::rgb(67, 188, 164));
    EXPECT_EQ(app.ui.control(app.ui.control(passwordEntryWindow).children[0]).font,
              (tk::Font{"Times New Roman", 10, tk::attr::Bold}));
    EXPECT_EQ(app.ui.control(dmPreferencesControls.optionalRacesCheck).background, tk::rgb(106, 149, 145));
    EXPECT_EQ(app.ui.control(dmPreferencesControls.optionalRacesCheck).hint,
              "Allows characters to create optional races.");
    EXPECT_EQ(app.ui.control(dmPreferencesControls.ranksPerSkillBox).hint,
              "This is the maximum skill ranks that characters can allocate at level 1.");
    EXPECT_EQ(app.ui.control(generatorControls.pauseList).hint,
              "Adjust randomization pause.  Will improve randomness if raised.");
    EXPECT_EQ(app.ui.control(generatorControls.randomProfileCheck).background, tk::rgb(55, 185, 200));
    // The font is optional: a control that was given none holds no value here, rather than some
    // default Font.
    EXPECT_FALSE(app.ui.control(helpWindowControls.topicList).font);
}

TEST_F(SettingsWindows, StartStates) {
    EXPECT_TRUE(app.ui.isChecked(dmPreferencesControls.optionalRacesCheck));
    EXPECT_FALSE(app.ui.isEnabled(dmPreferencesControls.pointPoolBox));
    EXPECT_FALSE(app.ui.isEnabled(generatorControls.previewButton));
    EXPECT_TRUE(app.ui.isEnabled(generatorControls.generateButton));
    // The help topics are already listed after start-up, while the method and logic lists below
    // still have no rows.
    EXPECT_EQ(app.ui.getCount(helpWindowControls.topicList), 15);
    EXPECT_EQ(app.ui.getCount(dmPreferencesControls.methodList), 0);
    EXPECT_EQ(app.ui.getCount(generatorControls.logicList), 0);
    EXPECT_FALSE(app.ui.isChecked(generatorControls.randomProfileCheck));
    // No password file: the change window starts unlocked for the first password.
    EXPECT_FALSE(app.ui.isEnabled(passwordChangeControls.oldPasswordBox));
    EXPECT_TRUE(app.ui.isEnabled(passwordChangeControls.newPasswordBox));
    EXPECT_FALSE(app.ui.isEnabled(passwordChangeControls.validateButton));
    EXPECT_FALSE(app.ui.isEnabled(passwordChangeControls.keepPasswordButton));
}

// Each line of "prefer.vgf" is one row of kRestrictionRows: the value read without a file, what
// the DM Preferences control starts with, the digits it takes and the field the line fills
// all come from that row, so does the event on which the window stores it, and no two rows share
// a field or a control.
TEST_F(SettingsWindows, EachRestrictionLineIsOneRow) {
    const auto read = readRestrictionValues(app.file(kRestrictionsFile), kRestrictionLines);
    std::set<std::string_view> controls;
    for (int line = 1; line <= kRestrictionLines; ++line) {
        const RestrictionLine& row = kRestrictionRows[line - 1];
        // Adds the line and its control to the message of a failure further down, which would
        // otherwise not say which pass of the loop it came from.
        SCOPED_TRACE("line " + std::to_string(line) + ", " + std::string(row.control));
        EXPECT_EQ(read[static_cast<std::size_t>(line - 1)], row.defaultValue) << "no file";
        const tk::Control& c = app.ui.control(row.control);
        switch (row.kind) {
            case LineControl::Edit:
                EXPECT_EQ(c.kind, tk::Kind::EditText);
                EXPECT_EQ(c.text, std::to_string(row.defaultValue));
                EXPECT_EQ(c.style, tk::style::ES_NUMBER);
                EXPECT_EQ(c.textLimit, row.digits);
                EXPECT_GT(row.digits, 0);
                break;
            case LineControl::Check:
                EXPECT_EQ(c.kind, tk::Kind::CheckBox);
                // Only a default of exactly 1 stands for a ticked box.
                EXPECT_EQ(app.ui.isChecked(row.control), row.defaultValue == 1);
                break;
            case LineControl::ListRow:
                EXPECT_EQ(c.kind, tk::Kind::List);
                EXPECT_EQ(app.ui.chosenRow(row.control), 0);  // filled afresh at each opening
                break;
        }
        // The second member of insert's result is false when the name is already in the set, which
        // is how a control used by two rows shows up.
        EXPECT_TRUE(controls.insert(row.control).second) << "a control of two lines";
        EXPECT_EQ(restrictionLineOf(row.control), line);
        // Looking up the field must lead back to the same line. If two rows shared a field, the
        // single answer could not equal both line numbers, so one of the two passes would fail
        // here.
        EXPECT_EQ(restrictionLineOf(row.member), line);
        // The control has a handler on the row's event, and on no other.
        for (int e = 0; e < tk::kEventCount; ++e) {
            // Goes through the event kinds one by one, so a handler attached to a second event
            // fails as well as a missing one.
            const auto event = static_cast<tk::Event>(e);
            EXPECT_EQ(!app.ui.handlerOf(row.control, event).empty(), row.storedOn == event) << tk::eventSuffix(event);
        }

        // The line reads and stores its own field and no other.
        DmRestrictions stored{};
        // 7.9 must end up as 7: the fraction is cut off, not rounded up to 8.
        setRestrictionValue(stored, line, 7.9);
        DmRestrictions expected{};
        // Sets the field through the row's pointer to member. Comparing the whole structs
        // afterwards also catches a value that was written to a different field.
        expected.*row.member = 7;
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(restrictionValue(stored, line), 7);
    }
    // Since lines start at 1, 0 is free to mean that a control belongs to no line.
    EXPECT_EQ(restrictionLineOf("PushButton925"), 0);
}

}  // namespace
}  // namespace qelm
