// The Advancement Worksheet window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule worksheetModule() { return {}; }

}  // namespace qelm
