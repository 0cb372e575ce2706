#pragma once
// The rules of skills at first level: whether a skill is a class skill for a character, the
// skill points of the first level and the ranks that points buy.

#include <string_view>

#include "rules/race_class_identity.h"

namespace qelm {

namespace skill_rules {
// The key ability of a skill written out: "Int" gives "Intelligence"; "" for anything else.
std::string_view abilityWrittenOut(std::string_view keyAbility);

// 1 when skill `position` (1..44, the order of the skill list) is a class skill for the class,
// counting the two cleric domain letters for the skills that domains open; 2 for a
// cross-class skill (also for a position outside 1..44).
int skillClassFlag(int position, ClassCode classCode, char domainCode1, char domainCode2);

// The skill points of the first level: (class base + Intelligence modifier) x 4, at least 4,
// and then the race's first-level points (a human Fighter with Intelligence 6 has 4 + 4). Step Three and
// Generate! both count them here.
int firstLevelSkillPoints(ClassCode classCode, int intModifier, Race race);

// The ranks that `points` buy: the points for a class skill (flag 1); half of them, rounded
// down, for any other flag.
int ranksForPoints(int points, int classSkill);
}  // namespace skill_rules
using skill_rules::abilityWrittenOut, skill_rules::skillClassFlag, skill_rules::firstLevelSkillPoints,
    skill_rules::ranksForPoints;

}  // namespace qelm
