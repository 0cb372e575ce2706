#pragma once
// The scenario runner: plays a script of user actions against the headless program and
// checks what the user would see and what the character state holds.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "support/headless_platform.h"
#include "toolkit/toolkit.h"

namespace tk {
class HeadlessPlatform;
struct ShownMessage;
}  // namespace tk
namespace qelm {
struct App;
}

namespace qelm::scenario {

struct Line {
    int number = 0;
    std::string file;  // the included file the line comes from, named from the script's folder; "" for the script
    std::vector<std::string> words;  // the command and its arguments, quotes taken off
    std::vector<bool> quoted;        // whether each word was a quoted text
};

struct ParseError {
    int line = 0;
    std::string message;
    std::string file;  // as in Line
};

// Splits a script into command lines; syntax errors are collected, not thrown.
std::vector<Line> parse(const std::string& script, std::vector<ParseError>& errors);

// Splits a script into command lines as parse does, and puts the lines of each
// `include "FILE"` in its place. FILE is read from the folder of the file that includes it
// (`scriptFolder` for the script itself) and may include others in turn. A missing file, an
// include cycle and the syntax errors of included files are collected as errors.
std::vector<Line> parseWithIncludes(const std::string& script, const std::filesystem::path& scriptFolder,
                                    std::vector<ParseError>& errors);

// Where a line stands in a report: "line L" in the script, "FILE line L" in an included file.
std::string where(const std::string& file, int line);

// A text as a script writes it: in double quotes, with the escapes the parser reads.
std::string quote(const std::string& text);
// The first row of list `id` that reads `text`, 1 up; 0 when none does.
int rowReading(const tk::Toolkit& ui, tk::Id id, const std::string& text);
// The row word `k` of a `choose` line names: its number, or the first row that reads it when
// it is a quoted text.
int chosenRow(const tk::Toolkit& ui, tk::Id id, const Line& line, std::size_t k);

// A control as a focus check names it: its name, "#ID" for a control without one, "none" for
// none (0).
std::string focusName(const tk::Toolkit& ui, tk::Id control);

struct Result {
    int passed = 0;
    int failed = 0;
    bool completed = false;  // the script ran to its end
};

class Runner;

// Plays a script one line at a time, keeping the program between lines: for a driver that
// chooses each action after seeing the last one (the monkey). Each line is played as in a
// script; an error is reported to `out` and ends nothing but that line.
class Session {
public:
    Session(const std::filesystem::path& workFolder, const std::filesystem::path& scriptFolder, std::ostream& out);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when the line was an error (a bad command, or the program threw).
    bool play(const Line& line, Result& result);
    // Runs once `start` has made the program, before it starts (a front end attaches here).
    void beforeStart(std::function<void(App&)> prepare);
    // The checks of a script's end: none made, or queued answers or dice left unused.
    void end(Result& result);
    // Counts a check that a driver made itself (reading a front end's widget), so that a
    // script whose checks it all made still holds a check at its end.
    void countCheck();
    // The program once `start` has been played, else null.
    App* app();
    tk::HeadlessPlatform& platform();

private:
    std::unique_ptr<Runner> runner_;
};

// Runs the script with the program's working folder `workFolder`; fixtures named by
// `expect file ... same-as` are found in `scriptFolder`. Reports go to `out`.
Result run(const std::string& script, const std::filesystem::path& workFolder,
           const std::filesystem::path& scriptFolder, std::ostream& out);

// Every message box the scenario files in `folder` meet, once each (by title, text and
// buttons), in the order met; each script is played in a fresh folder of its own made under
// `workFolder`.
std::vector<tk::ShownMessage> messagesMet(const std::filesystem::path& folder, const std::filesystem::path& workFolder);

}  // namespace qelm::scenario
