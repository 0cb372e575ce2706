#pragma once
// The program's 26 windows in construction order, with the modules that fill them, and every
// handler of the program by window in the order of registration.

#include <span>

#include "app/construction.h"

namespace qelm {

std::span<const CatalogueEntry> windowCatalogue();
std::span<const RegistrationGroup> registrationOrder();

// The window a player most likely opens after each of these: the steps' windows in their order.
struct WindowFollower {
    std::string_view window, follower;
};
std::span<const WindowFollower> windowFollowers();

}  // namespace qelm
