#pragma once
// Which windows a player opens. The program is played to states a player reaches (the start of
// each setting, the end of each road of the reopening table, for the first character of a run
// and a later one, and the roads on to the preview) and, in each, every button, menu item,
// radio button, check box and tab the player can press in an open window (shown and enabled)
// is pressed, and every open window's close box, each press in a copy of the program as it
// stands there: the windows open in a state and those a press opens are the windows a player
// opens. The reopening table's reasons are checked against it (catalogueGaps): a window left
// out as one no player reaches fails when a player opens it.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qelm::scenario {

// A state a player reaches: its name and the lines of a script that reach it from nothing (a
// setting, `start` and a road).
struct ReachedState {
    std::string name;
    std::string lines;
};

// The states of the exploration: the start of each setting of the reopening table, the end of
// each of its roads for the first character of a run and (for the windows that work on the
// character) for a later one, and the roads on to the preview from Step Five and from
// Generate!, and on to its second page.
std::vector<ReachedState> statesPlayersReach();

// A window a player opens, and the first way found: "MenuItem_114 of mainWindow, at the start".
struct WindowOpened {
    std::string window;
    std::string how;
};

struct WindowsOpened {
    std::vector<WindowOpened> windows;  // each window once
    // What keeps the exploration from being whole, a line each: a road that did not play, a copy
    // of the program that did not end as it should.
    std::vector<std::string> faults;
};

// The windows a player opens in `states`: those open there, and those a press opens (above). A
// press's message boxes are answered as the headless platform answers them and then, for each
// of the first three boxes it meets, with each other answer in turn, so that an opening a box
// gates is found whichever answer opens it. Each state's program works in a folder of its own
// made under `workFolder`, put back as it was after each press; scripts include from
// `scriptFolder`.
WindowsOpened windowsPlayersOpen(std::span<const ReachedState> states, const std::filesystem::path& workFolder,
                                 const std::filesystem::path& scriptFolder);

}  // namespace qelm::scenario
