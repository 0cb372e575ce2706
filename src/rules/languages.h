#pragma once
// The languages by race: those a character may learn with skill points, those offered as
// bonus languages (the Choose Bonus Languages window lists them, and Generate! draws from the
// same list), and those every member of the race speaks; and what Generate! adds to them.

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace qelm {

using LanguageList = std::vector<std::string_view>;

// The languages "Speak Language" offers the race, in list order; none for an unknown race.
const LanguageList& skillLanguageChoices(char raceCode);
// The bonus languages offered to the race, in list order; none for an unknown race. Both the
// bonus language window and Generate! take them from here.
const LanguageList& raceLanguageChoices(char raceCode);
// The languages the race speaks from the start; none for a custom or an unknown race.
const LanguageList& raceAutomaticLanguages(char raceCode);
// What every druid speaks besides.
inline constexpr std::string_view kDruidic = "Druidic";

// What a wizard, a cleric or a druid adds to them; none for any other class.
std::span<const std::string_view> generatorClassLanguages(char classCode);
// What Generate! draws the languages bought with "Speak Language" from.
extern const std::array<std::string_view, 19> kGeneratorSpeakLanguages;

}  // namespace qelm
