#pragma once
// The character's records that copy a row of the rules, and back.

#include "character/state.h"
#include "rules/equipment_items.h"
#include "rules/rules_tables.h"

namespace qelm {

// `classWeaponProficiency` := the character's weapon proficiency row of its class with the
// weapons of its race, and back. Without a class neither changes anything.
void copyClassWeaponRow(CharacterState& ch);
void storeClassWeaponRow(CharacterState& ch);

// A catalogue record as an item the character can hold: quantity 0.
ItemData itemFromRecord(const EquipmentRecord& record);

}  // namespace qelm
