#pragma once
// The main window's own handlers: leaving the program.

namespace qelm {

struct App;

void MenuItem_106_onClick(App& app);     // File > Exit
void PushButton25_onClick(App& app);     // EXIT
void PushButton25_onKeyPress(App& app);  // a key on EXIT

}  // namespace qelm
