// The Buy Equipment window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule equipmentShopModule() { return {}; }

}  // namespace qelm
