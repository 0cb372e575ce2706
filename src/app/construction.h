#pragma once
// Start-up's two passes over a window catalogue: building the windows and registering handlers.

#include <filesystem>
#include <span>
#include <vector>

#include "app/layout.h"

namespace qelm {

struct App;

// A window and the modules that fill it, in the order their controls are created.
struct CatalogueEntry {
    WindowLayout window;
    std::vector<WindowModule (*)()> modules;
};

namespace construction {
// The folder that holds the main window's picture for a program in `programFolder`: the
// installed one beside it (<prefix>/share/qelm/QELM Working for <prefix>/bin/qelm) when it is
// there, else the project's own folder the program was built from.
std::filesystem::path pictureFolder(const std::filesystem::path& programFolder);
// The same for the running program.
std::filesystem::path pictureFolder();

// Builds every window of the catalogue hidden, each with its controls and their attributes.
void buildWindows(App& app, std::span<const CatalogueEntry> catalogue);

// Window by window in catalogue order: sets the window's start states, then registers every
// handler bound to one of its controls, module by module in catalogue order and each module's
// handlers in the order of its table. A module may bind a control of another window; that
// handler is registered with the window its control lies on. A control's event bound twice
// is refused.
void registerHandlers(App& app, std::span<const CatalogueEntry> catalogue);
}  // namespace construction
using construction::pictureFolder, construction::buildWindows, construction::registerHandlers;

}  // namespace qelm
