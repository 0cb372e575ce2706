/*
 * Works out what a single class level adds by subtracting the running total one level earlier from
 * the total at that level. A caller looks up a class by name to learn its progressions, then
 * passes each one with a class level to the save or attack functions. The named good, poor, full,
 * three-quarter and half functions only fix the progression argument. Nothing is stored between
 * calls, so they may come in any order.
 */
#include "levelup/progression.h"

#include <array>

namespace qelm {

namespace {

constexpr int kTopClassLevel = 20;

using S = SaveProgression;
using A = AttackProgression;

// Searched in this order by the whole name, case included.
constexpr std::array<ClassProgression, 11> kClassProgressions = {{
    {"Barbarian", S::Good, S::Poor, S::Poor, A::Full},
    {"Bard", S::Poor, S::Good, S::Good, A::ThreeQuarter},
    {"Cleric", S::Good, S::Poor, S::Good, A::ThreeQuarter},
    {"Druid", S::Good, S::Poor, S::Good, A::ThreeQuarter},
    {"Fighter", S::Good, S::Poor, S::Poor, A::Full},
    {"Monk", S::Good, S::Good, S::Good, A::ThreeQuarter},
    {"Ranger", S::Good, S::Poor, S::Poor, A::Full},
    {"Rogue", S::Poor, S::Good, S::Poor, A::ThreeQuarter},
    {"Paladin", S::Good, S::Poor, S::Poor, A::Full},
    {"Sorcerer", S::Poor, S::Poor, S::Good, A::Half},
    {"Wizard", S::Poor, S::Poor, S::Good, A::Half},
}};

bool inRange(int classLevel) { return classLevel >= 1 && classLevel <= kTopClassLevel; }

// Totals after `levels` levels in one class; 0 before the first.
int saveTotal(S progression, int levels) {
    // Without this, a good save would total 2 at level 0 and level 1 would gain 0 instead of 2.
    if (levels < 1) return 0;
    // The division drops fractions, so a good save rises at even levels (level 4: 4 - 3 = 1) and a
    // poor one at multiples of three.
    return progression == S::Good ? 2 + levels / 2 : levels / 3;
}

int baseAttack(A progression, int levels) {
    if (levels < 1) return 0;
    switch (progression) {
        case A::Full: return levels;
        // Multiplies before dividing, so 3 levels give 9 / 4 = 2; dividing first would give 0.
        case A::ThreeQuarter: return 3 * levels / 4;
        case A::Half: return levels / 2;
    }
    return 0;
}

// Attack k (1 to 4) stands 5 below the one before it and counts only while above 0.
int attackValue(A progression, int levels, int k) {
    int value = baseAttack(progression, levels) - 5 * (k - 1);
    // Clamping each total keeps an attack not yet earned from adding anything: under Full, the
    // second attack is 0 at level 5 and 1 at level 6.
    return value > 0 ? value : 0;
}

}  // namespace

std::optional<ClassProgression> findClassProgression(std::string_view className) {
    for (const ClassProgression& row : kClassProgressions)
        if (row.className == className) return row;
    return std::nullopt;
}

int saveGain(SaveProgression progression, int classLevel) {
    if (!inRange(classLevel)) return 0;
    return saveTotal(progression, classLevel) - saveTotal(progression, classLevel - 1);
}
int goodSaveGain(int classLevel) { return saveGain(S::Good, classLevel); }
int poorSaveGain(int classLevel) { return saveGain(S::Poor, classLevel); }

AttackGains attackGains(AttackProgression progression, int classLevel) {
    AttackGains gains;
    if (!inRange(classLevel)) return gains;
    // Each attack is differenced on its own. Level 8 at three quarters goes from base 5 to 6, so
    // the first attack gains 1, the second goes from 0 to 1, and the other two stay at 0.
    for (int k = 1; k <= 4; ++k)
        gains[k] = attackValue(progression, classLevel, k) - attackValue(progression, classLevel - 1, k);
    return gains;
}
AttackGains fullAttackGains(int classLevel) { return attackGains(A::Full, classLevel); }
AttackGains threeQuarterAttackGains(int classLevel) { return attackGains(A::ThreeQuarter, classLevel); }
AttackGains halfAttackGains(int classLevel) { return attackGains(A::Half, classLevel); }

}  // namespace qelm
