// The Enter Password window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule passwordEntryModule() { return {}; }

}  // namespace qelm
