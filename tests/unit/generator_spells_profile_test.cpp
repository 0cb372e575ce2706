// Phases 8 and 9 of Generate!: known spells with their applied feats, and the initiative,
// favoured enemy and profile.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generator_test_support.h"
#include "race_class_names.h"
#include "steps/spell_choice.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

// A slot that got a spell but no feat holds twelve blanks in its feat field, not an empty string.
// The comparisons are exact, so the length matters.
const std::string kNoFeat(12, ' ');

// Only the class and the Intelligence modifier are set; each test adds the masteries or quickens
// it needs before it calls generateSpells.
Generation caster(ClassCode classCode, int intModifier) {
    Generation g;
    g.setClass(classCode);
    g.session.abilityModifiers.int_ = intModifier;
    return g;
}

// The school the choice list gives a spell of the level.
std::string schoolOf(const Generation& g, const std::string& name, int level) {
    // The name and school tables run in parallel and count from 1, so the index that matches the
    // name also picks the school. Any level other than 1 is looked up among the cantrips.
    const auto& lists = g.rules.spellChoiceLists;
    if (level == 1) {
        for (int k = 1; k <= 39; ++k)
            if (lists.arcaneLevel1Names[k] == name) return lists.arcaneLevel1Schools[k];
    } else {
        for (int k = 1; k <= 19; ++k)
            if (lists.arcaneCantripNames[k] == name) return lists.arcaneCantripSchools[k];
    }
    // This text equals no school the generator should write, so a spell from outside the list
    // fails the caller's comparison and shows why.
    return "(not in the list)";
}

TEST(GeneratorSpells, AClassThatCastsNoArcaneSpellsGetsNone) {
    for (ClassCode code : {ClassCode::Fighter, ClassCode::Cleric, ClassCode::Druid, ClassCode::Monk}) {
        Generation g = caster(code, 3);
        // A quicken is on offer although there is no spell to put it on. It must still be there
        // afterwards, which shows that the feat step is skipped too and does not use it up.
        g.ch.spells.quickensAvailable = 1;
        // The script is empty because this path should need no draw at all.
        ScriptedDice dice({});
        auto run = g.run(dice);
        generateSpells(run);
        EXPECT_EQ(g.ch.spells.knownSpells, (Table1<KnownSpell, 8>{})) << code;
        EXPECT_EQ(g.ch.spells.spellsTaken, 0);
        EXPECT_EQ(g.ch.spells.quickensAvailable, 1);
        // The step still pauses once when it hands out nothing. The assertion stops the test
        // before pauses[0] could be read from an empty list.
        ASSERT_EQ(dice.pauses.size(), 1u);
        EXPECT_EQ(dice.pauses[0].base, 20001);
    }
}

// One expected outcome: how many cantrips (level0) and first-level spells (level1) a class takes
// at a given Intelligence modifier.
struct Allowance {
    ClassCode classCode;
    int intModifier;
    int level0, level1;
};

TEST(GeneratorSpells, CastersTakeDistinctSpellsOfTheirListsInSlotOrder) {
    // The wizard rows follow 3 plus the modifier, with a negative modifier counted as zero: 3
    // gives 6, while 0 and -1 both give 3. The sorcerer's modifier of 4 adds nothing to its 4 and
    // 2.
    const Allowance cases[] = {{ClassCode::Wizard, 3, 0, 6},
                               {ClassCode::Wizard, -1, 0, 3},
                               {ClassCode::Wizard, 0, 0, 3},
                               {ClassCode::Sorcerer, 4, 4, 2},
                               {ClassCode::Bard, 2, 4, 0}};
    for (const Allowance& c : cases) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            Generation g = caster(c.classCode, c.intModifier);
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateSpells(run);
            const int total = c.level0 + c.level1;
            ASSERT_EQ(g.ch.spells.spellsTaken, total) << c.classCode;
            std::set<std::string> names;
            for (int k = 1; k <= 8; ++k) {
                const KnownSpell& s = g.ch.spells.knownSpells[k];
                // Slots past the total must equal a default KnownSpell, so nothing may be left
                // half written there. A bard with 4 spells leaves slots 5 to 8 untouched.
                if (k > total) {
                    EXPECT_EQ(s, KnownSpell{});
                    continue;
                }
                EXPECT_EQ(s.isUsed, 1);
                // insert reports false for a name already in the set, so a spell taken twice fails
                // here.
                EXPECT_TRUE(names.insert(s.name).second) << s.name;
                // Cantrips fill the first slots and first-level spells follow. For the sorcerer,
                // slots 1 to 4 are level 0 and slots 5 and 6 are level 1.
                EXPECT_EQ(s.level, k <= c.level0 ? 0 : 1) << k;
                // Bards draw from a cantrip list of their own and get the fixed school "Cantrips",
                // so schoolOf, which searches the arcane lists, can't check them.
                if (c.classCode == ClassCode::Bard) {
                    EXPECT_EQ(s.school, "Cantrips");
                    bool listed = false;
                    for (const std::string& n : g.rules.spellChoiceLists.bardCantripNames)
                        listed = listed || n == s.name;
                    EXPECT_TRUE(listed) << s.name;
                } else {
                    EXPECT_EQ(s.school, schoolOf(g, s.name, s.level)) << s.name;
                }
                EXPECT_EQ(s.feat1, kNoFeat);
            }
            EXPECT_EQ(g.ch.spells.spellsLeftLevel0, 0);
            EXPECT_EQ(g.ch.spells.spellsLeftLevel1, 0);
            // The bonus is recorded for each of these classes, even where it doesn't raise the
            // number of spells, and never drops below zero.
            EXPECT_EQ(g.ch.spells.intSpellBonus, std::max(0, c.intModifier));
        }
    }
}

TEST(GeneratorSpells, ASpellAlreadyKnownIsDrawnAgain) {
    Generation g = caster(ClassCode::Wizard, 0);
    // Three spells take five draws: 5 fills slot 1, the second 5 is refused and 6 fills slot 2,
    // the third 5 is refused and 7 fills slot 3.
    ScriptedDice dice({5, 5, 6, 5, 7});
    auto run = g.run(dice);
    generateSpells(run);
    EXPECT_TRUE(dice.usedUp());
    const auto& list = g.rules.spellChoiceLists.arcaneLevel1Names;
    EXPECT_EQ(g.ch.spells.knownSpells[1].name, list[5]);
    EXPECT_EQ(g.ch.spells.knownSpells[2].name, list[6]);
    EXPECT_EQ(g.ch.spells.knownSpells[3].name, list[7]);
    // The shared row and the step's work data keep the last accepted draw, here 7, once the step
    // is done.
    EXPECT_EQ(g.session.positions.categoryRow, 7);
    EXPECT_EQ(g.step<SpellChoiceWork>().selectedSpellName, list[7]);
    EXPECT_EQ(g.step<SpellChoiceWork>().selectedSpellLevel, 1);
}

TEST(GeneratorSpells, MasteriesAndQuickensGoToDifferentSlotsOrTheSecondFeatField) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Generation g = caster(ClassCode::Wizard, 2);
        g.ch.spells.masteriesAvailable = 2;
        QuickDice dice(seed);
        auto run = g.run(dice);
        generateSpells(run);
        int mastered = 0;
        // Only the first feat field is counted, so a total of 2 means that the two masteries went
        // to two different slots.
        for (const KnownSpell& s : g.ch.spells.knownSpells) mastered += s.feat1 == "Mastered";
        EXPECT_EQ(mastered, 2);
        EXPECT_EQ(g.ch.spells.masteriesAvailable, 0);

        Generation sorcerer = caster(ClassCode::Sorcerer, 0);
        sorcerer.ch.spells.quickensAvailable = 1;
        QuickDice other(seed);
        auto r = sorcerer.run(other);
        generateSpells(r);
        int quick = 0;
        for (const KnownSpell& s : sorcerer.ch.spells.knownSpells) quick += s.feat1 == "Quick Spell";
        EXPECT_EQ(quick, 1);
        EXPECT_EQ(sorcerer.ch.spells.quickensAvailable, 0);
    }

    // Three spells; the mastery lands on slot 2, the quicken on slot 2 too: its second field.
    Generation g = caster(ClassCode::Wizard, 0);
    g.ch.spells.masteriesAvailable = 1;
    g.ch.spells.quickensAvailable = 1;
    // The first three draws pick the spells, the fourth puts the mastery on slot 2 and the fifth
    // puts the quicken there. "Mastered" in the first field shows that masteries are applied
    // before quickens.
    ScriptedDice dice({1, 2, 3, 2, 2});
    auto run = g.run(dice);
    generateSpells(run);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(g.ch.spells.knownSpells[2].feat1, "Mastered");
    EXPECT_EQ(g.ch.spells.knownSpells[2].feat2, "Quick Spell");
    EXPECT_EQ(g.ch.spells.knownSpells[1].feat1, kNoFeat);

    // A slot whose first feat is already "Quick Spell" is passed over.
    Generation twice = caster(ClassCode::Wizard, 0);
    twice.ch.spells.quickensAvailable = 2;
    // After the three spells, 1 puts the first quicken on slot 1. The next 1 is refused and 2 is
    // drawn in its place, so a second quicken never moves into feat2 behind another one.
    ScriptedDice again({1, 2, 3, 1, 1, 2});
    auto r = twice.run(again);
    generateSpells(r);
    EXPECT_TRUE(again.usedUp());
    EXPECT_EQ(twice.ch.spells.knownSpells[1].feat1, "Quick Spell");
    EXPECT_EQ(twice.ch.spells.knownSpells[1].feat2, kNoFeat);
    EXPECT_EQ(twice.ch.spells.knownSpells[2].feat1, "Quick Spell");
    EXPECT_EQ(twice.session.positions.categoryRow, 2);
}

TEST(GeneratorProfile, TheBodyComesFromTheRacesRanges) {
    // Each pair holds the lowest and highest value a race can get, both included.
    const struct {
        Race race;
        int age[2], height[2], weight[2];
    } cases[] = {
        {Race::Human, {11, 50}, {49, 84}, {81, 200}},    {Race::Elf, {101, 600}, {41, 60}, {71, 150}},
        {Race::HalfElf, {19, 138}, {49, 72}, {81, 180}}, {Race::Dwarf, {51, 300}, {41, 56}, {81, 200}},
        {Race::Halfling, {21, 120}, {31, 42}, {26, 40}}, {Race::Gnome, {41, 320}, {31, 42}, {36, 50}},
        {Race::HalfOrc, {11, 40}, {49, 84}, {91, 230}},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Generation g;
            g.setClass(ClassCode::Fighter);
            g.ch.identity.raceCode = letterOf(c.race);
            // Without this flag the body, colours and characteristic are not drawn, as the last
            // test shows.
            g.scratch.randomProfileWanted = 1;
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateProfile(run);
            EXPECT_GE(g.ch.identity.actualAge, c.age[0]) << c.race;
            EXPECT_LE(g.ch.identity.actualAge, c.age[1]) << c.race;
            EXPECT_GE(g.ch.identity.heightInches, c.height[0]) << c.race;
            EXPECT_LE(g.ch.identity.heightInches, c.height[1]) << c.race;
            EXPECT_GE(g.ch.identity.weightPounds, c.weight[0]) << c.race;
            EXPECT_LE(g.ch.identity.weightPounds, c.weight[1]) << c.race;
        }
        // The lowest and the highest draws give the ends of the ranges.
        for (bool top : {false, true}) {
            Generation g;
            g.ch.identity.raceCode = letterOf(c.race);
            g.scratch.randomProfileWanted = 1;
            // A draw runs from 1 to the width of the range and is added to the low end less one.
            // Human age 11 to 50 has a width of 40: a draw of 1 gives 11 and a draw of 40 gives
            // 50.
            auto side = [&](const int* r) { return top ? r[1] - r[0] + 1 : 1; };
            // The draws come in the order age, height, weight, hair, eyes, characteristic, gender.
            // The last four only need to be valid here.
            ScriptedDice dice({side(c.age), side(c.height), side(c.weight), 1, 1, 1, 1});
            auto run = g.run(dice);
            generateProfile(run);
            EXPECT_EQ(g.ch.identity.actualAge, c.age[top]) << c.race;
            EXPECT_EQ(g.ch.identity.heightInches, c.height[top]) << c.race;
            EXPECT_EQ(g.ch.identity.weightPounds, c.weight[top]) << c.race;
        }
    }
}

TEST(GeneratorProfile, ColoursCharacteristicAndGenderByPosition) {
    // The tables are in draw order, with draw 1 at index 0. "Green" stands at both 4 and 11, so
    // the entries can't be merged without shifting the later ones.
    const char* eyes[] = {"Blue",
                          "Piercing Black",
                          "Brown",
                          "Green",
                          "Silver",
                          "Emerald Green",
                          "One Blue, One Green",
                          "Blue but Bloodshot",
                          "Gray",
                          "Icy Blue",
                          "Green",
                          "Hazel",
                          "Light Brown",
                          "Light Grey",
                          "Dark Brown"};
    const char* hair[] = {"Blond", "Bald", "Brown",       "Black",     "Silver",
                          "White", "Red",  "Raven Black", "Deep Gray", "Light Brown"};
    const char genders[] = {'M', 'F', 'M'};
    for (int k = 1; k <= 15; ++k) {
        Generation g;
        g.ch.identity.raceCode = letterOf(Race::Other);  // no body drawn for a race outside the seven
        g.scratch.randomProfileWanted = 1;
        // The order is hair, eyes, characteristic, gender. For k = 12 the draws are 2, 12, 191 and
        // 3, which give "Bald", "Hazel", entry 191 and 'M'.
        ScriptedDice dice({(k - 1) % 10 + 1, k, 203 - k, (k - 1) % 3 + 1});
        auto run = g.run(dice);
        generateProfile(run);
        EXPECT_TRUE(dice.usedUp());
        EXPECT_EQ(g.ch.identity.hairColor, hair[(k - 1) % 10]);
        EXPECT_EQ(g.ch.identity.eyeColor, eyes[k - 1]);
        EXPECT_EQ(g.ch.identity.unusualCharacteristic, g.rules.unusualCharacteristics[203 - k]);
        EXPECT_EQ(g.ch.identity.gender, genders[(k - 1) % 3]);
        // Gender is drawn last, so its draw is what stays in the shared row.
        EXPECT_EQ(g.session.positions.categoryRow, (k - 1) % 3 + 1);
        EXPECT_EQ(g.ch.identity.actualAge, 0);
    }
}

TEST(GeneratorProfile, InitiativeFavouredEnemyAndAnUntickedProfile) {
    // The full set a ranger can draw from; it is compared as a whole at the end.
    const std::set<std::string> enemies = {"Orcs",         "Goblins", "Dragons", "Undead", "Jellies",
                                           "Lycanthropes", "Kobolds", "Worms",   "Golems", "Giant Skunks"};
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        for (ClassCode code : {ClassCode::Ranger, ClassCode::Fighter}) {
            Generation g;
            g.setClass(code);
            g.ch.identity.raceCode = letterOf(Race::Elf);
            // The Dexterity modifier is added to the initiative already there: 4 and -2 give 2.
            // This happens even though no random profile is asked for.
            g.ch.combat.initiative = 4;
            g.session.abilityModifiers.dex = -2;
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateProfile(run);
            EXPECT_EQ(g.ch.combat.initiative, 2);
            if (code == ClassCode::Ranger) {
                drawn.insert(g.ch.identity.favoredEnemy);
            } else {
                // Other classes get a single space here, while the undrawn colours below stay
                // empty strings.
                EXPECT_EQ(g.ch.identity.favoredEnemy, " ");
            }
            EXPECT_EQ(g.ch.identity.gender, 'M');
            EXPECT_EQ(g.ch.identity.actualAge, 0);
            EXPECT_EQ(g.ch.identity.heightInches, 0);
            EXPECT_EQ(g.ch.identity.weightPounds, 0);
            EXPECT_EQ(g.ch.identity.hairColor, "");
            EXPECT_EQ(g.ch.identity.eyeColor, "");
            EXPECT_EQ(g.ch.identity.unusualCharacteristic, "");
        }
    }
    // Equality works both ways: the 200 ranger runs must turn up each of the ten enemies and
    // nothing else.
    EXPECT_EQ(drawn, enemies);
}

}  // namespace
}  // namespace qelm
