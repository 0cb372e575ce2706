#pragma once
// The program's start-up: the character state, every window, every handler.

#include <filesystem>
#include <vector>

namespace qelm {

struct App;

// The care of the working folder and its "characters" folder before anything is read: a
// sheet whose replacement a kill interrupted is put back whole, and the temporaries and print
// copies of a program that is gone are removed. Gives the journal of each replacement that
// could not be undone (its folder then left as it was found), which start-up tells the player.
std::vector<std::filesystem::path> tidySaveFolders(const App& app);
// Runs the program's start-up (folders, state, windows, registration) without showing anything.
void startProgram(App& app);
// Start-up and the event loop; returns the exit code.
int runProgram(App& app);

}  // namespace qelm
