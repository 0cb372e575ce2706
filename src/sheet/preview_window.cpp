// The Character Preview window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule characterPreviewModule() { return {}; }

}  // namespace qelm
