#pragma once
// The character's records that copy a row of the rules, and back.

#include <string_view>

#include "character/state.h"
#include "rules/class_table.h"
#include "rules/equipment_items.h"
#include "rules/races.h"
#include "rules/rules_tables.h"

namespace qelm {

// `classWeaponProficiency` := the character's weapon proficiency row of its class with the
// weapons of its race, and back. Without a class neither changes anything.
void copyClassWeaponRow(CharacterState& ch);
void storeClassWeaponRow(CharacterState& ch);

// `racialAdjustments` and the five `racialTraits` lines := the row of the character's race;
// zeros and empty lines for the custom race and for no race.
void copyRaceRow(CharacterState& ch);

// Makes `race` the character's race: its letter, its name, its adjustments and its trait lines.
// Step One's race list and Generate!'s race draw both set the race here.
void setRace(CharacterState& ch, const RaceRow& race);
// `sizeModifier` := the size modifier of the character's race. "Finished Step One" and
// Generate!'s armour phase both set it here.
void setRaceSize(CharacterState& ch);
// Makes `c` the character's class: its letter and its name. Step Two's class tabs, Generate!'s
// class list and its class draw all set the class here.
void setClass(CharacterState& ch, const ClassRow& c);

// An ability's total: its base score with the race's adjustment.
inline int adjustedTotal(const CharacterState& ch, int ability) {
    return ch.abilities.baseScores[ability] + ch.identity.racialAdjustments[ability];
}

// Whether the character may learn a spell of `school`: a specialist wizard may not learn one of
// its opposition schools (the first three letters compared); every other caster may.
bool spellSchoolAllowed(const CharacterState& ch, std::string_view school);

// A catalogue record as an item the character can hold: quantity 0.
ItemData itemFromRecord(const EquipmentRecord& record);

}  // namespace qelm
