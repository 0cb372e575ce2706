// Phase 7 of Generate!: up to 14 random items of the equipment catalogue, some in random
// quantities, paid in gold, silver or copper with a larger coin broken when needed.

#include <string>

#include "character/rules_records.h"
#include "random/generator_run.h"
#include "rules/equipment.h"
#include "rules/equipment_items.h"

namespace qelm::generate_gear {

namespace {

// Tested against a draw of 1 to 500, so 497 to 500 end the shopping: 4 chances in 500 after each
// round.
constexpr int kStopRoll = 497;
constexpr int kMostRecords = 14;
// The generator's record names of the two musical instruments.
constexpr int kToolsCategory = 2;
constexpr int kCommonInstrument = 12, kMasterworkInstrument = 13;
const std::string kInstrumentBlank = " " + std::string(22, '_');

ItemData generatorItem(int category, int position) {
    EquipmentRecord entry = equipmentRecord(category, position);
    if (category == kToolsCategory && position == kCommonInstrument)
        entry.name = "Musical Instrument, common" + kInstrumentBlank;
    if (category == kToolsCategory && position == kMasterworkInstrument)
        entry.name = "Musical Instrument, Masterwork" + kInstrumentBlank;
    return itemFromRecord(entry);
}

}  // namespace

// Takes the cost from the purse and tells whether it was paid. Gold must exceed the cost, so a
// gold purchase leaves at least one piece. In silver and copper, a cost equal to the coins held is
// refused without breaking a larger coin. A false return can still leave coins changed, though the
// purse's total worth is the same.
bool payForGear(CharacterState& ch, int cost, char currency) {
    int& gold = ch.gear.goldPieces;
    int& silver = ch.gear.silverPieces;
    int& copper = ch.gear.copperPieces;
    switch (currency) {
        case 'g':
            if (cost >= gold) return false;
            gold -= cost;
            return true;
        case 's':
            if (cost < silver) {
                silver -= cost;
                return true;
            }
            // Two gold become 20 silver, once at most. With 5 gold and 3 silver, a cost of 15
            // leaves 3 gold and 8 silver.
            if (cost > silver && gold > 1) {
                gold -= 2;
                silver += 20;
                if (cost <= silver) {
                    silver -= cost;
                    return true;
                }
            }
            return false;
        case 'c':
            if (cost < copper) {
                copper -= cost;
                return true;
            }
            if (cost == copper) return false;
            // One gold becomes 8 silver and 20 copper, the same worth, so later copper costs find
            // silver to break.
            if (silver == 0 && gold != 0) {
                gold -= 1;
                silver += 8;
                copper += 20;
            } else if (silver > 1) {
                silver -= 2;
                copper += 20;
            } else {
                return false;
            }
            if (cost > copper) return false;
            copper -= cost;
            return true;
        default: return false;  // a free entry is never bought
    }
}

// Each round draws an item and tries to buy it; a refused one uses no record but still faces the
// stop roll. Records fill from element 1 without gaps.
void generateGear(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    int stopRoll = 0;
    int record = 1;
    std::string lastName = "     ";
    EquipmentShopWork& shop = run.step<EquipmentShopWork>();
    while (stopRoll < kStopRoll && ch.gear.goldPieces > 0 && record <= kMostRecords) {
        run.pause(66667);
        const int category = run.draw(static_cast<int>(kEquipmentCategories.size()));
        run.pause(13667);
        const int position =
            run.draw(static_cast<int>(kEquipmentCategories[static_cast<std::size_t>(category - 1)].entries.size()));
        shop.selectedItem = generatorItem(category, position);
        run.pause(2001);
        const int r = run.draw(10);
        run.pause(2001);
        shop.itemQuantityOwned = r >= 7 ? run.draw(4) : 1;
        run.pause(2001);

        ItemData& item = shop.selectedItem;
        item.quantity = 1;
        // Only cheap or non-gold items come in numbers. Three at 2 gold make a price of 6, which
        // is what gets paid.
        if (item.price <= 3 || item.currency != 'g') {
            item.quantity = shop.itemQuantityOwned;
            item.price *= shop.itemQuantityOwned;
        }
        // Only the item bought last is barred; it may return once something else has been bought.
        if (item.name != lastName && payForGear(ch, item.price, item.currency)) {
            PurchasedItem& bought = ch.gear.purchasedItems[record];
            static_cast<ItemData&>(bought) = item;
            // Back to the price of one: 6 / 3 = 2, exact because the price was multiplied by this
            // same quantity.
            bought.price = item.price / item.quantity;
            bought.isUsed = 1;
            ++record;
            lastName = item.name;
        }
        run.pause(20001);
        stopRoll = run.draw(500);
    }
}

}  // namespace qelm::generate_gear
