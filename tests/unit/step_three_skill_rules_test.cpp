// The rules of Step Three's skills: the class-skill decision, the skill points of the first
// level, the recount and the ranks that points buy.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "race_class_names.h"
#include "rules/rules_tables.h"
#include "rules/skills.h"
#include "steps/skill_points.h"

namespace {

using qelm::ClassCode;
using qelm::Race;
using qelm::skillClassFlag;

struct ClassSkillCase {
    int position;
    ClassCode classCode;
    char domain1, domain2;
    int expected;
};

TEST(ClassSkillDecision, FollowsTheClassListsTheDomainsAndTheSkillsOfEveryClass) {
    const ClassSkillCase cases[] = {
        {9, ClassCode::Rogue, 'z', 'y', 1},    // a rogue's Disable Device
        {9, ClassCode::Fighter, 'z', 'y', 2},  // a fighter's
        {6, ClassCode::None, 'z', 'y', 1},     // Craft holds without a class
        {6, ClassCode::Wizard, 'z', 'y', 1},
        {33, ClassCode::None, 'z', 'y', 1},  // Profession: every class but barbarian and fighter
        {33, ClassCode::Barbarian, 'z', 'y', 2},
        {33, ClassCode::Fighter, 'z', 'y', 2},
        {41, ClassCode::None, 'z', 'y', 1},  // Swim: every class but cleric, paladin, sorcerer, wizard
        {41, ClassCode::Cleric, 'z', 'y', 2},
        {41, ClassCode::Wizard, 'z', 'y', 2},
        {1, ClassCode::None, 'z', 'y', 2},  // Appraise: bard and rogue only
        // a cleric with Trickery and Air
        {3, ClassCode::Cleric, 't', 'a', 1},
        {10, ClassCode::Cleric, 't', 'a', 1},
        {16, ClassCode::Cleric, 't', 'a', 1},
        {1, ClassCode::Cleric, 't', 'a', 2},
        // Trickery as the second domain counts as well
        {16, ClassCode::Cleric, 'a', 't', 1},
        // Knowledge (nature): Animal, Knowledge or Plant, in either domain
        {25, ClassCode::Cleric, 'o', 'z', 1},
        {25, ClassCode::Cleric, 'z', 'o', 1},
        {25, ClassCode::Cleric, 'b', 'y', 1},
        {25, ClassCode::Cleric, 'k', 'y', 1},
        {25, ClassCode::Cleric, 't', 'y', 2},
        {25, ClassCode::Druid, 'z', 'y', 1},  // a druid through the class
        // the domain letters count only for a cleric
        {3, ClassCode::Druid, 't', 't', 2},
        {25, ClassCode::Fighter, 'o', 'o', 2},
        // Trickery opens no other skill
        {11, ClassCode::Cleric, 't', 't', 2},
        // positions outside the list are cross-class
        {0, ClassCode::Rogue, 'z', 'y', 2},
        {45, ClassCode::Rogue, 'z', 'y', 2},
    };
    for (const ClassSkillCase& c : cases)
        EXPECT_EQ(skillClassFlag(c.position, c.classCode, c.domain1, c.domain2), c.expected)
            << "skill " << c.position << " class " << c.classCode << " domains " << c.domain1 << c.domain2;
}

TEST(ClassSkillDecision, AgreesWithTheClassSkillRowsOfTheRulesTablesForEveryClass) {
    const qelm::RulesTables& rules = qelm::rulesTables();
    for (const qelm::ClassRow& c : qelm::kClassRows) {
        for (int skill = 1; skill <= qelm::kSkillCount; ++skill) {
            int expected = rules.classSkillFlags[c.characterClass][skill] == 1 ? 1 : 2;
            // letters that name no domain, so only the class decides
            EXPECT_EQ(skillClassFlag(skill, c.characterClass, 'z', 'y'), expected)
                << "class " << c.name << " skill " << skill;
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
    ClassCode classCode;
    int intModifier;
    Race race;
    int expected;
};

TEST(FirstLevelSkillPoints, ClassBaseAndIntelligenceTimesFourAtLeastFourThenHumansFourMore) {
    const PointsCase cases[] = {
        {ClassCode::Barbarian, 0, Race::Dwarf, 16}, {ClassCode::Monk, 1, Race::Elf, 20},
        {ClassCode::Druid, 0, Race::Gnome, 16},                                                  // base 4
        {ClassCode::Bard, 0, Race::Halfling, 24},   {ClassCode::Ranger, -1, Race::HalfOrc, 20},  // base 6
        {ClassCode::Rogue, 2, Race::Human, 44},                                                  // base 8, human
        {ClassCode::Cleric, 0, Race::HalfElf, 8},   {ClassCode::Fighter, 0, Race::Human, 12},
        {ClassCode::Paladin, 3, Race::Dwarf, 20},   {ClassCode::Sorcerer, 0, Race::Other, 8},
        {ClassCode::Wizard, 1, Race::Human, 16},    {ClassCode::None, 0, Race::None, 8},  // no class: base 2
        {ClassCode::Fighter, -1, Race::Dwarf, 4},                                         // (2 - 1) x 4
        {ClassCode::Fighter, -2, Race::Dwarf, 4},                                         // 0 becomes 4
        {ClassCode::Fighter, -3, Race::Dwarf, 4},                                         // -4 becomes 4
        {ClassCode::Fighter, -2, Race::Human, 8},  // 0 becomes 4, + 4 for the human
        {ClassCode::Fighter, -3, Race::Human, 8},  // -4 becomes 4, + 4
        {ClassCode::Cleric, -5, Race::Human, 8},   // -12 becomes 4, + 4
        {ClassCode::Wizard, -1, Race::Human, 8},   // 4 + 4
    };
    for (const PointsCase& c : cases)
        EXPECT_EQ(qelm::firstLevelSkillPoints(c.classCode, c.intModifier, c.race), c.expected)
            << c.classCode << " " << c.intModifier << " " << c.race;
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
