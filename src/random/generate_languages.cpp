// Phase 4 of Generate!: the race's languages, bonus languages drawn at random and the
// starting gold.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "character/language_cost.h"
#include "random/generator_run.h"
#include "rules/languages.h"
#include "rules/race_class_identity.h"
#include "rules/starting_gold.h"

namespace qelm::generate_languages {

namespace {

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
    const auto& list = run.scratch.bonusLanguageCandidates;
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

void setCandidates(GeneratorScratch& scratch, std::span<const std::string_view> names) {
    scratch.bonusLanguageCandidates.assign(names.begin(), names.end());
}

}  // namespace

void generateLanguagesAndGold(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    if (const LanguageList& spoken = raceAutomaticLanguages(ch.identity.race()); !spoken.empty()) {
        setLanguageCount(ch, 0);
        for (std::string_view name : spoken) addLanguage(ch, name);
    }
    for (std::string_view name : classAutomaticLanguages(ch.classes.firstClass())) addLanguage(ch, name);

    ch.languages.languagesToPick = std::max(0, run.session.abilityModifiers.int_);
    // The bonus languages are those the bonus language window offers, in its order.
    setCandidates(run.scratch, bonusLanguageChoices(ch.identity.race(), ch.classes.firstClass()));
    drawBonusLanguages(run);

    // The languages the skill draw paid for, one a rank (its points at the class's cost of a
    // language), from those the Skill Language Selector offers. As in the steps, where the
    // selector buys them before the race's own are added, they come first.
    if (const int cost = languageSkillCost(ch); cost > 0)
        ch.languages.languagesToPick += ch.skills.languageSkillPoints / cost;
    if (ch.languages.languagesToPick > 0) {
        const int before = languageCount(ch);
        setCandidates(run.scratch, skillLanguageChoices(ch.identity.race()));
        drawBonusLanguages(run);
        const auto names = ch.languages.languagesKnown.begin() + 1;  // element 2, the first name
        std::rotate(names, names + before, names + languageCount(ch));
    }

    run.pause(1);
    ch.gear.goldPieces = rollClassGold(ch.classes.firstClass(), [&run](int n) { return run.draw(n); });
}

}  // namespace qelm::generate_languages
