#pragma once
// The Character Tapestry (Step One) as the main window's step button meets it.

#include "app/layout.h"

namespace qelm {

WindowModule tapestryModule();

struct App;

// Clears what the window shows of a race chosen before: its six adjustments and five trait
// lines, shown again only once a race is chosen.
void clearShownRace(App& app);

}  // namespace qelm
