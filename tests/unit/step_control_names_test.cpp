// The Step windows' named controls against the program as built: every constant names a control
// of its own window, no two constants of a window name one control, and every named control of
// those windows has its constant.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "shell/startup.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_handlers.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_language.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
// Last: the class data call a function named `test`, which the namespace qelm::test would hide.
#include "control_names.h"

namespace qelm {
namespace {

// Ties one module of control name constants to the window those controls stand on. The members are
// views, so no text is copied and the constants must outlive the table.
struct WindowControls {
    std::string_view window;
    std::string_view module;
    std::vector<std::string_view> names;
};

// A template because every module's constants have a type of their own. The names are held in a
// local first, so that begin and end come from the same container.
template <class Controls>
WindowControls entry(std::string_view window, std::string_view module, const Controls& controls) {
    auto names = test::controlNames(controls);
    return {window, module, {names.begin(), names.end()}};
}

// Step Two's window has two modules, one per half.
const std::vector<WindowControls>& stepWindows() {
    // Built on the first call and shared by the tests after that. A window without a row here is
    // passed over by all three tests, so a new Step window needs its entry.
    static const std::vector<WindowControls> table = {
        entry("tapestryWindow", "TapestryControls", tapestryControls),
        entry("abilityClassWindow", "AbilityScoresControls", abilityScoresControls),
        entry("abilityClassWindow", "ClassTabsControls", classTabsControls),
        entry("skillWindow", "SkillControls", skillControls),
        entry("featWindow", "FeatControls", featControls),
        entry("weaponShopWindow", "WeaponShopControls", weaponShopControls),
        entry("startingMoneyWindow", "StartingMoneyControls", startingMoneyControls),
        entry("purchaseMenuWindow", "PurchaseMenuControls", purchaseMenuControls),
        entry("armorShopWindow", "ArmorShopControls", armorShopControls),
        entry("equipmentShopWindow", "EquipmentShopControls", equipmentShopControls),
        entry("spellChoiceWindow", "SpellChoiceControls", spellChoiceControls),
        entry("bonusLanguageWindow", "BonusLanguageControls", bonusLanguageControls),
        entry("skillLanguageWindow", "SkillLanguageControls", skillLanguageControls),
    };
    return table;
}

class StepControlNames : public ::testing::Test {
protected:
    StepControlNames() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    // The platform stands before the app because members are initialised in the order of
    // declaration, and the app is constructed from the platform.
    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(StepControlNames, EveryConstantNamesAControlOfItsWindow) {
    for (const WindowControls& w : stepWindows()) {
        ASSERT_FALSE(w.names.empty()) << w.module;
        for (std::string_view name : w.names) {
            tk::Id id = app.ui.find(name);
            // The id 0 means that no control was found. ASSERT stops the test here, so the lookup
            // below is not made with it.
            ASSERT_NE(id, 0) << w.module << ": no control is named \"" << name << "\"";
            const tk::Control& control = app.ui.control(id);
            // A parent of 0 marks a window itself, so a constant holding a window's name fails
            // here.
            EXPECT_NE(control.parent, 0) << w.module << ": \"" << name << "\" is a window, not a control";
            EXPECT_EQ(app.ui.control(control.window).name, w.window)
                << w.module << ": \"" << name << "\" is on another window";
        }
    }
}

TEST_F(StepControlNames, NoTwoConstantsNameOneControl) {
    std::map<std::string_view, std::string_view> owner;
    for (const WindowControls& w : stepWindows())
        for (std::string_view name : w.names) {
            // emplace keeps the first entry when the name is already there, so the message can
            // give both modules. The map spans all windows, which makes a name shared by two
            // windows fail as well.
            auto [it, fresh] = owner.emplace(name, w.module);
            EXPECT_TRUE(fresh) << "\"" << name << "\" is named in " << it->second << " and again in " << w.module;
        }
}

TEST_F(StepControlNames, EveryNamedControlOfAStepWindowHasItsConstant) {
    std::map<std::string, std::set<std::string_view>> named;
    // Modules of the same window are merged into one set, so a control of abilityClassWindow may
    // have its constant in either half.
    for (const WindowControls& w : stepWindows()) named[std::string(w.window)].insert(w.names.begin(), w.names.end());
    std::size_t checked = 0, constants = 0;
    for (const WindowControls& w : stepWindows()) constants += w.names.size();
    // The walk ends at the first id that does not exist, so it relies on ids running from 1
    // without gaps.
    for (tk::Id id = 1; app.ui.exists(id); ++id) {
        const tk::Control& control = app.ui.control(id);
        if (control.parent == 0 || control.name.empty()) continue;
        auto window = named.find(app.ui.control(control.window).name);
        if (window == named.end()) continue;
        ++checked;
        EXPECT_TRUE(window->second.count(control.name)) << control.name << " of " << window->first << " has no constant";
    }
    // Constants are counted before any merging. Two constants for one control count as 2 against 1
    // control checked, and a constant without a control also upsets the balance.
    EXPECT_EQ(checked, constants) << "the constants and the named controls of the Step windows differ in number";
}

}  // namespace
}  // namespace qelm
