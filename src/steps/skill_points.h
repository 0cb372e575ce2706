#pragma once
// Step Three's skill points: its sixteen rows and the recount of the points spent. The rules
// of class skills, first-level points and ranks are in rules/skill_rules.h.

#include "character/session.h"
#include "character/state.h"
#include "rules/skill_rules.h"

namespace qelm {

// Step Three uses skill slots 1 to 16, one per row of the Skill Selection window.
inline constexpr int kSkillRows = 16;

// The recount of Step Three: the four partial sums of the points of slots 1 to 16, the points
// spent (with the languages bought as skills) and the points left.
void recountSkillPoints(Session& session, CharacterState& ch);

}  // namespace qelm
