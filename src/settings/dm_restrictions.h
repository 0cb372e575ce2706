#pragma once
// The DM restrictions file "prefer.vgf": eight lines of whole numbers, in this order: optional
// races allowed, extra gold, custom-race maximum modifier, ability methods, rerolls, point
// pool, ranks per skill, maximum ability score.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace qelm {

struct App;
struct DmRestrictions;

inline constexpr int kRestrictionLines = 8;
inline constexpr std::string_view kRestrictionsFile = "prefer.vgf";

// The values a line takes when the file is missing, unreadable or too short: those the DM
// Preferences window starts with, all methods allowed.
inline constexpr std::array<double, kRestrictionLines> kRestrictionDefaults{1, 0, 4, 1, 25, 65, 4, 18};

// The values the DM Preferences window can write on each line, the limits of its edits: the
// check box 0 or 1, extra gold 0 to 9999, the custom-race modifier 0 to 999, the method
// list's position 0 to 3, rerolls 0 to 999, the point pool 0 to 99, ranks per skill 0 to 9,
// the maximum score 0 to 99.
struct RestrictionRange {
    int low;
    int high;
};
inline constexpr std::array<RestrictionRange, kRestrictionLines> kRestrictionRanges{
    {{0, 1}, {0, 9999}, {0, 999}, {0, 3}, {0, 999}, {0, 99}, {0, 9}, {0, 99}}};

// A value read from line `line` held to what the window can write: beyond a range it takes
// the nearer edge, except on line 1, where anything but 1 means "not allowed" and reads 0.
double holdRestrictionValue(int line, double value);

// The number at the start of a restrictions line (blanks first, a sign, digits, a fraction);
// 0 when the line does not start with a number.
double restrictionLineValue(std::string_view line);

// The first `count` values of the file's text, each held to its range; a line the text does
// not give takes its default.
std::array<double, kRestrictionLines> restrictionValuesFromText(std::string_view text, int count);
// The same from the file; every line takes its default when the file cannot be read.
std::array<double, kRestrictionLines> readRestrictionValues(const std::filesystem::path& file, int count);

// Line `line` (1 to 8) of the record, and storing a value in it (cut toward zero for a whole
// number field).
double restrictionValue(const DmRestrictions& restrictions, int line);
void setRestrictionValue(DmRestrictions& restrictions, int line, double value);

// Refreshes the first `count` values of the character state's restrictions from the file.
void readDmRestrictions(App& app, int count);

// The file's text for the record: eight lines, each a whole number and a line end.
std::string formatRestrictions(const DmRestrictions& restrictions);

}  // namespace qelm
