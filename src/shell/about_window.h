#pragma once
// The About window: the product's name, version and credits.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The About window's controls, by what they do.
struct AboutWindowControls {
    std::string_view okButton = "PushButton1034";
};
inline constexpr AboutWindowControls aboutWindowControls{};

WindowModule aboutModule();

struct App;

void MenuItem_115_onClick(App& app);
void PushButton1034_onClick(App& app);

}  // namespace qelm
