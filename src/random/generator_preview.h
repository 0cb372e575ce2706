#pragma once
// The statistics "Character Preview" derives for a generated character, and the first page
// of the Character Preview it fills.

namespace qelm {

struct App;

// The first-level spell bonus of a casting total: 1 for 12 to 19, 2 for 20 to 27, else 0.
int castingBonus(int total);

// Melee and ranged attack, the ability modifiers in the saves, skill slots 1 to 16's ability
// modifiers and totals, spells per day, the default armour class and the first iterative
// base attack.
void completeGeneratedCharacter(App& app);

// Every field of the Character Preview's first page from the character state: identity,
// abilities, key scores, the first four weapons, the feats, the sixteen skill rows (an empty
// slot's row blank), the saves and the specialty.
void fillPreviewFirstPage(App& app);

}  // namespace qelm
