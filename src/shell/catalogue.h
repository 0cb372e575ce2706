#pragma once
// The program's windows in construction order, with the modules that fill them. The
// handlers are registered window by window in this order, from the modules' handler tables.

#include <span>
#include <string_view>

#include "app/construction.h"

namespace qelm {

namespace catalogue {
std::span<const CatalogueEntry> windowCatalogue();

// The window a player most likely opens after each of these: the steps' windows in their order.
struct WindowFollower {
    std::string_view window, follower;
};
std::span<const WindowFollower> windowFollowers();

// The windows that work on the character: the step windows and the windows they open, the
// Character Preview and its second page, the Random Character Generator and the level-up
// windows. New Character closes them and puts back what they showed at start-up, so nothing
// of one character reaches the next; the main window, the DM windows, Help and About stay.
std::span<const std::string_view> characterWindows();
}  // namespace catalogue
using catalogue::windowCatalogue, catalogue::WindowFollower, catalogue::windowFollowers, catalogue::characterWindows;

}  // namespace qelm
