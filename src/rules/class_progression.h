#pragma once
// The save and attack progressions of the classes: the totals after a number of levels in
// one class and the increase that one level brings under each. The level-up adds increases
// for one class level, never totals; outside levels 1 to 20 they give nothing. A first-level
// character's base saves and base attack are the totals after one level.

#include "common/table.h"

namespace qelm {

enum class SaveProgression { Good, Poor };
enum class AttackProgression { Full, ThreeQuarter, Half };

// The increases of the first to fourth attack at one class level.
using AttackGains = Table1<int, 4>;

// The base save after `levels` levels in one class; 0 before the first.
constexpr int saveTotal(SaveProgression progression, int levels) {
    if (levels < 1) return 0;
    return progression == SaveProgression::Good ? 2 + levels / 2 : levels / 3;
}

// The base attack after `levels` levels in one class; 0 before the first.
constexpr int baseAttackTotal(AttackProgression progression, int levels) {
    if (levels < 1) return 0;
    switch (progression) {
        case AttackProgression::Full: return levels;
        case AttackProgression::ThreeQuarter: return 3 * levels / 4;
        case AttackProgression::Half: return levels / 2;
    }
    return 0;
}

namespace class_progression {
int goodSaveGain(int classLevel);
int poorSaveGain(int classLevel);
int saveGain(SaveProgression progression, int classLevel);

AttackGains fullAttackGains(int classLevel);
AttackGains threeQuarterAttackGains(int classLevel);
AttackGains halfAttackGains(int classLevel);
AttackGains attackGains(AttackProgression progression, int classLevel);
}  // namespace class_progression
using class_progression::goodSaveGain, class_progression::poorSaveGain, class_progression::saveGain,
    class_progression::fullAttackGains, class_progression::threeQuarterAttackGains, class_progression::halfAttackGains,
    class_progression::attackGains;

}  // namespace qelm
