/*
 * Reads proficiency flags from the character's gear and turns a weapon slot, with a base attack
 * and ability modifiers the caller supplies, into attack and damage bonuses.
 */
#include "character/weapon_rules.h"

namespace qelm {

bool proficientWithWeapon(const CharacterState& ch, int weaponNumber) {
    return ch.gear.classWeaponProficiency.at_or(weaponNumber, 0) == 1;
}

bool proficientWithArmor(const CharacterState& ch, int armorFlag) {
    return ch.gear.armorProficiencyFlags.at_or(armorFlag, 0) == 1;
}

AttackLine attackLine(const WeaponSlot& slot, int baseAttack, int strength, int dexterity) {
    const bool melee = slot.meleeOrRanged == 1;
    // Returning here skips focus and finesse: base 5 and Strength 3 give a melee attack of 4 and
    // damage of 3.
    if (slot.isProficient != 1)
        return melee ? AttackLine{baseAttack + strength - 4, strength} : AttackLine{baseAttack + dexterity - 4, 0};
    const int focus = slot.hasFocus == 1 ? 1 : 0;
    const int attackAbility = melee && slot.hasFinesse != 1 ? strength : dexterity;
    return {baseAttack + attackAbility + focus, (melee ? strength : 0) + focus};
}

}  // namespace qelm
