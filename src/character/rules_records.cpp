#include "character/rules_records.h"

#include "rules/class_table.h"
#include "rules/races.h"

namespace qelm {

void copyClassWeaponRow(CharacterState& ch) {
    const WeaponRow* row = ch.rulesRows.weaponProficiencyByClass.byCode(ch.classes.classCode);
    if (!row) return;
    ch.gear.classWeaponProficiency = *row;
    for (int weapon : raceWeaponProficiencies(ch.identity.raceCode)) ch.gear.classWeaponProficiency[weapon] = 1;
}

void storeClassWeaponRow(CharacterState& ch) {
    if (WeaponRow* row = ch.rulesRows.weaponProficiencyByClass.byCode(ch.classes.classCode))
        *row = ch.gear.classWeaponProficiency;
}

ItemData itemFromRecord(const EquipmentRecord& record) {
    ItemData item;
    item.name = record.name;
    item.price = record.price;
    item.currency = record.currency;
    item.weight = record.weight;
    item.isAmmunition = record.isAmmunition;
    item.ammunitionKind = record.ammunitionKind;
    item.bundleSize = record.bundleSize;
    item.constantOne = 1;
    item.quantity = 0;
    return item;
}

}  // namespace qelm
