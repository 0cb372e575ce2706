// Phase 5 of Generate!: one to three weapons the character is proficient with, bought out of
// the starting gold, with their attack lines as the weapon shop works them out.

#include <string>
#include <string_view>

#include "character/weapon_rules.h"
#include "random/generator_run.h"
#include "rules/weapon_catalogue.h"

namespace qelm::generate_weapons {

namespace {

constexpr int kMostDraws = 100;  // draws continue while fewer than 101 have been made
constexpr int kRanged = 1, kMelee = 2;

}  // namespace

void generateWeapons(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    run.pause(1);
    run.scratch.randomWeaponCount = run.draw(3);
    run.pause(1);

    int draws = 0;
    int bought = 0;
    while (run.scratch.randomWeaponCount > 0 && ch.gear.goldPieces > 5 && draws <= kMostDraws) {
        ++draws;
        run.choices.generatedWeaponKind = kMelee;
        run.pause(1);
        const int k = run.draw(kWeaponCount);
        const GeneratorWeapon w = generatorWeapon(k);
        WeaponData& chosen = run.step<WeaponShopWork>().selectedWeapon;
        chosen.name = weaponName(k);
        chosen.damage = std::string(w.damage);
        chosen.critical = std::string(w.critical);
        chosen.rangeIncrement = w.range;
        chosen.damageType = std::string(w.type);
        // The price the weapon shop asks for the weapon.
        chosen.price = weaponEntry(k).price;
        chosen.currency = weaponEntry(k).currency;
        const int meleeOrRanged = meleeOrRangedOfWeapon(k);
        if (meleeOrRanged != 1) run.choices.generatedWeaponKind = kRanged;
        chosen.isProficient = proficientWithWeapon(ch, k) ? 1 : 0;
        if (chosen.isProficient == 0 || chosen.price >= ch.gear.goldPieces) continue;

        ++bought;
        --run.scratch.randomWeaponCount;
        if (chosen.currency == kGoldCurrency) {
            ch.gear.goldPieces -= chosen.price;
        } else if (chosen.currency == kSilverCurrency) {
            ch.gear.silverPieces += 10;
            ch.gear.goldPieces -= 1;
            ch.gear.silverPieces -= chosen.price;
        }

        WeaponSlot& slot = ch.gear.weaponSlots[bought];
        slot.isUsed = 1;
        slot.weaponNumber = k;
        slot.name = chosen.name;
        slot.critical = chosen.critical;
        slot.damage = chosen.damage;
        slot.rangeIncrement = chosen.rangeIncrement;
        slot.damageType = chosen.damageType;
        slot.meleeOrRanged = meleeOrRanged;
        slot.isProficient = chosen.isProficient;
        // A weapon the character already has a focus in (a War cleric's deity weapon) carries
        // it, as a weapon bought in the shop does.
        if (ch.feats.weaponFocusFlags[k] == 1) slot.hasFocus = 1;
        ch.gear.weaponsOwned = bought;

        // The feats phase marks its Weapon Focus and Weapon Finesse on slot 1, the first
        // weapon bought; the later slots carry only a focus marked above.
        const AttackLine line = attackLine(slot, ch.combat.baseAttackBonus, run.session.abilityModifiers.str,
                                           run.session.abilityModifiers.dex);
        slot.attackBonus = line.attack;
        slot.damageBonus = line.damage;
    }
}

}  // namespace qelm::generate_weapons
