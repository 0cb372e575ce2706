#pragma once
// Step Three's skill points: its sixteen rows and the recount of the points spent. The rules
// of class skills, first-level points and ranks are in rules/skill_rules.h.

#include <string_view>

#include "character/session.h"
#include "character/state.h"
#include "rules/skill_rules.h"

namespace qelm {

// Step Three uses skill slots 1 to 16, one per row of the Skill Selection window.
inline constexpr int kSkillRows = 16;

namespace skill_points {
// The recount of Step Three: the four partial sums of the points of slots 1 to 16, the points
// spent (with the languages bought as skills) and the points left.
void recountSkillPoints(Session& session, CharacterState& ch);

// Whether `points` on one skill stay within the most the DM lets a skill take
// (`maxRanksPerSkill`), counted in skill points: a cross-class rank costs two. The languages
// bought with "Speak Language" are one skill's points, a rank a language at the class's price
// of a language ("Speak Language" is a class skill of the classes that pay 1).
bool withinRankLimit(const Session& session, long long points);
}  // namespace skill_points
using skill_points::recountSkillPoints, skill_points::withinRankLimit;

// What Step Three says of a skill past that limit, in the Skill Selection window and in the
// Skill Language Selector alike.
inline constexpr std::string_view kTooManyRanksText = "You have too many ranks assigned to a skill.";
inline constexpr std::string_view kTooManyRanksTitle = "Too many ranks on one skill.";

}  // namespace qelm
