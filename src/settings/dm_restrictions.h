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

// The number at the start of a restrictions line (blanks first, a sign, digits, a fraction);
// 0 when the line does not start with a number.
double restrictionLineValue(std::string_view line);

// The first `count` values of the file; a line the file does not give takes its default.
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
