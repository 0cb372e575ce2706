// Every window module's named controls against the program as built: each constant names a
// control of its own window, no two constants name one control, and every named control of the
// Step windows has its constant. A misspelt name fails here rather than at a player's click.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "random/generator_window.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/about_window.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "skill_language/skill_language.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_data.h"
#include "steps/class_handlers.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"

namespace qelm {
namespace {

// A module keeps its control names in one aggregate whose members are all std::string_view.
template <class Controls>
std::vector<std::string_view> controlNames(const Controls& controls) {
    static_assert(sizeof(Controls) % sizeof(std::string_view) == 0, "only std::string_view members");
    auto names = std::bit_cast<std::array<std::string_view, sizeof(Controls) / sizeof(std::string_view)>>(controls);
    return {names.begin(), names.end()};
}

struct ModuleControls {
    std::string_view window;
    std::string_view module;
    std::vector<std::string_view> names;
    // The Step windows give every named control a constant; the other windows only those
    // that code uses besides the numbered ones.
    bool everyNamedControl = false;
};

template <class Controls>
ModuleControls step(std::string_view window, std::string_view module, const Controls& controls) {
    return {window, module, controlNames(controls), true};
}
template <class Controls>
ModuleControls other(std::string_view window, std::string_view module, const Controls& controls) {
    return {window, module, controlNames(controls), false};
}

// Step Two's window has two modules, one per half.
const std::vector<ModuleControls>& allModules() {
    static const std::vector<ModuleControls> table = {
        other(mainWindow, "MainWindowControls", mainWindowControls),
        step(tapestryWindow, "TapestryControls", tapestryControls),
        other(helpWindow, "HelpWindowControls", helpWindowControls),
        step(abilityClassWindow, "AbilityScoresControls", abilityScoresControls),
        step(abilityClassWindow, "ClassTabsControls", classTabsControls),
        step(skillWindow, "SkillControls", skillControls),
        step(featWindow, "FeatControls", featControls),
        other(passwordChangeWindow, "PasswordChangeControls", passwordChangeControls),
        other(passwordEntryWindow, "PasswordEntryControls", passwordEntryControls),
        step(weaponShopWindow, "WeaponShopControls", weaponShopControls),
        step(startingMoneyWindow, "StartingMoneyControls", startingMoneyControls),
        other(dmPreferencesWindow, "DmPreferencesControls", dmPreferencesControls),
        step(purchaseMenuWindow, "PurchaseMenuControls", purchaseMenuControls),
        step(armorShopWindow, "ArmorShopControls", armorShopControls),
        step(equipmentShopWindow, "EquipmentShopControls", equipmentShopControls),
        step(spellChoiceWindow, "SpellChoiceControls", spellChoiceControls),
        step(bonusLanguageWindow, "BonusLanguageControls", bonusLanguageControls),
        other(characterPreviewWindow, "CharacterPreviewControls", characterPreviewControls),
        other(randomGeneratorWindow, "GeneratorControls", generatorControls),
        other(aboutWindow, "AboutWindowControls", aboutWindowControls),
        other(levelUpWindow, "LevelUpControls", levelUpControls),
        other(multiclassKickerWindow, "MulticlassKickerControls", multiclassKickerControls),
        other(advanceClassKickerWindow, "AdvanceClassKickerControls", advanceClassKickerControls),
        other(advancementWorksheetWindow, "WorksheetControls", worksheetControls),
        other(abilityIncreaseWindow, "AbilityIncreaseControls", abilityIncreaseControls),
        other(previewPage2Window, "PreviewPage2Controls", previewPage2Controls),
        step(skillLanguageWindow, "SkillLanguageControls", skillLanguageControls),
    };
    return table;
}

class ControlNames : public ::testing::Test {
protected:
    ControlNames() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(ControlNames, EveryWindowHasItsModulesConstants) {
    std::set<std::string_view> windows;
    for (const ModuleControls& m : allModules()) windows.insert(m.window);
    std::size_t built = 0;
    for (tk::Id id = 1; app.ui.exists(id); ++id)
        if (app.ui.control(id).parent == 0) {
            ++built;
            EXPECT_TRUE(windows.count(app.ui.control(id).name)) << app.ui.control(id).name << " has no named controls";
        }
    EXPECT_EQ(windows.size(), built);
}

TEST_F(ControlNames, EveryConstantNamesAControlOfItsWindow) {
    for (const ModuleControls& m : allModules()) {
        ASSERT_FALSE(m.names.empty()) << m.module;
        for (std::string_view name : m.names) {
            tk::Id id = app.ui.find(name);
            ASSERT_NE(id, 0) << m.module << ": no control is named \"" << name << "\"";
            const tk::Control& control = app.ui.control(id);
            EXPECT_NE(control.parent, 0) << m.module << ": \"" << name << "\" is a window, not a control";
            EXPECT_EQ(app.ui.control(control.window).name, m.window)
                << m.module << ": \"" << name << "\" is on another window";
        }
    }
}

// Two constants with one name are a copy that was meant to name another control.
TEST_F(ControlNames, NoTwoConstantsNameOneControl) {
    std::map<std::string_view, std::string_view> owner;
    for (const ModuleControls& m : allModules())
        for (std::string_view name : m.names) {
            auto [it, fresh] = owner.emplace(name, m.module);
            EXPECT_TRUE(fresh) << "\"" << name << "\" is named in " << it->second << " and again in " << m.module;
        }
}

TEST_F(ControlNames, EveryNamedControlOfAStepWindowHasItsConstant) {
    std::map<std::string, std::set<std::string_view>> named;
    std::size_t constants = 0;
    for (const ModuleControls& m : allModules())
        if (m.everyNamedControl) {
            named[std::string(m.window)].insert(m.names.begin(), m.names.end());
            constants += m.names.size();
        }
    // A class's page names its tab, its recommendation label and its alignment list in its row
    // of the class pages; the game's classes' are constants of ClassTabsControls as well.
    for (const ClassInfo& c : kClasses)
        for (std::string_view name : {c.tabItem, c.recommendationLabel, c.alignmentList})
            if (!name.empty() && named[std::string(abilityClassWindow)].insert(name).second) ++constants;
    std::size_t checked = 0;
    for (tk::Id id = 1; app.ui.exists(id); ++id) {
        const tk::Control& control = app.ui.control(id);
        if (control.parent == 0 || control.name.empty()) continue;
        auto window = named.find(app.ui.control(control.window).name);
        if (window == named.end()) continue;
        ++checked;
        EXPECT_TRUE(window->second.count(control.name)) << control.name << " of " << window->first << " has no constant";
    }
    EXPECT_EQ(checked, constants) << "the constants and the named controls of the Step windows differ in number";
}

}  // namespace
}  // namespace qelm
