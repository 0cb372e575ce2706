#pragma once
// Whether a character meets the prerequisites of a feat of the Feats window's list.

#include "character/session.h"
#include "character/state.h"
#include "rules/feat_list.h"

namespace qelm {

// Whether the character meets every test of the feat.
bool prerequisitesMet(const FeatRow& feat, const Session& session, const CharacterState& ch);

}  // namespace qelm
