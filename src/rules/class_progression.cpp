/*
 * Turns the header's running totals into what one level adds, by subtracting the total one level
 * earlier. The named functions only fix the progression for saveGain and attackGains, which hold
 * the range check.
 */
#include "rules/class_progression.h"

namespace qelm::class_progression {

namespace {

constexpr int kTopClassLevel = 20;

bool inRange(int classLevel) { return classLevel >= 1 && classLevel <= kTopClassLevel; }

// Attack k (1 to 4) stands 5 below the one before it and counts only while above 0.
int attackValue(AttackProgression progression, int levels, int k) {
    int value = baseAttackTotal(progression, levels) - 5 * (k - 1);
    return value > 0 ? value : 0;
}

}  // namespace

int saveGain(SaveProgression progression, int classLevel) {
    if (!inRange(classLevel)) return 0;
    // At level 1 the earlier total is 0, so a good save gains its whole 2 at once.
    return saveTotal(progression, classLevel) - saveTotal(progression, classLevel - 1);
}
int goodSaveGain(int classLevel) { return saveGain(SaveProgression::Good, classLevel); }
int poorSaveGain(int classLevel) { return saveGain(SaveProgression::Poor, classLevel); }

AttackGains attackGains(AttackProgression progression, int classLevel) {
    AttackGains gains;
    if (!inRange(classLevel)) return gains;
    // Full progression at level 6 gives 1, 1, 0, 0: the second attack goes from 5 - 5 = 0 to 6 - 5
    // = 1.
    for (int k = 1; k <= 4; ++k)
        gains[k] = attackValue(progression, classLevel, k) - attackValue(progression, classLevel - 1, k);
    return gains;
}
AttackGains fullAttackGains(int classLevel) { return attackGains(AttackProgression::Full, classLevel); }
AttackGains threeQuarterAttackGains(int classLevel) { return attackGains(AttackProgression::ThreeQuarter, classLevel); }
AttackGains halfAttackGains(int classLevel) { return attackGains(AttackProgression::Half, classLevel); }

}  // namespace qelm::class_progression
