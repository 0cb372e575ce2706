// The Multiclass Kicker window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule multiclassKickerModule() { return {}; }

}  // namespace qelm
