// The alignment lists: the class tabs offer and Generate! draws the same alignments for each
// class, each list in its own order.

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "race_class_names.h"
#include "rules/alignments.h"
#include "rules/rules_tables.h"

namespace qelm {
namespace {

using Set = std::set<std::string_view>;

Set setOf(AlignmentList list) { return {list.begin(), list.end()}; }

const Set kNine = {kLawfulGood,     kNeutralGood, kChaoticGood, kLawfulNeutral, kTrueNeutral,
                   kChaoticNeutral, kLawfulEvil,  kNeutralEvil, kChaoticEvil};

TEST(Alignments, EveryListHoldsDistinctAlignmentsOfTheNine) {
    ASSERT_EQ(kNine.size(), 9u);
    for (const ClassRow& c : kClassRows) {
        const ClassCode code = c.characterClass;
        for (AlignmentList list : {classTabAlignments(code), generatorAlignments(code)}) {
            EXPECT_EQ(setOf(list).size(), list.size()) << code;
            for (std::string_view a : list) EXPECT_TRUE(kNine.contains(a)) << code << " " << a;
        }
        EXPECT_FALSE(generatorAlignments(code).empty()) << code;
    }
    EXPECT_TRUE(classTabAlignments(ClassCode::None).empty());
    EXPECT_TRUE(generatorAlignments(ClassCode::None).empty());
}

TEST(Alignments, TheTabsAndTheGeneratorOfferTheSameAlignments) {
    for (const ClassRow& c : kClassRows) {
        Set drawn = setOf(generatorAlignments(c.characterClass));
        Set offered = setOf(classTabAlignments(c.characterClass));
        if (c.characterClass == ClassCode::Paladin) {  // its tab shows its one alignment instead of a list
            EXPECT_TRUE(offered.empty());
            EXPECT_EQ(drawn, Set{kPaladinAlignment});
        } else {
            EXPECT_EQ(offered, drawn) << c.name;
        }
    }
    EXPECT_EQ(setOf(classTabAlignments(ClassCode::Fighter)), kNine);
    EXPECT_EQ(setOf(classTabAlignments(ClassCode::Monk)), (Set{kLawfulGood, kLawfulNeutral, kLawfulEvil}));
    // A bard may be of any alignment that is not lawful: its list ends with Chaotic Neutral.
    const Set nonLawful = {kNeutralGood, kChaoticGood, kTrueNeutral, kChaoticNeutral, kNeutralEvil, kChaoticEvil};
    EXPECT_EQ(setOf(classTabAlignments(ClassCode::Bard)), nonLawful);
    EXPECT_EQ(classTabAlignments(ClassCode::Bard).back(), kChaoticNeutral);
}

TEST(Alignments, AnEvilOrGoodDomainGivesANeutralAlignmentOrOneOfItsOwnKind) {
    const Set neutral = {kLawfulNeutral, kTrueNeutral, kChaoticNeutral};
    Set neutralOrEvil = neutral, neutralOrGood = neutral;
    neutralOrEvil.insert({kLawfulEvil, kNeutralEvil, kChaoticEvil});
    neutralOrGood.insert({kLawfulGood, kNeutralGood, kChaoticGood});
    EXPECT_EQ(setOf(kEvilDomainAlignments), neutralOrEvil);
    EXPECT_EQ(setOf(kGoodDomainAlignments), neutralOrGood);
}

}  // namespace
}  // namespace qelm
