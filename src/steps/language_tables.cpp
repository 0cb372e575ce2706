/*
 * Looks up language lists by a one-letter race code, and moves the character's known languages
 * between the state and a plain vector. Each lookup builds its own table once, on its first call,
 * and searches it through a shared helper that falls back to an empty list. The race lists come
 * back by reference, while the known languages come back as a copy that must be stored again for a
 * change to take effect.
 */
#include "steps/language_tables.h"

#include <algorithm>
#include <array>

namespace qelm {

namespace {

struct RaceLanguages {
    char raceCode;
    LanguageList languages;
};

const LanguageList kNone;

// Returns a reference into the table itself, so the table must outlive the result; the three
// lookups pass static ones. The first row with the code wins, and a code without a row gives
// kNone.
const LanguageList& byRace(const std::vector<RaceLanguages>& table, char raceCode) {
    for (const RaceLanguages& row : table)
        if (row.raceCode == raceCode) return row.languages;
    return kNone;
}

// The human row of the skill languages, less one language.
LanguageList humanSkillLanguagesWithout(std::string_view left) {
    LanguageList all = {"Abyssal", "Aquan",    "Auran",  "Celestial", "Draconic", "Dwarven",
                        "Elven",   "Giant",    "Gnome",  "Goblin",    "Gnoll",    "Halfling",
                        "Ignan",   "Infernal", "Orc",    "Sylvan",    "Terran",   "Undercommon"};
    // Removal by value keeps the rest in order: without "Elven" the list goes from "Dwarven"
    // straight to "Giant", 17 names instead of 18.
    std::erase(all, left);
    return all;
}

}  // namespace

const LanguageList& skillLanguageChoices(char raceCode) {
    static const std::vector<RaceLanguages> table = {
        {'h', humanSkillLanguagesWithout("")},
        {'d', humanSkillLanguagesWithout("Dwarven")},
        {'e', humanSkillLanguagesWithout("Elven")},
        {'a', humanSkillLanguagesWithout("Elven")},
        {'o', humanSkillLanguagesWithout("Orc")},
        {'g', {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Giant", "Orc", "Goblin", "Gnoll",
               "Halfling", "Ignan", "Infernal", "Sylvan", "Terran", "Undercommon"}},
        {'n', {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Giant", "Orc", "Goblin", "Gnoll",
               "Gnome", "Ignan", "Infernal", "Sylvan", "Terran", "Undercommon"}},
        {'x', {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Giant", "Orc", "Goblin", "Gnoll",
               "Halfling", "Ignan", "Infernal", "Sylvan", "Terran", "Undercommon", "Common", "Gnome"}},
    };
    return byRace(table, raceCode);
}

const LanguageList& raceLanguageChoices(char raceCode) {
    static const LanguageList wide = {"Abyssal", "Aquan",    "Auran",    "Celestial", "Draconic", "Dwarven",
                                      "Giant",   "Gnome",    "Goblin",   "Gnoll",     "Halfling", "Ignan",
                                      "Infernal", "Orc",     "Sylvan",   "Terran",    "Undercommon"};
    static const std::vector<RaceLanguages> table = {
        {'h', wide},
        {'a', wide},
        {'x', wide},
        {'o', {"Abyssal", "Draconic", "Giant", "Goblin", "Gnoll"}},
        {'e', {"Sylvan", "Draconic", "Gnome", "Goblin", "Gnoll", "Orc"}},
        {'d', {"Terran", "Gnome", "Goblin", "Giant", "Orc"}},
        {'g', {"Dwarven", "Draconic", "Elven", "Goblin", "Giant", "Orc"}},
        {'n', {"Dwarven", "Elven", "Gnome", "Goblin", "Orc"}},
    };
    return byRace(table, raceCode);
}

const LanguageList& raceAutomaticLanguages(char raceCode) {
    static const std::vector<RaceLanguages> table = {
        {'h', {"Common"}},           {'d', {"Common", "Dwarven"}}, {'e', {"Common", "Elven"}},
        {'g', {"Common", "Gnome"}},  {'a', {"Common", "Elven"}},   {'o', {"Common", "Orc"}},
        {'n', {"Common", "Halfling"}},
    };
    return byRace(table, raceCode);
}

std::vector<std::string> knownLanguages(const CharacterState& ch) {
    // The stored count is clamped before it bounds the loop: a negative count gives an empty list,
    // and one above the capacity cannot lead the reads past it.
    int count = std::clamp(languageCount(ch), 0, kMaxKnownLanguages);
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) names.push_back(ch.languages.languagesKnown[k + 1]);
    return names;
}

void setKnownLanguages(CharacterState& ch, const std::vector<std::string>& names) {
    int count = std::min(static_cast<int>(names.size()), kMaxKnownLanguages);
    setLanguageCount(ch, count);
    // With 3 names this fills elements 2 to 4. The loop leaves later elements as they are, so the
    // count set above is what marks where the list ends.
    for (int k = 1; k <= count; ++k) ch.languages.languagesKnown[k + 1] = names[static_cast<std::size_t>(k - 1)];
}

}  // namespace qelm
