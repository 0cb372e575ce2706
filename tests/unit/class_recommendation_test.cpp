/*
 * Checks the recommendation verdicts and the constant class and domain tables against values
 * written out by hand, with no window or character involved. One table drives the verdict test:
 * each row names a class, six ability totals and a race, and the test looks the class up, then
 * passes its recommendation data to the rule function. The remaining tests compare the verdict
 * texts, the class pages with the class rows they belong to, and the domain letters. The tests
 * share only constants, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "race_class_names.h"
#include "steps/class_data.h"

namespace {

using qelm::AbilityTotals;
using qelm::ClassCode;
using qelm::Race;
using qelm::Recommendation;

// One row of the verdict table. Rows are filled by position, so a new field in the middle would
// shift the values of every row after it.
struct RecommendationCase {
    ClassCode classCode;
    AbilityTotals totals;  // Str Dex Con Int Wis Cha
    Race race;
    Recommendation expected;
    // Printed only when the row fails, after the class name, so it needs to tell the row from the
    // others of its class.
    const char* why;
};

// Short names keep each table row on one line; the test of the verdict texts uses them too.
constexpr Recommendation H = Recommendation::Highly;
constexpr Recommendation I = Recommendation::Is;
constexpr Recommendation N = Recommendation::Not;

// The edges of every page's rule: each threshold on both sides, the order of the tests and
// the excluded races.
const RecommendationCase kCases[] = {
    {ClassCode::Barbarian, {16, 10, 11, 10, 10, 10}, Race::Human, N, "Str 16 needs Con 12 for HIGHLY and is above IS"},
    {ClassCode::Barbarian, {15, 10, 11, 10, 10, 10}, Race::Human, I, "Str 15 and Con 11"},
    {ClassCode::Barbarian, {12, 10, 11, 10, 10, 10}, Race::Human, I, "Str 12 is the lowest IS"},
    {ClassCode::Barbarian, {11, 10, 18, 10, 10, 10}, Race::Human, N, "Str 11 is too low"},
    {ClassCode::Barbarian, {12, 10, 10, 10, 10, 10}, Race::Human, N, "Con 10 is too low for IS"},
    {ClassCode::Barbarian, {16, 10, 12, 10, 10, 10}, Race::HalfOrc, H, "Str 16 and Con 12; no race is excluded"},
    {ClassCode::Bard, {10, 10, 10, 10, 10, 16}, Race::Human, H, "Cha 16"},
    {ClassCode::Bard, {10, 10, 10, 10, 10, 15}, Race::Human, I, "Cha 15"},
    {ClassCode::Bard, {10, 10, 10, 10, 10, 11}, Race::Human, N, "Cha 11"},
    {ClassCode::Bard, {10, 10, 10, 10, 10, 18}, Race::HalfOrc, N, "a half orc bard"},
    {ClassCode::Bard, {10, 10, 10, 10, 10, 18}, Race::Dwarf, N, "a dwarf bard"},
    {ClassCode::Bard, {10, 10, 10, 10, 10, 18}, Race::Other, H, "a custom race is judged by its scores"},
    {ClassCode::Cleric, {10, 10, 10, 10, 16, 9}, Race::Human, I, "Wis 16 with Cha 9"},
    {ClassCode::Cleric, {10, 10, 10, 10, 16, 10}, Race::Human, H, "Wis 16 with Cha 10"},
    {ClassCode::Cleric, {10, 10, 10, 10, 11, 18}, Race::Human, N, "Wis 11 whatever Cha"},
    {ClassCode::Cleric, {10, 10, 10, 10, 15, 3}, Race::Dwarf, I, "Wis 15; clerics exclude no race"},
    {ClassCode::Druid, {10, 10, 10, 10, 18, 10}, Race::Halfling, N, "a halfling druid"},
    {ClassCode::Druid, {10, 10, 10, 10, 18, 10}, Race::HalfOrc, N, "a half orc druid"},
    {ClassCode::Druid, {10, 10, 10, 10, 18, 10}, Race::Dwarf, N, "a dwarf druid"},
    {ClassCode::Druid, {10, 9, 10, 10, 16, 10}, Race::Human, I, "Wis 16 with Dex 9"},
    {ClassCode::Druid, {10, 10, 10, 10, 16, 10}, Race::Elf, H, "Wis 16 with Dex 10"},
    {ClassCode::Druid, {10, 3, 10, 10, 12, 10}, Race::Gnome, I, "Wis 12 regardless of Dex"},
    {ClassCode::Fighter, {16, 10, 10, 10, 10, 10}, Race::Human, H, "Str 16 with Con 10"},
    {ClassCode::Fighter, {16, 10, 9, 10, 10, 10}, Race::Human, N, "Con 9 fails both"},
    {ClassCode::Fighter, {13, 10, 10, 10, 10, 10}, Race::Human, I, "Str 13 with Con 10"},
    {ClassCode::Monk, {10, 10, 10, 10, 18, 10}, Race::Gnome, N, "a gnome monk"},
    {ClassCode::Monk, {10, 10, 10, 10, 18, 10}, Race::Halfling, N, "a halfling monk"},
    {ClassCode::Monk, {10, 10, 10, 10, 18, 10}, Race::Other, H, "a custom race monk"},
    {ClassCode::Monk, {10, 9, 10, 10, 18, 10}, Race::Human, N, "Dex 9"},
    {ClassCode::Monk, {10, 10, 10, 10, 12, 10}, Race::Human, I, "Wis 12 with Dex 10"},
    {ClassCode::Paladin, {11, 10, 10, 10, 11, 17}, Race::Human, H, "Cha 17 with the others at their minimum"},
    {ClassCode::Paladin, {11, 10, 10, 10, 11, 16}, Race::Human, I, "Cha 16 is IS for a paladin"},
    {ClassCode::Paladin, {11, 10, 10, 10, 11, 12}, Race::Human, I, "Cha 12 is the lowest IS"},
    {ClassCode::Paladin, {11, 10, 10, 10, 11, 11}, Race::Human, N, "Cha 11"},
    {ClassCode::Paladin, {10, 10, 10, 10, 11, 18}, Race::Human, N, "Str 10"},
    {ClassCode::Paladin, {11, 10, 10, 10, 10, 18}, Race::Human, N, "Wis 10"},
    {ClassCode::Paladin, {11, 9, 10, 10, 11, 18}, Race::Human, N, "Dex 9"},
    {ClassCode::Paladin, {11, 10, 9, 10, 11, 18}, Race::Human, N, "Con 9"},
    {ClassCode::Paladin, {18, 18, 18, 18, 18, 18}, Race::Dwarf, N, "a dwarf paladin"},
    {ClassCode::Paladin, {18, 18, 18, 18, 18, 18}, Race::Gnome, N, "a gnome paladin"},
    {ClassCode::Paladin, {18, 18, 18, 18, 18, 18}, Race::HalfElf, H, "a half elf paladin"},
    {ClassCode::Ranger, {14, 11, 10, 10, 12, 10}, Race::Human, N, "Dex 11 is too low"},
    {ClassCode::Ranger, {14, 12, 10, 10, 10, 10}, Race::Human, I, "Str 14, Dex 12, Wis 10"},
    {ClassCode::Ranger, {16, 12, 10, 10, 9, 10}, Race::Human, N, "Wis 9"},
    {ClassCode::Ranger, {16, 12, 10, 10, 10, 10}, Race::Halfling, N, "a halfling ranger"},
    {ClassCode::Ranger, {16, 12, 10, 10, 10, 10}, Race::Human, H, "Str 16"},
    {ClassCode::Rogue, {10, 16, 10, 12, 9, 10}, Race::Human, N, "Dex 16, Int 12, Wis 9"},
    {ClassCode::Rogue, {10, 16, 10, 10, 8, 10}, Race::Human, I, "Dex 16, Int 10, Wis 8"},
    {ClassCode::Rogue, {10, 16, 10, 11, 10, 10}, Race::Human, N, "Dex 16, Int 11, Wis 10"},
    {ClassCode::Rogue, {10, 16, 10, 12, 10, 10}, Race::Human, H, "Dex 16, Int 12, Wis 10"},
    {ClassCode::Rogue, {10, 12, 10, 9, 10, 10}, Race::Human, N, "Int 9"},
    {ClassCode::Rogue, {10, 15, 10, 10, 10, 10}, Race::Human, I, "Dex 15, Int 10"},
    {ClassCode::Sorcerer, {10, 10, 10, 10, 10, 16}, Race::Human, H, "Cha 16"},
    {ClassCode::Sorcerer, {10, 10, 9, 10, 10, 16}, Race::Human, N, "Con 9"},
    {ClassCode::Sorcerer, {10, 9, 10, 10, 10, 12}, Race::Human, N, "Dex 9"},
    {ClassCode::Sorcerer, {10, 10, 10, 10, 10, 12}, Race::HalfOrc, I, "sorcerers exclude no race"},
    {ClassCode::Wizard, {10, 10, 10, 16, 10, 10}, Race::Human, H, "Int 16"},
    {ClassCode::Wizard, {10, 10, 10, 12, 10, 10}, Race::Elf, I, "Int 12"},
    {ClassCode::Wizard, {10, 10, 10, 18, 10, 10}, Race::HalfOrc, N, "a half orc wizard"},
    {ClassCode::Wizard, {10, 10, 10, 18, 10, 10}, Race::Halfling, N, "a halfling wizard"},
    {ClassCode::Wizard, {10, 10, 10, 18, 10, 10}, Race::Gnome, H, "a gnome wizard"},
    {ClassCode::Wizard, {10, 10, 9, 18, 10, 10}, Race::Human, N, "Con 9"},
};

// A verdict need not rise with the scores. With Con 11 a barbarian is IS at Str 15 but NOT at Str
// 16, because 16 is past the IS range and HIGHLY wants Con 12. Likewise a rogue with Dex 16 and
// Wis 10 gets NOT at Int 11 and HIGHLY at Int 12. A simplified rule that merely compares minimums
// would fail these rows.
TEST(ClassRecommendation, FollowsEachPagesRule) {
    for (const RecommendationCase& c : kCases) {
        const qelm::ClassInfo* info = qelm::findClass(c.classCode);
        // Must stop the test here, since the next line reads through the pointer; a wrong verdict
        // below only marks its row and the loop goes on.
        ASSERT_NE(info, nullptr) << c.classCode;
        EXPECT_EQ(qelm::classRecommendation(info->recommendation, c.totals, c.race), c.expected)
            << info->rules().name << ": " << c.why;
    }
}

// The texts are compared whole, so the blank, the full stop and the brackets count as much as the
// words.
TEST(ClassRecommendation, TextsOfTheThreeVerdicts) {
    EXPECT_EQ(qelm::recommendationText(H), "(This class IS HIGHLY recommended based upon your ability scores / race.)");
    EXPECT_EQ(qelm::recommendationText(I), "(This class IS recommended based upon your ability scores / race.)");
    EXPECT_EQ(qelm::recommendationText(N), "(This class IS NOT recommended based upon your ability scores / race.)");
}

// Two passes: the first compares each page with literal values, the second checks that pages and
// class rows line up by position.
TEST(ClassData, TabsInClassOrderWithPaddedCaptions) {
    // The game's classes: each page's tab item and its caption padded with blanks.
    struct Tab {
        ClassCode classCode;
        const char* tabItem;
        // Blanks after the name, not the whole width: "Wizard" with 8 gives a caption of 14
        // characters.
        int blanks;
    };
    const Tab tabs[] = {{ClassCode::Barbarian, "TabItem106", 4}, {ClassCode::Bard, "TabItem107", 12},
                        {ClassCode::Cleric, "TabItem108", 10},   {ClassCode::Druid, "TabItem109", 11},
                        {ClassCode::Fighter, "TabItem110", 8},   {ClassCode::Monk, "TabItem111", 10},
                        {ClassCode::Paladin, "TabItem112", 7},   {ClassCode::Ranger, "TabItem113", 7},
                        {ClassCode::Rogue, "TabItem114", 8},     {ClassCode::Sorcerer, "TabItem115", 6},
                        {ClassCode::Wizard, "TabItem116", 8}};
    for (const Tab& tab : tabs) {
        const qelm::ClassInfo* c = qelm::findClass(tab.classCode);
        ASSERT_NE(c, nullptr) << tab.classCode;
        EXPECT_EQ(c->characterClass, tab.classCode);
        // The expected caption is built from the class row's name, so renaming a class without its
        // caption fails here.
        EXPECT_EQ(std::string(c->tabCaption()),
                  std::string(c->rules().name) + std::string(static_cast<std::size_t>(tab.blanks), ' '));
        EXPECT_EQ(c->tabItem, tab.tabItem);
    }
    // Every class has its page, in the per-class order, found by its class.
    std::set<std::string_view> tabItems;
    // The index ties the two tables together: row k of the class rows must belong to page k.
    // Inserting a class in one table only breaks this.
    for (std::size_t k = 0; k < qelm::kClassRows.size(); ++k) {
        const qelm::ClassRow& row = qelm::kClassRows[k];
        const qelm::ClassInfo* c = qelm::findClass(row.characterClass);
        ASSERT_NE(c, nullptr) << row.name;
        // Compares addresses, not contents: the lookup has to return the table's own element, and
        // that element has to refer to the very row, not to an equal copy.
        EXPECT_EQ(c, &qelm::kClasses[k]) << row.name;
        EXPECT_EQ(&c->rules(), &row);
        EXPECT_TRUE(std::string_view(c->tabCaption()).starts_with(row.name)) << row.name;
        // The insertion reports false for an item already in the set, so two classes sharing one
        // tab item fail here.
        EXPECT_TRUE(tabItems.insert(c->tabItem).second) << row.name;
    }
    // The value for no class has no page and row number 0, which callers can tell from a class.
    EXPECT_EQ(qelm::findClass(ClassCode::None), nullptr);
    EXPECT_EQ(qelm::classRowNumber(ClassCode::None), 0);
}

// The letters follow the table order from 'a' at index 0 to 't' at index 19, then break it: index
// 20 has 'w' and index 21 has 'v'. A letter therefore can't be worked out from the position for
// the last two.
TEST(ClassData, DomainLettersSkipU) {
    EXPECT_EQ(qelm::kDomains[20].name, "War");
    EXPECT_EQ(qelm::kDomains[20].code, 'w');
    EXPECT_EQ(qelm::kDomains[21].code, 'v');
    for (int k = 0; k < 20; ++k) EXPECT_EQ(qelm::kDomains[static_cast<std::size_t>(k)].code, 'a' + k);
    EXPECT_TRUE(qelm::isDomainCode('v'));
    // 'z' is what the Step Two tests store for a domain that is not chosen, so it must not pass as
    // a domain.
    EXPECT_FALSE(qelm::isDomainCode('z'));
    EXPECT_FALSE(qelm::isDomainCode('y'));
    EXPECT_FALSE(qelm::isDomainCode('u'));
}

}  // namespace
