// The Character Tapestry window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule tapestryModule() { return {}; }

}  // namespace qelm
