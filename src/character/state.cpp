#include "character/state.h"

#include <charconv>

namespace qelm {

int languageCount(const CharacterState& ch) {
    const std::string& text = ch.languages.languagesKnown[1];
    int count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

void setLanguageCount(CharacterState& ch, int count) { ch.languages.languagesKnown[1] = std::to_string(count); }

}  // namespace qelm
