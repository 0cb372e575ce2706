// The feats' two numbers and the bonuses written once for the Feats window, the generator and
// the worksheet.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/rules_records.h"
#include "feat_bonus_fields.h"
#include "generator_test_support.h"
#include "race_class_names.h"
#include "rules/feat_list.h"
#include "rules/feat_requirements.h"
#include "rules/feats.h"

namespace qelm {
namespace {

using testing::bonusFields;
using testing::Generation;
using testing::ScriptedDice;
using testing::withBonus;

// Each listed feat's code stands for the feat whose number its name has among the feat names
// (the Feats window's list spells four of them otherwise), and back.
TEST(FeatIdentity, EachFeatCodeAndFeatNumberNameTheSameFeat) {
    const RulesTables& rules = rulesTables();
    std::set<Feat> listed;
    for (int code = 1; code <= kListedFeatCount; ++code) {
        const std::optional<Feat> feat = listedFeat(code);
        ASSERT_TRUE(feat) << code;
        EXPECT_EQ(featNumber(*feat), featNameNumber(rules, code)) << featRow(code).name;
        EXPECT_EQ(featCode(*feat), code) << featRow(code).name;
        listed.insert(*feat);
    }
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(kListedFeatCount));
    for (int number = 1; number <= kFeatCount; ++number) {
        const Feat feat = static_cast<Feat>(number);
        EXPECT_EQ(featCode(feat) != 0, listed.count(feat) == 1) << kFeatNames[static_cast<std::size_t>(number - 1)];
    }
    for (int outside : {0, -1, kListedFeatCount + 1, 99}) EXPECT_FALSE(listedFeat(outside)) << outside;
}

// A window's departure from the shared bonus changes what the feat does, and nothing but its
// departures does: for every feat, with each window's list.
TEST(FeatBonuses, EveryDepartureDiffersAndIsTheOnlyDifference) {
    struct Taker {
        const char* who;
        std::span<const FeatBonus> departures;
    };
    for (const Taker& t : {Taker{"worksheet", kWorksheetFeatBonuses}}) {
        std::set<Feat> departed;
        for (const FeatBonus& d : t.departures) departed.insert(d.feat);
        EXPECT_EQ(departed.size(), t.departures.size()) << t.who << ": a feat listed twice";
        for (int number = 1; number <= kFeatCount; ++number) {
            const Feat feat = static_cast<Feat>(number);
            CharacterState ch;
            const bool differs = withBonus(ch, feat, t.departures) != withBonus(ch, feat);
            EXPECT_EQ(differs, departed.count(feat) == 1) << t.who << ": feat " << number;
        }
    }
}

// Generate! gives a drawn feat the Feats window's bonus, for every feat that has one.
TEST(FeatBonuses, TheGeneratorGivesEachBonusWithItsDepartures) {
    for (const FeatBonus& row : kFeatBonuses) {
        const int code = featCode(row.feat);
        ASSERT_NE(code, 0) << featNumber(row.feat);
        Generation g;
        g.setClass(ClassCode::None);
        g.ch.identity.raceCode = letterOf(Race::Elf);
        g.ch.feats.featsToChoose = 1;
        g.ch.feats.featsTaken = 1;
        // What the generator asks first is held in slot 1.
        const FeatRequirement* asked = findFeatRequirement(row.feat);
        g.ch.feats.featSlots[1].code = asked && asked->held[0] ? featCode(*asked->held[0]) : 0;
        const CharacterState before = g.ch;
        ScriptedDice dice({code});
        auto run = g.run(dice);
        generateFeats(run);
        ASSERT_EQ(g.ch.feats.featSlots[2].code, code) << featRow(code).name << " was not taken";
        EXPECT_EQ(bonusFields(g.ch), withBonus(before, row.feat)) << featRow(code).name;
    }
}

}  // namespace
}  // namespace qelm
