#pragma once
// The Buy Equipment window as the Purchase Menu opens it.

#include <optional>

#include "app/layout.h"

namespace qelm {

WindowModule equipmentShopModule();

struct App;
struct ItemData;
struct EquipmentRecord;

// A catalogue record as an item the character can hold: quantity 0.
ItemData itemFromRecord(const EquipmentRecord& record);

// What choosing entry `position` (from 1) of item category 1 to 8 puts into the selected
// item: the entry's record with quantity 0; nothing outside the catalogue.
std::optional<ItemData> catalogueItem(int category, int position);

// "Buy Items" of the Purchase Menu: opens the shop and shows the money; for a later character
// of the run who owns no item yet it empties the purchased-item and item lists.
void openEquipmentShop(App& app);

}  // namespace qelm
