// Windows opened again, through the real widgets: the walk of every row of the table in
// tests/runner/reopening.h (pick, leave by each way out, open again, pick another, press each
// button that acts on a pick), for the first character of the run and a later one, played as
// real mouse and key events on the widgets (the monkey's QtDriver) and read from the widgets
// themselves: what is shown chosen is what the buttons take. The headless program walks the same
// table in tests/unit/reopening_test.cpp.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "qt_driver.h"
#include "reopening.h"
#include "scenario.h"
#include "toolkit/kinds.h"
#include "twin.h"

namespace {

namespace fs = std::filesystem;
using qelm::scenario::ReopeningWalk;

// The program behind the real widgets, as the player plays and reads it.
class WidgetsPlayer : public qelm::scenario::Player {
public:
    WidgetsPlayer(const fs::path& workFolder, const fs::path& scriptFolder)
        : scriptFolder_(scriptFolder), session_(workFolder, scriptFolder, out_), driver_(session_, out_) {}

    std::string play(std::string_view lines) override {
        return qelm::scenario::playScript(
            lines, scriptFolder_,
            [this](const qelm::scenario::Line& line, qelm::scenario::Result& result) {
                return driver_.play(line, result);
            },
            out_);
    }
    std::string shown(std::string_view control) override {
        const tk::Id id = app().ui.find(control);
        if (id == 0 || !driver_.frontEnd()) return "<no control " + std::string(control) + ">";
        if (!tk::isList(app().ui.control(id).kind)) return value(id, "text").value_or("<not shown>");
        const std::string chosen = value(id, "chosen").value_or("0");
        return chosen == "0" ? std::string() : value(id, "row " + chosen).value_or("");
    }
    std::vector<std::string> rows(std::string_view list) override {
        std::vector<std::string> rows;
        const tk::Id id = app().ui.find(list);
        const int count = id == 0 || !driver_.frontEnd() ? 0 : std::stoi(value(id, "rows").value_or("0"));
        for (int k = 1; k <= count; ++k) rows.push_back(value(id, "row " + std::to_string(k)).value_or(""));
        return rows;
    }
    bool isOpen(std::string_view window) override {
        const tk::Id id = app().ui.find(window);
        return id != 0 && driver_.frontEnd() && twin::widgetShown(*driver_.frontEnd(), app().ui, id).value_or(false);
    }
    qelm::App& app() override { return *session_.app(); }

private:
    std::optional<std::string> value(tk::Id id, const std::string& what) {
        return twin::widgetValue(*driver_.frontEnd(), app().ui, id, what);
    }

    fs::path scriptFolder_;
    std::ostringstream out_;
    qelm::scenario::Session session_;
    QtDriver driver_;
};

std::string lines(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    return all;
}

class WindowOpenedAgainThroughTheWidgets : public ::testing::TestWithParam<ReopeningWalk> {};

TEST_P(WindowOpenedAgainThroughTheWidgets, ShowsAndTakesOnlyTheRowShownChosen) {
    const ReopeningWalk& walk = GetParam();
    QTemporaryDir folder;
    WidgetsPlayer player(folder.path().toStdString(), QELM_SCENARIO_FOLDER);
    EXPECT_EQ(lines(qelm::scenario::walkReopening(player, *walk.row, walk.wayOut, walk.laterCharacter)), "");
}

INSTANTIATE_TEST_SUITE_P(EveryRow, WindowOpenedAgainThroughTheWidgets,
                         ::testing::ValuesIn(qelm::scenario::reopeningWalks()),
                         [](const ::testing::TestParamInfo<ReopeningWalk>& walk) { return walk.param.name; });

}  // namespace
