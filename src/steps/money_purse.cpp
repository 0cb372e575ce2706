/*
 * Reads, charges, refunds and shows the character's coins. The arithmetic works on a Purse copy:
 * purseOf takes it from the state, canAfford tests it, pay or refundGathering changes it, and
 * storePurse writes it back. The money texts are drawn from the stored state, so a change shows
 * only if storePurse runs before showPurse.
 */
#include "steps/money_purse.h"

#include "app/app.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/weapon_shop.h"

namespace qelm::money_purse {

Purse purseOf(const CharacterState& ch) { return {ch.gear.goldPieces, ch.gear.silverPieces, ch.gear.copperPieces}; }

void storePurse(CharacterState& ch, const Purse& purse) {
    ch.gear.goldPieces = purse.gold;
    ch.gear.silverPieces = purse.silver;
    ch.gear.copperPieces = purse.copper;
}

bool canAfford(const Purse& purse, char currency, int cost) {
    // Counted wide, so that no purse can overflow when its gold is turned into copper.
    const long long gold = purse.gold, silver = purse.silver, copper = purse.copper;
    // With 1 gold and 5 silver, a price of 12 silver is refused: 5 silver falls short, and so does
    // the gold counted as 10.
    switch (currency) {
        case 'g': return gold >= cost;
        case 's': return silver >= cost || gold * 10 >= cost;
        case 'c': return copper >= cost || gold * 100 >= cost || silver * 10 >= cost;
        default: return true;
    }
}

void pay(Purse& purse, char currency, int cost) {
    switch (currency) {
        case 'g': purse.gold -= cost; break;
        case 's':
            while (purse.silver < cost) {
                purse.gold -= 1;
                purse.silver += 10;
            }
            purse.silver -= cost;
            break;
        case 'c':
            // Gold reaches copper by way of silver. Paying 25 copper from 1 gold and 3 copper
            // first makes 10 silver, then breaks three of them to reach 33 copper, leaving 7
            // silver and 8 copper. Gold is not checked here, so canAfford must have passed first.
            while (purse.copper < cost) {
                if (purse.silver < 1) {
                    purse.gold -= 1;
                    purse.silver += 10;
                } else {
                    purse.silver -= 1;
                    purse.copper += 10;
                }
            }
            purse.copper -= cost;
            break;
        default: break;
    }
}

namespace {
void gather(int& smaller, int& larger) {
    while (smaller > 10) {
        smaller -= 10;
        larger += 1;
    }
}
}  // namespace

void refundGathering(Purse& purse, char currency, int amount) {
    switch (currency) {
        case 'g': purse.gold += amount; break;
        case 's':
            purse.silver += amount;
            gather(purse.silver, purse.gold);
            break;
        case 'c':
            purse.copper += amount;
            // Copper goes first because its carry can push silver past ten: 10 silver and 6 copper
            // given 15 copper become 21 copper, then 1 copper and 12 silver, then 1 gold, 2 silver
            // and 1 copper.
            gather(purse.copper, purse.silver);
            gather(purse.silver, purse.gold);
            break;
        default: break;
    }
}

void showMoney(App& app, std::string_view goldText, std::string_view silverText, std::string_view copperText) {
    app.ui.setText(goldText, numberText(app.ch.gear.goldPieces));
    app.ui.setText(silverText, numberText(app.ch.gear.silverPieces));
    app.ui.setText(copperText, numberText(app.ch.gear.copperPieces));
}

void showPurse(App& app) {
    showMoney(app, weaponShopControls.weaponGoldText, weaponShopControls.weaponSilverText,
              weaponShopControls.weaponCopperText);
    showMoney(app, armorShopControls.armorGoldText, armorShopControls.armorSilverText, armorShopControls.armorCopperText);
    showMoney(app, equipmentShopControls.equipmentGoldText, equipmentShopControls.equipmentSilverText,
              equipmentShopControls.equipmentCopperText);
}

}  // namespace qelm::money_purse
