#include "rules/ability_modifier.h"

namespace qelm {

int abilityModifier(int total) {
    if (total < 1 || total > 45) return 0;
    int difference = total - 10;
    // Integer division rounds toward zero; step down for odd negative differences.
    return difference >= 0 ? difference / 2 : -((1 - difference) / 2);
}

}  // namespace qelm
