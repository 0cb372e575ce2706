#pragma once
// The state's part of "New Character" (File menu). The menu command itself lives with the
// main window.

namespace qelm {

struct Session;
struct CharacterState;

namespace new_character {
// The next character starts from the start values: the character is replaced whole (with its
// own rules rows, the constant tables' again), and what the session holds (the working folder,
// the last ability totals and modifiers, the windows' last numbers, list positions and
// generator choices) stays, but for the few values the next character begins otherwise with.
// The character number goes up by 1, so weapon 52 takes its listed name (rules/weapon_catalogue.h).
void resetForNewCharacter(Session& session, CharacterState& ch);
}  // namespace new_character
using new_character::resetForNewCharacter;

}  // namespace qelm
