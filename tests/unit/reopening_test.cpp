// Windows opened again, on the headless program: each row of the table walked as a player
// walks it (pick, leave, open again, pick another, press), by each way out, for the first
// character of the run and a later one; and the table covering every window of the catalogue,
// its reasons checked against what players open. tests/qt/reopening_widgets_test.cpp walks the
// same table through the real widgets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "describing.h"
#include "reopening.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "test_folder.h"
#include "window_reach.h"

namespace {

namespace fs = std::filesystem;
using qelm::scenario::ReopeningWalk;

std::string lines(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    return all;
}

class WindowOpenedAgain : public ::testing::TestWithParam<ReopeningWalk> {
protected:
    const qelm::testing::TestFolder folder{"reopening"};
};

TEST_P(WindowOpenedAgain, TakesTheRowShown) {
    const ReopeningWalk& walk = GetParam();
    qelm::scenario::HeadlessPlayer player(folder, fs::path(QELM_SOURCE_FOLDER) / "tests" / "scenarios");
    // After every line of the walk each text that describes a row shows that row's figures
    // (tests/runner/describing.h).
    qelm::scenario::StaleLog stale;
    stale.watch(player, [&] { return std::make_unique<qelm::scenario::ModelScreen>(player.app()); });
    EXPECT_EQ(lines(qelm::scenario::walkReopening(player, *walk.row, walk.wayOut, walk.laterCharacter)), "");
    EXPECT_EQ(stale.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Walk, WindowOpenedAgain, ::testing::ValuesIn(qelm::scenario::reopeningWalks()),
                         [](const ::testing::TestParamInfo<ReopeningWalk>& walk) { return walk.param.name; });

// Every window of the catalogue has a row, or a reason to have none that holds for it: a window
// added without either fails here, and so does a window left out as one no player reaches that a
// player opens (what players open is explored from the states they reach: window_reach.h). The
// check is no formality: each reason planted where it does not hold is found, with what shows it
// wrong; among them Help, which the main window's "Help" opens, and the Feats window, which Skill
// Selection's "Pick Feat(s)" opens, each left out as a window no player reaches.
TEST(WindowsOpenedAgain, TheTableCoversTheCatalogue) {
    using qelm::scenario::LeftOut;
    using qelm::scenario::LeftOutBecause;
    using qelm::scenario::Reopening;
    tk::HeadlessPlatform platform;
    const qelm::testing::TestFolder folder{"reopening-table"};
    qelm::App app(platform, folder);
    qelm::startProgram(app);
    const qelm::testing::TestFolder reach{"reopening-reach"};
    const qelm::scenario::WindowsOpened opened = qelm::scenario::windowsPlayersOpen(
        qelm::scenario::statesPlayersReach(), reach, fs::path(QELM_SOURCE_FOLDER) / "tests" / "scenarios");
    EXPECT_EQ(
        lines(qelm::scenario::catalogueGaps(app, qelm::scenario::reopenings(), qelm::scenario::windowsLeftOut(), opened)),
        "");

    struct Planted {
        std::string_view window;
        LeftOutBecause because;
        std::string_view found;  // what the gap the check finds says
    };
    const Planted planted[] = {
        {"helpWindow", LeftOutBecause::Unreachable,
         "helpWindow is left out as unreachable, but a player opens it: MenuItem_114 of mainWindow, at the start\n"},
        {"featWindow", LeftOutBecause::Unreachable,
         "featWindow is left out as unreachable, but a player opens it: PushButton204 of skillWindow"},
        {"skillWindow", LeftOutBecause::NoList, "skillWindow is left out for holding no list, but holds one"},
        {"featWindow", LeftOutBecause::ListsOnlyShow,
         "featWindow is left out for lists that only show, but List362 runs List362_onChange"},
    };
    for (const Planted& p : planted) {
        std::vector<Reopening> rows;
        for (const Reopening& row : qelm::scenario::reopenings())
            if (row.window != p.window) rows.push_back(row);
        std::vector<LeftOut> leftOut;
        for (const LeftOut& left : qelm::scenario::windowsLeftOut())
            if (left.window != p.window) leftOut.push_back(left);
        leftOut.push_back({p.window, p.because});
        const std::string gaps = lines(qelm::scenario::catalogueGaps(app, rows, leftOut, opened));
        EXPECT_NE(gaps.find(p.found), std::string::npos) << p.window << " planted: " << gaps;
    }
}

}  // namespace
