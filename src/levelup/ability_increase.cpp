// The Ability Increase window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule abilityIncreaseModule() { return {}; }

}  // namespace qelm
