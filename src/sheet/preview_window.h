#pragma once
// Handlers of the Character Preview window's own controls.

#include "app/layout.h"

namespace qelm {

WindowModule characterPreviewModule();

struct App;

void MenuItem_1713_onClick(App& app);   // "Level Up Character": created disabled, does nothing
void MenuItem_1704_onClick(App& app);   // "Close Window"
void EditText1211_onChange(App& app);   // the name box renames the character

}  // namespace qelm
