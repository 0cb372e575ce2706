// The armour shop: its table, the choice of a piece, buying with its checks, selling with
// the slots closing up, and the armour class of the primary pieces.

#include "race_class_names.h"
#include "rules/armor_table.h"
#include "step_four_fixture.h"
#include "steps/armor_shop.h"
#include "steps/purchase_menu.h"

namespace qelm {
namespace {

using Rows = std::vector<std::string>;

TEST(StepFourArmorTable, CategoriesAndTheirPieces) {
    // Pieces per category, from Light to Extras. The first four add up to 18, the last proficiency
    // flag expected below.
    const int sizes[] = {4, 4, 4, 6, 3};
    int flag = 0;
    for (int c = 1; c <= 5; ++c) {
        auto entries = armorCategoryEntries(c);
        ASSERT_EQ(static_cast<int>(entries.size()), sizes[c - 1]);
        for (const ArmorEntry& e : entries) {
            // The list text is a name with the piece's price.
            EXPECT_TRUE(e.listText.ends_with("(" + std::to_string(e.price) + " GP)")) << e.listText;
            // Categories 1 to 3 are body armour, 4 is shields and 5 is extras, and each kind has
            // its own letter.
            EXPECT_EQ(e.kind, c <= 3 ? 'a' : c == 4 ? 's' : 'e');
            // Flags number the pieces straight through the first four categories, so the first
            // shield has flag 4 + 4 + 4 + 1 = 13. Extras have flag 0, as no proficiency belongs to
            // them.
            EXPECT_EQ(e.flag, c <= 4 ? ++flag : 0);
        }
    }
    EXPECT_EQ(flag, 18);
    // Categories count from 1 to 5, and a number on either side gives an empty list.
    EXPECT_TRUE(armorCategoryEntries(0).empty());
    EXPECT_TRUE(armorCategoryEntries(6).empty());
    // Light armour has four pieces, so a fifth position gives null and a caller has to check for
    // it.
    EXPECT_EQ(findArmor(1, 5), nullptr);
}

TEST(StepFourArmorTable, ChoosingAPieceFillsTheRecordWithItsProficiency) {
    CharacterState ch;
    ArmorShopWork shop;
    // Only flags 1 to 4 are set, which makes the character proficient with the light pieces and
    // nothing else.
    for (int k = 1; k <= 4; ++k) ch.gear.armorProficiencyFlags[k] = 1;
    chooseArmor(shop.selectedArmor, ch, 2, 3);
    EXPECT_EQ(shop.selectedArmor.name, "Chainmail");
    EXPECT_EQ(shop.selectedArmor.armorBonus, 5);
    EXPECT_EQ(shop.selectedArmor.maxDex, 2);
    EXPECT_EQ(shop.selectedArmor.checkPenalty, 5);
    EXPECT_EQ(shop.selectedArmor.spellFailure, 30);
    EXPECT_EQ(shop.selectedArmor.weight, 40);
    EXPECT_EQ(shop.selectedArmor.price, 150);
    // The third medium piece has flag 4 + 3 = 7, which was not set above.
    EXPECT_EQ(shop.selectedArmor.isProficient, 0);
    chooseArmor(shop.selectedArmor, ch, 1, 4);
    // The fourth light piece has flag 4, the last one set.
    EXPECT_EQ(shop.selectedArmor.isProficient, 1);
    chooseArmor(shop.selectedArmor, ch, 5, 1);
    EXPECT_EQ(shop.selectedArmor.name, "Armor, spikes");
    EXPECT_EQ(shop.selectedArmor.kind, 'e');
    // An extra has no proficiency flag, so the text is neither Yes nor No.
    EXPECT_EQ(proficiencyText(shop.selectedArmor.isProficient), "NA");
    // A place beyond the category keeps the numbers of the piece before.
    chooseArmor(shop.selectedArmor, ch, 1, 5);
    EXPECT_EQ(shop.selectedArmor.name, "    ");
    // 50 is the price of the armour spikes chosen just before. Only the name is blanked and the
    // proficiency set to 99, so the record's numbers must not be read as those of a real piece.
    EXPECT_EQ(shop.selectedArmor.price, 50);
    EXPECT_EQ(shop.selectedArmor.isProficient, 99);
    EXPECT_EQ(proficiencyText(1), "Yes");
    EXPECT_EQ(proficiencyText(0), "No");
}

// Opens the shop for a fighter who is proficient with everything and has 2000 gold. Tests that
// need a poorer or unskilled character change the state after the window is open.
class ArmorShop : public StepFour {
protected:
    ArmorShop() {
        app.ch.classes.classCode = letterOf(ClassCode::Fighter);
        for (int& flag : app.ch.gear.armorProficiencyFlags) flag = 1;
        setMoney(2000, 0, 0);
        openPurchaseMenu();
        click(purchaseMenuControls.buyArmorButton);
    }
    // Buys through the controls as a player would. The category has to be chosen first, because
    // that choice fills the list in which the position is counted.
    void buy(int category, int position) {
        choose(armorShopControls.armorCategoryList, category);
        choose(armorShopControls.armorList, position);
        click(armorShopControls.buyButton);
    }
    // Reads the slots and not the list on the window, so a test can compare the two. Slots are
    // counted from 1 to 6, and slot 0 is left out.
    Rows owned() const {
        Rows names;
        for (int k = 1; k <= 6; ++k)
            if (app.ch.gear.armorSlots[k].isUsed) names.push_back(app.ch.gear.armorSlots[k].name);
        return names;
    }
};

TEST_F(ArmorShop, StartsWithItsCategoriesAndSellDisabled) {
    EXPECT_EQ(rows(armorShopControls.armorCategoryList), (Rows{"Light", "Medium", "Heavy", "Shields", "Extras"}));
    EXPECT_FALSE(app.ui.isEnabled(armorShopControls.sellButton));
    EXPECT_TRUE(app.ui.isEnabled(armorShopControls.buyButton));
    EXPECT_EQ(text(armorShopControls.armorGoldText), "2000");
}

TEST_F(ArmorShop, ChoosingAPieceShowsItsRecord) {
    choose(armorShopControls.armorCategoryList, 4);
    EXPECT_EQ(rows(armorShopControls.armorList).size(), 6u);
    // Choosing a category leaves no piece chosen, so Buy is disabled until a row of the new list
    // is picked.
    EXPECT_FALSE(app.ui.isEnabled(armorShopControls.buyButton));
    choose(armorShopControls.armorList, 6);
    EXPECT_TRUE(app.ui.isEnabled(armorShopControls.buyButton));
    EXPECT_EQ(text(armorShopControls.armorNameText), "Shield, Tower");
    EXPECT_EQ(text(armorShopControls.armorBonusText), "4");
    EXPECT_EQ(text(armorShopControls.armorMaxDexText), "2");
    EXPECT_EQ(text(armorShopControls.armorCheckPenaltyText), "10");
    EXPECT_EQ(text(armorShopControls.armorSpellFailureText), "50");
    EXPECT_EQ(text(armorShopControls.armorWeightText), "45");
    EXPECT_EQ(text(armorShopControls.armorProficientText), "Yes");
}

TEST_F(ArmorShop, ExactGoldBuysFullPlate) {
    // The gold is exactly the price, so a purchase must be allowed when the two are equal. The 3
    // silver show that the other coins are left alone.
    setMoney(1500, 3, 0);
    buy(3, 4);
    EXPECT_EQ(owned(), Rows{"Full Plate"});
    EXPECT_EQ(app.ch.gear.goldPieces, 0);
    EXPECT_EQ(app.ch.gear.silverPieces, 3);
    EXPECT_EQ(text(armorShopControls.armorGoldText), "0");
    EXPECT_EQ(rows(armorShopControls.purchasedArmorList), Rows{"Full Plate"});
    // With 0 gold left even the cheap padded armour is refused, and the count of pieces stays at
    // 1.
    buy(1, 1);
    EXPECT_EQ(takeMessages(),
              Rows{"Unable to complete transaction|You do not have enough money to purchase this item."});
    EXPECT_EQ(app.ch.gear.armorOwned, 1);
}

TEST_F(ArmorShop, WithoutProficiencyThePlayerIsAskedAndOnlyYesBuys) {
    for (int& flag : app.ch.gear.armorProficiencyFlags) flag = 0;
    // Yes comes last, so the count has to stay 0 through No and Cancel before it becomes 1.
    for (tk::Answer answer : {tk::Answer::No, tk::Answer::Cancel, tk::Answer::Yes}) {
        // The answer is queued before the purchase because the question is put and answered within
        // the click on Buy.
        platform.messageAnswers.push_back(answer);
        buy(1, 1);
        EXPECT_EQ(takeMessages(), Rows{"Armor Proficiency not found!|Your character is not proficient with this "
                                       "armor.\n\n     Purchase anyways?"});
        EXPECT_EQ(app.ch.gear.armorOwned, answer == tk::Answer::Yes ? 1 : 0);
    }
    // The piece is kept with its missing proficiency recorded, not as if the player's Yes had
    // granted it.
    EXPECT_EQ(app.ch.gear.armorSlots[1].isProficient, 0);
    EXPECT_EQ(platform.messages.size(), 0u);
    // The padded armour costs 5 gold, and only one of the three attempts was paid for.
    EXPECT_EQ(app.ch.gear.goldPieces, 1995);
}

TEST_F(ArmorShop, SpikesNeedSomethingToBeAttachedToAndNothingChosenBuysNothing) {
    // Buy is usable before any piece is chosen: it buys nothing and says nothing.
    click(armorShopControls.buyButton);
    EXPECT_EQ(app.ch.gear.armorOwned, 0);
    EXPECT_TRUE(takeMessages().empty());
    // Shield spikes are tried while nothing is owned, and armour spikes after them. Each has its
    // own message, so the order of these steps fixes which one is expected.
    buy(5, 3);
    EXPECT_EQ(takeMessages(), Rows{"No Shield|You cannot purchase this item without a shield."});
    buy(5, 1);
    EXPECT_EQ(takeMessages(), Rows{"No Armor|You cannot purchase this item without armor to attach it to."});
    // The locked gauntlet is an extra too, but it needs neither armour nor a shield.
    buy(5, 2);
    EXPECT_EQ(owned(), Rows{"Gauntlet, locked"});
    // The buckler makes the shield spikes available, and the leather below does the same for the
    // armour spikes.
    buy(4, 1);
    buy(5, 3);
    buy(1, 2);
    buy(5, 1);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(owned(), (Rows{"Gauntlet, locked", "Buckler", "Shield, spikes", "Leather", "Armor, spikes"}));
    // The sixth piece fills the last slot, so the next purchase meets the limit although there is
    // plenty of gold.
    buy(1, 1);
    ASSERT_EQ(app.ch.gear.armorOwned, 6);
    buy(1, 1);
    EXPECT_EQ(takeMessages(), Rows{"Unable to purchase armor.|You can only purchase up to six pieces of armor."});
    EXPECT_EQ(app.ch.gear.armorOwned, 6);
    // The prices in the order bought: gauntlet 8, buckler 15, shield spikes 10, leather 10, armour
    // spikes 50, padded 5. The refused purchases cost nothing.
    EXPECT_EQ(app.ch.gear.goldPieces, 2000 - 8 - 15 - 10 - 10 - 50 - 5);
}

TEST_F(ArmorShop, SellingRefundsAndMovesTheLaterPiecesUp) {
    buy(1, 2);  // Leather
    buy(4, 1);  // Buckler
    buy(2, 2);  // Scale Mail
    ASSERT_EQ(app.ch.gear.goldPieces, 2000 - 10 - 15 - 50);
    // The middle piece is sold, so one piece has to stay where it is and one has to move up.
    choose(armorShopControls.purchasedArmorList, 2);
    EXPECT_TRUE(app.ui.isEnabled(armorShopControls.sellButton));
    click(armorShopControls.sellButton);
    // The buckler's full 15 gold comes back: 1925 + 15 = 1940.
    EXPECT_EQ(app.ch.gear.goldPieces, 2000 - 60);
    EXPECT_EQ(owned(), (Rows{"Leather", "Scale Mail"}));
    EXPECT_EQ(app.ch.gear.armorSlots[2].name, "Scale Mail");
    EXPECT_EQ(app.ch.gear.armorSlots[3].isUsed, 0);
    // The slot left over at the end is reset, with 'z' as the kind of an empty slot.
    EXPECT_EQ(app.ch.gear.armorSlots[3].kind, 'z');
    EXPECT_EQ(app.ch.gear.armorOwned, 2);
    EXPECT_EQ(rows(armorShopControls.purchasedArmorList), (Rows{"Leather", "Scale Mail"}));
    EXPECT_FALSE(app.ui.isEnabled(armorShopControls.sellButton));
}

TEST_F(ArmorShop, ArmourClassOfThePrimaryPieces) {
    app.session.abilityModifiers.dex = 3;
    buy(1, 4);  // Chain Shirt
    buy(4, 5);  // Shield, large, steel
    buy(3, 4);  // Full Plate
    choose(armorShopControls.purchasedArmorList, 1);
    click(armorShopControls.equipAsPrimaryButton);
    choose(armorShopControls.purchasedArmorList, 2);
    click(armorShopControls.equipAsPrimaryButton);
    // The sum takes in the Dexterity modifier of 3 besides the armour and the shield, and the
    // armour class is 10 more than the sum.
    EXPECT_EQ(app.ch.gear.acBonusSum, 9);
    EXPECT_EQ(app.ch.combat.armorClass, 19);
    EXPECT_EQ(text(armorShopControls.armorTotalAcText), "19");
    EXPECT_EQ(text(armorShopControls.armorPrimaryArmorText), "Chain Shirt");
    EXPECT_EQ(text(armorShopControls.armorPrimaryShieldText), "Shield, large, steel");
    choose(armorShopControls.purchasedArmorList, 3);
    click(armorShopControls.equipAsPrimaryButton);
    // 21 is 10, plus 10 from armour and shield, plus 1. The full plate lets only 1 of the
    // Dexterity modifier of 3 count.
    EXPECT_EQ(app.ch.combat.armorClass, 21);
    // Armour is marked 1, a shield 2 and a piece not worn 0. New primary armour clears the mark of
    // the old one and leaves the shield's mark as it was.
    EXPECT_EQ(app.ch.gear.armorSlots[1].equippedAs, 0);
    EXPECT_EQ(app.ch.gear.armorSlots[2].equippedAs, 2);
    EXPECT_EQ(app.ch.gear.armorSlots[3].equippedAs, 1);
    EXPECT_EQ(app.ch.combat.armorAndShieldBonus, 10);
    EXPECT_EQ(text(armorShopControls.armorPrimaryArmorText), "Full Plate");
}

TEST_F(ArmorShop, DexterityMonkAndSizeInTheArmourClass) {
    struct Case {
        ClassCode classCode;
        int dex, wis, size;
        int expected;
    };
    // The shield gives 1 in each case. The monk has 10 + 1 Dexterity + 2 Wisdom + 1 = 14, and the
    // small character 10 + 2 Dexterity + 1 size + 1 = 14.
    const Case cases[] = {
        {ClassCode::Fighter, -1, 0, 0, 9 + 1},  // a wooden small shield and no armour: 10 - 1 + 1
        {ClassCode::Monk, 1, 2, 0, 14},         // a monk adds Wisdom
        {ClassCode::Fighter, 2, 0, 1, 14},      // a small character
    };
    buy(4, 2);  // Shield, small, wooden
    for (const Case& c : cases) {
        app.ch.classes.classCode = letterOf(c.classCode);
        app.session.abilityModifiers.dex = c.dex;
        app.session.abilityModifiers.wis = c.wis;
        app.ch.identity.sizeModifier = c.size;
        // Equipping the same shield again has the armour class worked out afresh from the figures
        // just changed.
        choose(armorShopControls.purchasedArmorList, 1);
        click(armorShopControls.equipAsPrimaryButton);
        EXPECT_EQ(app.ch.combat.armorClass, c.expected) << c.classCode << c.dex;
    }
    EXPECT_EQ(text(armorShopControls.armorPrimaryArmorText), "");
}

// Selling the last piece leaves the armour class 0 (Step Five works it out) and shows neither
// the piece sold nor the class it gave; an empty Sell keeps the class of the pieces worn.
TEST_F(ArmorShop, SellingTheLastPieceLeavesTheArmourClassZeroAndAnEmptySellKeepsIt) {
    app.session.abilityModifiers.dex = 1;
    buy(1, 1);
    buy(1, 2);
    choose(armorShopControls.purchasedArmorList, 2);
    click(armorShopControls.equipAsPrimaryButton);
    // 10, plus 1 for Dexterity, plus 2 for the leather.
    ASSERT_EQ(app.ch.combat.armorClass, 13);
    // Sell with no row chosen sells nothing and keeps the armour class of the worn leather.
    app.ui.chooseRow(armorShopControls.purchasedArmorList, 0);
    // The shop keeps Sell disabled while no row is chosen, so the test enables it by hand to reach
    // this case.
    app.ui.setEnable(armorShopControls.sellButton, true);
    click(armorShopControls.sellButton);
    EXPECT_EQ(app.ch.gear.armorOwned, 2);
    EXPECT_EQ(app.ch.combat.armorClass, 13);
    // Selling the worn piece recomputes the class without it.
    choose(armorShopControls.purchasedArmorList, 2);
    click(armorShopControls.sellButton);
    // Only 10 plus the Dexterity modifier of 1 is left. The padded armour is still owned but not
    // worn, so it adds nothing.
    EXPECT_EQ(app.ch.combat.armorClass, 11);
    EXPECT_EQ(text(armorShopControls.armorPrimaryArmorText), "");
    choose(armorShopControls.purchasedArmorList, 1);
    click(armorShopControls.equipAsPrimaryButton);
    // 10, plus 1 for Dexterity, plus 1 for the padded armour.
    ASSERT_EQ(app.ch.combat.armorClass, 12);
    choose(armorShopControls.purchasedArmorList, 1);
    click(armorShopControls.sellButton);
    EXPECT_EQ(app.ch.gear.armorOwned, 0);
    EXPECT_EQ(app.ch.combat.armorClass, 0);
    EXPECT_EQ(text(armorShopControls.armorPrimaryArmorText), "");
    EXPECT_EQ(text(armorShopControls.armorTotalAcText), "");
    app.ui.setEnable(armorShopControls.sellButton, true);
    click(armorShopControls.sellButton);
    // This is the only message of the whole test, so the earlier Sell without a chosen row must
    // have stayed silent.
    EXPECT_EQ(takeMessages(), Rows{"Unable to sell armor|You do not have any armor to sell."});
}

TEST_F(ArmorShop, EquipAfterTheListWasRefilledMarksNothing) {
    buy(1, 1);  // Padded
    buy(1, 2);  // Leather
    choose(armorShopControls.purchasedArmorList, 1);
    click(armorShopControls.sellButton);  // Leather moves up to slot 1, the list is refilled with no row chosen
    // Nothing is chosen now. The row chosen before the sale must not be used again, or the leather
    // that moved into slot 1 would be marked.
    click(armorShopControls.equipAsPrimaryButton);
    EXPECT_EQ(app.ch.gear.armorSlots[1].equippedAs, 0);
    EXPECT_EQ(text(armorShopControls.armorPrimaryArmorText), "");
}

TEST_F(ArmorShop, FinishedMarksStepFourAndALaterCharacterSeesItsPieces) {
    buy(1, 2);
    // Makes the reopened shop take the character for a later one of the same session.
    app.session.charactersBegun = 1;
    click(armorShopControls.finishedButton);
    EXPECT_EQ(app.ch.progress.stepFourDone, 1);
    EXPECT_FALSE(app.ui.isOpen(armorShopWindow));
    EXPECT_TRUE(app.ui.isOpen(purchaseMenuWindow));
    click(purchaseMenuControls.buyArmorButton);
    // The purchased list is filled from the slots when the shop opens, while the list of pieces
    // for sale starts empty.
    EXPECT_EQ(rows(armorShopControls.purchasedArmorList), Rows{"Leather"});
    EXPECT_TRUE(rows(armorShopControls.armorList).empty());
    // The leather was bought but never equipped, so there is no armour class to show.
    EXPECT_EQ(text(armorShopControls.armorTotalAcText), "");
}

}  // namespace
}  // namespace qelm
