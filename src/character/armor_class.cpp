/*
 * Derives the armour class from the armour slots marked as worn. A slot is reduced to its bonus
 * and Dexterity limit, and armorClassOf combines those with the ability modifiers, class and size.
 * wornArmorClass only reports the figures, while recomputeArmorClass also stores them in the
 * character, so it has to run again after a change to any of these inputs.
 */
#include "character/armor_class.h"

#include <algorithm>
#include <optional>

#include "character/session.h"
#include "character/state.h"
#include "rules/race_class_identity.h"

namespace qelm::armor_class {

namespace {

// The first slot, 1 to 6, whose mark is `mark` (1 armour, 2 shield); nullptr when none.
const ArmorSlot* primary(const CharacterState& ch, int mark) {
    for (const ArmorSlot& slot : ch.gear.armorSlots)
        if (slot.equippedAs == mark) return &slot;
    return nullptr;
}

std::optional<WornPiece> piece(const ArmorSlot* slot) {
    if (!slot) return std::nullopt;
    return WornPiece{slot->armorBonus, dexLimitOf(slot->kind, slot->maxDex)};
}

}  // namespace

ArmorClassFigures armorClassOf(const WornPiece* armor, const WornPiece* shield, const Session& session,
                               ClassCode classCode, int sizeModifier) {
    ArmorClassFigures f;
    f.dexBonus = session.abilityModifiers.dex;
    for (const WornPiece* p : {armor, shield}) {
        if (!p) continue;
        f.armorAndShieldBonus += p->armorBonus;
        // Taking the minimum caps a high modifier but keeps a negative one. With Dexterity +3,
        // armour of bonus 5 and limit 2, and a shield of bonus 2 without a limit, dexBonus is 2
        // and the total at size 0 is 10 + 7 + 2 = 19.
        f.dexBonus = std::min(f.dexBonus, p->dexLimit);
    }
    const int monkBonus = classCode == ClassCode::Monk ? std::max(0, session.abilityModifiers.wis) : 0;
    f.armorClass = 10 + f.armorAndShieldBonus + f.dexBonus + sizeModifier + monkBonus;
    return f;
}

WornArmor wornArmor(const CharacterState& ch) { return {primary(ch, 1), primary(ch, 2)}; }

ArmorClassFigures wornArmorClass(const Session& session, const CharacterState& ch) {
    const WornArmor worn = wornArmor(ch);
    const std::optional<WornPiece> armor = piece(worn.armor), shield = piece(worn.shield);
    // The pointers lead into the local optionals, which is enough because armorClassOf returns its
    // figures by value.
    return armorClassOf(armor ? &*armor : nullptr, shield ? &*shield : nullptr, session, ch.classes.firstClass(),
                        ch.identity.sizeModifier);
}

WornArmor recomputeArmorClass(const Session& session, CharacterState& ch) {
    const WornArmor worn = wornArmor(ch);
    const std::optional<WornPiece> armor = piece(worn.armor), shield = piece(worn.shield);
    const ArmorClassFigures f = wornArmorClass(session, ch);
    // A piece no longer worn writes 0, which clears the bonus it left before.
    ch.gear.primaryArmorBonus = armor ? armor->armorBonus : 0;
    ch.gear.primaryShieldBonus = shield ? shield->armorBonus : 0;
    ch.combat.acDexBonus = f.dexBonus;
    // This sum leaves out the base 10 and a Monk's Wisdom bonus, which armorClass includes: a
    // total of 19 for a non-Monk goes with a sum of 9.
    ch.gear.acBonusSum =
        ch.gear.primaryArmorBonus + ch.gear.primaryShieldBonus + ch.combat.acDexBonus + ch.identity.sizeModifier;
    ch.combat.armorClass = f.armorClass;
    ch.combat.armorAndShieldBonus = f.armorAndShieldBonus;
    // The returned pointers lead into the character's own armour slots, so they show later changes
    // to those slots.
    return worn;
}

}  // namespace qelm::armor_class
