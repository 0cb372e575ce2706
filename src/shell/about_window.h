#pragma once
// The About window: the product's name, version and credits.

#include "app/layout.h"

namespace qelm {

WindowModule aboutModule();

struct App;

void MenuItem_115_onClick(App& app);
void PushButton1034_onClick(App& app);

}  // namespace qelm
