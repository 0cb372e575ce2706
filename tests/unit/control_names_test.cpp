// Every window module's names for its controls (`WindowModule::names`, its controls struct)
// against the program as built, module by module through the catalogue: each name names a
// control of the module's own window, no two names name one control, and every named control of
// a step's module has its name. A misspelt name fails here rather than at a player's click.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/construction.h"
#include "app/layout.h"
#include "shell/catalogue.h"
#include "shell/startup.h"
#include "support/headless_platform.h"

namespace qelm {
namespace {

// A module of the catalogue: its window, its place among the window's modules and what it gives.
struct ModuleOf {
    std::string_view window;
    std::size_t position;
    WindowModule module;
    std::string label() const { return std::string(window) + " module " + std::to_string(position + 1); }
};

std::vector<ModuleOf> allModules() {
    std::vector<ModuleOf> modules;
    for (const CatalogueEntry& entry : windowCatalogue())
        for (std::size_t k = 0; k < entry.modules.size(); ++k)
            modules.push_back({entry.window.name, k, entry.modules[k]()});
    return modules;
}

class ControlNames : public ::testing::Test {
protected:
    ControlNames() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(ControlNames, EveryNameNamesAControlOfItsWindow) {
    std::size_t names = 0;
    for (const ModuleOf& m : allModules())
        for (std::string_view name : m.module.names.names) {
            ++names;
            tk::Id id = app.ui.find(name);
            ASSERT_NE(id, 0) << m.label() << ": no control is named \"" << name << "\"";
            const tk::Control& control = app.ui.control(id);
            EXPECT_NE(control.parent, 0) << m.label() << ": \"" << name << "\" is a window, not a control";
            EXPECT_EQ(app.ui.control(control.window).name, m.window)
                << m.label() << ": \"" << name << "\" is on another window";
        }
    EXPECT_GT(names, 0u);
}

// Two names of one control are a copy that was meant to name another control.
TEST_F(ControlNames, NoTwoNamesNameOneControl) {
    std::map<std::string_view, std::string> owner;
    for (const ModuleOf& m : allModules())
        for (std::string_view name : m.module.names.names) {
            auto [it, fresh] = owner.emplace(name, m.label());
            EXPECT_TRUE(fresh) << "\"" << name << "\" is named in " << it->second << " and again in " << m.label();
        }
}

// A step window's module names every named control of its layout (the class pages' among
// them); each such control stands on the window.
TEST_F(ControlNames, EveryNamedControlOfAStepsModuleHasItsName) {
    std::size_t steps = 0;
    for (const ModuleOf& m : allModules()) {
        if (m.module.names.naming != Naming::every) continue;
        ++steps;
        const std::set<std::string_view> named(m.module.names.names.begin(), m.module.names.names.end());
        for (const ControlLayout& control : m.module.controls) {
            if (control.name.empty()) continue;
            EXPECT_TRUE(named.contains(control.name)) << control.name << " of " << m.label() << " has no name";
            const tk::Id id = app.ui.find(control.name);
            ASSERT_NE(id, 0) << control.name;
            EXPECT_EQ(app.ui.control(app.ui.control(id).window).name, m.window) << control.name;
        }
    }
    EXPECT_GT(steps, 0u);
}

}  // namespace
}  // namespace qelm
