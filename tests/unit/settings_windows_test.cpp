// The windows of the DM settings, Help, About and the generator as start-up builds them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/app.h"
#include "shell/startup.h"

namespace qelm {
namespace {

class SettingsWindows : public ::testing::Test {
protected:
    SettingsWindows() : app(platform, std::filesystem::temp_directory_path() / "qelm-no-such-folder") {
        startProgram(app);
    }

    int controlsIn(std::string_view window) const {
        int count = 0;
        std::function<void(tk::Id)> walk = [&](tk::Id id) {
            for (tk::Id child : app.ui.control(id).children) {
                ++count;
                walk(child);
            }
        };
        walk(app.ui.id(window));
        return count;
    }

    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(SettingsWindows, EachWindowHoldsItsControls) {
    const std::pair<const char*, int> windows[] = {
        {"helpWindow", 5},          {"passwordChangeWindow", 9}, {"passwordEntryWindow", 4},
        {"dmPreferencesWindow", 18}, {"randomGeneratorWindow", 12}, {"aboutWindow", 10},
    };
    for (auto [window, count] : windows) EXPECT_EQ(controlsIn(window), count) << window;
}

TEST_F(SettingsWindows, EditsTakeTheirStylesAndTextLimits) {
    using namespace tk::style;
    struct Edit {
        const char* name;
        std::uint32_t style;
        int limit;
    };
    const Edit edits[] = {
        {"EditText923", ES_NUMBER, 4},     {"EditText932", ES_NUMBER, 3},     {"EditText945", ES_NUMBER, 1},
        {"EditText929", ES_NUMBER, 3},     {"EditText942", ES_NUMBER, 2},     {"EditText958", ES_NUMBER, 2},
        {"EditText381", ES_LOWERCASE, 7},  {"EditText380", ES_LOWERCASE, 7}, {"EditText394", ES_PASSWORD, 7},
        {"helpTopicText", ES_READONLY | ES_NOHIDESEL, 0},
    };
    for (const Edit& e : edits) {
        const tk::Control& c = app.ui.control(e.name);
        EXPECT_EQ(c.style, e.style) << e.name;
        EXPECT_EQ(c.textLimit, e.limit) << e.name;
    }
}

TEST_F(SettingsWindows, FontsColoursAndHints) {
    EXPECT_EQ(app.ui.control("aboutWindow").children.size(), 10u);
    const tk::Control& title = app.ui.control(app.ui.control("aboutWindow").children.front());
    EXPECT_EQ(title.text, "QELM 3.5 Character Generation Software");
    EXPECT_EQ(title.font, (tk::Font{"Cataneo BT", 13, 0}));
    const auto& change = app.ui.control("passwordChangeWindow").children;
    EXPECT_EQ(app.ui.control(change[0]).font, (tk::Font{"Times New Roman", 10, tk::attr::Underline}));
    EXPECT_EQ(app.ui.control(change[1]).text, "DO NOT FORGET YOUR PASSWORD OR YOU WILL BE ");
    EXPECT_EQ(app.ui.control(change[2]).background, tk::rgb(67, 188, 164));
    EXPECT_EQ(app.ui.control(app.ui.control("passwordEntryWindow").children[0]).font,
              (tk::Font{"Times New Roman", 10, tk::attr::Bold}));
    EXPECT_EQ(app.ui.control("dmOptionalRacesCheck").background, tk::rgb(106, 149, 145));
    EXPECT_EQ(app.ui.control("dmOptionalRacesCheck").hint, "Allows characters to create optional races.");
    EXPECT_EQ(app.ui.control("EditText945").hint,
              "This is the maximum skill ranks that characters can allocate at level 1.");
    EXPECT_EQ(app.ui.control("List1022").hint, "Adjust randomization pause.  Will improve randomness if raised.");
    EXPECT_EQ(app.ui.control("randomProfileCheck").background, tk::rgb(55, 185, 200));
    EXPECT_FALSE(app.ui.control("List512").font);
}

TEST_F(SettingsWindows, StartStates) {
    EXPECT_TRUE(app.ui.isChecked("dmOptionalRacesCheck"));
    EXPECT_FALSE(app.ui.isEnabled("EditText942"));
    EXPECT_FALSE(app.ui.isEnabled("PushButton888"));
    EXPECT_TRUE(app.ui.isEnabled("PushButton887"));
    EXPECT_EQ(app.ui.getCount("List512"), 15);
    EXPECT_EQ(app.ui.getCount("List921"), 0);
    EXPECT_EQ(app.ui.getCount("List889"), 0);
    EXPECT_FALSE(app.ui.isChecked("randomProfileCheck"));
    // No password file: the change window starts unlocked for the first password.
    EXPECT_FALSE(app.ui.isEnabled("EditText381"));
    EXPECT_TRUE(app.ui.isEnabled("EditText380"));
    EXPECT_FALSE(app.ui.isEnabled("PushButton384"));
    EXPECT_FALSE(app.ui.isEnabled("PushButton385"));
}

}  // namespace
}  // namespace qelm
