#pragma once
// Start-up's two passes over a window catalogue: building the windows and registering handlers.

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "app/layout.h"

namespace qelm {

struct App;

// A value that a row must give: the type has no default, so a row that leaves it out does not
// compile.
template <class T>
struct Required {
    constexpr Required(T given) : value(given) {}
    T value;
};

// What a window is to the character being built. New Character closes every window that works
// on the character and puts back what it showed at start-up. The windows of a step are those a
// step is taken in: when the player closes the last of them open before the step is done, the
// step's button on the main window is enabled again (shell/step_buttons.cpp).
enum class WindowRole {
    noCharacter,  // works on no character (the main window, the DM's windows, Help, About)
    // works on the character, but is no step's own window: the previews, the generator, the
    // level-up's windows, the Skill Language Selector
    character,
    stepOne,             // Step One's window
    stepTwo,             // Step Two's
    stepThree,           // Step Three's skills and feats
    stepThreeLanguages,  // Step Three's bonus languages, finished by a flag of their own
    stepFour,            // Step Four's money, purchases, shops and spells
};
constexpr bool worksOnCharacter(WindowRole role) { return role != WindowRole::noCharacter; }

// A window of the program: its layout and the modules that fill it, in the order their controls
// are created, what it is to the character, and the window a player most likely opens after it
// (the next step's; none when no window is), which the front end makes ahead in idle time.
struct CatalogueEntry {
    WindowLayout window;
    std::vector<WindowModule (*)()> modules;
    Required<WindowRole> role;
    std::string_view follower{};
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
