// The Purchase Menu window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule purchaseMenuModule() { return {}; }

}  // namespace qelm
