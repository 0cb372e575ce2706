#include "rules/languages.h"

#include "rules/class_table.h"
#include "rules/races.h"

namespace qelm {

namespace {

// A list of a row, or none without a row.
template <class Row>
LanguageList listOf(const Row* row, LanguageList Row::*list) {
    return row ? row->*list : LanguageList();
}

}  // namespace

LanguageList skillLanguageChoices(char raceCode) { return listOf(raceOf(raceCode), &RaceRow::skillLanguages); }
LanguageList raceLanguageChoices(char raceCode) { return listOf(raceOf(raceCode), &RaceRow::bonusLanguages); }
LanguageList raceAutomaticLanguages(char raceCode) { return listOf(raceOf(raceCode), &RaceRow::automaticLanguages); }
LanguageList classAutomaticLanguages(char classCode) {
    return listOf(findClassRules(classCode), &ClassRules::automaticLanguages);
}
LanguageList generatorClassLanguages(char classCode) {
    return listOf(findClassRules(classCode), &ClassRules::bonusLanguages);
}

// The "Speak Language" draws: every candidate of a human, then "Common".
const std::array<std::string_view, 19> kGeneratorSpeakLanguages = {
    "Abyssal", "Aquan",    "Auran", "Celestial", "Draconic", "Dwarven", "Elven",  "Gnome",       "Goblin", "Giant",
    "Gnoll",   "Halfling", "Ignan", "Infernal",  "Orc",      "Sylvan",  "Terran", "Undercommon", "Common"};

}  // namespace qelm
