#pragma once
// The program's windows in construction order, one row each: the modules that fill it, what it
// is to the character and its follower. The handlers are registered window by window in this
// order, from the modules' handler tables.

#include <span>
#include <string_view>

#include "app/construction.h"

namespace qelm {

namespace catalogue {
// Every window of the program, one row each, in construction order.
std::span<const CatalogueEntry> windowCatalogue();

// The windows that work on the character (`worksOnCharacter`), in catalogue order: the step
// windows and the windows they open, the Character Preview and its second page, the Random
// Character Generator and the level-up windows. New Character closes them and puts back what
// they showed at start-up, so nothing of one character reaches the next; the main window, the
// DM windows, Help and About stay.
std::span<const std::string_view> characterWindows();
}  // namespace catalogue
using catalogue::windowCatalogue, catalogue::characterWindows;

}  // namespace qelm
