#pragma once
// The Enter Password window and the menu item that opens it on the way to the DM Preferences.

#include "app/layout.h"

namespace qelm {

WindowModule passwordEntryModule();

struct App;

void Level2MenuItem_118_onClick(App& app);
void EditText394_onChange(App& app);
void PushButton395_onClick(App& app);
void PushButton396_onClick(App& app);

}  // namespace qelm
