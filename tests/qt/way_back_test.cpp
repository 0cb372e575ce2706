// Steps taken up again through the real widgets: a step window closed by its close box gives
// its step button back, and the step taken up again grants nothing a second time and loses
// nothing the character holds.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "character/rules_records.h"
#include "program_widgets.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "rules/feat_identity.h"
#include "shell/main_window.h"
#include "steps/bonus_language.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/starting_money.h"
#include "steps/weapon_shop.h"

namespace {

class WayBackTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    // A human fighter with Intelligence +2 whose Step Two is finished, every feat he may hold
    // already in his slots: Weapon Focus and Weapon Finesse among them.
    WayBackTest() {
        qelm::CharacterState& ch = app.ch;
        ch.identity.raceCode = 'h';
        ch.classes.classCode = 'f';
        app.session.abilityModifiers.int_ = 2;
        ch.progress.stepOneDone = 1;
        ch.progress.stepTwoDone = 1;
        ch.feats.featSlots[1] = {"Weapon Focus", qelm::featCode(qelm::Feat::WeaponFocus)};
        ch.feats.featSlots[2] = {"Weapon Finesse", qelm::featCode(qelm::Feat::WeaponFinesse)};
        ch.feats.featsTaken = 2;
        app.session.featsAllowed = 2;
        qelm::copyClassWeaponRow(ch);
        app.ui.openWindow(qelm::mainWindow);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::mainWindow)));
    }

    QPushButton* button(std::string_view name) {
        auto* b = qobject_cast<QPushButton*>(front.widget(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    int rows(std::string_view list) {
        auto* l = qobject_cast<QListWidget*>(front.widget(list));
        return l ? l->count() : -1;
    }
    // Closes a window by its close box, as the player does.
    void closeBox(std::string_view window) {
        qelm::qt::WindowWidget* w = front.window(window);
        ASSERT_NE(w, nullptr) << window;
        ASSERT_TRUE(w->isVisible()) << window;
        w->close();
        EXPECT_FALSE(w->isVisible()) << window;
    }
    bool shown(std::string_view window) {
        qelm::qt::WindowWidget* w = front.window(window);
        return w != nullptr && QTest::qWaitForWindowExposed(w);
    }
};

// The Feats window closed by its close box and Step Three taken up again: the Intelligence
// bonus languages are two, not four. Choose Bonus Languages closed by its close box gives
// "Step Three" back, which opens it again as it was left, until "Finished" stores the languages.
TEST_F(WayBackTest, StepThreeTakenUpAgainGrantsTheBonusLanguagesOnce) {
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::skillWindow));
    click(qelm::skillControls.pickFeatsButton);
    ASSERT_TRUE(shown(qelm::featWindow));
    closeBox(qelm::featWindow);
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::skillWindow));
    click(qelm::skillControls.pickFeatsButton);
    ASSERT_TRUE(shown(qelm::featWindow));
    click(qelm::featControls.chooseLanguagesButton);
    ASSERT_TRUE(shown(qelm::bonusLanguageWindow));
    EXPECT_EQ(label(qelm::bonusLanguageControls.languageBonusLeftText), "2");

    choose(qelm::bonusLanguageControls.languageChoiceList, 6);  // "Dwarven"
    click(qelm::bonusLanguageControls.takeLanguageButton);
    EXPECT_EQ(label(qelm::bonusLanguageControls.languageBonusLeftText), "1");
    closeBox(qelm::bonusLanguageWindow);
    EXPECT_TRUE(button(qelm::mainWindowControls.stepThreeButton)->isEnabled());
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::bonusLanguageWindow));
    EXPECT_FALSE(front.window(qelm::skillWindow)->isVisible());
    EXPECT_EQ(label(qelm::bonusLanguageControls.languageBonusLeftText), "1");
    EXPECT_EQ(rows(qelm::bonusLanguageControls.knownLanguageList), 2);  // "Common", "Dwarven"
    click(qelm::bonusLanguageControls.finishedButton);
    EXPECT_EQ(app.ch.languages.languagesKnown[1], "2");
    EXPECT_EQ(app.ch.languages.languagesKnown[3], "Dwarven");
    EXPECT_FALSE(button(qelm::mainWindowControls.stepThreeButton)->isEnabled());
    EXPECT_TRUE(platform.messages.empty());
}

// Roll Starting Money closed by its close box after the roll: "Step Four" opens the Purchase
// Menu, and the Weapon Focus and Weapon Finesse feats are there to apply, once.
TEST_F(WayBackTest, TheWeaponFeatsReachThePurchaseMenuRoundRollStartingMoney) {
    app.ch.progress.stepThreeDone = 1;
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::startingMoneyWindow));
    click(qelm::startingMoneyControls.rollButton);
    closeBox(qelm::startingMoneyWindow);
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::purchaseMenuWindow));
    closeBox(qelm::purchaseMenuWindow);  // a second way in counts nothing again
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::purchaseMenuWindow));
    click(qelm::purchaseMenuControls.buyWeaponsButton);
    ASSERT_TRUE(shown(qelm::weaponShopWindow));
    choose(qelm::weaponShopControls.weaponClassList, 3);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusesLeftText), "1");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFinessesLeftText), "1");
    choose(qelm::weaponShopControls.weaponList, 11);  // a longsword
    click(qelm::weaponShopControls.buyButton);
    ASSERT_EQ(rows(qelm::weaponShopControls.purchasedWeaponList), 1);
    choose(qelm::weaponShopControls.purchasedWeaponList, 1);
    click(qelm::weaponShopControls.makeFocusButton);
    click(qelm::weaponShopControls.makeFinesseButton);
    EXPECT_EQ(platform.messages.size(), 0u);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusText), "Yes");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFinesseText), "Yes");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusesLeftText), "0");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFinessesLeftText), "0");
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFocus, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFinesse, 1);
}

}  // namespace
