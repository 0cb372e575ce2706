// The Buy Equipment window: layout and handlers.

#include "steps/equipment_shop.h"

#include <array>
#include <string>
#include <vector>

#include "rules/equipment.h"
#include "rules/equipment_items.h"
#include "app/app.h"
#include "steps/money_purse.h"
#include "toolkit/number.h"

namespace qelm {

namespace {

using tk::Kind;
constexpr tk::Colour kWindow = 11303763;   // red 83, green 123, blue 172
constexpr tk::Colour kHeading = 11378002;  // red 82, green 157, blue 173
constexpr tk::Colour kValue = 13154615;    // red 55, green 185, blue 200
constexpr std::string_view kMoney = "equipmentMoneyGroup";

constexpr ControlSpec label(Kind kind, std::string_view name, std::string_view text, int x, int y, int w, int h,
                            tk::Colour colour, std::string_view parent = {}) {
    return {.kind = kind, .name = name, .caption = text, .parent = parent, .x = x, .y = y, .w = w, .h = h,
            .background = colour};
}
constexpr ControlSpec quantityEdit(std::string_view name, int x, int y, std::string_view hint) {
    return {.kind = Kind::EditText, .name = name, .caption = "1", .x = x, .y = y, .w = 32, .h = 20,
            .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = hint};
}

constexpr std::array kControls = {
    ControlSpec{.kind = Kind::List, .name = "List667", .caption = "Item Category", .x = 28, .y = 28, .w = 160,
                .h = 116},
    label(Kind::Group, kMoney, "Money", 344, 28, 148, 92, kWindow),
    label(Kind::LText, "equipmentGoldLabel", "Gold Pieces", 20, 16, 80, 20, kHeading, kMoney),
    label(Kind::LText, "equipmentGoldText", "", 104, 16, 28, 20, kValue, kMoney),
    label(Kind::LText, "equipmentSilverLabel", "Silver Pieces", 20, 40, 80, 20, kHeading, kMoney),
    label(Kind::LText, "equipmentSilverText", "", 104, 40, 28, 20, kValue, kMoney),
    label(Kind::LText, "equipmentCopperLabel", "Copper Pieces", 20, 64, 80, 20, kHeading, kMoney),
    label(Kind::LText, "equipmentCopperText", "", 104, 64, 28, 20, kValue, kMoney),
    label(Kind::CText, "equipmentPurchasedCaption", "Purchased Items", 344, 136, 148, 20, kHeading),
    ControlSpec{.kind = Kind::List, .name = "List668", .caption = "Item List", .x = 28, .y = 160, .w = 160, .h = 148},
    ControlSpec{.kind = Kind::List, .name = "List674", .caption = "Purchased Items", .x = 336, .y = 160, .w = 164,
                .h = 148, .hint = "This is the equipment your character owns."},
    label(Kind::CText, "equipmentBuyQuantityCaption", "Quantity", 192, 168, 44, 20, kHeading),
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton672", .caption = ">>>  Buy  >>>", .x = 244, .y = 188,
                .w = 88, .h = 28, .hint = "Click here to buy quantity of selected item."},
    quantityEdit("equipmentBuyQuantityEdit", 197, 192, "Enter quantity of item to be purchased."),
    label(Kind::CText, "equipmentSellQuantityCaption", "Quantity", 284, 240, 44, 20, kHeading),
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton673", .caption = "<<<  Sell  <<<", .x = 192, .y = 260,
                .w = 88, .h = 28, .hint = "Click here to sell quantity of selected item."},
    quantityEdit("equipmentSellQuantityEdit", 289, 264, "Enter quantity of item to be sold."),
    label(Kind::LText, "equipmentOwnedQuantityLabel", "Quantity:", 364, 312, 64, 20, kValue),
    label(Kind::CText, "equipmentOwnedQuantityText", "", 432, 312, 32, 20, kValue),
    label(Kind::LText, "equipmentDescriptionLabel", "Item Description", 36, 320, 108, 20, kHeading),
    ControlSpec{.kind = Kind::RichEdit, .name = "equipmentDescriptionBox", .x = 28, .y = 340, .w = 292, .h = 80,
                .style = tk::style::ES_NOHIDESEL},
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton671", .caption = "Finished", .x = 492, .y = 380, .w = 88,
                .h = 28},
};

constexpr std::string_view kSell = "PushButton673";
constexpr std::string_view kSellQuantity = "equipmentSellQuantityEdit";
constexpr int kItemSlots = 50;

void showEquipmentMoney(App& app) {
    showMoney(app, "equipmentGoldText", "equipmentSilverText", "equipmentCopperText");
}

int quantityIn(App& app, std::string_view edit) { return tk::toWhole(app.ui.number(edit)); }

// The category whose entries the Item List shows: the row chosen in "Item Category".
int shownCategory(App& app) { return app.ui.chosenRow("List667"); }

void List667_onChange(App& app) {
    int category = shownCategory(app);
    app.ch.work.categoryRow = category;
    if (category < 1 || category > EquipmentCatalogue::kCount) return;
    auto texts = app.rules.equipmentCatalogue.list(category);
    app.ui.clearList("List668");
    app.ui.addItem("List668", std::vector<std::string>(texts.begin(), texts.end()));
}

void List668_onChange(App& app) {
    app.ui.setEnable(kSell, false);
    int row = app.ui.chosenRow("List668");
    app.ch.work.itemRow = row;
    if (auto item = catalogueItem(shownCategory(app), row)) app.ch.work.selectedItem = *item;
}

void List674_onChange(App& app) {
    app.ui.setEnable(kSell, true);
    app.ui.setEnable(kSellQuantity, true);
    int row = app.ui.chosenRow("List674");
    app.ch.work.ownedItemRow = row;
    if (row < 1 || row > kItemSlots) return;
    app.ch.work.itemQuantityOwned = app.ch.gear.purchasedItems[row].quantity;
    app.ui.setText("equipmentOwnedQuantityText", numberText(app.ch.work.itemQuantityOwned));
}

void PushButton672_onClick(App& app) {
    CharacterState& ch = app.ch;
    ItemData& item = ch.work.selectedItem;
    // Nothing is bought before an entry of the catalogue has been chosen.
    if (item.name.empty()) return;
    int quantity = quantityIn(app, "equipmentBuyQuantityEdit");
    item.quantity = quantity;
    int cost = item.price * quantity;
    int k = 1;
    while (k <= kItemSlots && ch.gear.purchasedItems[k].isUsed == 1) ++k;
    if (k > kItemSlots) {
        app.ui.messageBox("You have too many items.", "Unable to complete purchase");
        return;
    }
    if (quantity < 1) {
        app.ui.messageBox("You must have at least 1 in the quantity field.", "Unable to complete purchase");
        return;
    }
    Purse purse = purseOf(ch);
    if (!canAfford(purse, item.currency, cost)) {
        app.ui.messageBox("You do not have enough money to purchase this item!", "Unable to complete purchase.");
        return;
    }
    PurchasedItem& slot = ch.gear.purchasedItems[k];
    static_cast<ItemData&>(slot) = item;
    slot.isUsed = 1;
    ++ch.gear.itemPurchases;
    pay(purse, item.currency, cost);
    storePurse(ch, purse);
    app.ui.addItem("List674", item.name);
    showEquipmentMoney(app);
    app.ui.setText("equipmentOwnedQuantityText", numberText(quantity));
    app.ui.setText("equipmentBuyQuantityEdit", "1");
}

void PushButton673_onClick(App& app) {
    CharacterState& ch = app.ch;
    int row = app.ui.chosenRow("List674");
    int number = quantityIn(app, kSellQuantity);
    ch.work.sellQuantity = number;
    if (row < 1 || row > kItemSlots || ch.gear.purchasedItems[row].isUsed != 1) return;
    PurchasedItem& slot = ch.gear.purchasedItems[row];
    if (number > slot.quantity) {
        app.ui.messageBox("You cannot sell more than you possess.", "Unable to sell item");
        return;
    }
    if (number == slot.quantity) {
        app.ui.deleteRow("List674", row);
        slot.quantity = 0;
        slot.isUsed = 0;
    } else {
        slot.quantity -= number;
    }
    Purse purse = purseOf(ch);
    refundGathering(purse, slot.currency, slot.price * number);
    storePurse(ch, purse);
    for (int k = 1; k < kItemSlots; ++k) {
        if (ch.gear.purchasedItems[k].isUsed != 1) {
            ch.gear.purchasedItems[k] = ch.gear.purchasedItems[k + 1];
            ch.gear.purchasedItems[k + 1].isUsed = 0;
        }
    }
    showEquipmentMoney(app);
}

void PushButton671_onClick(App& app) {
    app.ui.closeWindow("equipmentShopWindow");
    app.ui.refreshWindow("purchaseMenuWindow");
    app.ch.progress.stepFourDone = 1;
}

void setup(App& app) {
    std::vector<std::string> categories;
    for (const EquipmentCategory& c : kEquipmentCategories) categories.emplace_back(c.name);
    app.ui.clearList("List667");
    app.ui.addItem("List667", categories);
    for (std::string_view control : {kSell, kSellQuantity, std::string_view("equipmentDescriptionBox")})
        app.ui.setEnable(control, false);
}

constexpr std::array kHandlers = {
    HandlerBinding{"List667", tk::Event::Change, List667_onChange},
    HandlerBinding{"List668", tk::Event::Change, List668_onChange},
    HandlerBinding{"List674", tk::Event::Change, List674_onChange},
    HandlerBinding{"PushButton672", tk::Event::Click, PushButton672_onClick},
    HandlerBinding{"PushButton673", tk::Event::Click, PushButton673_onClick},
    HandlerBinding{"PushButton671", tk::Event::Click, PushButton671_onClick},
};

}  // namespace

std::optional<ItemData> catalogueItem(int category, int position) {
    if (category < 1 || category > static_cast<int>(kEquipmentCategories.size())) return std::nullopt;
    int size = static_cast<int>(kEquipmentCategories[static_cast<std::size_t>(category - 1)].entries.size());
    if (position < 1 || position > size) return std::nullopt;
    return itemFromRecord(equipmentRecord(category, position));
}

ItemData itemFromRecord(const EquipmentRecord& record) {
    ItemData item;
    item.name = record.name;
    item.price = record.price;
    item.currency = record.currency;
    item.weight = record.weight;
    item.isAmmunition = record.isAmmunition;
    item.ammunitionKind = record.ammunitionKind;
    item.bundleSize = record.bundleSize;
    item.constantOne = 1;
    item.quantity = 0;
    return item;
}

void openEquipmentShop(App& app) {
    app.ui.openWindow("equipmentShopWindow");
    showEquipmentMoney(app);
    bool ownsItems = false;
    for (int k = 1; k <= kItemSlots; ++k) ownsItems = ownsItems || app.ch.gear.purchasedItems[k].isUsed == 1;
    if (app.ch.progress.charactersBegun > 0 && !ownsItems) {
        app.ui.clearList("List674");
        app.ui.clearList("List668");
    }
}

WindowModule equipmentShopModule() { return {kControls, setup, kHandlers}; }

}  // namespace qelm
