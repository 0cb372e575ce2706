// The rules of Step Three's skills: the class-skill decision, the skill points of the first
// level, the recount and the ranks that points buy.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "rules/rules_tables.h"
#include "rules/skills.h"
#include "steps/skill_points.h"

namespace {

using qelm::skillClassFlag;

struct ClassSkillCase {
    int position;
    char classCode, domain1, domain2;
    int expected;
};

TEST(ClassSkillDecision, FollowsTheClassListsTheDomainsAndTheSkillsOfEveryClass) {
    const ClassSkillCase cases[] = {
        {9, 'g', 'z', 'y', 1},  // a rogue's Disable Device
        {9, 'f', 'z', 'y', 2},  // a fighter's
        {6, 'z', 'z', 'y', 1},  // Craft holds without a class
        {6, 'w', 'z', 'y', 1},
        {33, 'z', 'z', 'y', 1},  // Profession: every class but barbarian and fighter
        {33, 'b', 'z', 'y', 2},
        {33, 'f', 'z', 'y', 2},
        {41, 'z', 'z', 'y', 1},  // Swim: every class but cleric, paladin, sorcerer, wizard
        {41, 'c', 'z', 'y', 2},
        {41, 'w', 'z', 'y', 2},
        {1, 'z', 'z', 'y', 2},  // Appraise: bard and rogue only
        // a cleric with Trickery and Air
        {3, 'c', 't', 'a', 1},
        {10, 'c', 't', 'a', 1},
        {16, 'c', 't', 'a', 1},
        {1, 'c', 't', 'a', 2},
        // Trickery as the second domain counts as well
        {16, 'c', 'a', 't', 1},
        // Knowledge (nature): Animal, Knowledge or Plant, in either domain
        {25, 'c', 'o', 'z', 1},
        {25, 'c', 'z', 'o', 1},
        {25, 'c', 'b', 'y', 1},
        {25, 'c', 'k', 'y', 1},
        {25, 'c', 't', 'y', 2},
        {25, 'd', 'z', 'y', 1},  // a druid through the class
        // the domain letters count only for a cleric
        {3, 'd', 't', 't', 2},
        {25, 'f', 'o', 'o', 2},
        // Trickery opens no other skill
        {11, 'c', 't', 't', 2},
        // positions outside the list are cross-class
        {0, 'g', 'z', 'y', 2},
        {45, 'g', 'z', 'y', 2},
    };
    for (const ClassSkillCase& c : cases)
        EXPECT_EQ(skillClassFlag(c.position, c.classCode, c.domain1, c.domain2), c.expected)
            << "skill " << c.position << " class " << c.classCode << " domains " << c.domain1 << c.domain2;
}

TEST(ClassSkillDecision, AgreesWithTheClassSkillRowsOfTheRulesTablesForEveryClass) {
    const qelm::RulesTables& rules = qelm::rulesTables();
    for (int classRow = 1; classRow <= qelm::kClassCount; ++classRow) {
        char code = qelm::kClassCodeOrder[static_cast<std::size_t>(classRow - 1)];
        for (int skill = 1; skill <= qelm::kSkillCount; ++skill) {
            int expected = rules.classSkillFlags.byOrder(classRow)[skill] == 1 ? 1 : 2;
            // letters that name no domain, so only the class decides
            EXPECT_EQ(skillClassFlag(skill, code, 'z', 'y'), expected) << "class " << code << " skill " << skill;
        }
    }
}

TEST(AbilityWrittenOut, NamesEverySkillsKeyAbility) {
    EXPECT_EQ(qelm::abilityWrittenOut("Str"), "Strength");
    EXPECT_EQ(qelm::abilityWrittenOut("Dex"), "Dexterity");
    EXPECT_EQ(qelm::abilityWrittenOut("Con"), "Constitution");
    EXPECT_EQ(qelm::abilityWrittenOut("Int"), "Intelligence");
    EXPECT_EQ(qelm::abilityWrittenOut("Wis"), "Wisdom");
    EXPECT_EQ(qelm::abilityWrittenOut("Cha"), "Charisma");
    EXPECT_EQ(qelm::abilityWrittenOut("   "), "");
    for (const qelm::SkillEntry& skill : qelm::kSkillTable)
        EXPECT_FALSE(qelm::abilityWrittenOut(skill.keyAbility).empty()) << skill.name;
}

struct PointsCase {
    char classCode;
    int intModifier;
    char raceCode;
    int expected;
};

TEST(FirstLevelSkillPoints, ClassBaseAndIntelligenceTimesFourAtLeastFourThenHumansFourMore) {
    const PointsCase cases[] = {
        {'b', 0, 'd', 16}, {'m', 1, 'e', 20},  {'d', 0, 'g', 16},  // base 4
        {'a', 0, 'n', 24}, {'r', -1, 'o', 20},                     // base 6
        {'g', 2, 'h', 44},                                         // base 8, human
        {'c', 0, 'a', 8},  {'f', 0, 'h', 12},  {'p', 3, 'd', 20},
        {'s', 0, 'x', 8},  {'w', 1, 'h', 16},  {'z', 0, 'z', 8},  // no class: base 2
        {'f', -1, 'd', 4},                                        // (2 - 1) x 4
        {'f', -2, 'd', 4},                                        // 0 becomes 4
        {'f', -3, 'd', 4},                                        // -4 becomes 4
        {'f', -2, 'h', 8},                                        // 0 becomes 4, + 4 for the human
        {'f', -3, 'h', 8},                                        // -4 becomes 4, + 4
        {'c', -5, 'h', 8},                                        // -12 becomes 4, + 4
        {'w', -1, 'h', 8},                                        // 4 + 4
    };
    for (const PointsCase& c : cases)
        EXPECT_EQ(qelm::firstLevelSkillPoints(c.classCode, c.intModifier, c.raceCode), c.expected)
            << c.classCode << " " << c.intModifier << " " << c.raceCode;
}

TEST(SkillPointRecount, SumsTheSixteenSlotsInFoursAndCountsTheLanguages) {
    qelm::Session session;
    qelm::CharacterState ch;
    ch.skills.skillPointsTotal = 20;
    ch.skills.skillSlots[1].points = 4;
    ch.skills.skillSlots[4].points = 1;
    ch.skills.skillSlots[8].points = 2;  // a free slot counts as well
    ch.skills.skillSlots[12].points = -3;
    ch.skills.skillSlots[16].points = 5;
    ch.skills.skillSlots[17].points = 9;  // beyond Step Three's rows: not counted
    ch.skills.languageSkillPoints = 2;
    qelm::recountSkillPoints(session, ch);
    EXPECT_EQ(ch.skills.slotPointSums.slots1to4, 5);
    EXPECT_EQ(ch.skills.slotPointSums.slots5to8, 2);
    EXPECT_EQ(ch.skills.slotPointSums.slots9to12, -3);
    EXPECT_EQ(ch.skills.slotPointSums.slots13to16, 5);
    EXPECT_EQ(ch.skills.skillPointsSpent, 11);
    EXPECT_EQ(session.skillPointsLeft, 9);
}

TEST(SkillPointRecount, HugeEntriesStayWithinTheWholeNumbers) {
    qelm::Session session;
    qelm::CharacterState ch;
    constexpr int kMax = std::numeric_limits<int>::max();
    ch.skills.skillPointsTotal = 8;
    for (int k = 1; k <= qelm::kSkillRows; ++k) ch.skills.skillSlots[k].points = kMax;
    qelm::recountSkillPoints(session, ch);
    EXPECT_EQ(ch.skills.slotPointSums.slots1to4, kMax);
    EXPECT_EQ(ch.skills.skillPointsSpent, kMax);
    EXPECT_EQ(session.skillPointsLeft, 8 - kMax);
    EXPECT_LT(session.skillPointsLeft, 0);

    for (int k = 1; k <= qelm::kSkillRows; ++k) ch.skills.skillSlots[k].points = std::numeric_limits<int>::min();
    qelm::recountSkillPoints(session, ch);
    EXPECT_EQ(ch.skills.skillPointsSpent, std::numeric_limits<int>::min());
    EXPECT_EQ(session.skillPointsLeft, kMax);  // far more left than spent, still a whole number
}

struct RanksCase {
    int points, classSkill, expected;
};

TEST(RanksForPoints, ClassSkillsTakeThePointsOthersHalfRoundedDown) {
    const RanksCase cases[] = {
        {8, 1, 8}, {1, 1, 1}, {-2, 1, -2}, {0, 1, 0},   {3, 1, 3}, {1, 2, 0}, {2, 2, 1},
        {3, 2, 1}, {4, 2, 2}, {-3, 2, -2}, {-1, 2, -1}, {3, 0, 1},  // an empty slot takes the cross-class rule
    };
    for (const RanksCase& c : cases)
        EXPECT_EQ(qelm::ranksForPoints(c.points, c.classSkill), c.expected)
            << c.points << " points, flag " << c.classSkill;
}

}  // namespace
