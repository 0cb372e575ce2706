// The DM Preferences window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule dmPreferencesModule() { return {}; }

}  // namespace qelm
