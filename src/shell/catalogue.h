#pragma once
// The program's 26 windows in construction order, with the modules that fill them. The
// handlers are registered window by window in this order, from the modules' handler tables.

#include <span>

#include "app/construction.h"

namespace qelm {

std::span<const CatalogueEntry> windowCatalogue();

}  // namespace qelm
