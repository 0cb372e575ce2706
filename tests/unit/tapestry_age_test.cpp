// Actual age from apparent age: exact tenths, so the age stored is the age shown.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "race_class_names.h"
#include "rules/races.h"

namespace qelm {
namespace {

struct AgeCase {
    Race race;
    int apparent;
    std::string shown;
    int stored;
};

TEST(TapestryAge, ActualAgeIsExactForEveryRace) {
    // clang-format off
    const AgeCase cases[] = {
        {Race::Human, 25, "25", 25},     {Race::Other, 150, "150", 150},  {Race::Elf, 25, "182.5", 182}, {Race::Elf, 30, "219", 219},
        {Race::HalfOrc, 25, "20", 20},     {Race::HalfElf, 3, "3.9", 3},      {Race::Gnome, 10, "26", 26},     {Race::Dwarf, 150, "525", 525},
        // Products that binary fractions get wrong: 1.4 x 45 is not 63 in floating point.
        {Race::Halfling, 45, "63", 63},     {Race::Halfling, 85, "119", 119},   {Race::Halfling, 90, "126", 126},   {Race::HalfElf, 10, "13", 13},
        {Race::Elf, 100, "730", 730},  {Race::HalfOrc, 1, "0.8", 0},
    };
    // clang-format on
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.race << " " << c.apparent);
        const RaceRow* race = raceRow(c.race);
        ASSERT_NE(race, nullptr);
        std::int64_t tenths = actualAgeTenths(*race, c.apparent);
        EXPECT_EQ(ageText(tenths), c.shown);
        EXPECT_EQ(wholeYears(tenths), c.stored);
    }
}

TEST(TapestryAge, HugeApparentAgeNeitherOverflowsNorWraps) {
    const int most = std::numeric_limits<int>::max();
    std::int64_t tenths = actualAgeTenths(*raceRow(Race::Dwarf), most);
    EXPECT_EQ(tenths, static_cast<std::int64_t>(most) * 35);
    EXPECT_EQ(ageText(tenths), "7516192764.5");
    EXPECT_EQ(wholeYears(tenths), most);  // held at the largest whole number
    EXPECT_EQ(wholeYears(-15), -2);       // rounded down, not toward zero
}

TEST(TapestryAge, NoRaceHasNoAge) {
    EXPECT_EQ(raceRow(Race::None), nullptr);
    for (const RaceRow& race : kRaceRows) EXPECT_EQ(raceRow(race.race), &race);
}

}  // namespace
}  // namespace qelm
