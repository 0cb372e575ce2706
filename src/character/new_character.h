#pragma once
// The character state's part of "New Character" (File menu): the start values for the next
// character. The menu command itself lives with the main window.

namespace qelm {

struct CharacterState;

// The state part of New Character: every field takes its start value except those the next
// character inherits (the working folder, the last ability totals and modifiers but the
// Intelligence modifier, list positions, generator choices, fields the program always sets
// before reading them), so that no later class or level-up value is carried over and the
// character's own rules rows (its weapon proficiency rows, the classes still offered to it)
// are the constant tables' again; the character number and the count of characters begun go
// up by 1 (so weapon 52 takes its listed name, rules/weapon_catalogue.h), the skill-rank limit
// becomes 0 and both domain codes "z".
void resetForNewCharacter(CharacterState& ch);

}  // namespace qelm
