#pragma once
// The languages on offer, read from the race and class rows: those a character may learn with
// skill points, those offered as bonus languages (the Choose Bonus Languages window lists
// them, and Generate! draws from the same list), and those a character speaks from the start;
// and what Generate! draws "Speak Language" from.

#include <array>
#include <span>
#include <string_view>

namespace qelm {

using LanguageList = std::span<const std::string_view>;

// The languages "Speak Language" offers the race, in list order; none for an unknown race.
LanguageList skillLanguageChoices(char raceCode);
// The bonus languages offered to the race, in list order; none for an unknown race. Both the
// bonus language window and Generate! take them from here.
LanguageList raceLanguageChoices(char raceCode);
// The languages the race speaks from the start; none for a custom or an unknown race.
LanguageList raceAutomaticLanguages(char raceCode);
// The languages the class speaks besides its race's (a druid's "Druidic"); none for no class.
LanguageList classAutomaticLanguages(char classCode);
// What every druid speaks besides.
inline constexpr std::string_view kDruidic = "Druidic";

// What a wizard, a cleric or a druid adds to them; none for any other class.
LanguageList generatorClassLanguages(char classCode);
// What Generate! draws the languages bought with "Speak Language" from.
extern const std::array<std::string_view, 19> kGeneratorSpeakLanguages;

}  // namespace qelm
