// The Buy Armor window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule armorShopModule() { return {}; }

}  // namespace qelm
