#pragma once
// Start-up's two passes over the catalogue: building the windows and registering handlers.

#include <filesystem>

namespace qelm {

struct App;

// The folder that holds the main window's picture, fixed when the program is built.
std::filesystem::path pictureFolder();

// Builds all 26 windows hidden, each with its controls and their attributes.
void buildWindows(App& app);

// Sets each window's start states and registers its handlers, window by window.
void registerHandlers(App& app);

}  // namespace qelm
