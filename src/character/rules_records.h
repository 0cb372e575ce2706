#pragma once
// The character's records that copy a row of the rules tables, and back.

#include "character/state.h"
#include "rules/equipment_items.h"
#include "rules/rules_tables.h"

namespace qelm {

// `classWeaponProficiency` := the weapon proficiency row of the character's class, and back.
// Without a class neither changes anything.
void copyClassWeaponRow(const RulesTables& rules, CharacterState& ch);
void storeClassWeaponRow(RulesTables& rules, const CharacterState& ch);

// A catalogue record as an item the character can hold: quantity 0.
ItemData itemFromRecord(const EquipmentRecord& record);

}  // namespace qelm
