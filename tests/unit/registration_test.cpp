// Registration at start-up: every handler of a module's table fires for its control and event,
// a window's start states run before its own handlers are registered, and in the program as
// built every handler table entry is registered exactly once, window by window.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "steps/class_data.h"

#include "app/app.h"
#include "app/construction.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "steps/ability_scores.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/feat_window.h"
#include "steps/skill_window.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"

namespace qelm {
namespace {

// The result joins the control's name and the event's suffix with nothing between them:
// firstButton and a Click give "firstButton_onClick". The registrations list their handlers in
// this form, so the tests on the built program compare against it.
std::string handlerName(const HandlerBinding& b) {
    return std::string(b.control) + std::string(tk::eventSuffix(b.event));
}

// --- a catalogue of two small windows ------------------------------------------------------

std::vector<std::string> fired;

// These names are the keys that kFirstHandlers, setUpSecond and the expected texts use, so a
// renamed control has to be renamed in all of them.
constexpr std::array kFirstControls = {
    ControlLayout{.kind = tk::Kind::PushButton, .name = "firstButton", .w = 80, .h = 20},
    ControlLayout{.kind = tk::Kind::EditText, .name = "firstEdit", .y = 30, .w = 80, .h = 20},
};
// secondButton gets no entry in kSecondHandlers; its click is bound from the first module's table,
// which gives the case of a module serving another window's control.
constexpr std::array kSecondControls = {
    ControlLayout{.kind = tk::Kind::PushButton, .name = "secondButton", .w = 80, .h = 20},
    ControlLayout{.kind = tk::Kind::EditText, .name = "secondEdit", .y = 30, .w = 80, .h = 20},
};

// The first window's module also serves a button of the second window.
constexpr std::array kFirstHandlers = {
    HandlerBinding{"firstButton", tk::Event::Click, [](App&) { fired.emplace_back("firstButton clicked"); }},
    HandlerBinding{"firstEdit", tk::Event::Change, [](App&) { fired.emplace_back("firstEdit changed"); }},
    HandlerBinding{"secondButton", tk::Event::Click, [](App&) { fired.emplace_back("secondButton clicked"); }},
};
// A click entry for secondButton here would bind that event a second time, as kFirstHandlers
// already holds it.
constexpr std::array kSecondHandlers = {
    HandlerBinding{"secondEdit", tk::Event::Change, [](App&) { fired.emplace_back("secondEdit changed"); }},
};

// The second window's start states write into both windows' edits.
void setUpSecond(App& app) {
    // This write adds nothing to fired, because secondEdit's handler is registered only after the
    // start states have run.
    app.ui.setText("secondEdit", "start");
    // The first window's handlers are registered by now, so this write does record "firstEdit
    // changed".
    app.ui.setText("firstEdit", "start");
}

// The null pointer stands where secondModule passes setUpSecond: this module has no start states
// to run.
WindowModule firstModule() { return {kFirstControls, nullptr, kFirstHandlers}; }
WindowModule secondModule() { return {kSecondControls, setUpSecond, kSecondHandlers}; }

// The constructor builds the windows but registers nothing. Each test calls registerHandlers
// itself, which leaves it room to change the catalogue first.
class SmallCatalogue : public ::testing::Test {
protected:
    SmallCatalogue() : app(platform, std::filesystem::temp_directory_path()) {
        // fired is a global shared by the tests of this fixture, so texts left by an earlier test
        // have to go before the next one compares it.
        fired.clear();
        buildWindows(app, catalogue);
    }

    // The names come in the order of registration, which the comparison in the test depends on.
    std::vector<std::string> registered() const {
        std::vector<std::string> names;
        for (const auto& r : app.ui.registrations()) names.push_back(r.handler);
        return names;
    }

    // Declared before app, which is constructed with it, so the platform exists first and is
    // destroyed last.
    tk::HeadlessPlatform platform;
    App app;
    // Although declared last, this member is initialised before the constructor's body passes it
    // to buildWindows.
    std::vector<CatalogueEntry> catalogue = {
        {{"first", "First", 200, 100}, {firstModule}, WindowRole::noCharacter},
        {{"second", "Second", 200, 100}, {secondModule}, WindowRole::noCharacter},
    };
};

TEST_F(SmallCatalogue, EachHandlerFiresForItsControlAndEvent) {
    registerHandlers(app, catalogue);
    // Registration itself runs setUpSecond and so records one "firstEdit changed"; without this
    // second clearing the expected list would have to start with it.
    fired.clear();
    app.ui.openWindow("first");
    app.ui.openWindow("second");
    EXPECT_TRUE(app.ui.userClick("firstButton"));
    EXPECT_TRUE(app.ui.userType("firstEdit", "a"));
    EXPECT_TRUE(app.ui.userClick("secondButton"));
    EXPECT_TRUE(app.ui.userType("secondEdit", "b"));
    EXPECT_EQ(fired, (std::vector<std::string>{"firstButton clicked", "firstEdit changed", "secondButton clicked",
                                               "secondEdit changed"}));
}

TEST_F(SmallCatalogue, HandlersAreRegisteredWithTheWindowOfTheirControl) {
    registerHandlers(app, catalogue);
    EXPECT_EQ(registered(), (std::vector<std::string>{"firstButton_onClick", "firstEdit_onChange",
                                                      "secondButton_onClick", "secondEdit_onChange"}));
}

TEST_F(SmallCatalogue, StartStatesRunBeforeTheirWindowsHandlersAndAfterEarlierWindows) {
    registerHandlers(app, catalogue);
    // A single text shows both orders: firstEdit's handler was there when setUpSecond wrote, and
    // secondEdit's was not.
    EXPECT_EQ(fired, (std::vector<std::string>{"firstEdit changed"}));
    // The text did arrive, so the missing "secondEdit changed" comes from the order and not from a
    // write that never happened.
    EXPECT_EQ(app.ui.text("secondEdit"), "start");
}

TEST_F(SmallCatalogue, AControlsEventBoundTwiceIsRefused) {
    // With the same module listed twice in one entry, firstButton's click and firstEdit's change
    // each turn up a second time.
    catalogue[0].modules.push_back(firstModule);
    EXPECT_THROW(registerHandlers(app, catalogue), std::logic_error);
}

// --- the program as built --------------------------------------------------------------------

class Registration : public ::testing::Test {
protected:
    Registration() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    // A control holds the id of its window, and the window is itself looked up as a control to get
    // its name.
    std::string windowOf(tk::Id control) const { return app.ui.control(app.ui.control(control).window).name; }

    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(Registration, EveryHandlerTableEntryIsRegisteredExactlyOnce) {
    std::size_t entries = 0;
    for (const CatalogueEntry& entry : windowCatalogue())
        for (auto module : entry.modules)
            for (const HandlerBinding& b : module().handlers) {
                ++entries;
                EXPECT_EQ(app.ui.handlerOf(b.control, b.event), handlerName(b));
                EXPECT_TRUE(app.ui.hasHandler(handlerName(b)));
            }
    // The loop above shows that no table entry is missing; equal counts then rule out
    // registrations that come from no table.
    EXPECT_EQ(app.ui.registrations().size(), entries);
    std::set<std::pair<tk::Id, tk::Event>> seen;
    for (const auto& r : app.ui.registrations())
        EXPECT_TRUE(seen.emplace(r.control, r.event).second) << r.handler << " registered twice";
}

// The controls that take two handlers, each for an event of its own (how many handlers the
// program registers is pinned with the shipped lists, tests/unit/shipped_lists_test.cpp).
TEST_F(Registration, TheseControlsTakeTwoHandlers) {
    std::map<tk::Id, int> handlersOf;
    for (const auto& r : app.ui.registrations()) ++handlersOf[r.control];
    // The set holds views, so the names they point to have to outlive it.
    std::set<std::string_view> twice;
    for (auto [control, count] : handlersOf)
        if (count == 2) twice.insert(app.ui.control(control).name);
    EXPECT_EQ(twice, (std::set<std::string_view>{mainWindowControls.stepOneButton, mainWindowControls.exitButton,
                                                 tapestryControls.finishedButton,
                                                 abilityScoresControls.dexteritySpinner, classTabsControls.domain1List,
                                                 classTabsControls.favoredEnemyEdit, skillControls.skillSlot1PointsEdit,
                                                 featControls.featList, weaponShopControls.weaponClassList}));
}

TEST_F(Registration, HandlersAreRegisteredWindowByWindowInCatalogueOrder) {
    std::map<std::string, std::size_t> position;
    // The size is taken before the insertion, so the first window gets 0, the next 1, and so on.
    for (const CatalogueEntry& entry : windowCatalogue()) position.emplace(entry.window.name, position.size());
    std::size_t last = 0;
    std::set<std::string> windows;
    for (const auto& r : app.ui.registrations()) {
        // at() throws for a window outside the catalogue, which fails the test instead of giving
        // it a position.
        std::size_t at = position.at(windowOf(r.control));
        // Equal positions are allowed because a window's handlers follow one another.
        EXPECT_GE(at, last) << r.handler << " comes after the handlers of a later window";
        last = at;
        windows.insert(windowOf(r.control));
    }
    // The windows registered are those whose controls the modules' tables bind.
    std::set<std::string> bound;
    for (const CatalogueEntry& entry : windowCatalogue())
        for (auto module : entry.modules)
            for (const HandlerBinding& b : module().handlers) bound.insert(windowOf(app.ui.id(b.control)));
    EXPECT_EQ(windows, bound);
}

TEST_F(Registration, EachHandlerIsNamedAfterItsControlAndEvent) {
    for (const auto& r : app.ui.registrations()) {
        const tk::Control& c = app.ui.control(r.control);
        EXPECT_EQ(r.handler, c.name + std::string(tk::eventSuffix(r.event)));
        EXPECT_NE(c.kind, tk::Kind::Window) << r.handler;
        // Here the lookup goes by the control's id, where the test of the table entries goes by
        // its name.
        EXPECT_EQ(app.ui.handlerOf(c.id, r.event), r.handler);
    }
}

}  // namespace
}  // namespace qelm
