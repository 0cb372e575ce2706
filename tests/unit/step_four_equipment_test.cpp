// The equipment shop: the records behind the catalogue, buying with change made from larger
// coins, and selling back with small coins gathered, the slots staying in step with the list.

#include "rules/equipment.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "step_four_fixture.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/purchase_menu.h"

namespace qelm {
namespace {

using Rows = std::vector<std::string>;

TEST(StepFourEquipmentCatalogue, EveryTextHasARecordAndNothingElseHas) {
    int total = 0;
    for (int c = 1; c <= 8; ++c) {
        // The list texts set the size of each category and the records are looked up against it,
        // so a text without its record fails. Categories and positions count from 1, hence the c -
        // 1 for the array.
        int size = static_cast<int>(kEquipmentCategories[static_cast<std::size_t>(c - 1)].entries.size());
        for (int p = 1; p <= size; ++p) {
            auto item = catalogueItem(c, p);
            ASSERT_TRUE(item) << c << "." << p;
            EXPECT_FALSE(item->name.empty());
            EXPECT_EQ(item->constantOne, 1);
            EXPECT_EQ(item->quantity, 0);
            EXPECT_EQ(item->isAmmunition, c == 8 ? 'y' : 'n');
            // The currency 'z' and a price of 0 go together: an item is free exactly when it has
            // no coin.
            EXPECT_EQ(item->currency == 'z', item->price == 0);
            ++total;
        }
        // The places just outside the list on either side give no record, so the records cannot
        // run on past the texts.
        EXPECT_FALSE(catalogueItem(c, size + 1));
        EXPECT_FALSE(catalogueItem(c, 0));
    }
    // A fixed total catches an entry that is dropped or added together with its text, which the
    // checks above would let through.
    EXPECT_EQ(total, 141);
    EXPECT_FALSE(catalogueItem(0, 1));
    EXPECT_FALSE(catalogueItem(9, 1));
}

TEST(StepFourEquipmentCatalogue, RecordsOfChosenEntries) {
    struct Case {
        int category, position;
        const char* name;
        int price;
        char currency;
        double weight;
        char ammunitionKind;
        int bundleSize;
    };
    // The currency is 'g', 's' or 'c' for gold, silver and copper, and 'z' for a free item. In
    // ammunitionKind 'z' means that the item is no ammunition, and its bundle size is then 1.
    const Case cases[] = {
        {1, 1, "Bedroll", 1, 's', 5, 'z', 1},
        {1, 19, "Ladder (10 ft)", 5, 'c', 20, 'z', 1},
        {1, 45, "Soap (lb)", 5, 's', 1, 'z', 1},
        {2, 7, "Holly & Mistletoe", 0, 'z', 0, 'z', 1},
        {2, 12, "Musical Instrument, common __________________________", 5, 'g', 3, 'z', 1},
        {4, 6, "Wine, common (bottle)", 2, 's', 1.5, 'z', 1},
        {5, 12, "Warpony", 100, 'g', 0, 'z', 1},
        {5, 18, "Saddle, Exotic (Riding)", 10, 'g', 25, 'z', 1},
        {5, 19, "Saddlebags", 4, 'g', 8, 'z', 1},
        {7, 8, "Saddlebags", 4, 'g', 8, 'z', 1},
        {7, 9, "Spell Component Pouch", 5, 'g', 0.3, 'z', 1},
        {8, 1, "Arrows (20)", 1, 'g', 3, 'a', 20},
        {8, 3, "Bullets (10)", 1, 's', 5, 'c', 10},
        {8, 5, "Javelin (1)", 1, 'g', 2, 'j', 1},
    };
    for (const Case& c : cases) {
        auto item = catalogueItem(c.category, c.position);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->name, c.name);
        EXPECT_EQ(item->price, c.price);
        EXPECT_EQ(item->currency, c.currency);
        EXPECT_DOUBLE_EQ(item->weight, c.weight);
        EXPECT_EQ(item->ammunitionKind, c.ammunitionKind);
        EXPECT_EQ(item->bundleSize, c.bundleSize);
    }
    // Saddlebags are listed both with the mounts and with the containers, and the two places must
    // give the same record.
    EXPECT_EQ(catalogueItem(5, 19), catalogueItem(7, 8));
}

// Opens the shop from the purchase menu without setting a purse, so each test that buys something
// sets its own money first.
class EquipmentShop : public StepFour {
protected:
    EquipmentShop() {
        openPurchaseMenu();
        click(purchaseMenuControls.buyItemsButton);
    }
    // The category comes first because it fills the Item List in which the position is counted.
    void pick(int category, int position) {
        choose(equipmentShopControls.itemCategoryList, category);
        choose(equipmentShopControls.itemList, position);
    }
    // The quantity is passed as text because it is typed into the edit, and this also lets a test
    // compare the edit with what was typed.
    void buy(int category, int position, const char* quantity) {
        pick(category, position);
        type(equipmentShopControls.equipmentBuyQuantityEdit, quantity);
        click(equipmentShopControls.buyButton);
    }
    void sell(int row, const char* quantity) {
        choose(equipmentShopControls.purchasedItemList, row);
        type(equipmentShopControls.equipmentSellQuantityEdit, quantity);
        click(equipmentShopControls.sellButton);
    }
    // Counts by adding the marks, which are 0 or 1. It covers the whole array and not only slots 1
    // to 50, so a mark set outside the usable slots changes the count too.
    int used() const {
        int n = 0;
        for (const PurchasedItem& item : app.ch.gear.purchasedItems) n += item.isUsed;
        return n;
    }
};

TEST_F(EquipmentShop, StartsWithItsCategoriesAndSellDisabled) {
    EXPECT_EQ(rows(equipmentShopControls.itemCategoryList),
              (Rows{"Adventuring", "Class/Skill Tools", "Clothing", "Food/Drink/Lodging", "Mounts/Related Gear",
                    "Special Substances", "Containers", "Weapon Ammunition"}));
    for (std::string_view control : {equipmentShopControls.sellButton, equipmentShopControls.equipmentSellQuantityEdit,
                                     equipmentShopControls.equipmentDescriptionBox})
        EXPECT_FALSE(app.ui.isEnabled(control)) << control;
    EXPECT_EQ(text(equipmentShopControls.equipmentBuyQuantityEdit), "1");
    // Two characters make 99 the largest quantity that can be typed.
    EXPECT_EQ(app.ui.control(equipmentShopControls.equipmentBuyQuantityEdit).textLimit, 2);
}

TEST_F(EquipmentShop, CategoryFillsTheItemListAndAnItemIsChosenInTheCategoryShown) {
    choose(equipmentShopControls.itemCategoryList, 1);
    Rows adventuring = rows(equipmentShopControls.itemList);
    ASSERT_EQ(adventuring.size(), 50u);
    EXPECT_EQ(adventuring.front(), "Bedroll (1 SP)");
    EXPECT_EQ(adventuring.back(), "Whetstone (2 CP)");
    choose(equipmentShopControls.itemList, 2);
    EXPECT_EQ(app.work<EquipmentShopWork>().selectedItem.name, "Bell");
    choose(equipmentShopControls.itemCategoryList, 8);
    EXPECT_EQ(rows(equipmentShopControls.itemList).size(), 6u);
    EXPECT_EQ(app.work<EquipmentShopWork>().selectedItem.name, "Bell");  // kept until a new entry is chosen
    // Another shop's category list shares the category row; the Item List is read in its own.
    click(purchaseMenuControls.buyArmorButton);
    choose(armorShopControls.armorCategoryList, 2);
    // The first item of category 8 must be chosen although the armour shop has since set category
    // 2. Reading the category last chosen anywhere would give the wrong record.
    choose(equipmentShopControls.itemList, 1);
    EXPECT_EQ(app.work<EquipmentShopWork>().selectedItem.name, "Arrows (20)");
}

// One purchase with the purse before and after it. For a refused purchase the two are the same.
struct BuyCase {
    const char* what;
    Purse before;
    int category, position;
    const char* quantity;
    bool bought;
    Purse after;
};

TEST_F(EquipmentShop, PurchasesMakeChangeFromLargerCoins) {
    // Larger coins are broken only as needed. For 6 silver from 2 gold 3 silver, one gold makes 13
    // silver, and 7 remain. For 12 copper from 2 gold 5 copper, 205 - 12 = 193 copper, which is 1
    // gold 9 silver 3 copper.
    const BuyCase cases[] = {
        {"gold price 2, quantity 3, 5 gold", {5, 0, 0}, 1, 10, "3", false, {5, 0, 0}},
        {"gold price 2, quantity 2, 5 gold", {5, 0, 0}, 1, 10, "2", true, {1, 0, 0}},
        {"6 silver from 2 gold 3 silver", {2, 3, 0}, 4, 5, "2", true, {1, 7, 0}},
        {"10 copper from 9 copper alone", {0, 0, 9}, 1, 19, "2", false, {0, 0, 9}},
        {"12 copper from 2 gold 5 copper", {2, 0, 5}, 4, 2, "3", true, {1, 9, 3}},
        {"2 copper from a silver", {0, 1, 0}, 4, 3, "1", true, {0, 0, 8}},
        {"free holly, 99 of them", {0, 0, 0}, 2, 7, "99", true, {0, 0, 0}},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Slots and list are emptied together, because row k of the list stands for slot k. Each
        // case then buys into slot 1.
        for (PurchasedItem& item : app.ch.gear.purchasedItems) item = PurchasedItem{};
        app.ui.clearList(equipmentShopControls.purchasedItemList);
        setMoney(c.before.gold, c.before.silver, c.before.copper);
        buy(c.category, c.position, c.quantity);
        EXPECT_EQ(purse(), c.bought ? c.after : c.before);
        EXPECT_EQ(used(), c.bought ? 1 : 0);
        EXPECT_EQ(rows(equipmentShopControls.purchasedItemList).size(), c.bought ? 1u : 0u);
        if (!c.bought) {
            EXPECT_EQ(takeMessages(),
                      Rows{"Unable to complete purchase.|You do not have enough money to purchase this item!"});
            // A refusal leaves the typed quantity in place, while a purchase sets it back to 1.
            EXPECT_EQ(text(equipmentShopControls.equipmentBuyQuantityEdit), c.quantity);
            continue;
        }
        EXPECT_EQ(text(equipmentShopControls.equipmentBuyQuantityEdit), "1");
        EXPECT_EQ(text(equipmentShopControls.equipmentOwnedQuantityText), c.quantity);
        EXPECT_EQ(text(equipmentShopControls.equipmentGoldText), std::to_string(c.after.gold));
        EXPECT_EQ(text(equipmentShopControls.equipmentSilverText), std::to_string(c.after.silver));
        EXPECT_EQ(text(equipmentShopControls.equipmentCopperText), std::to_string(c.after.copper));
        // The slot holds the number bought, and the price beside it stays that of a single item,
        // so a later sale can refund any part of the holding.
        EXPECT_EQ(app.ch.gear.purchasedItems[1].quantity, std::stoi(c.quantity));
        EXPECT_EQ(app.ch.gear.purchasedItems[1].price,
                  app.work<EquipmentShopWork>().selectedItem.price);  // the price of one
    }
}

TEST_F(EquipmentShop, RefusalsComeInOrderSlotsQuantityMoney) {
    // With an empty purse and a quantity of 0, two checks would refuse at once. The message shows
    // which of them comes first.
    setMoney(0, 0, 0);
    pick(1, 2);  // Bell, 1 gold
    type(equipmentShopControls.equipmentBuyQuantityEdit, "0");
    click(equipmentShopControls.buyButton);
    EXPECT_EQ(takeMessages(), Rows{"Unable to complete purchase|You must have at least 1 in the quantity field."});
    // The refused quantity must not be written into the chosen item.
    EXPECT_EQ(app.work<EquipmentShopWork>().selectedItem.quantity, 0);
    // Marking all 50 slots as used makes the slot check fail as well, and its message has to come
    // before the one about the quantity.
    for (int k = 1; k <= 50; ++k) app.ch.gear.purchasedItems[k].isUsed = 1;
    click(equipmentShopControls.buyButton);
    EXPECT_EQ(takeMessages(), Rows{"Unable to complete purchase|You have too many items."});
    // Slot 51 lies beyond the usable ones and must stay empty when the shop is full.
    EXPECT_EQ(app.ch.gear.purchasedItems[51].isUsed, 0);
}

TEST_F(EquipmentShop, NothingIsBoughtBeforeAnEntryIsChosen) {
    // There is money enough, so it is the missing choice that stops the purchase and not the
    // price.
    setMoney(5, 0, 0);
    click(equipmentShopControls.buyButton);
    EXPECT_EQ(used(), 0);
    EXPECT_TRUE(rows(equipmentShopControls.purchasedItemList).empty());
    EXPECT_TRUE(takeMessages().empty());
}

// An item chosen, then another category chosen: the Item List shows that category's items with
// none chosen, and "Buy" buys nothing until one is.
TEST_F(EquipmentShop, AnotherCategoryChosenLeavesNoItemToBuy) {
    setMoney(5, 0, 0);
    pick(1, 2);  // Bell
    // The new category refills the Item List with no row chosen. The bell is still in the work
    // record, so Buy has to go by the row and not by that record.
    choose(equipmentShopControls.itemCategoryList, 8);
    click(equipmentShopControls.buyButton);
    EXPECT_EQ(used(), 0);
    EXPECT_TRUE(rows(equipmentShopControls.purchasedItemList).empty());
    EXPECT_EQ(purse(), (Purse{5, 0, 0}));
    // Choosing a row in the new category is enough to make Buy work again.
    choose(equipmentShopControls.itemList, 5);  // Javelin (1)
    click(equipmentShopControls.buyButton);
    EXPECT_EQ(rows(equipmentShopControls.purchasedItemList), Rows{"Javelin (1)"});
}

TEST_F(EquipmentShop, SellingBackGathersCoinsAndClosesUpTheSlots) {
    // A (price 2 gold, 3 held), B (7 silver, 2 held), C (4 copper, 5 held); 10 gold 9 silver 9 copper.
    auto stock = [&] {
        // Every case starts from the same three holdings. Slots and list rows are filled in the
        // same order, since a sale finds the slot by the row chosen.
        for (PurchasedItem& item : app.ch.gear.purchasedItems) item = PurchasedItem{};
        app.ui.clearList(equipmentShopControls.purchasedItemList);
        const std::pair<int, char> prices[] = {{2, 'g'}, {7, 's'}, {4, 'c'}};
        const int held[] = {3, 2, 5};
        const char* names[] = {"A", "B", "C"};
        for (int k = 1; k <= 3; ++k) {
            PurchasedItem& item = app.ch.gear.purchasedItems[k];
            item.name = names[k - 1];
            item.price = prices[k - 1].first;
            item.currency = prices[k - 1].second;
            item.quantity = held[k - 1];
            item.isUsed = 1;
            app.ui.addItem(equipmentShopControls.purchasedItemList, item.name);
        }
        setMoney(10, 9, 9);
        // The gold text is blanked so that a sale, which writes it again, can be told from a
        // refusal, which leaves it alone.
        app.ui.setText(equipmentShopControls.equipmentGoldText, "");
    };
    struct SellCase {
        int row;
        const char* quantity;
        Purse after;
        Rows left;
        bool refused;
    };
    // Smaller coins are gathered into larger ones. Two B give 14 silver, and with the 9 held that
    // is 23, or 2 gold 3 silver. Five C give 20 copper, and 29 copper are 2 silver 9 copper; the
    // 11 silver then become 1 gold 1 silver. A quantity of 0 changes nothing but is not refused.
    const SellCase cases[] = {
        {1, "1", {12, 9, 9}, {"A", "B", "C"}, false}, {1, "3", {16, 9, 9}, {"B", "C"}, false},
        {2, "2", {12, 3, 9}, {"A", "C"}, false},      {3, "5", {11, 1, 9}, {"A", "B"}, false},
        {3, "6", {10, 9, 9}, {"A", "B", "C"}, true},  {2, "0", {10, 9, 9}, {"A", "B", "C"}, false},
    };
    for (const SellCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " x " + c.quantity);
        stock();
        sell(c.row, c.quantity);
        EXPECT_EQ(purse(), c.after);
        EXPECT_EQ(rows(equipmentShopControls.purchasedItemList), c.left);
        Rows inSlots;
        // The slots from 1 on must hold the same names in the same order as the list, with no gap
        // where a holding was sold whole.
        for (int k = 1; k <= static_cast<int>(c.left.size()); ++k) {
            EXPECT_EQ(app.ch.gear.purchasedItems[k].isUsed, 1);
            inSlots.push_back(app.ch.gear.purchasedItems[k].name);
        }
        EXPECT_EQ(inSlots, c.left);
        // The total shows that no slot beyond the remaining items is still marked as used.
        EXPECT_EQ(used(), static_cast<int>(c.left.size()));
        EXPECT_EQ(text(equipmentShopControls.equipmentGoldText), c.refused ? "" : std::to_string(c.after.gold));
        EXPECT_EQ(takeMessages(),
                  c.refused ? Rows{"Unable to sell item|You cannot sell more than you possess."} : Rows{});
    }
}

TEST_F(EquipmentShop, FiftyPurchasesThenASaleMakesRoomAtTheEnd) {
    setMoney(0, 0, 0);
    pick(2, 7);  // free holly
    // The entry stays chosen and the quantity returns to 1 after each purchase, so repeated clicks
    // are enough.
    for (int k = 0; k < 50; ++k) click(equipmentShopControls.buyButton);
    ASSERT_EQ(used(), 50);
    click(equipmentShopControls.buyButton);
    EXPECT_EQ(takeMessages(), Rows{"Unable to complete purchase|You have too many items."});
    // All 50 items are alike, so one is renamed to make the move from slot 2 to slot 1 visible.
    app.ch.gear.purchasedItems[2].name = "second";
    sell(1, "1");
    EXPECT_EQ(used(), 49);
    EXPECT_EQ(app.ch.gear.purchasedItems[1].name, "second");
    EXPECT_EQ(app.ch.gear.purchasedItems[50].isUsed, 0);
    setMoney(1, 0, 0);
    pick(1, 2);
    click(equipmentShopControls.buyButton);
    // The sale freed the slot at the end, so the new item goes there and is also the last row of
    // the list.
    EXPECT_EQ(app.ch.gear.purchasedItems[50].name, "Bell");
    EXPECT_EQ(app.ch.gear.purchasedItems[50].isUsed, 1);
    EXPECT_EQ(rows(equipmentShopControls.purchasedItemList).size(), 50u);
    EXPECT_EQ(rows(equipmentShopControls.purchasedItemList).back(), "Bell");
    EXPECT_EQ(app.ch.gear.purchasedItems[51].isUsed, 0);
}

TEST_F(EquipmentShop, ThePreviewListsOnlyTheItemsStillOwned) {
    setMoney(1, 0, 0);
    pick(1, 2);  // a bell into slot 1
    click(equipmentShopControls.buyButton);
    pick(2, 7);  // then free holly into the other 49
    for (int k = 0; k < 49; ++k) click(equipmentShopControls.buyButton);
    ASSERT_EQ(used(), 50);
    // The last slot sold whole is freed with its name; then the first: every slot moves up
    // and the last keeps the name of the item now in slot 49.
    sell(50, "1");
    ASSERT_EQ(app.ch.gear.purchasedItems[50].isUsed, 0);
    // The name left in the freed slot is what this test depends on: a slot can have a name and yet
    // hold nothing.
    ASSERT_FALSE(app.ch.gear.purchasedItems[50].name.empty());
    sell(1, "1");
    ASSERT_EQ(used(), 48);
    ASSERT_EQ(app.ch.gear.purchasedItems[50].name, app.ch.gear.purchasedItems[49].name);
    app.ui.openWindow(characterPreviewWindow);
    click(characterPreviewControls.pageTwoButton);
    // Slots 49 and 50 are free now but still have names. A preview that went by the name would
    // list 50 rows, so it has to go by isUsed.
    EXPECT_EQ(rows(previewPage2Controls.equipmentList), rows(equipmentShopControls.purchasedItemList));
    EXPECT_EQ(rows(previewPage2Controls.equipmentList).size(), 48u);
}

TEST_F(EquipmentShop, PickingAPurchaseShowsItsQuantityAndEnablesSelling) {
    setMoney(10, 0, 0);
    buy(7, 1, "3");
    // The purchase has already written 3 here. Blanking it makes sure that the 3 below comes from
    // picking the row.
    app.ui.setText(equipmentShopControls.equipmentOwnedQuantityText, "");
    choose(equipmentShopControls.purchasedItemList, 1);
    EXPECT_EQ(text(equipmentShopControls.equipmentOwnedQuantityText), "3");
    EXPECT_TRUE(app.ui.isEnabled(equipmentShopControls.sellButton));
    EXPECT_TRUE(app.ui.isEnabled(equipmentShopControls.equipmentSellQuantityEdit));
    sell(1, "1");
    EXPECT_EQ(text(equipmentShopControls.equipmentOwnedQuantityText), "2");  // what the sale leaves
    // This sells the 2 that are left, so the holding is gone and its row with it.
    sell(1, "2");
    EXPECT_EQ(text(equipmentShopControls.equipmentOwnedQuantityText), "");  // sold whole: none shows
    choose(equipmentShopControls.itemList, 2);
    // Choosing an item for sale disables Sell but leaves the quantity edit beside it enabled.
    EXPECT_FALSE(app.ui.isEnabled(equipmentShopControls.sellButton));
    EXPECT_TRUE(app.ui.isEnabled(equipmentShopControls.equipmentSellQuantityEdit));
}

TEST_F(EquipmentShop, FinishedAndReopeningForALaterCharacter) {
    setMoney(10, 0, 0);
    buy(7, 1, "1");
    buy(7, 2, "1");
    click(equipmentShopControls.finishedButton);
    EXPECT_EQ(app.ch.progress.stepFourDone, 1);
    EXPECT_FALSE(app.ui.isOpen(equipmentShopWindow));
    EXPECT_TRUE(app.ui.isOpen(purchaseMenuWindow));
    // Makes the reopened shop take the character for a later one, whose purchases are to be shown.
    app.session.charactersBegun = 1;
    click(purchaseMenuControls.buyItemsButton);
    // The list is filled from the slots on opening, in slot order.
    EXPECT_EQ(rows(equipmentShopControls.purchasedItemList), (Rows{"Backpack", "Barrel"}));
    // Only the slots are emptied here, so the list can be empty below only if reopening builds it
    // anew and does not keep the old rows.
    for (PurchasedItem& item : app.ch.gear.purchasedItems) item = PurchasedItem{};
    click(equipmentShopControls.finishedButton);
    click(purchaseMenuControls.buyItemsButton);
    EXPECT_TRUE(rows(equipmentShopControls.purchasedItemList).empty());
    EXPECT_TRUE(rows(equipmentShopControls.itemList).empty());
}

}  // namespace
}  // namespace qelm
