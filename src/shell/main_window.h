#pragma once
// The main window's own handlers: leaving the program.

#include "app/layout.h"

namespace qelm {

WindowModule mainWindowModule();

struct App;

void MenuItem_102_onClick(App& app);     // File > New Character
void MenuItem_106_onClick(App& app);     // File > Exit
void PushButton25_onClick(App& app);     // EXIT
void PushButton25_onKeyPress(App& app);  // a key on EXIT

}  // namespace qelm
