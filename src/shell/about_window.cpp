// The About window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule aboutModule() { return {}; }

}  // namespace qelm
