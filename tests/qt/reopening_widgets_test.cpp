// Windows opened again, through the real widgets: the walk of every row of the table in
// tests/runner/reopening.h (pick, leave by each way out, open again, pick another, press each
// button that acts on a pick), for the first character of the run and a later one, played as
// real mouse and key events on the widgets (the monkey's QtDriver) and read from the widgets
// themselves: what is shown chosen is what the buttons take. The headless program walks the same
// table in tests/unit/reopening_test.cpp.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "describing.h"
#include "qt_driver.h"
#include "reopening.h"
#include "scenario.h"
#include "twin.h"

namespace {

using qelm::scenario::ReopeningWalk;

std::string lines(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    return all;
}

class WidgetsOpenedAgain : public ::testing::TestWithParam<ReopeningWalk> {};

TEST_P(WidgetsOpenedAgain, TakesTheRowShown) {
    const ReopeningWalk& walk = GetParam();
    QTemporaryDir folder;
    WidgetsPlayer player(folder.path().toStdString(), QELM_SCENARIO_FOLDER);
    // After every line of the walk each text that describes a row shows, on its widget, that
    // row's figures (tests/runner/describing.h).
    qelm::scenario::StaleLog stale;
    stale.watch(player, [&] { return std::make_unique<twin::WidgetsScreen>(*player.frontEnd(), player.app().ui); });
    EXPECT_EQ(lines(qelm::scenario::walkReopening(player, *walk.row, walk.wayOut, walk.laterCharacter)), "");
    EXPECT_EQ(stale.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Walk, WidgetsOpenedAgain, ::testing::ValuesIn(qelm::scenario::reopeningWalks()),
                         [](const ::testing::TestParamInfo<ReopeningWalk>& walk) { return walk.param.name; });

}  // namespace
