// Phase 4 of Generate!: the race's languages, bonus languages drawn at random and the
// starting gold.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "random/generator_run.h"
#include "rules/languages.h"
#include "rules/starting_gold.h"

namespace qelm {

namespace {

constexpr int kLanguageRoom = 30;

bool knows(const CharacterState& ch, std::string_view name) {
    const int n = languageCount(ch);
    for (int k = 2; k <= n + 1; ++k)
        if (ch.languagesKnown[k] == name) return true;
    return false;
}

void addLanguage(CharacterState& ch, std::string_view name) {
    const int n = languageCount(ch) + 1;
    setLanguageCount(ch, n);
    ch.languagesKnown[n + 1] = std::string(name);
}

// Draws languages from the candidates until `languagesToPick` is used up; a language known
// already is drawn again. Stops early only when no candidate is left to learn.
void drawBonusLanguages(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    const auto& list = ch.bonusLanguageCandidates;
    auto learnable = [&] {
        return languageCount(ch) < kLanguageRoom &&
               std::any_of(list.begin(), list.end(), [&](const std::string& name) { return !knows(ch, name); });
    };
    while (ch.languagesToPick > 0 && learnable()) {
        run.pause(1);
        const std::string& name = list[static_cast<std::size_t>(run.draw(static_cast<int>(list.size())) - 1)];
        if (knows(ch, name)) continue;
        addLanguage(ch, name);
        --ch.languagesToPick;
    }
}

void setCandidates(CharacterState& ch, std::span<const std::string_view> names) {
    ch.bonusLanguageCandidates.assign(names.begin(), names.end());
}

}  // namespace

void generateLanguagesAndGold(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    if (const LanguageList& spoken = raceAutomaticLanguages(ch.raceCode); !spoken.empty()) {
        setLanguageCount(ch, 0);
        for (std::string_view name : spoken) addLanguage(ch, name);
    }
    if (ch.classCode == 'd') addLanguage(ch, kDruidic);

    ch.languagesToPick = std::max(0, ch.abilityModifiers.int_);
    if (auto candidates = generatorRaceLanguages(ch.raceCode); !candidates.empty()) setCandidates(ch, candidates);
    for (std::string_view extra : generatorClassLanguages(ch.classCode)) ch.bonusLanguageCandidates.emplace_back(extra);
    drawBonusLanguages(run);

    for (int k = 1; k <= 16; ++k)
        if (ch.skillSlots[k].name == "Speak Language") ++ch.languagesToPick;
    if (ch.languagesToPick > 0) {
        setCandidates(ch, kGeneratorSpeakLanguages);
        drawBonusLanguages(run);
    }

    run.pause(1);
    ch.goldPieces = rollClassGold(ch.classCode, [&run](int n) { return run.draw(n); });
}

}  // namespace qelm
