// The Skill Selection window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule skillModule() { return {}; }

}  // namespace qelm
