#pragma once
// The program's start-up: the character state and rules tables, every window, every handler.

namespace qelm {

struct App;

// Runs the program's start-up (state, windows, registration) without showing anything.
void startProgram(App& app);
// Start-up and the event loop; returns the exit code.
int runProgram(App& app);

}  // namespace qelm
