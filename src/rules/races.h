#pragma once
// The races: names, codes, ability adjustments, age factors and trait lines, in the order of
// the Character Tapestry's race drop-down, and the actual-age arithmetic.

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "rules/race_class_identity.h"

namespace qelm {

struct RaceRow {
    std::string_view name;
    char code;
    std::array<int, 6> adjustments;  // Strength .. Charisma
    // Actual years per apparent year, in tenths (Elf 7.3 is 73): whole numbers keep the
    // actual age exact, so the age stored is the age shown.
    int ageFactorTenths;
    std::array<std::string_view, 5> traits;
};

// Row k of the drop-down is kRaces[k - 1]; "Other" is the custom race.
// clang-format off
inline constexpr std::array<RaceRow, 8> kRaces{{
    {"Human", 'h', {0, 0, 0, 0, 0, 0}, 10,
     {"Bonus Feat", "4 Additional Skill Points at Level 1", "1 Additional Skill Point per Level", "", ""}},
    {"Elf", 'e', {0, 2, -2, 0, 0, 0}, 73,
     {"Low Light Vision", "+2 Listen/Search/Spot Checks", "Proficiency with Longsword/Rapier/Shortbow/Longbow",
      "Immunity to Sleep magic", "+2 Save vs. Enchantments"}},
    {"Half Elf", 'a', {0, 0, 0, 0, 0, 0}, 13,
     {"Low Light Vision", "+1 Listen/Search/Spot", "Immunity to Sleep magic", "+2 Save vs. Enchantments",
      "+2 Diplomacy/Gather Information Checks"}},
    {"Gnome", 'g', {-2, 0, 2, 0, 0, 0}, 26,
     {"Low Light Vision", "+2 Listen/Craft Checks", "Speak with Animals 1/day",
      "+1 Attack Bonus vs. kobolds and goblinoids", "Small size"}},
    {"Halfling", 'n', {-2, 2, 0, 0, 0, 0}, 14,
     {"+1 All Saving Throws", "+1 Attack Bonus Thrown Weapons", "+2 Listen/Climb/Jump/Move Silently Checks",
      "Small Size", "+2 Save vs. Fear"}},
    {"Dwarf", 'd', {0, 0, 2, 0, 0, -2}, 35,
     {"Darkvision", "+2 Saving Throw Against Spells/Poison", "+1 Attack Roll Against Orcs/Goblins",
      "+2 Appraise/Craft Checks when dealing with stone or metals", "Stonecunning & Stability abilities (see HC)"}},
    {"Half Orc", 'o', {2, 0, 0, -2, 0, -2}, 8, {"Darkvision", "Orc Blood (see HC)", "", "", ""}},
    {"Other", 'x', {0, 0, 0, 0, 0, 0}, 10, {"", "", "", "", ""}},
}};
// clang-format on

// The weapons (weapon numbers) a race is proficient with whatever its class: the Elf's
// longsword, rapier, shortbow and longbow, as its trait says.
inline constexpr std::array<int, 4> kElfWeapons = {28, 30, 45, 47};
constexpr std::span<const int> raceWeaponProficiencies(char code) {
    return isRace(code, Race::Elf) ? std::span<const int>(kElfWeapons) : std::span<const int>();
}

// The free feats a race adds at first level: the human's bonus feat.
constexpr int raceBonusFeats(char code) { return isRace(code, Race::Human) ? 1 : 0; }
// What a race adds to each saving throw: the halfling's +1.
constexpr int raceSaveBonus(char code) { return isRace(code, Race::Halfling) ? 1 : 0; }
// The size modifier of a race to armour class: +1 for a Small race (gnome, halfling).
constexpr int raceSizeModifier(char code) { return isAnyRace(code, {Race::Halfling, Race::Gnome}) ? 1 : 0; }

// Each race's name and its letter in the table agree.
static_assert([] {
    constexpr std::pair<Race, std::string_view> kNamed[] = {
        {Race::Human, "Human"},       {Race::Elf, "Elf"},     {Race::HalfElf, "Half Elf"}, {Race::Gnome, "Gnome"},
        {Race::Halfling, "Halfling"}, {Race::Dwarf, "Dwarf"}, {Race::HalfOrc, "Half Orc"}, {Race::Other, "Other"}};
    for (std::size_t k = 0; k < kRaces.size(); ++k)
        if (kRaces[k].code != letterOf(kNamed[k].first) || kRaces[k].name != kNamed[k].second) return false;
    return true;
}());

inline constexpr int kOldestApparentAge = 100;

// The race of a code, or nothing for "z" (no race yet) and unknown codes.
constexpr const RaceRow* raceOf(char code) {
    for (const RaceRow& race : kRaces)
        if (race.code == code) return &race;
    return nullptr;
}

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
