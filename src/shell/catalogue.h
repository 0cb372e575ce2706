#pragma once
// The 26 windows of the program in construction order, with the modules that fill them.

#include <span>
#include <string_view>
#include <vector>

#include "shell/layout.h"

namespace qelm {

struct CatalogueEntry {
    WindowSpec window;
    std::vector<WindowModule (*)()> modules;  // in the order their controls are created
};

std::span<const CatalogueEntry> windowCatalogue();

// Every handler of the program by window, in the order of registration.
struct RegistrationGroup {
    std::string_view window;
    std::vector<std::string_view> handlers;
};
std::span<const RegistrationGroup> registrationOrder();

}  // namespace qelm
