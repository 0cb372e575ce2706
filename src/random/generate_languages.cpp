// Phase 4 of Generate!: the race's languages, bonus languages drawn at random and the
// starting gold.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "random/generator_run.h"
#include "steps/language_tables.h"

namespace qelm {

namespace {

constexpr std::string_view kHumanCandidates[] = {
    "Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Gnome", "Goblin",
    "Giant", "Gnoll", "Halfling", "Ignan", "Infernal", "Orc", "Sylvan", "Terran", "Undercommon"};
constexpr std::string_view kHalfElfCandidates[] = {
    "Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Gnome", "Goblin", "Giant",
    "Gnoll", "Halfling", "Ignan", "Infernal", "Orc", "Sylvan", "Terran", "Undercommon"};
constexpr std::string_view kDwarfCandidates[] = {"Giant", "Gnome", "Goblin", "Orc", "Terran", "Undercommon"};
constexpr std::string_view kElfCandidates[] = {"Draconic", "Gnoll", "Goblin", "Orc", "Sylvan", "Gnome"};
constexpr std::string_view kGnomeCandidates[] = {"Draconic", "Dwarven", "Elven", "Goblin", "Orc", "Giant"};
constexpr std::string_view kHalfOrcCandidates[] = {"Draconic", "Giant", "Gnoll", "Goblin", "Infernal"};
constexpr std::string_view kHalflingCandidates[] = {"Dwarven", "Elven", "Gnome", "Goblin", "Orc"};
// The "Speak Language" draws: every candidate of a human, then "Common".
constexpr std::string_view kFullList[] = {
    "Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven", "Elven", "Gnome", "Goblin", "Giant",
    "Gnoll", "Halfling", "Ignan", "Infernal", "Orc", "Sylvan", "Terran", "Undercommon", "Common"};

// The generator's own bonus-language candidates of each race, in their draw order.
struct RaceCandidates {
    char race;
    std::span<const std::string_view> candidates;
};
constexpr RaceCandidates kRaceCandidates[] = {
    {'h', kHumanCandidates}, {'e', kElfCandidates},      {'a', kHalfElfCandidates}, {'g', kGnomeCandidates},
    {'n', kHalflingCandidates}, {'d', kDwarfCandidates}, {'o', kHalfOrcCandidates},
};

constexpr std::string_view kWizardExtras[] = {"Draconic"};
constexpr std::string_view kClericExtras[] = {"Celestial", "Abyssal", "Infernal"};
constexpr std::string_view kDruidExtras[] = {"Sylvan"};

std::span<const std::string_view> classExtras(char classCode) {
    switch (classCode) {
        case 'w': return kWizardExtras;
        case 'c': return kClericExtras;
        case 'd': return kDruidExtras;
        default: return {};
    }
}

// Starting gold: dice of 1d4, and whether the sum counts tens of gold pieces.
struct GoldDice {
    std::string_view classes;
    int dice;
    int multiplier;
};
constexpr GoldDice kGoldDice[] = {
    {"ba", 4, 10}, {"gc", 5, 10}, {"m", 5, 1}, {"fpr", 6, 10}, {"sw", 3, 10}, {"d", 2, 10},
};
constexpr int kGoldWithoutClass = 50;
constexpr int kLanguageRoom = 30;

bool knows(const CharacterState& ch, std::string_view name) {
    const int n = languageCount(ch);
    for (int k = 2; k <= n + 1; ++k)
        if (ch.languages.languagesKnown[k] == name) return true;
    return false;
}

void addLanguage(CharacterState& ch, std::string_view name) {
    const int n = languageCount(ch) + 1;
    setLanguageCount(ch, n);
    ch.languages.languagesKnown[n + 1] = std::string(name);
}

// Draws languages from the candidates until `languagesToPick` is used up; a language known
// already is drawn again. Stops early only when no candidate is left to learn.
void drawBonusLanguages(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    const auto& list = ch.work.bonusLanguageCandidates;
    auto learnable = [&] {
        return languageCount(ch) < kLanguageRoom &&
               std::any_of(list.begin(), list.end(), [&](const std::string& name) { return !knows(ch, name); });
    };
    while (ch.languages.languagesToPick > 0 && learnable()) {
        run.pause(1);
        const std::string& name = list[static_cast<std::size_t>(run.draw(static_cast<int>(list.size())) - 1)];
        if (knows(ch, name)) continue;
        addLanguage(ch, name);
        --ch.languages.languagesToPick;
    }
}

void setCandidates(CharacterState& ch, std::span<const std::string_view> names) {
    ch.work.bonusLanguageCandidates.assign(names.begin(), names.end());
}

int rollStartingGold(GeneratorRun& run) {
    for (const GoldDice& g : kGoldDice) {
        if (g.classes.find(run.ch.classes.classCode) == std::string_view::npos) continue;
        int sum = 0;
        for (int k = 0; k < g.dice; ++k) sum += run.draw(4);
        return sum * g.multiplier;
    }
    return kGoldWithoutClass;
}

}  // namespace

void generateLanguagesAndGold(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    if (const LanguageList& spoken = raceAutomaticLanguages(ch.identity.raceCode); !spoken.empty()) {
        setLanguageCount(ch, 0);
        for (std::string_view name : spoken) addLanguage(ch, name);
    }
    if (ch.classes.classCode == 'd') addLanguage(ch, "Druidic");

    ch.languages.languagesToPick = std::max(0, ch.abilities.abilityModifiers.int_);
    auto race = std::find_if(std::begin(kRaceCandidates), std::end(kRaceCandidates),
                             [&](const RaceCandidates& r) { return r.race == ch.identity.raceCode; });
    if (race != std::end(kRaceCandidates)) setCandidates(ch, race->candidates);
    for (std::string_view extra : classExtras(ch.classes.classCode)) ch.work.bonusLanguageCandidates.emplace_back(extra);
    drawBonusLanguages(run);

    for (int k = 1; k <= 16; ++k)
        if (ch.skills.skillSlots[k].name == "Speak Language") ++ch.languages.languagesToPick;
    if (ch.languages.languagesToPick > 0) {
        setCandidates(ch, kFullList);
        drawBonusLanguages(run);
    }

    run.pause(1);
    ch.gear.goldPieces = rollStartingGold(run);
}

}  // namespace qelm
