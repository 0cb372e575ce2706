/*
 * Converts the language count to and from its text and lists the class places.
 */
#include "character/state.h"

#include <charconv>

namespace qelm {

int languageCount(const CharacterState& ch) {
    const std::string& text = ch.languages.languagesKnown[1];
    int count = 0;
    // Text that does not begin with a number leaves count at 0.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

void setLanguageCount(CharacterState& ch, int count) { ch.languages.languagesKnown[1] = std::to_string(count); }

// The name pointers lead into ch, so the result must not outlive it.
std::array<ClassPlace, 4> classPlaces(const CharacterState& ch) {
    return {{{&ch.classes.className, ch.classes.firstClassLevel},
             {&ch.laterClasses.secondClassName, ch.laterClasses.secondClassLevel},
             {&ch.laterClasses.thirdClassName, ch.laterClasses.thirdClassLevel},
             {&ch.laterClasses.fourthClassName, ch.laterClasses.fourthClassLevel}}};
}

}  // namespace qelm
