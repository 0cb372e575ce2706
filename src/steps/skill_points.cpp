/*
 * Recounts Step Three's skill points from the slots and checks a skill against the DM's limit. The
 * recount rewrites the stored sums from scratch, so it must run again after slot points, language
 * points or the total change.
 */
#include "steps/skill_points.h"

#include "toolkit/number.h"

namespace qelm::skill_points {

namespace {

// A sum of whole numbers worked out wide, held as a whole number saturated to the int range.
int clampToInt(long long value) { return tk::toWhole(static_cast<double>(value)); }

}  // namespace

void recountSkillPoints(Session& session, CharacterState& ch) {
    auto sum = [&](int first) {
        long long s = 0;
        for (int k = first; k < first + 4; ++k) s += ch.skills.skillSlots[k].points;
        return clampToInt(s);
    };
    ch.skills.slotPointSums.slots13to16 = sum(13);
    ch.skills.slotPointSums.slots9to12 = sum(9);
    ch.skills.slotPointSums.slots5to8 = sum(5);
    ch.skills.slotPointSums.slots1to4 = sum(1);
    const SlotPointSums& s = ch.skills.slotPointSums;
    // The partial sums may already be saturated, so they are added wide to avoid int overflow.
    ch.skills.skillPointsSpent = clampToInt(static_cast<long long>(s.slots1to4) + s.slots5to8 + s.slots9to12 +
                                            s.slots13to16 + ch.skills.languageSkillPoints);
    // Overspending gives a negative number: a total of 20 with 23 spent leaves -3.
    session.skillPointsLeft = clampToInt(static_cast<long long>(ch.skills.skillPointsTotal) - ch.skills.skillPointsSpent);
}

bool withinRankLimit(const Session& session, long long points) {
    return points <= session.dmRestrictions.maxRanksPerSkill;
}

}  // namespace qelm::skill_points
