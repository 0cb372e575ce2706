// The Step Two class tabs window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule classTabsModule() { return {}; }

}  // namespace qelm
