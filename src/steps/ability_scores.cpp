// The Step Two ability scores window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule abilityScoresModule() { return {}; }

}  // namespace qelm
