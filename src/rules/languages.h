#pragma once
// The languages by race: those a character may learn with skill points, those offered as
// bonus languages, and those every member of the race speaks; and Generate!'s own lists of
// the languages it draws, in draw order.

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
// The languages the race speaks from the start; none for a custom or an unknown race.
const LanguageList& raceAutomaticLanguages(char raceCode);
// What every druid speaks besides.
inline constexpr std::string_view kDruidic = "Druidic";

// The bonus languages Generate! draws for a race; none for a custom or an unknown race.
std::span<const std::string_view> generatorRaceLanguages(char raceCode);
// What a wizard, a cleric or a druid adds to them; none for any other class.
std::span<const std::string_view> generatorClassLanguages(char classCode);
// What Generate! draws the languages bought with "Speak Language" from.
extern const std::array<std::string_view, 19> kGeneratorSpeakLanguages;

}  // namespace qelm
