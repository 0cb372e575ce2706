// The Roll Starting Money window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule startingMoneyModule() { return {}; }

}  // namespace qelm
