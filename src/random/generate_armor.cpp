// Phase 6 of Generate!: perhaps a suit of armour and a shield the class is proficient with,
// then the armour class.

#include <algorithm>
#include <string>
#include <string_view>

#include "random/generator_run.h"

namespace qelm {

namespace {

struct GeneratorArmor {
    int index;  // position in `armorProficiencyFlags`
    std::string_view name;
    int price;
    int armorBonus;
    int maxDex;
    int checkPenalty;
    int spellFailure;
};

// Indexes 1 to 10 are armour drawn by 1d10, 13 to 18 shields drawn by 12 + 1d6.
constexpr GeneratorArmor kArmor[] = {
    {1, "Padded", 5, 1, 8, 0, 5},
    {2, "Leather", 10, 2, 6, 0, 10},
    {3, "Studded Leather", 25, 3, 5, -1, 15},
    {4, "Chain Shirt", 100, 4, 4, -2, 20},
    {5, "Hide", 15, 3, 4, -3, 20},
    {6, "Scale mail", 50, 4, 3, -4, 25},
    {7, "Chainmail", 150, 5, 2, -5, 30},
    {8, "Breastplate", 200, 5, 3, -4, 25},
    {9, "Splint mail", 200, 6, 0, -7, 40},
    {10, "Banded mail", 250, 6, 1, -6, 35},
    {13, "Buckler", 15, 1, 100, -1, 5},
    {14, "Shield, small, wooden", 3, 1, 100, -1, 5},
    {15, "Shield, small, steel", 9, 1, 100, -1, 5},
    {16, "Shield, large, wooden", 7, 2, 100, -2, 15},
    {17, "Shield, large, steel", 20, 2, 100, -2, 15},
    {18, "Shield, tower", 30, 4, 2, -10, 50},
};

const GeneratorArmor* armorAt(int index) {
    for (const GeneratorArmor& a : kArmor)
        if (a.index == index) return &a;
    return nullptr;
}

// What is bought: a suit of armour or a shield.
struct ArmorKind {
    int first, last;  // the proficiency flags that make the character want one
    int before, dice;  // a draw is before + 1d(dice)
    int leastGold;     // more gold than this is needed to want one
};
constexpr ArmorKind kArmorKind{1, 10, 0, 10, 10};
constexpr ArmorKind kShieldKind{13, 18, 12, 6, 3};

bool wants(const CharacterState& ch, const ArmorKind& kind) {
    bool proficient = false;
    for (int k = kind.first; k <= kind.last; ++k) proficient = proficient || ch.gear.armorProficiencyFlags[k] == 1;
    return proficient && ch.gear.goldPieces > kind.leastGold;
}

bool buyable(const CharacterState& ch, int index) {
    const GeneratorArmor* a = armorAt(index);
    return a && ch.gear.armorProficiencyFlags[index] == 1 && ch.gear.goldPieces > a->price;
}

// Draws armour (or shields) until one is proficient and cheaper than the gold, and pays for
// it; nothing when none of the kind would pass.
const GeneratorArmor* buy(GeneratorRun& run, const ArmorKind& kind) {
    bool any = false;
    for (int k = 1; k <= kind.dice; ++k) any = any || buyable(run.ch, kind.before + k);
    if (!any) return nullptr;
    int index;
    do index = kind.before + run.draw(kind.dice);
    while (!buyable(run.ch, index));
    const GeneratorArmor* a = armorAt(index);
    run.ch.gear.goldPieces -= a->price;
    return a;
}

void store(CharacterState& ch, int slot, const GeneratorArmor& a) {
    ArmorSlot& s = ch.gear.armorSlots[slot];
    s.name = std::string(a.name);
    s.armorBonus = a.armorBonus;
    s.maxDex = a.maxDex;
    s.checkPenalty = a.checkPenalty;
    s.spellFailure = a.spellFailure;
    ch.gear.armorOwned = slot;
}

}  // namespace

void generateArmor(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    bool wantArmor = wants(ch, kArmorKind);
    bool wantShield = wants(ch, kShieldKind);
    if (run.draw(10) == 1) wantArmor = false;
    if (run.draw(10) <= 3) wantShield = false;

    const GeneratorArmor* armor = wantArmor ? buy(run, kArmorKind) : nullptr;
    if (armor) store(ch, 1, *armor);
    const GeneratorArmor* shield = wantShield ? buy(run, kShieldKind) : nullptr;
    if (shield) store(ch, armor ? 2 : 1, *shield);

    const int dex = ch.abilities.abilityModifiers.dex;
    ch.combat.acDexBonus = dex;
    for (const GeneratorArmor* a : {armor, shield})
        if (a) ch.combat.acDexBonus = std::min(ch.combat.acDexBonus, a->maxDex);
    ch.combat.armorAndShieldBonus = ch.gear.armorSlots[1].armorBonus + ch.gear.armorSlots[2].armorBonus;
    ch.identity.sizeModifier = (ch.identity.raceCode == 'n' || ch.identity.raceCode == 'g') ? 1 : 0;
    if (ch.classes.classCode == 'm')
        ch.combat.armorClass = 10 + dex + std::max(0, ch.abilities.abilityModifiers.wis);
    else
        ch.combat.armorClass = 10 + ch.combat.acDexBonus + ch.combat.armorAndShieldBonus + ch.identity.sizeModifier;
}

}  // namespace qelm
