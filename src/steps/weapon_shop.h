#pragma once
// The Buy Weapons window as the Purchase Menu opens it.

#include "app/layout.h"

namespace qelm {

WindowModule weaponShopModule();

struct App;

// "Buy Weapons" of the Purchase Menu: sets the base attack bonus for the class, opens the
// shop and shows the money; for a later character of the run it empties the weapon list,
// lists the weapons the character owns afresh and blanks the answers of the last weapon.
void openWeaponShop(App& app);

}  // namespace qelm
