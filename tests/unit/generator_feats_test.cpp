// Phase 3 of Generate!: maximum hit points and the free feats with their prerequisites and
// effects.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "generator_test_support.h"
#include "race_class_names.h"
#include "rules/class_table.h"
#include "rules/feat_list.h"
#include "steps/feat_window.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

// Runs generateFeats on characters built by hand and checks what it leaves behind: hit points,
// feat slots, counters, flags and the effect of the feat taken. The state lives in a Generation,
// whose ch is the character and whose session holds modifiers, totals and row positions. Scripted
// dice name the exact feat codes to draw, so a refused feat shows up as one more number taken from
// the script. Chooser prepares a character with one feat left to choose, and two case tables drive
// it through prerequisites and effects. The last test uses seeded dice and runs
// generateSkillsAndClassFeats first, because that call supplies the automatic feats and the number
// still to choose.
TEST(GeneratorFeats, HitPointsBecomeTheClassMaximumAtFirstLevel) {
    const struct {
        ClassCode classCode;
        int con;
        int hitPoints;
    } cases[] = {
        {ClassCode::Sorcerer, -4, 1},   {ClassCode::Wizard, -5, 1},  {ClassCode::Wizard, 1, 5},
        {ClassCode::Barbarian, -1, 11}, {ClassCode::Fighter, 2, 12}, {ClassCode::Paladin, 0, 10},
        {ClassCode::Monk, -1, 7},       {ClassCode::Ranger, 1, 9},   {ClassCode::Cleric, 0, 8},
        {ClassCode::Druid, -2, 6},      {ClassCode::Rogue, -5, 1},   {ClassCode::Bard, 3, 9},
    };
    // The expected value is the class's highest first-level roll plus the Constitution modifier,
    // but at least 1. A barbarian with -1 gets 12 - 1 = 11 and a bard with +3 gets 6 + 3 = 9. A
    // wizard with -5 would come to 4 - 5 = -1 and gets 1.
    for (const auto& c : cases) {
        Generation g;
        g.setClass(c.classCode);
        g.session.abilityModifiers.con = c.con;
        // The 3 differs from every expected result in the table, so a run that left the hit points
        // alone would fail each case.
        g.ch.combat.hitPoints = 3;  // the roll of phase 2
        // The script is empty because the maximum is computed, not rolled, and this test gives the
        // character no free feat to draw.
        ScriptedDice dice({});
        auto run = g.run(dice);
        generateFeats(run);
        EXPECT_EQ(g.ch.combat.hitPoints, c.hitPoints) << c.classCode << c.con;
    }
}

// A character with one automatic feat (outside the Feats window's list) and one free feat to choose.
struct Chooser : Generation {
    // Slot 1 is filled and featsTaken is 1, so the feat chosen by the run lands in slot 2, where
    // the tests look for it. The automatic feat carries the unlisted code and so cannot be
    // mistaken for a feat that a case draws.
    explicit Chooser(ClassCode classCode) {
        setClass(classCode);
        ch.feats.featSlots[1] = {"Automatic", kUnlistedFeatCode};
        ch.feats.featsTaken = 1;
        ch.feats.featsToChoose = 1;
        // The totals are indexed from 1 to 6. A flat 10 lies below every score the cases set, so
        // an ability prerequisite is met only through what a case's setUp writes.
        for (int k = 1; k <= 6; ++k) session.abilityTotals[k] = 10;
    }
    // Writes the slot alone and leaves featsTaken, the flags and the feat's effect untouched. The
    // next feat therefore still goes to slot 2, even when a case holds its prerequisite there: the
    // prerequisite is read first and the slot is then overwritten.
    void holds(int slot, Feat feat) { ch.feats.featSlots[slot] = {"Held", featCode(feat)}; }
};

// One draw to be judged. The accepted field decides both the length of the dice script and which
// feat must end up in slot 2.
struct PrerequisiteCase {
    const char* what;
    Feat feat;
    // Runs on a Chooser already built as a fighter, so a case about another class calls setClass
    // again here.
    std::function<void(Chooser&)> setUp;
    bool accepted;
};

TEST(GeneratorFeats, AFeatIsTakenOnlyWhenItsPrerequisiteHoldsAsTheFeatsWindowJudges) {
    const PrerequisiteCase cases[] = {
        {"Acrobatic with Dexterity 15", Feat::Acrobatic, [](Chooser& c) { c.session.abilityTotals.dex = 15; }, true},
        // As the Feats window judges: Acrobatic asks nothing (Generate! used to ask Dexterity 15).
        {"Acrobatic with Dexterity 14", Feat::Acrobatic, [](Chooser& c) { c.session.abilityTotals.dex = 14; }, true},
        // No skill to focus on: Skill Focus is drawn again (it used to be taken for nothing).
        {"Skill Focus without a skill", Feat::SkillFocus, [](Chooser&) {}, false},
        {"Mobility with Dodge and Dexterity 13", Feat::Mobility,
         [](Chooser& c) {
             // This case and the next form a boundary pair: with Dodge held in both, Dexterity 13
             // is enough and 12 is not.
             c.session.abilityTotals.dex = 13;
             c.holds(3, Feat::Dodge);
         },
         true},
        {"Mobility with Dodge and Dexterity 12", Feat::Mobility,
         [](Chooser& c) {
             c.session.abilityTotals.dex = 12;
             c.holds(3, Feat::Dodge);
         },
         false},
        {"Mobility without Dodge", Feat::Mobility, [](Chooser& c) { c.session.abilityTotals.dex = 18; }, false},
        {"Power Attack with Strength 13", Feat::PowerAttack, [](Chooser& c) { c.session.abilityTotals.str = 13; }, true},
        {"Improved Trip with Intelligence 12", Feat::ImprovedTrip,
         [](Chooser& c) {
             // Combat Expertise is held, so what remains to refuse the feat on is the Intelligence
             // of 12.
             c.session.abilityTotals.int_ = 12;
             c.holds(3, Feat::CombatExpertise);
         },
         false},
        {"Mounted Combat with Ride in the fifth skill slot", Feat::MountedCombat,
         [](Chooser& c) { c.ch.skills.skillSlots[5].name = "Ride"; }, true},
        {"Mounted Combat with a shorter name", Feat::MountedCombat,
         [](Chooser& c) { c.ch.skills.skillSlots[5].name = "Rid"; }, false},
        {"Mounted Combat with Ride in slot 17", Feat::MountedCombat,
         [](Chooser& c) { c.ch.skills.skillSlots[17].name = "Ride"; }, false},
        {"Trample with Mounted Combat and Ride", Feat::Trample,
         [](Chooser& c) {
             // Both conditions are present here, and the case after it drops the held feat and
             // keeps Ride, which shows that the skill alone is not enough. Mounted Combat sits in
             // slot 2, the very slot Trample then takes.
             c.ch.skills.skillSlots[1].name = "Ride";
             c.holds(2, Feat::MountedCombat);
         },
         true},
        {"Trample with Ride alone", Feat::Trample, [](Chooser& c) { c.ch.skills.skillSlots[1].name = "Ride"; }, false},
        {"Weapon Finesse for a rogue", Feat::WeaponFinesse, [](Chooser& c) { c.setClass(ClassCode::Rogue); }, false},
        {"Weapon Finesse for a ranger", Feat::WeaponFinesse, [](Chooser& c) { c.setClass(ClassCode::Ranger); }, true},
        {"Scribe Scroll for a sorcerer", Feat::ScribeScroll, [](Chooser& c) { c.setClass(ClassCode::Sorcerer); }, true},
        {"Extra Turning for a paladin", Feat::ExtraTurning, [](Chooser& c) { c.setClass(ClassCode::Paladin); }, true},
        {"Spell Mastery for a sorcerer", Feat::SpellMastery, [](Chooser& c) { c.setClass(ClassCode::Sorcerer); }, false},
        {"Natural Spell for a druid", Feat::NaturalSpell, [](Chooser& c) { c.setClass(ClassCode::Druid); }, false},
        {"Rapid Reload with the hand crossbow", Feat::RapidReload,
         [](Chooser& c) { c.ch.gear.classWeaponProficiency[64] = 1; }, true},
        {"Rapid Reload without a crossbow", Feat::RapidReload,
         [](Chooser& c) { c.ch.gear.classWeaponProficiency[15] = 1; }, false},
        {"Greater Spell Focus without Spell Focus", Feat::GreaterSpellFocus, [](Chooser&) {}, true},
        // Slot 10 counts, as in the Feats window (Generate! used to look in slots 1 to 9).
        {"Greater Spell Penetration with Spell Penetration in slot 10", Feat::GreaterSpellPenetration,
         [](Chooser& c) { c.holds(10, Feat::SpellPenetration); }, true},
        {"Greater Spell Penetration with Spell Penetration in slot 9", Feat::GreaterSpellPenetration,
         [](Chooser& c) { c.holds(9, Feat::SpellPenetration); }, true},
        {"Two-Weapon Defense with Two Weapon Fighting", Feat::TwoWeaponDefense,
         [](Chooser& c) { c.holds(4, Feat::TwoWeaponFighting); }, true},
    };
    // An accepted case scripts one number and a refused case two. A feat wrongly accepted leaves
    // Alertness unread in the script, while one wrongly refused needs a draw the script does not
    // have.
    for (const PrerequisiteCase& c : cases) {
        Chooser g(ClassCode::Fighter);
        c.setUp(g);
        const int code = featCode(c.feat);
        const int alertness = featCode(Feat::Alertness);
        // The code under test, then Alertness (no prerequisite, no effect) if it is refused.
        ScriptedDice dice(c.accepted ? std::vector<int>{code} : std::vector<int>{code, alertness});
        auto run = g.run(dice);
        generateFeats(run);
        EXPECT_TRUE(dice.usedUp()) << c.what;
        const int taken = c.accepted ? code : alertness;
        // Slot 2 is expected in both outcomes: a refusal uses up neither a slot nor the free
        // choice, so the counters below also end at 2 taken and 0 to choose.
        EXPECT_EQ(g.ch.feats.featSlots[2].code, taken) << c.what;
        EXPECT_EQ(g.ch.feats.featSlots[2].name, featRow(taken).name) << c.what;
        EXPECT_EQ(g.ch.feats.featsTaken, 2) << c.what;
        EXPECT_EQ(g.ch.feats.featsToChoose, 0) << c.what;
        // This working mark must read 0 after the run, whether the feat under test was accepted or
        // refused.
        EXPECT_EQ(g.step<FeatWindowKeptWork>().featRequirementsMet, 0) << c.what;
        // The flags are indexed by featNumber, not by the feat code kept in the slot. A refused
        // feat must leave its own flag at 0 although Alertness was taken in its place.
        EXPECT_EQ(g.ch.feats.featFlags[featNumber(c.feat)], c.accepted ? 1 : 0) << c.what;
        // The window's selection follows the last draw, so after a refusal it holds Alertness and
        // not the refused code.
        EXPECT_EQ(g.step<FeatWindowWork>().selectedFeatCode, taken);
    }
}

// The first number of script has to be the feat's own code, because the loop compares slot 2 with
// script[0]. Any further numbers are the draws made by the effect itself.
struct EffectCase {
    const char* what;
    ClassCode classCode;
    std::vector<int> script;  // the code drawn and the draws of its effect
    std::function<void(Chooser&)> setUp;
    std::function<void(const Chooser&)> check;
};

// Toughness shows that the order inside the phase matters: a wizard with Constitution +1 gets 4 +
// 1 = 5, then 3 more, making 8. A maximum written after the feat would wipe those 3 out. The Spell
// Mastery cases show a floor: modifiers 3, 0 and -2 give 3, 1 and 1 masteries.
TEST(GeneratorFeats, AnAcceptedFeatTakesItsEffect) {
    const EffectCase cases[] = {
        {"Armor Proficiency (Light)",
         ClassCode::Wizard,
         {featCode(Feat::ArmorProficiencyLight)},
         [](Chooser&) {},
         [](const Chooser& c) {
             // Flags 5 to 18 are checked as well, so a feat that opened more than the light group
             // of 1 to 4 would fail.
             for (int k = 1; k <= 18; ++k) EXPECT_EQ(c.ch.gear.armorProficiencyFlags[k], k <= 4 ? 1 : 0) << k;
         }},
        {"Armor Proficiency (Heavy)",
         ClassCode::Wizard,
         {featCode(Feat::ArmorProficiencyHeavy)},
         [](Chooser& c) { c.holds(2, Feat::ArmorProficiencyMedium); },
         [](const Chooser& c) {
             // Flags 5 to 8 stay 0 although Medium is held, because holds() records the feat
             // without its effect. What is seen here comes from the heavy feat alone.
             for (int k = 1; k <= 18; ++k)
                 EXPECT_EQ(c.ch.gear.armorProficiencyFlags[k], k >= 9 && k <= 12 ? 1 : 0) << k;
         }},
        {"Shield Proficiency: the five shields, not the tower shield",
         ClassCode::Wizard,
         {featCode(Feat::ShieldProficiency)},
         [](Chooser&) {},
         [](const Chooser& c) {
             for (int k = 1; k <= 18; ++k)
                 EXPECT_EQ(c.ch.gear.armorProficiencyFlags[k], k >= 13 && k <= 17 ? 1 : 0) << k;
         }},
        {"Tower Shield Proficiency",
         ClassCode::Wizard,
         {featCode(Feat::TowerShieldProficiency)},
         [](Chooser& c) { c.holds(2, Feat::ShieldProficiency); },
         [](const Chooser& c) { EXPECT_EQ(c.ch.gear.armorProficiencyFlags[18], 1); }},
        {"Exotic Weapon Proficiency: the spiked chain, in the class row too",
         ClassCode::Fighter,
         {featCode(Feat::ExoticWeaponProficiency), 12},
         [](Chooser&) {},
         [](const Chooser& c) {
             // The drawn 12 is a place in the list of exotic weapons and stays in alignmentRow;
             // the weapon it stands for has number 60. The two must not be mixed up when indexing
             // proficiencies.
             EXPECT_EQ(c.session.positions.alignmentRow, 12);
             EXPECT_EQ(c.ch.gear.classWeaponProficiency[60], 1);
             EXPECT_EQ(c.ch.rulesRows.weaponProficiencyByClass[ClassCode::Fighter][60], 1);
             // The rules rows are kept by class, so the new proficiency must not leak into the row
             // of another class.
             EXPECT_EQ(c.ch.rulesRows.weaponProficiencyByClass[ClassCode::Rogue][60], 0);
         }},
        {"Martial Weapon Proficiency: the throwing axe",
         ClassCode::Wizard,
         {featCode(Feat::MartialWeaponProficiency), 1},
         [](Chooser&) {},
         [](const Chooser& c) {
             // A drawn 1 leads to weapon 18 here, so the martial draw is a list place too. In the
             // simple weapon case the drawn 17 and the weapon number happen to agree.
             EXPECT_EQ(c.ch.gear.classWeaponProficiency[18], 1);
             // Compares the whole row, not one weapon, so the character's copy and the class row
             // must agree everywhere after the feat.
             EXPECT_EQ(c.ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard], c.ch.gear.classWeaponProficiency);
         }},
        {"Simple Weapon Proficiency: the javelin",
         ClassCode::Wizard,
         {featCode(Feat::SimpleWeaponProficiency), 17},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.gear.classWeaponProficiency[17], 1); }},
        {"Great Fortitude",
         ClassCode::Wizard,
         {featCode(Feat::GreatFortitude)},
         [](Chooser& c) { c.ch.combat.fortitudeSave = 1; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.fortitudeSave, 3); }},
        {"Iron Will",
         ClassCode::Wizard,
         {featCode(Feat::IronWill)},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.willSave, 2); }},
        {"Lightning Reflexes",
         ClassCode::Wizard,
         {featCode(Feat::LightningReflexes)},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.reflexSave, 2); }},
        {"Improved Initiative",
         ClassCode::Wizard,
         {featCode(Feat::ImprovedInitiative)},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.initiative, 4); }},
        {"Toughness adds to the maximum",
         ClassCode::Wizard,
         {featCode(Feat::Toughness)},
         [](Chooser& c) { c.session.abilityModifiers.con = 1; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.hitPoints, 8); }},
        // An empty slot drawn is drawn again (it used to take the focus: a feat for nothing).
        {"Skill Focus lands on a skill the character has",
         ClassCode::Wizard,
         {featCode(Feat::SkillFocus), 3, 4, 1, 2},
         [](Chooser& c) {
             // Speak Language teaches languages: no skill to focus on.
             c.ch.skills.skillSlots[1] = {.isUsed = 1, .name = "Speak Language"};
             // The draws 3 and 4 hit empty slots and 1 hits Speak Language, so all three are drawn
             // again. The 2 finds Concentration and ends the search.
             c.ch.skills.skillSlots[2] = {.isUsed = 1, .name = "Concentration"};
         },
         [](const Chooser& c) {
             // itemRow keeps the draw that was accepted, not the first one tried.
             EXPECT_EQ(c.session.positions.itemRow, 2);
             for (int k = 1; k <= 16; ++k) EXPECT_EQ(c.ch.skills.skillSlots[k].hasFocus, k == 2 ? 1 : 0) << k;
         }},
        {"Weapon Finesse marks weapon slot 1",
         ClassCode::Fighter,
         {featCode(Feat::WeaponFinesse)},
         [](Chooser&) {},
         [](const Chooser& c) {
             // No weapon has been bought in this phase, so the mark waits on an empty slot.
             // generateWeapons later counts it for whatever weapon it puts in slot 1.
             EXPECT_EQ(c.ch.gear.weaponSlots[1].hasFinesse, 1);
             EXPECT_EQ(c.ch.feats.finesseApplications, 0);
         }},
        {"Weapon Focus marks weapon slot 1",
         ClassCode::Barbarian,
         {featCode(Feat::WeaponFocus)},
         [](Chooser&) {},
         [](const Chooser& c) {
             // As with finesse, the feat is spent at once on slot 1, and the count of applications
             // still to be placed must be 0.
             EXPECT_EQ(c.ch.gear.weaponSlots[1].hasFocus, 1);
             EXPECT_EQ(c.ch.feats.focusApplications, 0);
         }},
        {"Quicken Spell",
         ClassCode::Fighter,
         {featCode(Feat::QuickenSpell)},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.quickensAvailable, 1); }},
        {"Spell Mastery with Intelligence +3",
         ClassCode::Wizard,
         {featCode(Feat::SpellMastery)},
         [](Chooser& c) { c.session.abilityModifiers.int_ = 3; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.masteriesAvailable, 3); }},
        {"Spell Mastery with Intelligence 0",
         ClassCode::Wizard,
         {featCode(Feat::SpellMastery)},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.masteriesAvailable, 1); }},
        {"Spell Mastery with Intelligence -2",
         ClassCode::Wizard,
         {featCode(Feat::SpellMastery)},
         [](Chooser& c) { c.session.abilityModifiers.int_ = -2; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.masteriesAvailable, 1); }},
    };
    for (const EffectCase& c : cases) {
        // The check functions do not know which case they serve, so the trace adds the case's name
        // to any failure inside them.
        SCOPED_TRACE(c.what);
        Chooser g(c.classCode);
        c.setUp(g);
        ScriptedDice dice(c.script);
        auto run = g.run(dice);
        generateFeats(run);
        EXPECT_TRUE(dice.usedUp());
        EXPECT_EQ(g.ch.feats.featSlots[2].code, c.script[0]);
        // The feat's code must also be left in ownedItemRow, although that name suggests an item.
        EXPECT_EQ(g.session.positions.ownedItemRow, c.script[0]);
        c.check(g);
    }
}

TEST(GeneratorFeats, AFeatAlreadyHeldCostsNothingAndIsDrawnAgain) {
    // A sorcerer holds Simple Weapon Proficiency as its automatic feat.
    Generation g;
    // A plain Generation is used because Chooser's automatic feat has the unlisted code, and the
    // duplicate rule needs a held feat that can really be drawn.
    g.setClass(ClassCode::Sorcerer);
    g.ch.feats.featSlots[1] = {"Simple Weapon Proficiency", featCode(Feat::SimpleWeaponProficiency)};
    g.ch.feats.featsTaken = 1;
    g.ch.feats.featsToChoose = 1;
    // The first code is refused as already held and the second because Natural Spell is not
    // accepted. The third is taken, so three draws use up one free choice.
    ScriptedDice dice(
        {featCode(Feat::SimpleWeaponProficiency), featCode(Feat::NaturalSpell), featCode(Feat::CombatCasting)});
    auto run = g.run(dice);
    generateFeats(run);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(g.ch.feats.featsTaken, 2);
    EXPECT_EQ(g.ch.feats.featsToChoose, 0);
    EXPECT_EQ(g.ch.feats.featSlots[2].name, "Combat Casting");
    EXPECT_EQ(g.ch.feats.featSlots[2].code, featCode(Feat::CombatCasting));
    // An untouched slot 3 shows that the two refused draws left no record behind.
    EXPECT_EQ(g.ch.feats.featSlots[3], FeatSlot{});
    // An opening pause, then two for each draw and a closing one, all plain with base 1.
    EXPECT_EQ(dice.pauses.size(), 1u + 2 * 3 + 1);
    for (const auto& p : dice.pauses) {
        EXPECT_EQ(p.base, 1);
        EXPECT_FALSE(p.stirring);
    }
}

TEST(GeneratorFeats, AHumanFighterChoosesThreeFeatsAndAWizardOne) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (auto [code, race, chosen] :
             {std::tuple{ClassCode::Fighter, Race::Human, 3}, std::tuple{ClassCode::Wizard, Race::Elf, 1},
              std::tuple{ClassCode::Cleric, Race::Human, 2}}) {
            Generation g;
            g.setClass(code);
            g.ch.identity.raceCode = letterOf(race);
            // A score of 14 meets the prerequisites of 13 tested above, so feats with an ability
            // condition can take part in the random draws.
            for (int k = 1; k <= 6; ++k) g.session.abilityTotals[k] = 14;
            QuickDice dice(seed);
            auto run = g.run(dice);
            // The points belong to the run and must be set before generateSkillsAndClassFeats,
            // which spends them.
            run.skillPoints = 8;
            generateSkillsAndClassFeats(run);
            // Read between the two calls, this separates the automatic feats from the chosen ones.
            // The number of automatic feats may then vary by class without changing the expected
            // difference.
            const int automatic = g.ch.feats.featsTaken;
            generateFeats(run);
            // A cleric with 'w' as either domain code skips every check below, the one for
            // duplicates included, so the fixed count of 2 is not asserted for it.
            if (code == ClassCode::Cleric && (g.ch.classes.domainCode1 == 'w' || g.ch.classes.domainCode2 == 'w'))
                continue;
            EXPECT_EQ(g.ch.feats.featsToChoose, 0);
            EXPECT_EQ(g.ch.feats.featsTaken, automatic + chosen) << code << seed;
            std::set<int> codes;
            for (int k = 1; k <= g.ch.feats.featsTaken; ++k) {
                // insert reports false for a code seen before. That is allowed only for the
                // unlisted code, which several automatic feats may share.
                EXPECT_TRUE(codes.insert(g.ch.feats.featSlots[k].code).second ||
                            g.ch.feats.featSlots[k].code == kUnlistedFeatCode)
                    << k;
                EXPECT_NE(g.ch.feats.featSlots[k].code, featCode(Feat::NaturalSpell)) << "Natural Spell is never taken";
            }
        }
    }
}

}  // namespace
}  // namespace qelm
