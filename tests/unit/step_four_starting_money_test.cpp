// Roll Starting Money, the Purchase Menu's own buttons and what Step Four prepares, and the
// layout of the six Step Four windows as start-up builds them.

#include <map>

#include "race_class_names.h"
#include "rules/class_table.h"
#include "rules/starting_gold.h"
#include "step_four_fixture.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/purchase_menu.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/weapon_shop.h"

namespace qelm {
namespace {

using Rows = std::vector<std::string>;

// Every die is forced to 1 and then to 4, which pins both ends of each class's range: a Fighter
// gives 6 * 1 * 10 = 60 at the lowest and 6 * 4 * 10 = 240 at the highest.
TEST(StepFourStartingGold, DiceAndMultiplierOfEachClass) {
    struct Case {
        ClassCode classCode;
        int dice;
        int multiplier;
    };
    const Case cases[] = {
        {ClassCode::Barbarian, 4, 10}, {ClassCode::Bard, 4, 10},   {ClassCode::Cleric, 5, 10},
        {ClassCode::Rogue, 5, 10},     {ClassCode::Monk, 5, 1},    {ClassCode::Fighter, 6, 10},
        {ClassCode::Paladin, 6, 10},   {ClassCode::Ranger, 6, 10}, {ClassCode::Sorcerer, 3, 10},
        {ClassCode::Wizard, 3, 10},    {ClassCode::Druid, 2, 10},
    };
    for (const Case& c : cases) {
        for (int face : {1, 4}) {
            int draws = 0;
            // The callback replaces the random source. It checks the number of faces asked for and
            // counts its own calls, so a class that rolls the wrong number of dice fails on the
            // count as well as on the product.
            int gold = rollClassGold(c.classCode, [&](int n) {
                EXPECT_EQ(n, 4);
                ++draws;
                return face;
            });
            EXPECT_EQ(draws, c.dice) << c.classCode;
            EXPECT_EQ(gold, c.dice * face * c.multiplier) << c.classCode;
        }
    }
    // Without a class the gold is a flat 50. The callback would raise the counter if it were
    // called, so the zero afterwards shows that no die is rolled at all.
    int draws = 0;
    EXPECT_EQ(rollClassGold(ClassCode::None, [&](int) { return ++draws; }), 50);
    EXPECT_EQ(draws, 0);
}

TEST(StepFourStartingGold, BaseAttackOfTheFightingClasses) {
    std::set<ClassCode> withOne;
    for (const ClassRow& c : kClassRows)
        if (levelOneBaseAttack(c.characterClass) == 1) withOne.insert(c.characterClass);
    // The comparison works both ways: a fighting class missing from the set fails, and so does any
    // other game class that got into it.
    for (ClassCode c : kGameClasses)
        EXPECT_EQ(withOne.contains(c),
                  isAnyOf(c, {ClassCode::Barbarian, ClassCode::Fighter, ClassCode::Paladin, ClassCode::Ranger}))
            << c;
    EXPECT_EQ(levelOneBaseAttack(ClassCode::None), 0);
}

class StartingMoney : public StepFour {
protected:
    StartingMoney() { app.ui.openWindow(startingMoneyWindow); }
};

TEST_F(StartingMoney, RollsReplaceTheGoldAndAddTheExtra) {
    // The fixed seed makes the rolls the same on each run. The checks are bounds, so they hold
    // whichever numbers the seed gives.
    app.random.seed(7);
    app.ch.classes.classCode = letterOf(ClassCode::Monk);
    for (int k = 0; k < 20; ++k) {
        click(startingMoneyControls.rollButton);
        // Five four-sided dice times 1 give 5 to 20. The upper bound also shows that a new roll
        // replaces the old gold, since twenty rolls added together would come to at least 100.
        EXPECT_GE(app.ch.gear.goldPieces, 5);
        EXPECT_LE(app.ch.gear.goldPieces, 20);
        EXPECT_EQ(text(startingMoneyControls.moneyGoldText), std::to_string(app.ch.gear.goldPieces));
    }
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    for (int k = 0; k < 20; ++k) {
        click(startingMoneyControls.rollButton);
        // The Fighter's multiplier of 10 leaves no odd pieces, and six dice give 60 to 240.
        EXPECT_EQ(app.ch.gear.goldPieces % 10, 0);
        EXPECT_GE(app.ch.gear.goldPieces, 60);
        EXPECT_LE(app.ch.gear.goldPieces, 240);
    }
    app.ch.classes.classCode = letterOf(ClassCode::None);
    app.session.dmRestrictions.extraGold = 7;
    click(startingMoneyControls.rollButton);
    // The flat 50 makes the sum exact: 50 + 7 = 57, with nothing left over from the Fighter's last
    // roll.
    EXPECT_EQ(app.ch.gear.goldPieces, 57);
    EXPECT_EQ(app.ch.gear.startingGoldRolled, 1);
    // This was the forty-first press, so the field is a flag that stays at 1 and not a count of
    // presses.
    EXPECT_EQ(app.ch.gear.goldRollPressed, 1);
    // Rolling leaves the feat counts alone; they are worked out when Finished is clicked.
    EXPECT_EQ(app.ch.feats.focusApplications, 0);
}

TEST_F(StartingMoney, ANegativeExtraNeverLeavesTheGoldBelowNothing) {
    app.ch.classes.classCode = letterOf(ClassCode::None);
    app.session.dmRestrictions.extraGold = -20;
    click(startingMoneyControls.rollButton);
    EXPECT_EQ(app.ch.gear.goldPieces, 30);
    // The second roll starts again from 50, not from the 30 just left: 50 - 80 would be -30, and
    // the result stops at 0.
    app.session.dmRestrictions.extraGold = -80;
    click(startingMoneyControls.rollButton);
    EXPECT_EQ(app.ch.gear.goldPieces, 0);
    EXPECT_EQ(text(startingMoneyControls.moneyGoldText), "0");
}

TEST_F(StartingMoney, FinishedNeedsARollThenCountsTheWeaponFeatsAndOpensTheMenu) {
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    // Nothing has been rolled yet, so Finished only shows its message and keeps the player in this
    // window.
    click(startingMoneyControls.finishedButton);
    EXPECT_EQ(takeMessages(), Rows{"Unable to continue|You must roll for gold pieces before continuing."});
    EXPECT_TRUE(app.ui.isOpen(startingMoneyWindow));
    EXPECT_FALSE(app.ui.isOpen(purchaseMenuWindow));

    // The feats lie in separate slots with an unlisted code between them, so a count that stopped
    // at the first match or at the unknown code would fall short.
    app.ch.feats.featSlots[1].code = featCode(Feat::WeaponFocus);
    app.ch.feats.featSlots[4].code = featCode(Feat::WeaponFocus);
    app.ch.feats.featSlots[10].code = featCode(Feat::WeaponFinesse);
    app.ch.feats.featSlots[2].code = kUnlistedFeatCode;
    app.ch.feats.focusApplications = 1;
    click(startingMoneyControls.rollButton);
    click(startingMoneyControls.finishedButton);
    // Finished adds the feats it finds to the number already there: 1 + 2 = 3. It does not start
    // the count again from zero.
    EXPECT_EQ(app.ch.feats.focusApplications, 3);
    EXPECT_EQ(app.ch.feats.finesseApplications, 1);
    EXPECT_EQ(app.ch.combat.baseAttackBonus, 1);
    EXPECT_FALSE(app.ui.isOpen(startingMoneyWindow));
    EXPECT_TRUE(app.ui.isOpen(purchaseMenuWindow));
}

TEST_F(StepFour, PurchaseMenuFinishedCompletesStepFour) {
    openPurchaseMenu();
    click(purchaseMenuControls.finishedButton);
    EXPECT_EQ(app.ch.progress.stepFourDone, 1);
    EXPECT_FALSE(app.ui.isOpen(purchaseMenuWindow));
}

TEST_F(StepFour, PrepareStepFourLeavesSelectSpellsToTheArcaneCasters) {
    // The text stands for gold shown earlier, which prepareStepFour has to clear.
    app.ui.setText(startingMoneyControls.moneyGoldText, "80");
    std::vector<ClassCode> classes{ClassCode::None};
    for (const ClassRow& c : kClassRows) classes.push_back(c.characterClass);
    for (ClassCode c : classes) {
        app.ch.classes.classCode = letterOf(c);
        prepareStepFour(app);
        // A class that chooses known spells: the game's Bard, Sorcerer and Wizard
        // (ClassRows.TheCastersKnownSpellsStandInTheRows), and any class added that does.
        const ClassRow* row = classRow(c);
        // The button keeps its state from one class to the next, so prepareStepFour has to set it
        // both ways. ClassCode::None is guarded by the test for a null row.
        EXPECT_EQ(app.ui.isEnabled(purchaseMenuControls.selectSpellsButton), row && row->knownSpells.has_value()) << c;
    }
    EXPECT_EQ(text(startingMoneyControls.moneyGoldText), "");
}

// The number of controls of each Step Four window, and the names code reaches them by.
TEST_F(StepFour, WindowsHoldTheirControls) {
    std::map<std::string, int> counts;
    // Ids are walked upwards from 1 until one does not exist, so a gap in the numbering would cut
    // the counts short.
    for (tk::Id id = 1; app.ui.exists(id); ++id) {
        const tk::Control& c = app.ui.control(id);
        if (c.kind != tk::Kind::Window) ++counts[app.ui.control(c.window).name];
    }
    EXPECT_EQ(counts[std::string(weaponShopWindow)], 49);
    EXPECT_EQ(counts[std::string(startingMoneyWindow)], 7);
    EXPECT_EQ(counts[std::string(purchaseMenuWindow)], 6);
    EXPECT_EQ(counts[std::string(armorShopWindow)], 39);
    EXPECT_EQ(counts[std::string(equipmentShopWindow)], 22);
    EXPECT_EQ(counts[std::string(spellChoiceWindow)], 49);
    // The order matters: the row, counted from 1, is the weapon class number that the catalogue is
    // searched by.
    EXPECT_EQ(rows(weaponShopControls.weaponClassList),
              (Rows{"Simple Weapons (Melee)", "Simple Weapons (Ranged)", "Martial Weapons (Melee)",
                    "Martial Weapons (Ranged)", "Exotic Weapons (Melee)", "Exotic Weapons (Exotic)"}));
    for (std::string_view button :
         {weaponShopControls.buyButton, weaponShopControls.sellButton, weaponShopControls.makeFocusButton,
          weaponShopControls.makeFinesseButton, purchaseMenuControls.selectSpellsButton})
        EXPECT_TRUE(app.ui.isEnabled(button)) << button;
    EXPECT_EQ(app.ch.gear.goldRollPressed, 0);
    EXPECT_EQ(app.ui.control(startingMoneyControls.moneyGoldText).font->face, "Cataneo BT");
    EXPECT_EQ(app.ui.control(spellChoiceControls.spellNameText).background, tk::rgb(45, 136, 170));
    EXPECT_EQ(app.ui.control(weaponShopControls.weaponGoldText).parent, app.ui.id(weaponShopControls.weaponMoneyGroup));
    EXPECT_EQ(app.ui.control(spellChoiceControls.spellLevel1LeftText).parent, app.ui.id(spellChoiceControls.spellsGroup));
    // The style holds other bits too, so only the ES_NUMBER bit is compared.
    EXPECT_EQ(app.ui.control(equipmentShopControls.equipmentSellQuantityEdit).style & tk::style::ES_NUMBER,
              tk::style::ES_NUMBER);
    EXPECT_EQ(app.ui.control(startingMoneyControls.rollButton).hint, "Click here to roll for gold pieces (gp).");
}

}  // namespace
}  // namespace qelm
