// The Buy Equipment window: layout and handlers.

#include "steps/equipment_shop.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "character/rules_records.h"
#include "rules/equipment.h"
#include "rules/equipment_items.h"
#include "steps/money_purse.h"
#include "steps/purchase_menu.h"
#include "toolkit/number.h"

namespace qelm::equipment_shop {

namespace {

using tk::Kind;
// A colour is packed as red + 256 * green + 65536 * blue; here 83 + 256 * 123 + 65536 * 172 gives
// 11303763.
constexpr tk::Colour kWindow = 11303763;   // red 83, green 123, blue 172
constexpr tk::Colour kHeading = 11378002;  // red 82, green 157, blue 173
constexpr tk::Colour kValue = 13154615;    // red 55, green 185, blue 200

// With a parent given, x and y count from that parent: the "Gold Pieces" label at 20, 16 belongs
// inside the Money group, which itself stands at 344, 28.
constexpr ControlLayout label(Kind kind, std::string_view name, std::string_view text, int x, int y, int w, int h,
                              tk::Colour colour, std::string_view parent = {}) {
    return {
        .kind = kind, .name = name, .caption = text, .parent = parent, .x = x, .y = y, .w = w, .h = h, .background = colour};
}
// Digits only and a limit of two characters keep a typed quantity at 99 or less. The caption "1"
// is the starting value, which buySelectedItem restores after a purchase.
constexpr ControlLayout quantityEdit(std::string_view name, int x, int y, std::string_view hint) {
    return {.kind = Kind::EditText,
            .name = name,
            .caption = "1",
            .x = x,
            .y = y,
            .w = 32,
            .h = 20,
            .style = tk::style::ES_NUMBER,
            .textLimit = 2,
            .hint = hint};
}

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::List, .name = equipmentShopControls.itemCategoryList, .caption = "Item Category", .x = 28, .y = 28, .w = 160,
                .h = 116},
    label(Kind::Group, equipmentShopControls.equipmentMoneyGroup, "Money", 344, 28, 148, 92, kWindow),
    label(Kind::LText, equipmentShopControls.equipmentGoldLabel, "Gold Pieces", 20, 16, 80, 20, kHeading, equipmentShopControls.equipmentMoneyGroup),
    label(Kind::LText, equipmentShopControls.equipmentGoldText, "", 104, 16, 28, 20, kValue, equipmentShopControls.equipmentMoneyGroup),
    label(Kind::LText, equipmentShopControls.equipmentSilverLabel, "Silver Pieces", 20, 40, 80, 20, kHeading, equipmentShopControls.equipmentMoneyGroup),
    label(Kind::LText, equipmentShopControls.equipmentSilverText, "", 104, 40, 28, 20, kValue, equipmentShopControls.equipmentMoneyGroup),
    label(Kind::LText, equipmentShopControls.equipmentCopperLabel, "Copper Pieces", 20, 64, 80, 20, kHeading, equipmentShopControls.equipmentMoneyGroup),
    label(Kind::LText, equipmentShopControls.equipmentCopperText, "", 104, 64, 28, 20, kValue, equipmentShopControls.equipmentMoneyGroup),
    label(Kind::CText, equipmentShopControls.equipmentPurchasedCaption, "Purchased Items", 344, 136, 148, 20, kHeading),
    ControlLayout{.kind = Kind::List, .name = equipmentShopControls.itemList, .caption = "Item List", .x = 28, .y = 160, .w = 160, .h = 148},
    ControlLayout{.kind = Kind::List, .name = equipmentShopControls.purchasedItemList, .caption = "Purchased Items", .x = 336, .y = 160, .w = 164,
                .h = 148, .hint = "This is the equipment your character owns."},
    label(Kind::CText, equipmentShopControls.equipmentBuyQuantityCaption, "Quantity", 192, 168, 44, 20, kHeading),
    ControlLayout{.kind = Kind::PushButton, .name = equipmentShopControls.buyButton, .caption = ">>>  Buy  >>>", .x = 244, .y = 188,
                .w = 88, .h = 28, .hint = "Click here to buy quantity of selected item."},
    quantityEdit(equipmentShopControls.equipmentBuyQuantityEdit, 197, 192, "Enter quantity of item to be purchased."),
    label(Kind::CText, equipmentShopControls.equipmentSellQuantityCaption, "Quantity", 284, 240, 44, 20, kHeading),
    ControlLayout{.kind = Kind::PushButton, .name = equipmentShopControls.sellButton, .caption = "<<<  Sell  <<<", .x = 192, .y = 260,
                .w = 88, .h = 28, .hint = "Click here to sell quantity of selected item."},
    quantityEdit(equipmentShopControls.equipmentSellQuantityEdit, 289, 264, "Enter quantity of item to be sold."),
    label(Kind::LText, equipmentShopControls.equipmentOwnedQuantityLabel, "Quantity:", 364, 312, 64, 20, kValue),
    label(Kind::CText, equipmentShopControls.equipmentOwnedQuantityText, "", 432, 312, 32, 20, kValue),
    label(Kind::LText, equipmentShopControls.equipmentDescriptionLabel, "Item Description", 36, 320, 108, 20, kHeading),
    ControlLayout{.kind = Kind::RichEdit, .name = equipmentShopControls.equipmentDescriptionBox, .x = 28, .y = 340, .w = 292, .h = 80,
                .style = tk::style::ES_NOHIDESEL},
    ControlLayout{.kind = Kind::PushButton, .name = equipmentShopControls.finishedButton, .caption = "Finished", .x = 492, .y = 380, .w = 88,
                .h = 28},
};
// clang-format on

constexpr int kItemSlots = 50;

// Both the buying and the selling quantity are read through here at the moment of the click, so no
// handler has to follow the typing.
int quantityIn(App& app, std::string_view edit) { return tk::toWhole(app.ui.number(edit)); }

// The category whose entries the Item List shows: the row chosen in "Item Category".
int shownCategory(App& app) { return app.ui.chosenRow(equipmentShopControls.itemCategoryList); }

// Refills the Item List from the rules' catalogue. The rows are added in catalogue order, because
// the row number later serves as the position passed to catalogueItem.
void listItemsOfCategory(App& app) {
    int category = shownCategory(app);
    // The row is recorded before the range check, so the session also learns that no category is
    // chosen (row 0).
    app.session.positions.categoryRow = category;
    // Without a valid category the Item List keeps its present entries.
    if (category < 1 || category > EquipmentCatalogue::kCount) return;
    auto texts = app.rules.equipmentCatalogue.list(category);
    app.ui.clearList(equipmentShopControls.itemList);
    app.ui.addItem(equipmentShopControls.itemList, std::vector<std::string>(texts.begin(), texts.end()));
}

// Remembers the record of the catalogue entry just chosen. Selling is switched off here because
// the user has turned to the shop's side; choosing a purchased item switches it on again.
void showChosenItem(App& app) {
    app.ui.setEnable(equipmentShopControls.sellButton, false);
    int row = app.ui.chosenRow(equipmentShopControls.itemList);
    app.session.positions.itemRow = row;
    // A row outside the catalogue leaves the previous selectedItem in place, which is why
    // buySelectedItem looks the entry up again rather than relying on it.
    if (auto item = catalogueItem(shownCategory(app), row)) app.work<EquipmentShopWork>().selectedItem = *item;
}

// Makes the chosen purchase ready to sell and shows how many of it are owned.
void showPurchasedItem(App& app) {
    EquipmentShopWork& work = app.work<EquipmentShopWork>();
    app.ui.setEnable(equipmentShopControls.sellButton, true);
    app.ui.setEnable(equipmentShopControls.equipmentSellQuantityEdit, true);
    // The list row is used directly as the index into purchasedItems, so row 3 must stand for slot
    // 3. Buying, selling and the closing of gaps all have to keep list and slots in the same
    // order.
    int row = app.ui.chosenRow(equipmentShopControls.purchasedItemList);
    app.session.positions.ownedItemRow = row;
    if (row < 1 || row > kItemSlots) return;
    work.itemQuantityOwned = app.ch.gear.purchasedItems[row].quantity;
    app.ui.setText(equipmentShopControls.equipmentOwnedQuantityText, numberText(work.itemQuantityOwned));
}

// Buys in two phases: first the checks for a chosen item, a free slot, a quantity and enough
// money, each returning on failure, then the changes to slots, purse and window. A refused
// purchase leaves the character's items and money untouched.
void buySelectedItem(App& app) {
    CharacterState& ch = app.ch;
    // This is a reference into the window's work record, so the entry and quantity written below
    // stay there even when the purchase is then refused.
    ItemData& item = app.work<EquipmentShopWork>().selectedItem;
    // The item bought is the one the Item List shows chosen now: nothing before an entry is
    // chosen, nor after another category listed its own items with none chosen.
    const std::optional<ItemData> shown =
        catalogueItem(shownCategory(app), app.ui.chosenRow(equipmentShopControls.itemList));
    if (!shown) return;
    item = *shown;
    int quantity = quantityIn(app, equipmentShopControls.equipmentBuyQuantityEdit);
    item.quantity = quantity;
    // The cost is in the item's own currency, which is why canAfford and pay are given that
    // currency too: a price of 15 and a quantity of 3 cost 45 of it.
    int cost = item.price * quantity;
    // Finds the first free slot. Slots count from 1 and used ones stand without gaps, so with
    // three items owned k stops at 4, matching the row that addItem appends to the list.
    int k = 1;
    while (k <= kItemSlots && ch.gear.purchasedItems[k].isUsed == 1) ++k;
    // When all 50 slots are used, k ends at 51, and that index must not be used.
    if (k > kItemSlots) {
        app.ui.messageBox("You have too many items.", "Unable to complete purchase");
        return;
    }
    if (quantity < 1) {
        app.ui.messageBox("You must have at least 1 in the quantity field.", "Unable to complete purchase");
        return;
    }
    // The money is handled in a Purse value, and the character's coins are written back by
    // storePurse after payment. The check has to come before the slot is filled.
    Purse purse = purseOf(ch);
    if (!canAfford(purse, item.currency, cost)) {
        app.ui.messageBox("You do not have enough money to purchase this item!", "Unable to complete purchase.");
        return;
    }
    PurchasedItem& slot = ch.gear.purchasedItems[k];
    // Assigns only the ItemData part of the slot; the mark that the slot is in use belongs to the
    // slot and is set on its own.
    static_cast<ItemData&>(slot) = item;
    slot.isUsed = 1;
    // Counts purchases made, not items held: a quantity of 5 adds one, and sellSelectedItem does
    // not lower it.
    ++ch.gear.itemPurchases;
    pay(purse, item.currency, cost);
    storePurse(ch, purse);
    app.ui.addItem(equipmentShopControls.purchasedItemList, item.name);
    showPurse(app);
    // The quantity shown is the purchase chosen's, or with none chosen the one just made's.
    if (app.ui.chosenRow(equipmentShopControls.purchasedItemList) == 0)
        app.ui.setText(equipmentShopControls.equipmentOwnedQuantityText, numberText(quantity));
    app.ui.setText(equipmentShopControls.equipmentBuyQuantityEdit, "1");
}

// Sells part or all of the chosen purchase at its full price, then closes the gap a complete sale
// leaves in the slots.
void sellSelectedItem(App& app) {
    CharacterState& ch = app.ch;
    int row = app.ui.chosenRow(equipmentShopControls.purchasedItemList);
    int number = quantityIn(app, equipmentShopControls.equipmentSellQuantityEdit);
    // Stored before the checks, so it holds the last number asked for, even if that sale was
    // refused.
    app.work<EquipmentShopKeptWork>().sellQuantity = number;
    // Row 0 means that nothing is chosen. The range test comes first so that the slot is not read
    // with an index outside 1 to 50.
    if (row < 1 || row > kItemSlots || ch.gear.purchasedItems[row].isUsed != 1) return;
    PurchasedItem& slot = ch.gear.purchasedItems[row];
    if (number > slot.quantity) {
        app.ui.messageBox("You cannot sell more than you possess.", "Unable to sell item");
        return;
    }
    // The quantity shown is the purchase's as the sale leaves it: none once it is sold whole.
    if (number == slot.quantity) {
        // Deleting the row moves the later rows up by one, and the loop further down does the same
        // to the slots, so row and slot numbers agree again.
        app.ui.deleteRow(equipmentShopControls.purchasedItemList, row);
        slot.quantity = 0;
        slot.isUsed = 0;
        app.ui.setText(equipmentShopControls.equipmentOwnedQuantityText, "");
    } else {
        slot.quantity -= number;
        app.ui.setText(equipmentShopControls.equipmentOwnedQuantityText, numberText(slot.quantity));
    }
    Purse purse = purseOf(ch);
    // The refund must come before the slots are moved: slot is a reference to a position in the
    // array, and after the move it would show the next item's price and currency. At a price of
    // 15, selling 2 returns 30.
    refundGathering(purse, slot.currency, slot.price * number);
    storePurse(ch, purse);
    // Moves each later purchase down over the free slot. With slots 1 to 4 used and 2 sold, slot 3
    // goes to 2 and slot 4 to 3, leaving 4 free. The loop ends at 49 because it reads slot k + 1.
    for (int k = 1; k < kItemSlots; ++k) {
        if (ch.gear.purchasedItems[k].isUsed != 1) {
            ch.gear.purchasedItems[k] = ch.gear.purchasedItems[k + 1];
            // Marking the source as free makes the next turn of the loop fill it in the same way.
            ch.gear.purchasedItems[k + 1].isUsed = 0;
        }
    }
    showPurse(app);
}

// Leaves the shop, has the Purchase Menu redrawn and marks step four as done, whether or not
// anything was bought.
void finishEquipmentShop(App& app) {
    app.ui.closeWindow(equipmentShopWindow);
    app.ui.refreshWindow(purchaseMenuWindow);
    app.ch.progress.stepFourDone = 1;
}

// Fills the category list in the order of kEquipmentCategories, so row 1 is the table's first
// category; catalogueItem depends on that numbering.
void setUp(App& app) {
    std::vector<std::string> categories;
    categories.reserve(kEquipmentCategories.size());
    for (const EquipmentCategory& c : kEquipmentCategories) categories.emplace_back(c.name);
    app.ui.clearList(equipmentShopControls.itemCategoryList);
    app.ui.addItem(equipmentShopControls.itemCategoryList, categories);
    // The two selling controls stay disabled until showPurchasedItem enables them for a chosen
    // purchase.
    for (std::string_view control : {equipmentShopControls.sellButton, equipmentShopControls.equipmentSellQuantityEdit,
                                     std::string_view(equipmentShopControls.equipmentDescriptionBox)})
        app.ui.setEnable(control, false);
}

constexpr std::array kHandlers = {
    HandlerBinding{equipmentShopControls.itemCategoryList, tk::Event::Change, listItemsOfCategory},
    HandlerBinding{equipmentShopControls.itemList, tk::Event::Change, showChosenItem},
    HandlerBinding{equipmentShopControls.purchasedItemList, tk::Event::Change, showPurchasedItem},
    HandlerBinding{equipmentShopControls.buyButton, tk::Event::Click, buySelectedItem},
    HandlerBinding{equipmentShopControls.sellButton, tk::Event::Click, sellSelectedItem},
    HandlerBinding{equipmentShopControls.finishedButton, tk::Event::Click, finishEquipmentShop},
};

}  // namespace

// Both numbers count from 1, as list rows do, so a list with nothing chosen gives 0 and yields no
// item.
std::optional<ItemData> catalogueItem(int category, int position) {
    if (category < 1 || category > static_cast<int>(kEquipmentCategories.size())) return std::nullopt;
    // The table itself counts from 0: category 1 is element 0. The check above keeps this index
    // within the table.
    int size = static_cast<int>(kEquipmentCategories[static_cast<std::size_t>(category - 1)].entries.size());
    if (position < 1 || position > size) return std::nullopt;
    return itemFromRecord(equipmentRecord(category, position));
}

// The window is opened first, since the calls that follow write to its controls.
void openEquipmentShop(App& app) {
    app.ui.openWindow(equipmentShopWindow);
    showPurse(app);
    bool ownsItems = false;
    // All 50 slots are examined. One used slot is enough to keep the lists as they are.
    for (int k = 1; k <= kItemSlots; ++k) ownsItems = ownsItems || app.ch.gear.purchasedItems[k].isUsed == 1;
    if (app.session.charactersBegun > 0 && !ownsItems) {
        app.ui.clearList(equipmentShopControls.purchasedItemList);
        app.ui.clearList(equipmentShopControls.itemList);
        // With the list emptied no item is chosen, nor one chosen at an earlier opening, and no
        // quantity of an earlier character's purchase shows.
        app.work<EquipmentShopWork>().selectedItem = ItemData{};
        app.ui.setText(equipmentShopControls.equipmentOwnedQuantityText, "");
    }
}

WindowModule equipmentShopModule() {
    return {kControls, setUp, kHandlers, namesOf<equipmentShopControls>(Naming::every)};
}

}  // namespace qelm::equipment_shop
