// The Roll Starting Money window: layout and handlers.

#include "steps/starting_money.h"

#include <array>

#include "app/app.h"
#include "rules/class_table.h"
#include "rules/feat_identity.h"
#include "rules/race_class_identity.h"
#include "rules/starting_gold.h"
#include "steps/class_handlers.h"
#include "steps/money_purse.h"
#include "steps/purchase_menu.h"
#include "toolkit/number.h"

namespace qelm::starting_money {

namespace {

using tk::Kind;
constexpr FontLayout kHouse14{"Cataneo BT", 14};

// Builds one fixed line of text. It gets no control name, because no handler here rewrites it;
// only the position, the width and the wording differ between the three lines.
constexpr ControlLayout instruction(std::string_view text, int x, int y, int w) {
    return {.kind = Kind::CText, .caption = text, .x = x, .y = y, .w = w, .h = 20, .background = palette::ValueBox};
}

// clang-format off
constexpr std::array kControls = {
    instruction("Roll for your starting gold pieces ", 12, 32, 368),
    instruction("Do not click finish until you are satisfied with your starting currency.  ", 0, 56, 392),
    instruction("You will not have another opportunity to reroll.", 0, 80, 392),
    ControlLayout{.kind = Kind::CText, .caption = "Gold Pieces:", .x = 36, .y = 124, .w = 148, .h = 36, .font = kHouse14,
                .background = palette::Caption},
    ControlLayout{.kind = Kind::CText, .name = startingMoneyControls.moneyGoldText, .x = 192, .y = 124, .w = 48, .h = 36, .font = kHouse14,
                .background = palette::ValueBox},
    ControlLayout{.kind = Kind::PushButton, .name = startingMoneyControls.rollButton, .caption = "(Re)Roll GP's", .x = 72, .y = 192,
                .w = 100, .h = 36, .hint = "Click here to roll for gold pieces (gp)."},
    ControlLayout{.kind = Kind::PushButton, .name = startingMoneyControls.finishedButton, .caption = "Finished", .x = 284, .y = 220, .w = 88,
                .h = 28},
};
// clang-format on

constexpr int kWeaponFinesseCode = featCode(Feat::WeaponFinesse);
constexpr int kWeaponFocusCode = featCode(Feat::WeaponFocus);

// Every press draws afresh and replaces the gold of the press before, so rolls never add up and
// the last one counts.
void rollStartingMoney(App& app) {
    CharacterState& ch = app.ch;
    int dice = rollClassGold(ch.classes.firstClass(), [&app](int n) { return app.random.draw(n); });
    // A negative extra from the DM lowers the gold, but never below nothing.
    int gold = tk::toWhole(static_cast<double>(dice) + app.session.dmRestrictions.extraGold);
    // Dice of 40 with an extra of -60 give -20, which is stored as 0; with an extra of 25 they
    // give 65.
    ch.gear.goldPieces = gold < 0 ? 0 : gold;
    // This flag is what "Finished" checks. Unlike goldRollPressed, it is not cleared by setUp, so
    // gold rolled earlier still counts when the window is set up again.
    ch.gear.startingGoldRolled = 1;
    ch.gear.goldRollPressed = 1;
    app.ui.setText(startingMoneyControls.moneyGoldText, numberText(ch.gear.goldPieces));
}

void finishStartingMoney(App& app) {
    CharacterState& ch = app.ch;
    // Tests the flag and not the amount, because a roll lowered to 0 gold is a valid result and
    // must let the player go on.
    if (ch.gear.startingGoldRolled != 1) {
        app.ui.messageBox("You must roll for gold pieces before continuing.", "Unable to continue");
        return;
    }
    app.ui.closeWindow(startingMoneyWindow);
    app.ui.openWindow(purchaseMenuWindow);
    // Runs on this path because opening the window alone does not set the base attack bonus or
    // count the weapon feats.
    enterPurchaseMenu(app);
}

void setUp(App& app) { app.ch.gear.goldRollPressed = 0; }

constexpr std::array kHandlers = {
    HandlerBinding{startingMoneyControls.rollButton, tk::Event::Click, rollStartingMoney},
    HandlerBinding{startingMoneyControls.finishedButton, tk::Event::Click, finishStartingMoney},
};

}  // namespace

void prepareStepFour(App& app) {
    app.ui.setText(startingMoneyControls.moneyGoldText, "");
    // Disabled first and enabled only for a class row with knownSpells, so a class without a row,
    // or a change from a caster to another class, leaves the button off.
    app.ui.setEnable(purchaseMenuControls.selectSpellsButton, false);
    if (const ClassRow* c = classRow(app.ch.classes.firstClass()); c && c->knownSpells)
        app.ui.setEnable(purchaseMenuControls.selectSpellsButton, true);
}

void enterPurchaseMenu(App& app) {
    CharacterState& ch = app.ch;
    // Stands before the early return below, so the bonus follows the current class on every entry,
    // while the feats are counted only once.
    ch.combat.baseAttackBonus = levelOneBaseAttack(ch.classes.firstClass());
    if (ch.feats.weaponFeatsCounted == 1) return;
    int focuses = 0;
    for (const FeatSlot& slot : ch.feats.featSlots) {
        if (slot.code == kWeaponFocusCode) ++focuses;
        if (slot.code == kWeaponFinesseCode) ++ch.feats.finesseApplications;
    }
    // A War cleric's Weapon Focus already belongs to the deity weapon; only the Weapon Focus
    // feats taken in the Feats window are left to apply to a bought weapon.
    if (focuses > 0 && warFocusOnDeityWeapon(ch)) --focuses;
    // Adds to what is already there, so a second pass would grant the feats twice;
    // weaponFeatsCounted prevents that. Two Weapon Focus slots, one of them on the deity weapon,
    // add 1 here.
    ch.feats.focusApplications += focuses;
    ch.feats.weaponFeatsCounted = 1;
}

WindowModule startingMoneyModule() {
    return {kControls, setUp, kHandlers, namesOf<startingMoneyControls>(Naming::every)};
}

}  // namespace qelm::starting_money
