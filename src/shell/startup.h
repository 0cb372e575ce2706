#pragma once
// The program's start-up: the character state, every window, every handler.

#include <string>
#include <vector>

namespace qelm {

struct App;

// The care of the working folder and its "characters" folder before anything is read: a
// sheet whose replacement a kill interrupted is put back whole, and the temporaries and print
// copies of a program that is gone are removed. Gives what start-up tells the player of it: a
// replacement that could not be undone (its folder then left as it was found), and each file
// found at a name of an undone replacement that was not that replacement's, left as it is.
std::vector<std::string> tidySaveFolders(const App& app);
// Runs the program's start-up (folders, state, windows, registration) without showing anything.
void startProgram(App& app);
// Start-up and the event loop; returns the exit code.
int runProgram(App& app);

}  // namespace qelm
