/*
 * Copies the character's known languages out to a plain list and back. Name number k lies in
 * element k + 1 of languagesKnown, and both directions stop at kMaxKnownLanguages, so names beyond
 * it are dropped.
 */
#include "steps/known_languages.h"

#include <algorithm>

namespace qelm {

std::vector<std::string> knownLanguages(const CharacterState& ch) {
    int count = std::clamp(languageCount(ch), 0, kMaxKnownLanguages);
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) names.push_back(ch.languages.languagesKnown[k + 1]);
    return names;
}

void setKnownLanguages(CharacterState& ch, const std::vector<std::string>& names) {
    int count = std::min(static_cast<int>(names.size()), kMaxKnownLanguages);
    setLanguageCount(ch, count);
    for (int k = 1; k <= count; ++k) ch.languages.languagesKnown[k + 1] = names[static_cast<std::size_t>(k - 1)];
}

}  // namespace qelm
