#pragma once
// The Buy Equipment window as the Purchase Menu opens it.

namespace qelm {

struct App;

// "Buy Items" of the Purchase Menu: opens the shop and shows the money; for a later character
// of the run who owns no item yet it empties the purchased-item and item lists.
void openEquipmentShop(App& app);

}  // namespace qelm
