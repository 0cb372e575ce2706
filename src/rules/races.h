#pragma once
// The races, one row each holding every fact of the race that is data: name, ability
// adjustments, age factor, traits, size, saves, feats, skill points, weapons, languages, the
// sheet's notes and what Generate! draws for it; and the actual-age arithmetic. The rows are in
// races.cpp: a new race is a row there (its code and its identity row too,
// rules/race_class_identity.h).

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rules/race_class_identity.h"

namespace qelm {

// A range a random draw lands in, both ends included.
struct DrawRange {
    int low, high;
};
// The apparent age, height (inches) and weight (pounds) Generate! draws for the race.
struct BodyRanges {
    DrawRange age, heightInches, weightPounds;
};

enum class Size { Medium, Small };

// A line of the sheet's notes the race earns with an Intelligence total of `intelligence`.
struct IntelligenceNote {
    std::string_view line;
    int intelligence;
};

using Languages = std::span<const std::string_view>;

// Every fact of one race. The stored record keeps the race as `letterOf(race)`.
struct RaceRow {
    Race race = Race::None;
    std::string_view name{};           // its identity row's (raceNameOf), filled by the table
    std::array<int, 6> adjustments{};  // Strength .. Charisma
    // Actual years per apparent year, in tenths (Elf 7.3 is 73): whole numbers keep the
    // actual age exact, so the age stored is the age shown.
    int ageFactorTenths = 10;
    std::array<std::string_view, 5> traits{};  // the Character Tapestry's trait lines
    Size size = Size::Medium;
    int saveBonus = 0;               // added to every save
    int bonusFeats = 0;              // free feats at first level
    int firstLevelSkillPoints = 0;   // skill points added at first level
    int skillPointsPerLevel = 0;     // skill points added at each later level
    int extraBonusLanguages = 0;     // bonus language choices added to the Intelligence's
    std::span<const int> weapons{};  // weapon numbers the race is proficient with
    Languages automaticLanguages{};  // spoken from the start
    Languages bonusLanguages{};      // offered as bonus languages, in list order
    Languages skillLanguages{};      // offered by "Speak Language", in list order
    // The sheet's notes, each line ending in a newline; a race without them prints its own
    // traits.
    std::span<const std::string_view> sheetNotes{};
    std::optional<IntelligenceNote> sheetIntelligenceNote{};
    std::optional<BodyRanges> body{};  // what Generate! draws; none: it draws no body
    // Where Generate! draws it: its place in "Complete Randomization"'s draw, and in that of "Use
    // Logic" for a class that draws every race (`kEveryDrawnRace`); 0 never.
    int randomDrawPosition = 0;
    bool optional = false;  // offered only where the DM allows optional races
    // The classes Step Two never recommends to the race, whatever its scores.
    std::span<const ClassCode> unrecommendedClasses{};
};

namespace races {
// The races in the order of the Character Tapestry's race drop-down (kRaceIdentities): row k of the
// drop-down is kRaceRows[k - 1]; "Other" is the custom race. The rows are in rules/races.cpp.
extern const std::array<RaceRow, kRaceCount> kRaceRows;

// The row of a race; nullptr for Race::None.
const RaceRow* raceRow(Race race);

// The free feats a race adds at first level: the human's bonus feat.
int raceBonusFeats(Race race);
// What a race adds to each saving throw: the halfling's +1.
int raceSaveBonus(Race race);
// The size modifier of a race to armour class and attacks: 1 for a race whose row is
// Size::Small, 0 for a medium one and for no race.
int raceSizeModifier(Race race);

// The weapons (weapon numbers) a race is proficient with whatever its class.
std::span<const int> raceWeaponProficiencies(Race race);

// The races Generate! draws, in the order of their `randomDrawPosition`: those "Complete
// Randomization" draws from, and "Use Logic" for a class that draws every race. Read from the
// rows, so that a race added there is drawn by both.
std::span<const Race> racesInDrawOrder();
// "Complete Randomization"'s draw position `k` (1 up) to its race; nullptr past the last.
const RaceRow* raceAtDrawPosition(int k);
// How many races "Complete Randomization" draws from.
int randomlyDrawnRaceCount();
}  // namespace races
using races::kRaceRows, races::raceRow, races::raceBonusFeats, races::raceSaveBonus, races::raceSizeModifier,
    races::raceWeaponProficiencies, races::racesInDrawOrder, races::raceAtDrawPosition, races::randomlyDrawnRaceCount;

inline constexpr int kOldestApparentAge = 100;

// Actual age in tenths of a year: exact, never overflowing for any whole apparent age.
constexpr std::int64_t actualAgeTenths(const RaceRow& race, int apparentAge) {
    return static_cast<std::int64_t>(apparentAge) * race.ageFactorTenths;
}

// Whole years of an age in tenths, rounded down and held within the range of a whole number.
constexpr int wholeYears(std::int64_t tenths) {
    std::int64_t years = tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
    constexpr std::int64_t high = std::numeric_limits<int>::max(), low = std::numeric_limits<int>::min();
    if (years > high) return static_cast<int>(high);
    if (years < low) return static_cast<int>(low);
    return static_cast<int>(years);
}

// The age as the window shows it, exactly: whole years, or years and the tenth ("182.5").
inline std::string ageText(std::int64_t tenths) {
    bool negative = tenths < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

}  // namespace qelm
