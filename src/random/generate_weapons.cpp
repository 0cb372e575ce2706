// Phase 5 of Generate!: one to three weapons the class is proficient with, bought out of the
// starting gold, with their attack and damage bonuses.

#include <string>
#include <string_view>

#include "random/generator_run.h"

namespace qelm {

namespace {

constexpr int kGold = 2, kSilver = 3;

// The generator's own statistics of the 68 weapons, in weapon-number order.
struct GeneratorWeapon {
    std::string_view damage;
    std::string_view critical;
    int range;
    std::string_view type;
    int price;
    int currency;
    bool ranged;
};
constexpr GeneratorWeapon kWeapons[kWeaponCount] = {
    {"NA", "NA", 0, "B", 2, kGold, false},                          // 1 Gauntlet
    {"1d3/1d4", "19-20/X2", 10, "P", 2, kGold, false},              // 2 Dagger
    {"1d3/1d4", "X3", 0, "P", 2, kGold, false},                     // 3 Punching Dagger
    {"1d3/1d4", "X2", 0, "P", 5, kGold, false},                     // 4 Spiked Gauntlet
    {"1d4/1d6", "X2", 0, "B", 5, kGold, false},                     // 5 Mace, Light
    {"1d4/1d6", "X2", 0, "S", 6, kGold, false},                     // 6 Sickle
    {"1d4/1d6", "X2", 10, "B", 0, kGold, false},                    // 7 Club
    {"1d4/1d6", "X3", 20, "P", 1, kGold, false},                    // 8 Halfspear
    {"1d6/1d8", "X2", 0, "B", 12, kGold, false},                    // 9 Mace, Heavy
    {"1d6/1d8", "X2", 0, "C", 8, kGold, false},                     // 10 Morningstar
    {"(1d4)(1d6)", "X2", 0, "B", 0, kGold, false},                  // 11 Quarterstaff
    {"1d4/1d6", "X3", 20, "P", 2, kGold, false},                    // 12 Shortspear
    {"1d6/1d8", "19-20/X2", 80, "P", 35, kGold, true},              // 13 Light Crossbow
    {"1d3/1d4", "X2", 20, "P", 5, kSilver, true},                   // 14 Dart
    {"1d3/1d4", "X2", 50, "B", 0, kGold, true},                     // 15 Sling
    {"1d8/1d10", "19-20/X2", 120, "P", 50, kGold, true},            // 16 Heavy Crossbow
    {"1d4/1d6", "X2", 30, "P", 1, kGold, true},                     // 17 Javelin
    {"1d4/1d6", "X2", 10, "S", 8, kGold, true},                     // 18 Axe, throwing
    {"1d3/1d4", "X2", 20, "B", 1, kGold, false},                    // 19 Hammer, light
    {"1d4/1d6", "X3", 0, "S", 6, kGold, false},                     // 20 Handaxe
    {"1d4/1d6", "X3", 0, "P", 6, kGold, false},                     // 21 Lance, light
    {"1d3/1d4", "X4", 0, "P", 4, kGold, false},                     // 22 Pick, light
    {"1d4/1d6$", "X2", 0, "B", 1, kGold, false},                    // 23 Sap
    {"1d4/1d6", "19-20/X2", 0, "P", 10, kGold, false},              // 24 Sword, short
    {"1d6/1d8", "X3", 0, "S", 10, kGold, false},                    // 25 Battleaxe
    {"1d6/1d8", "X2", 0, "B", 8, kGold, false},                     // 26 Flail, light
    {"1d6/1d8", "X3", 0, "P", 10, kGold, false},                    // 27 Lance, heavy
    {"1d6/1d8", "19-20/X2", 0, "S", 15, kGold, false},              // 28 Longsword
    {"1d4/1d6", "X4", 0, "P", 8, kGold, false},                     // 29 Pick, heavy
    {"1d4/1d6", "18-20/X2", 0, "P", 20, kGold, false},              // 30 Rapier
    {"1d4/1d6", "18-20/X2", 0, "S", 15, kGold, false},              // 31 Scimitar
    {"1d6/1d8", "X2", 10, "P", 15, kGold, false},                   // 32 Trident
    {"1d6/1d8", "X3", 0, "B", 12, kGold, false},                    // 33 Warhammer
    {"1d6/2d4", "18-20/X2", 0, "S", 75, kGold, false},              // 34 Falchion
    {"1d8/1d10", "19-20/X2", 0, "B", 15, kGold, false},             // 35 Flail, heavy
    {"1d8/1d10", "X3", 0, "S", 8, kGold, false},                    // 36 Glaive
    {"1d10/1d12", "X3", 0, "S", 20, kGold, false},                  // 37 Greataxe
    {"1d8/1d10", "X2", 0, "B", 5, kGold, false},                    // 38 Greatclub
    {"1d10/2d6", "19-20/X2", 0, "S", 50, kGold, false},             // 39 Greatsword
    {"1d6/2d4", "X3", 0, "S", 9, kGold, false},                     // 40 Guisarme
    {"1d8/1d10", "X3", 0, "D", 10, kGold, false},                   // 41 Halberd
    {"1d6/1d8", "X3", 0, "P", 5, kGold, false},                     // 42 Longspear
    {"1d6/2d4", "X3", 0, "P", 10, kGold, false},                    // 43 Ranseur
    {"1d6/2d4", "X4", 0, "D", 18, kGold, false},                    // 44 Scythe
    {"1d4/1d6", "X3", 60, "P", 30, kGold, true},                    // 45 Shortbow
    {"1d4/1d6", "X3", 70, "P", 75, kGold, true},                    // 46 Shortbow, Composite
    {"1d6/1d8", "X3", 100, "P", 75, kGold, true},                   // 47 Longbow
    {"1d6/1d8", "X3", 110, "P", 100, kGold, true},                  // 48 Longbow, Composite
    {"1d3/1d4", "X2", 0, "S", 2, kGold, false},                     // 49 Kama, halfling
    {"1d3/1d4", "18-20/X2", 0, "S", 8, kGold, false},               // 50 Kukri
    {"1d3/1d4", "X2", 0, "B", 2, kGold, false},                     // 51 Nunchaku, halfling
    {"1d3/1d4", "X2", 0, "B", 1, kGold, false},                     // 52 Sai
    {"1d4/1d6", "X2", 0, "S", 2, kGold, false},                     // 53 Kama
    {"1d4/1d6", "X2", 0, "B", 2, kGold, false},                     // 54 Nunchaku
    {"1d4/1d6", "X2", 0, "P", 3, kGold, false},                     // 55 Siangham
    {"1d8/1d10", "19-20/X2", 0, "S", 35, kGold, false},             // 56 Bastardsword
    {"1d8/1d10", "X3", 0, "S", 30, kGold, false},                   // 57 Dwarven Waraxe
    {"(1d6/1d4)(1d8/1d6)", "X3/X4", 0, "C", 20, kGold, false},      // 58 Hammer, gnome-hooked
    {"(1d6)/(1d8)", "X3", 0, "S", 60, kGold, false},                // 59 Orc Double Axe
    {"1d6/2d4", "X2", 0, "P", 25, kGold, false},                    // 60 Spiked Chain
    {"(1d6)/(1d8)", "X2", 0, "B", 90, kGold, false},                // 61 Dire Flail
    {"(1d6)/(1d8)", "19-20/X2", 0, "S", 100, kGold, false},         // 62 Sword, two-bladed
    {"(1d6/1d4)/(1d8/1d6)", "X3", 0, "D", 50, kGold, false},        // 63 Dwarven Urgrosh
    {"1d3/1d4", "19-20/X2", 30, "P", 100, kGold, true},             // 64 Crossbow, hand
    {"1/1d2", "X2", 10, "P", 1, kGold, true},                       // 65 Shuriken
    {"1d2/1d3$", "X2", 15, "S", 1, kGold, true},                    // 66 Whip
    {"1d8/1d10", "19-20/X2", 80, "P", 250, kGold, true},            // 67 Crossbow, repeating
    {"NA", "NA", 10, "O", 20, kGold, true},                         // 68 Net
};

constexpr int kMostDraws = 100;  // draws continue while fewer than 101 have been made
constexpr int kRanged = 1, kMelee = 2;

}  // namespace

void generateWeapons(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    run.pause(1);
    ch.work.randomWeaponCount = run.draw(3);
    run.pause(1);

    int draws = 0;
    int bought = 0;
    while (ch.work.randomWeaponCount > 0 && ch.gear.goldPieces > 5 && draws <= kMostDraws) {
        ++draws;
        ch.work.generatedWeaponKind = kMelee;
        run.pause(1);
        const int k = run.draw(kWeaponCount);
        const GeneratorWeapon& w = kWeapons[k - 1];
        SelectedWeapon& chosen = ch.work.selectedWeapon;
        chosen.name = run.rules.weaponNames[k];
        chosen.damage = std::string(w.damage);
        chosen.critical = std::string(w.critical);
        chosen.rangeIncrement = w.range;
        chosen.damageType = std::string(w.type);
        chosen.price = w.price;
        chosen.currency = w.currency;
        if (w.ranged) ch.work.generatedWeaponKind = kRanged;
        chosen.isProficient = ch.gear.classWeaponProficiency[k] == 1 ? 1 : 0;
        if (chosen.isProficient == 0 || chosen.price >= ch.gear.goldPieces) continue;

        ++bought;
        --ch.work.randomWeaponCount;
        if (chosen.currency == kGold) {
            ch.gear.goldPieces -= chosen.price;
        } else if (chosen.currency == kSilver) {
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
        ch.gear.weaponsOwned = bought;

        const bool ranged = ch.work.generatedWeaponKind == kRanged;
        const bool finesse = bought == 1 && slot.hasFinesse == 1;
        const int attackModifier = ranged || finesse ? ch.abilities.abilityModifiers.dex : ch.abilities.abilityModifiers.str;
        slot.attackBonus = ch.combat.baseAttackBonus + attackModifier + (bought == 1 && slot.hasFocus != 0 ? 1 : 0);
        slot.damageBonus = ranged ? 0 : ch.abilities.abilityModifiers.str;
    }
}

}  // namespace qelm
