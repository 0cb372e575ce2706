#pragma once
// The values a catalogue entry stands for: what choosing entry c.p (category c of the eight
// in `kEquipmentCategories`, position p in it) puts into an item record.

#include <string>

namespace qelm {

struct EquipmentRecord {
    std::string name;     // the record name, without the price part of the catalogue text
    int price = 0;        // of one purchase, in `currency`
    char currency = 'z';  // g gold, s silver, c copper, z free
    double weight = 0;    // pounds of one purchase
    char isAmmunition = 'n';
    char ammunitionKind = 'z';  // a arrows, b bolts, c bullets, d dart, j javelin, s shuriken
    int bundleSize = 1;         // units one purchase gives
};

namespace equipment_items {
// Entry c.p; throws std::out_of_range for a position outside the catalogue.
EquipmentRecord equipmentRecord(int category, int position);
}  // namespace equipment_items
using equipment_items::equipmentRecord;

}  // namespace qelm
