// The armour shop: its table, the choice of a piece, buying with its checks, selling with
// the slots closing up, and the armour class of the primary pieces.

#include "step_four_fixture.h"
#include "steps/armor_table.h"

namespace qelm {
namespace {

using Rows = std::vector<std::string>;

TEST(StepFourArmorTable, CategoriesAndTheirPieces) {
    const int sizes[] = {4, 4, 4, 6, 3};
    int flag = 0;
    for (int c = 1; c <= 5; ++c) {
        auto entries = armorCategoryEntries(c);
        ASSERT_EQ(static_cast<int>(entries.size()), sizes[c - 1]);
        for (const ArmorEntry& e : entries) {
            // The list text is a name with the piece's price.
            EXPECT_TRUE(e.listText.ends_with("(" + std::to_string(e.price) + " GP)")) << e.listText;
            EXPECT_EQ(e.kind, c <= 3 ? 'a' : c == 4 ? 's' : 'e');
            EXPECT_EQ(e.flag, c <= 4 ? ++flag : 0);
        }
    }
    EXPECT_EQ(flag, 18);
    EXPECT_TRUE(armorCategoryEntries(0).empty());
    EXPECT_TRUE(armorCategoryEntries(6).empty());
    EXPECT_EQ(findArmor(1, 5), nullptr);
}

TEST(StepFourArmorTable, ChoosingAPieceFillsTheRecordWithItsProficiency) {
    CharacterState ch;
    for (int k = 1; k <= 4; ++k) ch.gear.armorProficiencyFlags[k] = 1;
    chooseArmor(ch, 2, 3);
    EXPECT_EQ(ch.work.selectedArmor.name, "Chainmail");
    EXPECT_EQ(ch.work.selectedArmor.armorBonus, 5);
    EXPECT_EQ(ch.work.selectedArmor.maxDex, 2);
    EXPECT_EQ(ch.work.selectedArmor.checkPenalty, 5);
    EXPECT_EQ(ch.work.selectedArmor.spellFailure, 30);
    EXPECT_EQ(ch.work.selectedArmor.weight, 40);
    EXPECT_EQ(ch.work.selectedArmor.price, 150);
    EXPECT_EQ(ch.work.selectedArmor.isProficient, 0);
    chooseArmor(ch, 1, 4);
    EXPECT_EQ(ch.work.selectedArmor.isProficient, 1);
    chooseArmor(ch, 5, 1);
    EXPECT_EQ(ch.work.selectedArmor.name, "Armor, spikes");
    EXPECT_EQ(ch.work.selectedArmor.kind, 'e');
    EXPECT_EQ(proficiencyText(ch.work.selectedArmor.isProficient), "NA");
    // A place beyond the category keeps the numbers of the piece before.
    chooseArmor(ch, 1, 5);
    EXPECT_EQ(ch.work.selectedArmor.name, "    ");
    EXPECT_EQ(ch.work.selectedArmor.price, 50);
    EXPECT_EQ(ch.work.selectedArmor.isProficient, 99);
    EXPECT_EQ(proficiencyText(1), "Yes");
    EXPECT_EQ(proficiencyText(0), "No");
}

class ArmorShop : public StepFour {
protected:
    ArmorShop() {
        app.ch.classes.classCode = 'f';
        for (int& flag : app.ch.gear.armorProficiencyFlags) flag = 1;
        setMoney(2000, 0, 0);
        openPurchaseMenu();
        click("PushButton534");
    }
    void buy(int category, int position) {
        choose("List621", category);
        choose("List620", position);
        click("PushButton625");
    }
    Rows owned() const {
        Rows names;
        for (int k = 1; k <= 6; ++k)
            if (app.ch.gear.armorSlots[k].isUsed) names.push_back(app.ch.gear.armorSlots[k].name);
        return names;
    }
};

TEST_F(ArmorShop, StartsWithItsCategoriesAndSellDisabled) {
    EXPECT_EQ(rows("List621"), (Rows{"Light", "Medium", "Heavy", "Shields", "Extras"}));
    EXPECT_FALSE(app.ui.isEnabled("PushButton626"));
    EXPECT_TRUE(app.ui.isEnabled("PushButton625"));
    EXPECT_EQ(text("armorGoldText"), "2000");
}

TEST_F(ArmorShop, ChoosingAPieceShowsItsRecord) {
    choose("List621", 4);
    EXPECT_EQ(rows("List620").size(), 6u);
    EXPECT_FALSE(app.ui.isEnabled("PushButton625"));
    choose("List620", 6);
    EXPECT_TRUE(app.ui.isEnabled("PushButton625"));
    EXPECT_EQ(text("armorNameText"), "Shield, Tower");
    EXPECT_EQ(text("armorBonusText"), "4");
    EXPECT_EQ(text("armorMaxDexText"), "2");
    EXPECT_EQ(text("armorCheckPenaltyText"), "10");
    EXPECT_EQ(text("armorSpellFailureText"), "50");
    EXPECT_EQ(text("armorWeightText"), "45");
    EXPECT_EQ(text("armorProficientText"), "Yes");
}

TEST_F(ArmorShop, ExactGoldBuysFullPlate) {
    setMoney(1500, 3, 0);
    buy(3, 4);
    EXPECT_EQ(owned(), Rows{"Full Plate"});
    EXPECT_EQ(app.ch.gear.goldPieces, 0);
    EXPECT_EQ(app.ch.gear.silverPieces, 3);
    EXPECT_EQ(text("armorGoldText"), "0");
    EXPECT_EQ(rows("List622"), Rows{"Full Plate"});
    buy(1, 1);
    EXPECT_EQ(takeMessages(), Rows{"Unable to complete transaction|You do not have enough money to purchase this item."});
    EXPECT_EQ(app.ch.gear.armorOwned, 1);
}

TEST_F(ArmorShop, WithoutProficiencyThePlayerIsAskedAndOnlyYesBuys) {
    for (int& flag : app.ch.gear.armorProficiencyFlags) flag = 0;
    for (tk::Answer answer : {tk::Answer::No, tk::Answer::Cancel, tk::Answer::Yes}) {
        platform.messageAnswers.push_back(answer);
        buy(1, 1);
        EXPECT_EQ(takeMessages(),
                  Rows{"Armor Proficiency not found!|Your character is not proficient with this armor.\n\n     Purchase anyways?"});
        EXPECT_EQ(app.ch.gear.armorOwned, answer == tk::Answer::Yes ? 1 : 0);
    }
    EXPECT_EQ(app.ch.gear.armorSlots[1].isProficient, 0);
    EXPECT_EQ(app.ui.messages().size(), 0u);
    EXPECT_EQ(app.ch.gear.goldPieces, 1995);
}

TEST_F(ArmorShop, SpikesNeedSomethingToBeAttachedToAndNothingChosenBuysNothing) {
    // Buy is usable before any piece is chosen: it buys nothing and says nothing.
    click("PushButton625");
    EXPECT_EQ(app.ch.gear.armorOwned, 0);
    EXPECT_TRUE(takeMessages().empty());
    buy(5, 3);
    EXPECT_EQ(takeMessages(), Rows{"No Shield|You cannot purchase this item without a shield."});
    buy(5, 1);
    EXPECT_EQ(takeMessages(), Rows{"No Armor|You cannot purchase this item without armor to attach it to."});
    buy(5, 2);
    EXPECT_EQ(owned(), Rows{"Gauntlet, locked"});
    buy(4, 1);
    buy(5, 3);
    buy(1, 2);
    buy(5, 1);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(owned(), (Rows{"Gauntlet, locked", "Buckler", "Shield, spikes", "Leather", "Armor, spikes"}));
    buy(1, 1);
    ASSERT_EQ(app.ch.gear.armorOwned, 6);
    buy(1, 1);
    EXPECT_EQ(takeMessages(), Rows{"Unable to purchase armor.|You can only purchase up to six pieces of armor."});
    EXPECT_EQ(app.ch.gear.armorOwned, 6);
    EXPECT_EQ(app.ch.gear.goldPieces, 2000 - 8 - 15 - 10 - 10 - 50 - 5);
}

TEST_F(ArmorShop, SellingRefundsAndMovesTheLaterPiecesUp) {
    buy(1, 2);  // Leather
    buy(4, 1);  // Buckler
    buy(2, 2);  // Scale Mail
    ASSERT_EQ(app.ch.gear.goldPieces, 2000 - 10 - 15 - 50);
    choose("List622", 2);
    EXPECT_TRUE(app.ui.isEnabled("PushButton626"));
    click("PushButton626");
    EXPECT_EQ(app.ch.gear.goldPieces, 2000 - 60);
    EXPECT_EQ(owned(), (Rows{"Leather", "Scale Mail"}));
    EXPECT_EQ(app.ch.gear.armorSlots[2].name, "Scale Mail");
    EXPECT_EQ(app.ch.gear.armorSlots[3].isUsed, 0);
    EXPECT_EQ(app.ch.gear.armorSlots[3].kind, 'z');
    EXPECT_EQ(app.ch.gear.armorOwned, 2);
    EXPECT_EQ(rows("List622"), (Rows{"Leather", "Scale Mail"}));
    EXPECT_FALSE(app.ui.isEnabled("PushButton626"));
}

TEST_F(ArmorShop, ArmourClassOfThePrimaryPieces) {
    app.ch.abilities.abilityModifiers.dex = 3;
    buy(1, 4);  // Chain Shirt
    buy(4, 5);  // Shield, large, steel
    buy(3, 4);  // Full Plate
    choose("List622", 1);
    click("PushButton627");
    choose("List622", 2);
    click("PushButton627");
    EXPECT_EQ(app.ch.gear.acBonusSum, 9);
    EXPECT_EQ(app.ch.combat.armorClass, 19);
    EXPECT_EQ(text("armorTotalAcText"), "19");
    EXPECT_EQ(text("armorPrimaryArmorText"), "Chain Shirt");
    EXPECT_EQ(text("armorPrimaryShieldText"), "Shield, large, steel");
    choose("List622", 3);
    click("PushButton627");
    EXPECT_EQ(app.ch.combat.armorClass, 21);
    EXPECT_EQ(app.ch.gear.armorSlots[1].equippedAs, 0);
    EXPECT_EQ(app.ch.gear.armorSlots[2].equippedAs, 2);
    EXPECT_EQ(app.ch.gear.armorSlots[3].equippedAs, 1);
    EXPECT_EQ(app.ch.combat.armorAndShieldBonus, 10);
    EXPECT_EQ(text("armorPrimaryArmorText"), "Full Plate");
}

TEST_F(ArmorShop, DexterityMonkAndSizeInTheArmourClass) {
    struct Case {
        char classCode;
        int dex, wis, size;
        int expected;
    };
    const Case cases[] = {
        {'f', -1, 0, 0, 9 + 1},  // a wooden small shield and no armour: 10 - 1 + 1
        {'m', 1, 2, 0, 14},      // a monk adds Wisdom
        {'f', 2, 0, 1, 14},      // a small character
    };
    buy(4, 2);  // Shield, small, wooden
    for (const Case& c : cases) {
        app.ch.classes.classCode = c.classCode;
        app.ch.abilities.abilityModifiers.dex = c.dex;
        app.ch.abilities.abilityModifiers.wis = c.wis;
        app.ch.identity.sizeModifier = c.size;
        choose("List622", 1);
        click("PushButton627");
        EXPECT_EQ(app.ch.combat.armorClass, c.expected) << c.classCode << c.dex;
    }
    EXPECT_EQ(text("armorPrimaryArmorText"), "");
}

TEST_F(ArmorShop, SellingTheLastPieceLeavesTheArmourClassZeroAndAnEmptySellKeepsIt) {
    app.ch.abilities.abilityModifiers.dex = 1;
    buy(1, 1);
    buy(1, 2);
    choose("List622", 2);
    click("PushButton627");
    ASSERT_EQ(app.ch.combat.armorClass, 13);
    // Sell with no row chosen sells nothing and keeps the armour class of the worn leather.
    app.ui.chooseRow("List622", 0);
    app.ui.setEnable("PushButton626", true);
    click("PushButton626");
    EXPECT_EQ(app.ch.gear.armorOwned, 2);
    EXPECT_EQ(app.ch.combat.armorClass, 13);
    // Selling the worn piece recomputes the class without it.
    choose("List622", 2);
    click("PushButton626");
    EXPECT_EQ(app.ch.combat.armorClass, 11);
    EXPECT_EQ(text("armorPrimaryArmorText"), "");
    choose("List622", 1);
    click("PushButton627");
    ASSERT_EQ(app.ch.combat.armorClass, 12);
    choose("List622", 1);
    click("PushButton626");
    EXPECT_EQ(app.ch.gear.armorOwned, 0);
    EXPECT_EQ(app.ch.combat.armorClass, 0);
    EXPECT_EQ(text("armorPrimaryArmorText"), "Padded");
    app.ui.setEnable("PushButton626", true);
    click("PushButton626");
    EXPECT_EQ(takeMessages(), Rows{"Unable to sell armor|You do not have any armor to sell."});
}

TEST_F(ArmorShop, EquipAfterTheListWasRefilledMarksNothing) {
    buy(1, 1);  // Padded
    buy(1, 2);  // Leather
    choose("List622", 1);
    click("PushButton626");  // Leather moves up to slot 1, the list is refilled with no row chosen
    click("PushButton627");
    EXPECT_EQ(app.ch.gear.armorSlots[1].equippedAs, 0);
    EXPECT_EQ(text("armorPrimaryArmorText"), "");
}

TEST_F(ArmorShop, FinishedMarksStepFourAndALaterCharacterSeesItsPieces) {
    buy(1, 2);
    app.ch.progress.charactersBegun = 1;
    click("PushButton659");
    EXPECT_EQ(app.ch.progress.stepFourDone, 1);
    EXPECT_FALSE(app.ui.isOpen("armorShopWindow"));
    EXPECT_TRUE(app.ui.isOpen("purchaseMenuWindow"));
    click("PushButton534");
    EXPECT_EQ(rows("List622"), Rows{"Leather"});
    EXPECT_TRUE(rows("List620").empty());
    EXPECT_EQ(text("armorTotalAcText"), "");
}

}  // namespace
}  // namespace qelm
