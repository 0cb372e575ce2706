#pragma once
// What choosing an entry of the equipment shop's catalogue sets: the record behind each of
// the 141 catalogue texts of the eight item categories.

#include <optional>

namespace qelm {

struct ItemData;

// The record of entry `position` (from 1) of item category 1 to 8, with quantity 0; nothing
// outside the catalogue.
std::optional<ItemData> catalogueItem(int category, int position);

}  // namespace qelm
