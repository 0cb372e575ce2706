// The feat prerequisite table of the Feats window and its tests.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/rules_records.h"
#include "rules/feat_list.h"
#include "rules/rules_tables.h"
#include "rules/weapon_catalogue.h"
#include "steps/feat_prerequisites.h"

namespace {

using qelm::featRow;
using qelm::kFeatRows;
using qelm::kListedFeatCount;

TEST(FeatTable, EightyFiveFeatsEachWithItsPartnerAmongTheFeatNames) {
    ASSERT_EQ(kFeatRows.size(), 85u);
    EXPECT_EQ(featRow(1).name, "Alertness");
    EXPECT_EQ(featRow(14).name, "Impoved Disarm");
    EXPECT_EQ(featRow(44).name, "Two Weapon Fighting");
    EXPECT_EQ(featRow(81).name, "Tower Shield Proficiency");
    EXPECT_EQ(featRow(85).name, "Two-Weapon Defense");
    EXPECT_THROW(featRow(0), std::out_of_range);
    EXPECT_THROW(featRow(86), std::out_of_range);

    const qelm::RulesTables& rules = qelm::rulesTables();
    std::set<std::string_view> names;
    std::set<int> numbers;
    for (int code = 1; code <= kListedFeatCount; ++code) {
        names.insert(featRow(code).name);
        int number = qelm::featNameNumber(rules, code);
        EXPECT_GE(number, 1) << featRow(code).name;
        EXPECT_LE(number, 109) << featRow(code).name;
        numbers.insert(number);
    }
    EXPECT_EQ(names.size(), 85u);
    EXPECT_EQ(numbers.size(), 85u);
    // The four feats spelt differently in the two tables, and one spelt alike.
    EXPECT_EQ(rules.featNames[qelm::featNameNumber(rules, 14)], "Improved Disarm");
    EXPECT_EQ(rules.featNames[qelm::featNameNumber(rules, 18)], "Improved Unarmed Stike");
    EXPECT_EQ(rules.featNames[qelm::featNameNumber(rules, 26)], "Ride By Attack");
    EXPECT_EQ(rules.featNames[qelm::featNameNumber(rules, 44)], "Two-Weapon Fighting");
    EXPECT_EQ(qelm::featNameNumber(rules, 81), 73);
}

TEST(FeatTable, ALineNamesEachFeatItNeedsAndOnlyTheLastTwoLinesMayStayEmpty) {
    for (int code = 1; code <= kListedFeatCount; ++code) {
        const qelm::FeatRow& feat = featRow(code);
        if (feat.line1.empty()) {
            EXPECT_TRUE(feat.line2.empty()) << feat.name;
        }
        int held = feat.tests.heldFeat;
        if (held == 0) continue;
        ASSERT_GE(held, 1);
        ASSERT_LT(held, code) << feat.name << " needs a feat listed before it";
        std::string_view needed = featRow(held).name;
        std::string_view shown = held == 13 && code != 62 ? "Expertise" : needed;
        EXPECT_TRUE(feat.line1 == shown || feat.line2 == shown) << feat.name << " does not show " << shown;
    }
}

TEST(FeatTable, WeaponGroupsCoverTheSixtyEightWeaponsOnce) {
    std::multiset<int> weapons;
    for (int code : {12, 22, 38}) {
        const qelm::FeatRow& feat = featRow(code);
        ASSERT_EQ(feat.target, qelm::TargetList::WeaponGroup);
        for (int w = feat.firstWeapon; w <= feat.lastWeapon; ++w) weapons.insert(w);
    }
    EXPECT_EQ(weapons.size(), 68u);
    for (int w = 1; w <= 68; ++w) EXPECT_EQ(weapons.count(w), 1u) << w;
    const auto& simple = featRow(38);
    EXPECT_EQ(simple.lastWeapon - simple.firstWeapon + 1, 17);
    EXPECT_EQ(qelm::weaponName(simple.lastWeapon, 1), "Javelin");
    EXPECT_EQ(qelm::weaponName(featRow(22).firstWeapon, 1), "Axe, throwing");
    EXPECT_EQ(featRow(22).lastWeapon - featRow(22).firstWeapon + 1, 31);
    EXPECT_EQ(qelm::weaponName(featRow(12).firstWeapon, 1), "Kama, halfling");
    EXPECT_EQ(qelm::weaponName(featRow(12).lastWeapon, 1), "Net");
    EXPECT_EQ(featRow(39).target, qelm::TargetList::SkillSlots);
    EXPECT_EQ(featRow(45).target, qelm::TargetList::WeaponsWhenMet);
    EXPECT_EQ(featRow(46).target, qelm::TargetList::WeaponsWhenMet);
    int withTarget = 0;
    for (const auto& feat : kFeatRows) withTarget += feat.target != qelm::TargetList::None;
    EXPECT_EQ(withTarget, 6);
}

// A character who meets nothing beyond the feats without prerequisites, with the session's
// ability totals.
struct Candidate {
    qelm::Session session;
    qelm::CharacterState ch;
};
Candidate plainCharacter() {
    Candidate plain;
    plain.ch.classes.classCode = 'z';
    plain.session.abilityTotals = {10, 10, 10, 10, 10, 10};
    return plain;
}

struct PrerequisiteCase {
    const char* what;
    int code;
    void (*arrange)(Candidate&);
    bool expected;
};

void noChange(Candidate&) {}

TEST(FeatPrerequisites, EachKindOfTestAtItsBoundary) {
    const PrerequisiteCase cases[] = {
        {"no prerequisite", 1, noChange, true},
        {"Greater Spell Focus has none", 82, noChange, true},
        {"Dex 13", 9, [](auto& who) { who.session.abilityTotals.dex = 13; }, true},
        {"Dex 12", 9, [](auto& who) { who.session.abilityTotals.dex = 12; }, false},
        {"Strength 13", 31, [](auto& who) { who.session.abilityTotals.str = 13; }, true},
        {"Strength 12", 31, [](auto& who) { who.session.abilityTotals.str = 12; }, false},
        {"Int 13", 13, [](auto& who) { who.session.abilityTotals.int_ = 13; }, true},
        {"Int 12", 13, [](auto& who) { who.session.abilityTotals.int_ = 12; }, false},
        {"the base score does not count", 9, [](auto& who) { who.ch.abilities.baseScores.dex = 18; }, false},
        {"Mobility with Dodge in slot 10", 10,
         [](auto& who) {
             who.session.abilityTotals.dex = 14;
             who.ch.feats.featSlots[10].code = 9;
         },
         true},
        {"Mobility without Dodge", 10, [](auto& who) { who.session.abilityTotals.dex = 14; }, false},
        {"Mobility with Dodge but Dex 12", 10,
         [](auto& who) {
             who.session.abilityTotals.dex = 12;
             who.ch.feats.featSlots[1].code = 9;
         },
         false},
        {"Improved Feint, Combat Expertise, Int 12", 62,
         [](auto& who) {
             who.session.abilityTotals.int_ = 12;
             who.ch.feats.featSlots[2].code = 13;
         },
         false},
        {"Improved Feint, Combat Expertise, Int 13", 62,
         [](auto& who) {
             who.session.abilityTotals.int_ = 13;
             who.ch.feats.featSlots[2].code = 13;
         },
         true},
        {"Natural Spell for a wise druid", 73,
         [](auto& who) {
             who.ch.classes.classCode = 'd';
             who.session.abilityTotals.wis = 18;
         },
         false},
        {"Mounted Combat with Ride in skill slot 16", 23, [](auto& who) { who.ch.skills.skillSlots[16].name = "Ride"; },
         true},
        {"Mounted Combat without Ride", 23, [](auto& who) { who.ch.skills.skillSlots[3].name = "Rid"; }, false},
        {"Ride in slot 17 is not a Step Three slot", 23, [](auto& who) { who.ch.skills.skillSlots[17].name = "Ride"; },
         false},
        {"lower-case ride", 23, [](auto& who) { who.ch.skills.skillSlots[1].name = "ride"; }, false},
        {"Mounted Archery with Ride only", 24, [](auto& who) { who.ch.skills.skillSlots[1].name = "Ride"; }, false},
        {"Trample with Mounted Combat only", 25, [](auto& who) { who.ch.feats.featSlots[1].code = 23; }, false},
        {"Ride-By Attack with both", 26,
         [](auto& who) {
             who.ch.skills.skillSlots[1].name = "Ride";
             who.ch.feats.featSlots[4].code = 23;
         },
         true},
        {"Rapid Reload with the hand crossbow only", 78, [](auto& who) { who.ch.gear.classWeaponProficiency[64] = 1; },
         true},
        {"Rapid Reload with the repeating crossbow", 78, [](auto& who) { who.ch.gear.classWeaponProficiency[67] = 1; },
         true},
        {"Rapid Reload without a crossbow", 78, [](auto& who) { who.ch.gear.classWeaponProficiency[14] = 1; }, false},
        {"Weapon Focus, fighter", 46, [](auto& who) { who.ch.classes.classCode = 'f'; }, true},
        {"Weapon Focus, ranger", 46, [](auto& who) { who.ch.classes.classCode = 'r'; }, true},
        {"Weapon Focus, rogue", 46, [](auto& who) { who.ch.classes.classCode = 'g'; }, false},
        {"Weapon Finesse, barbarian", 45, [](auto& who) { who.ch.classes.classCode = 'b'; }, true},
        {"Weapon Finesse, strong monk", 45,
         [](auto& who) {
             who.ch.classes.classCode = 'm';
             who.session.abilityTotals.dex = 18;
         },
         false},
        {"Scribe Scroll, sorcerer", 47, [](auto& who) { who.ch.classes.classCode = 's'; }, true},
        {"Scribe Scroll, cleric", 47, [](auto& who) { who.ch.classes.classCode = 'c'; }, false},
        {"Extra Turning, paladin", 56, [](auto& who) { who.ch.classes.classCode = 'p'; }, true},
        {"Improved Turning, druid", 69, [](auto& who) { who.ch.classes.classCode = 'd'; }, false},
        {"Spell Mastery, wizard", 57, [](auto& who) { who.ch.classes.classCode = 'w'; }, true},
        {"Spell Mastery, sorcerer", 57, [](auto& who) { who.ch.classes.classCode = 's'; }, false},
        {"Tower Shield with Shield Proficiency", 81, [](auto& who) { who.ch.feats.featSlots[3].code = 37; }, true},
        {"Improved Shield Bash without it", 80, noChange, false},
        {"Greater Spell Penetration needs Spell Penetration", 83,
         [](auto& who) { who.ch.feats.featSlots[1].code = 40; }, false},
        {"Diehard with Endurance", 66, [](auto& who) { who.ch.feats.featSlots[1].code = 11; }, true},
        {"Two-Weapon Defense with Two Weapon Fighting", 85, [](auto& who) { who.ch.feats.featSlots[1].code = 44; }, true},
        {"Improved Overrun needs only Power Attack", 77, [](auto& who) { who.ch.feats.featSlots[1].code = 31; }, true},
    };
    for (const PrerequisiteCase& c : cases) {
        Candidate who = plainCharacter();
        c.arrange(who);
        EXPECT_EQ(qelm::prerequisitesMet(featRow(c.code), who.session, who.ch), c.expected) << c.what;
    }
}

TEST(FeatPrerequisites, NaturalSpellIsNeverMetWhateverTheCharacter) {
    Candidate who = plainCharacter();
    who.ch.classes.classCode = 'd';
    who.session.abilityTotals = {18, 18, 18, 18, 18, 18};
    for (int k = 1; k <= 10; ++k) who.ch.feats.featSlots[k].code = k;
    EXPECT_FALSE(qelm::prerequisitesMet(featRow(73), who.session, who.ch));
    EXPECT_EQ(featRow(73).line1, "Druid level 5+");
    EXPECT_EQ(featRow(73).line2, "Wis 13+");
}

TEST(ClassWeaponRow, CopiedFromAndBackToTheCharactersRowOfItsClass) {
    qelm::CharacterState ch;
    ch.classes.classCode = 'w';
    ch.rulesRows.weaponProficiencyByClass.wizard[47] = 1;  // one the character was granted before
    qelm::copyClassWeaponRow(ch);
    EXPECT_EQ(ch.gear.classWeaponProficiency, ch.rulesRows.weaponProficiencyByClass.wizard);
    EXPECT_EQ(ch.gear.classWeaponProficiency[47], 1);
    ch.gear.classWeaponProficiency[60] = 1;
    qelm::storeClassWeaponRow(ch);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass.wizard[60], 1);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass.fighter[60], 0);
    // The rows every character starts from stay as they are.
    EXPECT_EQ(qelm::rulesTables().weaponProficiencyAtStart.wizard[60], 0);
    EXPECT_EQ(qelm::CharacterState{}.rulesRows.weaponProficiencyByClass.wizard[60], 0);

    // Without a class nothing changes either way.
    qelm::CharacterState none;
    none.gear.classWeaponProficiency[5] = 1;
    qelm::copyClassWeaponRow(none);
    EXPECT_EQ(none.gear.classWeaponProficiency[5], 1);
    const qelm::RulesRows before = none.rulesRows;
    qelm::storeClassWeaponRow(none);
    EXPECT_EQ(none.rulesRows, before);
}

}  // namespace
