#pragma once
// The Buy Equipment window as the Purchase Menu opens it.

#include <optional>
#include <string_view>

#include "app/layout.h"
#include "app/shared_records.h"
#include "character/state.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view equipmentShopWindow = "equipmentShopWindow";

// The Buy Equipment window's controls, by what they do.
struct EquipmentShopControls {
    std::string_view itemCategoryList = "List667";
    std::string_view equipmentMoneyGroup = "equipmentMoneyGroup";
    std::string_view equipmentGoldLabel = "equipmentGoldLabel";
    std::string_view equipmentGoldText = "equipmentGoldText";
    std::string_view equipmentSilverLabel = "equipmentSilverLabel";
    std::string_view equipmentSilverText = "equipmentSilverText";
    std::string_view equipmentCopperLabel = "equipmentCopperLabel";
    std::string_view equipmentCopperText = "equipmentCopperText";
    std::string_view equipmentPurchasedCaption = "equipmentPurchasedCaption";
    std::string_view itemList = "List668";
    std::string_view purchasedItemList = "List674";
    std::string_view equipmentBuyQuantityCaption = "equipmentBuyQuantityCaption";
    std::string_view buyButton = "PushButton672";
    std::string_view equipmentBuyQuantityEdit = "equipmentBuyQuantityEdit";
    std::string_view equipmentSellQuantityCaption = "equipmentSellQuantityCaption";
    std::string_view sellButton = "PushButton673";
    std::string_view equipmentSellQuantityEdit = "equipmentSellQuantityEdit";
    std::string_view equipmentOwnedQuantityLabel = "equipmentOwnedQuantityLabel";
    std::string_view equipmentOwnedQuantityText = "equipmentOwnedQuantityText";
    std::string_view equipmentDescriptionLabel = "equipmentDescriptionLabel";
    std::string_view equipmentDescriptionBox = "equipmentDescriptionBox";
    std::string_view finishedButton = "PushButton671";
};
inline constexpr EquipmentShopControls equipmentShopControls{};

struct App;
struct ItemData;

namespace equipment_shop {
WindowModule equipmentShopModule();

// What choosing entry `position` (from 1) of item category 1 to 8 puts into the selected
// item: the entry's record with quantity 0; nothing outside the catalogue.
std::optional<ItemData> catalogueItem(int category, int position);

// "Buy Items" of the Purchase Menu: opens the shop and shows the money; for a later character
// of the run who owns no item yet it empties the purchased-item and item lists.
void openEquipmentShop(App& app);
}  // namespace equipment_shop
using equipment_shop::equipmentShopModule, equipment_shop::catalogueItem, equipment_shop::openEquipmentShop;

// The equipment shop, kept for the run: the number to sell and the purse in the item's currency.
struct EquipmentShopKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int sellQuantity = 0;
    int silverInCopper = 0;
    int goldInItemCurrency = 0;
};

}  // namespace qelm
