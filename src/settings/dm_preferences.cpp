// The DM Preferences window: layout and handlers.

#include "settings/dm_preferences.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "app/app.h"
#include "app/layout.h"
#include "files/files.h"
#include "settings/dm_restrictions.h"
#include "toolkit/number.h"

namespace qelm::dm_preferences {

namespace {

using tk::Kind;
using tk::style::ES_NUMBER;

constexpr tk::Colour kField = tk::rgb(106, 149, 145);

constexpr const RestrictionLine& rowOfControl(std::string_view control) {
    return kRestrictionRows[restrictionLineOf(control) - 1];
}

// Every edit's default can be typed into it: a whole number of at most its digits.
static_assert([] {
    for (const RestrictionLine& row : kRestrictionRows) {
        int most = 1;
        for (int k = 0; k < row.digits; ++k) most *= 10;
        if (row.kind == LineControl::Edit && (row.defaultValue < 0 || row.defaultValue >= most)) return false;
    }
    return true;
}());

// An edit's start text: its line's default in decimal.
struct StartText {
    std::array<char, 12> chars{};
    std::size_t size = 0;
};
constexpr std::array<StartText, kRestrictionLines> kStartTexts = [] {
    std::array<StartText, kRestrictionLines> texts{};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        StartText& text = texts[k];
        int value = kRestrictionRows[k].defaultValue;
        do {
            text.chars[text.size++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        for (std::size_t i = 0, j = text.size - 1; i < j; ++i, --j) std::swap(text.chars[i], text.chars[j]);
    }
    return texts;
}();

// The digits-only edit that sets a line: its start text and text limit come from the line's row.
constexpr ControlLayout lineEdit(std::string_view control, int x, int y, int w, int h, std::string_view hint = {}) {
    const StartText& text = kStartTexts[static_cast<std::size_t>(restrictionLineOf(control) - 1)];
    return {.kind = Kind::EditText,
            .name = control,
            .caption = std::string_view(text.chars.data(), text.size),
            .x = x,
            .y = y,
            .w = w,
            .h = h,
            .style = ES_NUMBER,
            .textLimit = rowOfControl(control).digits,
            .hint = hint};
}

// The check box that sets a line: ticked at start when the line's default is 1.
constexpr unsigned tickedAtStart(std::string_view control) {
    return rowOfControl(control).defaultValue == 1 ? initially::Checked : 0;
}

// clang-format off
constexpr ControlLayout kControls[] = {
    {.kind = Kind::LText, .caption = "Ability Score Generation Methods", .x = 44, .y = 36, .w = 176, .h = 20, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Give characters extra spending money (In GP's):", .x = 256, .y = 56, .w = 244, .h = 20, .background = kField},
    lineEdit(dmPreferencesControls.extraGoldBox, 504, 56, 36, 24),
    {.kind = Kind::List, .name = dmPreferencesControls.methodList, .x = 32, .y = 60, .w = 200, .h = 124},
    lineEdit(dmPreferencesControls.rerollsBox, 412, 76, 32, 20),
    {.kind = Kind::LText, .caption = "Maximun Abliity Score Rerolls:", .x = 256, .y = 80, .w = 152, .h = 20, .background = kField},
    {.kind = Kind::LText, .caption = "Maximum ranks allowed to be allocated per skill:", .x = 256, .y = 104, .w = 236, .h = 20, .background = kField},
    lineEdit(dmPreferencesControls.ranksPerSkillBox, 496, 104, 20, 20, "This is the maximum skill ranks that characters can allocate at level 1."),
    {.kind = Kind::CheckBox, .name = dmPreferencesControls.optionalRacesCheck, .caption = "Allow optional races?", .x = 268, .y = 156, .w = 172, .h = 20,
     .background = kField, .hint = "Allows characters to create optional races.", .flags = tickedAtStart(dmPreferencesControls.optionalRacesCheck)},
    {.kind = Kind::LText, .caption = "Optional Race Maximum Ability Modifier:", .x = 288, .y = 180, .w = 200, .h = 20, .background = kField},
    lineEdit(dmPreferencesControls.optionalRaceModifierBox, 492, 180, 28, 20, "Maximum ability score modifier for optional races."),
    {.kind = Kind::MleText, .x = 12, .y = 192, .w = 244, .h = 108},
    {.kind = Kind::LText, .caption = "Ability Score Points for Allocation:", .x = 268, .y = 208, .w = 168, .h = 20, .background = kField},
    lineEdit(dmPreferencesControls.pointPoolBox, 440, 208, 28, 20),
    {.kind = Kind::LText, .caption = "Maximum ability score player can allocate to character:", .x = 288, .y = 232, .w = 268, .h = 20, .background = kField},
    lineEdit(dmPreferencesControls.maxScoreBox, 560, 232, 24, 20),
    {.kind = Kind::PushButton, .name = dmPreferencesControls.saveButton, .caption = "Save Preferences", .x = 520, .y = 284, .w = 144, .h = 28},
    {.kind = Kind::PushButton, .name = dmPreferencesControls.exitButton, .caption = "Exit", .x = 544, .y = 324, .w = 100, .h = 28},
};
// clang-format on

// Exit takes the lines through the rerolls; the later ones follow their edits.
constexpr int kExitLines = linesThrough(&DmRestrictions::maxRerolls);

// What the window holds for line `line`.
double windowValue(const App& app, int line) {
    const RestrictionLine& row = kRestrictionRows[line - 1];
    switch (row.kind) {
        case LineControl::Check: return app.ui.isChecked(row.control) ? 1 : 0;
        case LineControl::ListRow: return app.ui.chosenRow(row.control);
        case LineControl::Edit: break;
    }
    return app.ui.number(row.control);
}

void takeWindowValues(App& app, int lines) {
    for (int line = 1; line <= lines; ++line)
        setRestrictionValue(app.session.dmRestrictions, line, windowValue(app, line));
}

void setUp(App& app) { app.ui.setEnable(dmPreferencesControls.pointPoolBox, false); }

// The point pool can be set while the chosen method allows point allocation.
void followMethodList(App& app) {
    const int row = app.ui.chosenRow(dmPreferencesControls.methodList);
    app.ui.setEnable(dmPreferencesControls.pointPoolBox, row == 1 || row == 3);
}

// A custom race's modifier: a warning past 10, and back to 0 past 19.
void checkRaceModifier(App& app) {
    const int modifier = app.session.dmRestrictions.customRaceMaxModifier;
    if (modifier > 10 && modifier < 20) {
        app.ui.messageBox("Are you sure you want to allow characters to create races with ability modifiers this high?",
                          "Are you sure?");
    }
    if (modifier > 19) {
        app.ui.messageBox("You cannot set the ability modifier that high!\n  MODIFIER SET TO 0.", "Modifier too high");
        app.session.dmRestrictions.customRaceMaxModifier = 0;
        app.ui.setText(dmPreferencesControls.optionalRaceModifierBox, "0");
    }
}

// What the window does after storing a line, for the lines that do more than keep their value.
void followStoredLine(App& app, int DmRestrictions::*member) {
    if (member == &DmRestrictions::abilityMethods) followMethodList(app);
    if (member == &DmRestrictions::customRaceMaxModifier) checkRaceModifier(app);
}

// The handler of the control of the line in row `Row`: stores what the control holds.
template <std::size_t Row>
void storeLine(App& app) {
    constexpr int line = static_cast<int>(Row) + 1;
    setRestrictionValue(app.session.dmRestrictions, line, windowValue(app, line));
    followStoredLine(app, kRestrictionRows[Row].member);
}

constexpr std::size_t kStoringLines = [] {
    std::size_t count = 0;
    for (const RestrictionLine& row : kRestrictionRows)
        if (row.storedOn) ++count;
    return count;
}();

// A handler for each line its control stores, on the row's event, in file order; then Save and Exit.
template <std::size_t... Row>
constexpr std::array<HandlerBinding, kStoringLines + 2> bindHandlers(std::index_sequence<Row...> /*rows*/) {
    std::array<HandlerBinding, kStoringLines + 2> bindings{};
    std::size_t next = 0;
    const auto bind = [&](const RestrictionLine& row, void (*handler)(App&)) {
        if (row.storedOn) bindings[next++] = {row.control, *row.storedOn, handler};
    };
    (bind(kRestrictionRows[Row], storeLine<Row>), ...);
    bindings[next++] = {dmPreferencesControls.saveButton, tk::Event::Click, savePreferences};
    bindings[next] = {dmPreferencesControls.exitButton, tk::Event::Click, closePreferences};
    return bindings;
}
constexpr auto kHandlers = bindHandlers(std::make_index_sequence<kRestrictionLines>());

// What the DM is told as the window opens over saved preferences the program cannot read: why,
// and that the window shows the built-in values instead (which a save would keep).
std::string unreadPreferencesText(const tk::FileText& read) {
    return "The saved preferences could not be read: " + tk::whyUnread(read, kRestrictionsFile) +
           ". The window shows the built-in values, not the saved preferences.";
}

}  // namespace

const std::vector<std::string>& abilityMethodRows() {
    static const std::vector<std::string> rows{"Allow All Methods", "Disable High Dice Methods",
                                               "Allow Point Allocation Method"};
    return rows;
}

void showRulesInForce(App& app) {
    const tk::FileText read = readDmRestrictions(app, kRestrictionLines);
    // Copied: an edit's new text runs its change handler, which stores what the edit holds.
    const DmRestrictions rules = app.session.dmRestrictions;
    for (const RestrictionLine& row : kRestrictionRows) {
        const int value = rules.*row.member;
        switch (row.kind) {
            case LineControl::Check: app.ui.setCheck(row.control, value == 1); break;
            case LineControl::ListRow: app.ui.chooseRow(row.control, value); break;  // none past its rows
            case LineControl::Edit: app.ui.setText(row.control, std::to_string(value)); break;
        }
    }
    followMethodList(app);
    if (!read.text && !read.missing()) app.ui.messageBox(unreadPreferencesText(read), "Unable to Read Preferences");
}

void savePreferences(App& app) {
    takeWindowValues(app, kRestrictionLines);
    if (const tk::SaveResult saved =
            tk::writeTextFile(app.file(kRestrictionsFile), formatRestrictions(app.session.dmRestrictions));
        !saved)
        app.ui.messageBox(tk::unsavedText("preferences", app.file(kRestrictionsFile), saved, app.workFolder),
                          "Unable to Save Preferences");
}

void closePreferences(App& app) {
    takeWindowValues(app, kExitLines);
    app.ui.refreshWindow(mainWindow);
    app.ui.closeWindow(dmPreferencesWindow);
}

WindowModule dmPreferencesModule() {
    return {kControls, setUp, kHandlers, namesOf<dmPreferencesControls>(Naming::some)};
}

}  // namespace qelm::dm_preferences
