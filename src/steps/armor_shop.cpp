// The Buy Armor window: layout and handlers.

#include "steps/armor_shop.h"

#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "character/armor_class.h"
#include "character/weapon_rules.h"
#include "rules/armor_table.h"
#include "steps/money_purse.h"
#include "steps/purchase_menu.h"

namespace qelm::armor_shop {

namespace {

using tk::Kind;

// clang-format off
constexpr std::array kControls = {
    ControlLayout{.kind = Kind::Group, .name = armorShopControls.armorMoneyGroup, .caption = "Money", .x = 436, .y = 16, .w = 140, .h = 92,
                .background = palette::Window},
    captionLabel(Kind::LText, "Gold Pieces", 8, 16, 84, armorShopControls.armorMoneyGroup),
    valueLabel(Kind::LText, armorShopControls.armorGoldText, 96, 16, 28, armorShopControls.armorMoneyGroup),
    captionLabel(Kind::LText, "Silver Pieces", 8, 40, 84, armorShopControls.armorMoneyGroup),
    valueLabel(Kind::LText, armorShopControls.armorSilverText, 96, 40, 28, armorShopControls.armorMoneyGroup),
    captionLabel(Kind::LText, "Copper Pieces", 8, 64, 84, armorShopControls.armorMoneyGroup),
    valueLabel(Kind::LText, armorShopControls.armorCopperText, 96, 64, 28, armorShopControls.armorMoneyGroup),
    ControlLayout{.kind = Kind::List, .name = armorShopControls.armorCategoryList, .caption = "Select Armor Category", .x = 40, .y = 24, .w = 148,
                .h = 100},
    captionLabel(Kind::CText, "Purchased Armor", 436, 124, 144),
    ControlLayout{.kind = Kind::List, .name = armorShopControls.armorList, .caption = "Select Armor", .x = 40, .y = 136, .w = 148,
                .h = 132},
    captionLabel(Kind::LText, "Primary Armor", 620, 136, 84),
    ControlLayout{.kind = Kind::List, .name = armorShopControls.purchasedArmorList, .caption = "Purchased Armor", .x = 420, .y = 144, .w = 172,
                .h = 120},
    valueLabel(Kind::LText, armorShopControls.armorPrimaryArmorText, 608, 156, 148),
    ControlLayout{.kind = Kind::PushButton, .name = armorShopControls.buyButton, .caption = ">>>  Buy  >>>", .x = 260, .y = 164,
                .w = 88, .h = 28, .hint = "Click here to buy selected armor."},
    captionLabel(Kind::LText, "Primary Shield", 620, 184, 84),
    valueLabel(Kind::LText, armorShopControls.armorPrimaryShieldText, 608, 204, 148),
    ControlLayout{.kind = Kind::PushButton, .name = armorShopControls.sellButton, .caption = "<<<  Sell  <<<", .x = 260, .y = 216,
                .w = 88, .h = 28, .hint = "Click here to sell selected armor. (Will remove primaries)"},
    captionLabel(Kind::CText, "Total AC", 652, 244, 64),
    valueLabel(Kind::CText, armorShopControls.armorTotalAcText, 668, 268, 32),
    ControlLayout{.kind = Kind::PushButton, .name = armorShopControls.equipAsPrimaryButton, .caption = "Equip as Primary", .x = 468, .y = 272,
                .w = 88, .h = 28,
                .hint = "Click here to equip this armor on your character. (shows AC when wearing armor) (Only one "
                        "armor and shield can be primary at any time)"},
    captionLabel(Kind::CText, "Armor", 120, 284, 40),
    captionLabel(Kind::CText, "Bonus", 120, 304, 40),
    captionLabel(Kind::CText, "Max Dex", 164, 284, 52),
    captionLabel(Kind::CText, "Bonus", 164, 304, 52),
    captionLabel(Kind::CText, "Armor Check", 220, 284, 68),
    captionLabel(Kind::CText, "Penalty", 220, 304, 68),
    captionLabel(Kind::CText, "Arcane", 292, 284, 80),
    captionLabel(Kind::CText, "Spell Failure (%)", 292, 304, 80),
    captionLabel(Kind::LText, "Armor", 4, 304, 112),
    captionLabel(Kind::CText, "Weight", 376, 304, 68),
    valueLabel(Kind::LText, armorShopControls.armorNameText, 4, 324, 112),
    valueLabel(Kind::CText, armorShopControls.armorBonusText, 120, 324, 40),
    valueLabel(Kind::CText, armorShopControls.armorMaxDexText, 164, 324, 52),
    valueLabel(Kind::CText, armorShopControls.armorCheckPenaltyText, 220, 324, 68),
    valueLabel(Kind::CText, armorShopControls.armorSpellFailureText, 292, 324, 80),
    valueLabel(Kind::CText, armorShopControls.armorWeightText, 376, 324, 68),
    ControlLayout{.kind = Kind::PushButton, .name = armorShopControls.finishedButton, .caption = "Finished", .x = 656, .y = 344, .w = 88,
                .h = 28},
    captionLabel(Kind::LText, "Proficient?", 4, 352, 64),
    valueLabel(Kind::CText, armorShopControls.armorProficientText, 72, 352, 24),
};
// clang-format on

constexpr int kArmorSlots = 6;

// Gives an empty slot for sellSelectedArmor to write over a sold or moved piece. All fields but
// isProficient take ArmorSlot's own defaults, so the default isUsed must not be 1, or the slot
// would still count as taken when the gap is closed.
ArmorSlot freedSlot() {
    ArmorSlot slot;
    slot.isProficient = 0;
    return slot;
}

// Lists the names of the used slots, 1 to armorOwned, in slot order.
void listOwnedArmor(App& app) {
    // The list is rebuilt from nothing, so row k names slot k. Selling and equipping depend on
    // this, as they use the chosen row directly as a slot index.
    app.ui.clearList(armorShopControls.purchasedArmorList);
    // The second bound keeps the index inside the six slots even if armorOwned were larger.
    for (int k = 1; k <= app.ch.gear.armorOwned && k <= kArmorSlots; ++k)
        app.ui.addItem(armorShopControls.purchasedArmorList, app.ch.gear.armorSlots[k].name);
}

// Looks for a bought piece of the given kind, worn or not. Free slots are passed over by isUsed,
// so what their kind field holds does not matter. Used by buySelectedArmor for the spikes: with
// 's' it is true once a shield has been bought.
bool ownsKind(const CharacterState& ch, char kind) {
    for (const ArmorSlot& slot : ch.gear.armorSlots)
        if (slot.isUsed == 1 && slot.kind == kind) return true;
    return false;
}

// The texts of the pieces worn and the armour class they give.
constexpr std::array kWornTexts = {armorShopControls.armorPrimaryArmorText, armorShopControls.armorTotalAcText,
                                   armorShopControls.armorPrimaryShieldText};

// Works out the armour class of the worn pieces and shows them with it.
void showArmorClass(App& app) {
    // This must run before armorClass is read below, since it works out the value shown. The equip
    // and sell handlers set the class and the bonus sum to 0 before they come here.
    const WornArmor worn = recomputeArmorClass(app.session, app.ch);
    // The pointer is null when no armour is worn, and the text is then blanked so that an earlier
    // primary's name does not stay; the shield works the same way.
    app.ui.setText(armorShopControls.armorPrimaryArmorText, worn.armor ? worn.armor->name : "");
    app.ui.setText(armorShopControls.armorPrimaryShieldText, worn.shield ? worn.shield->name : "");
    app.ui.setText(armorShopControls.armorTotalAcText, numberText(app.ch.combat.armorClass));
}

// Runs when the category changes. It first drops the piece chosen before, then fills "Select
// Armor" with the category's pieces in table order, so that a row of the list is also the position
// findArmor expects.
void listArmorOfCategory(App& app) {
    // Four blanks stand for no piece chosen. buySelectedArmor refuses a name that starts with a
    // blank, so a piece of the former category cannot be bought after the switch, and Buy stays
    // disabled until a new piece is picked.
    app.work<ArmorShopWork>().selectedArmor.name = "    ";
    app.ui.setEnable(armorShopControls.buyButton, false);
    app.session.positions.categoryRow = app.ui.chosenRow(armorShopControls.armorCategoryList);
    auto entries = armorCategoryEntries(app.session.positions.categoryRow);
    // A row outside categories 1 to 5 has no entries; the handler then stops with the armour list
    // as it was and Buy disabled.
    if (entries.empty()) return;
    std::vector<std::string> texts;
    // The list shows listText, which includes the price, while the chosen piece keeps the plain
    // name. Purchased rows and the spike rules work with that plain name.
    for (const ArmorEntry& e : entries) texts.emplace_back(e.listText);
    app.ui.clearList(armorShopControls.armorList);
    app.ui.addItem(armorShopControls.armorList, texts);
}

// Runs when a row of "Select Armor" is chosen: chooseArmor copies the table entry into the shared
// selectedArmor record, and the figures under the lists are written from that record.
// buySelectedArmor later buys from the same record, so what is shown is what is bought.
void showChosenArmor(App& app) {
    ArmorShopWork& work = app.work<ArmorShopWork>();
    CharacterState& ch = app.ch;
    app.ui.setEnable(armorShopControls.buyButton, true);
    app.session.positions.itemRow = app.ui.chosenRow(armorShopControls.armorList);
    // The pieces listed are those of the category chosen in "Select Armor Category".
    chooseArmor(work.selectedArmor, ch, app.ui.chosenRow(armorShopControls.armorCategoryList),
                app.session.positions.itemRow);
    const ArmorPiece& p = work.selectedArmor;
    app.ui.setText(armorShopControls.armorNameText, p.name);
    app.ui.setText(armorShopControls.armorBonusText, numberText(p.armorBonus));
    app.ui.setText(armorShopControls.armorMaxDexText, numberText(p.maxDex));
    app.ui.setText(armorShopControls.armorCheckPenaltyText, numberText(p.checkPenalty));
    app.ui.setText(armorShopControls.armorSpellFailureText, numberText(p.spellFailure));
    app.ui.setText(armorShopControls.armorWeightText, numberText(p.weight));
    // A piece with proficiency 99, such as an extra, shows "NA" here and is bought without the
    // proficiency question.
    app.ui.setText(armorShopControls.armorProficientText, proficiencyText(p.isProficient));
}

// Selling disables the Sell button, so it takes a fresh choice in this list to enable it again.
void showPurchasedArmor(App& app) {
    app.session.positions.entryRow = app.ui.chosenRow(armorShopControls.purchasedArmorList);
    app.ui.setEnable(armorShopControls.sellButton, true);
    app.ui.setEnable(armorShopControls.equipAsPrimaryButton, true);
}

// The spikes that need a piece of another kind to be attached to.
struct SpikeRule {
    // Compared with the piece's name for equality, so it must be spelled exactly as the armour
    // table's name field, or the rule never applies.
    std::string_view name;
    char needs;
    std::string_view text, title;
};
// The letters are the kinds of ArmorEntry: 's' for a shield, 'a' for armour. The spikes are
// refused until a slot holds a piece of that kind.
constexpr std::array kSpikeRules = {
    SpikeRule{"Shield, spikes", 's', "You cannot purchase this item without a shield.", "No Shield"},
    SpikeRule{"Armor, spikes", 'a', "You cannot purchase this item without armor to attach it to.", "No Armor"},
};

// Buys the piece in selectedArmor. Each check returns before anything is changed, so a refused
// purchase leaves money, slots and lists untouched; only after the last check are the slot filled,
// the count raised and the gold taken. A new check belongs above the slot assignment.
void buySelectedArmor(App& app) {
    CharacterState& ch = app.ch;
    const ArmorPiece& piece = app.work<ArmorShopWork>().selectedArmor;
    // Exact money is enough: 50 gold pieces buy a piece priced 50 and leave 0. Only gold pieces
    // are compared, not silver or copper.
    if (ch.gear.goldPieces < piece.price) {
        app.ui.messageBox("You do not have enough money to purchase this item.", "Unable to complete transaction");
        return;
    }
    // Only 0 asks; 1 is proficient and 99 means the question does not apply. Any answer but Yes
    // gives up the purchase.
    if (piece.isProficient == 0) {
        tk::Answer answer =
            app.ui.messageBox("Your character is not proficient with this armor.\n\n     Purchase anyways?",
                              "Armor Proficiency not found!", tk::Buttons::YesNoCancel);
        if (answer != tk::Answer::Yes) return;
    }
    for (const SpikeRule& rule : kSpikeRules) {
        if (piece.name == rule.name && !ownsKind(ch, rule.needs)) {
            app.ui.messageBox(rule.text, rule.title);
            return;
        }
    }
    // No piece is chosen when the name is empty or starts with a blank, as chooseArmor leaves it
    // for a place outside the table.
    if (piece.name.empty() || piece.name.starts_with(' ')) return;
    // Finds the first free slot. Sales close their gap, so the used slots run from 1 without a
    // break and this is the one after the last: with two pieces owned, k stops at 3. The bound is
    // tested before the slot is read, so with all six used the loop ends at 7 without touching
    // that index.
    int k = 1;
    while (k <= kArmorSlots && ch.gear.armorSlots[k].isUsed == 1) ++k;
    if (k > kArmorSlots) {
        app.ui.messageBox("You can only purchase up to six pieces of armor.", "Unable to purchase armor.");
        return;
    }
    ArmorSlot& slot = ch.gear.armorSlots[k];
    // Assigns only the ArmorPiece part of the slot; the slot's own fields, isUsed and equippedAs,
    // are not touched by it. The piece is therefore not worn until equipAsPrimary marks it.
    static_cast<ArmorPiece&>(slot) = piece;
    slot.isUsed = 1;
    // armorOwned must equal the number of used slots, since listOwnedArmor lists that many and
    // selling tests it for 0. It changes together with isUsed here and in sellSelectedArmor.
    ++ch.gear.armorOwned;
    ch.gear.goldPieces -= piece.price;
    showPurse(app);
    listOwnedArmor(app);
}

// Sells the piece in the chosen row for its full price, closes the gap it leaves in the slots, and
// then rebuilds the list and the armour class from what remains.
void sellSelectedArmor(App& app) {
    CharacterState& ch = app.ch;
    if (ch.gear.armorOwned < 1) {
        app.ui.messageBox("You do not have any armor to sell.", "Unable to sell armor");
        app.ui.setEnable(armorShopControls.sellButton, false);
        return;
    }
    // Disabled before the row is checked, so each sale needs its own choice in the list.
    app.ui.setEnable(armorShopControls.sellButton, false);
    int row = app.ui.chosenRow(armorShopControls.purchasedArmorList);
    app.session.positions.entryRow = row;
    // The row is the slot index; no choice, a row past the sixth or an unused slot ends here with
    // nothing changed.
    if (row < 1 || row > kArmorSlots || ch.gear.armorSlots[row].isUsed != 1) return;
    // Only a sale changes the armour class: a refused or empty Sell leaves the worn pieces' value.
    ch.gear.acBonusSum = 0;
    ch.combat.armorClass = 0;
    // The price is read from the slot, so the refund has to come before the slot is freed on the
    // next line.
    ch.gear.goldPieces += ch.gear.armorSlots[row].price;
    ch.gear.armorSlots[row] = freedSlot();
    --ch.gear.armorOwned;
    // When the last piece is sold the function returns before listOwnedArmor, so this is what
    // takes its row off the list.
    app.ui.deleteRow(armorShopControls.purchasedArmorList, row);
    showPurse(app);
    // Moves the later pieces down one slot. With four owned and slot 2 sold, slot 3 goes to 2 and
    // slot 4 to 3, and slot 4 ends up free. One pass is enough because a sale leaves a single gap.
    // Whole slots are copied, so a worn piece keeps its equippedAs mark in its new place.
    for (int j = 1; j < kArmorSlots; ++j) {
        if (ch.gear.armorSlots[j].isUsed != 1 && ch.gear.armorSlots[j + 1].isUsed == 1) {
            ch.gear.armorSlots[j] = ch.gear.armorSlots[j + 1];
            ch.gear.armorSlots[j + 1] = freedSlot();
        }
    }
    if (ch.gear.armorOwned == 0) {
        // Nothing is worn any more: neither a piece sold nor the armour class it gave shows.
        for (std::string_view text : kWornTexts) app.ui.setText(text, "");
        return;
    }
    // The pieces after the sold one now have lower slot numbers, so the rows are listed again to
    // match them.
    listOwnedArmor(app);
    showArmorClass(app);
}

// Makes the chosen piece the primary of its kind and works out the armour class again. Without a
// valid row no mark changes, but the class is still recomputed from the pieces already worn.
void equipAsPrimary(App& app) {
    CharacterState& ch = app.ch;
    ch.gear.acBonusSum = 0;
    ch.combat.armorClass = 0;
    // The piece chosen in "Purchased Armor" now: a row kept from before a sale or purchase
    // that refilled the list may name another piece.
    int k = app.ui.chosenRow(armorShopControls.purchasedArmorList);
    app.session.positions.entryRow = k;
    if (k >= 1 && k <= kArmorSlots) {
        // Mark 1 is the primary armour, 2 the primary shield, and 0 a piece that is not worn. An
        // extra, kind 'e', gets 0, so choosing it neither wears it nor displaces another piece.
        int mark = ch.gear.armorSlots[k].kind == 'a' ? 1 : ch.gear.armorSlots[k].kind == 's' ? 2 : 0;
        // Takes the mark off its former holder, so at most one slot holds each mark. Equipping a
        // second shield clears 2 from the first and leaves the armour marked 1 alone.
        if (mark != 0)
            for (ArmorSlot& slot : ch.gear.armorSlots)
                if (slot.equippedAs == mark) slot.equippedAs = 0;
        ch.gear.armorSlots[k].equippedAs = mark;
    }
    showArmorClass(app);
}

// stepFourDone is set even if nothing was bought.
void finishArmorShop(App& app) {
    app.ui.closeWindow(armorShopWindow);
    app.ui.refreshWindow(purchaseMenuWindow);
    app.ch.progress.stepFourDone = 1;
}

// Handed to the window module as its set-up function. The category rows come from kArmorCategories
// in order, so row 1 is "Light" and row 5 "Extras", matching the category numbers
// armorCategoryEntries takes.
void setUp(App& app) {
    app.ui.clearList(armorShopControls.armorCategoryList);
    app.ui.addItem(armorShopControls.armorCategoryList,
                   std::vector<std::string>(kArmorCategories.begin(), kArmorCategories.end()));
    app.ui.setEnable(armorShopControls.sellButton, false);
}

// The lists react to Change and the buttons to Click. A list's handler records the choice and
// enables the buttons that act on it.
constexpr std::array kHandlers = {
    HandlerBinding{armorShopControls.armorCategoryList, tk::Event::Change, listArmorOfCategory},
    HandlerBinding{armorShopControls.armorList, tk::Event::Change, showChosenArmor},
    HandlerBinding{armorShopControls.purchasedArmorList, tk::Event::Change, showPurchasedArmor},
    HandlerBinding{armorShopControls.buyButton, tk::Event::Click, buySelectedArmor},
    HandlerBinding{armorShopControls.sellButton, tk::Event::Click, sellSelectedArmor},
    HandlerBinding{armorShopControls.equipAsPrimaryButton, tk::Event::Click, equipAsPrimary},
    HandlerBinding{armorShopControls.finishedButton, tk::Event::Click, finishArmorShop},
};

}  // namespace

// The name and proficiency are reset before the lookup, so a failed lookup cannot pass for a
// chosen piece: the old price and figures remain, but the blank name stops a purchase.
void chooseArmor(ArmorPiece& piece, const CharacterState& ch, int category, int position) {
    piece.name = "    ";
    piece.isProficient = 99;
    const ArmorEntry* e = findArmor(category, position);
    if (!e) return;
    piece.name = e->name;
    piece.armorBonus = e->armorBonus;
    piece.maxDex = e->maxDex;
    piece.checkPenalty = e->checkPenalty;
    piece.spellFailure = e->spellFailure;
    piece.weight = e->weight;
    piece.price = e->price;
    piece.kind = e->kind;
    // An extra has flag 0 and keeps 99, so no proficiency is looked up for it; any other piece
    // ends with 1 or 0.
    if (e->flag > 0) piece.isProficient = proficientWithArmor(ch, e->flag) ? 1 : 0;
}

std::string_view proficiencyText(int isProficient) {
    if (isProficient == 1) return "Yes";
    if (isProficient == 0) return "No";
    return "NA";
}

void openArmorShop(App& app) {
    app.ui.openWindow(armorShopWindow);
    showPurse(app);
    // The rest is cleared only when charactersBegun is above 0; otherwise opening just shows the
    // window and the purse.
    if (app.session.charactersBegun > 0) {
        for (std::string_view text : kWornTexts) app.ui.setText(text, "");
        listOwnedArmor(app);
        app.ui.clearList(armorShopControls.armorList);
        // With the list emptied no piece is chosen, nor one chosen at an earlier opening, and
        // none of its figures shows.
        app.work<ArmorShopWork>().selectedArmor = ArmorPiece{};
        for (std::string_view text :
             {armorShopControls.armorNameText, armorShopControls.armorBonusText, armorShopControls.armorMaxDexText,
              armorShopControls.armorCheckPenaltyText, armorShopControls.armorSpellFailureText,
              armorShopControls.armorWeightText, armorShopControls.armorProficientText})
            app.ui.setText(text, "");
    }
}

WindowModule armorShopModule() { return {kControls, setUp, kHandlers, namesOf<armorShopControls>(Naming::every)}; }

}  // namespace qelm::armor_shop
