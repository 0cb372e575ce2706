// Phase 6 of Generate!: perhaps a suit of armour and a shield the class is proficient with,
// then the armour class.

#include <algorithm>
#include <optional>
#include <string>

#include "character/armor_class.h"
#include "character/rules_records.h"
#include "character/weapon_rules.h"
#include "random/generator_run.h"
#include "rules/armor_table.h"

namespace qelm::generate_armor {

namespace {

// What is bought: a suit of armour or a shield.
struct ArmorKind {
    int first, last;   // the proficiency flags that make the character want one
    int before, dice;  // a draw is before + 1d(dice)
    int leastGold;     // more gold than this is needed to want one
};
constexpr ArmorKind kArmorKind{1, 10, 0, 10, 10};
constexpr ArmorKind kShieldKind{13, 18, 12, 6, 3};

bool wants(const CharacterState& ch, const ArmorKind& kind) {
    bool proficient = false;
    for (int k = kind.first; k <= kind.last; ++k) proficient = proficient || proficientWithArmor(ch, k);
    return proficient && ch.gear.goldPieces > kind.leastGold;
}

bool buyable(const CharacterState& ch, int index) {
    const std::optional<GeneratorArmor> a = generatorArmor(index);
    return a && proficientWithArmor(ch, index) && ch.gear.goldPieces > a->price;
}

// Draws armour (or shields) until one is proficient and cheaper than the gold, and pays for
// it; nothing when none of the kind would pass.
std::optional<GeneratorArmor> buy(GeneratorRun& run, const ArmorKind& kind) {
    bool any = false;
    for (int k = 1; k <= kind.dice; ++k) any = any || buyable(run.ch, kind.before + k);
    if (!any) return std::nullopt;
    int index;
    do index = kind.before + run.draw(kind.dice);
    while (!buyable(run.ch, index));
    std::optional<GeneratorArmor> a = generatorArmor(index);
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

    const std::optional<GeneratorArmor> armor = wantArmor ? buy(run, kArmorKind) : std::nullopt;
    if (armor) store(ch, 1, *armor);
    const std::optional<GeneratorArmor> shield = wantShield ? buy(run, kShieldKind) : std::nullopt;
    if (shield) store(ch, armor ? 2 : 1, *shield);

    setRaceSize(ch);
    // The armour shop's rule, so that the total counts what the sheet's line prints.
    const std::optional<WornPiece> worn =
        armor ? std::optional(WornPiece{armor->armorBonus, armor->maxDex}) : std::nullopt;
    const std::optional<WornPiece> held =
        shield ? std::optional(WornPiece{shield->armorBonus, shield->maxDex}) : std::nullopt;
    const ArmorClassFigures f = armorClassOf(worn ? &*worn : nullptr, held ? &*held : nullptr, run.session,
                                             ch.classes.firstClass(), ch.identity.sizeModifier);
    ch.combat.acDexBonus = f.dexBonus;
    ch.combat.armorAndShieldBonus = f.armorAndShieldBonus;
    ch.combat.armorClass = f.armorClass;
}

}  // namespace qelm::generate_armor
