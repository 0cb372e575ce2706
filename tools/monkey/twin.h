#pragma once
// The twin of a run through the Qt front end: what a player sees and what the program keeps,
// read the same way from the program behind the real widgets and from the headless program
// that replays the same script, so that the two can be compared after every action.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tk {
class HeadlessPlatform;
}
namespace qelm {
struct App;
}
namespace qelm::qt {
class FrontEnd;
}

namespace twin {

// What is looked at, by a key that says what it is ("value hitPoints", "control
// PushButton25 enabled", "window skillWindow", "message", "file characters/Bo1page1.txt").
using Observed = std::map<std::string, std::string>;

// The whole character state (every value `expect value` reads that can change), each named
// control's visibility and, when it is shown, its text, check, choice, rows, tab, position and
// enabled state; the open windows; the message boxes and the printing of the last action; the
// end of the program; every file and folder under `folder`, byte for byte. With `front`, an
// edit's text and a button's check are read from the widget that shows it. `folder` in a text
// reads as "WORK", and the process number and counter in the program's own hidden file names
// as "PID-N", so that two programs in two folders read alike.
Observed observe(const qelm::App& app, const tk::HeadlessPlatform& platform, const std::filesystem::path& folder,
                 const qelm::qt::FrontEnd* front);

// The first of the keys whose values differ, with both values: through the Qt front end and
// on the headless program.
struct Difference {
    std::string key, qt, headless;
};
std::optional<Difference> firstDifference(const Observed& qt, const Observed& headless);

// A finding's closing lines: comments naming both values of each difference (at most a few),
// then a check that holds for the program behind the real widgets and fails on the headless
// program at the first of them, where the scenario language can say it.
std::string findingLines(const Observed& qt, const Observed& headless);

}  // namespace twin
