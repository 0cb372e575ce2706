// The Feats window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule featModule() { return {}; }

}  // namespace qelm
