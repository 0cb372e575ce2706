#include "rules/languages.h"

#include <algorithm>
#include <array>

namespace qelm {

namespace {

struct RaceLanguages {
    char raceCode;
    LanguageList languages;
};

const LanguageList kNone;

const LanguageList& byRace(const std::vector<RaceLanguages>& table, char raceCode) {
    for (const RaceLanguages& row : table)
        if (row.raceCode == raceCode) return row.languages;
    return kNone;
}

// The human row of the skill languages, less one language.
LanguageList humanSkillLanguagesWithout(std::string_view left) {
    LanguageList all = {"Abyssal", "Aquan",    "Auran", "Celestial", "Draconic", "Dwarven",
                        "Elven",   "Giant",    "Gnome", "Goblin",    "Gnoll",    "Halfling",
                        "Ignan",   "Infernal", "Orc",   "Sylvan",    "Terran",   "Undercommon"};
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
        {'g',
         {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Giant", "Orc", "Goblin", "Gnoll",
          "Halfling", "Ignan", "Infernal", "Sylvan", "Terran", "Undercommon"}},
        {'n',
         {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Giant", "Orc", "Goblin", "Gnoll",
          "Gnome", "Ignan", "Infernal", "Sylvan", "Terran", "Undercommon"}},
        {'x',
         {"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Giant", "Orc", "Goblin", "Gnoll",
          "Halfling", "Ignan", "Infernal", "Sylvan", "Terran", "Undercommon", "Common", "Gnome"}},
    };
    return byRace(table, raceCode);
}

const LanguageList& raceLanguageChoices(char raceCode) {
    static const LanguageList wide = {"Abyssal",  "Aquan", "Auran",  "Celestial", "Draconic",   "Dwarven",
                                      "Giant",    "Gnome", "Goblin", "Gnoll",     "Halfling",   "Ignan",
                                      "Infernal", "Orc",   "Sylvan", "Terran",    "Undercommon"};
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
    // clang-format off
    static const std::vector<RaceLanguages> table = {
        {'h', {"Common"}},           {'d', {"Common", "Dwarven"}}, {'e', {"Common", "Elven"}},
        {'g', {"Common", "Gnome"}},  {'a', {"Common", "Elven"}},   {'o', {"Common", "Orc"}},
        {'n', {"Common", "Halfling"}},
    };
    // clang-format on
    return byRace(table, raceCode);
}

namespace {

// Generate!'s own lists.
constexpr std::string_view kHumanCandidates[] = {
    "Abyssal", "Aquan", "Auran",    "Celestial", "Draconic", "Dwarven", "Elven",  "Gnome",  "Goblin",
    "Giant",   "Gnoll", "Halfling", "Ignan",     "Infernal", "Orc",     "Sylvan", "Terran", "Undercommon"};
constexpr std::string_view kHalfElfCandidates[] = {"Abyssal",  "Aquan",  "Auran",  "Celestial", "Draconic",   "Dwarven",
                                                   "Gnome",    "Goblin", "Giant",  "Gnoll",     "Halfling",   "Ignan",
                                                   "Infernal", "Orc",    "Sylvan", "Terran",    "Undercommon"};
constexpr std::string_view kDwarfCandidates[] = {"Giant", "Gnome", "Goblin", "Orc", "Terran", "Undercommon"};
constexpr std::string_view kElfCandidates[] = {"Draconic", "Gnoll", "Goblin", "Orc", "Sylvan", "Gnome"};
constexpr std::string_view kGnomeCandidates[] = {"Draconic", "Dwarven", "Elven", "Goblin", "Orc", "Giant"};
constexpr std::string_view kHalfOrcCandidates[] = {"Draconic", "Giant", "Gnoll", "Goblin", "Infernal"};
constexpr std::string_view kHalflingCandidates[] = {"Dwarven", "Elven", "Gnome", "Goblin", "Orc"};
// The generator's own bonus-language candidates of each race, in their draw order.
struct RaceCandidates {
    char race;
    std::span<const std::string_view> candidates;
};
constexpr RaceCandidates kRaceCandidates[] = {
    {'h', kHumanCandidates},    {'e', kElfCandidates},   {'a', kHalfElfCandidates}, {'g', kGnomeCandidates},
    {'n', kHalflingCandidates}, {'d', kDwarfCandidates}, {'o', kHalfOrcCandidates},
};

constexpr std::string_view kWizardExtras[] = {"Draconic"};
constexpr std::string_view kClericExtras[] = {"Celestial", "Abyssal", "Infernal"};
constexpr std::string_view kDruidExtras[] = {"Sylvan"};

}  // namespace

// The "Speak Language" draws: every candidate of a human, then "Common".
const std::array<std::string_view, 19> kGeneratorSpeakLanguages = {
    "Abyssal", "Aquan",    "Auran", "Celestial", "Draconic", "Dwarven", "Elven",  "Gnome",       "Goblin", "Giant",
    "Gnoll",   "Halfling", "Ignan", "Infernal",  "Orc",      "Sylvan",  "Terran", "Undercommon", "Common"};

std::span<const std::string_view> generatorRaceLanguages(char raceCode) {
    for (const RaceCandidates& r : kRaceCandidates)
        if (r.race == raceCode) return r.candidates;
    return {};
}

std::span<const std::string_view> generatorClassLanguages(char classCode) {
    switch (classCode) {
        case 'w': return kWizardExtras;
        case 'c': return kClericExtras;
        case 'd': return kDruidExtras;
        default: return {};
    }
}

}  // namespace qelm
