// The Create/Change DM Password window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule passwordChangeModule() { return {}; }

}  // namespace qelm
