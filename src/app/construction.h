#pragma once
// Start-up's two passes over a window catalogue: building the windows and registering handlers.

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "app/layout.h"

namespace qelm {

struct App;

// A window and the modules that fill it, in the order their controls are created.
struct CatalogueEntry {
    WindowSpec window;
    std::vector<WindowModule (*)()> modules;
};

// The handlers of one window, by registration name, in the order of their registration.
struct RegistrationGroup {
    std::string_view window;
    std::vector<std::string_view> handlers;
};

// The folder that holds the main window's picture, fixed when the program is built.
std::filesystem::path pictureFolder();

// Builds every window of the catalogue hidden, each with its controls and their attributes.
void buildWindows(App& app, std::span<const CatalogueEntry> catalogue);

// Sets each window's start states and registers its handlers, window by window in `order`.
// Every handler a module binds must be named in `order`, and every name in `order` must be
// bound by a module of its window's catalogue entry.
void registerHandlers(App& app, std::span<const CatalogueEntry> catalogue, std::span<const RegistrationGroup> order);

}  // namespace qelm
