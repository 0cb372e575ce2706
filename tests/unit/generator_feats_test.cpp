// Phase 3 of Generate!: maximum hit points and the free feats with their prerequisites and
// effects.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "generator_test_support.h"
#include "rules/feat_list.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

TEST(GeneratorFeats, HitPointsBecomeTheClassMaximumAtFirstLevel) {
    const struct {
        char classCode;
        int con;
        int hitPoints;
    } cases[] = {
        {'s', -4, 1}, {'w', -5, 1}, {'w', 1, 5},  {'b', -1, 11}, {'f', 2, 12}, {'p', 0, 10},
        {'m', -1, 7}, {'r', 1, 9},  {'c', 0, 8},  {'d', -2, 6},  {'g', -5, 1}, {'a', 3, 9},
    };
    for (const auto& c : cases) {
        Generation g;
        g.setClass(c.classCode);
        g.session.abilityModifiers.con = c.con;
        g.ch.combat.hitPoints = 3;  // the roll of phase 2
        ScriptedDice dice({});
        auto run = g.run(dice);
        generateFeats(run);
        EXPECT_EQ(g.ch.combat.hitPoints, c.hitPoints) << c.classCode << c.con;
    }
}

// A character with one automatic feat (code 99) and one free feat to choose.
struct Chooser : Generation {
    explicit Chooser(char classCode) {
        setClass(classCode);
        ch.feats.featSlots[1] = {"Automatic", 99};
        ch.feats.featsTaken = 1;
        ch.feats.featsToChoose = 1;
        for (int k = 1; k <= 6; ++k) session.abilityTotals[k] = 10;
    }
    void holds(int slot, int code) { ch.feats.featSlots[slot] = {"Held", code}; }
};

struct PrerequisiteCase {
    const char* what;
    int code;
    std::function<void(Chooser&)> setUp;
    bool accepted;
};

TEST(GeneratorFeats, AFeatIsTakenOnlyWhenTheGeneratorsPrerequisiteHolds) {
    const PrerequisiteCase cases[] = {
        {"Acrobatic with Dexterity 15", 2, [](Chooser& c) { c.session.abilityTotals.dex = 15; }, true},
        {"Acrobatic with Dexterity 14", 2, [](Chooser& c) { c.session.abilityTotals.dex = 14; }, false},
        {"Mobility with Dodge and Dexterity 13", 10,
         [](Chooser& c) {
             c.session.abilityTotals.dex = 13;
             c.holds(3, 9);
         },
         true},
        {"Mobility with Dodge and Dexterity 12", 10,
         [](Chooser& c) {
             c.session.abilityTotals.dex = 12;
             c.holds(3, 9);
         },
         false},
        {"Mobility without Dodge", 10, [](Chooser& c) { c.session.abilityTotals.dex = 18; }, false},
        {"Power Attack with Strength 13", 31, [](Chooser& c) { c.session.abilityTotals.str = 13; }, true},
        {"Improved Trip with Intelligence 12", 15,
         [](Chooser& c) {
             c.session.abilityTotals.int_ = 12;
             c.holds(3, 13);
         },
         false},
        {"Mounted Combat with Ride in the fifth skill slot", 23,
         [](Chooser& c) { c.ch.skills.skillSlots[5].name = "Ride"; }, true},
        {"Mounted Combat with a shorter name", 23, [](Chooser& c) { c.ch.skills.skillSlots[5].name = "Rid"; }, false},
        {"Mounted Combat with Ride in slot 17", 23, [](Chooser& c) { c.ch.skills.skillSlots[17].name = "Ride"; }, false},
        {"Trample with Mounted Combat and Ride", 25,
         [](Chooser& c) {
             c.ch.skills.skillSlots[1].name = "Ride";
             c.holds(2, 23);
         },
         true},
        {"Trample with Ride alone", 25, [](Chooser& c) { c.ch.skills.skillSlots[1].name = "Ride"; }, false},
        {"Weapon Finesse for a rogue", 45, [](Chooser& c) { c.setClass('g'); }, false},
        {"Weapon Finesse for a ranger", 45, [](Chooser& c) { c.setClass('r'); }, true},
        {"Scribe Scroll for a sorcerer", 47, [](Chooser& c) { c.setClass('s'); }, true},
        {"Extra Turning for a paladin", 56, [](Chooser& c) { c.setClass('p'); }, true},
        {"Spell Mastery for a sorcerer", 57, [](Chooser& c) { c.setClass('s'); }, false},
        {"Natural Spell for a druid", 73, [](Chooser& c) { c.setClass('d'); }, false},
        {"Rapid Reload with the hand crossbow", 78, [](Chooser& c) { c.ch.gear.classWeaponProficiency[64] = 1; }, true},
        {"Rapid Reload without a crossbow", 78, [](Chooser& c) { c.ch.gear.classWeaponProficiency[15] = 1; }, false},
        {"Greater Spell Focus without Spell Focus", 82, [](Chooser&) {}, true},
        {"Greater Spell Penetration with Spell Penetration in slot 10", 83, [](Chooser& c) { c.holds(10, 41); }, false},
        {"Greater Spell Penetration with Spell Penetration in slot 9", 83, [](Chooser& c) { c.holds(9, 41); }, true},
        {"Two-Weapon Defense with Two Weapon Fighting", 85, [](Chooser& c) { c.holds(4, 44); }, true},
    };
    for (const PrerequisiteCase& c : cases) {
        Chooser g('f');
        c.setUp(g);
        // The code under test, then Alertness (no prerequisite, no effect) if it is refused.
        ScriptedDice dice(c.accepted ? std::vector<int>{c.code} : std::vector<int>{c.code, 1});
        auto run = g.run(dice);
        generateFeats(run);
        EXPECT_TRUE(dice.usedUp()) << c.what;
        const int taken = c.accepted ? c.code : 1;
        EXPECT_EQ(g.ch.feats.featSlots[2].code, taken) << c.what;
        EXPECT_EQ(g.ch.feats.featSlots[2].name, featRow(taken).name) << c.what;
        EXPECT_EQ(g.ch.feats.featsTaken, 2) << c.what;
        EXPECT_EQ(g.ch.feats.featsToChoose, 0) << c.what;
        EXPECT_EQ(g.step<FeatWindowKeptWork>().featRequirementsMet, 0) << c.what;
        EXPECT_EQ(g.ch.feats.featFlags[featNameNumber(g.rules, c.code)], c.accepted ? 1 : 0) << c.what;
        EXPECT_EQ(g.step<FeatWindowWork>().selectedFeatCode, taken);
    }
}

struct EffectCase {
    const char* what;
    char classCode;
    std::vector<int> script;  // the code drawn and the draws of its effect
    std::function<void(Chooser&)> setUp;
    std::function<void(const Chooser&)> check;
};

TEST(GeneratorFeats, AnAcceptedFeatTakesItsEffect) {
    const EffectCase cases[] = {
        {"Armor Proficiency (Light)",
         'w',
         {3},
         [](Chooser&) {},
         [](const Chooser& c) {
             for (int k = 1; k <= 18; ++k) EXPECT_EQ(c.ch.gear.armorProficiencyFlags[k], k <= 4 ? 1 : 0) << k;
         }},
        {"Armor Proficiency (Heavy)",
         'w',
         {5},
         [](Chooser& c) { c.holds(2, 4); },
         [](const Chooser& c) {
             for (int k = 1; k <= 18; ++k)
                 EXPECT_EQ(c.ch.gear.armorProficiencyFlags[k], k >= 9 && k <= 12 ? 1 : 0) << k;
         }},
        {"Shield Proficiency marks the tower shield too",
         'w',
         {37},
         [](Chooser&) {},
         [](const Chooser& c) {
             for (int k = 1; k <= 18; ++k) EXPECT_EQ(c.ch.gear.armorProficiencyFlags[k], k >= 13 ? 1 : 0) << k;
         }},
        {"Tower Shield Proficiency",
         'w',
         {81},
         [](Chooser& c) { c.holds(2, 37); },
         [](const Chooser& c) { EXPECT_EQ(c.ch.gear.armorProficiencyFlags[18], 1); }},
        {"Exotic Weapon Proficiency: the spiked chain, in the class row too",
         'f',
         {12, 12},
         [](Chooser&) {},
         [](const Chooser& c) {
             EXPECT_EQ(c.session.positions.alignmentRow, 12);
             EXPECT_EQ(c.ch.gear.classWeaponProficiency[60], 1);
             EXPECT_EQ(c.ch.rulesRows.weaponProficiencyByClass.fighter[60], 1);
             EXPECT_EQ(c.ch.rulesRows.weaponProficiencyByClass.rogue[60], 0);
         }},
        {"Martial Weapon Proficiency: the throwing axe",
         'w',
         {22, 1},
         [](Chooser&) {},
         [](const Chooser& c) {
             EXPECT_EQ(c.ch.gear.classWeaponProficiency[18], 1);
             EXPECT_EQ(c.ch.rulesRows.weaponProficiencyByClass.wizard, c.ch.gear.classWeaponProficiency);
         }},
        {"Simple Weapon Proficiency: the javelin",
         'w',
         {38, 17},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.gear.classWeaponProficiency[17], 1); }},
        {"Great Fortitude",
         'w',
         {16},
         [](Chooser& c) { c.ch.combat.fortitudeSave = 1; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.fortitudeSave, 3); }},
        {"Iron Will", 'w', {20}, [](Chooser&) {}, [](const Chooser& c) { EXPECT_EQ(c.ch.combat.willSave, 2); }},
        {"Lightning Reflexes", 'w', {21}, [](Chooser&) {}, [](const Chooser& c) { EXPECT_EQ(c.ch.combat.reflexSave, 2); }},
        {"Improved Initiative",
         'w',
         {17},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.initiative, 4); }},
        {"Toughness adds to the maximum",
         'w',
         {42},
         [](Chooser& c) { c.session.abilityModifiers.con = 1; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.combat.hitPoints, 8); }},
        {"Skill Focus may mark an empty slot",
         'w',
         {39, 3},
         [](Chooser&) {},
         [](const Chooser& c) {
             EXPECT_EQ(c.session.positions.itemRow, 3);
             for (int k = 1; k <= 16; ++k) EXPECT_EQ(c.ch.skills.skillSlots[k].hasFocus, k == 3 ? 1 : 0) << k;
         }},
        {"Weapon Finesse marks weapon slot 1",
         'f',
         {45},
         [](Chooser&) {},
         [](const Chooser& c) {
             EXPECT_EQ(c.ch.gear.weaponSlots[1].hasFinesse, 1);
             EXPECT_EQ(c.ch.feats.finesseApplications, 0);
         }},
        {"Weapon Focus marks weapon slot 1",
         'b',
         {46},
         [](Chooser&) {},
         [](const Chooser& c) {
             EXPECT_EQ(c.ch.gear.weaponSlots[1].hasFocus, 1);
             EXPECT_EQ(c.ch.feats.focusApplications, 0);
         }},
        {"Quicken Spell",
         'f',
         {53},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.quickensAvailable, 1); }},
        {"Spell Mastery with Intelligence +3",
         'w',
         {57},
         [](Chooser& c) { c.session.abilityModifiers.int_ = 3; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.masteriesAvailable, 3); }},
        {"Spell Mastery with Intelligence 0",
         'w',
         {57},
         [](Chooser&) {},
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.masteriesAvailable, 1); }},
        {"Spell Mastery with Intelligence -2",
         'w',
         {57},
         [](Chooser& c) { c.session.abilityModifiers.int_ = -2; },
         [](const Chooser& c) { EXPECT_EQ(c.ch.spells.masteriesAvailable, 1); }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.what);
        Chooser g(c.classCode);
        c.setUp(g);
        ScriptedDice dice(c.script);
        auto run = g.run(dice);
        generateFeats(run);
        EXPECT_TRUE(dice.usedUp());
        EXPECT_EQ(g.ch.feats.featSlots[2].code, c.script[0]);
        EXPECT_EQ(g.session.positions.ownedItemRow, c.script[0]);
        c.check(g);
    }
}

TEST(GeneratorFeats, AFeatAlreadyHeldCostsNothingAndIsDrawnAgain) {
    // A sorcerer holds Simple Weapon Proficiency (38) as its automatic feat.
    Generation g;
    g.setClass('s');
    g.ch.feats.featSlots[1] = {"Simple Weapon Proficiency", 38};
    g.ch.feats.featsTaken = 1;
    g.ch.feats.featsToChoose = 1;
    ScriptedDice dice({38, 73, 7});
    auto run = g.run(dice);
    generateFeats(run);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(g.ch.feats.featsTaken, 2);
    EXPECT_EQ(g.ch.feats.featsToChoose, 0);
    EXPECT_EQ(g.ch.feats.featSlots[2].name, "Combat Casting");
    EXPECT_EQ(g.ch.feats.featSlots[2].code, 7);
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
        for (auto [code, race, chosen] : {std::tuple{'f', 'h', 3}, std::tuple{'w', 'e', 1}, std::tuple{'c', 'h', 2}}) {
            Generation g;
            g.setClass(code);
            g.ch.identity.raceCode = race;
            for (int k = 1; k <= 6; ++k) g.session.abilityTotals[k] = 14;
            QuickDice dice(seed);
            auto run = g.run(dice);
            run.skillPoints = 8;
            generateSkillsAndClassFeats(run);
            const int automatic = g.ch.feats.featsTaken;
            generateFeats(run);
            if (code == 'c' && (g.ch.classes.domainCode1 == 'w' || g.ch.classes.domainCode2 == 'w')) continue;
            EXPECT_EQ(g.ch.feats.featsToChoose, 0);
            EXPECT_EQ(g.ch.feats.featsTaken, automatic + chosen) << code << seed;
            std::set<int> codes;
            for (int k = 1; k <= g.ch.feats.featsTaken; ++k) {
                EXPECT_TRUE(codes.insert(g.ch.feats.featSlots[k].code).second || g.ch.feats.featSlots[k].code == 99) << k;
                EXPECT_NE(g.ch.feats.featSlots[k].code, 73) << "Natural Spell is never taken";
            }
        }
    }
}

}  // namespace
}  // namespace qelm
