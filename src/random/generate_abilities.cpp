// Phase 1 of Generate!: six rolls of 3d6, the class, the race, the rolls dealt to the six
// abilities and the racial adjustments.

#include <algorithm>
#include <string_view>

#include "character/rules_records.h"
#include "random/generator_run.h"
#include "rules/ability_modifier.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "steps/ability_scores.h"

namespace qelm {

namespace {

constexpr int kStr = 1, kDex = 2, kCon = 3, kInt = 4, kWis = 5, kCha = 6;
constexpr int kStirBase = 1001;
constexpr int kLowTotal = 72;

// "Complete Randomization" draws a race by its position here.
constexpr std::string_view kRaceDrawOrder = "hdegaon";

// By class, in the per-class order: the races "Use Logic" draws from, and the abilities that
// receive the rolls from the highest to the lowest.
struct ClassLogic {
    std::string_view races;
    int priority[6];
};
constexpr ClassLogic kClassLogic[kClassCount] = {
    {"ho", {kStr, kDex, kCon, kWis, kInt, kCha}},       // Barbarian
    {"hae", {kCha, kDex, kInt, kWis, kStr, kCon}},      // Bard
    {"hdegaon", {kWis, kCon, kCha, kStr, kInt, kDex}},  // Cleric
    {"heag", {kWis, kDex, kCon, kStr, kInt, kCha}},     // Druid
    {"hdegaon", {kStr, kCon, kDex, kCha, kWis, kInt}},  // Fighter
    {"heao", {kWis, kDex, kStr, kCon, kInt, kCha}},     // Monk
    {"ha", {kCha, kStr, kWis, kDex, kCon, kInt}},       // Paladin
    {"heao", {kDex, kStr, kWis, kCon, kInt, kCha}},     // Ranger
    {"hdegaon", {kDex, kInt, kWis, kCon, kStr, kCha}},  // Rogue
    {"hdegaon", {kCha, kDex, kCon, kInt, kWis, kStr}},  // Sorcerer
    {"heag", {kInt, kDex, kCon, kWis, kStr, kCha}},     // Wizard
};

// "Complete Randomization" deals rolls 1 to 6 in this order.
constexpr int kPlainDealing[6] = {kStr, kDex, kCon, kWis, kInt, kCha};
// The modifiers are worked out in this order.
constexpr int kModifierOrder[6] = {kStr, kDex, kCon, kWis, kInt, kCha};

constexpr int kUseLogic = 1;
constexpr int kCompleteRandomization = 2;

void rollSix(GeneratorRun& run) {
    for (int k = 6; k >= 1; --k) {
        int sum = 0;
        for (int die = 0; die < 3; ++die) {
            sum += run.draw(6);
            run.stir(kStirBase);
        }
        run.rolledScores[k] = sum;
    }
}

int rollTotal(const GeneratorRun& run) {
    int total = 0;
    for (int k = 1; k <= 6; ++k) total += run.rolledScores[k];
    return total;
}

void setRace(CharacterState& ch, char code) {
    ch.identity.raceCode = code;
    ch.identity.raceName = std::string(raceOf(code)->name);
}

}  // namespace

void generateAbilitiesClassAndRace(GeneratorRun& run) {
    CharacterState& ch = run.ch;

    rollSix(run);
    if (run.choices.rerollLowTotals == 1) {
        do rollSix(run);
        while (rollTotal(run) < kLowTotal);
    }

    if (run.choices.generatorClassIndex == 0 || run.choices.generatorClassIndex == 12) {
        run.stir(kStirBase);
        int k = run.draw(kClassCount);
        ch.classes.classCode = kClassCodeOrder[static_cast<std::size_t>(k - 1)];
        ch.classes.className = std::string(kClassNamesInRowOrder[k - 1]);
    }
    run.stir(1);

    const int classRow = classRowNumber(ch.classes.classCode);
    if (run.choices.generatorLogicIndex == kCompleteRandomization) {
        setRace(ch, kRaceDrawOrder[static_cast<std::size_t>(run.draw(static_cast<int>(kRaceDrawOrder.size())) - 1)]);
    } else if (run.choices.generatorLogicIndex == kUseLogic && classRow != 0) {
        run.stir(kStirBase);
        run.stir(kStirBase);
        if (isAnyClass(ch.classes.classCode, {ClassCode::Barbarian, ClassCode::Bard})) run.stir(kStirBase);
        std::string_view races = kClassLogic[classRow - 1].races;
        setRace(ch, races[static_cast<std::size_t>(run.draw(static_cast<int>(races.size())) - 1)]);
    }

    if (run.choices.generatorLogicIndex == kUseLogic && classRow != 0) {
        std::sort(run.rolledScores.begin(), run.rolledScores.end());
        // After the sort element 1 holds the unused 0 and elements 2 to 7 the rolls upward.
        for (int place = 0; place < 6; ++place)
            ch.abilities.baseScores[kClassLogic[classRow - 1].priority[place]] = run.rolledScores[7 - place];
    } else if (run.choices.generatorLogicIndex == kCompleteRandomization) {
        for (int k = 1; k <= 6; ++k) ch.abilities.baseScores[kPlainDealing[k - 1]] = run.rolledScores[k];
    }

    // The race's adjustments and trait lines as Step One's race list gives them.
    copyRaceRow(ch);
    for (int k = 1; k <= 6; ++k) run.session.abilityTotals[k] = adjustedTotal(ch, k);

    run.scratch.abilityCounter = 6;
    for (int k : kModifierOrder) {
        run.scratch.scratchTotal = run.session.abilityTotals[k];
        run.step<AbilityScoresKeptWork>().scratchModifier = abilityModifier(run.scratch.scratchTotal);
        run.session.abilityModifiers[k] = run.step<AbilityScoresKeptWork>().scratchModifier;
        --run.scratch.abilityCounter;
    }
}

}  // namespace qelm
