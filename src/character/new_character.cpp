#include "character/new_character.h"

#include "character/session.h"
#include "character/state.h"

namespace qelm::new_character {

namespace {

// What New Character sets in the session other than keeping it.
void countNextCharacter(Session& session) {
    session.characterNumber += 1;
    session.charactersBegun += 1;
    // The steps and Create Random read the restrictions again, each the lines it uses.
    session.dmRestrictions = DmRestrictions{0, 0, 0, 0, 0, 0, 0, 0};
    session.abilityModifiers.int_ = 0;
    session.positions.categoryRow = 0;
}

}  // namespace

void resetForNewCharacter(Session& session, CharacterState& ch) {
    ch = CharacterState{};
    ch.classes.domainCode2 = 'z';
    countNextCharacter(session);
}

}  // namespace qelm::new_character
