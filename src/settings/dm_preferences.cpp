// The DM Preferences window: layout and handlers.

#include "settings/dm_preferences.h"

#include <array>
#include <string_view>

#include "settings/dm_restrictions.h"
#include "toolkit/files.h"
#include "app/app.h"
#include "toolkit/number.h"
#include "app/layout.h"

namespace qelm {

namespace {

using tk::Kind;
using tk::style::ES_NUMBER;

constexpr tk::Colour kCaption = palette::Caption;
constexpr tk::Colour kField = tk::rgb(106, 149, 145);

constexpr ControlLayout kControls[] = {
    {.kind = Kind::LText, .caption = "Ability Score Generation Methods", .x = 44, .y = 36, .w = 176, .h = 20, .background = kCaption},
    {.kind = Kind::LText, .caption = "Give characters extra spending money (In GP's):", .x = 256, .y = 56, .w = 244, .h = 20, .background = kField},
    {.kind = Kind::EditText, .name = dmPreferencesControls.extraGoldBox, .caption = "0", .x = 504, .y = 56, .w = 36, .h = 24, .style = ES_NUMBER, .textLimit = 4},
    {.kind = Kind::List, .name = dmPreferencesControls.methodList, .x = 32, .y = 60, .w = 200, .h = 124},
    {.kind = Kind::EditText, .name = dmPreferencesControls.rerollsBox, .caption = "25", .x = 412, .y = 76, .w = 32, .h = 20, .style = ES_NUMBER, .textLimit = 3},
    {.kind = Kind::LText, .caption = "Maximun Abliity Score Rerolls:", .x = 256, .y = 80, .w = 152, .h = 20, .background = kField},
    {.kind = Kind::LText, .caption = "Maximum ranks allowed to be allocated per skill:", .x = 256, .y = 104, .w = 236, .h = 20, .background = kField},
    {.kind = Kind::EditText, .name = dmPreferencesControls.ranksPerSkillBox, .caption = "4", .x = 496, .y = 104, .w = 20, .h = 20, .style = ES_NUMBER, .textLimit = 1,
     .hint = "This is the maximum skill ranks that characters can allocate at level 1."},
    {.kind = Kind::CheckBox, .name = dmPreferencesControls.optionalRacesCheck, .caption = "Allow optional races?", .x = 268, .y = 156, .w = 172, .h = 20,
     .background = kField, .hint = "Allows characters to create optional races.", .flags = initially::Checked},
    {.kind = Kind::LText, .caption = "Optional Race Maximum Ability Modifier:", .x = 288, .y = 180, .w = 200, .h = 20, .background = kField},
    {.kind = Kind::EditText, .name = dmPreferencesControls.optionalRaceModifierBox, .caption = "4", .x = 492, .y = 180, .w = 28, .h = 20, .style = ES_NUMBER, .textLimit = 3,
     .hint = "Maximum ability score modifier for optional races."},
    {.kind = Kind::MleText, .x = 12, .y = 192, .w = 244, .h = 108},
    {.kind = Kind::LText, .caption = "Ability Score Points for Allocation:", .x = 268, .y = 208, .w = 168, .h = 20, .background = kField},
    {.kind = Kind::EditText, .name = dmPreferencesControls.pointPoolBox, .caption = "65", .x = 440, .y = 208, .w = 28, .h = 20, .style = ES_NUMBER, .textLimit = 2},
    {.kind = Kind::LText, .caption = "Maximum ability score player can allocate to character:", .x = 288, .y = 232, .w = 268, .h = 20, .background = kField},
    {.kind = Kind::EditText, .name = dmPreferencesControls.maxScoreBox, .caption = "18", .x = 560, .y = 232, .w = 24, .h = 20, .style = ES_NUMBER, .textLimit = 2},
    {.kind = Kind::PushButton, .name = dmPreferencesControls.saveButton, .caption = "Save Preferences", .x = 520, .y = 284, .w = 144, .h = 28},
    {.kind = Kind::PushButton, .name = dmPreferencesControls.exitButton, .caption = "Exit", .x = 544, .y = 324, .w = 100, .h = 28},
};

// Where the window holds each line of the restrictions file, in file order.
enum class Source { Check, Edit, ListRow };
struct LineSource {
    Source source;
    std::string_view control;
};
constexpr std::array<LineSource, kRestrictionLines> kLineSources{{
    {Source::Check, dmPreferencesControls.optionalRacesCheck},
    {Source::Edit, dmPreferencesControls.extraGoldBox},
    {Source::Edit, dmPreferencesControls.optionalRaceModifierBox},
    {Source::ListRow, dmPreferencesControls.methodList},
    {Source::Edit, dmPreferencesControls.rerollsBox},
    {Source::Edit, dmPreferencesControls.pointPoolBox},
    {Source::Edit, dmPreferencesControls.ranksPerSkillBox},
    {Source::Edit, dmPreferencesControls.maxScoreBox},
}};

constexpr int kExitLines = 5;  // Exit takes the first five lines; the others follow their edits

double windowValue(const App& app, int line) {
    const LineSource& s = kLineSources[static_cast<std::size_t>(line - 1)];
    switch (s.source) {
        case Source::Check: return app.ui.isChecked(s.control) ? 1 : 0;
        case Source::ListRow: return app.ui.chosenRow(s.control);
        case Source::Edit: break;
    }
    return app.ui.number(s.control);
}

void takeWindowValues(App& app, int lines) {
    for (int line = 1; line <= lines; ++line)
        setRestrictionValue(app.session.dmRestrictions, line, windowValue(app, line));
}

// An edit whose handler stores its number in its line of the restrictions.
template <int Line>
void storeEditNumber(App& app) {
    setRestrictionValue(app.session.dmRestrictions, Line, windowValue(app, Line));
}

constexpr int kCustomRaceModifierLine = 3;
constexpr int kAbilityMethodsLine = 4;

void setUp(App& app) { app.ui.setEnable(dmPreferencesControls.pointPoolBox, false); }

constexpr HandlerBinding kHandlers[] = {
    {dmPreferencesControls.extraGoldBox, tk::Event::Change, storeExtraGold},
    {dmPreferencesControls.methodList, tk::Event::Click, storeAbilityMethods},
    {dmPreferencesControls.rerollsBox, tk::Event::Change, storeRerolls},
    {dmPreferencesControls.ranksPerSkillBox, tk::Event::Change, storeRanksPerSkill},
    {dmPreferencesControls.optionalRaceModifierBox, tk::Event::Click, storeOptionalRaceModifier},
    {dmPreferencesControls.pointPoolBox, tk::Event::Click, storePointPool},
    {dmPreferencesControls.maxScoreBox, tk::Event::Click, storeMaxAbilityScore},
    {dmPreferencesControls.saveButton, tk::Event::Click, savePreferences},
    {dmPreferencesControls.exitButton, tk::Event::Click, closePreferences},
};

}  // namespace

const std::vector<std::string>& abilityMethodRows() {
    static const std::vector<std::string> rows{"Allow All Methods", "Disable High Dice Methods", "Allow Point Allocation Method"};
    return rows;
}

void storeExtraGold(App& app) { storeEditNumber<2>(app); }
void storeRerolls(App& app) { storeEditNumber<5>(app); }
void storePointPool(App& app) { storeEditNumber<6>(app); }
void storeRanksPerSkill(App& app) { storeEditNumber<7>(app); }
void storeMaxAbilityScore(App& app) { storeEditNumber<8>(app); }

void storeAbilityMethods(App& app) {
    int row = app.ui.chosenRow(dmPreferencesControls.methodList);
    setRestrictionValue(app.session.dmRestrictions, kAbilityMethodsLine, row);
    app.ui.setEnable(dmPreferencesControls.pointPoolBox, row == 1 || row == 3);
}

void storeOptionalRaceModifier(App& app) {
    storeEditNumber<kCustomRaceModifierLine>(app);
    double modifier = restrictionValue(app.session.dmRestrictions, kCustomRaceModifierLine);
    if (modifier > 10 && modifier < 20) {
        app.ui.messageBox("Are you sure you want to allow characters to create races with ability modifiers this high?",
                          "Are you sure?");
    }
    if (modifier > 19) {
        app.ui.messageBox("You cannot set the ability modifier that high!\n  MODIFIER SET TO 0.", "Modifier too high");
        setRestrictionValue(app.session.dmRestrictions, kCustomRaceModifierLine, 0);
        app.ui.setText(dmPreferencesControls.optionalRaceModifierBox, "0");
    }
}

void savePreferences(App& app) {
    takeWindowValues(app, kRestrictionLines);
    if (!tk::writeTextFile(app.file(kRestrictionsFile), formatRestrictions(app.session.dmRestrictions))) {
        app.ui.messageBox("The preferences could not be saved: the file \"prefer.vgf\" cannot be written in the working folder.",
                          "Unable to Save Preferences");
    }
}

void closePreferences(App& app) {
    takeWindowValues(app, kExitLines);
    app.ui.refreshWindow(mainWindow);
    app.ui.closeWindow(dmPreferencesWindow);
}

WindowModule dmPreferencesModule() { return {kControls, setUp, kHandlers}; }

}  // namespace qelm
