// The handlers registered at start-up against the program's registration order: every window
// that is built registers exactly its handlers, in order, on its own controls.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/catalogue.h"
#include "steps/ability_scores.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/feat_window.h"
#include "steps/skill_window.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"

namespace qelm {
namespace {

class Registration : public ::testing::Test {
protected:
    Registration() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    std::string windowOf(tk::Id control) const {
        return app.ui.control(app.ui.control(control).window).name;
    }
    bool built(std::string_view window) const { return !app.ui.control(window).children.empty(); }

    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(Registration, EveryBuiltWindowRegistersItsHandlersInOrder) {
    std::map<std::string, std::vector<std::string>> registered;
    for (const auto& r : app.ui.registrations()) registered[windowOf(r.control)].push_back(r.handler);

    int builtWindows = 0;
    for (const RegistrationGroup& group : registrationOrder()) {
        std::string window(group.window);
        if (!built(window)) {
            EXPECT_FALSE(registered.count(window)) << window << " registers handlers but has no controls";
            continue;
        }
        ++builtWindows;
        const std::vector<std::string> expected(group.handlers.begin(), group.handlers.end());
        EXPECT_EQ(registered[window], expected) << window;
    }
    EXPECT_EQ(builtWindows, 26);
}

TEST_F(Registration, TwoHundredSixtyHandlersOnTwoHundredFiftyOneControls) {
    std::set<tk::Id> controls;
    std::map<tk::Id, int> handlersOf;
    for (const auto& r : app.ui.registrations()) {
        controls.insert(r.control);
        ++handlersOf[r.control];
    }
    EXPECT_EQ(app.ui.registrations().size(), 260u);
    EXPECT_EQ(controls.size(), 251u);
    std::set<std::string_view> twice;
    for (auto [control, count] : handlersOf)
        if (count == 2) twice.insert(app.ui.control(control).name);
    EXPECT_EQ(twice, (std::set<std::string_view>{mainWindowControls.stepOneButton, mainWindowControls.exitButton, tapestryControls.finishedButton, abilityScoresControls.dexteritySpinner, classTabsControls.domain1List,
                                            classTabsControls.favoredEnemyEdit, skillControls.skillSlot1PointsEdit, featControls.featList, weaponShopControls.weaponClassList}));
}

TEST_F(Registration, HandlersAreRegisteredWindowByWindowInCatalogueOrder) {
    std::map<std::string, std::size_t> position;
    for (const RegistrationGroup& group : registrationOrder()) position.emplace(group.window, position.size());
    std::size_t last = 0;
    for (const auto& r : app.ui.registrations()) {
        std::size_t at = position.at(windowOf(r.control));
        EXPECT_GE(at, last) << r.handler << " comes after the handlers of a later window";
        last = at;
    }
}

TEST_F(Registration, EachHandlerIsNamedAfterItsControlAndEvent) {
    std::set<std::pair<tk::Id, tk::Event>> seen;
    for (const auto& r : app.ui.registrations()) {
        const tk::Control& c = app.ui.control(r.control);
        EXPECT_EQ(r.handler, c.name + std::string(tk::eventSuffix(r.event)));
        EXPECT_NE(c.kind, tk::Kind::Window) << r.handler;
        EXPECT_TRUE(seen.emplace(r.control, r.event).second) << r.handler << " registered twice";
        EXPECT_EQ(app.ui.handlerOf(c.id, r.event), r.handler);
        EXPECT_TRUE(app.ui.hasHandler(r.handler));
    }
}

}  // namespace
}  // namespace qelm
