/*
 * Copies rows of the rules into the character's records and builds items from catalogue records.
 * The row copies find their row by the class or race letter stored in the character, so that
 * letter has to be set first.
 */
#include "character/rules_records.h"

#include <string>

#include "rules/class_table.h"
#include "rules/races.h"

namespace qelm {

void copyClassWeaponRow(CharacterState& ch) {
    const WeaponRow* row = ch.rulesRows.weaponProficiencyByClass.byClass(ch.classes.firstClass());
    if (!row) return;
    ch.gear.classWeaponProficiency = *row;
    // The race's weapons go in after the assignment, which replaces the whole row and would wipe
    // them out.
    for (int weapon : raceWeaponProficiencies(ch.identity.race())) ch.gear.classWeaponProficiency[weapon] = 1;
}

// Writes to the character's own copy of the table, and the race's weapons in the working row go
// with it.
void storeClassWeaponRow(CharacterState& ch) {
    if (WeaponRow* row = ch.rulesRows.weaponProficiencyByClass.byClass(ch.classes.firstClass()))
        *row = ch.gear.classWeaponProficiency;
}

void copyRaceRow(CharacterState& ch) {
    const RaceRow* race = raceRow(ch.identity.race());
    // The character counts abilities from 1 and the race row from 0, so Strength, ability 1, comes
    // from element 0.
    for (int k = 1; k <= 6; ++k)
        ch.identity.racialAdjustments[k] = race != nullptr ? race->adjustments[static_cast<std::size_t>(k - 1)] : 0;
    for (int line = 1; line <= 5; ++line)
        ch.identity.racialTraits[line] =
            std::string(race != nullptr ? race->traits[static_cast<std::size_t>(line - 1)] : "");
}

void setRace(CharacterState& ch, const RaceRow& race) {
    ch.identity.raceCode = letterOf(race.race);
    ch.identity.raceName = std::string(race.name);
    // Looks the race up by raceCode, so the letter must already be stored.
    copyRaceRow(ch);
}

void setRaceSize(CharacterState& ch) { ch.identity.sizeModifier = raceSizeModifier(ch.identity.race()); }

void setClass(CharacterState& ch, const ClassRow& c) {
    ch.classes.classCode = letterOf(c.characterClass);
    ch.classes.className = std::string(c.name);
}

bool spellSchoolAllowed(const CharacterState& ch, std::string_view school) {
    if (ch.classes.isSpecialistWizard != 1) return true;
    const std::string_view kind = school.substr(0, 3);
    // An opposition school still at its three blanks matches no school name, so unset ones forbid
    // nothing.
    for (const std::string* opposition :
         {&ch.classes.oppositionSchool1, &ch.classes.oppositionSchool2, &ch.classes.oppositionSchool3})
        if (std::string_view(*opposition).substr(0, 3) == kind) return false;
    return true;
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
