// The rules Step Three and Step Four share with Generate!, as the player sees them through the
// real widgets: the bonus languages a race is offered, a human's skill points with a low
// Intelligence, an elf's proficiency with its race's weapons and a tower shield's cap on the
// Dexterity bonus.

#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "program_widgets.h"
#include "qt/widgets.h"
#include "shell/main_window.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/weapon_shop.h"
#include "unit/race_class_names.h"

namespace qelm::one_rule_widgets_test {
namespace {

// Sets up characters by writing their class, race, gold and ability modifiers directly, then works
// the language, skill and shop windows and reads the results from labels and list rows. These
// fields are set before the window under test opens, as the expected figures follow from them.
// Rows passed to choose count from 1, while the QStringList that rows returns counts from 0.
class OneRuleWidgetsTest : public qt_test::ProgramWidgetsTest {
protected:
    OneRuleWidgetsTest() { app.ui.openWindow(mainWindow); }

    // The Choose Bonus Languages window as "Choose Languages" opens it for a fighter of `race`
    // with one choice.
    void openBonusLanguages(Race race) {
        app.ch.classes.classCode = letterOf(ClassCode::Fighter);
        app.ch.identity.raceCode = letterOf(race);
        // Set again on each call, so that taking one language brings the count from 1 to 0 for
        // every race in the loop.
        app.ch.languages.bonusLanguagesLeft = 1;
        app.ui.openWindow(featWindow);
        openBonusLanguageWindow(app);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(bonusLanguageWindow)));
    }
};

TEST_F(OneRuleWidgetsTest, AHumanTakesElvenAndADwarfUndercommonAmongTheBonusLanguages) {
    // The row counts from 1 and offered is the length of the whole list: Elven is the last of the
    // human's 18, Undercommon the last of the dwarf's 6, and Abyssal the first of the half-orc's
    // 5.
    const struct {
        Race race;
        int row;
        const char* language;
        int offered;
    } cases[] = {{Race::Human, 18, "Elven", 18}, {Race::Dwarf, 6, "Undercommon", 6}, {Race::HalfOrc, 1, "Abyssal", 5}};
    for (const auto& c : cases) {
        openBonusLanguages(c.race);
        const QStringList offered = rows(bonusLanguageControls.languageChoiceList);
        EXPECT_EQ(offered.size(), c.offered) << c.race;
        // Guards the index below: row 18 reads element 17, which needs at least 18 entries.
        ASSERT_GE(offered.size(), c.row) << c.race;
        EXPECT_EQ(offered[c.row - 1].toStdString(), c.language) << c.race;
        choose(bonusLanguageControls.languageChoiceList, c.row);
        click(bonusLanguageControls.takeLanguageButton);
        const QStringList known = rows(bonusLanguageControls.knownLanguageList);
        ASSERT_FALSE(known.isEmpty());
        EXPECT_EQ(known.back().toStdString(), c.language) << c.race;
        EXPECT_EQ(label(bonusLanguageControls.languageBonusLeftText), "0");
        click(bonusLanguageControls.finishedButton);
    }
    // The half-orc is the last case, so this reads the list as that race left it.
    EXPECT_FALSE(rows(bonusLanguageControls.languageChoiceList).contains("Infernal"));
}

TEST_F(OneRuleWidgetsTest, AHumanFighterWithIntelligenceSixHasEightSkillPoints) {
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    app.ch.identity.raceCode = letterOf(Race::Human);
    // The fighter's 2 points less 2 give 0, which is raised to 1; the human's extra point makes 2,
    // and four times that at first level is 8. Without the minimum the label would show 4.
    app.session.abilityModifiers.int_ = -2;
    app.ch.progress.stepTwoDone = 1;
    click(mainWindowControls.stepThreeButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(skillWindow)));
    EXPECT_EQ(label(skillControls.skillPointsLeftText), "8");
}

TEST_F(OneRuleWidgetsTest, AnElfWizardIsProficientWithTheLongsword) {
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);
    app.ch.identity.raceCode = letterOf(Race::Elf);
    app.ch.gear.goldPieces = 100;
    app.session.abilityModifiers.str = 1;
    app.ui.openWindow(purchaseMenuWindow);
    click(purchaseMenuControls.buyWeaponsButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(weaponShopWindow)));
    choose(weaponShopControls.weaponClassList, 3);  // the martial melee weapons
    EXPECT_TRUE(rows(weaponShopControls.weaponProficiencyList).contains("Longsword"));
    // The list shows name and price together, so the whole text must match. indexOf gives -1 when
    // it is absent, which becomes 0 here and fails the check below; otherwise adding 1 gives the
    // row that choose expects.
    const int longsword = static_cast<int>(rows(weaponShopControls.weaponList).indexOf("Longsword (15 GP)")) + 1;
    ASSERT_GT(longsword, 0);
    choose(weaponShopControls.weaponList, longsword);
    click(weaponShopControls.buyButton);
    choose(weaponShopControls.purchasedWeaponList, 1);
    EXPECT_EQ(label(weaponShopControls.weaponProficientText), "Yes");
    // Base attack 0 plus Strength 1. The penalty of 4 for a weapon without proficiency would make
    // it -3.
    EXPECT_EQ(label(weaponShopControls.weaponAttackBonusText), "1");
}

TEST_F(OneRuleWidgetsTest, ATowerShieldCapsTheDexterityBonusInTheArmourShop) {
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    app.ch.gear.goldPieces = 100;
    for (int& flag : app.ch.gear.armorProficiencyFlags) flag = 1;
    // Above the shield's limit of 2, so that the cap shows in the total: uncapped, it would be 10
    // + 4 + 4 = 18.
    app.session.abilityModifiers.dex = 4;
    app.ui.openWindow(purchaseMenuWindow);
    click(purchaseMenuControls.buyArmorButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(armorShopWindow)));
    choose(armorShopControls.armorCategoryList, 4);
    choose(armorShopControls.armorList, 6);  // "Shield, Tower": +4, max Dex 2
    click(armorShopControls.buyButton);
    choose(armorShopControls.purchasedArmorList, 1);
    // The shield is the only piece bought, so no body armour adds its own bonus or Dexterity limit
    // to the total.
    click(armorShopControls.equipAsPrimaryButton);
    EXPECT_EQ(label(armorShopControls.armorTotalAcText), "16");  // 10 + 4 + 2
}

}  // namespace
}  // namespace qelm::one_rule_widgets_test
