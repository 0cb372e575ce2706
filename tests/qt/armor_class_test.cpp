// The armour class through the real widgets: what the armour shop shows while a piece is
// worn, and what Step Five shows once it is sold, both adding up with the figures the sheet
// prints beside them.

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/app.h"
#include "program_widgets.h"
#include "qt/widgets.h"
#include "sheet/preview_window.h"
#include "shell/main_window.h"
#include "steps/armor_shop.h"
#include "steps/purchase_menu.h"

namespace qelm::armor_class_test {
namespace {

// A small Rogue (size bonus 1) with Dexterity modifier +3 and 100 gold, at the Purchase Menu.
class ArmorClassWidgetsTest : public qt_test::ProgramWidgetsTest {
protected:
    ArmorClassWidgetsTest() {
        app.ch.classes.classCode = letterOf(ClassCode::Rogue);
        app.ch.identity.sizeModifier = 1;
        app.ch.gear.goldPieces = 100;
        app.ch.gear.armorProficiencyFlags[2] = 1;  // Leather
        app.session.abilityModifiers.dex = 3;
        app.ui.openWindow(mainWindow);
        app.ui.openWindow(purchaseMenuWindow);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(purchaseMenuWindow)));
    }

    void openShop() {
        click(purchaseMenuControls.buyArmorButton);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(armorShopWindow)));
    }
    // "Finished" in the shop, then "Step Five" on the main window: the preview's armour class.
    std::string stepFive() {
        click(armorShopControls.finishedButton);
        click(mainWindowControls.stepFiveButton);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(characterPreviewWindow)));
        return label(characterPreviewControls.armorClassText);
    }
    // The sheet's figures: total, armour and shield, Dexterity, size.
    std::array<int, 4> sheetFigures() const {
        const CombatValues& c = app.ch.combat;
        return {c.armorClass, c.armorAndShieldBonus, c.acDexBonus, app.ch.identity.sizeModifier};
    }
};

TEST_F(ArmorClassWidgetsTest, SoldArmourLeavesNoFiguresBehind) {
    openShop();
    choose(armorShopControls.armorCategoryList, 1);
    choose(armorShopControls.armorList, 2);  // Leather: +2, max Dex 6
    click(armorShopControls.buyButton);
    choose(armorShopControls.purchasedArmorList, 1);
    click(armorShopControls.equipAsPrimaryButton);
    EXPECT_EQ(label(armorShopControls.armorTotalAcText), "16");
    EXPECT_EQ(stepFive(), "16");
    EXPECT_EQ(sheetFigures(), (std::array{16, 2, 3, 1}));

    openShop();
    choose(armorShopControls.purchasedArmorList, 1);
    click(armorShopControls.sellButton);
    ASSERT_EQ(app.ch.gear.armorOwned, 0);
    EXPECT_EQ(stepFive(), "14");
    EXPECT_EQ(sheetFigures(), (std::array{14, 0, 3, 1}));
    // Step Five again shows the same.
    click(mainWindowControls.stepFiveButton);
    EXPECT_EQ(label(characterPreviewControls.armorClassText), "14");
    EXPECT_EQ(sheetFigures(), (std::array{14, 0, 3, 1}));
}

}  // namespace
}  // namespace qelm::armor_class_test
