#include "character/state.h"

namespace qelm {

void applyStartValues(CharacterState& ch, RulesTables& rules) {
    ch = CharacterState{};
    rules = RulesTables{};
}

}  // namespace qelm
