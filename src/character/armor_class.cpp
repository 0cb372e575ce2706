#include "character/armor_class.h"

#include <algorithm>

#include "character/session.h"
#include "character/state.h"

namespace qelm {

namespace {

// The first slot, 1 to 6, whose mark is `mark` (1 armour, 2 shield); nullptr when none.
const ArmorSlot* primary(const CharacterState& ch, int mark) {
    for (const ArmorSlot& slot : ch.gear.armorSlots)
        if (slot.equippedAs == mark) return &slot;
    return nullptr;
}

}  // namespace

WornArmor recomputeArmorClass(const Session& session, CharacterState& ch) {
    const WornArmor worn{primary(ch, 1), primary(ch, 2)};
    // Without armour nothing limits the Dexterity bonus.
    constexpr int kNoDexLimit = 99;
    ch.gear.primaryArmorBonus = worn.armor ? worn.armor->armorBonus : 0;
    ch.gear.primaryShieldBonus = worn.shield ? worn.shield->armorBonus : 0;
    ch.combat.acDexBonus = std::min(session.abilityModifiers.dex, worn.armor ? worn.armor->maxDex : kNoDexLimit);
    ch.gear.acBonusSum =
        ch.gear.primaryArmorBonus + ch.gear.primaryShieldBonus + ch.combat.acDexBonus + ch.identity.sizeModifier;
    const int monkBonus = ch.classes.classCode == 'm' ? session.abilityModifiers.wis : 0;
    ch.combat.armorClass = 10 + ch.gear.acBonusSum + monkBonus;
    ch.combat.armorAndShieldBonus = ch.gear.primaryArmorBonus + ch.gear.primaryShieldBonus;
    return worn;
}

}  // namespace qelm
