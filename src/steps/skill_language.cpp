// The Skill Language Selector window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule skillLanguageModule() { return {}; }

}  // namespace qelm
