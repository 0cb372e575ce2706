// The feat prerequisite table of the Feats window and its tests.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "character/feat_requirements.h"
#include "character/rules_records.h"
#include "rules/feat_list.h"
#include "rules/rules_tables.h"
#include "rules/weapon_catalogue.h"

namespace {

using qelm::ClassCode;
using qelm::Feat;
using qelm::kFeatRows;
using qelm::kListedFeatCount;
using qelm::letterOf;
using qelm::Race;

// Takes a feat's place in the Feats list, counted from 1. The overload below takes the enumerator
// and turns it into that place with featCode, so a test may name a feat either way and reach the
// same row.
const qelm::FeatRow& featRow(int code) { return qelm::featRow(code); }
const qelm::FeatRow& featRow(Feat feat) { return qelm::featRow(qelm::featCode(feat)); }
// A feat has two numbers: featCode is its row in the Feats list, while the result here is the
// index of the same feat in rulesTables().featNames. The two orders differ, so one must not be
// used where the other is wanted.
int featNameNumber(Feat feat) { return qelm::featNameNumber(qelm::rulesTables(), qelm::featCode(feat)); }

// Checks a few rows by name, then walks codes 1 to 85 and pairs each row with its entry in
// featNames. The pairing has to be one to one, since the flags of a character are indexed by the
// second number and the feat slots by the first.
TEST(FeatTable, EightyFiveFeatsEachWithItsPartnerAmongTheFeatNames) {
    ASSERT_EQ(kFeatRows.size(), 85u);
    EXPECT_EQ(featRow(Feat::Alertness).name, "Alertness");
    // The spelling is compared letter for letter as the list holds it. featNames has "Improved
    // Disarm" for the same feat, so comparing names between the tables would miss it;
    // featNameNumber has to make the match.
    EXPECT_EQ(featRow(Feat::ImprovedDisarm).name, "Impoved Disarm");
    EXPECT_EQ(featRow(Feat::TwoWeaponFighting).name, "Two Weapon Fighting");
    EXPECT_EQ(featRow(Feat::TowerShieldProficiency).name, "Tower Shield Proficiency");
    EXPECT_EQ(featRow(Feat::TwoWeaponDefense).name, "Two-Weapon Defense");
    // Codes start at 1, so 0 and 86 are the nearest values outside the list on either side, and
    // both must throw instead of giving a neighbouring row.
    EXPECT_THROW(featRow(0), std::out_of_range);
    EXPECT_THROW(featRow(86), std::out_of_range);

    const qelm::RulesTables& rules = qelm::rulesTables();
    // Sets drop repeats, so a size of 85 after 85 insertions proves that no two codes share a name
    // or a name number.
    std::set<std::string_view> names;
    std::set<int> numbers;
    for (int code = 1; code <= kListedFeatCount; ++code) {
        names.insert(featRow(code).name);
        int number = qelm::featNameNumber(rules, code);
        EXPECT_GE(number, 1) << featRow(code).name;
        EXPECT_LE(number, qelm::featNumber(Feat::WidenSpell)) << featRow(code).name;  // none of the class clusters
        numbers.insert(number);
    }
    EXPECT_EQ(names.size(), 85u);
    EXPECT_EQ(numbers.size(), 85u);
    // The four feats spelt differently in the two tables, and one spelt alike.
    EXPECT_EQ(rules.featNames[featNameNumber(Feat::ImprovedDisarm)], "Improved Disarm");
    EXPECT_EQ(rules.featNames[featNameNumber(Feat::ImprovedUnarmedStrike)], "Improved Unarmed Stike");
    EXPECT_EQ(rules.featNames[featNameNumber(Feat::RideByAttack)], "Ride By Attack");
    EXPECT_EQ(rules.featNames[featNameNumber(Feat::TwoWeaponFighting)], "Two-Weapon Fighting");
    // For a feat spelt alike in both tables, the number found from its list code must agree with
    // the one featNumber gives for the enumerator.
    EXPECT_EQ(featNameNumber(Feat::TowerShieldProficiency), qelm::featNumber(Feat::TowerShieldProficiency));
}

// Compares the prerequisites that are tested with the text the player reads. For each feat held as
// a requirement, one of the first two lines must show its name, so a change to either table
// without the other fails here.
TEST(FeatTable, ALineNamesEachFeatItNeedsAndOnlyTheLastTwoLinesMayStayEmpty) {
    for (int code = 1; code <= kListedFeatCount; ++code) {
        const qelm::FeatRow& feat = featRow(code);
        if (feat.line1.empty()) {
            EXPECT_TRUE(feat.line2.empty()) << feat.name;
        }
        // A null result means the feat has no requirement record, and there is nothing to compare
        // with its lines.
        const qelm::FeatRequirement* requirement = qelm::findFeatRequirement(*qelm::listedFeat(code));
        if (!requirement) continue;
        // The held feats are optional entries, and an empty one is skipped because it names no
        // feat to look for.
        for (const std::optional<Feat>& held : requirement->held) {
            if (!held) continue;
            // A needed feat must have the smaller code, which also rules out a feat that needs
            // itself and two feats that need each other.
            ASSERT_LT(qelm::featCode(*held), code) << feat.name << " needs a feat listed before it";
            std::string_view needed = featRow(*held).name;
            // Combat Expertise is shortened to "Expertise" in the lines of the feats that need it,
            // as for Improved Disarm; Improved Feint alone shows the full name.
            std::string_view shown =
                *held == Feat::CombatExpertise && code != qelm::featCode(Feat::ImprovedFeint) ? "Expertise" : needed;
            EXPECT_TRUE(feat.line1 == shown || feat.line2 == shown) << feat.name << " does not show " << shown;
        }
    }
}

// The three proficiency feats split the weapon numbers into ranges with both ends included: 17
// simple, 31 martial and 20 exotic weapons, 68 together.
TEST(FeatTable, WeaponGroupsCoverTheSixtyEightWeaponsOnce) {
    // A multiset keeps repeats, so a weapon that falls into two ranges gives a count of 2 below. A
    // plain set would hide the overlap.
    std::multiset<int> weapons;
    for (Feat code : {Feat::ExoticWeaponProficiency, Feat::MartialWeaponProficiency, Feat::SimpleWeaponProficiency}) {
        const qelm::FeatRow& feat = featRow(code);
        ASSERT_EQ(feat.target, qelm::TargetList::WeaponGroup);
        for (int w = feat.firstWeapon; w <= feat.lastWeapon; ++w) weapons.insert(w);
    }
    EXPECT_EQ(weapons.size(), 68u);
    for (int w = 1; w <= 68; ++w) EXPECT_EQ(weapons.count(w), 1u) << w;
    const auto& simple = featRow(Feat::SimpleWeaponProficiency);
    EXPECT_EQ(simple.lastWeapon - simple.firstWeapon + 1, 17);
    EXPECT_EQ(qelm::weaponName(simple.lastWeapon), "Javelin");
    EXPECT_EQ(qelm::weaponName(featRow(Feat::MartialWeaponProficiency).firstWeapon), "Axe, throwing");
    EXPECT_EQ(
        featRow(Feat::MartialWeaponProficiency).lastWeapon - featRow(Feat::MartialWeaponProficiency).firstWeapon + 1, 31);
    EXPECT_EQ(qelm::weaponName(featRow(Feat::ExoticWeaponProficiency).firstWeapon), "Kama, halfling");
    EXPECT_EQ(qelm::weaponName(featRow(Feat::ExoticWeaponProficiency).lastWeapon), "Net");
    EXPECT_EQ(featRow(Feat::SkillFocus).target, qelm::TargetList::SkillSlots);
    EXPECT_EQ(featRow(Feat::WeaponFinesse).target, qelm::TargetList::WeaponsWhenMet);
    EXPECT_EQ(featRow(Feat::WeaponFocus).target, qelm::TargetList::WeaponsWhenMet);
    int withTarget = 0;
    // The comparison adds 1 for each row with a target list. The six are the three weapon groups,
    // Skill Focus, Weapon Finesse and Weapon Focus, so a target given to a further feat shows up
    // here.
    for (const auto& feat : kFeatRows) withTarget += feat.target != qelm::TargetList::None;
    EXPECT_EQ(withTarget, 6);
}

// A character who meets nothing beyond the feats without prerequisites, with the session's
// ability totals.
struct Candidate {
    // The prerequisites read ability totals from the session, not the base scores in the
    // character, so a case has to arrange both halves.
    qelm::Session session;
    qelm::CharacterState ch;
};
// With no class and all six totals at 10, below the 13 that Dodge, Power Attack and Combat
// Expertise ask for, a case passes only through what its own arrange step adds.
Candidate plainCharacter() {
    Candidate plain;
    plain.ch.classes.classCode = letterOf(ClassCode::None);
    plain.session.abilityTotals = {10, 10, 10, 10, 10, 10};
    return plain;
}

// One row of the table test: the label printed on failure, the feat, the change to a plain
// character and the expected verdict. arrange is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct PrerequisiteCase {
    const char* what;
    Feat feat;
    void (*arrange)(Candidate&);
    bool expected;
};

// For rows whose verdict must come from the untouched plain character.
void noChange(Candidate&) {}

// Most conditions come in pairs that differ by one fact, such as Dex 13 against Dex 12 for Dodge,
// so a wrong comparison or a skipped condition turns exactly one row of the pair.
TEST(FeatPrerequisites, EachKindOfTestAtItsBoundary) {
    const PrerequisiteCase cases[] = {
        {"no prerequisite", Feat::Alertness, noChange, true},
        {"Greater Spell Focus has none", Feat::GreaterSpellFocus, noChange, true},
        {"Dex 13", Feat::Dodge, [](auto& who) { who.session.abilityTotals.dex = 13; }, true},
        {"Dex 12", Feat::Dodge, [](auto& who) { who.session.abilityTotals.dex = 12; }, false},
        {"Strength 13", Feat::PowerAttack, [](auto& who) { who.session.abilityTotals.str = 13; }, true},
        {"Strength 12", Feat::PowerAttack, [](auto& who) { who.session.abilityTotals.str = 12; }, false},
        {"Int 13", Feat::CombatExpertise, [](auto& who) { who.session.abilityTotals.int_ = 13; }, true},
        {"Int 12", Feat::CombatExpertise, [](auto& who) { who.session.abilityTotals.int_ = 12; }, false},
        {"the base score does not count", Feat::Dodge, [](auto& who) { who.ch.abilities.baseScores.dex = 18; }, false},
        {"Mobility with Dodge in slot 10", Feat::Mobility,
         [](auto& who) {
             // Dex 14 clears the 13 needed, leaving the held feat to decide. Slot 10 is the last
             // that "Take Feat" fills, so a search that stops one slot early fails here.
             who.session.abilityTotals.dex = 14;
             who.ch.feats.featSlots[10].code = qelm::featCode(Feat::Dodge);
         },
         true},
        {"Mobility without Dodge", Feat::Mobility, [](auto& who) { who.session.abilityTotals.dex = 14; }, false},
        {"Mobility with Dodge but Dex 12", Feat::Mobility,
         [](auto& who) {
             // Dodge is held this time and only Dexterity falls short: both conditions must be
             // true, not either of them.
             who.session.abilityTotals.dex = 12;
             who.ch.feats.featSlots[1].code = qelm::featCode(Feat::Dodge);
         },
         false},
        {"Improved Feint, Combat Expertise, Int 12", Feat::ImprovedFeint,
         [](auto& who) {
             // The held feat is the same in this row and the next; only Int 12 against 13 changes
             // the verdict.
             who.session.abilityTotals.int_ = 12;
             who.ch.feats.featSlots[2].code = qelm::featCode(Feat::CombatExpertise);
         },
         false},
        {"Improved Feint, Combat Expertise, Int 13", Feat::ImprovedFeint,
         [](auto& who) {
             who.session.abilityTotals.int_ = 13;
             who.ch.feats.featSlots[2].code = qelm::featCode(Feat::CombatExpertise);
         },
         true},
        {"Natural Spell for a wise druid", Feat::NaturalSpell,
         [](auto& who) {
             // Class and Wisdom both suit the lines shown for the feat, and the verdict is still
             // expected to be false.
             who.ch.classes.classCode = letterOf(ClassCode::Druid);
             who.session.abilityTotals.wis = 18;
         },
         false},
        {"Mounted Combat with Ride in skill slot 16", Feat::MountedCombat,
         [](auto& who) { who.ch.skills.skillSlots[16].name = "Ride"; }, true},
        {"Mounted Combat without Ride", Feat::MountedCombat,
         [](auto& who) { who.ch.skills.skillSlots[3].name = "Rid"; }, false},
        {"Ride in slot 17 is not a Step Three slot", Feat::MountedCombat,
         [](auto& who) { who.ch.skills.skillSlots[17].name = "Ride"; }, false},
        {"lower-case ride", Feat::MountedCombat, [](auto& who) { who.ch.skills.skillSlots[1].name = "ride"; }, false},
        {"Mounted Archery with Ride only", Feat::MountedArchery,
         [](auto& who) { who.ch.skills.skillSlots[1].name = "Ride"; }, false},
        {"Trample with Mounted Combat only", Feat::Trample,
         [](auto& who) { who.ch.feats.featSlots[1].code = qelm::featCode(Feat::MountedCombat); }, false},
        {"Ride-By Attack with both", Feat::RideByAttack,
         [](auto& who) {
             // Ride-By Attack needs the skill and the feat together. The two rows above give
             // Mounted Archery and Trample just one of them and expect a refusal.
             who.ch.skills.skillSlots[1].name = "Ride";
             who.ch.feats.featSlots[4].code = qelm::featCode(Feat::MountedCombat);
         },
         true},
        {"Rapid Reload with the hand crossbow only", Feat::RapidReload,
         [](auto& who) { who.ch.gear.classWeaponProficiency[64] = 1; }, true},
        {"Rapid Reload with the repeating crossbow", Feat::RapidReload,
         [](auto& who) { who.ch.gear.classWeaponProficiency[67] = 1; }, true},
        {"Rapid Reload without a crossbow", Feat::RapidReload,
         [](auto& who) { who.ch.gear.classWeaponProficiency[14] = 1; }, false},
        {"Weapon Focus, fighter", Feat::WeaponFocus,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Fighter); }, true},
        {"Weapon Focus, ranger", Feat::WeaponFocus,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Ranger); }, true},
        {"Weapon Focus, rogue", Feat::WeaponFocus,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Rogue); }, false},
        {"Weapon Finesse, barbarian", Feat::WeaponFinesse,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Barbarian); }, true},
        {"Weapon Finesse, strong monk", Feat::WeaponFinesse,
         [](auto& who) {
             // Class decides here: a Dexterity of 18 does not help a monk, while a barbarian with
             // tens throughout is accepted.
             who.ch.classes.classCode = letterOf(ClassCode::Monk);
             who.session.abilityTotals.dex = 18;
         },
         false},
        {"Scribe Scroll, sorcerer", Feat::ScribeScroll,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Sorcerer); }, true},
        {"Scribe Scroll, cleric", Feat::ScribeScroll,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Cleric); }, false},
        {"Extra Turning, paladin", Feat::ExtraTurning,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Paladin); }, true},
        {"Improved Turning, druid", Feat::ImprovedTurning,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Druid); }, false},
        {"Spell Mastery, wizard", Feat::SpellMastery,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Wizard); }, true},
        {"Spell Mastery, sorcerer", Feat::SpellMastery,
         [](auto& who) { who.ch.classes.classCode = letterOf(ClassCode::Sorcerer); }, false},
        {"Tower Shield with Shield Proficiency", Feat::TowerShieldProficiency,
         [](auto& who) { who.ch.feats.featSlots[3].code = qelm::featCode(Feat::ShieldProficiency); }, true},
        {"Improved Shield Bash without it", Feat::ImprovedShieldBash, noChange, false},
        {"Greater Spell Penetration needs Spell Penetration", Feat::GreaterSpellPenetration,
         [](auto& who) { who.ch.feats.featSlots[1].code = qelm::featCode(Feat::SpellFocus); }, false},
        {"Diehard with Endurance", Feat::Diehard,
         [](auto& who) { who.ch.feats.featSlots[1].code = qelm::featCode(Feat::Endurance); }, true},
        {"Two-Weapon Defense with Two Weapon Fighting", Feat::TwoWeaponDefense,
         [](auto& who) { who.ch.feats.featSlots[1].code = qelm::featCode(Feat::TwoWeaponFighting); }, true},
        {"Improved Overrun needs only Power Attack", Feat::ImprovedOverrun,
         [](auto& who) { who.ch.feats.featSlots[1].code = qelm::featCode(Feat::PowerAttack); }, true},
    };
    for (const PrerequisiteCase& c : cases) {
        // A new candidate for each row keeps the slots, class and totals set by one arrange step
        // out of the next.
        Candidate who = plainCharacter();
        c.arrange(who);
        EXPECT_EQ(qelm::requirementsMet(qelm::kFeatsWindowReading, c.feat, who.session, who.ch), c.expected) << c.what;
    }
}

// Gives a druid 18 in all six totals and fills the ten slots with the feats of codes 1 to 10, so
// no ability or lack of slots can be the reason for the refusal.
TEST(FeatPrerequisites, NaturalSpellIsNeverMetWhateverTheCharacter) {
    Candidate who = plainCharacter();
    who.ch.classes.classCode = letterOf(ClassCode::Druid);
    who.session.abilityTotals = {18, 18, 18, 18, 18, 18};
    for (int k = 1; k <= 10; ++k) who.ch.feats.featSlots[k].code = k;
    EXPECT_FALSE(qelm::requirementsMet(qelm::kFeatsWindowReading, Feat::NaturalSpell, who.session, who.ch));
    // The player still reads ordinary conditions for this feat, although meeting them does not
    // change the verdict.
    EXPECT_EQ(featRow(Feat::NaturalSpell).line1, "Druid level 5+");
    EXPECT_EQ(featRow(Feat::NaturalSpell).line2, "Wis 13+");
}

// The working row in gear and the row of the class in rulesRows are separate copies.
// copyClassWeaponRow overwrites the first from the second and storeClassWeaponRow goes the other
// way, so a grant made in gear reaches the class row only after the store.
TEST(ClassWeaponRow, CopiedFromAndBackToTheCharactersRowOfItsClass) {
    qelm::CharacterState ch;
    ch.classes.classCode = letterOf(ClassCode::Wizard);
    ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard][47] = 1;  // one the character was granted before
    qelm::copyClassWeaponRow(ch);
    EXPECT_EQ(ch.gear.classWeaponProficiency, ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard]);
    EXPECT_EQ(ch.gear.classWeaponProficiency[47], 1);
    ch.gear.classWeaponProficiency[60] = 1;
    qelm::storeClassWeaponRow(ch);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard][60], 1);
    // The store writes the row of the character's own class and leaves the others alone.
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass[ClassCode::Fighter][60], 0);
    // The rows every character starts from stay as they are.
    EXPECT_EQ(qelm::rulesTables().weaponProficiencyAtStart[ClassCode::Wizard][60], 0);
    // A newly made character must not see the grant either, which shows that rulesRows belongs to
    // each character and is not shared.
    EXPECT_EQ(qelm::CharacterState{}.rulesRows.weaponProficiencyByClass[ClassCode::Wizard][60], 0);

    // Without a class nothing changes either way.
    qelm::CharacterState none;
    // This mark would be lost if a copy took place, and would turn up in some class row if a store
    // did.
    none.gear.classWeaponProficiency[5] = 1;
    qelm::copyClassWeaponRow(none);
    EXPECT_EQ(none.gear.classWeaponProficiency[5], 1);
    // The whole set of rows is kept for comparison, so a write to any class is noticed, not just
    // one to an expected place.
    const qelm::RulesRows before = none.rulesRows;
    qelm::storeClassWeaponRow(none);
    EXPECT_EQ(none.rulesRows, before);
}

}  // namespace
