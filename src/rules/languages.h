#pragma once
// The languages by race and class: those a character may learn with skill points, those
// offered as bonus languages and those every member of the race speaks. The step windows list
// them and Generate! draws from the same lists.

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace qelm {

using LanguageList = std::vector<std::string_view>;

// The languages "Speak Language" offers the race, in list order; none for an unknown race.
const LanguageList& skillLanguageChoices(char raceCode);
// The bonus languages offered to the race, in list order; none for an unknown race.
const LanguageList& raceLanguageChoices(char raceCode);
// The bonus languages a class adds to its race's (a cleric's Celestial, Abyssal and Infernal, a
// druid's Sylvan, a wizard's Draconic); none for any other class.
std::span<const std::string_view> classBonusLanguages(char classCode);
// The bonus languages offered to a character of the race and class: the race's, then those of
// its class the race's list lacks. Both the Choose Bonus Languages window and Generate! take
// them from here.
LanguageList bonusLanguageChoices(char raceCode, char classCode);
// The languages the race speaks from the start; none for a custom or an unknown race.
const LanguageList& raceAutomaticLanguages(char raceCode);
// What every druid speaks besides.
inline constexpr std::string_view kDruidic = "Druidic";

}  // namespace qelm
