#pragma once
// The program's 26 windows in construction order, with the modules that fill them, and every
// handler of the program by window in the order of registration.

#include <span>

#include "app/construction.h"

namespace qelm {

std::span<const CatalogueEntry> windowCatalogue();
std::span<const RegistrationGroup> registrationOrder();

}  // namespace qelm
