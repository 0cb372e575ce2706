/*
 * Turns the language columns of the race and class rows into the lists that callers read. Race
 * lists are vectors built once and returned by reference; class lists are spans straight over the
 * class row. The bonus choices join the two in a fresh copy. A code with no row gives an empty
 * list throughout.
 */
#include "rules/languages.h"

#include <algorithm>
#include <array>

#include "rules/class_table.h"
#include "rules/races.h"

namespace qelm::languages {

namespace {

using RaceLanguages = std::span<const std::string_view> RaceRow::*;

// One list of every race's row, kept as a list; none for no race.
template <RaceLanguages list>
const LanguageList& byRace(Race race) {
    // Each column has its own static, filled on the first call, so the returned references stay
    // valid.
    static const std::array<LanguageList, kRaceRows.size()> lists = [] {
        std::array<LanguageList, kRaceRows.size()> all;
        for (std::size_t k = 0; k < kRaceRows.size(); ++k)
            all[k].assign((kRaceRows[k].*list).begin(), (kRaceRows[k].*list).end());
        return all;
    }();
    static const LanguageList none;
    const RaceRow* row = raceRow(race);
    return row ? lists[static_cast<std::size_t>(row - kRaceRows.data())] : none;
}

std::span<const std::string_view> classList(ClassCode classCode, std::span<const std::string_view> ClassRow::*list) {
    const ClassRow* c = classRow(classCode);
    return c ? c->*list : std::span<const std::string_view>();
}

}  // namespace

const LanguageList& skillLanguageChoices(Race race) { return byRace<&RaceRow::skillLanguages>(race); }
const LanguageList& raceLanguageChoices(Race race) { return byRace<&RaceRow::bonusLanguages>(race); }
const LanguageList& raceAutomaticLanguages(Race race) { return byRace<&RaceRow::automaticLanguages>(race); }

std::span<const std::string_view> classBonusLanguages(ClassCode classCode) {
    return classList(classCode, &ClassRow::bonusLanguages);
}
std::span<const std::string_view> classAutomaticLanguages(ClassCode classCode) {
    return classList(classCode, &ClassRow::automaticLanguages);
}

LanguageList bonusLanguageChoices(Race race, ClassCode classCode) {
    LanguageList offered = raceLanguageChoices(race);
    // If the class offers Draconic, a dwarf gets it as a seventh choice, while an elf, whose row
    // already has it, gets no second copy.
    for (std::string_view language : classBonusLanguages(classCode))
        if (std::find(offered.begin(), offered.end(), language) == offered.end()) offered.push_back(language);
    return offered;
}

}  // namespace qelm::languages
