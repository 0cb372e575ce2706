#pragma once
// The About window: the product's name, version and credits.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view aboutWindow = "aboutWindow";

// The About window's controls, by what they do.
struct AboutWindowControls {
    std::string_view okButton = "PushButton1034";
};
inline constexpr AboutWindowControls aboutWindowControls{};

struct App;

namespace about_window {
WindowModule aboutModule();

void openAbout(App& app);
void closeAbout(App& app);
}  // namespace about_window
using about_window::aboutModule, about_window::openAbout, about_window::closeAbout;

}  // namespace qelm
