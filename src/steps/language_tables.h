#pragma once
// The languages of Step Three by race: those a character may learn with skill points, those
// offered as bonus languages, and those every member of the race speaks; and the character's
// known languages as the character state holds them.

#include <string>
#include <string_view>
#include <vector>

#include "character/state.h"

namespace qelm {

using LanguageList = std::vector<std::string_view>;

// The languages "Speak Language" offers the race, in list order; none for an unknown race.
const LanguageList& skillLanguageChoices(char raceCode);
// The bonus languages offered to the race, in list order; none for an unknown race.
const LanguageList& raceLanguageChoices(char raceCode);
// The languages the race speaks from the start; none for a custom or an unknown race.
const LanguageList& raceAutomaticLanguages(char raceCode);

// The most names `languagesKnown` holds.
inline constexpr int kMaxKnownLanguages = static_cast<int>(decltype(LanguageRecord::languagesKnown)::size()) - 1;

// The names in `languagesKnown`, first to last.
std::vector<std::string> knownLanguages(const CharacterState& ch);
// Replaces `languagesKnown` by the names (as many as it has room for).
void setKnownLanguages(CharacterState& ch, const std::vector<std::string>& names);

}  // namespace qelm
