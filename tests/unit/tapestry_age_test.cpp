// Actual age from apparent age: exact tenths, so the age stored is the age shown.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "rules/races.h"

namespace qelm {
namespace {

struct AgeCase {
    char race;
    int apparent;
    std::string shown;
    int stored;
};

TEST(TapestryAge, ActualAgeIsExactForEveryRace) {
    // clang-format off
    const AgeCase cases[] = {
        {'h', 25, "25", 25},     {'x', 150, "150", 150},  {'e', 25, "182.5", 182}, {'e', 30, "219", 219},
        {'o', 25, "20", 20},     {'a', 3, "3.9", 3},      {'g', 10, "26", 26},     {'d', 150, "525", 525},
        // Products that binary fractions get wrong: 1.4 x 45 is not 63 in floating point.
        {'n', 45, "63", 63},     {'n', 85, "119", 119},   {'n', 90, "126", 126},   {'a', 10, "13", 13},
        {'e', 100, "730", 730},  {'o', 1, "0.8", 0},
    };
    // clang-format on
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.race << " " << c.apparent);
        const RaceRow* race = raceOf(c.race);
        ASSERT_NE(race, nullptr);
        std::int64_t tenths = actualAgeTenths(*race, c.apparent);
        EXPECT_EQ(ageText(tenths), c.shown);
        EXPECT_EQ(wholeYears(tenths), c.stored);
    }
}

TEST(TapestryAge, HugeApparentAgeNeitherOverflowsNorWraps) {
    const int most = std::numeric_limits<int>::max();
    std::int64_t tenths = actualAgeTenths(*raceOf('d'), most);
    EXPECT_EQ(tenths, static_cast<std::int64_t>(most) * 35);
    EXPECT_EQ(ageText(tenths), "7516192764.5");
    EXPECT_EQ(wholeYears(tenths), most);  // held at the largest whole number
    EXPECT_EQ(wholeYears(-15), -2);       // rounded down, not toward zero
}

TEST(TapestryAge, NoRaceHasNoAge) {
    EXPECT_EQ(raceOf('z'), nullptr);
    for (const RaceRow& race : kRaces) EXPECT_EQ(raceOf(race.code), &race);
}

}  // namespace
}  // namespace qelm
