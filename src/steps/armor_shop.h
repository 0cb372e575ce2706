#pragma once
// The Buy Armor window as the Purchase Menu opens it.

#include "app/layout.h"

namespace qelm {

WindowModule armorShopModule();

struct App;

// "Buy Armor" of the Purchase Menu: opens the shop and shows the money; for a later character
// of the run it blanks the primary pieces and the total, empties the armour list and lists
// the pieces the character owns afresh.
void openArmorShop(App& app);

}  // namespace qelm
