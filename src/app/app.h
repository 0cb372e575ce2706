#pragma once
// The application object: the toolkit with every window, the character state, the constant
// rules tables, the generator and the working folder. Handlers reach everything through it,
// so a test can build a fresh program.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "character/state.h"
#include "toolkit/random.h"
#include "toolkit/toolkit.h"

namespace qelm {

struct App {
    App(tk::Platform& platform, std::filesystem::path folder) : ui(platform), workFolder(std::move(folder)) {}

    tk::Toolkit ui;
    tk::Random random;
    CharacterState ch;
    const RulesTables& rules = rulesTables();
    // The folder the program was started in: every settings and sheet file lives below it.
    std::filesystem::path workFolder;

    std::filesystem::path file(std::string_view name) const { return workFolder / name; }

    // A field of the character state or a rules table by its path ("skillSlots[3].ranks"), and
    // the weapon names as the character reads them ("weaponNames[52]").
    std::optional<std::string> readValue(std::string_view path) const;
};

}  // namespace qelm
