#include "character/session.h"

namespace qelm {

void applyStartValues(Session& session, CharacterState& ch, RulesTables& rules) {
    session = Session{};
    ch = CharacterState{};
    buildRulesTables(rules);
}

void recordStartDirectory(Session& session, const std::filesystem::path& folder) {
    if (session.startDirectory == Session{}.startDirectory) session.startDirectory = folder.string();
}

}  // namespace qelm
