#pragma once
// What one class level adds to the three saves and the four base attack values: each
// class's save and attack progressions, and the increase that one level brings under each.
// The rules give increases for one class level, never totals; outside levels 1 to 20 they
// give nothing.

#include <optional>
#include <string_view>

#include "common/table.h"

namespace qelm {

enum class SaveProgression { Good, Poor };
enum class AttackProgression { Full, ThreeQuarter, Half };

// The increases of the first to fourth attack at one class level.
using AttackGains = Table1<int, 4>;

struct ClassProgression {
    std::string_view className;
    SaveProgression fortitude, reflex, will;
    AttackProgression attack;
};

// The row of a class by its exact name; nothing for any other text.
std::optional<ClassProgression> findClassProgression(std::string_view className);

int goodSaveGain(int classLevel);
int poorSaveGain(int classLevel);
int saveGain(SaveProgression progression, int classLevel);

AttackGains fullAttackGains(int classLevel);
AttackGains threeQuarterAttackGains(int classLevel);
AttackGains halfAttackGains(int classLevel);
AttackGains attackGains(AttackProgression progression, int classLevel);

}  // namespace qelm
