#pragma once
// The languages by race and class, read from their rows: those a character may learn with
// skill points, those offered as bonus languages and those a character speaks from the start.
// The step windows list them and Generate! draws from the same lists.

#include <span>
#include <string_view>
#include <vector>

#include "rules/race_class_identity.h"

namespace qelm {

using LanguageList = std::vector<std::string_view>;

namespace languages {
// The languages "Speak Language" offers the race, in list order; none for no race.
const LanguageList& skillLanguageChoices(Race race);
// The bonus languages offered to the race, in list order; none for no race.
const LanguageList& raceLanguageChoices(Race race);
// The bonus languages a class adds to its race's (a cleric's Celestial, Abyssal and Infernal, a
// druid's Sylvan, a wizard's Draconic); none for any other class.
std::span<const std::string_view> classBonusLanguages(ClassCode classCode);
// The bonus languages offered to a character of the race and class: the race's, then those of
// its class the race's list lacks. Both the Choose Bonus Languages window and Generate! take
// them from here.
LanguageList bonusLanguageChoices(Race race, ClassCode classCode);
// The languages the race speaks from the start; none for a custom race or none.
const LanguageList& raceAutomaticLanguages(Race race);
// The languages the class speaks besides its race's (a druid's "Druidic"); none for no class.
std::span<const std::string_view> classAutomaticLanguages(ClassCode classCode);
}  // namespace languages
using languages::skillLanguageChoices, languages::raceLanguageChoices, languages::classBonusLanguages,
    languages::bonusLanguageChoices, languages::raceAutomaticLanguages, languages::classAutomaticLanguages;

// What every druid speaks besides.
inline constexpr std::string_view kDruidic = "Druidic";

}  // namespace qelm
