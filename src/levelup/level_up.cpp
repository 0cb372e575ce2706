// The Level Up window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule levelUpModule() { return {}; }

}  // namespace qelm
