// Texts that describe a row, through the real widgets: the acts of tests/runner/describing.h
// (buying and selling in each shop, taking and removing spells, feats, skills and languages,
// categories and levels changed, windows left and opened again) played as real mouse and key
// events (the monkey's QtDriver); after every act each text that describes a row shows on its
// widget the rules' figure for the row its window shows as named, or nothing. The headless
// program plays the same acts in tests/unit/describing_test.cpp.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

#include "app/app.h"
#include "describing.h"
#include "qt_driver.h"
#include "twin.h"

namespace {

using qelm::scenario::ActSequence;

class WidgetsDescribingARow : public ::testing::TestWithParam<ActSequence> {};

TEST_P(WidgetsDescribingARow, FollowTheRowNamed) {
    QTemporaryDir folder;
    WidgetsPlayer player(folder.path().toStdString(), QELM_SCENARIO_FOLDER);
    qelm::scenario::StaleLog stale;
    stale.watch(player, [&] { return std::make_unique<twin::WidgetsScreen>(*player.frontEnd(), player.app().ui); });
    EXPECT_EQ(qelm::scenario::playActs(player, GetParam()), "");
    EXPECT_EQ(stale.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Acts, WidgetsDescribingARow, ::testing::ValuesIn(qelm::scenario::actSequences()),
                         [](const ::testing::TestParamInfo<ActSequence>& s) { return std::string(s.param.name); });

}  // namespace
