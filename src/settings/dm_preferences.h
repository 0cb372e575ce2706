#pragma once
// The DM Preferences window: the DM's eight restrictions, saved to "prefer.vgf".

#include <string>
#include <vector>

#include "app/layout.h"

namespace qelm {

WindowModule dmPreferencesModule();

struct App;

// The rows of the method list, filled each time the window is opened through the password.
const std::vector<std::string>& abilityMethodRows();

void EditText923_onChange(App& app);
void List921_onClick(App& app);
void EditText932_onChange(App& app);
void EditText945_onChange(App& app);
void EditText929_onClick(App& app);
void EditText942_onClick(App& app);
void EditText958_onClick(App& app);
void PushButton925_onClick(App& app);
void PushButton926_onClick(App& app);

}  // namespace qelm
