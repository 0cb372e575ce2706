// The Random Character Generator window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule randomGeneratorModule() { return {}; }

}  // namespace qelm
