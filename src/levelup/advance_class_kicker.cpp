// The Advance Class Kicker window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule advanceClassKickerModule() { return {}; }

}  // namespace qelm
