// The Buy Armor window: layout and handlers.

#include "steps/armor_shop.h"

#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "steps/armor_table.h"
#include "steps/money_purse.h"

namespace qelm {

namespace {

using tk::Kind;
constexpr tk::Colour kWindow = palette::Window;
constexpr std::string_view kMoney = "armorMoneyGroup";


constexpr std::array kControls = {
    ControlSpec{.kind = Kind::Group, .name = kMoney, .caption = "Money", .x = 436, .y = 16, .w = 140, .h = 92,
                .background = kWindow},
    captionLabel(Kind::LText, "Gold Pieces", 8, 16, 84, kMoney),
    valueLabel(Kind::LText, "armorGoldText", 96, 16, 28, kMoney),
    captionLabel(Kind::LText, "Silver Pieces", 8, 40, 84, kMoney),
    valueLabel(Kind::LText, "armorSilverText", 96, 40, 28, kMoney),
    captionLabel(Kind::LText, "Copper Pieces", 8, 64, 84, kMoney),
    valueLabel(Kind::LText, "armorCopperText", 96, 64, 28, kMoney),
    ControlSpec{.kind = Kind::List, .name = "List621", .caption = "Select Armor Category", .x = 40, .y = 24, .w = 148,
                .h = 100},
    captionLabel(Kind::CText, "Purchased Armor", 436, 124, 144),
    ControlSpec{.kind = Kind::List, .name = "List620", .caption = "Select Armor", .x = 40, .y = 136, .w = 148,
                .h = 132},
    captionLabel(Kind::LText, "Primary Armor", 620, 136, 84),
    ControlSpec{.kind = Kind::List, .name = "List622", .caption = "Purchased Armor", .x = 420, .y = 144, .w = 172,
                .h = 120},
    valueLabel(Kind::LText, "armorPrimaryArmorText", 608, 156, 148),
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton625", .caption = ">>>  Buy  >>>", .x = 260, .y = 164,
                .w = 88, .h = 28, .hint = "Click here to buy selected armor."},
    captionLabel(Kind::LText, "Primary Shield", 620, 184, 84),
    valueLabel(Kind::LText, "armorPrimaryShieldText", 608, 204, 148),
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton626", .caption = "<<<  Sell  <<<", .x = 260, .y = 216,
                .w = 88, .h = 28, .hint = "Click here to sell selected armor. (Will remove primaries)"},
    captionLabel(Kind::CText, "Total AC", 652, 244, 64),
    valueLabel(Kind::CText, "armorTotalAcText", 668, 268, 32),
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton627", .caption = "Equip as Primary", .x = 468, .y = 272,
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
    valueLabel(Kind::LText, "armorNameText", 4, 324, 112),
    valueLabel(Kind::CText, "armorBonusText", 120, 324, 40),
    valueLabel(Kind::CText, "armorMaxDexText", 164, 324, 52),
    valueLabel(Kind::CText, "armorCheckPenaltyText", 220, 324, 68),
    valueLabel(Kind::CText, "armorSpellFailureText", 292, 324, 80),
    valueLabel(Kind::CText, "armorWeightText", 376, 324, 68),
    ControlSpec{.kind = Kind::PushButton, .name = "PushButton659", .caption = "Finished", .x = 656, .y = 344, .w = 88,
                .h = 28},
    captionLabel(Kind::LText, "Proficient?", 4, 352, 64),
    valueLabel(Kind::CText, "armorProficientText", 72, 352, 24),
};

constexpr std::string_view kBuy = "PushButton625";
constexpr std::string_view kSell = "PushButton626";
constexpr int kArmorSlots = 6;

ArmorSlot freedSlot() {
    ArmorSlot slot;
    slot.isProficient = 0;
    return slot;
}

// Lists the names of the used slots, 1 to armorOwned, in slot order.
void listOwnedArmor(App& app) {
    app.ui.clearList("List622");
    for (int k = 1; k <= app.ch.gear.armorOwned && k <= kArmorSlots; ++k) app.ui.addItem("List622", app.ch.gear.armorSlots[k].name);
}

bool ownsKind(const CharacterState& ch, char kind) {
    for (const ArmorSlot& slot : ch.gear.armorSlots)
        if (slot.isUsed == 1 && slot.kind == kind) return true;
    return false;
}

// The first slot, 1 to 6, whose mark is `mark`; nullptr when none.
const ArmorSlot* primary(const CharacterState& ch, int mark) {
    for (const ArmorSlot& slot : ch.gear.armorSlots)
        if (slot.equippedAs == mark) return &slot;
    return nullptr;
}

void recomputeArmorClass(App& app) {
    CharacterState& ch = app.ch;
    const ArmorSlot* armor = primary(ch, 1);
    ch.gear.primaryArmorBonus = armor ? armor->armorBonus : 0;
    ch.combat.acDexBonus = armor ? armor->maxDex : 99;
    app.ui.setText("armorPrimaryArmorText", armor ? armor->name : "");
    const ArmorSlot* shield = primary(ch, 2);
    ch.gear.primaryShieldBonus = shield ? shield->armorBonus : 0;
    app.ui.setText("armorPrimaryShieldText", shield ? shield->name : "");
    if (ch.abilities.abilityModifiers.dex <= ch.combat.acDexBonus) ch.combat.acDexBonus = ch.abilities.abilityModifiers.dex;
    if (ch.classes.classCode == 'm') ch.combat.armorClass = ch.abilities.abilityModifiers.wis;
    ch.gear.acBonusSum = ch.gear.primaryArmorBonus + ch.gear.primaryShieldBonus + ch.combat.acDexBonus + ch.identity.sizeModifier;
    ch.combat.armorClass = 10 + ch.gear.acBonusSum + ch.combat.armorClass;
    ch.combat.armorAndShieldBonus = ch.gear.primaryArmorBonus + ch.gear.primaryShieldBonus;
    app.ui.setText("armorTotalAcText", numberText(ch.combat.armorClass));
}

void List621_onChange(App& app) {
    app.ch.work.selectedArmor.name = "    ";
    app.ui.setEnable(kBuy, false);
    app.ch.work.categoryRow = app.ui.chosenRow("List621");
    auto entries = armorCategoryEntries(app.ch.work.categoryRow);
    if (entries.empty()) return;
    std::vector<std::string> texts;
    for (const ArmorEntry& e : entries) texts.emplace_back(e.listText);
    app.ui.clearList("List620");
    app.ui.addItem("List620", texts);
}

void List620_onChange(App& app) {
    CharacterState& ch = app.ch;
    app.ui.setEnable(kBuy, true);
    ch.work.itemRow = app.ui.chosenRow("List620");
    // The pieces listed are those of the category chosen in "Select Armor Category".
    chooseArmor(ch, app.ui.chosenRow("List621"), ch.work.itemRow);
    const ArmorPiece& p = ch.work.selectedArmor;
    app.ui.setText("armorNameText", p.name);
    app.ui.setText("armorBonusText", numberText(p.armorBonus));
    app.ui.setText("armorMaxDexText", numberText(p.maxDex));
    app.ui.setText("armorCheckPenaltyText", numberText(p.checkPenalty));
    app.ui.setText("armorSpellFailureText", numberText(p.spellFailure));
    app.ui.setText("armorWeightText", numberText(p.weight));
    app.ui.setText("armorProficientText", proficiencyText(p.isProficient));
}

void List622_onChange(App& app) {
    app.ch.work.entryRow = app.ui.chosenRow("List622");
    app.ui.setEnable(kSell, true);
    app.ui.setEnable("PushButton627", true);
}

// The spikes that need a piece of another kind to be attached to.
struct SpikeRule {
    std::string_view name;
    char needs;
    std::string_view text, title;
};
constexpr std::array kSpikeRules = {
    SpikeRule{"Shield, spikes", 's', "You cannot purchase this item without a shield.", "No Shield"},
    SpikeRule{"Armor, spikes", 'a', "You cannot purchase this item without armor to attach it to.", "No Armor"},
};

void PushButton625_onClick(App& app) {
    CharacterState& ch = app.ch;
    const ArmorPiece& piece = ch.work.selectedArmor;
    if (ch.gear.goldPieces < piece.price) {
        app.ui.messageBox("You do not have enough money to purchase this item.", "Unable to complete transaction");
        return;
    }
    if (piece.isProficient == 0) {
        tk::Answer answer = app.ui.messageBox("Your character is not proficient with this armor.\n\n     Purchase anyways?",
                                              "Armor Proficiency not found!", tk::Buttons::YesNoCancel);
        if (answer != tk::Answer::Yes) return;
    }
    for (const SpikeRule& rule : kSpikeRules) {
        if (piece.name == rule.name && !ownsKind(ch, rule.needs)) {
            app.ui.messageBox(rule.text, rule.title);
            return;
        }
    }
    if (piece.name.empty() || piece.name.front() == ' ') return;
    int k = 1;
    while (k <= kArmorSlots && ch.gear.armorSlots[k].isUsed == 1) ++k;
    if (k > kArmorSlots) {
        app.ui.messageBox("You can only purchase up to six pieces of armor.", "Unable to purchase armor.");
        return;
    }
    ArmorSlot& slot = ch.gear.armorSlots[k];
    static_cast<ArmorPiece&>(slot) = piece;
    slot.isUsed = 1;
    ++ch.gear.armorOwned;
    ch.gear.goldPieces -= piece.price;
    app.ui.setText("armorGoldText", numberText(ch.gear.goldPieces));
    listOwnedArmor(app);
}

void PushButton626_onClick(App& app) {
    CharacterState& ch = app.ch;
    if (ch.gear.armorOwned < 1) {
        app.ui.messageBox("You do not have any armor to sell.", "Unable to sell armor");
        app.ui.setEnable(kSell, false);
        return;
    }
    app.ui.setEnable(kSell, false);
    int row = app.ui.chosenRow("List622");
    ch.work.entryRow = row;
    if (row < 1 || row > kArmorSlots || ch.gear.armorSlots[row].isUsed != 1) return;
    // Only a sale changes the armour class: a refused or empty Sell leaves the worn pieces' value.
    ch.gear.acBonusSum = 0;
    ch.combat.armorClass = 0;
    ch.gear.goldPieces += ch.gear.armorSlots[row].price;
    ch.gear.armorSlots[row] = freedSlot();
    --ch.gear.armorOwned;
    app.ui.deleteRow("List622", row);
    app.ui.setText("armorGoldText", numberText(ch.gear.goldPieces));
    for (int j = 1; j < kArmorSlots; ++j) {
        if (ch.gear.armorSlots[j].isUsed != 1 && ch.gear.armorSlots[j + 1].isUsed == 1) {
            ch.gear.armorSlots[j] = ch.gear.armorSlots[j + 1];
            ch.gear.armorSlots[j + 1] = freedSlot();
        }
    }
    if (ch.gear.armorOwned == 0) return;
    listOwnedArmor(app);
    recomputeArmorClass(app);
}

void PushButton627_onClick(App& app) {
    CharacterState& ch = app.ch;
    ch.gear.acBonusSum = 0;
    ch.combat.armorClass = 0;
    // The piece chosen in "Purchased Armor" now: a row kept from before a sale or purchase
    // that refilled the list may name another piece.
    int k = app.ui.chosenRow("List622");
    ch.work.entryRow = k;
    if (k >= 1 && k <= kArmorSlots) {
        int mark = ch.gear.armorSlots[k].kind == 'a' ? 1 : ch.gear.armorSlots[k].kind == 's' ? 2 : 0;
        if (mark != 0)
            for (ArmorSlot& slot : ch.gear.armorSlots)
                if (slot.equippedAs == mark) slot.equippedAs = 0;
        ch.gear.armorSlots[k].equippedAs = mark;
    }
    recomputeArmorClass(app);
}

void PushButton659_onClick(App& app) {
    app.ui.closeWindow("armorShopWindow");
    app.ui.refreshWindow("purchaseMenuWindow");
    app.ch.progress.stepFourDone = 1;
}

void setup(App& app) {
    app.ui.clearList("List621");
    app.ui.addItem("List621", std::vector<std::string>(kArmorCategories.begin(), kArmorCategories.end()));
    app.ui.setEnable(kSell, false);
}

constexpr std::array kHandlers = {
    HandlerBinding{"List621", tk::Event::Change, List621_onChange},
    HandlerBinding{"List620", tk::Event::Change, List620_onChange},
    HandlerBinding{"List622", tk::Event::Change, List622_onChange},
    HandlerBinding{"PushButton625", tk::Event::Click, PushButton625_onClick},
    HandlerBinding{"PushButton626", tk::Event::Click, PushButton626_onClick},
    HandlerBinding{"PushButton627", tk::Event::Click, PushButton627_onClick},
    HandlerBinding{"PushButton659", tk::Event::Click, PushButton659_onClick},
};

}  // namespace

void openArmorShop(App& app) {
    app.ui.openWindow("armorShopWindow");
    showMoney(app, "armorGoldText", "armorSilverText", "armorCopperText");
    if (app.ch.progress.charactersBegun > 0) {
        for (std::string_view text : {"armorPrimaryArmorText", "armorTotalAcText", "armorPrimaryShieldText"})
            app.ui.setText(text, "");
        listOwnedArmor(app);
        app.ui.clearList("List620");
    }
}

WindowModule armorShopModule() { return {kControls, setup, kHandlers}; }

}  // namespace qelm
