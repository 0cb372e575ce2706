// The Help window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule helpModule() { return {}; }

}  // namespace qelm
