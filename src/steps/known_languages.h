#pragma once
// The character's known languages as the character state holds them. The languages of each
// race are rules/languages.h.

#include <string>
#include <vector>

#include "character/state.h"

namespace qelm {

// The most names `languagesKnown` holds.
inline constexpr int kMaxKnownLanguages = static_cast<int>(decltype(LanguageRecord::languagesKnown)::size()) - 1;

// The names in `languagesKnown`, first to last.
std::vector<std::string> knownLanguages(const CharacterState& ch);
// Replaces `languagesKnown` by the names (as many as it has room for).
void setKnownLanguages(CharacterState& ch, const std::vector<std::string>& names);

}  // namespace qelm
