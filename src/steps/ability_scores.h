#pragma once
// The point-allocation account of Step Two, which the opening of the window starts afresh.

#include "app/layout.h"

namespace qelm {

WindowModule abilityScoresModule();

struct App;

// Starts a new allocation: the whole pool unspent (`pointsRemaining` is the pool cut toward
// zero) and every spinner's previous value 0, as the six scores are about to be.
void resetPointAccount(App& app);

}  // namespace qelm
