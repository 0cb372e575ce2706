#pragma once
// The Random Character Generator window.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view randomGeneratorWindow = "randomGeneratorWindow";

// The Random Character Generator window's controls, by what they do.
struct GeneratorControls {
    std::string_view logicList = "List889";
    std::string_view classList = "List891";
    std::string_view generateButton = "PushButton887";
    std::string_view progressBar = "ProgressBar897";
    std::string_view pauseList = "List1022";
    std::string_view randomProfileCheck = "randomProfileCheck";
    std::string_view previewButton = "PushButton888";
    std::string_view randomRerollLowCheck = "randomRerollLowCheck";
    std::string_view exitButton = "PushButton886";
};
inline constexpr GeneratorControls generatorControls{};

struct App;

namespace generator_window {
WindowModule randomGeneratorModule();

// Empties the generator's three lists and fills them again: no logic and no class chosen, and
// the pause Generate! takes shown chosen.
void fillGeneratorLists(App& app);
}  // namespace generator_window
using generator_window::randomGeneratorModule, generator_window::fillGeneratorLists;

}  // namespace qelm
