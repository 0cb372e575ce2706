// The Buy Weapons window: layout and handlers.

#include "steps/weapon_shop.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/yes_no.h"
#include "character/rules_records.h"
#include "character/weapon_rules.h"
#include "rules/class_table.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapons.h"
#include "steps/money_purse.h"
#include "steps/purchase_menu.h"
#include "steps/starting_money.h"

namespace qelm::weapon_shop {

namespace {

using tk::Kind;

// A caption label, a value label (created with an empty caption) and a legend label.
constexpr ControlLayout caption(Kind kind, std::string_view text, int x, int y, int w, int h,
                                std::string_view parent = {}) {
    return {
        .kind = kind, .caption = text, .parent = parent, .x = x, .y = y, .w = w, .h = h, .background = palette::Caption};
}
constexpr ControlLayout value(Kind kind, std::string_view name, int x, int y, int w, int h, std::string_view parent = {}) {
    return {
        .kind = kind, .name = name, .parent = parent, .x = x, .y = y, .w = w, .h = h, .background = palette::ValueBox};
}
constexpr ControlLayout legend(std::string_view text, int x, int y, int w) {
    return {.kind = Kind::LText, .caption = text, .x = x, .y = y, .w = w, .h = 20};
}

// clang-format off
constexpr std::array kControls = {
    caption(Kind::LText, "Character Weapon Proficiencies", 528, 20, 164, 20),
    ControlLayout{.kind = Kind::List, .name = weaponShopControls.weaponClassList, .caption = "Weapon Class", .x = 36, .y = 36, .w = 240, .h = 100,
                .hint = "Select weapon category here to see available weapons."},
    ControlLayout{.kind = Kind::Group, .name = weaponShopControls.weaponMoneyGroup, .caption = "Money", .x = 304, .y = 36, .w = 164, .h = 100,
                .background = palette::Window},
    ControlLayout{.kind = Kind::List, .name = weaponShopControls.weaponProficiencyList, .caption = "Weapon Proficiencies", .x = 516,
                .y = 44, .w = 188, .h = 104, .hint = "These are the weapons your character is proficient with."},
    caption(Kind::RText, "Gold Pieces:", 24, 20, 88, 20, weaponShopControls.weaponMoneyGroup),
    value(Kind::CText, weaponShopControls.weaponGoldText, 116, 20, 28, 20, weaponShopControls.weaponMoneyGroup),
    caption(Kind::RText, "Silver Pieces:", 24, 44, 88, 20, weaponShopControls.weaponMoneyGroup),
    value(Kind::CText, weaponShopControls.weaponSilverText, 116, 44, 28, 20, weaponShopControls.weaponMoneyGroup),
    caption(Kind::RText, "Copper Pieces:", 24, 68, 88, 20, weaponShopControls.weaponMoneyGroup),
    value(Kind::CText, weaponShopControls.weaponCopperText, 116, 68, 28, 20, weaponShopControls.weaponMoneyGroup),
    ControlLayout{.kind = Kind::List, .name = weaponShopControls.weaponList, .caption = "Select Weapon", .x = 36, .y = 152, .w = 240,
                .h = 196, .hint = "Select a weapon to see its information."},
    caption(Kind::CText, "Purchased Weapons", 440, 168, 148, 20),
    ControlLayout{.kind = Kind::List, .name = weaponShopControls.purchasedWeaponList, .caption = "Purchased Weapons", .x = 400, .y = 192, .w = 228,
                .h = 156, .hint = "Select a weapon to see its relevent information."},
    caption(Kind::LText, "Weapon Focuses:", 632, 196, 104, 20),
    value(Kind::CText, weaponShopControls.weaponFocusesLeftText, 740, 196, 24, 20),
    ControlLayout{.kind = Kind::PushButton, .name = weaponShopControls.buyButton, .caption = ">>>   Buy    >>>", .x = 296, .y = 216,
                .w = 88, .h = 28, .hint = "Click here to buy selected weapon."},
    ControlLayout{.kind = Kind::PushButton, .name = weaponShopControls.makeFocusButton, .caption = "Make Focus", .x = 636, .y = 220, .w = 88,
                .h = 28,
                .hint = "Click here to apply weapon focus to selected weapon. (Must have taken weapon focus feat)"},
    caption(Kind::LText, "Weapon Finesses:", 632, 268, 104, 20),
    value(Kind::CText, weaponShopControls.weaponFinessesLeftText, 740, 268, 24, 20),
    ControlLayout{.kind = Kind::PushButton, .name = weaponShopControls.sellButton, .caption = " <<<    Sell    <<<   ", .x = 296,
                .y = 280, .w = 88, .h = 28, .hint = "Click here to sell selected weapon."},
    ControlLayout{.kind = Kind::PushButton, .name = weaponShopControls.makeFinesseButton, .caption = "Make Finesse", .x = 636, .y = 292,
                .w = 88, .h = 28,
                .hint = "Click here to apply weapon finesse to selected weapon. (Must have taken weapon finesse feat)"},
    caption(Kind::CText, "Weapon", 4, 364, 124, 20),
    caption(Kind::CText, "Damage", 132, 364, 84, 20),
    caption(Kind::LText, "Range", 220, 364, 40, 20),
    caption(Kind::CText, "Critical", 264, 364, 60, 20),
    caption(Kind::LText, "Type", 328, 364, 36, 20),
    caption(Kind::CText, "Total Damage Bonus:", 436, 364, 108, 20),
    value(Kind::CText, weaponShopControls.weaponDamageBonusText, 548, 364, 32, 20),
    value(Kind::LText, weaponShopControls.weaponNameText, 4, 388, 124, 20),
    value(Kind::CText, weaponShopControls.weaponDamageText, 132, 388, 84, 20),
    value(Kind::CText, weaponShopControls.weaponRangeText, 220, 388, 40, 20),
    value(Kind::CText, weaponShopControls.weaponCriticalText, 264, 388, 60, 20),
    value(Kind::CText, weaponShopControls.weaponTypeText, 328, 388, 36, 20),
    caption(Kind::LText, "Total Attack Bonus:", 436, 388, 108, 20),
    value(Kind::CText, weaponShopControls.weaponAttackBonusText, 548, 388, 32, 20),
    caption(Kind::LText, "Proficient?", 436, 412, 108, 20),
    value(Kind::CText, weaponShopControls.weaponProficientText, 548, 412, 32, 20),
    legend("'B' Bludgeoning", 8, 420, 92),
    legend("'C' Bludgeoning and Piercing", 104, 420, 148),
    legend("'O' Other", 256, 420, 60),
    caption(Kind::LText, "Weapon Focus?", 436, 436, 108, 20),
    value(Kind::CText, weaponShopControls.weaponFocusText, 548, 436, 32, 20),
    legend("'P' Piercing", 8, 444, 92),
    legend("'D' Piercing and Slashing", 104, 444, 148),
    caption(Kind::LText, "Weapon Finesse?", 436, 460, 108, 20),
    value(Kind::CText, weaponShopControls.weaponFinesseText, 548, 460, 32, 20),
    legend("'S' Slashing", 8, 468, 92),
    legend("'$' Weapon does subdual damage only.", 104, 468, 200),
    ControlLayout{.kind = Kind::PushButton, .name = weaponShopControls.finishedButton, .caption = "Finished", .x = 652, .y = 472, .w = 104,
                .h = 28},
};
// clang-format on

constexpr int kWeaponSlots = 8;

// The weapon slot that row `row` of "Purchased Weapons" shows; 0 when the row shows none.
// Each row has a slot of its own, so two weapons of one name stay apart.
int slotOfRow(const CharacterState& ch, int row) {
    int k = ch.gear.purchasedWeaponRows.at_or(row, 0);
    return (k >= 1 && k <= kWeaponSlots && ch.gear.weaponSlots[k].isUsed == 1) ? k : 0;
}

// Adds the weapon of slot k as the last row of "Purchased Weapons".
void appendPurchasedRow(App& app, int k) {
    Table1<int, kWeaponSlots>& rows = app.ch.gear.purchasedWeaponRows;
    if (int* free = std::find(rows.begin(), rows.end(), 0); free != rows.end()) *free = k;
    app.ui.addItem(weaponShopControls.purchasedWeaponList, app.ch.gear.weaponSlots[k].name);
}

// Removes row `row` of "Purchased Weapons"; the rows below it move up.
void removePurchasedRow(App& app, int row) {
    app.ui.deleteRow(weaponShopControls.purchasedWeaponList, row);
    Table1<int, kWeaponSlots>& rows = app.ch.gear.purchasedWeaponRows;
    if (row < 1 || row > kWeaponSlots) return;
    std::shift_left(rows.begin() + (row - 1), rows.end(), 1);
    rows[kWeaponSlots] = 0;
}

// The money letter of a weapon currency: gold, silver, or free for any other code.
char coinOf(int currency) {
    if (currency == kGoldCurrency) return 'g';
    if (currency == kSilverCurrency) return 's';
    return 'z';
}

void resetSelectedWeapon(WeaponData& w) {
    w.name.clear();
    w.damage.clear();
    w.critical.clear();
    w.damageType = "z";
    w.rangeIncrement = 0;
    w.price = 0;
    w.currency = 0;
}

// The row chosen in "Purchased Weapons", recorded as the owned-item row with its name, and
// the slot that row shows (0 when no row is chosen).
int choosePurchasedRow(App& app) {
    int row = app.ui.chosenRow(weaponShopControls.purchasedWeaponList);
    app.session.positions.ownedItemRow = row;
    app.work<WeaponShopKeptWork>().selectedWeaponName = app.ui.rowText(weaponShopControls.purchasedWeaponList, row);
    return slotOfRow(app.ch, row);
}

void storeTotals(App& app, WeaponSlot& slot) {
    const AttackLine line = attackLine(slot, app.ch.combat.baseAttackBonus, app.session.abilityModifiers.str,
                                       app.session.abilityModifiers.dex);
    slot.attackBonus = line.attack;
    slot.damageBonus = line.damage;
}

void listWeaponsOfClass(App& app) {
    CharacterState& ch = app.ch;
    app.ui.clearList(weaponShopControls.weaponProficiencyList);
    app.ui.clearList(weaponShopControls.weaponList);
    if (ch.rulesRows.weaponProficiencyByClass.byClass(ch.classes.firstClass())) {
        // The class's weapons with the race's (an elf's longsword ...).
        copyClassWeaponRow(ch);
        std::vector<std::string> names;
        for (int k = 1; k <= kWeaponCount; ++k)
            if (proficientWithWeapon(ch, k)) names.emplace_back(weaponName(k));
        app.ui.addItem(weaponShopControls.weaponProficiencyList, names);
    }
    app.session.positions.categoryRow = app.ui.chosenRow(weaponShopControls.weaponClassList);
    auto entries = weaponClassEntries(app.session.positions.categoryRow);
    if (!entries.empty()) {
        std::vector<std::string> texts;
        for (const WeaponEntry& e : entries) texts.emplace_back(e.listText);
        app.ui.clearList(weaponShopControls.weaponList);
        app.ui.addItem(weaponShopControls.weaponList, texts);
    }
    app.ui.setEnable(weaponShopControls.buyButton, false);
}

// Whether the character's Weapon Focus already names the slot's weapon.
bool hasAutomaticFocus(const CharacterState& ch, const WeaponSlot& slot) {
    return slot.weaponNumber >= 1 && slot.weaponNumber <= kWeaponCount &&
           ch.feats.weaponFocusFlags[slot.weaponNumber] == 1;
}

void showWeaponFeatsLeft(App& app) {
    app.ui.setText(weaponShopControls.weaponFocusesLeftText, numberText(app.ch.feats.focusApplications));
    app.ui.setText(weaponShopControls.weaponFinessesLeftText, numberText(app.ch.feats.finesseApplications));
}

// Makes the weapon of the row chosen now in "Select Weapon" the chosen weapon, from the
// catalogue, and returns its place; no weapon is chosen (and the place is empty) when that row
// names no catalogue entry. The shared fields may hold another window's picks by now.
WeaponPlace chooseShownWeapon(App& app) {
    WeaponShopWork& work = app.work<WeaponShopWork>();
    CharacterState& ch = app.ch;
    resetSelectedWeapon(work.selectedWeapon);
    work.selectedWeapon.isProficient = 0;
    app.session.positions.itemRow = app.ui.chosenRow(weaponShopControls.weaponList);
    WeaponPlace place =
        app.session.positions.itemRow == 0
            ? WeaponPlace{}
            : findListedWeapon(app.ui.rowText(weaponShopControls.weaponList, app.session.positions.itemRow));
    const WeaponEntry* e = findWeapon(place.weaponClass, place.position);
    if (e == nullptr) return {};
    WeaponData& w = work.selectedWeapon;
    w.name = e->name;
    w.damage = e->damage;
    w.critical = e->critical;
    w.rangeIncrement = e->range;
    w.damageType = e->type;
    w.price = e->price;
    w.currency = e->currency;
    w.isProficient = proficientWithWeapon(ch, weaponIndexOf(place.weaponClass, place.position)) ? 1 : 0;
    return place;
}

// The window shows one weapon: the one chosen last in "Select Weapon" or in "Purchased
// Weapons". Its figures, and the answers only a purchased weapon has.
void showWeaponFigures(App& app, const WeaponData& w) {
    app.ui.setText(weaponShopControls.weaponNameText, w.name);
    app.ui.setText(weaponShopControls.weaponDamageText, w.damage);
    app.ui.setText(weaponShopControls.weaponRangeText, numberText(w.rangeIncrement));
    app.ui.setText(weaponShopControls.weaponCriticalText, w.critical);
    app.ui.setText(weaponShopControls.weaponTypeText, w.damageType);
}

constexpr std::array kPurchaseAnswers = {
    weaponShopControls.weaponDamageBonusText, weaponShopControls.weaponAttackBonusText,
    weaponShopControls.weaponProficientText, weaponShopControls.weaponFocusText, weaponShopControls.weaponFinesseText};
constexpr std::array kWeaponFigures = {weaponShopControls.weaponNameText, weaponShopControls.weaponDamageText,
                                       weaponShopControls.weaponRangeText, weaponShopControls.weaponCriticalText,
                                       weaponShopControls.weaponTypeText};

void showChosenWeapon(App& app) {
    WeaponShopWork& work = app.work<WeaponShopWork>();
    app.ui.setEnable(weaponShopControls.buyButton, true);
    chooseShownWeapon(app);
    app.ui.setEnable(weaponShopControls.sellButton, false);
    // The weapon of the shop is the one shown now: no purchase stays chosen, and nothing of one
    // stays shown beside it (its proficiency, totals and feats are a purchased weapon's).
    app.ui.chooseRow(weaponShopControls.purchasedWeaponList, 0);
    for (std::string_view text : kPurchaseAnswers) app.ui.setText(text, "");
    showWeaponFigures(app, work.selectedWeapon);
}

// Works out the slot's totals and shows them.
void showTotals(App& app, WeaponSlot& slot) {
    storeTotals(app, slot);
    app.ui.setText(weaponShopControls.weaponAttackBonusText, numberText(slot.attackBonus));
    app.ui.setText(weaponShopControls.weaponDamageBonusText, numberText(slot.damageBonus));
}

void showPurchasedWeapon(App& app) {
    app.ui.setText(weaponShopControls.weaponDamageBonusText, "");
    app.ui.setText(weaponShopControls.weaponAttackBonusText, "");
    app.ui.setEnable(weaponShopControls.sellButton, true);
    app.ui.setEnable(weaponShopControls.buyButton, false);
    int k = choosePurchasedRow(app);
    if (k == 0) return;
    WeaponSlot& slot = app.ch.gear.weaponSlots[k];
    // The purchase is the weapon shown now, with its own figures; no weapon of the shop stays
    // chosen beside it.
    app.ui.chooseRow(weaponShopControls.weaponList, 0);
    showWeaponFigures(app, slot);
    bool proficient = slot.isProficient == 1;
    app.ui.setText(weaponShopControls.weaponProficientText, yesNo(proficient));
    app.ui.setEnable(weaponShopControls.makeFocusButton, proficient);
    app.ui.setEnable(weaponShopControls.makeFinesseButton, proficient);
    // The answers always describe the weapon chosen, not one chosen before it.
    app.ui.setText(weaponShopControls.weaponFocusText, yesNo(slot.hasFocus == 1));
    app.ui.setText(weaponShopControls.weaponFinesseText, yesNo(slot.hasFinesse == 1));
    showTotals(app, slot);
}

void buySelectedWeapon(App& app) {
    WeaponShopWork& work = app.work<WeaponShopWork>();
    CharacterState& ch = app.ch;
    // The weapon bought is the one the lists show chosen now, whatever another window has
    // left in the shared fields since.
    WeaponPlace place = chooseShownWeapon(app);
    if (place.weaponClass == 0) return;
    work.selectedWeapon.meleeOrRanged = meleeOrRangedOfWeapon(weaponIndexOf(place.weaponClass, place.position));
    int k = 1;
    while (k <= kWeaponSlots && ch.gear.weaponSlots[k].isUsed == 1) ++k;
    if (k > kWeaponSlots) {
        app.ui.messageBox("You cannot carry any more weapons.", "Uable to purchase weapon");
        return;
    }
    char coin = coinOf(work.selectedWeapon.currency);
    Purse purse = purseOf(ch);
    if (!canAfford(purse, coin, work.selectedWeapon.price)) {
        app.ui.messageBox("You do not have enough money to purchase this weapon.", "Uable to purchase weapon");
        return;
    }
    app.ui.setEnable(weaponShopControls.buyButton, false);
    WeaponSlot& slot = ch.gear.weaponSlots[k];
    static_cast<WeaponData&>(slot) = work.selectedWeapon;
    slot.isUsed = 1;
    slot.weaponNumber = weaponIndexOf(place.weaponClass, place.position);
    // A weapon the character already has a focus in (a War cleric's deity weapon) carries it
    // from the purchase; it costs no application of the feat.
    slot.hasFocus = hasAutomaticFocus(ch, slot) ? 1 : 0;
    // The weapon carries its totals from the purchase: a shop closed by its close box, its
    // "Finished" never pressed, leaves none of its weapons without them.
    storeTotals(app, slot);
    ++ch.gear.weaponsOwned;
    appendPurchasedRow(app, k);
    pay(purse, coin, work.selectedWeapon.price);
    storePurse(ch, purse);
    showPurse(app);
}

void sellSelectedWeapon(App& app) {
    CharacterState& ch = app.ch;
    app.ui.setEnable(weaponShopControls.sellButton, false);
    resetSelectedWeapon(app.work<WeaponShopWork>().selectedWeapon);
    int row = app.ui.chosenRow(weaponShopControls.purchasedWeaponList);
    int k = choosePurchasedRow(app);
    if (row == 0) return;
    removePurchasedRow(app, row);
    // The weapon shown was the one sold: nothing of it stays shown.
    for (std::string_view text : kWeaponFigures) app.ui.setText(text, "");
    for (std::string_view text : kPurchaseAnswers) app.ui.setText(text, "");
    if (k == 0) return;
    WeaponSlot& slot = ch.gear.weaponSlots[k];
    const bool automaticFocus = hasAutomaticFocus(ch, slot);
    slot.name.clear();
    slot.damage.clear();
    slot.critical.clear();
    slot.damageType.clear();
    slot.rangeIncrement = 0;
    slot.isUsed = 0;
    slot.weaponNumber = 0;
    slot.meleeOrRanged = 0;
    slot.attackBonus = 0;
    slot.damageBonus = 0;
    --ch.gear.weaponsOwned;
    const bool featsBack = (slot.hasFocus == 1 && !automaticFocus) || slot.hasFinesse == 1;
    if (slot.hasFocus == 1) {
        if (!automaticFocus) ++ch.feats.focusApplications;
        slot.hasFocus = 0;
    }
    if (slot.hasFinesse == 1) {
        slot.hasFinesse = 0;
        ++ch.feats.finesseApplications;
    }
    // A feat the weapon carried is free again: the counts show it.
    if (featsBack) showWeaponFeatsLeft(app);
    if (slot.currency == kGoldCurrency) ch.gear.goldPieces += slot.price;
    if (slot.currency == kSilverCurrency) ch.gear.silverPieces += slot.price;
    showPurse(app);
    app.ui.setEnable(weaponShopControls.sellButton, false);
}

// "Make Focus" and "Make Finesse": one procedure over the feat's counter and slot flag.
struct WeaponFeat {
    StateField<int> counter;
    int WeaponSlot::*flag;
    std::string_view countText;
    std::string_view answerText;  // "Weapon Focus?" or "Weapon Finesse?"
    std::string_view noFeatText, noFeatTitle;
    std::string_view appliedText, appliedTitle;
};

constexpr WeaponFeat kFocus{stateField<&CharacterState::feats, &FeatRecord::focusApplications>,
                            &WeaponSlot::hasFocus,
                            weaponShopControls.weaponFocusesLeftText,
                            weaponShopControls.weaponFocusText,
                            "You have not taken the weapon focus feat or\nhave already selected a weapon as a focus.",
                            "Unable to apply focus",
                            "This weapon is already selected as a focus.",
                            "Unable to add focus"};
constexpr WeaponFeat kFinesse{stateField<&CharacterState::feats, &FeatRecord::finesseApplications>,
                              &WeaponSlot::hasFinesse,
                              weaponShopControls.weaponFinessesLeftText,
                              weaponShopControls.weaponFinesseText,
                              "You have not selected the weapon finesse feat \nor have already allocated the feat on a "
                              "weapon.",
                              "Unable to apply finesse",
                              "This weapon is already selected as a finesse.",
                              "Unable to add finesse"};

void applyWeaponFeat(App& app, const WeaponFeat& feat) {
    int& counter = app.ch->*feat.counter;
    if (counter < 1) {
        app.ui.messageBox(feat.noFeatText, feat.noFeatTitle);
        return;
    }
    int k = choosePurchasedRow(app);
    if (k == 0) return;
    int& flag = app.ch.gear.weaponSlots[k].*feat.flag;
    if (flag == 1) {
        app.ui.messageBox(feat.appliedText, feat.appliedTitle);
        return;
    }
    flag = 1;
    --counter;
    app.ui.setText(feat.countText, numberText(counter));
    // The chosen weapon's answer and bonuses show the feat at once.
    WeaponSlot& slot = app.ch.gear.weaponSlots[k];
    app.ui.setText(feat.answerText, yesNo(true));
    showTotals(app, slot);
}

void makeWeaponFocus(App& app) { applyWeaponFeat(app, kFocus); }
void makeWeaponFinesse(App& app) { applyWeaponFeat(app, kFinesse); }

void finishWeaponShop(App& app) {
    // A slot without a weapon has no attack: it keeps the empty slot's totals, 0 and 0.
    for (WeaponSlot& slot : app.ch.gear.weaponSlots)
        if (slot.isUsed == 1) storeTotals(app, slot);
    app.ch.progress.stepFourDone = 1;
    app.ui.closeWindow(weaponShopWindow);
    app.ui.refreshWindow(purchaseMenuWindow);
}

void setUp(App& app) {
    std::vector<std::string> classes;
    classes.reserve(kWeaponClasses.size());
    for (const WeaponClass& c : kWeaponClasses) classes.emplace_back(c.name);
    app.ui.clearList(weaponShopControls.weaponClassList);
    app.ui.addItem(weaponShopControls.weaponClassList, classes);
}

constexpr std::array kHandlers = {
    HandlerBinding{weaponShopControls.weaponClassList, tk::Event::Change, listWeaponsOfClass},
    HandlerBinding{weaponShopControls.weaponClassList, tk::Event::Click, showWeaponFeatsLeft},
    HandlerBinding{weaponShopControls.weaponList, tk::Event::Change, showChosenWeapon},
    HandlerBinding{weaponShopControls.purchasedWeaponList, tk::Event::Change, showPurchasedWeapon},
    HandlerBinding{weaponShopControls.buyButton, tk::Event::Click, buySelectedWeapon},
    HandlerBinding{weaponShopControls.makeFocusButton, tk::Event::Click, makeWeaponFocus},
    HandlerBinding{weaponShopControls.sellButton, tk::Event::Click, sellSelectedWeapon},
    HandlerBinding{weaponShopControls.makeFinesseButton, tk::Event::Click, makeWeaponFinesse},
    HandlerBinding{weaponShopControls.finishedButton, tk::Event::Click, finishWeaponShop},
};

}  // namespace

void openWeaponShop(App& app) {
    CharacterState& ch = app.ch;
    ch.combat.baseAttackBonus = levelOneBaseAttack(ch.classes.firstClass());
    app.ui.openWindow(weaponShopWindow);
    showPurse(app);
    if (app.session.charactersBegun > 0) {
        // The list shows what this character owns: the weapons of the used slots.
        app.ui.clearList(weaponShopControls.purchasedWeaponList);
        ch.gear.purchasedWeaponRows.fill(0);
        for (int k = 1; k <= kWeaponSlots; ++k)
            if (ch.gear.weaponSlots[k].isUsed == 1) appendPurchasedRow(app, k);
        app.ui.clearList(weaponShopControls.weaponList);
        // Nothing of a weapon chosen before shows: neither its figures nor its answers.
        for (std::string_view text : kWeaponFigures) app.ui.setText(text, "");
        for (std::string_view text : kPurchaseAnswers) app.ui.setText(text, "");
    }
}

WindowModule weaponShopModule() { return {kControls, setUp, kHandlers, namesOf<weaponShopControls>(Naming::every)}; }

}  // namespace qelm::weapon_shop
