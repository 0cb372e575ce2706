#include "rules/languages.h"

#include <algorithm>
#include <array>

#include "rules/class_table.h"
#include "rules/races.h"

namespace qelm {

namespace {

using RaceLanguages = std::span<const std::string_view> RaceRow::*;

// One list of every race's row, kept as a list, by the race's letter; none for a letter that
// names no race.
template <RaceLanguages list>
const LanguageList& byRace(char raceCode) {
    static const std::array<LanguageList, kRaces.size()> lists = [] {
        std::array<LanguageList, kRaces.size()> all;
        for (std::size_t k = 0; k < kRaces.size(); ++k)
            all[k].assign((kRaces[k].*list).begin(), (kRaces[k].*list).end());
        return all;
    }();
    static const LanguageList none;
    const RaceRow* race = raceOf(raceCode);
    return race ? lists[static_cast<std::size_t>(race - kRaces.data())] : none;
}

std::span<const std::string_view> classList(char classCode, std::span<const std::string_view> ClassRules::*list) {
    const ClassRules* c = findClassRules(classCode);
    return c ? c->*list : std::span<const std::string_view>();
}

}  // namespace

const LanguageList& skillLanguageChoices(char raceCode) { return byRace<&RaceRow::skillLanguages>(raceCode); }
const LanguageList& raceLanguageChoices(char raceCode) { return byRace<&RaceRow::bonusLanguages>(raceCode); }
const LanguageList& raceAutomaticLanguages(char raceCode) { return byRace<&RaceRow::automaticLanguages>(raceCode); }

std::span<const std::string_view> classBonusLanguages(char classCode) {
    return classList(classCode, &ClassRules::bonusLanguages);
}
std::span<const std::string_view> classAutomaticLanguages(char classCode) {
    return classList(classCode, &ClassRules::automaticLanguages);
}

LanguageList bonusLanguageChoices(char raceCode, char classCode) {
    LanguageList offered = raceLanguageChoices(raceCode);
    for (std::string_view language : classBonusLanguages(classCode))
        if (std::find(offered.begin(), offered.end(), language) == offered.end()) offered.push_back(language);
    return offered;
}

}  // namespace qelm
