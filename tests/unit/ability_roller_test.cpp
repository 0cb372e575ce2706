// The dice rules of "Roll Ability Scores", driven by a scripted generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <vector>

#include "steps/ability_roller.h"
#include "steps/ability_scores.h"
#include "toolkit/random.h"

namespace qelm {
namespace {

// Answers dice from a script (repeating its last die when it runs out), every stir with a
// fixed number of rounds and every stir round's draw with 1; records what was asked.
class ScriptedDraw {
public:
    explicit ScriptedDraw(std::vector<int> dice, int stirRounds = 3)
        : dice_(dice.begin(), dice.end()), rounds_(stirRounds) {}

    int operator()(int n) {
        asked.push_back(n);
        if (n == kStirRoundsMost) return rounds_;
        if (n == kStirDrawSides) return 1;
        if (dice_.size() > 1) {
            int die = dice_.front();
            dice_.pop_front();
            return die;
        }
        return dice_.empty() ? 1 : dice_.front();
    }

    std::size_t count(int n) const { return static_cast<std::size_t>(std::count(asked.begin(), asked.end(), n)); }

    std::vector<int> asked;

private:
    std::deque<int> dice_;
    int rounds_;
};

const DiceMethod& method(std::string_view radio) {
    for (const DiceMethod& m : kDiceMethods)
        if (m.radio == radio) return m;
    throw std::invalid_argument("no such method");
}

struct DrawCounts {
    std::string_view radio;
    std::size_t dieDraws;  // draws of 1..6: the dice, and the picks of 6d6
    std::size_t stirs;
};

TEST(AbilityRoller, EachMethodDrawsItsDiceAndStirsBetweenAllButTheLast) {
    // clang-format off
    const DrawCounts cases[] = {
        {abilityScoresControls.threeDiceRadio, 18, 17}, {abilityScoresControls.fourDiceDropLowestRadio, 24, 23},  {abilityScoresControls.twoDicePlusSixRadio, 12, 11},
        {abilityScoresControls.fiveDiceDropHighestLowestRadio, 30, 29}, {abilityScoresControls.fiveDiceDropTwoLowestRadio, 30, 29}, {abilityScoresControls.sixDiceThreeRandomRadio, 36 + 18, 35},
    };
    // clang-format on
    for (const DrawCounts& c : cases) {
        SCOPED_TRACE(c.radio);
        ScriptedDraw draw({4}, 3);
        rollAbilities(method(c.radio), std::ref(draw));
        EXPECT_EQ(draw.count(kDieSides), c.dieDraws);
        EXPECT_EQ(draw.count(kStirRoundsMost), c.stirs);
        EXPECT_EQ(draw.count(kStirDrawSides), c.stirs * 3 * kStirDrawsPerRound);
        EXPECT_EQ(draw.asked.size(), c.dieDraws + c.stirs * (1 + 3 * kStirDrawsPerRound));
        // The sixth ability's last die (or 6d6's last pick) ends the roll: no stir after it.
        EXPECT_EQ(draw.asked.back(), kDieSides);
    }
}

TEST(AbilityRoller, StirsComeBetweenDiceAndPicksFollowTheLastDieDirectly) {
    ScriptedDraw draw({1, 1, 1, 1, 1, 6}, 1);
    rollAbilities(method(abilityScoresControls.sixDiceThreeRandomRadio), std::ref(draw));
    // One ability of 6d6: die, stir (1 + 4 draws), ... sixth die, three picks, then a stir.
    std::vector<int> firstAbility;
    for (int die = 1; die <= 6; ++die) {
        firstAbility.push_back(kDieSides);
        if (die < 6) firstAbility.insert(firstAbility.end(), {kStirRoundsMost, 50, 50, 50, 50});
    }
    firstAbility.insert(firstAbility.end(), {kDieSides, kDieSides, kDieSides, kStirRoundsMost});
    ASSERT_GE(draw.asked.size(), firstAbility.size());
    EXPECT_EQ(std::vector<int>(draw.asked.begin(), draw.asked.begin() + static_cast<long>(firstAbility.size())),
              firstAbility);
}

struct DiceCase {
    std::string_view radio;
    std::vector<int> dice;
    int score;
};

TEST(AbilityRoller, DropRulesKeepFixedPositionsOfTheSortedDice) {
    const DiceCase cases[] = {
        {abilityScoresControls.threeDiceRadio, {6, 1, 4}, 11},
        {abilityScoresControls.fourDiceDropLowestRadio, {2, 5, 2, 6}, 13},  // whichever 2 is dropped
        {abilityScoresControls.fourDiceDropLowestRadio, {1, 1, 1, 1}, 3},
        {abilityScoresControls.twoDicePlusSixRadio, {1, 1}, 8},
        {abilityScoresControls.twoDicePlusSixRadio, {6, 6}, 18},
        {abilityScoresControls.fiveDiceDropHighestLowestRadio, {6, 1, 3, 5, 4}, 12},  // the 1 and the 6 dropped
        {abilityScoresControls.fiveDiceDropTwoLowestRadio, {6, 1, 3, 5, 2}, 14},      // the 1 and the 2 dropped
        {abilityScoresControls.fiveDiceDropTwoLowestRadio, {6, 6, 6, 6, 6}, 18},
    };
    auto noPicks = [](int) -> int { throw std::logic_error("no pick expected"); };
    for (const DiceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.radio << " " << ::testing::PrintToString(c.dice));
        EXPECT_EQ(scoreFromDice(method(c.radio), c.dice, noPicks), c.score);
    }
}

TEST(AbilityRoller, SixDiceScoreIsTheSumOfThreeIndependentPicks) {
    struct PickCase {
        std::vector<int> picks;
        int score;
    };
    const std::vector<int> dice = {1, 1, 1, 1, 1, 6};
    const PickCase cases[] = {{{6, 6, 6}, 18}, {{1, 2, 3}, 3}, {{6, 1, 6}, 13}, {{5, 5, 5}, 3}};
    for (const PickCase& c : cases) {
        std::deque<int> picks(c.picks.begin(), c.picks.end());
        auto draw = [&picks](int n) {
            EXPECT_EQ(n, 6);
            int p = picks.front();
            picks.pop_front();
            return p;
        };
        EXPECT_EQ(scoreFromDice(method(abilityScoresControls.sixDiceThreeRandomRadio), dice, draw), c.score);
        EXPECT_TRUE(picks.empty());
    }
}

TEST(AbilityRoller, ScriptedDiceGoToTheAbilitiesInOrder) {
    // 3d6 with dice 1..6 repeating: Strength 1+2+3, Dexterity 4+5+6, and so on.
    std::vector<int> dice;
    for (int k = 0; k < 18; ++k) dice.push_back(k % 6 + 1);
    ScriptedDraw draw(dice, 1);
    EXPECT_EQ(rollAbilities(method(abilityScoresControls.threeDiceRadio), std::ref(draw)),
              (std::array<int, 6>{6, 15, 6, 15, 6, 15}));
}

TEST(AbilityRoller, RealGeneratorStaysWithinEachMethodsRange) {
    tk::Random random;
    random.seed(20240611);
    Draw draw = [&random](int n) { return random.draw(n); };
    for (const DiceMethod& m : kDiceMethods) {
        SCOPED_TRACE(m.radio);
        int low = 99, high = 0;
        for (int roll = 0; roll < 4; ++roll) {
            for (int score : rollAbilities(m, draw)) {
                low = std::min(low, score);
                high = std::max(high, score);
            }
        }
        EXPECT_GE(low, m.bonus > 0 ? 8 : 3);  // 2d6 + 6 never below 8
        EXPECT_LE(high, 18);
    }
}

// The program's stir discards its draws in one call; the rolls and the generator after them
// stay those of drawing each one, with scripted dice: the first die, the first stir's rounds
// and half of that stir's draws.
TEST(AbilityRoller, DiscardingTheStirsKeepsTheSequenceDrawForDraw) {
    for (const DiceMethod& m : kDiceMethods) {
        SCOPED_TRACE(m.radio);
        tk::Random discarding, drawing;
        for (tk::Random* random : {&discarding, &drawing}) {
            random->seed(99);
            for (int value : {5, 2, 3, 40, 1, 6}) random->script(value);
        }
        const std::array<int, 6> discarded = rollAbilities(
            m, [&discarding](int n) { return discarding.draw(n); },
            [&discarding](int count, int sides) { discarding.discard(count, sides); });
        const std::array<int, 6> drawn = rollAbilities(m, [&drawing](int n) { return drawing.draw(n); });
        EXPECT_EQ(discarded, drawn);
        for (int k = 0; k < 20; ++k) EXPECT_EQ(discarding.draw(1000000), drawing.draw(1000000));
    }
}

}  // namespace
}  // namespace qelm
