#pragma once
// The Create/Change DM Password window and the menu item that opens it.

#include "app/layout.h"

namespace qelm {

WindowModule passwordChangeModule();

struct App;

void DMMenuItem_117_onClick(App& app);
void EditText381_onChange(App& app);
void PushButton384_onClick(App& app);
void EditText380_onChange(App& app);
void PushButton385_onClick(App& app);

}  // namespace qelm
