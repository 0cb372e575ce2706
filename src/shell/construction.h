#pragma once
// Start-up's two passes over the catalogue: building the windows and registering handlers.

#include <filesystem>

namespace qelm {

struct App;

// The folder that holds the main window's picture for a program in `programFolder`: the
// installed one beside it (<prefix>/share/qelm/QELM Working for <prefix>/bin/qelm) when it is
// there, else the project's own folder the program was built from.
std::filesystem::path pictureFolder(const std::filesystem::path& programFolder);
// The same for the running program.
std::filesystem::path pictureFolder();

// Builds all 26 windows hidden, each with its controls and their attributes.
void buildWindows(App& app);

// Sets each window's start states and registers its handlers, window by window.
void registerHandlers(App& app);

}  // namespace qelm
