// The Buy Weapons window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule weaponShopModule() { return {}; }

}  // namespace qelm
