/*
 * Turns a category and a position in the equipment catalogue, both counted from 1, into a complete
 * equipment record. Price, currency and weight come from value tables that run parallel to the
 * catalogue texts, and the name comes either from the values row or from the shortened catalogue
 * text. The price is not parsed from the text, so a changed price has to be edited in both places.
 * Ammunition gets its kind and bundle size from a further parallel table.
 */
#include "rules/equipment_items.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

#include "rules/equipment.h"

namespace qelm::equipment_items {

namespace {

// An entry's values, in the order of its category's catalogue texts. An empty record name
// means the catalogue text up to its last blank and parenthesised price.
struct ItemValues {
    // Filled where the record's name differs from the shortened text, as "Block & Tackle" does for
    // "Block and Tackle (5 GP)".
    std::string_view recordName;
    int price;
    // 'g', 's' and 'c' stand for the GP, SP and CP of the texts; 'z' goes with the price 0 of the
    // free holly and mistletoe.
    char currency;
    double weight;
};

// clang-format off
constexpr ItemValues kAdventuring[] = {
    {"", 1, 's', 5}, {"", 1, 'g', 0}, {"", 5, 's', 3}, {"Block & Tackle", 5, 'g', 5}, {"", 1, 'g', 2},
    {"", 1, 'c', 0}, {"Canvas", 1, 's', 1}, {"Chain", 30, 'g', 2}, {"", 1, 'c', 0}, {"", 2, 'g', 5},
    {"", 1, 'c', 20}, {"Fish Hook", 1, 's', 0}, {"", 4, 'g', 5}, {"Flint & Steel", 1, 'g', 0}, {"", 1, 'g', 4},
    {"", 5, 's', 2}, {"Ink", 8, 'g', 0}, {"", 1, 's', 0}, {"", 5, 'c', 20}, {"", 1, 's', 1},
    {"Bullseye Lantern", 12, 'g', 3}, {"Hooded Lantern", 7, 'g', 2}, {"Lock, simple", 20, 'g', 1},
    {"", 40, 'g', 1}, {"", 80, 'g', 1}, {"Lock, amazing", 150, 'g', 1}, {"", 15, 'g', 2}, {"", 50, 'g', 2},
    {"Mirror, small steel", 10, 'g', 0.5}, {"", 1, 's', 1}, {"Paper", 4, 's', 0}, {"Parchment", 2, 's', 0},
    {"", 3, 'g', 10}, {"", 1, 's', 0.5}, {"", 2, 's', 8}, {"", 10, 'g', 20},
    {"Rations, trail (daily)", 5, 's', 1}, {"", 1, 'g', 10}, {"", 10, 'g', 5}, {"Sealing Wax (lb)", 1, 'g', 1},
    {"", 5, 's', 0}, {"", 8, 's', 0}, {"", 5, 'g', 0}, {"", 1, 'g', 10}, {"Soap (lb)", 5, 's', 1},
    {"", 2, 'g', 8}, {"", 1000, 'g', 1}, {"", 10, 'g', 20}, {"", 1, 'c', 1}, {"", 2, 'c', 1},
};
// clang-format on
// clang-format off
constexpr ItemValues kClassSkillTools[] = {
    {"Alchemist Lab", 500, 'g', 40}, {"", 5, 'g', 5}, {"", 55, 'g', 5}, {"", 80, 'g', 5}, {"", 50, 'g', 8},
    {"", 50, 'g', 1}, {"Holly & Mistletoe", 0, 'z', 0}, {"", 1, 'g', 0}, {"", 25, 'g', 1}, {"", 25, 'g', 1},
    {"", 100, 'g', 0}, {"Musical Instrument, common __________________________", 5, 'g', 3},
    {"Musical Instrument, Masterwork ___________________________", 100, 'g', 3},
    {"Scale, Merchants", 2, 'g', 1}, {"", 15, 'g', 3}, {"Thieves Tools, Common", 30, 'g', 1},
    {"", 100, 'g', 2}, {"Waterclock", 1000, 'g', 200},
};
// clang-format on
constexpr ItemValues kClothing[] = {
    {"", 1, 'g', 4},    {"", 5, 'g', 6},   {"Cold Weather Clothes", 8, 'g', 7},
    {"", 30, 'g', 6},   {"", 3, 'g', 4},   {"", 10, 'g', 8},
    {"", 5, 'g', 2},    {"", 75, 'g', 10}, {"", 1, 's', 2},
    {"", 200, 'g', 15}, {"", 5, 'g', 6},   {"", 1, 'g', 5},
};
// Only the last parenthesis is cut from a text, so "Wine, fine (bottle) (10 GP)" keeps its
// "(bottle)", while the bread needs a name of its own to become "Bread, loaf".
constexpr ItemValues kFoodDrinkLodging[] = {
    {"", 2, 's', 8},   {"", 4, 'c', 1},   {"Bread, loaf", 2, 'c', 0.5}, {"", 1, 's', 0.5},
    {"", 3, 's', 0.5}, {"", 2, 's', 1.5}, {"", 10, 'g', 1.5},
};
// clang-format off
constexpr ItemValues kMountsRelatedGear[] = {
    {"Bit & Bridle", 2, 'g', 1}, {"", 15, 'g', 200}, {"Dog, Riding ________________", 150, 'g', 0},
    {"", 8, 'g', 0}, {"", 8, 'g', 0}, {"Feed (day)", 5, 'c', 10}, {"Horse, Heavy", 200, 'g', 0},
    {"Horse, Light", 75, 'g', 0}, {"", 30, 'g', 0}, {"Warhorse, Heavy", 400, 'g', 0},
    {"Warhorse, Light", 150, 'g', 0}, {"Warpony", 100, 'g', 0}, {"Saddle, Common (Military)", 20, 'g', 30},
    {"Saddle, Common (Pack)", 5, 'g', 15}, {"Saddle, Common (Riding)", 10, 'g', 25},
    {"Saddle, Exotic (Military)", 60, 'g', 40}, {"Saddle, Exotic (Pack)", 15, 'g', 20},
    {"Saddle, Exotic (Riding)", 10, 'g', 25}, {"", 4, 'g', 8}, {"", 20, 'g', 300}, {"", 35, 'g', 400},
};
// clang-format on
// clang-format off
constexpr ItemValues kSpecialSubstances[] = {
    {"Acid (Flask)", 10, 'g', 0.5}, {"Alchemist's Fire (Flask)", 20, 'g', 0.5}, {"Antitoxin (vial)", 50, 'g', 0.5},
    {"", 25, 'g', 0.5}, {"", 20, 'g', 0.5}, {"", 2, 'g', 2}, {"Tanglefoot Bag", 50, 'g', 2}, {"", 30, 'g', 1},
    {"", 1, 'g', 0},
};
// clang-format on
constexpr ItemValues kContainers[] = {
    {"", 2, 'g', 2},          {"", 2, 'g', 30},    {"", 4, 's', 1},
    {"", 5, 's', 2},          {"", 2, 'g', 25},    {"Pouch, Belt", 1, 'g', 0.5},
    {"", 1, 's', 0.5},        {"", 4, 'g', 8},     {"", 5, 'g', 0.3},
    {"", 1, 'g', 0.5},        {"", 2, 'g', 0},     {"", 3, 'c', 0},
    {"Jug", 3, 'c', 1},       {"Mug", 2, 'c', 0},  {"Pitcher", 2, 'c', 1},
    {"Pot, Iron", 5, 's', 2}, {"Vial", 1, 'g', 0}, {"", 1, 'g', 0},
};
// With no names given, the bundle stays in the name: "Arrows (20) (1 GP)" is recorded as "Arrows
// (20)".
constexpr ItemValues kWeaponAmmunition[] = {
    {"", 1, 'g', 3}, {"", 1, 'g', 1}, {"", 1, 's', 5}, {"", 5, 's', 0.5}, {"", 1, 'g', 2}, {"", 1, 'g', 0},
};

// The ammunition kind and bundle size of the "Weapon Ammunition" entries.
struct Ammunition {
    char kind;
    int bundleSize;
};
// One row for each row of kWeaponAmmunition, in the same order, because both are read with the
// same position.
constexpr Ammunition kAmmunition[] = {{'a', 20}, {'b', 10}, {'c', 10}, {'d', 1}, {'j', 1}, {'s', 1}};
// Counted from 1 like the `category` argument, so it means index 7 of kValues.
constexpr int kAmmunitionCategory = 8;

// Same order as kEquipmentCategories, since one index reads both.
constexpr std::array<std::span<const ItemValues>, 8> kValues = {
    kAdventuring,       kClassSkillTools,   kClothing,   kFoodDrinkLodging,
    kMountsRelatedGear, kSpecialSubstances, kContainers, kWeaponAmmunition,
};

std::string recordNameOf(std::string_view catalogueText) {
    // Searching from the end keeps earlier parentheses: "Ladder (10 ft) (5 CP)" gives "Ladder (10
    // ft)". If nothing is found, the result is npos and substr returns the whole text.
    auto cut = catalogueText.rfind(" (");
    return std::string(catalogueText.substr(0, cut));
}

}  // namespace

// Throws std::out_of_range for a category or position outside the tables. For example, category 8,
// position 2 gives "Bolts (10)", 1 'g', weight 1, kind 'b' and a bundle of 10.
EquipmentRecord equipmentRecord(int category, int position) {
    if (category < 1 || category > static_cast<int>(kValues.size()))
        throw std::out_of_range("equipment category " + std::to_string(category));
    const auto values = kValues[static_cast<std::size_t>(category - 1)];
    const auto texts = kEquipmentCategories[static_cast<std::size_t>(category - 1)].entries;
    // The limit is the number of value rows, so the texts of a category must be at least as many
    // for the name lookup below to stay in range.
    if (position < 1 || position > static_cast<int>(values.size()))
        throw std::out_of_range("equipment entry " + std::to_string(category) + "." + std::to_string(position));
    const ItemValues& v = values[static_cast<std::size_t>(position - 1)];
    EquipmentRecord item;
    item.name =
        v.recordName.empty() ? recordNameOf(texts[static_cast<std::size_t>(position - 1)]) : std::string(v.recordName);
    item.price = v.price;
    item.currency = v.currency;
    item.weight = v.weight;
    // Other categories leave these three fields at the defaults of EquipmentRecord.
    if (category == kAmmunitionCategory) {
        item.isAmmunition = 'y';
        item.ammunitionKind = kAmmunition[position - 1].kind;
        item.bundleSize = kAmmunition[position - 1].bundleSize;
    }
    return item;
}

}  // namespace qelm::equipment_items
