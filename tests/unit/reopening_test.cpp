// Windows opened again, on the headless program: each row of the table walked as a player
// walks it (pick, leave, open again, pick another, press), by each way out, for the first
// character of the run and a later one; and the table covering every window of the catalogue.
// tests/qt/reopening_widgets_test.cpp walks the same table through the real widgets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "describing.h"
#include "reopening.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "test_folder.h"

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

TEST_P(WindowOpenedAgain, ShowsAndTakesOnlyTheRowShownChosen) {
    const ReopeningWalk& walk = GetParam();
    qelm::scenario::HeadlessPlayer player(folder, fs::path(QELM_SOURCE_FOLDER) / "tests" / "scenarios");
    // After every line of the walk each text that describes a row shows that row's figures
    // (tests/runner/describing.h).
    qelm::scenario::StaleLog stale;
    stale.watch(player, [&] { return std::make_unique<qelm::scenario::ModelScreen>(player.app()); });
    EXPECT_EQ(lines(qelm::scenario::walkReopening(player, *walk.row, walk.wayOut, walk.laterCharacter)), "");
    EXPECT_EQ(stale.report(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryRow, WindowOpenedAgain, ::testing::ValuesIn(qelm::scenario::reopeningWalks()),
                         [](const ::testing::TestParamInfo<ReopeningWalk>& walk) { return walk.param.name; });

// Every window of the catalogue has a row, or a reason to have none that holds for it: a window
// added without either fails here.
TEST(WindowsOpenedAgain, TheTableCoversTheCatalogue) {
    tk::HeadlessPlatform platform;
    const qelm::testing::TestFolder folder{"reopening-table"};
    qelm::App app(platform, folder);
    qelm::startProgram(app);
    EXPECT_EQ(lines(qelm::scenario::catalogueGaps(app)), "");
}

}  // namespace
