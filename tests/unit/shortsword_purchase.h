#pragma once
// Step Four's weapon shop selling weapon 24, "Sword, short", under its shop name "Shortsword":
// one bought and given the Weapon Focus (and the Weapon Finesse) left to apply. The character
// needs the gold and the focus and finesse to apply.

#include <gtest/gtest.h>

#include "app/app.h"
#include "steps/purchase_menu.h"
#include "steps/weapon_shop.h"

namespace qelm::shop_test {

// Bought and marked; the shop stays open.
inline void buyMarkedShortsword(App& app, bool finesse) {
    app.ui.openWindow(purchaseMenuWindow);
    ASSERT_TRUE(app.ui.userClick(purchaseMenuControls.buyWeaponsButton));  // "Buy Weapons"
    ASSERT_TRUE(app.ui.userChoose(weaponShopControls.weaponClassList, 3));
    ASSERT_TRUE(app.ui.userChoose(weaponShopControls.weaponList, 7));  // "Sword, short (10 GP)"
    ASSERT_TRUE(app.ui.userClick(weaponShopControls.buyButton));       // Buy
    ASSERT_TRUE(app.ui.userChoose(weaponShopControls.purchasedWeaponList, 1));
    ASSERT_TRUE(app.ui.userClick(weaponShopControls.makeFocusButton));  // Make Focus
    if (finesse) {
        ASSERT_TRUE(app.ui.userClick(weaponShopControls.makeFinesseButton));  // Make Finesse
    }
}

// Bought and marked, then the purchases finished.
inline void buyShortswordWithMarks(App& app, bool finesse) {
    buyMarkedShortsword(app, finesse);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(app.ui.userClick(weaponShopControls.finishedButton));  // Finished
    ASSERT_EQ(app.ch.gear.weaponSlots[1].name, "Shortsword");
}

}  // namespace qelm::shop_test
