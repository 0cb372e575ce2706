#pragma once
// The DM restrictions file "prefer.vgf": eight lines of whole numbers, one row of
// kRestrictionRows each, in file order.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "character/state.h"
#include "files/files.h"
#include "settings/dm_preferences.h"
#include "toolkit/kinds.h"

namespace qelm {

struct App;

// The kind of the DM Preferences control that sets a line.
enum class LineControl { Check, Edit, ListRow };

// One line of the file: the field of the character state's record that holds it, its default,
// the control of the DM Preferences window that sets it, the most digits that control takes
// (its edit's text limit; 0 for the check box and the list), and the event of that control on
// which the window stores what it holds (none for the check box, which only Save and Exit
// take). The default is the value
// the line takes when the file is missing, unreadable or too short, and the one the window
// starts with: an edit's start text, the check box ticked for 1. The list alone starts with
// nothing chosen, as it is filled afresh each time the window opens.
struct RestrictionLine {
    int DmRestrictions::*member;
    int defaultValue;
    LineControl kind;
    std::string_view control;
    int digits;
    std::optional<tk::Event> storedOn;
};

// clang-format off
inline constexpr RestrictionLine kRestrictionRows[] = {
    // 1: Step One offers custom races ("Other") when 1, not for any other value
    {&DmRestrictions::allowOptionalRaces,    1,  LineControl::Check,   dmPreferencesControls.optionalRacesCheck,      0, std::nullopt},
    // 2: gold pieces added to every roll of the starting gold
    {&DmRestrictions::extraGold,             0,  LineControl::Edit,    dmPreferencesControls.extraGoldBox,            4, tk::Event::Change},
    // 3: the largest racial ability modifier a custom race may take
    {&DmRestrictions::customRaceMaxModifier, 4,  LineControl::Edit,    dmPreferencesControls.optionalRaceModifierBox, 3, tk::Event::Click},
    // 4: the ability-score methods allowed: 1 all, 2 no high dice methods, other: point
    //    allocation only; the window writes the list's chosen row (0 when none is)
    {&DmRestrictions::abilityMethods,        1,  LineControl::ListRow, dmPreferencesControls.methodList,              0, tk::Event::Click},
    // 5: the ability rolls a player may make
    {&DmRestrictions::maxRerolls,            25, LineControl::Edit,    dmPreferencesControls.rerollsBox,              3, tk::Event::Change},
    // 6: the points of the point-allocation pool
    {&DmRestrictions::pointPool,             65, LineControl::Edit,    dmPreferencesControls.pointPoolBox,            2, tk::Event::Click},
    // 7: the most ranks one skill may take at level 1
    {&DmRestrictions::maxRanksPerSkill,      4,  LineControl::Edit,    dmPreferencesControls.ranksPerSkillBox,        1, tk::Event::Change},
    // 8: the highest ability score a player may give
    {&DmRestrictions::maxAbilityScore,       18, LineControl::Edit,    dmPreferencesControls.maxScoreBox,             2, tk::Event::Click},
};
// clang-format on

inline constexpr int kRestrictionLines = static_cast<int>(std::size(kRestrictionRows));
inline constexpr std::string_view kRestrictionsFile = "prefer.vgf";

// The rows' defaults, in file order.
inline constexpr std::array<double, kRestrictionLines> kRestrictionDefaults = [] {
    std::array<double, kRestrictionLines> values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = kRestrictionRows[k].defaultValue;
    return values;
}();

// The line (1 to 8) of a field of the record, and of a control of the DM Preferences window;
// 0 for none.
constexpr int restrictionLineOf(int DmRestrictions::*member) {
    for (int line = 1; line <= kRestrictionLines; ++line)
        if (kRestrictionRows[line - 1].member == member) return line;
    return 0;
}
constexpr int restrictionLineOf(std::string_view control) {
    for (int line = 1; line <= kRestrictionLines; ++line)
        if (kRestrictionRows[line - 1].control == control) return line;
    return 0;
}

// The count of lines from the first through the line of the field `last`: a caller that reads or
// takes the file's first lines names the last one it needs. A field that is no line of the file
// does not compile.
consteval int linesThrough(int DmRestrictions::*last) {
    const int line = restrictionLineOf(last);
    return line > 0 ? line : throw std::logic_error("not a line of the restrictions file");
}

// How far a value of the file may reach either side of 0. The DM may write house rules the
// DM Preferences window cannot (a negative extra gold, a pool of 150 points, 12 ranks per
// skill), so each value is kept as written; only beyond 999,999 does it take the nearer edge.
// The values enter sums and products of a few ints at most (the gold counted in copper, 100
// times a million and some; twenty levels of ranks; an ability score's modifier times the
// levels), all far from the int's limits, and six digits show whole wherever a window shows
// one of them.
inline constexpr int kRestrictionLimit = 999'999;

namespace dm_restrictions {
// A value read from the file as the program keeps it: a value that is not a number reads 0,
// one beyond the limit the nearer edge.
double holdRestrictionValue(double value);

// The number at the start of a restrictions line (blanks first, a sign, digits, a fraction);
// 0 when the line does not start with a number.
double restrictionLineValue(std::string_view line);

// The first `count` values of the file's text, each held within the limit; a line the text does
// not give takes its default.
std::array<double, kRestrictionLines> restrictionValuesFromText(std::string_view text, int count);
// The same from the file; every line takes its default when the file cannot be read.
std::array<double, kRestrictionLines> readRestrictionValues(const std::filesystem::path& file, int count);

// Line `line` (1 to 8) of the record, and storing a value in it, cut toward zero; a line
// beyond the eight reads 0 and stores nothing.
double restrictionValue(const DmRestrictions& restrictions, int line);
void setRestrictionValue(DmRestrictions& restrictions, int line, double value);

// Refreshes the first `count` values of the character state's restrictions from the file, and
// gives what was read: the file's text, or why there is none.
tk::FileText readDmRestrictions(App& app, int count);

// The file's text for the record: eight lines, each a whole number and a line end.
std::string formatRestrictions(const DmRestrictions& restrictions);
}  // namespace dm_restrictions
using dm_restrictions::holdRestrictionValue, dm_restrictions::restrictionLineValue,
    dm_restrictions::restrictionValuesFromText, dm_restrictions::readRestrictionValues,
    dm_restrictions::restrictionValue, dm_restrictions::setRestrictionValue, dm_restrictions::readDmRestrictions,
    dm_restrictions::formatRestrictions;

}  // namespace qelm
