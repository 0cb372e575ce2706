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

WindowModule aboutModule();

struct App;

void openAbout(App& app);
void closeAbout(App& app);

}  // namespace qelm
