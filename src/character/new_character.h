#pragma once
// "New Character" (File menu): puts the character state back to its start values for the
// next character, rebuilds the rules tables that handlers change, counts the new character
// and enables again the buttons that the steps and the generator disable.

namespace qelm {

struct App;
struct CharacterState;

// The state part of New Character: every field takes its start value except those the next
// character inherits (the working folder, the last ability totals and modifiers but the
// Intelligence modifier, list positions, generator choices, fields the program always sets
// before reading them), so that no later class or level-up value is carried over; the
// character number and the count of characters begun go up by 1, the skill-rank limit
// becomes 0 and both domain codes "z".
void resetForNewCharacter(CharacterState& ch);

// Click handler of MenuItem_102 ("New Character").
void MenuItem_102_onClick(App& app);

}  // namespace qelm
