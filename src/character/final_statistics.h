#pragma once
// Step Five's statistics: what no earlier step computes, derived from the finished character.
// Both Step Five and the generator's Character Preview derive them.

namespace qelm {

struct CharacterState;
struct Session;

// How an armour class that no armour shop worked out (`armorClass` 0) is settled.
enum class ArmorClassDefault {
    WornArmor,         // Step Five: the armour shop's own recomputation of the pieces worn
    TenPlusDexterity,  // the generator's Character Preview: 10 + the Dexterity modifier alone
};

namespace final_statistics {
// Weapon focus and finesse marks, attacks, the saves (raised once per character), skill
// modifiers and totals of slots 1 to 16, spells per day, the default armour class and the
// first iterative base attack.
void deriveFinalStatistics(const Session& session, CharacterState& ch, ArmorClassDefault armorClassDefault);

// Adds the race's bonus to each of the three saves (a halfling's +1): Step Five and the
// generator's Character Preview both raise the saves with it.
void raiseSavesByRace(CharacterState& ch);

// Spells per day at levels 0 and 1 for the five casting classes; other classes keep theirs.
void setSpellsPerDay(const Session& session, CharacterState& ch);

// `featList` from the names of the feat slots in use, in slot order.
void rebuildFeatList(CharacterState& ch);
// `arcaneSpellsKnown` (wizard, sorcerer) or `bardSpellsKnown` (bard) from the known spells.
void rebuildKnownSpellNames(CharacterState& ch);
}  // namespace final_statistics
using final_statistics::deriveFinalStatistics, final_statistics::raiseSavesByRace, final_statistics::setSpellsPerDay,
    final_statistics::rebuildFeatList, final_statistics::rebuildKnownSpellNames;

}  // namespace qelm
