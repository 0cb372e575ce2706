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

// How far a value of the file may reach either side of 0. The DM may write house rules the
// DM Preferences window cannot (a negative extra gold, a pool of 150 points, 12 ranks per
// skill), so each value is kept as written; only beyond 999,999 does it take the nearer edge.
// The values enter sums and products of a few ints at most (the gold counted in copper, 100
// times a million and some; twenty levels of ranks; an ability score's modifier times the
// levels), all far from the int's limits, and six digits show whole wherever a window shows
// one of them.
inline constexpr int kRestrictionLimit = 999'999;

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

// Line `line` (1 to 8) of the record, and storing a value in it (cut toward zero for a whole
// number field).
double restrictionValue(const DmRestrictions& restrictions, int line);
void setRestrictionValue(DmRestrictions& restrictions, int line, double value);

// Refreshes the first `count` values of the character state's restrictions from the file.
void readDmRestrictions(App& app, int count);

// The file's text for the record: eight lines, each a whole number and a line end.
std::string formatRestrictions(const DmRestrictions& restrictions);

}  // namespace qelm
