// Phase 5 of Generate!: one to three weapons the class is proficient with, bought out of the
// starting gold, with their attack and damage bonuses.

#include <string>
#include <string_view>

#include "random/generator_run.h"
#include "rules/weapon_catalogue.h"

namespace qelm {

namespace {

constexpr int kMostDraws = 100;  // draws continue while fewer than 101 have been made
constexpr int kRanged = 1, kMelee = 2;

}  // namespace

void generateWeapons(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    run.pause(1);
    ch.randomWeaponCount = run.draw(3);
    run.pause(1);

    int draws = 0;
    int bought = 0;
    while (ch.randomWeaponCount > 0 && ch.goldPieces > 5 && draws <= kMostDraws) {
        ++draws;
        ch.generatedWeaponKind = kMelee;
        run.pause(1);
        const int k = run.draw(kWeaponCount);
        const GeneratorWeapon w = generatorWeapon(k);
        SelectedWeapon& chosen = ch.selectedWeapon;
        chosen.name = run.rules.weaponNames[k];
        chosen.damage = std::string(w.damage);
        chosen.critical = std::string(w.critical);
        chosen.rangeIncrement = w.range;
        chosen.damageType = std::string(w.type);
        chosen.price = w.price;
        chosen.currency = w.currency;
        if (w.ranged) ch.generatedWeaponKind = kRanged;
        chosen.isProficient = ch.classWeaponProficiency[k] == 1 ? 1 : 0;
        if (chosen.isProficient == 0 || chosen.price >= ch.goldPieces) continue;

        ++bought;
        --ch.randomWeaponCount;
        if (chosen.currency == kGoldCurrency) {
            ch.goldPieces -= chosen.price;
        } else if (chosen.currency == kSilverCurrency) {
            ch.silverPieces += 10;
            ch.goldPieces -= 1;
            ch.silverPieces -= chosen.price;
        }

        WeaponSlot& slot = ch.weaponSlots[bought];
        slot.isUsed = 1;
        slot.weaponNumber = k;
        slot.name = chosen.name;
        slot.critical = chosen.critical;
        slot.damage = chosen.damage;
        slot.rangeIncrement = chosen.rangeIncrement;
        slot.damageType = chosen.damageType;
        ch.weaponsOwned = bought;

        const bool ranged = ch.generatedWeaponKind == kRanged;
        const bool finesse = bought == 1 && slot.hasFinesse == 1;
        const int attackModifier = ranged || finesse ? ch.abilityModifiers.dex : ch.abilityModifiers.str;
        slot.attackBonus = ch.baseAttackBonus + attackModifier + (bought == 1 && slot.hasFocus != 0 ? 1 : 0);
        slot.damageBonus = ranged ? 0 : ch.abilityModifiers.str;
    }
}

}  // namespace qelm
