// The Choose Spells window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule spellChoiceModule() { return {}; }

}  // namespace qelm
