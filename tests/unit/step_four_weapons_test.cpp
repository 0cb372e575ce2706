// The weapon shop: its catalogue, the totals of a bought weapon, and buying, selling and
// applying Weapon Focus and Weapon Finesse through the Buy Weapons window.

#include <algorithm>
#include <array>

#include "character/weapon_rules.h"
#include "race_class_names.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapons.h"
#include "shell/main_window.h"
#include "state_reader.h"
#include "step_four_fixture.h"
#include "steps/armor_shop.h"
#include "steps/purchase_menu.h"
#include "steps/weapon_shop.h"

namespace qelm {
namespace {

using Rows = std::vector<std::string>;

// Weapon numbers run on from class to class, so a number is the sizes of the classes before it
// plus the position. Class 5, position 4 is 12 + 5 + 27 + 4 + 4 = 52, and the six sizes add up to
// 68.
TEST(StepFourWeaponCatalogue, ClassesHoldTheirWeaponsInWeaponNumberOrder) {
    const std::array<int, 6> sizes = {12, 5, 27, 4, 15, 5};
    int index = 0;
    for (int c = 1; c <= 6; ++c) {
        // The size is asserted, not merely expected, because the loop below relies on it to stay
        // inside the class.
        ASSERT_EQ(static_cast<int>(weaponClassEntries(c).size()), sizes[static_cast<std::size_t>(c - 1)]);
        for (int p = 1; p <= sizes[static_cast<std::size_t>(c - 1)]; ++p) {
            ++index;
            ASSERT_EQ(weaponIndexOf(c, p), index);
            const WeaponEntry* e = findWeapon(c, p);
            ASSERT_NE(e, nullptr);
            // The list text starts with the weapon's name.
            std::string_view name = weaponName(index);
            // weaponName is not the same text as the entry's own name. Class 3, position 7 is
            // stored as "Shortsword" but listed as "Sword, short (10 GP)", so this check would
            // fail there if it used the entry's name.
            EXPECT_EQ(e->listText.substr(0, name.size()), name) << index;
            // The price in the list text agrees with the price and coin.
            std::string price =
                e->price == 0 ? "(Free)"
                              : "(" + std::to_string(e->price) + (e->currency == kSilverCurrency ? " SP)" : " GP)");
            // Weapon 58 is class 5, position 10 (48 + 10). Its list text has two spaces before GP,
            // so the price built here with one space cannot match it.
            if (index != 58) {
                EXPECT_TRUE(e->listText.ends_with(price)) << e->listText;
            }
        }
    }
    EXPECT_EQ(index, 68);
    // The pairs step just outside each edge: classes 0 and 7, position 0, position 13 in a class
    // of twelve and position 6 in a class of five. Zero can mean "no weapon" because real numbers
    // start at 1.
    for (auto [c, p] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 13}, {6, 6}}) {
        EXPECT_EQ(findWeapon(c, p), nullptr);
        EXPECT_EQ(weaponIndexOf(c, p), 0);
    }
}

TEST(StepFourWeaponCatalogue, NamesThatDifferFromTheListAndOddEntries) {
    struct Case {
        int weaponClass, position;
        std::string_view listText, name, damage, critical;
        int range;
        std::string_view type;
        int price, currency;
    };
    // The texts are compared letter for letter, spacing included. A free weapon still carries a
    // coin, gold with a price of 0, and the Net has "NA" where other weapons have damage and
    // critical values.
    const Case cases[] = {
        {1, 7, "Club (Free)", "Club", "1d4/1d6", "X2", 10, "B", 0, kGoldCurrency},
        {2, 2, "Dart (5 SP)", "Dart", "1d3/1d4", "X2", 20, "P", 5, kSilverCurrency},
        {3, 7, "Sword, short (10 GP)", "Shortsword", "1d4/1d6", "19-20/X2", 0, "P", 10, kGoldCurrency},
        {5, 4, "Siangham, halfling (2 GP)", "Siangham, halfling", "1d4/1d4", "X2", 0, "P", 2, kGoldCurrency},
        {5, 10, "Hammer, gnome-hooked (20  GP)", "Hammer, gnome-hooked", "(1d6/1d4)(1d8/1d6)", "X3/X4", 0, "C", 20,
         kGoldCurrency},
        {6, 1, "Crossbow, hand (100 GP)", "Crossobw, hand", "1d3/1d4", "19-20/X2", 30, "P", 100, kGoldCurrency},
        {6, 5, "Net (20 GP)", "Net", "NA", "NA", 10, "O", 20, kGoldCurrency},
    };
    for (const Case& c : cases) {
        const WeaponEntry* e = findWeapon(c.weaponClass, c.position);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->listText, c.listText);
        EXPECT_EQ(e->name, c.name);
        EXPECT_EQ(e->damage, c.damage);
        EXPECT_EQ(e->critical, c.critical);
        EXPECT_EQ(e->range, c.range);
        EXPECT_EQ(e->type, c.type);
        EXPECT_EQ(e->price, c.price);
        EXPECT_EQ(e->currency, c.currency);
    }
    EXPECT_EQ(weaponIndexOf(5, 4), 52);
}

TEST(StepFourWeaponTotals, ProficiencyFocusAndFinesseByMeleeOrRanged) {
    struct Case {
        int meleeOrRanged, proficient, focus, finesse;
        AttackLine expected;  // with B 1, S 2, D 3
    };
    // A proficient melee weapon attacks with B + S = 3 and damages with S = 2. Focus adds 1 to
    // both, and finesse puts D in place of S for the attack only, 1 + 3 = 4. A ranged weapon
    // attacks with B + D = 4, adds no S to damage and ignores finesse. Without proficiency the
    // attack loses 4 and neither feat counts: 1 + 2 - 4 = -1 in melee and 1 + 3 - 4 = 0 at range.
    const Case cases[] = {
        {1, 1, 0, 0, {3, 2}},  {1, 1, 1, 0, {4, 3}}, {1, 1, 0, 1, {4, 2}}, {1, 1, 1, 1, {5, 3}},
        {2, 1, 0, 0, {4, 0}},  {2, 1, 1, 0, {5, 1}}, {2, 1, 0, 1, {4, 0}}, {2, 1, 1, 1, {5, 1}},
        {1, 0, 1, 1, {-1, 2}}, {2, 0, 1, 1, {0, 0}}, {0, 1, 0, 0, {4, 0}},  // any value but 1 counts as ranged
    };
    for (const Case& c : cases) {
        WeaponSlot slot;
        slot.meleeOrRanged = c.meleeOrRanged;
        slot.isProficient = c.proficient;
        slot.hasFocus = c.focus;
        slot.hasFinesse = c.finesse;
        EXPECT_EQ(attackLine(slot, 1, 2, 3), c.expected) << c.meleeOrRanged << c.proficient << c.focus << c.finesse;
    }
    WeaponSlot sword;
    sword.meleeOrRanged = 1;
    sword.isProficient = 1;
    // A negative strength modifier lowers both totals, 1 - 1 = 0 and -1, and the damage is not
    // held at zero.
    EXPECT_EQ(attackLine(sword, 1, -1, 0), (AttackLine{0, -1}));
}

// Each test enters the shop through the menu's own button, so the opening handler has already run.
// The class is set before that click because the handler takes the base attack from it. A Ranger
// has a base attack of 1, which the totals in the tests below build on.
class WeaponShop : public StepFour {
protected:
    WeaponShop() {
        app.ch.classes.classCode = letterOf(ClassCode::Ranger);
        openPurchaseMenu();
        click(purchaseMenuControls.buyWeaponsButton);
    }
    // Chooses weapon class `c` and the weapon at `position`, and buys it.
    void buy(int c, int position) {
        // The order is fixed: choosing the class fills the weapon list, and choosing a weapon
        // there enables Buy. Both are chosen again for each purchase because a completed one
        // disables Buy.
        choose(weaponShopControls.weaponClassList, c);
        choose(weaponShopControls.weaponList, position);
        click(weaponShopControls.buyButton);
    }
    // The row is a place in the purchased list, counted from 1, and not a slot number. The two
    // part ways once a weapon has been sold.
    void choosePurchased(int row) { choose(weaponShopControls.purchasedWeaponList, row); }
};

TEST_F(WeaponShop, OpeningSetsTheBaseAttackAndShowsTheMoney) {
    for (auto [code, attack] :
         {std::pair{ClassCode::Ranger, 1}, {ClassCode::Monk, 0}, {ClassCode::Rogue, 0}, {ClassCode::Paladin, 1}}) {
        app.ch.classes.classCode = letterOf(code);
        // None of these classes has a base attack of 7, so the check shows that opening the shop
        // overwrites the old value and does not add to it.
        app.ch.combat.baseAttackBonus = 7;
        setMoney(12, 3, 4);
        click(purchaseMenuControls.buyWeaponsButton);
        EXPECT_EQ(app.ch.combat.baseAttackBonus, attack) << code;
    }
    EXPECT_TRUE(app.ui.isOpen(weaponShopWindow));
    EXPECT_EQ(text(weaponShopControls.weaponGoldText), "12");
    EXPECT_EQ(text(weaponShopControls.weaponSilverText), "3");
    EXPECT_EQ(text(weaponShopControls.weaponCopperText), "4");
}

TEST_F(WeaponShop, WeaponClassListsTheClassProficienciesAndItsWeapons) {
    app.ch.classes.classCode = letterOf(ClassCode::Bard);
    choose(weaponShopControls.weaponClassList, 3);
    // The two lists are filled from different sources. The proficiency names come from the
    // character's class and end at Javelin, weapon 12 + 5 = 17, although weapon class 3 is chosen;
    // the weapon list follows the chosen class and holds its 27 entries.
    Rows proficient = rows(weaponShopControls.weaponProficiencyList);
    ASSERT_EQ(proficient.size(), 17u);
    EXPECT_EQ(proficient.front(), "Gauntlet");
    EXPECT_EQ(proficient.back(), "Javelin");
    Rows weapons = rows(weaponShopControls.weaponList);
    ASSERT_EQ(weapons.size(), 27u);
    EXPECT_EQ(weapons.front(), "Axe, throwing (8 GP)");
    EXPECT_EQ(weapons.back(), "Scythe (18 GP)");
    // A newly filled list has no weapon chosen in it, so Buy stays off until one is.
    EXPECT_FALSE(app.ui.isEnabled(weaponShopControls.buyButton));
    // The row is also written to a session field that the armour shop uses for its own categories.
    EXPECT_EQ(app.session.positions.categoryRow, 3);
    EXPECT_EQ(app.ch.gear.classWeaponProficiency, app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard]);

    app.ch.classes.classCode = letterOf(ClassCode::Monk);
    choose(weaponShopControls.weaponClassList, 1);
    Rows monk = rows(weaponShopControls.weaponProficiencyList);
    EXPECT_NE(std::find(monk.begin(), monk.end(), "Siangham, halfling"), monk.end());

    // Without a class the names are cleared, but the stored proficiency keeps the Monk's value
    // from the step before. The weapon list does not depend on the character's class and still
    // fills.
    app.ch.classes.classCode = letterOf(ClassCode::None);
    choose(weaponShopControls.weaponClassList, 2);
    EXPECT_TRUE(rows(weaponShopControls.weaponProficiencyList).empty());
    EXPECT_EQ(app.ch.gear.classWeaponProficiency, app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Monk]);
    EXPECT_EQ(rows(weaponShopControls.weaponList).size(), 5u);
}

// A monk's proficiency list names weapon 52 as the shop sells it, "Siangham, halfling", for the
// first character of the run and every one after a New Character, as `weaponNames[52]` reads.
TEST_F(WeaponShop, AMonksListNamesWeaponFiftyTwoAsTheShopSellsIt) {
    auto monksList = [&] {
        app.ch.classes.classCode = letterOf(ClassCode::Monk);
        openPurchaseMenu();
        click(purchaseMenuControls.buyWeaponsButton);
        choose(weaponShopControls.weaponClassList, 5);
        return rows(weaponShopControls.weaponProficiencyList);
    };
    // The first pass reads the names as start-up leaves them and the later ones read them after
    // New Character, so a change to entry 52 made by a restart would show.
    for (int character = 1; character <= 3; ++character) {
        const Rows monk = monksList();
        ASSERT_EQ(monk.size(), 15u) << character;
        EXPECT_EQ(monk[10], "Siangham, halfling") << character;  // weapon 52, the eleventh of fifteen
        // The whole list is searched, since the right name in the eleventh row would not rule out
        // the other name elsewhere.
        EXPECT_EQ(std::find(monk.begin(), monk.end(), "Sai"), monk.end()) << character;
        EXPECT_EQ(readValue(app, "weaponNames[52]"), "Siangham, halfling") << character;
        app.ui.openWindow(mainWindow);
        click(mainWindowControls.newCharacterItem);
    }
}

TEST_F(WeaponShop, ChoosingAWeaponShowsItAndReadsTheProficiencyFlag) {
    // Both classes choose the same weapon, so only the proficiency flag may differ between the
    // passes.
    for (auto [code, proficient] : {std::pair{ClassCode::Wizard, 0}, {ClassCode::Rogue, 1}}) {
        app.ch.classes.classCode = letterOf(code);
        // The weapon class has to be chosen again after the character's class changes, because
        // that choice refreshes the stored proficiency that the weapon's flag depends on.
        choose(weaponShopControls.weaponClassList, 2);
        choose(weaponShopControls.weaponList, 2);
        EXPECT_EQ(app.work<WeaponShopWork>().selectedWeapon.name, "Dart");
        EXPECT_EQ(app.work<WeaponShopWork>().selectedWeapon.price, 5);
        EXPECT_EQ(app.work<WeaponShopWork>().selectedWeapon.currency, kSilverCurrency);
        EXPECT_EQ(app.work<WeaponShopWork>().selectedWeapon.isProficient, proficient) << code;
    }
    EXPECT_EQ(text(weaponShopControls.weaponNameText), "Dart");
    EXPECT_EQ(text(weaponShopControls.weaponDamageText), "1d3/1d4");
    EXPECT_EQ(text(weaponShopControls.weaponRangeText), "20");
    EXPECT_EQ(text(weaponShopControls.weaponCriticalText), "X2");
    EXPECT_EQ(text(weaponShopControls.weaponTypeText), "P");
    EXPECT_TRUE(app.ui.isEnabled(weaponShopControls.buyButton));
    // Sell belongs to a row of the purchased list, so choosing a weapon in the catalogue list does
    // not enable it.
    EXPECT_FALSE(app.ui.isEnabled(weaponShopControls.sellButton));
    // A new weapon class disables Buy and leaves the chosen weapon shown.
    choose(weaponShopControls.weaponClassList, 6);
    EXPECT_FALSE(app.ui.isEnabled(weaponShopControls.buyButton));
    EXPECT_EQ(text(weaponShopControls.weaponNameText), "Dart");
}

TEST_F(WeaponShop, WeaponIsLookedUpInTheClassItsListShowsWhateverAnotherShopPicked) {
    choose(weaponShopControls.weaponClassList, 2);
    // The armour shop's category list shares the category row.
    click(purchaseMenuControls.buyArmorButton);
    choose(armorShopControls.armorCategoryList, 5);
    ASSERT_EQ(app.session.positions.categoryRow, 5);
    // The weapon list still shows class 2 while the shared row now says 5. A lookup through the
    // shared row would find the first weapon of class 5, so the shop has to go by the class its
    // own list was filled with.
    choose(weaponShopControls.weaponList, 1);
    EXPECT_EQ(app.work<WeaponShopWork>().selectedWeapon.name, "Crossbow, light");
    setMoney(100, 0, 0);
    click(weaponShopControls.buyButton);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].name, "Crossbow, light");
    // The value 2 marks a ranged weapon, which confirms that the whole entry came from class 2 and
    // not just its name.
    EXPECT_EQ(app.ch.gear.weaponSlots[1].meleeOrRanged, 2);
}

// One purchase: the money held before it, the weapon chosen and the money expected after it. For a
// refused purchase the amounts after must equal those before.
struct PurchaseCase {
    const char* what;
    int gold, silver;
    int weaponClass, position;
    bool bought;
    int goldAfter, silverAfter;
};

TEST_F(WeaponShop, PurchasesArePaidInGoldOrSilverOrRefused) {
    // A Dart costs 5 silver. With 3 gold and no silver, one gold piece becomes 10 silver, which
    // leaves 2 gold and 10 - 5 = 5 silver. A Longsword costs 15 gold, and a purse of exactly 15 is
    // enough.
    const PurchaseCase cases[] = {
        {"a dart by breaking a gold piece", 3, 0, 2, 2, true, 2, 5},
        {"a dart with too little money", 0, 4, 2, 2, false, 0, 4},
        {"a dart from silver", 0, 5, 2, 2, true, 0, 0},
        {"a dart leaving silver", 0, 7, 2, 2, true, 0, 2},
        {"a longsword for all the gold", 15, 2, 3, 11, true, 0, 2},
        {"a longsword too dear", 14, 9, 3, 11, false, 14, 9},
        {"a club for nothing", 0, 0, 1, 7, true, 0, 0},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Slots, count and visible list are separate pieces of state, so each is cleared.
        // Otherwise a purchase would not land in slot 1, nor leave exactly one row.
        for (WeaponSlot& slot : app.ch.gear.weaponSlots) slot = WeaponSlot{};
        app.ch.gear.weaponsOwned = 0;
        app.ui.clearList(weaponShopControls.purchasedWeaponList);
        setMoney(c.gold, c.silver, 0);
        buy(c.weaponClass, c.position);
        EXPECT_EQ(app.ch.gear.weaponSlots[1].isUsed, c.bought ? 1 : 0);
        EXPECT_EQ(app.ch.gear.weaponsOwned, c.bought ? 1 : 0);
        EXPECT_EQ(app.ch.gear.goldPieces, c.goldAfter);
        EXPECT_EQ(app.ch.gear.silverPieces, c.silverAfter);
        EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList).size(), c.bought ? 1u : 0u);
        EXPECT_EQ(
            takeMessages(),
            c.bought ? Rows{} : Rows{"Uable to purchase weapon|You do not have enough money to purchase this weapon."});
        // A purchase turns Buy off until a weapon is chosen again, while a refusal leaves it on.
        EXPECT_EQ(app.ui.isEnabled(weaponShopControls.buyButton), !c.bought);
        if (c.bought) {
            EXPECT_EQ(text(weaponShopControls.weaponGoldText), std::to_string(c.goldAfter));
        }
    }
}

TEST_F(WeaponShop, BuyWithoutAChosenWeaponDoesNothingAndANinthPurchaseIsRefused) {
    setMoney(100, 0, 0);
    // No weapon has been chosen yet, so the click must pass silently, without a purchase or a
    // message.
    click(weaponShopControls.buyButton);
    EXPECT_EQ(app.ch.gear.weaponsOwned, 0);
    EXPECT_TRUE(takeMessages().empty());
    for (int k = 0; k < 8; ++k) buy(1, 2);
    ASSERT_EQ(app.ch.gear.weaponsOwned, 8);
    // Eight daggers at 2 gold each cost 16, which leaves 100 - 16 = 84.
    ASSERT_EQ(app.ch.gear.goldPieces, 84);
    const auto slots = app.ch.gear.weaponSlots;
    const auto purchasedRows = app.ch.gear.purchasedWeaponRows;
    // The question mark is a marker: if the refused purchase redrew the money, it would be gone.
    app.ui.setText(weaponShopControls.weaponGoldText, "?");
    buy(1, 2);
    // The message itself is looked at first, because takeMessages empties the list and returns
    // only text.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.front().buttons, tk::Buttons::OkCancel);
    EXPECT_EQ(takeMessages(), Rows{"Uable to purchase weapon|You cannot carry any more weapons."});
    // Nothing is stored, listed or paid, also when the weapon costs nothing.
    EXPECT_EQ(app.ch.gear.weaponsOwned, 8);
    EXPECT_EQ(app.ch.gear.goldPieces, 84);
    EXPECT_EQ(app.ch.gear.weaponSlots, slots);
    EXPECT_EQ(app.ch.gear.purchasedWeaponRows, purchasedRows);
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList).size(), 8u);
    EXPECT_EQ(text(weaponShopControls.weaponGoldText), "?");
    // The Club is free and would pass any check of the money, so only the limit of eight can
    // refuse it.
    buy(1, 7);
    EXPECT_EQ(takeMessages(), Rows{"Uable to purchase weapon|You cannot carry any more weapons."});
    EXPECT_EQ(app.ch.gear.weaponSlots, slots);
    // A sale makes room again.
    choosePurchased(3);
    click(weaponShopControls.sellButton);
    buy(1, 7);
    EXPECT_TRUE(takeMessages().empty());
    // The new weapon goes into the slot that the sale emptied, in the middle of the eight, and not
    // after the last one.
    EXPECT_EQ(app.ch.gear.weaponSlots[3].name, "Club");
    EXPECT_EQ(app.ch.gear.weaponsOwned, 8);
}

TEST_F(WeaponShop, BuyStoresTheWeaponOfTheChosenRowWhateverTheSharedFieldsHold) {
    setMoney(10, 0, 0);
    choose(weaponShopControls.weaponClassList, 2);
    choose(weaponShopControls.weaponList, 2);  // Dart (5 SP)
    // The random generator and the other shops write these fields too.
    app.work<WeaponShopWork>().selectedWeapon.name = "Longsword";
    app.work<WeaponShopWork>().selectedWeapon.price = 0;
    app.work<WeaponShopWork>().selectedWeapon.currency = kGoldCurrency;
    app.work<WeaponShopWork>().selectedWeapon.isProficient = 0;
    // Row 11 of category 3 is the Longsword, so all the shared fields now agree on the wrong
    // weapon, and at a price of 0. Buy has to work from the lists' own rows to store and charge
    // for the Dart.
    app.session.positions.itemRow = 11;
    app.session.positions.categoryRow = 3;
    click(weaponShopControls.buyButton);
    const WeaponSlot& dart = app.ch.gear.weaponSlots[1];
    EXPECT_EQ(dart.name, "Dart");
    EXPECT_EQ(dart.damage, "1d3/1d4");
    EXPECT_EQ(dart.price, 5);
    EXPECT_EQ(dart.currency, kSilverCurrency);
    EXPECT_EQ(dart.isProficient, 1);
    EXPECT_EQ(dart.meleeOrRanged, 2);
    // The Dart's 5 silver are paid by breaking one of the ten gold pieces.
    EXPECT_EQ(purse(), (Purse{9, 5, 0}));
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), Rows{"Dart"});

    // A chosen row that names no weapon of the catalogue buys nothing.
    app.ui.addItem(weaponShopControls.weaponList, "Dart (1 SP)");
    // Weapon class 2 has five entries, so the sixth row has no catalogue entry behind it.
    choose(weaponShopControls.weaponList, 6);
    click(weaponShopControls.buyButton);
    EXPECT_EQ(app.ch.gear.weaponsOwned, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].isUsed, 0);
    EXPECT_EQ(purse(), (Purse{9, 5, 0}));
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), Rows{"Dart"});
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(WeaponShop, SellingFreesTheSlotOfTheRowAndTheNextPurchaseRefillsIt) {
    app.ch.feats.focusApplications = 1;
    setMoney(100, 0, 0);
    buy(1, 2);   // Dagger, slot 1
    buy(1, 6);   // Sickle, slot 2
    buy(3, 11);  // Longsword, slot 3
    // The prices are 2, 6 and 15 gold, 23 in all, which leaves 77.
    ASSERT_EQ(app.ch.gear.goldPieces, 77);
    choosePurchased(2);
    EXPECT_TRUE(app.ui.isEnabled(weaponShopControls.sellButton));
    click(weaponShopControls.sellButton);
    // The slot is emptied where it stands and the later weapons do not move up. Only the visible
    // list closes the gap, so row 2 now leads to slot 3.
    EXPECT_EQ(app.ch.gear.weaponSlots[2].isUsed, 0);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].name, "");
    EXPECT_EQ(app.ch.gear.weaponsOwned, 2);
    // The Sickle's full price comes back: 77 + 6 = 83.
    EXPECT_EQ(app.ch.gear.goldPieces, 83);
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Dagger", "Longsword"}));
    EXPECT_FALSE(app.ui.isEnabled(weaponShopControls.sellButton));
    buy(2, 5);  // Javelin into slot 2, listed third
    EXPECT_EQ(app.ch.gear.weaponSlots[2].name, "Javelin");
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Dagger", "Longsword", "Javelin"}));
    choosePurchased(2);
    EXPECT_EQ(app.work<WeaponShopKeptWork>().selectedWeaponName, "Longsword");
    // Row 2 leads to the Longsword in slot 3, so the bonus shown has to be that slot's own.
    EXPECT_EQ(text(weaponShopControls.weaponAttackBonusText), std::to_string(app.ch.gear.weaponSlots[3].attackBonus));
    // The third row is the javelin of slot 2: a ranged weapon, B 1 + D 0.
    app.ui.setText(weaponShopControls.weaponAttackBonusText, "?");
    choosePurchased(3);
    EXPECT_EQ(app.work<WeaponShopKeptWork>().selectedWeaponName, "Javelin");
    EXPECT_EQ(text(weaponShopControls.weaponAttackBonusText), "1");
    click(weaponShopControls.makeFocusButton);
    // Row 3 leads to slot 2. Had the row been used as a slot number, the focus would have gone to
    // the Longsword.
    EXPECT_EQ(app.ch.gear.weaponSlots[2].hasFocus, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[3].hasFocus, 0);
}

TEST_F(WeaponShop, ADartPaidByBreakingGoldComesBackAsSilver) {
    // The single gold piece becomes 10 silver, of which 5 are spent. The sale pays back 5 silver,
    // and the resulting 10 are not turned into gold again.
    setMoney(1, 0, 0);
    buy(2, 2);
    ASSERT_EQ(app.ch.gear.goldPieces, 0);
    ASSERT_EQ(app.ch.gear.silverPieces, 5);
    choosePurchased(1);
    click(weaponShopControls.sellButton);
    EXPECT_EQ(app.ch.gear.goldPieces, 0);
    EXPECT_EQ(app.ch.gear.silverPieces, 10);
    EXPECT_EQ(text(weaponShopControls.weaponSilverText), "10");
}

TEST_F(WeaponShop, FocusAndFinesseAreSpentOnTheRowsSlotAndGivenBackBySelling) {
    // These fields count the feats still free to be placed: placing one lowers the count, and
    // selling the weapon raises it again.
    app.ch.feats.focusApplications = 1;
    app.ch.feats.finesseApplications = 1;
    setMoney(100, 0, 0);
    buy(1, 2);  // two daggers, slots 1 and 2
    buy(1, 2);
    // Each row is its own dagger: the second row's feats go to slot 2.
    choosePurchased(2);
    EXPECT_EQ(text(weaponShopControls.weaponProficientText), "Yes");
    EXPECT_TRUE(app.ui.isEnabled(weaponShopControls.makeFocusButton));
    click(weaponShopControls.makeFocusButton);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].hasFocus, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFocus, 0);
    EXPECT_EQ(app.ch.feats.focusApplications, 0);
    EXPECT_EQ(text(weaponShopControls.weaponFocusesLeftText), "0");
    // The count is refilled by hand so that the refusal can only come from the focus already on
    // the weapon. A refused click must not use up the feat.
    app.ch.feats.focusApplications = 1;
    click(weaponShopControls.makeFocusButton);
    EXPECT_EQ(takeMessages(), Rows{"Unable to add focus|This weapon is already selected as a focus."});
    EXPECT_EQ(app.ch.feats.focusApplications, 1);
    click(weaponShopControls.makeFinesseButton);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].hasFinesse, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFinesse, 0);
    // The first row's dagger takes a focus of its own.
    choosePurchased(1);
    EXPECT_EQ(text(weaponShopControls.weaponFocusText), "No");
    EXPECT_EQ(text(weaponShopControls.weaponFinesseText), "No");
    click(weaponShopControls.makeFocusButton);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFocus, 1);
    EXPECT_EQ(app.ch.feats.focusApplications, 0);

    // With B 1, S 2, D 3 a proficient melee weapon with both feats: attack 5, damage 3.
    app.ch.combat.baseAttackBonus = 1;
    app.session.abilityModifiers.str = 2;
    app.session.abilityModifiers.dex = 3;
    // Choosing the row again works the totals out from the new modifiers: 1 + 3 + 1 = 5 to attack,
    // as finesse takes D, and 2 + 1 = 3 to damage.
    choosePurchased(2);
    EXPECT_EQ(text(weaponShopControls.weaponFocusText), "Yes");
    EXPECT_EQ(text(weaponShopControls.weaponFinesseText), "Yes");
    EXPECT_EQ(text(weaponShopControls.weaponAttackBonusText), "5");
    EXPECT_EQ(text(weaponShopControls.weaponDamageBonusText), "3");

    // The second row is still the chosen one, so this sells the dagger of slot 2 and returns both
    // of its feats. The focus of the dagger in slot 1 must survive.
    click(weaponShopControls.sellButton);
    EXPECT_EQ(app.ch.feats.focusApplications, 1);
    EXPECT_EQ(app.ch.feats.finesseApplications, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].hasFocus, 0);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].isUsed, 0);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFocus, 1);
    // The feats given back show at once, and nothing of the weapon sold stays shown.
    EXPECT_EQ(text(weaponShopControls.weaponFocusesLeftText), "1");
    EXPECT_EQ(text(weaponShopControls.weaponFinessesLeftText), "1");
    EXPECT_EQ(text(weaponShopControls.weaponFocusText), "");
    EXPECT_EQ(text(weaponShopControls.weaponAttackBonusText), "");
    EXPECT_EQ(text(weaponShopControls.weaponNameText), "");
}

TEST_F(WeaponShop, TheDaggerKeptKeepsItsFocusAndTotalsWhenTheOtherIsSold) {
    // There is one focus for two daggers of the same name, so the slots alone can tell which
    // dagger was sold and which kept the feat.
    app.ch.feats.focusApplications = 1;
    app.session.abilityModifiers.str = 2;
    app.session.abilityModifiers.dex = 3;
    setMoney(10, 0, 0);
    buy(1, 2);
    buy(1, 2);
    choosePurchased(2);
    click(weaponShopControls.makeFocusButton);
    choosePurchased(1);
    click(weaponShopControls.sellButton);
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), Rows{"Dagger"});
    EXPECT_EQ(app.ch.gear.weaponSlots[1].isUsed, 0);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].isUsed, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].hasFocus, 1);
    // The dagger sold carried no focus, so none is returned.
    EXPECT_EQ(app.ch.feats.focusApplications, 0);
    // Two daggers cost 4 of the 10 gold, and one sale brings back 2.
    EXPECT_EQ(app.ch.gear.goldPieces, 8);
    // B 1 + S 2 + focus 1 to attack, S 2 + focus 1 to damage.
    choosePurchased(1);
    EXPECT_EQ(text(weaponShopControls.weaponFocusText), "Yes");
    EXPECT_EQ(text(weaponShopControls.weaponAttackBonusText), "4");
    EXPECT_EQ(text(weaponShopControls.weaponDamageBonusText), "3");
    // The next purchase fills the free slot 1 and is listed after the dagger.
    buy(1, 6);
    // Rows follow the order of purchase here and not the order of slots: row 1 is slot 2, and row
    // 2 is slot 1.
    EXPECT_EQ(app.ch.gear.weaponSlots[1].name, "Sickle");
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Dagger", "Sickle"}));
    choosePurchased(2);
    EXPECT_EQ(text(weaponShopControls.weaponFocusText), "No");
    // The Sickle has no focus, so its attack is B 1 + S 2 = 3.
    EXPECT_EQ(text(weaponShopControls.weaponAttackBonusText), "3");
    click(weaponShopControls.finishedButton);
    // Finished stores the same totals in the slot that the shop showed for it, 4 and 3.
    EXPECT_EQ(app.ch.gear.weaponSlots[2].attackBonus, 4);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].damageBonus, 3);
}

TEST_F(WeaponShop, FeatButtonsRefuseWithoutAFeatAndFollowTheChosenWeaponsProficiency) {
    click(weaponShopControls.makeFocusButton);
    click(weaponShopControls.makeFinesseButton);
    // No feat is left to place and no purchased weapon is chosen; each button answers with its
    // message about the feat, in the order of the clicks.
    EXPECT_EQ(takeMessages(), (Rows{"Unable to apply focus|You have not taken the weapon focus feat or\nhave already "
                                    "selected a weapon as a focus.",
                                    "Unable to apply finesse|You have not selected the weapon finesse feat \nor have "
                                    "already allocated the feat on a weapon."}));
    setMoney(100, 0, 0);
    buy(5, 8);                                                  // a bastard sword: exotic, so not proficient
    app.ui.setText(weaponShopControls.weaponFocusText, "Yes");  // as a weapon chosen before might have left it
    choosePurchased(1);
    // A weapon without proficiency gains nothing from either feat, so the shop shows "No" for
    // both, over any text left behind, and disables both feat buttons.
    EXPECT_EQ(text(weaponShopControls.weaponProficientText), "No");
    EXPECT_EQ(text(weaponShopControls.weaponFocusText), "No");
    EXPECT_EQ(text(weaponShopControls.weaponFinesseText), "No");
    EXPECT_FALSE(app.ui.isEnabled(weaponShopControls.makeFocusButton));
    EXPECT_FALSE(app.ui.isEnabled(weaponShopControls.makeFinesseButton));
    EXPECT_FALSE(app.ui.isEnabled(weaponShopControls.buyButton));
}

TEST_F(WeaponShop, FinishedStoresEveryTotalMarksStepFourAndReturnsToTheMenu) {
    app.ch.feats.focusApplications = 1;
    setMoney(200, 0, 0);
    buy(3, 11);  // Longsword, proficient melee
    buy(2, 1);   // Light crossbow, proficient ranged
    buy(5, 8);   // Bastardsword, not proficient
    choosePurchased(1);
    click(weaponShopControls.makeFocusButton);
    // The modifiers change after the purchases and after the focus is placed, so the right totals
    // can only come from Finished working out each slot afresh, whether or not its row is chosen.
    app.session.abilityModifiers.str = 2;
    app.session.abilityModifiers.dex = 3;
    app.ch.combat.baseAttackBonus = 1;
    click(weaponShopControls.finishedButton);
    // The focused Longsword gets 1 + 2 + 1 = 4 to attack and 2 + 1 = 3 to damage, and the crossbow
    // gets 1 + 3 = 4 and no damage bonus. The bastard sword lacks proficiency and gets 1 + 2 - 4 =
    // -1, but keeps S 2 to damage.
    EXPECT_EQ(app.ch.gear.weaponSlots[1].attackBonus, 4);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].damageBonus, 3);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].attackBonus, 4);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].damageBonus, 0);
    EXPECT_EQ(app.ch.gear.weaponSlots[3].attackBonus, -1);
    EXPECT_EQ(app.ch.gear.weaponSlots[3].damageBonus, 2);
    // The shop's Finished already sets the flag that the menu's own Finished button sets.
    EXPECT_EQ(app.ch.progress.stepFourDone, 1);
    EXPECT_FALSE(app.ui.isOpen(weaponShopWindow));
    EXPECT_TRUE(app.ui.isOpen(purchaseMenuWindow));
}

TEST_F(WeaponShop, ALaterCharacterReopeningTheShopStillSeesTheWeaponsItOwns) {
    setMoney(100, 0, 0);
    buy(1, 2);
    buy(1, 6);
    // A count above zero marks a character that is not the first of the run. The purchased list
    // must still be rebuilt from the slots when the shop opens.
    app.session.charactersBegun = 1;
    click(weaponShopControls.finishedButton);
    click(purchaseMenuControls.buyWeaponsButton);
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Dagger", "Sickle"}));
    // No weapon class has been chosen since the shop opened again, so the weapon list and the
    // answers about a single weapon are blank.
    EXPECT_TRUE(rows(weaponShopControls.weaponList).empty());
    for (std::string_view answer : {weaponShopControls.weaponDamageBonusText, weaponShopControls.weaponAttackBonusText,
                                    weaponShopControls.weaponProficientText, weaponShopControls.weaponFocusText,
                                    weaponShopControls.weaponFinesseText})
        EXPECT_EQ(text(answer), "") << answer;
    choosePurchased(2);
    click(weaponShopControls.sellButton);
    EXPECT_EQ(app.ch.gear.weaponsOwned, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[2].isUsed, 0);
    // The purchases of 2 and 6 gold left 92, and selling the Sickle returns 6.
    EXPECT_EQ(app.ch.gear.goldPieces, 98);
    // A weapon bought into the freed slot is listed last, but opening the shop again lists
    // the weapons in slot order, each row still leading to its own slot.
    buy(1, 7);  // Club into slot 2
    buy(1, 2);  // Dagger into slot 3
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Dagger", "Club", "Dagger"}));
    choosePurchased(1);
    click(weaponShopControls.sellButton);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].isUsed, 0);
    buy(1, 6);  // Sickle into slot 1
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Club", "Dagger", "Sickle"}));
    click(weaponShopControls.finishedButton);
    click(purchaseMenuControls.buyWeaponsButton);
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Sickle", "Club", "Dagger"}));
    app.ch.feats.focusApplications = 1;
    // Before the shop was opened again, row 3 was the Sickle in slot 1. The focus reaches slot 3
    // only if the link from row to slot was rebuilt together with the list.
    choosePurchased(3);
    click(weaponShopControls.makeFocusButton);
    EXPECT_EQ(app.ch.gear.weaponSlots[3].hasFocus, 1);
    choosePurchased(1);
    // Row 1 is now the Sickle in slot 1; the link from before would have sold the Club in slot 2.
    click(weaponShopControls.sellButton);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].isUsed, 0);
    EXPECT_EQ(rows(weaponShopControls.purchasedWeaponList), (Rows{"Club", "Dagger"}));
}

}  // namespace
}  // namespace qelm
