// The random pause and phase 1 of Generate!: rolls, class, race, dealing and adjustments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shared_records.h"
#include "generator_test_support.h"
#include "named_draws.h"
#include "race_class_names.h"
#include "rules/ability_modifier.h"

namespace qelm {
namespace {

using scenario::classDrawValue;
using scenario::kCompleteRandomizationRow;
using scenario::kUseLogicRow;
using scenario::raceDrawValue;
using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

TEST(GeneratorPause, LastsFromItsBaseToBasePlusLimitLessOneRounds) {
    tk::Random random;
    random.seed(11);
    for (int limit : {5000, 1000000}) {
        GeneratorDice dice(random, limit);
        for (int base : {1, 1001, 3001, 66667}) {
            int shortest = 1 << 30, longest = 0;
            for (int k = 0; k < 40; ++k) {
                int counter = -1;
                dice.pause(base, counter, k % 2 == 0);
                shortest = std::min(shortest, counter);
                longest = std::max(longest, counter);
            }
            EXPECT_GE(shortest, base) << base << " " << limit;
            EXPECT_LE(longest, base + limit - 1) << base << " " << limit;
            EXPECT_GT(longest, base) << "a pause runs past its base sometimes";
        }
    }
}

// A pause takes its length out of one fraction of the generator and draws no whole number, so
// the draws of 1..n around it are the generator's next ones.
TEST(GeneratorPause, TakesOneFractionOfTheGeneratorAndNoDraw) {
    for (bool stirring : {true, false}) {
        tk::Random paused, replayed;
        paused.seed(5);
        replayed.seed(5);
        GeneratorDice dice(paused, 10000);
        int counter = 0;
        dice.pause(1001, counter, stirring);
        EXPECT_EQ(counter, 1001 + pauseOverrun(10000, replayed.fraction())) << stirring;
        for (int k = 0; k < 5; ++k) EXPECT_EQ(paused.draw(1000000), replayed.draw(1000000)) << stirring;
    }
}

// The pause loop as the rounds run it: a fresh bound from base to base + limit - 1 each round,
// the counter growing until it reaches the bound.
int pauseRoundByRound(tk::Random& random, int base, int limit) {
    int counter = 0;
    while (counter < random.draw(limit) + base - 1) ++counter;
    return counter;
}

// The chance that a pause runs past base + j rounds, j = 0 .. limit - 1, as a product.
std::vector<double> chanceOfRunningPast(int limit) {
    std::vector<double> s(static_cast<std::size_t>(limit));
    long double product = 1;
    for (int j = 0; j < limit; ++j) {
        if (j > 0) product *= 1.0L - static_cast<long double>(j) / limit;
        s[static_cast<std::size_t>(j)] = static_cast<double>(product);
    }
    return s;
}

TEST(GeneratorPause, TheOverrunIsTheLargestRoundTheChanceOfRunningPastStillExceeds) {
    for (int limit : {2, 3, 5000, 1000000}) {
        const std::vector<double> s = chanceOfRunningPast(limit);
        EXPECT_EQ(pauseOverrun(limit, 0.0), limit - 1) << limit;
        EXPECT_EQ(pauseOverrun(limit, std::nextafter(1.0, 0.0)), 0) << limit;
        for (std::size_t j : {std::size_t{1}, std::size_t{40}, std::size_t{700}, std::size_t{2000}}) {
            if (j >= s.size()) continue;
            // Just below S(j) the pause runs past j; just above it, not.
            EXPECT_GE(pauseOverrun(limit, s[j] * (1 - 1e-6)), static_cast<int>(j)) << limit << " " << j;
            EXPECT_LT(pauseOverrun(limit, s[j] * (1 + 1e-6)), static_cast<int>(j)) << limit << " " << j;
        }
    }
    EXPECT_EQ(pauseOverrun(1, 0.5), 0);
}

// The largest gap between the share of sorted overruns at or below each length and the chance
// S gives it (Kolmogorov's distance).
double distributionGap(const std::vector<int>& sorted, const std::vector<double>& s) {
    const double n = static_cast<double>(sorted.size());
    double gap = 0;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const auto j = static_cast<std::size_t>(sorted[k]);
        if (k == 0 || sorted[k - 1] != sorted[k])
            gap = std::max(gap, std::abs(static_cast<double>(k) / n - (1 - s[j])));
        if (k + 1 == sorted.size() || sorted[k + 1] != sorted[k]) {
            const double atOrBelow = 1 - (j + 1 < s.size() ? s[j + 1] : 0.0);
            gap = std::max(gap, std::abs(static_cast<double>(k + 1) / n - atOrBelow));
        }
    }
    return gap;
}

// The distance a sample of n stays within but for one time in a hundred, with some room.
double allowedGap(int n) { return 1.63 / std::sqrt(static_cast<double>(n)) * 1.25; }

// The lengths of many pauses against the distribution of the round-by-round loop, at the
// shortest and the longest limits: the distance and the mean stay within their bounds.
TEST(GeneratorPause, LengthsFollowTheDistributionOfTheRoundByRoundLoop) {
    constexpr int kSamples = 20000;
    for (int limit : {5000, 50000, 1000000}) {
        const int base = 1001;
        const std::vector<double> s = chanceOfRunningPast(limit);
        double mean = 0, meanOfSquares = 0;  // of the overrun: the sums of S(j) and (2j - 1) S(j)
        for (std::size_t j = 1; j < s.size(); ++j) {
            mean += s[j];
            meanOfSquares += (2.0 * static_cast<double>(j) - 1) * s[j];
        }
        const double spread = std::sqrt(meanOfSquares - mean * mean);

        tk::Random random;
        random.seed(static_cast<std::uint64_t>(limit));
        GeneratorDice dice(random, limit);
        std::vector<int> overruns;
        for (int k = 0; k < kSamples; ++k) {
            int counter = 0;
            dice.pause(base, counter, k % 2 == 0);
            ASSERT_GE(counter, base);
            ASSERT_LE(counter, base + limit - 1);
            overruns.push_back(counter - base);
        }
        std::sort(overruns.begin(), overruns.end());
        double sampleMean = 0;
        for (int v : overruns) sampleMean += v;
        sampleMean /= kSamples;
        EXPECT_LT(distributionGap(overruns, s), allowedGap(kSamples)) << limit;
        EXPECT_NEAR(sampleMean, mean, 5 * spread / std::sqrt(kSamples)) << limit;
        EXPECT_GT(mean, std::sqrt(limit)) << "a larger limit spreads the pauses further";
    }

    // The round-by-round loop itself, at the shortest limit, against the same distribution.
    tk::Random random;
    random.seed(3);
    const int limit = 5000, samples = 4000;
    std::vector<int> overruns;
    for (int k = 0; k < samples; ++k) overruns.push_back(pauseRoundByRound(random, 1, limit) - 1);
    std::sort(overruns.begin(), overruns.end());
    EXPECT_LT(distributionGap(overruns, chanceOfRunningPast(limit)), allowedGap(samples));
}

TEST(GeneratorPause, RowsOfThePauseListGiveTheirLengthsAndAnyOtherRowTheStartRow) {
    const std::pair<int, int> rows[] = {{1, 5000},   {2, 10000},    {3, 25000},  {4, 50000},
                                        {5, 100000}, {6, 200000},   {7, 350000}, {8, 500000},
                                        {9, 750000}, {10, 1000000}, {0, 350000}, {11, 350000}};
    for (auto [row, limit] : rows) EXPECT_EQ(pauseLimitOfRow(row), limit) << row;
}

// Eighteen dice making the rolls 3, 8, 12, 14, 16, 18 for elements 6 down to 1.
const std::vector<int> kRollDice = {1, 1, 1, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6};

std::vector<int> script(std::vector<int> after) {
    std::vector<int> all = kRollDice;
    all.insert(all.end(), after.begin(), after.end());
    return all;
}

struct Dealt {
    ClassCode classCode;
    Abilities base;
};

TEST(GeneratorAbilities, UseLogicDealsTheHighestRollToTheClassesFirstAbility) {
    // The rolls 18, 16, 14, 12, 8, 3 go down the class's priority; the race drawn is Human, so
    // the totals are the rolls.
    const Dealt cases[] = {
        {ClassCode::Barbarian, {.str = 18, .dex = 16, .con = 14, .int_ = 8, .wis = 12, .cha = 3}},
        {ClassCode::Bard, {.str = 8, .dex = 16, .con = 3, .int_ = 14, .wis = 12, .cha = 18}},
        {ClassCode::Cleric, {.str = 12, .dex = 3, .con = 16, .int_ = 8, .wis = 18, .cha = 14}},
        {ClassCode::Druid, {.str = 12, .dex = 16, .con = 14, .int_ = 8, .wis = 18, .cha = 3}},
        {ClassCode::Fighter, {.str = 18, .dex = 14, .con = 16, .int_ = 3, .wis = 8, .cha = 12}},
        {ClassCode::Monk, {.str = 14, .dex = 16, .con = 12, .int_ = 8, .wis = 18, .cha = 3}},
        {ClassCode::Paladin, {.str = 16, .dex = 12, .con = 8, .int_ = 3, .wis = 14, .cha = 18}},
        {ClassCode::Ranger, {.str = 16, .dex = 18, .con = 12, .int_ = 8, .wis = 14, .cha = 3}},
        {ClassCode::Rogue, {.str = 8, .dex = 18, .con = 12, .int_ = 16, .wis = 14, .cha = 3}},
        {ClassCode::Sorcerer, {.str = 3, .dex = 16, .con = 14, .int_ = 12, .wis = 8, .cha = 18}},
        {ClassCode::Wizard, {.str = 8, .dex = 16, .con = 14, .int_ = 18, .wis = 12, .cha = 3}},
    };
    for (const Dealt& c : cases) {
        Generation g;
        g.setClass(c.classCode);
        g.choices.generatorClassIndex = classRowNumber(c.classCode);
        g.choices.generatorLogicIndex = 1;
        ScriptedDice dice(script({raceDrawValue(kUseLogicRow, c.classCode, Race::Human)}));
        auto run = g.run(dice);
        generateAbilitiesClassAndRace(run);
        EXPECT_TRUE(dice.usedUp()) << c.classCode;
        EXPECT_EQ(g.ch.abilities.baseScores, c.base) << c.classCode;
        EXPECT_EQ(g.session.abilityTotals, c.base) << c.classCode;
        EXPECT_EQ(g.ch.identity.raceName, "Human");
        // 18 pauses after the dice, one of base 1, two before the race (three for a
        // barbarian or bard), all stirring.
        const std::size_t racePauses = (c.classCode == ClassCode::Barbarian || c.classCode == ClassCode::Bard) ? 3 : 2;
        ASSERT_EQ(dice.pauses.size(), 18 + 1 + racePauses) << c.classCode;
        EXPECT_EQ(dice.pauses[18].base, 1);
        for (const auto& p : dice.pauses) EXPECT_TRUE(p.stirring);
        EXPECT_EQ(std::count_if(dice.pauses.begin(), dice.pauses.end(), [](const auto& p) { return p.base == 1001; }),
                  static_cast<long>(18 + racePauses));
    }
}

struct RaceCase {
    Race race;
    const char* name;
    Abilities totals;
};

// The class and the race are drawn by the dice that give them by name (the draws' orders are
// ShippedLists' to pin).
TEST(GeneratorAbilities, CompleteRandomizationDealsInRollOrderAndAdjustsForTheRace) {
    // Rolls 1 to 6 are 18, 16, 14, 12, 8, 3: Str, Dex, Con, Wis, Int, Cha in that order.
    const RaceCase cases[] = {
        {Race::Human, "Human", {.str = 18, .dex = 16, .con = 14, .int_ = 8, .wis = 12, .cha = 3}},
        {Race::Dwarf, "Dwarf", {.str = 18, .dex = 16, .con = 16, .int_ = 8, .wis = 12, .cha = 1}},
        {Race::Elf, "Elf", {.str = 18, .dex = 18, .con = 12, .int_ = 8, .wis = 12, .cha = 3}},
        {Race::Gnome, "Gnome", {.str = 16, .dex = 16, .con = 16, .int_ = 8, .wis = 12, .cha = 3}},
        {Race::HalfElf, "Half Elf", {.str = 18, .dex = 16, .con = 14, .int_ = 8, .wis = 12, .cha = 3}},
        {Race::HalfOrc, "Half Orc", {.str = 20, .dex = 16, .con = 14, .int_ = 6, .wis = 12, .cha = 1}},
        {Race::Halfling, "Halfling", {.str = 16, .dex = 18, .con = 14, .int_ = 8, .wis = 12, .cha = 3}},
    };
    for (const RaceCase& c : cases) {
        Generation g;
        g.choices.generatorLogicIndex = kCompleteRandomizationRow;
        g.choices.generatorClassIndex = 0;
        ScriptedDice dice(script(
            {classDrawValue(ClassCode::Monk), raceDrawValue(kCompleteRandomizationRow, ClassCode::Monk, c.race)}));
        auto run = g.run(dice);
        generateAbilitiesClassAndRace(run);
        EXPECT_TRUE(dice.usedUp());
        EXPECT_EQ(g.ch.classes.firstClass(), ClassCode::Monk);
        EXPECT_EQ(g.ch.classes.className, "Monk");
        EXPECT_EQ(g.ch.identity.race(), c.race);
        EXPECT_EQ(g.ch.identity.raceName, c.name);
        EXPECT_EQ(g.ch.abilities.baseScores,
                  (Abilities{.str = 18, .dex = 16, .con = 14, .int_ = 8, .wis = 12, .cha = 3}));
        EXPECT_EQ(g.session.abilityTotals, c.totals) << c.name;
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(g.session.abilityModifiers[k], abilityModifier(c.totals[k])) << c.name << k;
        // The modifiers are worked out Str, Dex, Con, Wis, Int, Cha: Charisma last.
        EXPECT_EQ(g.scratch.scratchTotal, c.totals.cha);
        EXPECT_EQ(g.step<ScoreModifierWork>().scratchModifier, abilityModifier(c.totals.cha));
        EXPECT_EQ(g.scratch.abilityCounter, 0);
    }
}

TEST(GeneratorAbilities, RerollingLowTotalsAlwaysEndsAtSeventyTwoOrMore) {
    bool lowTotalStood = false;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        for (int reroll : {0, 1}) {
            Generation g;
            g.choices.generatorLogicIndex = 2;
            g.choices.rerollLowTotals = reroll;
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateAbilitiesClassAndRace(run);
            int total = 0;
            const RaceRow* race = raceRow(g.ch.identity.race());
            ASSERT_NE(race, nullptr);
            for (int k = 1; k <= 6; ++k) {
                const int base = g.ch.abilities.baseScores[k];
                total += base;
                EXPECT_GE(base, 3);
                EXPECT_LE(base, 18);
                // Each total is its roll with the drawn race's adjustment, and its modifier.
                EXPECT_EQ(g.session.abilityTotals[k], base + race->adjustments[static_cast<std::size_t>(k - 1)]);
                EXPECT_EQ(g.session.abilityModifiers[k], abilityModifier(g.session.abilityTotals[k]));
            }
            if (reroll == 1) {
                EXPECT_GE(total, 72) << seed;
            } else if (total < 72) {
                lowTotalStood = true;
            }
        }
    }
    EXPECT_TRUE(lowTotalStood) << "without the tick a low total stands";
}

// Use Logic draws the race among those of the class's row, every one of them in time; of the
// game's races, the game's classes list those below.
TEST(GeneratorAbilities, UseLogicDrawsOnlyTheRacesOfTheClass) {
    for (const ClassRow& c : kClassRows) {
        std::set<Race> drawn;
        for (std::uint64_t seed = 1; seed <= 120; ++seed) {
            Generation g;
            g.setClass(c.characterClass);
            g.choices.generatorClassIndex = classRowNumber(c.characterClass);
            g.choices.generatorLogicIndex = 1;
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateAbilitiesClassAndRace(run);
            EXPECT_EQ(g.ch.classes.firstClass(), c.characterClass) << "a specified class stays";
            drawn.insert(g.ch.identity.race());
        }
        const std::span<const Race> races = useLogicRacesOf(c);
        EXPECT_EQ(drawn, std::set<Race>(races.begin(), races.end())) << c.characterClass;
    }

    const std::map<ClassCode, std::set<Race>> gameRacesOf = {
        {ClassCode::Barbarian, {Race::Human, Race::HalfOrc}},
        {ClassCode::Bard, {Race::HalfElf, Race::Elf, Race::Human}},
        {ClassCode::Cleric,
         {Race::HalfElf, Race::Dwarf, Race::Elf, Race::Gnome, Race::Human, Race::Halfling, Race::HalfOrc}},
        {ClassCode::Druid, {Race::HalfElf, Race::Elf, Race::Gnome, Race::Human}},
        {ClassCode::Fighter,
         {Race::HalfElf, Race::Dwarf, Race::Elf, Race::Gnome, Race::Human, Race::Halfling, Race::HalfOrc}},
        {ClassCode::Monk, {Race::HalfElf, Race::Elf, Race::Human, Race::HalfOrc}},
        {ClassCode::Paladin, {Race::HalfElf, Race::Human}},
        {ClassCode::Ranger, {Race::HalfElf, Race::Elf, Race::Human, Race::HalfOrc}},
        {ClassCode::Rogue,
         {Race::HalfElf, Race::Dwarf, Race::Elf, Race::Gnome, Race::Human, Race::Halfling, Race::HalfOrc}},
        {ClassCode::Sorcerer,
         {Race::HalfElf, Race::Dwarf, Race::Elf, Race::Gnome, Race::Human, Race::Halfling, Race::HalfOrc}},
        {ClassCode::Wizard, {Race::HalfElf, Race::Elf, Race::Gnome, Race::Human}},
    };
    const std::set<Race> gameRaces(std::begin(kGameRaces), std::end(kGameRaces));
    for (ClassCode code : kGameClasses) {
        const ClassRow* c = classRow(code);
        ASSERT_NE(c, nullptr) << code;
        std::set<Race> listed;
        for (Race race : useLogicRacesOf(*c))
            if (gameRaces.contains(race)) listed.insert(race);
        EXPECT_EQ(listed, gameRacesOf.at(code)) << code;
    }
}

// The game's Cleric, Fighter, Rogue and Sorcerer draw every race Generate! draws under "Use
// Logic", in "Complete Randomization"'s order, read from the race rows here: draw k of as many
// as the rows hold is the race at draw position k, a race added to the rows included.
TEST(GeneratorAbilities, UseLogicDrawsEveryRaceOfTheRowsForTheClassesThatDrawAll) {
    std::vector<Race> drawnRaces;
    for (int k = 1;; ++k) {
        const auto at = std::find_if(kRaceRows.begin(), kRaceRows.end(),
                                     [k](const RaceRow& row) { return row.randomDrawPosition == k; });
        if (at == kRaceRows.end()) break;
        drawnRaces.push_back(at->race);
    }
    ASSERT_EQ(drawnRaces.size(),
              static_cast<std::size_t>(std::count_if(kRaceRows.begin(), kRaceRows.end(),
                                                     [](const RaceRow& row) { return row.randomDrawPosition != 0; })));
    for (ClassCode code : {ClassCode::Cleric, ClassCode::Fighter, ClassCode::Rogue, ClassCode::Sorcerer}) {
        for (std::size_t k = 1; k <= drawnRaces.size(); ++k) {
            Generation g;
            g.setClass(code);
            g.choices.generatorClassIndex = classRowNumber(code);
            g.choices.generatorLogicIndex = 1;
            ScriptedDice dice(script({static_cast<int>(k)}));
            auto run = g.run(dice);
            generateAbilitiesClassAndRace(run);
            EXPECT_TRUE(dice.usedUp()) << code << " " << k;
            // The race is a draw of one of as many as the rows' races drawn.
            EXPECT_EQ(dice.asked.back(), static_cast<int>(drawnRaces.size())) << code;
            EXPECT_EQ(g.ch.identity.race(), drawnRaces[k - 1]) << code << " draw " << k;
        }
    }
}

TEST(GeneratorAbilities, NoRowOrAnyDrawsTheClassAndAWizardGetsItsHighestRollInIntelligence) {
    std::set<ClassCode> classes;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Generation g;
        g.setClass(ClassCode::Fighter);                                       // a class stored earlier
        g.choices.generatorClassIndex = seed % 2 == 0 ? 0 : kClassCount + 1;  // none, or "Any"
        g.choices.generatorLogicIndex = 1;
        QuickDice dice(seed);
        auto run = g.run(dice);
        generateAbilitiesClassAndRace(run);
        classes.insert(g.ch.classes.firstClass());
        const int row = classRowNumber(g.ch.classes.firstClass());
        ASSERT_NE(row, 0);
        EXPECT_EQ(g.ch.classes.className, kClassNames[row - 1]);
        if (g.ch.classes.firstClass() == ClassCode::Wizard) {
            for (int k = 1; k <= 6; ++k) {
                EXPECT_LE(g.ch.abilities.baseScores[k], g.ch.abilities.baseScores.int_);
                EXPECT_GE(g.ch.abilities.baseScores[k], g.ch.abilities.baseScores.cha);
            }
        }
    }
    EXPECT_EQ(classes.size(), static_cast<std::size_t>(kClassCount));
}

}  // namespace
}  // namespace qelm
