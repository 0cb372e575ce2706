#pragma once
// The rules of a character's weapons and armour, written once for the weapon and armour shops,
// Step Five and Generate!: whether the character is proficient with a weapon or a piece of
// armour, and a weapon's attack line. The armour class is armor_class.h's.

#include "character/state.h"

namespace qelm {

// Whether the character is proficient with weapon number 1 to 68: its class's weapons with
// those of its race and of its proficiency feats, as `classWeaponProficiency` holds them (a
// class holding Simple or Martial Weapon Proficiency holds every weapon of that group). False
// for any other number.
bool proficientWithWeapon(const CharacterState& ch, int weaponNumber);

// Whether the character is proficient with the armour or shield of armour proficiency flag 1
// to 18 (the tower shield, 18, asks its own proficiency); false for any other flag.
bool proficientWithArmor(const CharacterState& ch, int armorFlag);

// A weapon's attack and damage bonuses.
struct AttackLine {
    int attack = 0;
    int damage = 0;
    friend bool operator==(const AttackLine&, const AttackLine&) = default;
};

// The attack line of a weapon slot from the base attack bonus and the Strength and Dexterity
// modifiers. A melee weapon (meleeOrRanged 1) attacks with Strength, or Dexterity with Weapon
// Finesse, and adds Strength to damage; any other is ranged: it attacks with Dexterity and adds
// nothing to damage. Weapon Focus adds 1 to both. Without proficiency the attack is 4 lower and
// focus and finesse count for nothing.
AttackLine attackLine(const WeaponSlot& slot, int baseAttack, int strength, int dexterity);

}  // namespace qelm
