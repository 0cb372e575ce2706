/*
 * Resets session and character together, and fills in the working folder only while it has its
 * start value.
 */
#include "character/session.h"

namespace qelm {

void applyStartValues(Session& session, CharacterState& ch) {
    session = Session{};
    ch = CharacterState{};
}

void recordStartDirectory(Session& session, const std::filesystem::path& folder) {
    if (session.startDirectory == Session{}.startDirectory) session.startDirectory = folder.string();
}

}  // namespace qelm
