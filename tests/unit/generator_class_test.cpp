// Phase 2 of Generate!: hit points, alignment, saves, skill points, cleric domains, the skill
// draw, the class's automatic feats and proficiencies and the final base attack.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "character/final_statistics.h"
#include "generator_test_support.h"
#include "race_class_names.h"
#include "random/generator_run.h"
#include "rules/class_table.h"
#include "rules/races.h"
#include "rules/skill_rules.h"
#include "steps/class_data.h"
#include "steps/class_handlers.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::QuickDice;
using testing::ScriptedDice;

// The `featFlags` entry of a feat name; 0 for a name not in the table.
int featNumber(const RulesTables& rules, std::string_view name) {
    // The search starts at 1, so entry 0 of the table is never compared and 0 is free to mean "no
    // such name". The class feats test puts the result into a set and checks flags from 1 up, so a
    // misspelled name there shows up as a flag that is set without being expected.
    for (int k = 1; k <= kFeatCount; ++k)
        if (rules.featNames[k] == name) return k;
    return 0;
}

// One expected result per class. The rows below fill it by position, so a new field has to be
// added to every row at the same place.
struct Basics {
    ClassCode classCode;
    Race race;
    // Copied straight into the session, without an ability score behind it. The expected points
    // fit four times the sum of the class's points, this modifier and 1 for a human, with at least
    // 4 in all: the human rogue has (8 + 4 + 1) * 4 = 52, while the druid at -5 is held at 4.
    int intModifier;
    // The base attack here is the early value set together with the saves. The fighter's is still
    // 0 at this stage and becomes 1 only when generateSkillsAndClassFeats has run.
    int fortitude, reflex, will, baseAttack;
    int skillPoints;
    // Serves only as the upper bound of the hit point roll. The exact die asked for is checked in
    // PhaseTwoFollowsTheClassTableButForItsListedValues.
    int hitDie;
};

TEST(GeneratorClassBasics, SavesBaseAttackSkillPointsAndHitPointsFollowTheClass) {
    const Basics cases[] = {
        {ClassCode::Barbarian, Race::HalfOrc, -3, 2, 0, 0, 1, 4, 12},
        {ClassCode::Bard, Race::Elf, 1, 0, 2, 2, 0, 28, 6},
        {ClassCode::Cleric, Race::Dwarf, 0, 2, 0, 2, 0, 8, 8},
        {ClassCode::Druid, Race::Gnome, -5, 2, 0, 2, 0, 4, 8},
        {ClassCode::Fighter, Race::Human, 0, 2, 0, 0, 0, 12, 10},
        {ClassCode::Monk, Race::HalfElf, 2, 2, 2, 2, 0, 24, 8},
        {ClassCode::Paladin, Race::Human, -1, 2, 0, 0, 1, 8, 10},
        {ClassCode::Ranger, Race::Elf, 1, 2, 0, 0, 1, 28, 10},
        {ClassCode::Rogue, Race::Human, 4, 0, 2, 0, 0, 52, 6},
        {ClassCode::Sorcerer, Race::Halfling, -2, 0, 0, 2, 0, 4, 4},
        {ClassCode::Wizard, Race::Elf, -3, 0, 0, 2, 0, 4, 4},
    };
    for (const Basics& c : cases) {
        // The -5 makes the floor of one hit point matter: a wizard's 1d4 can then reach at most
        // -1, so each seed has to give exactly 1. The other two values check an unchanged and a
        // raised roll.
        for (int con : {-5, 0, 3}) {
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                Generation g;
                g.setClass(c.classCode);
                g.ch.identity.raceCode = letterOf(c.race);
                // Both modifiers must be in the session before generateClassBasics runs, because
                // the skill points and hit points are worked out there.
                g.session.abilityModifiers.int_ = c.intModifier;
                g.session.abilityModifiers.con = con;
                QuickDice dice(seed);
                auto run = g.run(dice);
                generateClassBasics(run);
                EXPECT_EQ(g.ch.combat.fortitudeSave, c.fortitude) << c.classCode;
                EXPECT_EQ(g.ch.combat.reflexSave, c.reflex) << c.classCode;
                EXPECT_EQ(g.ch.combat.willSave, c.will) << c.classCode;
                EXPECT_EQ(g.ch.combat.baseAttackBonus, c.baseAttack) << c.classCode;
                EXPECT_EQ(run.skillPoints, c.skillPoints) << c.classCode;
                EXPECT_GE(g.ch.combat.hitPoints, 1) << c.classCode;
                // The bound needs the same floor as the code: for a wizard at -5 the bare sum
                // would be 4 - 5 = -1, below the permitted minimum of 1. For a barbarian at 3 it
                // is 12 + 3 = 15.
                EXPECT_LE(g.ch.combat.hitPoints, std::max(1, c.hitDie + con)) << c.classCode;
            }
        }
    }
}

// Collects the alignments drawn over many seeds and compares the whole collection, so an alignment
// that never comes up fails as surely as one the class may not have. The cleric is left out
// because its domains can replace the drawn alignment; it has a test of its own.
TEST(GeneratorClassBasics, EachClassDrawsFromItsOwnAlignments) {
    // These lists must stay in alphabetical order, since they are compared with the contents of a
    // std::set, which come out sorted.
    const std::vector<std::string> nonLawful = {"Chaotic Evil", "Chaotic Good", "Chaotic Neutral",
                                                "Neutral Evil", "Neutral Good", "True Neutral"};
    std::vector<std::string> any = nonLawful;
    any.insert(any.end(), {"Lawful Evil", "Lawful Good", "Lawful Neutral"});
    // The lawful names were added at the end, but "Lawful Evil" belongs between "Chaotic Neutral"
    // and "Neutral Evil". Without the sort the comparison would fail even when all nine were
    // drawn.
    std::sort(any.begin(), any.end());
    const std::vector<std::string> neutral = {"Chaotic Neutral", "Lawful Neutral", "Neutral Evil", "Neutral Good",
                                              "True Neutral"};
    const std::vector<std::string> lawful = {"Lawful Evil", "Lawful Good", "Lawful Neutral"};
    const std::pair<ClassCode, std::vector<std::string>> cases[] = {
        {ClassCode::Barbarian, nonLawful}, {ClassCode::Bard, nonLawful}, {ClassCode::Druid, neutral},
        {ClassCode::Fighter, any},         {ClassCode::Monk, lawful},    {ClassCode::Paladin, {"Lawful Good"}},
        {ClassCode::Ranger, any},          {ClassCode::Rogue, any},      {ClassCode::Sorcerer, any},
        {ClassCode::Wizard, any},
    };
    for (const auto& [code, expected] : cases) {
        std::set<std::string> drawn;
        // The number of seeds must be large enough for each of up to nine alignments to turn up at
        // least once. The seeds are fixed, so the outcome is the same in each run.
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            Generation g;
            g.setClass(code);
            g.ch.identity.raceCode = letterOf(Race::Human);
            QuickDice dice(seed);
            auto run = g.run(dice);
            generateClassBasics(run);
            drawn.insert(g.ch.identity.alignment);
        }
        EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.end()), expected) << code;
    }
}

// Checks the base length and the order of the pauses, using scripted dice that record them. The
// paladin pauses as often as the wizard although it draws no alignment, so the number of pauses
// does not follow from the number of draws.
TEST(GeneratorClassBasics, PausesBeforeHitPointsAndAlignmentByClass) {
    const std::pair<ClassCode, std::vector<int>> cases[] = {{ClassCode::Barbarian, {3001, 1001}},
                                                            {ClassCode::Rogue, {3001, 1001, 1334}},
                                                            {ClassCode::Paladin, {3001, 1001, 1001}},
                                                            {ClassCode::Wizard, {3001, 1001, 1001}}};
    for (const auto& [code, bases] : cases) {
        Generation g;
        g.setClass(code);
        g.ch.identity.raceCode = letterOf(Race::Elf);
        // The 3 answers the hit die and the 2 the alignment draw. The paladin's script stops after
        // the hit die, so an extra draw would have no answer, and usedUp below shows that no
        // answer was left over either.
        ScriptedDice dice(code == ClassCode::Paladin ? std::vector<int>{3} : std::vector<int>{3, 2});
        auto run = g.run(dice);
        generateClassBasics(run);
        EXPECT_TRUE(dice.usedUp()) << code << ": the paladin is Lawful Good without a draw";
        std::vector<int> made;
        for (const auto& p : dice.pauses) {
            made.push_back(p.base);
            EXPECT_TRUE(p.stirring);
        }
        EXPECT_EQ(made, bases) << code;
    }
}

// One scripted cleric and all that its domains must leave behind: indices, code letters, names,
// final alignment and the weapon that comes with War.
struct DomainCase {
    const char* what;
    // The script has to follow the exact order of the draws. In the first case 5 is the hit die, 1
    // the alignment, 7 Evil, 4 a new alignment because of Evil, 7 a repeat that is refused, 9 Good
    // and 5 the alignment after Good.
    std::vector<int> script;  // hit die, alignment, then the domain draws
    int domain1, domain2;
    // The letter cannot be computed from the index: 1, 2 and 3 give 'a', 'b' and 'c', but War at
    // 21 has 'w' and Water at 22 has 'v'.
    char code1, code2;
    const char* name1;
    const char* name2;
    const char* alignment;
    // An index into the weapon tables, not the number drawn. The drawn 10 stands for weapon 17 +
    // 10 = 27, and that draw comes after both domains, even when War is the first of them.
    int warWeapon;  // 0: none
};

// Evil and Good each cause a fresh alignment draw right after the domain is taken, so the last
// such draw decides. In the first case the draw after Good overrides the one after Evil; in the
// last case neither domain comes up and the first draw stands.
TEST(GeneratorClassBasics, AClericDrawsTwoDifferentDomainsThatMayChangeItsAlignment) {
    // clang-format off
    const DomainCase cases[] = {
        {"Evil then Good, the second drawn again after a repeat", {5, 1, 7, 4, 7, 9, 5}, 7, 9, 'g', 'i', "Evil", "Good",
         "True Neutral", 0},
        {"Good alone", {5, 1, 9, 6, 22}, 9, 22, 'i', 'v', "Good", "Water", "Chaotic Good", 0},
        {"War gives a martial weapon", {5, 2, 21, 3, 10}, 21, 3, 'w', 'c', "War", "Chaos", "Chaotic Good", 27},
        {"neither keeps the drawn alignment", {5, 8, 1, 2}, 1, 2, 'a', 'b', "Air", "Animal", "Lawful Good", 0},
    };
    // clang-format on
    for (const DomainCase& c : cases) {
        Generation g;
        g.setClass(ClassCode::Cleric);
        g.ch.identity.raceCode = letterOf(Race::Dwarf);
        ScriptedDice dice(c.script);
        auto run = g.run(dice);
        generateClassBasics(run);
        EXPECT_TRUE(dice.usedUp()) << c.what;
        // The indices are kept in the step's own working data and the codes and names in the
        // character, so both places are checked to agree on the same two domains.
        EXPECT_EQ(g.step<ClassOptionsKeptWork>().domain1Index, c.domain1) << c.what;
        EXPECT_EQ(g.step<ClassOptionsKeptWork>().domain2Index, c.domain2) << c.what;
        EXPECT_EQ(g.ch.classes.domainCode1, c.code1) << c.what;
        EXPECT_EQ(g.ch.classes.domainCode2, c.code2) << c.what;
        EXPECT_EQ(g.ch.classes.domainName1, c.name1) << c.what;
        EXPECT_EQ(g.ch.classes.domainName2, c.name2) << c.what;
        EXPECT_EQ(g.ch.identity.alignment, c.alignment) << c.what;
        // Walks the whole table, so the test also fails if War focuses on a second weapon or if a
        // cleric without War receives a focus.
        for (int w = 1; w <= kWeaponCount; ++w) {
            const int expected = w == c.warWeapon ? 1 : 0;
            EXPECT_EQ(g.ch.feats.weaponFocusFlags[w], expected) << c.what << w;
            // The War draw counts from weapon 18, which is a draw of 1. Proficiency entries below
            // that are not compared, as the War weapon cannot fall among them.
            if (w >= 18) {
                EXPECT_EQ(g.ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric][w], expected) << c.what << w;
            }
        }
        if (c.warWeapon) {
            // Takes the table index back to the number drawn, 27 - 17 = 10.
            EXPECT_EQ(g.session.positions.itemRow, c.warWeapon - 17);
        }
    }
    // A second War cleric, this time to check the power texts. They are stored by domain position,
    // so War, drawn first, has its text at 1 and Chaos at 2.
    Generation g;
    g.setClass(ClassCode::Cleric);
    ScriptedDice dice({5, 1, 21, 3, 10});
    auto run = g.run(dice);
    generateClassBasics(run);
    EXPECT_EQ(g.ch.classes.domainPowers[1], "Free martial weapon proficiency and weapon focus.");
    EXPECT_EQ(g.ch.classes.domainPowers[2], "All chaos spells cast at +1 caster level");
    EXPECT_EQ(dice.pauses.back().base, 1667);
}

// Works out separately whether a skill is a class skill, to compare with what the generator stored
// in the slot. Both domain codes go into the lookup because a cleric's domains can add class
// skills. The class must already be set, as its row is dereferenced without a test for null.
bool isClassSkill(const Generation& g, const std::string& name) {
    // Handled before the table search, because this skill's standing is read from the price of a
    // language in the class row.
    if (name == "Speak Language") return classRow(g.ch.classes.firstClass())->languageCost == 1;
    const ClassRecord& c = g.ch.classes;
    for (int k = 1; k <= kSkillCount; ++k)
        if (g.rules.skillNames[k] == name) return skillClassFlag(k, c.firstClass(), c.domainCode1, c.domainCode2) == 1;
    ADD_FAILURE() << "not a skill: " << name;
    // ADD_FAILURE records the error but does not leave the function, so a value still has to be
    // returned.
    return false;
}

// Runs the skill draw for each class, with budgets from one small enough to reach the last-points
// rules at once up to the 52 of a clever human rogue. Since the draws are random, it checks rules
// that must hold for any outcome and not particular skills.
TEST(GeneratorSkills, FillDistinctSkillsFromTheTopAndSpendThePoints) {
    for (ClassCode code : everyClass()) {
        for (int points : {4, 12, 24, 52}) {
            for (std::uint64_t seed = 1; seed <= 25; ++seed) {
                Generation g;
                g.setClass(code);
                g.ch.identity.raceCode = letterOf(Race::Elf);
                QuickDice dice(seed);
                auto run = g.run(dice);
                // Set directly on the run, so generateClassBasics is not needed and the budget
                // does not depend on class or Intelligence.
                run.skillPoints = points;
                generateSkillsAndClassFeats(run);
                // After the draw this position holds the number of the last filled slot, and so
                // the number of skills taken.
                const int filled = g.session.positions.categoryRow;
                // An ASSERT, because the loops below use this count to index the slots.
                ASSERT_LE(filled, 16);
                std::set<std::string> names;
                int spent = 0;
                for (int k = 1; k <= filled; ++k) {
                    const SkillSlot& slot = g.ch.skills.skillSlots[k];
                    EXPECT_EQ(slot.isUsed, 1);
                    // insert reports false in second when the name is already there, which is how
                    // a skill taken twice is found.
                    EXPECT_TRUE(names.insert(slot.name).second) << "twice: " << slot.name;
                    EXPECT_EQ(slot.classSkill, isClassSkill(g, slot.name) ? 1 : 2) << slot.name;
                    // A class skill gets one rank a point and a cross-class skill one rank for two
                    // points, so 4 points are 4 ranks or 2.
                    EXPECT_EQ(slot.ranks, slot.classSkill == 1 ? slot.points : slot.points / 2) << slot.name;
                    EXPECT_GE(slot.points, 1);
                    EXPECT_LE(slot.points, 4);
                    // The key ability is looked up again by name. Skills are numbered from 1, so 0
                    // means that the name was not found.
                    int key = 0;
                    for (int s = 1; s <= kSkillCount; ++s)
                        if (g.rules.skillNames[s] == slot.name) key = s;
                    EXPECT_EQ(slot.keyAbility, key ? g.rules.skillKeyAbilities[key] : std::string("Int")) << slot.name;
                    spent += slot.points;
                }
                // Slots after the last filled one must still equal a default slot, so that nothing
                // is left behind by a draw that was given up.
                for (int k = filled + 1; k <= 44; ++k) EXPECT_EQ(g.ch.skills.skillSlots[k], SkillSlot{}) << k;
                // No point may vanish or be spent twice. Languages need their own term because
                // "Speak Language" uses no slot; without it, a run that bought languages would
                // seem to lose points.
                EXPECT_EQ(spent + g.ch.skills.languageSkillPoints + run.skillPoints, points);
                // The draw ends with no point left, with sixteen skills, or with the last point
                // that no class skill left untaken could use.
                if (filled < 16 && run.skillPoints > 0) {
                    // A remainder of 1 is the only one possible here, since 2 points would still
                    // buy a cross-class rank.
                    EXPECT_EQ(run.skillPoints, 1);
                    const SkillRow* row = g.rules.classSkillFlags.byClass(code);
                    for (int s = 1; s <= kSkillCount; ++s) {
                        if ((*row)[s] == 1) {
                            EXPECT_TRUE(names.count(g.rules.skillNames[s])) << g.rules.skillNames[s];
                        }
                    }
                }
            }
        }
    }
}

// With 52 points at 4 a skill, 13 skills use up the budget. A smaller amount taken near the end
// leaves room for more, so the count is checked as a minimum.
TEST(GeneratorSkills, ARogueWithMoreThanSixteenPointsSpendsFourAtATime) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Generation g;
        g.setClass(ClassCode::Rogue);
        g.ch.identity.raceCode = letterOf(Race::Human);
        QuickDice dice(seed);
        auto run = g.run(dice);
        run.skillPoints = 52;
        generateSkillsAndClassFeats(run);
        // Thirteen skills, or twelve and the languages "Speak Language" bought.
        EXPECT_GE(g.session.positions.categoryRow + (g.ch.skills.languageSkillPoints > 0 ? 1 : 0), 13) << seed;
        // Language points are taken off at the start because the slots do not tell when they were
        // bought. This can only make the reckoning lower than the true number of points left, so a
        // slot counted at 5 or more really was filled with at least 5 in hand.
        int left = 52 - g.ch.skills.languageSkillPoints;
        for (int k = 1; k <= g.session.positions.categoryRow; ++k) {
            const SkillSlot& slot = g.ch.skills.skillSlots[k];
            // Below 5 points the spending follows the rules for the last points and may be less
            // than 4, so those slots are not examined. Without languages the reckoning runs 52, 48
            // and so on to 8, which covers twelve slots.
            if (left >= 5) {
                EXPECT_EQ(slot.points, 4);
                EXPECT_EQ(slot.ranks, slot.classSkill == 1 ? 4 : 2);
            }
            left -= slot.points;
        }
    }
}

// "Speak Language" is a class skill of a class whose row prices a language at one skill point,
// the price of a class skill's rank (the bard's), and a cross-class skill of any other, a class
// added to the rows too. It takes no skill slot: its points buy languages, as in the Skill
// Language Selector (a class skill's 1 to 4 points drawn, a rank each; a cross-class skill's two
// a rank, 1 or 2 ranks drawn).
TEST(GeneratorSkills, SpeakLanguageIsAClassSkillWhereTheRowPricesALanguageAtOnePoint) {
    for (const ClassRow& c : kClassRows) {
        std::set<int> points;
        // "Speak Language" is one skill among many and each of its possible amounts has to be
        // seen, so many seeds are needed for each class.
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            Generation g;
            g.setClass(c.characterClass);
            QuickDice dice(seed);
            auto run = g.run(dice);
            run.skillPoints = 40;
            generateSkillsAndClassFeats(run);
            for (const SkillSlot& slot : g.ch.skills.skillSlots) EXPECT_NE(slot.name, "Speak Language");
            // Zero means that this run did not draw the skill. Putting it in the set would spoil
            // the comparison with the expected amounts.
            if (g.ch.skills.languageSkillPoints > 0) points.insert(g.ch.skills.languageSkillPoints);
        }
        // A cross-class purchase is 1 or 2 ranks at 2 points each, hence 2 or 4 and never an odd
        // amount.
        const std::set<int> expected = c.languageCost == 1 ? std::set<int>{1, 2, 3, 4} : std::set<int>{2, 4};
        EXPECT_EQ(points, expected) << c.name;
    }
}

TEST(GeneratorSkills, TheLastPointIsLeftWhenEveryClassSkillIsTaken) {
    // A sorcerer with 9 points takes its six class skills for one point each (the sixth at 4
    // points left by a 1d4 of 1), then a cross-class skill for two: one point is left that
    // only a class skill could use, and none is left to take.
    Generation g;
    g.setClass(ClassCode::Sorcerer);
    ScriptedDice dice({1, 1, 1, 1, 2, 1, 1, 3, 1, 1, 4, 1, 1, 5, 1, 1, 6, 1, 1, 8, 1, 1});
    auto run = g.run(dice);
    // The points go 9, 8, 7, 6, 5, 4, then 3 after the sixth class skill and 1 after the
    // cross-class skill at 2 points.
    run.skillPoints = 9;
    generateSkillsAndClassFeats(run);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(run.skillPoints, 1);
    // Only seven of the sixteen possible slots are filled, so the draw must have stopped because
    // nothing could be bought with the last point.
    EXPECT_EQ(g.session.positions.categoryRow, 7);
    const char* names[] = {"Bluff",      "Concentration", "Craft",   "Knowledge (arcana)",
                           "Profession", "Spellcraft",    "Appraise"};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(g.ch.skills.skillSlots[k].name, names[k - 1]);
    EXPECT_EQ(g.ch.skills.skillSlots[7].classSkill, 2);
    EXPECT_EQ(g.ch.skills.skillSlots[7].points, 2);
    EXPECT_EQ(g.ch.skills.skillSlots[7].ranks, 1);
    EXPECT_EQ(g.ch.skills.skillSlots[6].points, 1);
}

// Looks at the first skill alone, with the starting points chosen so that each rule for the amount
// spent is met at once: exactly 2, 3 or 4 points left, and 5 or more, each for a class skill and a
// cross-class one.
TEST(GeneratorSkills, CostsFollowThePointsLeft) {
    struct Cost {
        const char* what;
        ClassCode classCode;
        int points;
        std::vector<int> script;
        // The expected remainder after the first skill, not at the end of the draw. With 3 points
        // a cross-class skill takes 2 for one rank and leaves 1; with 4 it takes all of them for
        // two ranks.
        int slotPoints, slotRanks, left;
    };
    const Cost cases[] = {
        {"class skill with 2 left", ClassCode::Fighter, 2, {1, 1, 4}, 2, 2, 0},
        {"cross-class with 2 left", ClassCode::Fighter, 2, {8, 1, 2}, 2, 1, 0},
        {"class skill with 3 left takes 1d3", ClassCode::Fighter, 3, {1, 1, 4, 3}, 3, 3, 0},
        {"cross-class with 3 left", ClassCode::Fighter, 3, {9, 1, 1, 1, 1, 1}, 2, 1, 1},
        {"class skill with 4 left takes 1d4", ClassCode::Fighter, 4, {1, 1, 1, 4}, 4, 4, 0},
        {"cross-class with 4 left", ClassCode::Fighter, 4, {10, 1, 1}, 4, 2, 0},
        {"class skill with 5 or more takes the 1d4", ClassCode::Fighter, 6, {7, 1, 3, 1, 2, 1, 1}, 3, 3, 3},
        {"cross-class with 5 or more takes twice the 1d2", ClassCode::Fighter, 6, {8, 1, 2, 1, 2, 2, 1}, 4, 2, 2},
    };
    for (const Cost& c : cases) {
        Generation g;
        g.setClass(c.classCode);
        ScriptedDice dice(c.script);
        auto run = g.run(dice);
        run.skillPoints = c.points;
        // The scripted dice throw when the answers run out. Slot 1 is already filled by then and
        // can still be checked, while an exception of another type still fails the test.
        try {
            generateSkillsAndClassFeats(run);
        } catch (const std::runtime_error&) {
            // The later draws are not scripted: only the first skill is examined.
        }
        EXPECT_EQ(g.ch.skills.skillSlots[1].points, c.slotPoints) << c.what;
        EXPECT_EQ(g.ch.skills.skillSlots[1].ranks, c.slotRanks) << c.what;
        // Worked out from the slot, because run.skillPoints may already have been lowered by later
        // skills.
        EXPECT_EQ(c.points - g.ch.skills.skillSlots[1].points, c.left) << c.what;
    }
}

// The name and code expected in one feat slot. The name shown there can differ from the one in the
// feat table, as with "Light Armor Proficiency" and "Armor Proficiency (Light)".
struct SlotFeatCase {
    const char* name;
    int code;
};

// All that a class must hold after its automatic feats. The slots and the flags are listed apart
// because they use different names for the same feat and the flags have no order.
struct ClassFeatCase {
    const char* what;
    ClassCode classCode;
    // The other classes carry 'z' here, which stands for no domain. Only 'w' adds feats, the two
    // that come with War.
    char domain;  // a cleric's second domain code
    int monkBonusFeat;
    std::vector<SlotFeatCase> slots;
    int taken;
    int toChoose;  // for a non-human
    // One character for each of the 18 armor flags, the first character being flag 1. The last is
    // '1' only for the fighter.
    const char* armor;
    // Names as the feat table spells them, since featNumber turns them into flag numbers.
    std::vector<const char*> held;
    // The final value, set at the end of phase 2, which for the fighter is 1 and no longer the
    // early 0.
    int baseAttack;
};

TEST(GeneratorClassFeats, EachClassGetsItsFeatsProficienciesAndBaseAttack) {
    const SlotFeatCase simple{"Simple Weapon Proficiency", featCode(Feat::SimpleWeaponProficiency)};
    const SlotFeatCase martial{"Martial Weapon Proficiency", featCode(Feat::MartialWeaponProficiency)};
    const SlotFeatCase light{"Light Armor Proficiency", featCode(Feat::ArmorProficiencyLight)};
    const SlotFeatCase medium{"Medium Armor Proficiency", featCode(Feat::ArmorProficiencyMedium)};
    const SlotFeatCase heavy{"Heavy Armor Proficiency", featCode(Feat::ArmorProficiencyHeavy)};
    const SlotFeatCase shield{"Shield Proficiency", featCode(Feat::ShieldProficiency)};
    const std::vector<SlotFeatCase> barbarian = {simple, martial, light, medium, shield};
    const std::vector<SlotFeatCase> paladin = {simple, martial, light, medium, heavy, shield};
    // The order of these lists is the order of the slots. The fighter has the paladin's six feats
    // in the same slots and the tower shield in slot 7.
    std::vector<SlotFeatCase> fighter = paladin;
    fighter.push_back({"Tower Shield Proficiency", featCode(Feat::TowerShieldProficiency)});
    // The bard uses this list too: its slot reads "Single Martial Weapon Proficiency", but the
    // flag set is the ordinary martial one.
    const std::vector<const char*> barbarianHeld = {"Simple Weapon Proficiency", "Martial Weapon Proficiency",
                                                    "Armor Proficiency (Light)", "Armor Proficiency (Medium)",
                                                    "Shield Proficiency"};
    const std::vector<const char*> paladinHeld = {"Simple Weapon Proficiency", "Martial Weapon Proficiency",
                                                  "Armor Proficiency (Light)", "Armor Proficiency (Medium)",
                                                  "Armor Proficiency (Heavy)", "Shield Proficiency"};
    std::vector<const char*> fighterHeld = paladinHeld;
    fighterHeld.push_back("Tower Shield Proficiency");
    const std::vector<SlotFeatCase> cleric = {simple, light, medium, heavy, shield};
    std::vector<SlotFeatCase> warCleric = cleric;
    // War's feats follow the cleric's own five, in slots 6 and 7, so the earlier slots are the
    // same with and without War.
    warCleric.insert(warCleric.end(), {martial, {"Weapon Focus", featCode(Feat::WeaponFocus)}});
    const std::vector<const char*> clericHeld = {"Simple Weapon Proficiency", "Armor Proficiency (Light)",
                                                 "Armor Proficiency (Medium)", "Armor Proficiency (Heavy)",
                                                 "Shield Proficiency"};
    std::vector<const char*> warClericHeld = clericHeld;
    warClericHeld.insert(warClericHeld.end(), {"Martial Weapon Proficiency", "Weapon Focus"});

    // clang-format off
    const ClassFeatCase cases[] = {
        {"barbarian", ClassCode::Barbarian, 'z', 0, barbarian, 5, 1, "111111110000111110", barbarianHeld, 1},
        {"bard", ClassCode::Bard, 'z', 0,
         {simple, {"Single Martial Weapon Proficiency", featCode(Feat::MartialWeaponProficiency)}, light, medium, shield},
         5, 1, "111111110000111110", barbarianHeld, 0},
        {"cleric", ClassCode::Cleric, 'b', 0, cleric, 5, 1, "111111111111111110", clericHeld, 0},
        {"war cleric", ClassCode::Cleric, 'w', 0, warCleric, 7, 2, "111111111111111110", warClericHeld, 0},
        {"druid", ClassCode::Druid, 'z', 0,
         {{"Druid Class Cluster Weapon Proficiency", featCode(Feat::SimpleWeaponProficiency)},
          {"Druid Class Cluster Armor Proficiency", featCode(Feat::ArmorProficiencyLight)}, shield},
         3, 1, "110010000000010100",
         {"Druid Class Cluster Weapon Proficiency", "Druid Class Cluster Armor Proficiency", "Shield Proficiency"}, 0},
        {"fighter", ClassCode::Fighter, 'z', 0, fighter, 7, 2, "111111111111111111", fighterHeld, 1},
        {"monk", ClassCode::Monk, 'z', 2,
         {{"Monk Class Cluster Weapon Proficiency", kUnlistedFeatCode}, {"Stunning Fist", kUnlistedFeatCode}}, 2, 1,
         "000000000000000000", {"Monk Class Cluster Weapon Proficiency", "Stunning Fist"}, 0},
        {"grappling monk", ClassCode::Monk, 'z', 1,
         {{"Monk Class Cluster Weapon Proficiency", kUnlistedFeatCode},
          {"Improved Grapple", featCode(Feat::ImprovedGrapple)}},
         2, 1, "000000000000000000", {"Monk Class Cluster Weapon Proficiency", "Improved Grapple"}, 0},
        {"paladin", ClassCode::Paladin, 'z', 0, paladin, 6, 1, "111111111111111110", paladinHeld, 1},
        {"ranger", ClassCode::Ranger, 'z', 0,
         {simple, martial, light, medium, shield, {"Track", featCode(Feat::Track)}},
         6, 1, "111111110000111110",
         {"Simple Weapon Proficiency", "Martial Weapon Proficiency", "Armor Proficiency (Light)",
          "Armor Proficiency (Medium)", "Track", "Shield Proficiency"},
         1},
        {"rogue", ClassCode::Rogue, 'z', 0, {{"Rogue Class Cluster Weapon Proficiency", kUnlistedFeatCode}, light}, 2, 1,
         "111100000000000000", {"Rogue Class Cluster Weapon Proficiency", "Armor Proficiency (Light)"}, 0},
        {"sorcerer", ClassCode::Sorcerer, 'z', 0, {simple}, 1, 1, "000000000000000000",
         {"Simple Weapon Proficiency"}, 0},
        {"wizard", ClassCode::Wizard, 'z', 0, {{"Wizard Class Cluster Weapon Proficiency", kUnlistedFeatCode}, {"Scribe Scroll", featCode(Feat::ScribeScroll)}},
         2, 1,
         "000000000000000000", {"Wizard Class Cluster Weapon Proficiency", "Scribe Scroll"}, 0},
    };
    // clang-format on
    for (const ClassFeatCase& c : cases) {
        // The two races bring out different additions: the elf has weapons of its own to add to
        // the class's, and the human has one more feat to choose.
        for (Race race : {Race::Elf, Race::Human}) {
            Generation g;
            g.setClass(c.classCode);
            g.ch.identity.raceCode = letterOf(race);
            g.ch.classes.domainCode2 = c.domain;
            g.session.monkBonusFeat = c.monkBonusFeat;
            g.ch.gear.armorProficiencyFlags[18] = 1;  // replaced as a whole
            // A mark placed in the character's own copy of the class row. Finding it again in the
            // gear below shows that the generator reads the proficiencies from the character's
            // rows.
            g.ch.rulesRows.weaponProficiencyByClass.byClass(c.classCode)->operator[](60) = 1;
            // An empty script is enough because, with no skill points to spend, this step must not
            // draw at all.
            ScriptedDice dice({});
            auto run = g.run(dice);
            run.skillPoints = 0;
            generateSkillsAndClassFeats(run);

            // The expected list counts from 0 and the feat slots from 1.
            for (std::size_t k = 0; k < c.slots.size(); ++k) {
                const int slot = static_cast<int>(k) + 1;
                EXPECT_EQ(g.ch.feats.featSlots[slot].name, c.slots[k].name) << c.what << slot;
                EXPECT_EQ(g.ch.feats.featSlots[slot].code, c.slots[k].code) << c.what << slot;
            }
            // The slots after the class's feats must be untouched, so a feat too many is noticed
            // as well as a missing one.
            for (int slot = static_cast<int>(c.slots.size()) + 1; slot <= 10; ++slot)
                EXPECT_EQ(g.ch.feats.featSlots[slot], FeatSlot{}) << c.what << slot;
            EXPECT_EQ(g.ch.feats.featsTaken, c.taken) << c.what;
            EXPECT_EQ(g.ch.feats.featsToChoose, c.toChoose + (race == Race::Human ? 1 : 0)) << c.what << race;
            std::string armor;
            for (int k = 1; k <= 18; ++k) armor += g.ch.gear.armorProficiencyFlags[k] == 1 ? '1' : '0';
            EXPECT_EQ(armor, c.armor) << c.what;
            std::set<int> held;
            for (const char* name : c.held) held.insert(featNumber(g.rules, name));
            // Goes through all flags and not just the expected ones, so a flag set by mistake also
            // fails.
            for (int k = 1; k <= kFeatCount; ++k)
                EXPECT_EQ(g.ch.feats.featFlags[k], held.count(k) ? 1 : 0) << c.what << " " << g.rules.featNames[k];
            // The class's row, and an elf's weapons besides.
            WeaponRow proficient = *g.ch.rulesRows.weaponProficiencyByClass.byClass(c.classCode);
            for (int weapon : raceWeaponProficiencies(race)) proficient[weapon] = 1;
            EXPECT_EQ(g.ch.gear.classWeaponProficiency, proficient) << c.what << race;
            EXPECT_EQ(g.ch.gear.classWeaponProficiency[60], 1) << c.what;
            EXPECT_EQ(g.ch.combat.baseAttackBonus, c.baseAttack) << c.what;
        }
    }
}

// A generated character's base saves are the good saves Step Five gives the same class when
// it is made by hand, so both come out alike in the preview.
TEST(GeneratorClassBasics, BaseSavesAreTheGoodSavesStepFiveGivesTheClass) {
    for (ClassCode code : everyClass()) {
        Generation generated;
        generated.setClass(code);
        generated.ch.identity.raceCode = letterOf(Race::Elf);
        // One seed will do, because the base saves depend on the class and not on the dice.
        QuickDice dice(7);
        auto run = generated.run(dice);
        generateClassBasics(run);

        Generation byHand;
        byHand.setClass(code);
        byHand.ch.identity.raceCode = letterOf(Race::Elf);
        // Both characters have just the class and race set, so a difference can only come from the
        // two ways of working out the saves.
        deriveFinalStatistics(byHand.session, byHand.ch, ArmorClassDefault::WornArmor);
        EXPECT_EQ(generated.ch.combat.fortitudeSave, byHand.ch.combat.fortitudeSave) << code;
        EXPECT_EQ(generated.ch.combat.reflexSave, byHand.ch.combat.reflexSave) << code;
        EXPECT_EQ(generated.ch.combat.willSave, byHand.ch.combat.willSave) << code;
    }
}

// Answers draw k (counting from 0) of 1dn with k mod n + 1, so two draws in a row differ,
// and records the sides asked for.
class CountingDice : public GeneratorDice {
public:
    CountingDice() : GeneratorDice(unused_, 5000) {}
    // The answers must vary: a cleric draws again when the second domain repeats the first, and a
    // die with one fixed answer would never end that. The draw is recorded first, so size() - 1 is
    // its number from 0; the first draw gives 1, and the second gives 2 if n is at least 2.
    int draw(int n) override {
        asked.push_back(n);
        return static_cast<int>(asked.size() - 1) % n + 1;
    }
    // Sets the counter without waiting and keeps no record, as the tests with this die look only
    // at the draws.
    void pause(int base, int& counter, bool) override { counter = base; }
    std::vector<int> asked;

private:
    // Needed only to satisfy the base class constructor. Both overrides work without it.
    tk::Random unused_;
};

// Returns null for a class that is not listed, which the test below takes to mean that the class
// table's own value applies. Otherwise the pointer refers to the entry inside the list passed in.
const GeneratorClassValue* listedValue(std::span<const GeneratorClassValue> values, ClassCode classCode) {
    for (const GeneratorClassValue& v : values)
        if (v.characterClass == classCode) return &v;
    return nullptr;
}

// Phase 2 rolls the class table's hit die and sets its base saves and base attack, but for
// the classes whose own die or early base attack is listed: each listed value is what the
// generator uses and differs from the table's, for every class. The end of phase 2 sets the
// table's base attack for every class.
TEST(GeneratorClassTable, PhaseTwoFollowsTheClassTableButForItsListedValues) {
    for (const ClassRow& c : kClassRows) {
        Generation g;
        g.setClass(c.characterClass);
        g.ch.identity.raceCode = letterOf(Race::Elf);
        CountingDice dice;
        auto run = g.run(dice);
        generateClassBasics(run);
        // An ASSERT, because the first recorded draw is read next. That draw is the hit die, so
        // its number of sides tells which die was rolled.
        ASSERT_FALSE(dice.asked.empty()) << c.name;
        if (const GeneratorClassValue* die = listedValue(kGeneratorRolledHitDice, c.characterClass)) {
            // An entry equal to the table's value would be no exception at all, so the list may
            // hold only real differences.
            EXPECT_NE(die->value, c.hitDie) << c.name << ": listed, but the same as the table's";
            EXPECT_EQ(dice.asked[0], die->value) << c.name;
        } else {
            EXPECT_EQ(dice.asked[0], c.hitDie) << c.name;
        }
        if (const GeneratorClassValue* attack = listedValue(kGeneratorEarlyBaseAttacks, c.characterClass)) {
            // The same rule for the early base attack. The fighter is such a case, with 0 here and
            // 1 at the end of the phase.
            EXPECT_NE(attack->value, levelOneBaseAttack(c)) << c.name << ": listed, but the same as the table's";
            EXPECT_EQ(g.ch.combat.baseAttackBonus, attack->value) << c.name;
        } else {
            EXPECT_EQ(g.ch.combat.baseAttackBonus, levelOneBaseAttack(c)) << c.name;
        }
        EXPECT_EQ(g.ch.combat.fortitudeSave, levelOneSave(c.fortitude)) << c.name;
        EXPECT_EQ(g.ch.combat.reflexSave, levelOneSave(c.reflex)) << c.name;
        EXPECT_EQ(g.ch.combat.willSave, levelOneSave(c.will)) << c.name;

        // The same character goes on to the next step, so the check below shows the early base
        // attack being replaced by the table's. Having no points keeps the skill draw out of it.
        run.skillPoints = 0;
        generateSkillsAndClassFeats(run);
        EXPECT_EQ(g.ch.combat.baseAttackBonus, levelOneBaseAttack(c)) << c.name;

        // Changed only after the hit die was rolled, so the final hit points must be worked out
        // anew from this modifier. A wizard's d4 gives 4 - 1 = 3, whatever was rolled before.
        g.session.abilityModifiers.con = -1;
        // With no feat to choose, generateFeats has only its closing work to do, which includes
        // the final hit points.
        g.ch.feats.featsToChoose = 0;
        generateFeats(run);
        EXPECT_EQ(g.ch.combat.hitPoints, std::max(1, c.hitDie - 1)) << c.name << ": the maximum of the table's die";
    }
}

// The class feats of phase 2 are the automatic feats and armour Step Two gives (the class
// table's), slot by slot, for every class, both Monk bonus feats and a cleric with and
// without War: one feat code a feat. (Generate! used to put a bard's and a druid's Shield
// Proficiency under another feat's code and leave a wizard's Scribe Scroll without one.)
TEST(GeneratorClassTable, ClassFeatsAreTheClassTablesSlotBySlot) {
    // One way to set up a class. The bonus feat matters only to the monk and the domain only to
    // the cleric, yet both are filled in for each class.
    struct Variant {
        ClassCode classCode;
        int monkBonusFeat;
        char domain;
    };
    std::vector<Variant> variants;
    // Each class once, with the first monk feat and a domain other than War. The two lines after
    // this add the second monk feat and the War cleric.
    for (const ClassRow& c : kClassRows) variants.push_back({c.characterClass, 1, 'b'});
    variants.push_back({ClassCode::Monk, 2, 'b'});
    variants.push_back({ClassCode::Cleric, 1, 'w'});
    for (const Variant& v : variants) {
        const ClassRow& c = *classRow(v.classCode);
        const std::string who = std::string(c.name) + " " + std::to_string(v.monkBonusFeat) + v.domain;
        Generation g;
        g.setClass(v.classCode);
        g.ch.identity.raceCode = letterOf(Race::Elf);
        g.session.monkBonusFeat = v.monkBonusFeat;
        g.ch.classes.domainCode2 = v.domain;
        ScriptedDice dice({});
        auto run = g.run(dice);
        run.skillPoints = 0;
        generateSkillsAndClassFeats(run);

        // The class table's own answer for the same choices, used as the reference for slots,
        // counts and flags alike.
        const AutomaticFeats table = automaticFeats(c, v.monkBonusFeat, v.domain == 'w');
        for (int slot = 1; slot <= 10; ++slot) {
            // Stays at its default beyond the table's count, so the one loop checks both the
            // filled slots and the empty ones.
            FeatSlot expected;
            if (slot <= table.count) {
                const AutoFeat& f = table.feats[static_cast<std::size_t>(slot - 1)];
                expected = {std::string(f.name), f.code};
            }
            const FeatSlot& got = g.ch.feats.featSlots[slot];
            EXPECT_EQ(got, expected) << who << " slot " << slot << ": " << got.name << "/" << got.code;
        }
        EXPECT_EQ(g.ch.feats.featsTaken, table.count) << who;
        EXPECT_EQ(g.ch.feats.featsToChoose, table.toChoose) << who;
        // Compared as sets because the flags say only which feats are held. A missing flag and an
        // extra one both show up.
        std::set<int> flags, tableFlags;
        for (int k = 1; k <= kFeatCount; ++k)
            if (g.ch.feats.featFlags[k] != 0) flags.insert(k);
        for (const AutoFeat& f : table.inSlotOrder()) tableFlags.insert(f.flag);
        EXPECT_EQ(flags, tableFlags) << who;
        // The flags hold 1 for a proficiency while hasArmour answers yes or no, so the flag is
        // turned into a truth value before the two are compared.
        for (int k = 1; k <= 18; ++k)
            EXPECT_EQ(g.ch.gear.armorProficiencyFlags[k] == 1, hasArmour(c.armourProficiencies, k))
                << who << " armour " << k;
    }
}

}  // namespace
}  // namespace qelm
