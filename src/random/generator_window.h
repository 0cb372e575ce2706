#pragma once
// The Random Character Generator window.

#include "app/layout.h"

namespace qelm {

WindowModule randomGeneratorModule();

struct App;

// Empties the generator's three lists and fills them again, with no row chosen.
void fillGeneratorLists(App& app);

}  // namespace qelm
