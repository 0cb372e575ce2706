// The Choose Bonus Languages window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule bonusLanguageModule() { return {}; }

}  // namespace qelm
