#pragma once
// The Purchase Menu: the way from Step Four to the four shops and back to the main window.

#include "app/layout.h"

namespace qelm {

WindowModule purchaseMenuModule();

}  // namespace qelm
