// Texts that describe a row, on the headless program: after every act of the sequences of
// tests/runner/describing.h (buying and selling in each shop, taking and removing spells, feats,
// skills and languages, categories and levels changed, windows left and opened again) each
// text that describes a row shows the rules' figure for the row its window names, or nothing;
// and the table covers every window of the catalogue. The reopening walks run the same check
// after each of their lines (reopening_test.cpp); tests/qt/describing_widgets_test.cpp plays the
// sequences through the real widgets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "describing.h"
#include "shell/catalogue.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using qelm::scenario::ActSequence;

class TextsDescribingARow : public ::testing::TestWithParam<ActSequence> {
protected:
    const qelm::testing::TestFolder folder{"describing"};
};

TEST_P(TextsDescribingARow, FollowTheRowNamed) {
    qelm::scenario::HeadlessPlayer player(folder, fs::path(QELM_SOURCE_FOLDER) / "tests" / "scenarios");
    qelm::scenario::StaleLog stale;
    stale.watch(player, [&] { return std::make_unique<qelm::scenario::ModelScreen>(player.app()); });
    EXPECT_EQ(qelm::scenario::playActs(player, GetParam()), "");
    EXPECT_EQ(stale.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Acts, TextsDescribingARow, ::testing::ValuesIn(qelm::scenario::actSequences()),
                         [](const ::testing::TestParamInfo<ActSequence>& s) { return std::string(s.param.name); });

// Every window of the catalogue has its groups of texts or a reason to have none, and every
// text of the table is a control of its window.
TEST(WindowsDescribingRows, TheTableCoversTheCatalogue) {
    tk::HeadlessPlatform platform;
    const qelm::testing::TestFolder folder{"describing-table"};
    qelm::App app(platform, folder);
    qelm::startProgram(app);
    const auto groups = qelm::scenario::describingGroups();
    const auto none = qelm::scenario::windowsDescribingNoRow();
    std::vector<std::string> gaps;
    for (const qelm::CatalogueEntry& e : qelm::windowCatalogue()) {
        const std::string_view w = e.window.name;
        const bool described = std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return g.window == w; });
        const bool left = std::any_of(none.begin(), none.end(), [&](const auto& n) { return n.window == w; });
        if (described == left)
            gaps.push_back(std::string(w) + (described ? " has texts and a reason to have none" : " has neither"));
    }
    for (const auto& n : none)
        if (app.ui.find(n.window) == 0) gaps.push_back(std::string(n.window) + " is no window");
    for (const auto& g : groups)
        for (const auto& t : g.texts) {
            const tk::Id id = app.ui.find(t.control);
            if (id == 0 || app.ui.control(id).window != app.ui.find(g.window))
                gaps.push_back(std::string(t.control) + " is no control of " + std::string(g.window));
        }
    EXPECT_EQ(gaps, std::vector<std::string>{});
}

}  // namespace
