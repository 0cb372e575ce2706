/*
 * Checks the save and attack progressions without starting the program. One test compares each
 * level's increase with a table, and another adds the increases up over twenty levels without
 * using that table, so a slip in the table and one in the rules are unlikely to hide each other.
 * The last test checks which progressions each class name leads to.
 */
#include <gtest/gtest.h>

#include <array>

#include "rules/class_table.h"

namespace {

using qelm::AttackGains;

// Holds what one level adds, not the running total. The arrays cover the first to fourth attack:
// at level 6 the full progression adds {1, 1, 0, 0}, raising the first attack and opening the
// second.
struct LevelRow {
    int level;
    int good, poor;
    std::array<int, 4> full, threeQuarter, half;
};

// The increases of one class level under each progression.
// clang-format off
constexpr LevelRow kIncreases[] = {
    {1, 2, 0, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},  {2, 1, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {3, 0, 1, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}},  {4, 1, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {5, 0, 0, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},  {6, 1, 1, {1, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {7, 0, 0, {1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}},  {8, 1, 0, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}},
    {9, 0, 1, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},  {10, 1, 0, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}},
    {11, 0, 0, {1, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}}, {12, 1, 1, {1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}},
    {13, 0, 0, {1, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {14, 1, 0, {1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}},
    {15, 0, 1, {1, 1, 1, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}}, {16, 1, 0, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 0, 0}},
    {17, 0, 0, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {18, 1, 1, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 0, 0}},
    {19, 0, 0, {1, 1, 1, 1}, {1, 1, 1, 0}, {0, 0, 0, 0}}, {20, 1, 0, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 0, 0}},
    // outside the twenty levels nothing is added
    {0, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},  {-3, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {21, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {40, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
};
// clang-format on

AttackGains gains(const std::array<int, 4>& a) { return {a[0], a[1], a[2], a[3]}; }

TEST(ClassProgressionRules, GiveTheIncreasesOfEachClassLevel) {
    for (const LevelRow& row : kIncreases) {
        // The expectations below carry on after a failure, so the trace is what tells which level
        // went wrong.
        SCOPED_TRACE("class level " + std::to_string(row.level));
        EXPECT_EQ(qelm::goodSaveGain(row.level), row.good);
        EXPECT_EQ(qelm::poorSaveGain(row.level), row.poor);
        EXPECT_EQ(qelm::fullAttackGains(row.level), gains(row.full));
        EXPECT_EQ(qelm::threeQuarterAttackGains(row.level), gains(row.threeQuarter));
        EXPECT_EQ(qelm::halfAttackGains(row.level), gains(row.half));
    }
}

TEST(ClassProgressionRules, SumUpToTheStandardTotalsAfterTwentyLevels) {
    int good = 0, poor = 0;
    // The sums below rely on a default AttackGains being all zeros.
    AttackGains full, threeQuarter, half;
    for (int level = 1; level <= 20; ++level) {
        good += qelm::goodSaveGain(level);
        poor += qelm::poorSaveGain(level);
        // AttackGains is indexed from 1, unlike the arrays of LevelRow, which start at 0.
        for (int k = 1; k <= 4; ++k) {
            full[k] += qelm::fullAttackGains(level)[k];
            threeQuarter[k] += qelm::threeQuarterAttackGains(level)[k];
            half[k] += qelm::halfAttackGains(level)[k];
        }
        // Totals partway show that the second attack begins at the right level, which the final
        // sums alone could not. Six levels give the first attack 6 and the second its first 1.
        if (level == 6) {
            EXPECT_EQ(full, (AttackGains{6, 1, 0, 0}));
        }
        // The first attack gains at levels 2, 3, 4, 6, 7, 8, 10 and 11, making 8; the second gains
        // at 8, 10 and 11, making 3.
        if (level == 11) {
            EXPECT_EQ(threeQuarter, (AttackGains{8, 3, 0, 0}));
        }
    }
    // 2 at the first level and 1 at each of the ten even levels.
    EXPECT_EQ(good, 12);
    EXPECT_EQ(poor, 6);
    // The later attacks start at levels 6, 11 and 16, so they collect 15, 10 and 5 increases.
    EXPECT_EQ(full, (AttackGains{20, 15, 10, 5}));
    EXPECT_EQ(threeQuarter, (AttackGains{15, 10, 5, 0}));
    EXPECT_EQ(half, (AttackGains{10, 5, 0, 0}));
}

TEST(ClassProgressionRules, FindEachClassByItsExactName) {
    using S = qelm::SaveProgression;
    using A = qelm::AttackProgression;
    struct Case {
        const char* name;
        S fortitude, reflex, will;
        A attack;
    };
    const Case cases[] = {
        {"Barbarian", S::Good, S::Poor, S::Poor, A::Full},      {"Bard", S::Poor, S::Good, S::Good, A::ThreeQuarter},
        {"Cleric", S::Good, S::Poor, S::Good, A::ThreeQuarter}, {"Druid", S::Good, S::Poor, S::Good, A::ThreeQuarter},
        {"Fighter", S::Good, S::Poor, S::Poor, A::Full},        {"Monk", S::Good, S::Good, S::Good, A::ThreeQuarter},
        {"Ranger", S::Good, S::Poor, S::Poor, A::Full},         {"Rogue", S::Poor, S::Good, S::Poor, A::ThreeQuarter},
        {"Paladin", S::Good, S::Poor, S::Poor, A::Full},        {"Sorcerer", S::Poor, S::Poor, S::Good, A::Half},
        {"Wizard", S::Poor, S::Poor, S::Good, A::Half},
    };
    for (const Case& c : cases) {
        auto row = qelm::classRow(c.name);
        // Has to be an ASSERT: the lines below dereference row, and it ends the test when the
        // class is not found.
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(row->fortitude, c.fortitude) << c.name;
        EXPECT_EQ(row->reflex, c.reflex) << c.name;
        EXPECT_EQ(row->will, c.will) << c.name;
        EXPECT_EQ(row->attack, c.attack) << c.name;
    }
    // Case and trailing spaces count here, unlike in classSkillLookup, which accepts a padded
    // skill name. A name without a row gives an empty result.
    for (const char* other : {"wizard", "Wizard ", "", "Psion"}) EXPECT_FALSE(qelm::classRow(other)) << other;
}

}  // namespace
