#pragma once
// The eight equipment catalogues in the order of the "Item Category" list. Each entry is the
// display text of an item: its name and its price in parentheses.

#include <array>
#include <span>
#include <string_view>

namespace qelm {

struct EquipmentCategory {
    std::string_view name;  // the "Item Category" list text
    std::span<const std::string_view> entries;
};

namespace equipment {
extern const std::array<EquipmentCategory, 8> kEquipmentCategories;
}  // namespace equipment
using equipment::kEquipmentCategories;

}  // namespace qelm
