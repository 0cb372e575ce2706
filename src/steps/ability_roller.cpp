/*
 * Turns a dice method and a source of draws into six ability scores. rollAbilities fills one
 * reused set of dice for each ability, stirring between dice, and hands it to scoreFromDice, which
 * sums either sorted positions or random picks. Stirs, dice and picks all take from the same
 * draws, so their order decides the scores.
 */
#include "steps/ability_roller.h"

#include <algorithm>
#include <vector>

namespace qelm {

int scoreFromDice(const DiceMethod& method, std::span<const int> dice, const Draw& draw) {
    int score = method.bonus;
    if (method.picks > 0) {
        for (int pick = 0; pick < method.picks; ++pick)
            score += dice[static_cast<std::size_t>(draw(static_cast<int>(dice.size())) - 1)];
        return score;
    }
    std::vector<int> sorted(dice.begin(), dice.end());
    std::sort(sorted.begin(), sorted.end());
    // Positions count from 1. A 4d6 roll of 5, 1, 6, 3 sorts to 1, 3, 5, 6, and positions 2 to 4
    // give 14.
    for (int position = method.keepFirst; position <= method.keepLast; ++position)
        score += sorted[static_cast<std::size_t>(position - 1)];
    return score;
}

void stir(const Draw& draw, const Discard& discard) {
    const int rounds = draw(kStirRoundsMost);
    if (discard) {
        discard(rounds * kStirDrawsPerRound, kStirDrawSides);
        return;
    }
    for (int round = 0; round < rounds; ++round)
        for (int k = 0; k < kStirDrawsPerRound; ++k) draw(kStirDrawSides);
}

std::array<int, 6> rollAbilities(const DiceMethod& method, const Draw& draw, const Discard& discard) {
    std::array<int, 6> scores{};
    std::vector<int> dice(static_cast<std::size_t>(method.dice));
    for (std::size_t ability = 0; ability < scores.size(); ++ability) {
        for (std::size_t die = 0; die < dice.size(); ++die) {
            dice[die] = draw(kDieSides);
            if (die + 1 < dice.size()) stir(draw, discard);
        }
        scores[ability] = scoreFromDice(method, dice, draw);
        if (ability + 1 < scores.size()) stir(draw, discard);
    }
    return scores;
}

}  // namespace qelm
