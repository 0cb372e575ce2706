// Phase 1 of Generate!: six rolls of 3d6, the class, the race, the rolls dealt to the six
// abilities and the racial adjustments.

#include <algorithm>
#include <string_view>

#include "character/rules_records.h"
#include "random/generator_run.h"
#include "rules/ability_modifier.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"

namespace qelm::generate_abilities {

namespace {

constexpr int kStr = 1, kDex = 2, kCon = 3, kInt = 4, kWis = 5, kCha = 6;
constexpr int kLowTotal = 72;

// "Complete Randomization" draws a race by its row's `randomDrawPosition`; "Use Logic" draws
// among the class row's races (`useLogicRacesOf`) and deals the rolls by its `useLogicPriority`.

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
            run.stir(GeneratorRun::kStirBase);
        }
        run.rolledScores[k] = sum;
    }
}

int rollTotal(const GeneratorRun& run) {
    int total = 0;
    for (int k = 1; k <= 6; ++k) total += run.rolledScores[k];
    return total;
}

}  // namespace

void generateAbilitiesClassAndRace(GeneratorRun& run) {
    CharacterState& ch = run.ch;

    rollSix(run);
    if (run.choices.rerollLowTotals == 1) {
        do rollSix(run);
        while (rollTotal(run) < kLowTotal);
    }

    if (classAtRow(run.choices.generatorClassIndex) == ClassCode::None) {
        run.stir(GeneratorRun::kStirBase);
        setClass(ch, kClassRows[static_cast<std::size_t>(run.draw(kClassCount) - 1)]);
    }
    run.stir(1);

    const ClassRow* logic = classRow(ch.classes.firstClass());
    if (run.choices.generatorLogicIndex == kCompleteRandomization) {
        setRace(ch, *raceAtDrawPosition(run.draw(randomlyDrawnRaceCount())));
    } else if (run.choices.generatorLogicIndex == kUseLogic && logic) {
        run.stir(GeneratorRun::kStirBase);
        run.stir(GeneratorRun::kStirBase);
        // Generate!'s own way of drawing, no fact of the class: a third pause before a
        // Barbarian's or a Bard's race; any other class, one added too, takes two.
        if (isAnyOf(ch.classes.firstClass(), {ClassCode::Barbarian, ClassCode::Bard}))
            run.stir(GeneratorRun::kStirBase);
        const std::span<const Race> races = useLogicRacesOf(*logic);
        setRace(ch, *raceRow(races[static_cast<std::size_t>(run.draw(static_cast<int>(races.size())) - 1)]));
    }

    if (run.choices.generatorLogicIndex == kUseLogic && logic) {
        std::sort(run.rolledScores.begin(), run.rolledScores.end());
        // After the sort element 1 holds the unused 0 and elements 2 to 7 the rolls upward.
        for (std::size_t place = 0; place < 6; ++place)
            ch.abilities.baseScores[logic->useLogicPriority[place]] = run.rolledScores[7 - static_cast<int>(place)];
    } else if (run.choices.generatorLogicIndex == kCompleteRandomization) {
        for (int k = 1; k <= 6; ++k) ch.abilities.baseScores[kPlainDealing[k - 1]] = run.rolledScores[k];
    }

    for (int k = 1; k <= 6; ++k) run.session.abilityTotals[k] = adjustedTotal(ch, k);

    run.scratch.abilityCounter = 6;
    for (int k : kModifierOrder) {
        run.scratch.scratchTotal = run.session.abilityTotals[k];
        run.step<ScoreModifierWork>().scratchModifier = abilityModifier(run.scratch.scratchTotal);
        run.session.abilityModifiers[k] = run.step<ScoreModifierWork>().scratchModifier;
        --run.scratch.abilityCounter;
    }
}

}  // namespace qelm::generate_abilities
