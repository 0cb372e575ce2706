/*
 * Answers questions about weapons from one constant table, addressed either by weapon number or by
 * weapon class and position. A row's place in the table is its weapon number, and the first and
 * last numbers in kWeaponClasses cut the table into the shop's lists, so adding or moving a row
 * means changing those ranges and the numbers in the generator overrides too. Class and position
 * lookups go through weaponClassEntries and weaponIndexOf, which answer bad input with an empty
 * span or 0, while lookups by number go through weaponEntry, which throws. Entries, spans and
 * names handed out refer to the constant table, so callers own nothing.
 */
#include "rules/weapon_catalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "rules/rule_counts.h"
#include "rules/weapons.h"

namespace qelm::weapon_catalogue {

namespace {

// Short names for the last column of the table. The price counts coins of this currency, so the
// Dart's 5 with S is five silver pieces, not gold.
constexpr int G = kGoldCurrency;
constexpr int S = kSilverCurrency;

// In weapon number order, which is the order of the weapon classes and of each class's list.
constexpr std::array<WeaponEntry, kWeaponCount> kWeaponTable = {{
    // 1 Simple Weapons (Melee)
    {"Gauntlet (2 GP)", "Gauntlet", "NA", "NA", 0, "B", 2, G},
    {"Dagger (2 GP)", "Dagger", "1d3/1d4", "19-20/X2", 10, "P", 2, G},
    {"Punching Dagger (2 GP)", "Dagger, punching", "1d3/1d4", "X3", 0, "P", 2, G},
    {"Spiked Gauntlet (5 GP)", "Gauntlet, spiked", "1d3/1d4", "X2", 0, "P", 5, G},
    {"Mace, Light (5 GP)", "Mace, light", "1d4/1d6", "X2", 0, "B", 5, G},
    {"Sickle (6 GP)", "Sickle", "1d4/1d6", "X2", 0, "S", 6, G},
    {"Club (Free)", "Club", "1d4/1d6", "X2", 10, "B", 0, G},
    {"Halfspear (1 GP)", "Halfspear", "1d4/1d6", "X3", 20, "P", 1, G},
    {"Mace, Heavy (12 GP)", "Mace, heavy", "1d6/1d8", "X2", 0, "B", 12, G},
    {"Morningstar (8 GP)", "Morningstar", "1d6/1d8", "X2", 0, "C", 8, G},
    {"Quarterstaff (Free)", "Quarterstaff", "(1d4)/(1d6)", "X2", 0, "B", 0, G},
    {"Shortspear (2 GP)", "Shortspear", "1d4/1d6", "X3", 20, "P", 2, G},
    // 2 Simple Weapons (Ranged)
    {"Light Crossbow (35 GP)", "Crossbow, light", "1d6/1d8", "19-20/X2", 80, "P", 35, G},
    {"Dart (5 SP)", "Dart", "1d3/1d4", "X2", 20, "P", 5, S},
    {"Sling (Free)", "Sling", "1d3/1d4", "X2", 50, "B", 0, G},
    {"Heavy Crossbow (50 GP)", "Crossbow, heavy", "1d8/1d10", "19-20/X2", 120, "P", 50, G},
    {"Javelin (1 GP)", "Javelin", "1d4/1d6", "X2", 30, "P", 1, G},
    // 3 Martial Weapons (Melee)
    {"Axe, throwing (8 GP)", "Axe, throwing", "1d4/1d6", "X2", 10, "S", 8, G},
    {"Hammer, light (1 GP)", "Hammer, light", "1d3/1d4", "X2", 20, "B", 1, G},
    {"Handaxe (6 GP)", "Handaxe", "1d4/1d6", "X3", 0, "S", 6, G},
    {"Lance, light (6 GP)", "Lance, light", "1d4/1d6", "X3", 0, "P", 6, G},
    {"Pick, light (4 GP)", "Pick, light", "1d3/1d4", "X4", 0, "P", 4, G},
    {"Sap (1 GP)", "Sap", "1d4/1d6$", "X2", 0, "B", 1, G},
    {"Sword, short (10 GP)", "Shortsword", "1d4/1d6", "19-20/X2", 0, "P", 10, G},
    {"Battleaxe (10 GP)", "Battleaxe", "1d6/1d8", "X3", 0, "S", 10, G},
    {"Flail, light (8 GP)", "Flail, light", "1d6/1d8", "X2", 0, "B", 8, G},
    {"Lance, heavy (10 GP)", "Lance, heavy", "1d6/1d8", "X3", 0, "P", 10, G},
    {"Longsword (15 GP)", "Longsword", "1d6/1d8", "19-20/X2", 0, "S", 15, G},
    {"Pick, heavy (8 GP)", "Pick, heavy", "1d4/1d6", "X4", 0, "P", 8, G},
    {"Rapier (20 GP)", "Rapier", "1d4/1d6", "18-20/X2", 0, "P", 20, G},
    {"Scimitar (15 GP)", "Scimitar", "1d4/1d6", "18-20/X2", 0, "S", 15, G},
    {"Trident (15 GP)", "Trident", "1d6/1d8", "X2", 10, "P", 15, G},
    {"Warhammer (12 GP)", "Warhammer", "1d6/1d8", "X3", 0, "B", 12, G},
    {"Falchion (75 GP)", "Falchion", "1d6/2d4", "18-20/X2", 0, "S", 75, G},
    {"Flail, heavy (15 GP)", "Flail, heavy", "1d8/1d10", "19-20/X2", 0, "B", 15, G},
    {"Glaive (8 GP)", "Glaive", "1d8/1d10", "X3", 0, "S", 8, G},
    {"Greataxe (20 GP)", "Greataxe", "1d10/1d12", "X3", 0, "S", 20, G},
    {"Greatclub (5 GP)", "Greatclub", "1d8/1d10", "X2", 0, "B", 5, G},
    {"Greatsword (50 GP)", "Greatsword", "1d10/2d6", "19-20/X2", 0, "S", 50, G},
    {"Guisarme (9 GP)", "Guisarme", "1d6/2d4", "X3", 0, "S", 9, G},
    {"Halberd (10 GP)", "Halberd", "1d8/1d10", "X3", 0, "D", 10, G},
    {"Longspear (5 GP)", "Longspear", "1d6/1d8", "X3", 0, "P", 5, G},
    {"Ranseur (10 GP)", "Ranseur", "1d6/2d4", "X3", 0, "P", 10, G},
    {"Scythe (18 GP)", "Scythe", "1d6/2d4", "X4", 0, "D", 18, G},
    // 4 Martial Weapons (Ranged)
    {"Shortbow (30 GP)", "Shortbow", "1d4/1d6", "X3", 60, "P", 30, G},
    {"Shortbow, Composite (75 GP)", "Shortbow, composite", "1d4/1d6", "X3", 70, "P", 75, G},
    {"Longbow (75 GP)", "Longbow", "1d6/1d8", "X3", 100, "P", 75, G},
    {"Longbow, Composite (100 GP)", "Longbow, composite", "1d6/1d8", "X3", 110, "P", 100, G},
    // 5 Exotic Weapons (Melee)
    {"Kama, halfling (2 GP)", "Kama, halfling", "1d3/1d4", "X2", 0, "S", 2, G},
    {"Kukri (8 GP)", "Kukri", "1d3/1d4", "18-20/X2", 0, "S", 8, G},
    {"Nunchaku, halfling (2 GP)", "Nunchaku, halfling", "1d3/1d4", "X2", 0, "B", 2, G},
    {"Siangham, halfling (2 GP)", "Siangham, halfling", "1d4/1d4", "X2", 0, "P", 2, G},
    {"Kama (2 GP)", "Kama", "1d4/1d6", "X2", 0, "S", 2, G},
    {"Nunchaku (2 GP)", "Nunchaku", "1d4/1d6", "X2", 0, "B", 2, G},
    {"Siangham (3 GP)", "Siangham", "1d4/1d6", "X2", 0, "P", 3, G},
    {"Bastardsword (35 GP)", "Bastardsword", "1d8/1d10", "19-20/X2", 0, "S", 35, G},
    {"Dwarven Waraxe (30 GP)", "Waraxe, dwarven", "1d8/1d10", "X3", 0, "S", 30, G},
    {"Hammer, gnome-hooked (20  GP)", "Hammer, gnome-hooked", "(1d6/1d4)(1d8/1d6)", "X3/X4", 0, "C", 20, G},
    {"Orc Double Axe (60 GP)", "Orc Double Axe", "(1d6)/(1d8)", "X3", 0, "S", 60, G},
    {"Spiked Chain (25 GP)", "Spiked Chain", "1d6/2d4", "X2", 0, "P", 25, G},
    {"Dire Flail (90 GP)", "Dire Flail", "(1d6)/(1d8)", "X2", 0, "B", 90, G},
    {"Sword, two-bladed (100 GP)", "Sword, two-bladed", "(1d6)/(1d8)", "19-20/X2", 0, "S", 100, G},
    {"Dwarven Urgrosh (50 GP)", "Urgrosh, dwarven", "(1d6/1d4)(1d8/1d6)", "X3", 0, "D", 50, G},
    // 6 Exotic Weapons (Exotic)
    {"Crossbow, hand (100 GP)", "Crossobw, hand", "1d3/1d4", "19-20/X2", 30, "P", 100, G},
    {"Shuriken (1 GP)", "Shuriken", "1/1d2", "X2", 10, "P", 1, G},
    {"Whip (1 GP)", "Whip", "1d2/1d3$", "X2", 15, "S", 1, G},
    {"Crossbow, repeating (250 GP)", "Crossbow, repeating", "1d8/1d10", "19-20/X2", 80, "P", 250, G},
    {"Net (20 GP)", "Net", "NA", "NA", 10, "O", 20, G},
}};

// Cuts at the last " (", where the price begins, so "Mace, Light (5 GP)" gives "Mace, Light". A
// text without that mark would come back whole, since substr then runs to the end. The result is a
// view into the entry's own text, not a copy.
constexpr std::string_view listedName(const WeaponEntry& w) { return w.listText.substr(0, w.listText.rfind(" (")); }

}  // namespace

std::span<const WeaponEntry> weaponClassEntries(int weaponClass) {
    // The range check comes before the subtraction below, because class 0 would otherwise turn
    // into a huge unsigned index.
    if (weaponClass < 1 || weaponClass > static_cast<int>(kWeaponClasses.size())) return {};
    const WeaponClass& c = kWeaponClasses[static_cast<std::size_t>(weaponClass - 1)];
    // Weapon numbers count from 1 and both ends are included, hence the two corrections. Class 2
    // runs from 13 to 17, so the span starts at offset 12 and holds 5 entries, Light Crossbow to
    // Javelin.
    return std::span(kWeaponTable)
        .subspan(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.last - c.first + 1));
}

int weaponIndexOf(int weaponClass, int position) {
    auto entries = weaponClassEntries(weaponClass);
    // This also rejects a bad weapon class: its span is empty, so every position fails here and
    // kWeaponClasses is not indexed out of range below.
    if (position < 1 || position > static_cast<int>(entries.size())) return 0;
    // Position 2 of class 3, whose first number is 18, gives 18 + 2 - 1 = 19, the light hammer.
    return kWeaponClasses[static_cast<std::size_t>(weaponClass - 1)].first + position - 1;
}

const WeaponEntry* findWeapon(int weaponClass, int position) {
    int index = weaponIndexOf(weaponClass, position);
    // Index 0 means no such weapon and must be caught before the subtraction. The pointer leads
    // into the constant table and stays valid for the whole run.
    return index ? &kWeaponTable[static_cast<std::size_t>(index - 1)] : nullptr;
}

// Compares the whole list text, price and spacing included, so a bare name such as "Dart" finds
// nothing, while "Dart (5 SP)" gives class 2, position 2. The result can be passed on to
// findWeapon or weaponIndexOf.
WeaponPlace findListedWeapon(std::string_view listText) {
    for (int c = 1; c <= static_cast<int>(kWeaponClasses.size()); ++c) {
        auto entries = weaponClassEntries(c);
        for (std::size_t p = 0; p < entries.size(); ++p)
            if (entries[p].listText == listText) return {c, static_cast<int>(p) + 1};
    }
    // Both members keep their default 0, which no real place has, as classes and positions count
    // from 1.
    return {};
}

// Does not check its argument: 0 or 7 also gives 2, so a caller must know that the class exists
// before trusting a 2.
int meleeOrRangedOf(int weaponClass) { return (weaponClass == 1 || weaponClass == 3 || weaponClass == 5) ? 1 : 2; }

const WeaponEntry& weaponEntry(int weaponNumber) {
    // The 0 that weaponIndexOf and weaponNumber return for "not found" ends up here as an
    // exception, so test for it before passing the number on.
    if (weaponNumber < 1 || weaponNumber > kWeaponCount)
        throw std::out_of_range("weapon number " + std::to_string(weaponNumber));
    return kWeaponTable[static_cast<std::size_t>(weaponNumber - 1)];
}

std::string_view listedWeaponName(const WeaponEntry& weapon) { return listedName(weapon); }

std::string_view weaponName(int weaponNumber) { return listedName(weaponEntry(weaponNumber)); }

// Matches the listed name, not the entry's name field: "Punching Dagger" gives 3, but "Dagger,
// punching" gives 0. The search runs in number order, so the lowest number would win if two listed
// names were equal.
int weaponNumber(std::string_view name) {
    for (int k = 1; k <= kWeaponCount; ++k)
        if (weaponName(k) == name) return k;
    return 0;
}

// Finds the class whose range holds the number and applies that class's rule. Number 46 lies in 45
// to 48, at index 3, so it asks about class 4 and gets 2. The index counts from 0 and the classes
// from 1, hence the added 1.
int meleeOrRangedOfWeapon(int weaponNumber) {
    for (std::size_t c = 0; c < kWeaponClasses.size(); ++c)
        if (weaponNumber >= kWeaponClasses[c].first && weaponNumber <= kWeaponClasses[c].last)
            return meleeOrRangedOf(static_cast<int>(c) + 1);
    return 0;
}

GeneratorWeapon shopFigures(int weaponNumber) {
    const WeaponEntry& w = weaponEntry(weaponNumber);
    // The values are matched to GeneratorWeapon by position, and three of them are string views,
    // so a swapped pair would still compile. Keep this order in step with the struct.
    return {w.damage, w.critical, w.range, w.type};
}

// The generator writes the damage of the quarterstaff and the urgrosh its own way.
const std::array<GeneratorWeaponOverride, 2> kGeneratorWeaponOverrides = {{
    {11, {"(1d4)(1d6)", "X2", 0, "B"}},           // Quarterstaff
    {63, {"(1d6/1d4)/(1d8/1d6)", "X3", 0, "D"}},  // Dwarven Urgrosh
}};

GeneratorWeapon generatorWeapon(int weaponNumber) {
    auto o = std::find_if(kGeneratorWeaponOverrides.begin(), kGeneratorWeaponOverrides.end(),
                          [&](const GeneratorWeaponOverride& w) { return w.weaponNumber == weaponNumber; });
    // An override replaces all four figures together, so a changed table row for weapon 11 or 63
    // does not reach the generator unless its override changes too. A number outside the catalogue
    // has no override and makes shopFigures throw.
    return o != kGeneratorWeaponOverrides.end() ? o->figures : shopFigures(weaponNumber);
}

}  // namespace qelm::weapon_catalogue
