#include <gtest/gtest.h>

#include <string>

#include "steps/class_data.h"

namespace {

using qelm::AbilityTotals;
using qelm::Recommendation;

struct RecommendationCase {
    char classCode;
    AbilityTotals totals;  // Str Dex Con Int Wis Cha
    char race;
    Recommendation expected;
    const char* why;
};

constexpr Recommendation H = Recommendation::Highly;
constexpr Recommendation I = Recommendation::Is;
constexpr Recommendation N = Recommendation::Not;

// The edges of every page's rule: each threshold on both sides, the order of the tests and
// the excluded races.
const RecommendationCase kCases[] = {
    {'b', {16, 10, 11, 10, 10, 10}, 'h', N, "Str 16 needs Con 12 for HIGHLY and is above IS"},
    {'b', {15, 10, 11, 10, 10, 10}, 'h', I, "Str 15 and Con 11"},
    {'b', {12, 10, 11, 10, 10, 10}, 'h', I, "Str 12 is the lowest IS"},
    {'b', {11, 10, 18, 10, 10, 10}, 'h', N, "Str 11 is too low"},
    {'b', {12, 10, 10, 10, 10, 10}, 'h', N, "Con 10 is too low for IS"},
    {'b', {16, 10, 12, 10, 10, 10}, 'o', H, "Str 16 and Con 12; no race is excluded"},
    {'a', {10, 10, 10, 10, 10, 16}, 'h', H, "Cha 16"},
    {'a', {10, 10, 10, 10, 10, 15}, 'h', I, "Cha 15"},
    {'a', {10, 10, 10, 10, 10, 11}, 'h', N, "Cha 11"},
    {'a', {10, 10, 10, 10, 10, 18}, 'o', N, "a half orc bard"},
    {'a', {10, 10, 10, 10, 10, 18}, 'd', N, "a dwarf bard"},
    {'a', {10, 10, 10, 10, 10, 18}, 'x', H, "a custom race is judged by its scores"},
    {'c', {10, 10, 10, 10, 16, 9}, 'h', I, "Wis 16 with Cha 9"},
    {'c', {10, 10, 10, 10, 16, 10}, 'h', H, "Wis 16 with Cha 10"},
    {'c', {10, 10, 10, 10, 11, 18}, 'h', N, "Wis 11 whatever Cha"},
    {'c', {10, 10, 10, 10, 15, 3}, 'd', I, "Wis 15; clerics exclude no race"},
    {'d', {10, 10, 10, 10, 18, 10}, 'n', N, "a halfling druid"},
    {'d', {10, 10, 10, 10, 18, 10}, 'o', N, "a half orc druid"},
    {'d', {10, 10, 10, 10, 18, 10}, 'd', N, "a dwarf druid"},
    {'d', {10, 9, 10, 10, 16, 10}, 'h', I, "Wis 16 with Dex 9"},
    {'d', {10, 10, 10, 10, 16, 10}, 'e', H, "Wis 16 with Dex 10"},
    {'d', {10, 3, 10, 10, 12, 10}, 'g', I, "Wis 12 regardless of Dex"},
    {'f', {16, 10, 10, 10, 10, 10}, 'h', H, "Str 16 with Con 10"},
    {'f', {16, 10, 9, 10, 10, 10}, 'h', N, "Con 9 fails both"},
    {'f', {13, 10, 10, 10, 10, 10}, 'h', I, "Str 13 with Con 10"},
    {'m', {10, 10, 10, 10, 18, 10}, 'g', N, "a gnome monk"},
    {'m', {10, 10, 10, 10, 18, 10}, 'n', N, "a halfling monk"},
    {'m', {10, 10, 10, 10, 18, 10}, 'x', H, "a custom race monk"},
    {'m', {10, 9, 10, 10, 18, 10}, 'h', N, "Dex 9"},
    {'m', {10, 10, 10, 10, 12, 10}, 'h', I, "Wis 12 with Dex 10"},
    {'p', {11, 10, 10, 10, 11, 17}, 'h', H, "Cha 17 with the others at their minimum"},
    {'p', {11, 10, 10, 10, 11, 16}, 'h', I, "Cha 16 is IS for a paladin"},
    {'p', {11, 10, 10, 10, 11, 12}, 'h', I, "Cha 12 is the lowest IS"},
    {'p', {11, 10, 10, 10, 11, 11}, 'h', N, "Cha 11"},
    {'p', {10, 10, 10, 10, 11, 18}, 'h', N, "Str 10"},
    {'p', {11, 10, 10, 10, 10, 18}, 'h', N, "Wis 10"},
    {'p', {11, 9, 10, 10, 11, 18}, 'h', N, "Dex 9"},
    {'p', {11, 10, 9, 10, 11, 18}, 'h', N, "Con 9"},
    {'p', {18, 18, 18, 18, 18, 18}, 'd', N, "a dwarf paladin"},
    {'p', {18, 18, 18, 18, 18, 18}, 'g', N, "a gnome paladin"},
    {'p', {18, 18, 18, 18, 18, 18}, 'a', H, "a half elf paladin"},
    {'r', {14, 11, 10, 10, 12, 10}, 'h', N, "Dex 11 is too low"},
    {'r', {14, 12, 10, 10, 10, 10}, 'h', I, "Str 14, Dex 12, Wis 10"},
    {'r', {16, 12, 10, 10, 9, 10}, 'h', N, "Wis 9"},
    {'r', {16, 12, 10, 10, 10, 10}, 'n', N, "a halfling ranger"},
    {'r', {16, 12, 10, 10, 10, 10}, 'h', H, "Str 16"},
    {'g', {10, 16, 10, 12, 9, 10}, 'h', N, "Dex 16, Int 12, Wis 9"},
    {'g', {10, 16, 10, 10, 8, 10}, 'h', I, "Dex 16, Int 10, Wis 8"},
    {'g', {10, 16, 10, 11, 10, 10}, 'h', N, "Dex 16, Int 11, Wis 10"},
    {'g', {10, 16, 10, 12, 10, 10}, 'h', H, "Dex 16, Int 12, Wis 10"},
    {'g', {10, 12, 10, 9, 10, 10}, 'h', N, "Int 9"},
    {'g', {10, 15, 10, 10, 10, 10}, 'h', I, "Dex 15, Int 10"},
    {'s', {10, 10, 10, 10, 10, 16}, 'h', H, "Cha 16"},
    {'s', {10, 10, 9, 10, 10, 16}, 'h', N, "Con 9"},
    {'s', {10, 9, 10, 10, 10, 12}, 'h', N, "Dex 9"},
    {'s', {10, 10, 10, 10, 10, 12}, 'o', I, "sorcerers exclude no race"},
    {'w', {10, 10, 10, 16, 10, 10}, 'h', H, "Int 16"},
    {'w', {10, 10, 10, 12, 10, 10}, 'e', I, "Int 12"},
    {'w', {10, 10, 10, 18, 10, 10}, 'o', N, "a half orc wizard"},
    {'w', {10, 10, 10, 18, 10, 10}, 'n', N, "a halfling wizard"},
    {'w', {10, 10, 10, 18, 10, 10}, 'g', H, "a gnome wizard"},
    {'w', {10, 10, 9, 18, 10, 10}, 'h', N, "Con 9"},
};

TEST(ClassRecommendation, FollowsEachPagesRule) {
    for (const RecommendationCase& c : kCases) {
        const qelm::ClassInfo* info = qelm::findClass(c.classCode);
        ASSERT_NE(info, nullptr) << c.classCode;
        EXPECT_EQ(qelm::classRecommendation(info->recommendation, c.totals, c.race), c.expected)
            << info->rules().name << ": " << c.why;
    }
}

TEST(ClassRecommendation, TextsOfTheThreeVerdicts) {
    EXPECT_EQ(qelm::recommendationText(H), "(This class IS HIGHLY recommended based upon your ability scores / race.)");
    EXPECT_EQ(qelm::recommendationText(I), "(This class IS recommended based upon your ability scores / race.)");
    EXPECT_EQ(qelm::recommendationText(N), "(This class IS NOT recommended based upon your ability scores / race.)");
}

TEST(ClassData, TabsInClassOrderWithPaddedCaptions) {
    const std::string order = "bacdfmprgsw";
    const int blanks[] = {4, 12, 10, 11, 8, 10, 7, 7, 8, 6, 8};
    for (int k = 0; k < qelm::kClassCount; ++k) {
        const qelm::ClassInfo& c = qelm::kClasses[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.code, order[static_cast<std::size_t>(k)]);
        EXPECT_EQ(qelm::classRowNumber(c.code), k + 1);
        EXPECT_EQ(std::string(c.tabCaption),
                  std::string(c.rules().name) + std::string(static_cast<std::size_t>(blanks[k]), ' '));
        EXPECT_EQ(c.tabItem, "TabItem" + std::to_string(106 + k));
    }
    EXPECT_EQ(qelm::findClass('z'), nullptr);
    EXPECT_EQ(qelm::classRowNumber('z'), 0);
}

TEST(ClassData, DomainLettersSkipU) {
    EXPECT_EQ(qelm::kDomains[20].name, "War");
    EXPECT_EQ(qelm::kDomains[20].code, 'w');
    EXPECT_EQ(qelm::kDomains[21].code, 'v');
    for (int k = 0; k < 20; ++k) EXPECT_EQ(qelm::kDomains[static_cast<std::size_t>(k)].code, 'a' + k);
    EXPECT_TRUE(qelm::isDomainCode('v'));
    EXPECT_FALSE(qelm::isDomainCode('z'));
    EXPECT_FALSE(qelm::isDomainCode('y'));
    EXPECT_FALSE(qelm::isDomainCode('u'));
}

}  // namespace
