#include "rules/languages.h"

#include <algorithm>
#include <array>

#include "rules/race_class_identity.h"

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
    // A human may learn Elven too (after the others, which keep their rows); a half elf speaks
    // it already.
    static const LanguageList human = [] {
        LanguageList all = wide;
        all.emplace_back("Elven");
        return all;
    }();
    static const std::vector<RaceLanguages> table = {
        {'h', human},
        {'a', wide},
        {'x', wide},
        {'o', {"Abyssal", "Draconic", "Giant", "Goblin", "Gnoll"}},
        {'e', {"Sylvan", "Draconic", "Gnome", "Goblin", "Gnoll", "Orc"}},
        {'d', {"Terran", "Gnome", "Goblin", "Giant", "Orc", "Undercommon"}},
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

constexpr std::string_view kWizardExtras[] = {"Draconic"};
constexpr std::string_view kClericExtras[] = {"Celestial", "Abyssal", "Infernal"};
constexpr std::string_view kDruidExtras[] = {"Sylvan"};

}  // namespace

std::span<const std::string_view> classBonusLanguages(char classCode) {
    switch (classOf(classCode)) {
        case ClassCode::Wizard: return kWizardExtras;
        case ClassCode::Cleric: return kClericExtras;
        case ClassCode::Druid: return kDruidExtras;
        default: return {};
    }
}

LanguageList bonusLanguageChoices(char raceCode, char classCode) {
    LanguageList offered = raceLanguageChoices(raceCode);
    for (std::string_view language : classBonusLanguages(classCode))
        if (std::find(offered.begin(), offered.end(), language) == offered.end()) offered.push_back(language);
    return offered;
}

}  // namespace qelm
