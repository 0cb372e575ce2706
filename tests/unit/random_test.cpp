/*
 * Checks the random generator on three sides: the range and evenness of its draws and fractions,
 * the repeatable sequence behind a seed, and the scripted values that are handed out ahead of that
 * sequence. Most cases fix a seed first, so their outcome does not change from run to run. Where a
 * case is about the generator's position, two generators get the same seed, are driven
 * differently, and must then agree on the draws that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/random.h"

namespace {

TEST(Random, DrawsStayWithinOneToN) {
    tk::Random r;
    r.seed(7);
    for (int n : {1, 2, 3, 6, 20, 100, 1000000, 50000000}) {
        for (int i = 0; i < 2000; ++i) {
            int v = r.draw(n);
            ASSERT_GE(v, 1);
            ASSERT_LE(v, n);
        }
    }
    // A bound below one still gives 1, so a caller with an empty range gets a valid draw.
    EXPECT_EQ(r.draw(0), 1);
    EXPECT_EQ(r.draw(-5), 1);
}

TEST(Random, LargeRangesReachWellAboveAMillion) {
    tk::Random r;
    r.seed(11);
    int best = 0;
    for (int i = 0; i < 1000; ++i) best = std::max(best, r.draw(2000000000));
    // With even draws about half exceed this mark, so a thousand misses in a row would mean the
    // generator cannot reach the upper range.
    EXPECT_GT(best, 1000000000);
}

TEST(Random, EveryFaceOfADieComesUpEvenly) {
    tk::Random r;
    r.seed(3);
    // Seven slots let a face index its own count; slot 0 stays unused.
    std::vector<int> counts(7, 0);
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(r.draw(6))];
    // Each face is expected 10000 times with a standard deviation near 91, so 600 leaves a wide
    // margin.
    for (int face = 1; face <= 6; ++face) EXPECT_NEAR(counts[static_cast<std::size_t>(face)], draws / 6, 600);
}

TEST(Random, SeedRepeatsTheSequence) {
    tk::Random a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.draw(1000), b.draw(1000));
}

TEST(Random, SeedsItselfAtTheFirstDraw) {
    tk::Random r;
    EXPECT_FALSE(r.seeded());
    r.draw(6);
    EXPECT_TRUE(r.seeded());
}

TEST(Random, FractionsFallEvenlyFromZeroToOne) {
    tk::Random r;
    r.seed(9);
    std::vector<int> tenths(10, 0);
    const int fractions = 100000;
    for (int i = 0; i < fractions; ++i) {
        const double f = r.fraction();
        ASSERT_GE(f, 0.0);
        // A fraction of exactly 1.0 would index slot 10, past the end of the ten tenths.
        ASSERT_LT(f, 1.0);
        ++tenths[static_cast<std::size_t>(f * 10)];
    }
    for (int tenth : tenths) EXPECT_NEAR(tenth, fractions / 10, 500);
}

TEST(Random, AFractionComesFromTheSameSequenceAsTheDraws) {
    tk::Random a, b;
    a.seed(1);
    b.seed(1);
    a.fraction();
    b.draw(6);  // one step of the sequence, as a fraction is
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.draw(1000), b.draw(1000));
    tk::Random fresh;
    fresh.fraction();
    EXPECT_TRUE(fresh.seeded());
}

}  // namespace

TEST(Random, ScriptedValuesComeFirstAndLeaveTheSequenceWhereItWas) {
    tk::Random scripted, plain;
    scripted.seed(5);
    plain.seed(5);
    scripted.script(3);
    scripted.script(1);
    EXPECT_EQ(scripted.scriptedLeft(), 2u);
    EXPECT_EQ(scripted.draw(6), 3);
    EXPECT_EQ(scripted.draw(1), 1);
    EXPECT_EQ(scripted.scriptedLeft(), 0u);
    // The plain generator has drawn nothing yet, so agreement here shows that the two scripted
    // draws used no step of the sequence.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(scripted.draw(1000), plain.draw(1000));
    EXPECT_FALSE(scripted.takeMiss());
}

TEST(Random, AScriptedValueOutsideItsDrawIsAMissAndStaysInRange) {
    tk::Random r;
    r.seed(1);
    r.script(9);
    r.script(0);
    // The scripted 9 is cut down to 6 and the 0 below is raised to 1.
    EXPECT_EQ(r.draw(6), 6);
    EXPECT_EQ(r.draw(6), 1);
    auto miss = r.takeMiss();
    ASSERT_TRUE(miss);
    EXPECT_EQ(miss->value, 9);  // the first miss is the one reported
    EXPECT_EQ(miss->n, 6);
    // Taking the miss clears it, and the later miss on 0 was not kept behind it.
    EXPECT_FALSE(r.takeMiss());
}

TEST(Random, DiscardLeavesTheGeneratorAsThatManyDraws) {
    struct Case {
        const char* what;
        std::vector<int> scripted;
        int count;
        int sides;
    };
    const Case cases[] = {
        {"plain draws", {}, 100000, 50},
        {"a die", {}, 1000, 6},
        {"one side", {}, 10, 1},
        {"no sides", {}, 10, 0},
        {"a huge range", {}, 1000, 2000000000},
        {"nothing", {}, 0, 50},
        {"fewer scripted values than draws", {3, 50, 1}, 1000, 50},
        {"more scripted values than draws", {4, 5, 6, 2}, 2, 6},
        {"as many scripted values as draws", {1, 2}, 2, 6},
        {"scripted values outside the range", {7, 0, 60, 2}, 3, 6},
        {"scripted values with no draw", {9}, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tk::Random discarded, drawn;
        discarded.seed(17);
        drawn.seed(17);
        for (int value : c.scripted) {
            discarded.script(value);
            drawn.script(value);
        }
        // With 7, 0, 60, 2 scripted and a count of 3, both generators use up three values, keep
        // the 2, and report 7 as the miss.
        discarded.discard(c.count, c.sides);
        for (int k = 0; k < c.count; ++k) drawn.draw(c.sides);
        EXPECT_EQ(discarded.scriptedLeft(), drawn.scriptedLeft());
        const auto discardedMiss = discarded.takeMiss(), drawnMiss = drawn.takeMiss();
        ASSERT_EQ(discardedMiss.has_value(), drawnMiss.has_value());
        if (drawnMiss) {
            EXPECT_EQ(discardedMiss->value, drawnMiss->value);
            EXPECT_EQ(discardedMiss->n, drawnMiss->n);
        }
        for (int k = 0; k < 20; ++k) EXPECT_EQ(discarded.draw(1000000), drawn.draw(1000000));
    }
}

TEST(Random, DiscardSeedsAsADrawDoes) {
    tk::Random r;
    // Discarding nothing must not trigger the self-seeding that a first draw does.
    r.discard(0, 6);
    EXPECT_FALSE(r.seeded());
    r.discard(1, 6);
    EXPECT_TRUE(r.seeded());
}
