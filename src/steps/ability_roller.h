#pragma once
// The dice methods of "Roll Ability Scores": how many dice each ability takes, which of them
// count, and the stirring of the generator between dice.

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "steps/ability_scores.h"

namespace qelm {

// A uniform draw from 1 to n: the program's one generator, or a scripted one in tests.
using Draw = std::function<int(int)>;
// Leaves the generator as `count` draws of 1..sides would, their values unused (a stir's
// millions of draws in one call). Where none is given, the stir draws them one by one.
using Discard = std::function<void(int count, int sides)>;

struct DiceMethod {
    std::string_view radio;   // the radio button that chooses the method
    int dice;                 // dice rolled per ability
    int keepFirst, keepLast;  // the positions, among the dice sorted ascending, that are summed
    int bonus;                // added to the sum
    int picks;                // above 0: that many random picks among the dice as rolled, instead
};

// In the order the roller tests the radios.
inline constexpr std::array<DiceMethod, 6> kDiceMethods{{
    {abilityScoresControls.threeDiceRadio, 3, 1, 3, 0, 0},                  // 3d6
    {abilityScoresControls.fourDiceDropLowestRadio, 4, 2, 4, 0, 0},         // 4d6, drop the lowest
    {abilityScoresControls.twoDicePlusSixRadio, 2, 1, 2, 6, 0},             // 2d6 + 6
    {abilityScoresControls.fiveDiceDropHighestLowestRadio, 5, 2, 4, 0, 0},  // 5d6, drop the highest and the lowest
    {abilityScoresControls.fiveDiceDropTwoLowestRadio, 5, 3, 5, 0, 0},      // 5d6, drop the two lowest
    {abilityScoresControls.sixDiceThreeRandomRadio, 6, 0, 0, 0, 3},         // 6d6, three random picks
}};

inline constexpr int kDieSides = 6;
inline constexpr int kStirRoundsMost = 40000;
inline constexpr int kStirDrawsPerRound = 4;
inline constexpr int kStirDrawSides = 50;

// The score of one ability from its dice as rolled (picks drawn from `draw` for 6d6).
int scoreFromDice(const DiceMethod& method, std::span<const int> dice, const Draw& draw);

// Discards a random number of draws: a draw of 1..40000 rounds, four draws of 1..50 each.
void stir(const Draw& draw, const Discard& discard = {});

// Rolls the six abilities, Strength to Charisma, each with all its dice before the next,
// stirring after every die but the sixth ability's last.
std::array<int, 6> rollAbilities(const DiceMethod& method, const Draw& draw, const Discard& discard = {});

}  // namespace qelm
