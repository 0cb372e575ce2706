#pragma once
// Step Five: the statistics no earlier step computes, and the Character Preview filled with
// the finished character.

namespace qelm {

struct App;
struct CharacterState;

// Weapon focus and finesse marks, attacks, the saves (raised once per character), skill
// modifiers and totals of slots 1 to 16, spells per day, the default armour class and the
// first iterative base attack.
void deriveFinalStatistics(CharacterState& ch);

// Spells per day at levels 0 and 1 for the five casting classes; other classes keep theirs.
void setSpellsPerDay(CharacterState& ch);

// Opens the Character Preview (it may be open already) and writes every field of it.
void fillCharacterPreview(App& app);

// `featList` from the names of the feat slots in use, in slot order.
void rebuildFeatList(CharacterState& ch);
// `arcaneSpellsKnown` (wizard, sorcerer) or `bardSpellsKnown` (bard) from the known spells.
void rebuildKnownSpellNames(CharacterState& ch);

// "Step Five" on the main window.
void beginStepFive(App& app);

}  // namespace qelm
