// The weapon shop through its real widgets: each row of "Purchased Weapons" is a weapon of its
// own, also when two weapons share a name, and a full shop refuses a ninth weapon.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "qt/front_end.h"
#include "qt/widgets.h"

#include "app/layout.h"
#include "program_widgets.h"
#include "shell/main_window.h"
#include "steps/purchase_menu.h"
#include "steps/weapon_shop.h"
#include "unit/race_class_names.h"

namespace {

using qelm::ClassCode;
using qelm::letterOf;
using qelm::Race;

using qelm::qt::FrontEnd;

class WeaponShopTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    WeaponShopTest() {
        app.ch.classes.classCode = letterOf(ClassCode::Ranger);
        app.ch.gear.goldPieces = 40;
        app.ch.feats.focusApplications = 1;
        app.session.abilityModifiers.str = 2;
        app.ui.openWindow(qelm::purchaseMenuWindow);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::purchaseMenuWindow)));
        click(qelm::purchaseMenuControls.buyWeaponsButton);  // "Buy Weapons"
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::weaponShopWindow)));
    }

    void buyDagger() {
        choose(qelm::weaponShopControls.weaponClassList, 1);
        choose(qelm::weaponShopControls.weaponList, 2);
        click(qelm::weaponShopControls.buyButton);
    }
};

// A monk's proficiency list names weapon 52 as the shop sells it, "Siangham, halfling", to the
// first character of the run and to the next one, begun by New Character from the File menu.
// (The first character saw a "Sai" no shop sold.)
TEST_F(WeaponShopTest, AMonksListNamesWeaponFiftyTwoAsTheShopSellsIt) {
    app.ch.classes.classCode = letterOf(ClassCode::Monk);
    choose(qelm::weaponShopControls.weaponClassList, 5);  // "Exotic Weapons (Melee)"
    QStringList monk = rows(qelm::weaponShopControls.weaponProficiencyList);
    ASSERT_EQ(monk.size(), 15);
    EXPECT_EQ(monk[10], "Siangham, halfling");
    EXPECT_FALSE(monk.contains("Sai"));
    EXPECT_TRUE(rows(qelm::weaponShopControls.weaponList).contains("Siangham, halfling (2 GP)"));

    app.ui.openWindow(qelm::mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::mainWindow)));
    front.action(qelm::mainWindowControls.newCharacterItem)->trigger();  // New Character
    EXPECT_FALSE(front.window(qelm::weaponShopWindow)->isVisible());

    app.ch.classes.classCode = letterOf(ClassCode::Monk);
    app.ui.openWindow(qelm::purchaseMenuWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::purchaseMenuWindow)));
    click(qelm::purchaseMenuControls.buyWeaponsButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::weaponShopWindow)));
    choose(qelm::weaponShopControls.weaponClassList, 5);
    monk = rows(qelm::weaponShopControls.weaponProficiencyList);
    ASSERT_EQ(monk.size(), 15);
    EXPECT_EQ(monk[10], "Siangham, halfling");
    EXPECT_FALSE(monk.contains("Sai"));
}

TEST_F(WeaponShopTest, TheDaggerKeptKeepsItsFocusAndTotalsWhenTheOtherIsSold) {
    buyDagger();
    buyDagger();
    ASSERT_EQ(rows(qelm::weaponShopControls.purchasedWeaponList), (QStringList{"Dagger", "Dagger"}));
    choose(qelm::weaponShopControls.purchasedWeaponList, 2);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusText), "No");
    click(qelm::weaponShopControls.makeFocusButton);  // "Make Focus"
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusesLeftText), "0");
    // "Weapon Focus?" and the bonuses answer at once, before the row is chosen again.
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusText), "Yes");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponAttackBonusText), "4");
    choose(qelm::weaponShopControls.purchasedWeaponList, 1);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusText), "No");
    click(qelm::weaponShopControls.sellButton);  // "Sell"
    EXPECT_EQ(rows(qelm::weaponShopControls.purchasedWeaponList), QStringList{"Dagger"});
    EXPECT_EQ(label(qelm::weaponShopControls.weaponGoldText), "38");
    // B 1 + S 2 + focus 1 to attack, S 2 + focus 1 to damage.
    choose(qelm::weaponShopControls.purchasedWeaponList, 1);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusText), "Yes");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponAttackBonusText), "4");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponDamageBonusText), "3");
    EXPECT_EQ(app.ch.gear.weaponSlots[2].hasFocus, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].isUsed, 0);
}

// A ranger holds Martial Weapon Proficiency: the longbow is among its weapons and shoots
// without the -4, and Weapon Focus adds 1 to its attack and its damage. B 1, Dex +3.
TEST_F(WeaponShopTest, ARangersLongbowIsProficientAndTakesItsFocus) {
    app.ch.gear.goldPieces = 200;
    app.session.abilityModifiers.dex = 3;
    choose(qelm::weaponShopControls.weaponClassList, 4);  // "Martial Weapons (Ranged)"
    EXPECT_TRUE(rows(qelm::weaponShopControls.weaponProficiencyList).contains("Longbow"));
    choose(qelm::weaponShopControls.weaponList, 3);  // "Longbow (75 GP)"
    click(qelm::weaponShopControls.buyButton);
    choose(qelm::weaponShopControls.purchasedWeaponList, 1);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponProficientText), "Yes");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponAttackBonusText), "4");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponDamageBonusText), "0");
    click(qelm::weaponShopControls.makeFocusButton);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponAttackBonusText), "5");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponDamageBonusText), "1");
}

TEST_F(WeaponShopTest, ANinthWeaponIsRefusedWithAMessage) {
    for (int k = 0; k < 8; ++k) buyDagger();
    ASSERT_EQ(rows(qelm::weaponShopControls.purchasedWeaponList).size(), 8);
    ASSERT_TRUE(platform.messages.empty());
    platform.messageAnswers.push_back(tk::Answer::Ok);
    buyDagger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Uable to purchase weapon");
    EXPECT_EQ(platform.messages[0].text, "You cannot carry any more weapons.");
    EXPECT_EQ(rows(qelm::weaponShopControls.purchasedWeaponList).size(), 8);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponGoldText), "24");
}

}  // namespace
