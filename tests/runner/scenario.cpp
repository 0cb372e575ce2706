/*
 * Turns the text of a scenario script into lines of words, then plays those lines one by one
 * against the real program running on a headless platform. Parsing comes first and gathers every
 * error, with included files expanded in place, and `run` starts nothing unless the whole script
 * parsed. A Runner then maps each line to a user action, a queued answer or a check, keeping the
 * program, the platform and the counters between lines. A line that cannot be carried out stops a
 * run, while a failed check is counted and the script goes on. Session offers the same Runner one
 * line at a time, and `messagesMet` uses it to gather the messages a folder of scripts brings up.
 */
#include "scenario.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/app.h"
#include "app/layout.h"
#include "named_draws.h"
#include "random/generator_window.h"
#include "shell/startup.h"
#include "state_reader.h"
#include "support/headless_platform.h"
#include "toolkit/number.h"
#include "toolkit/platform.h"

namespace qelm::scenario {

namespace fs = std::filesystem;

// --- parsing ---------------------------------------------------------------------------------

std::vector<Line> parse(const std::string& script, std::vector<ParseError>& errors) {
    // `words` and `quoted` grow together, so quoted[k] tells whether words[k] stood in quotes.
    // Later code depends on this to tell a text from a keyword or a number. A line with an error
    // is dropped whole, and so is a blank or comment line, which means every line returned has a
    // words[0].
    std::vector<Line> lines;
    std::istringstream in(script);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // getline splits at the line feed alone, so a script saved with CR LF line ends would
        // otherwise carry the carriage return into its last word.
        if (text.ends_with('\r')) text.pop_back();
        Line line;
        line.number = number;
        std::size_t i = 0;
        bool bad = false;
        while (i < text.size() && !bad) {
            char c = text[i];
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            // A # opens a comment only where a word could begin. Within a bare word it is an
            // ordinary character, so a#b is one word, and within quotes it is kept as text.
            if (c == '#') break;
            if (c == '"') {
                std::string word;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    char d = text[i++];
                    if (d == '"') {
                        closed = true;
                        break;
                    }
                    if (d != '\\') {
                        word += d;
                        continue;
                    }
                    // A backslash as the last character of the line has nothing to escape. The
                    // loop ends with `closed` still false, and the text is reported as unclosed.
                    if (i >= text.size()) break;
                    char e = text[i++];
                    switch (e) {
                        case 'n': word += '\n'; break;
                        case 't': word += '\t'; break;
                        case '"': word += '"'; break;
                        case '\\': word += '\\'; break;
                        case 'e': word += '\x1b'; break;
                        default: errors.push_back({number, std::string("unknown escape \\") + e, {}}); bad = true;
                    }
                }
                // After an unknown escape the rest of the text is still scanned, but the line is
                // bad already, so a missing end quote is not reported on top of it.
                if (!closed && !bad) {
                    errors.push_back({number, "unclosed text", {}});
                    bad = true;
                }
                line.words.push_back(word);
                line.quoted.push_back(true);
            } else {
                // A quote ends a bare word just as a blank does, so ab"c d" gives two words, ab
                // and the quoted text c d.
                std::size_t end = text.find_first_of(" \t\"", i);
                if (end == std::string::npos) end = text.size();
                line.words.push_back(text.substr(i, end - i));
                line.quoted.push_back(false);
                i = end;
            }
        }
        if (!bad && !line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Rows count from 1, which leaves 0 free to mean that no row reads `text`. Where several rows read
// the same, the first is given.
int rowReading(const tk::Toolkit& ui, tk::Id id, const std::string& text) {
    for (int k = 1; k <= ui.getCount(id); ++k)
        if (ui.rowText(id, k) == text) return k;
    return 0;
}

// Reads word k of a choose line as a row, for callers that play such lines without a Runner. A
// quoted word is looked up by its text, a bare one is returned as the number written, without
// comparing it to the list's count. Failures are thrown as standard exceptions, since the Failure
// type belongs to the Runner's own code.
int chosenRow(const tk::Toolkit& ui, tk::Id id, const Line& line, std::size_t k) {
    if (k >= line.words.size()) throw std::invalid_argument("a choose line without its row");
    if (k < line.quoted.size() && line.quoted[k]) {
        const int row = rowReading(ui, id, line.words[k]);
        if (row == 0) throw std::invalid_argument("no row reads \"" + line.words[k] + "\"");
        return row;
    }
    return std::stoi(line.words[k]);
}

// A control without a name is given by its number, as #12, so that a report about the focus can
// still tell which control it means.
std::string focusName(const tk::Toolkit& ui, tk::Id control) {
    if (control == 0) return "none";
    const std::string& name = ui.control(control).name;
    return name.empty() ? "#" + std::to_string(control) : name;
}

// The reverse of the escapes `parse` reads: a line feed becomes \n, the escape character \e. A
// text printed in a report can therefore be copied into a script and parses back to the same text.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\x1b') out += "\\e";
        else out += c;
    }
    return out + "\"";
}

namespace {

// Binary mode keeps line ends as they are on disk, which the byte for byte comparison of `expect
// file` needs. An empty file gives an empty string, and only a file that cannot be opened gives
// nullopt.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Appends `lines` to `out`, each include replaced by the lines of its file. `including` holds
// the files being included around these lines, so that a file that includes itself, however
// far down, is an error and not an endless loop.
void expandIncludes(std::vector<Line>& out, std::vector<Line> lines, const fs::path& folder,
                    const fs::path& scriptFolder, std::vector<fs::path>& including, std::vector<ParseError>& errors) {
    for (Line& line : lines) {
        if (line.words[0] != "include") {
            out.push_back(std::move(line));
            continue;
        }
        // Include errors are collected and the loop goes on to the next line, so one pass reports
        // every bad include and not just the first.
        auto fail = [&](const std::string& message) { errors.push_back({line.number, message, line.file}); };
        if (line.words.size() != 2 || !line.quoted[1]) {
            fail("include takes one quoted file name");
            continue;
        }
        // An include is looked up from the folder of the file that holds it, while `name`, used in
        // reports, is given from the script folder. A file sub/a.scn that includes "b.scn" reads
        // sub/b.scn, reported as sub/b.scn.
        const fs::path path = (folder / line.words[1]).lexically_normal();
        const std::string name = path.lexically_relative(scriptFolder.lexically_normal()).generic_string();
        std::error_code error;
        // The canonical path is what cycles are detected by, so that two spellings of one file, or
        // a link to it, count as the same file.
        const fs::path identity = fs::weakly_canonical(path, error);
        if (std::find(including.begin(), including.end(), identity) != including.end()) {
            fail("include cycle: " + name + " is already being included");
            continue;
        }
        auto text = fs::is_regular_file(path, error) ? readFile(path) : std::nullopt;
        if (!text) {
            fail("cannot read included file " + name);
            continue;
        }
        std::vector<ParseError> fileErrors;
        auto included = parse(*text, fileErrors);
        // `parse` sees only text and knows no file, so its errors and its lines are given the
        // file's name here. The lines need it before the recursive call, because errors about
        // their own includes report line.file.
        for (auto& e : fileErrors) errors.push_back({e.line, e.message, name});
        for (auto& l : included) l.file = name;
        // The file is on the stack only while its own lines are expanded. Two includes of one file
        // side by side are therefore allowed, and only a file met again inside itself is refused.
        including.push_back(identity);
        expandIncludes(out, std::move(included), path.parent_path(), scriptFolder, including, errors);
        including.pop_back();
    }
}

}  // namespace

// The outer script comes as text and is not on the `including` stack. If its own file includes
// itself, that file is expanded once and the cycle is caught one level down. Lines are returned
// even when there are errors, so a caller has to look at `errors` before playing them.
std::vector<Line> parseWithIncludes(const std::string& script, const fs::path& scriptFolder,
                                    std::vector<ParseError>& errors) {
    std::vector<Line> out;
    std::vector<fs::path> including;
    expandIncludes(out, parse(script, errors), scriptFolder, scriptFolder, including, errors);
    return out;
}

std::string where(const std::string& file, int line) {
    return (file.empty() ? "line " : file + " line ") + std::to_string(line);
}

// --- running ---------------------------------------------------------------------------------------

namespace {

// Thrown by Runner::error to abandon the line being played, from however deep in its helpers, and
// caught in playLine. A check that does not hold never throws it.
struct Failure {
    std::string message;
};

// Digits with an optional leading minus, at most nine characters.
std::optional<int> wholeNumber(const std::string& s) {
    // Nine characters reach 999999999 at most, which fits a 32-bit int. The test on `end` below
    // refuses trailing characters, so 12x is no number, and an empty string fails in from_chars.
    if (s.size() > 9) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The keys that type no character, by the names a script gives them.
std::optional<tk::MoveKey> moveKey(const std::string& name) {
    static const std::map<std::string, tk::MoveKey> keys = {
        {"Up", tk::MoveKey::Up},         {"Down", tk::MoveKey::Down},         {"Left", tk::MoveKey::Left},
        {"Right", tk::MoveKey::Right},   {"Home", tk::MoveKey::Home},         {"End", tk::MoveKey::End},
        {"PageUp", tk::MoveKey::PageUp}, {"PageDown", tk::MoveKey::PageDown}, {"Backtab", tk::MoveKey::Backtab}};
    const auto it = keys.find(name);
    return it == keys.end() ? std::nullopt : std::optional(it->second);
}

}  // namespace

// Holds one run of one program: what is queued before `start`, the program once started, and the
// count of checks. The helpers below read the current line through line_ and the current counters
// through result_, so they work only while playLine is running. The output stream is held by
// reference and must outlive the Runner.
class Runner {
public:
    Runner(fs::path workFolder, fs::path scriptFolder, std::ostream& out)
        : workFolder_(std::move(workFolder)), scriptFolder_(std::move(scriptFolder)), out_(out) {}

    // The ending rules apply only to a script that played to its end. One that stopped midway
    // naturally leaves answers and dice unused, and reporting those would bury the real error.
    Result play(const std::vector<Line>& lines) {
        Result result;
        for (const Line& line : lines)
            if (!playLine(line, result)) return result;
        result.completed = true;
        strictEnding(result);
        return result;
    }

    // Returns false only when the line could not be carried out. A line whose check failed returns
    // true and shows only in result.failed, so callers that care about checks must look at the
    // count too.
    bool playLine(const Line& line, Result& result) {
        line_ = &line;
        try {
            step(line, result);
            // A scripted die is compared with its range only when a draw takes it, so the report
            // falls on the line whose action drew it, not on the `dice` line. A 9 taken by a draw
            // of 1 to 6 stops the script here.
            if (app_) {
                if (auto miss = app_->random.takeMiss())
                    error("dice value " + std::to_string(miss->value) + " is outside 1 to " + std::to_string(miss->n) +
                          " of the draw that took it");
            }
            return true;
        } catch (const Failure& f) {
            // Both handlers end the same way: exceptions from the program or the standard library
            // are reported at the script line that caused them and do not end the test process.
            out_ << where(line.file, line.number) << ": error: " << f.message << "\n";
        } catch (const std::exception& e) {
            out_ << where(line.file, line.number) << ": error: " << e.what() << "\n";
        }
        ++result.failed;
        return false;
    }

    App* program() { return app_.get(); }
    void countCheck() { ++checks_; }
    tk::HeadlessPlatform& platform() { return platform_; }
    void beforeStart(std::function<void(App&)> prepare) { prepare_ = std::move(prepare); }

    // A script that checks nothing, or leaves queued answers or dice unused, proves nothing; a
    // record of working values the program made that `expect value` cannot read is a window's
    // record left out of the runner's list.
    void strictEnding(Result& result) {
        // Counts one failure per kind of leftover, however many are left: two unused answers print
        // "2 queued answers were never used" and add one to result.failed.
        auto unused = [&](std::size_t left, const char* what) {
            if (left == 0) return;
            out_ << "error: " << left << " queued " << what << (left == 1 ? " was" : "s were") << " never used\n";
            ++result.failed;
        };
        unused(platform_.messageAnswers.size(), "answer");
        unused(platform_.printerAnswers.size(), "printer answer");
        unused(platform_.fontAnswers.size(), "font answer");
        // Dice wait in dice_ until `start` moves them to the program and empties dice_, so the sum
        // counts no value twice. It also covers a script that queued dice and never started the
        // program.
        unused(dice_.size() + (app_ ? app_->random.scriptedLeft() : 0), "dice value");
        if (checks_ == 0) {
            out_ << "error: the script holds no check\n";
            ++result.failed;
        }
        if (!app_) return;
        for (const std::string& record : unreadWorkRecords(*app_)) {
            out_ << "error: the program made the working values " << record
                 << ", which expect value cannot read: list them in ModuleWorkRecords (tests/runner/state_fields.h)\n";
            ++result.failed;
        }
    }

private:
    // Being noreturn, it lets the helpers test, call error, and go on as if the test held, with no
    // return after the call.
    [[noreturn]] void error(const std::string& message) { throw Failure{message}; }

    const std::string& arg(std::size_t k) {
        if (k >= line_->words.size()) error("missing argument to " + line_->words[0]);
        return line_->words[k];
    }
    // Fetching the word through arg first matters: it checks that word k is there before quoted[k]
    // is read.
    const std::string& text(std::size_t k) {
        const std::string& a = arg(k);
        if (!line_->quoted[k]) error("argument " + std::to_string(k) + " must be a quoted text");
        return a;
    }
    // The count includes the command itself: `type NAME "TEXT"` is arity(3). Commands with an
    // optional last word test for the longer form first and leave the shorter one to arity.
    void arity(std::size_t n) {
        if (line_->words.size() != n) error("wrong number of arguments to " + line_->words[0]);
    }
    int number(std::size_t k) {
        auto v = wholeNumber(arg(k));
        if (!v) error("not a whole number: " + arg(k));
        return *v;
    }

    App& app() {
        if (!app_) error("the program has not been started (start)");
        return *app_;
    }
    tk::Toolkit& ui() { return app().ui; }

    tk::Id control(const std::string& name) {
        tk::Id id = ui().find(name);
        if (id == 0) error("unknown name " + name);
        return id;
    }

    // The member hides the free function of the same name inside the class, so the call has to
    // name the namespace.
    int rowReading(tk::Id id, const std::string& text) { return scenario::rowReading(ui(), id, text); }

    // The value that makes Generate!'s class or race draw give the class or race named (`dice
    // class "NAME"`, `dice race "NAME"`). A race is drawn under the logic chosen in the
    // generator's list when the line is read, under "Use Logic" among the races of the class
    // chosen in its class list or, with none or "Any" chosen there, of the class this script
    // last queued by name.
    int namedDie(const std::string& what, const std::string& name) {
        // A class needs nothing from the program's windows, so `dice class "NAME"` may come before
        // `start`. It is remembered in namedClass_, which lets a race later on the same line, or
        // on a later line, be worked out for that class.
        if (what == "class") {
            const ClassRow* c = classRow(name);
            if (!c) error("no class is named " + quote(name));
            namedClass_ = c->characterClass;
            return classDrawValue(c->characterClass);
        }
        const Race race = raceNamed(name);
        if (race == Race::None) error("no race is named " + quote(name));
        if (!app_) error("dice race comes after start, once the generator's logic is chosen");
        const int logic = ui().chosenRow(generatorControls.logicList);
        if (logic != kUseLogicRow && logic != kCompleteRandomizationRow)
            error("dice race needs a logic chosen in the generator's list");
        // A class chosen in the list wins over the one queued by name. Row 0 means nothing is
        // chosen, and a row whose text names no class leaves `chosen` null, so both fall back to
        // namedClass_.
        const int listed = ui().chosenRow(generatorControls.classList);
        const ClassRow* chosen = listed > 0 ? classRow(ui().rowText(generatorControls.classList, listed)) : nullptr;
        const ClassCode classCode = chosen ? chosen->characterClass : namedClass_;
        if (logic == kUseLogicRow && classCode == ClassCode::None)
            error(
                "dice race under \"Use Logic\" needs the class: chosen in the generator's class list, or queued "
                "before it by dice class \"NAME\"");
        // A value of 0 says that the draw cannot give this race under this logic and class. It is
        // refused here, with the reason, before it is queued as a die.
        const int value = raceDrawValue(logic, classCode, race);
        if (value == 0)
            error(quote(name) + " is never drawn " +
                  (logic == kUseLogicRow ? "for a " + std::string(classNameOf(classCode)) + " under \"Use Logic\""
                                         : std::string("under \"Complete Randomization\"")));
        return value;
    }

    // A user action: the last action's messages are replaced by this one's.
    tk::Id actOn(const std::string& name) {
        if (ui().exited()) error("the program has ended");
        tk::Id id = control(name);
        if (!ui().isShown(id)) error(name + " is not on screen");
        // Cleared only once the action is known to be possible. Checks and queued answers do not
        // come through here, so several `expect message` lines can read the messages of one
        // action.
        platform_.messages.clear();
        return id;
    }

    // Records the outcome without throwing, so the script goes on after a failed check. Callers
    // build `what` before the call even when the check holds, so that text must be computable in
    // both cases.
    void check(bool ok, const std::string& what) {
        Result& r = *result_;
        if (ok) {
            ++r.passed;
        } else {
            ++r.failed;
            out_ << where(line_->file, line_->number) << ": failed: " << what << "\n";
        }
    }

    // Carries out one line by its first word, and sets result_ first because `check` writes there.
    void step(const Line& line, Result& result) {
        result_ = &result;
        const std::string& cmd = line.words[0];
        if (cmd == "write") {
            arity(3);
            // The files have to be in place when the program starts, since `write` is there to set
            // up the folder it starts in. Binary mode puts the text on disk with the line ends the
            // script gave.
            if (app_) error("write comes before start");
            fs::path path = workFolder_ / text(1);
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text(2);
        } else if (cmd == "seed") {
            arity(2);
            // Only stored here. `start` hands it to the program's random source, so the line has
            // to come before `start`.
            seed_ = static_cast<std::uint64_t>(number(1));
        } else if (cmd == "dice") {
            if (line.words.size() < 2) error("dice takes one or more values");
            for (std::size_t k = 1; k < line.words.size(); ++k) {
                // A bare `class` or `race` takes the quoted word after it as its name, and k then
                // steps over that word. `dice 3 class "NAME" 5` queues three values: the 3, the
                // value for the class, and the 5.
                const bool named = !line.quoted[k] && (arg(k) == "race" || arg(k) == "class");
                const int value = named ? namedDie(arg(k), text(k + 1)) : number(k);
                k += named ? 1 : 0;
                if (app_) app_->random.script(value);
                else dice_.push_back(value);
            }
        } else if (cmd == "start") {
            arity(1);
            if (app_) error("the program is started already");
            app_ = std::make_unique<App>(platform_, workFolder_);
            // Seed, dice and the caller's preparation all come before startProgram, so that
            // anything drawn or read during startup already sees them. The main window is run
            // last, on a program that has finished starting.
            if (seed_) app_->random.seed(*seed_);
            for (int value : dice_) app_->random.script(value);
            dice_.clear();
            if (prepare_) prepare_(*app_);
            startProgram(*app_);
            app_->ui.runMainWindow(mainWindow);
        } else if (cmd == "click") {
            arity(2);
            ui().userClick(actOn(arg(1)));
        } else if (cmd == "type") {
            arity(3);
            tk::Id id = actOn(arg(1));
            if (!tk::isEdit(ui().control(id).kind)) error(arg(1) + " is not an edit box");
            ui().userType(id, text(2));
        } else if (cmd == "choose") {
            arity(3);
            tk::Id id = actOn(arg(1));
            if (!tk::isList(ui().control(id).kind)) error(arg(1) + " is not a list");
            // `choose NAME "TEXT"` chooses the first row that reads TEXT.
            const int row = line.quoted[2] ? rowReading(id, text(2)) : number(2);
            // This test has to come before the range test, which accepts row 0: a text that no row
            // reads also gives 0 and would pass as a row.
            if (line.quoted[2] && row == 0) error("no row of " + arg(1) + " reads " + quote(text(2)));
            if (row < 0 || row > ui().getCount(id)) error("row " + arg(2) + " is not in " + arg(1));
            ui().userChoose(id, row);
        } else if (cmd == "tab") {
            arity(3);
            tk::Id id = actOn(arg(1));
            if (ui().control(id).kind != tk::Kind::TabControl) error(arg(1) + " is not a tab control");
            const auto& items = ui().control(id).children;
            int k = number(2);
            if (k < 1 || k > static_cast<int>(items.size())) error("tab " + arg(2) + " is not in " + arg(1));
            // Tabs count from 1 in a script while the pages are a vector from 0, so tab 1 clicks
            // items[0].
            ui().userClick(items[static_cast<std::size_t>(k - 1)]);
        } else if (cmd == "key" && line.words.size() >= 3 && !line.quoted[2]) {
            // `key NAME KEY [PAGE]`: a key that types no character (Up, Down, Left, Right, Home,
            // End, PageUp, PageDown; PAGE: the rows a page of the list holds, 1 unless given),
            // or Backtab, which only moves the focus back.
            if (line.words.size() != 4) arity(3);
            // The missing quotes brought the line here: `key NAME Up` is a named key, while `key
            // NAME "U"` types a letter and goes to the next branch.
            const auto key = moveKey(arg(2));
            if (!key) error("unknown key " + arg(2));
            const int page = line.words.size() == 4 ? number(3) : 1;
            if (page < 1) error("a page holds a row or more");
            const tk::Id id = actOn(arg(1));
            ui().userMoveKey(id, *key, page);
        } else if (cmd == "key") {
            // `key NAME "C" at K [N]`: an edit's caret stands after its first K characters,
            // with the N after it selected (the way the player left it, by a click or a key).
            std::optional<tk::Caret> caret;
            // `key NAME "x" at 2 3` gives Caret{2, 3}: the caret after the second character with
            // the next three selected. Without the `at` part no caret is passed at all, which
            // differs from a caret at 0.
            if (line.words.size() == 5 || line.words.size() == 6) {
                if (arg(3) != "at" || line.quoted[3]) error("key takes at K [N] after its character");
                caret = tk::Caret{number(4), line.words.size() == 6 ? number(5) : 0};
                if (caret->from < 0 || caret->count < 0) error("a caret stands at 0 or after");
            } else {
                arity(3);
            }
            const std::string& k = text(2);
            // The size is counted in bytes, so a character encoded in several bytes is refused.
            if (k.size() != 1) error("key takes one character");
            tk::Id id = actOn(arg(1));
            if (caret && !tk::isEdit(ui().control(id).kind)) error(arg(1) + " is not an edit box");
            ui().userKey(id, k[0], caret);
        } else if (cmd == "spin") {
            if (line.words.size() != 4) arity(3);
            if (arg(2) != "up" && arg(2) != "down") error("spin takes up or down");
            int times = line.words.size() == 4 ? number(3) : 1;
            if (times < 1) error("spin takes a count of 1 or more");
            // N spins are N single spins, each a user action of its own.
            for (int k = 0; k < times; ++k) {
                // Looked up and tested again for each spin, since the one before may have taken
                // the control off screen. Each spin also clears the messages, so after several
                // spins only those of the last can be checked.
                tk::Id id = actOn(arg(1));
                if (ui().control(id).kind != tk::Kind::UpDown) error(arg(1) + " is not an up-down");
                ui().userSpin(id, arg(2) == "up");
            }
        } else if (cmd == "close") {
            arity(2);
            // A window is tested by being open and not by isShown, so the steps of actOn are
            // repeated here with that one difference.
            tk::Id id = control(arg(1));
            if (ui().control(id).kind != tk::Kind::Window) error(arg(1) + " is not a window");
            if (ui().exited()) error("the program has ended");
            if (!ui().isOpen(id)) error(arg(1) + " is not open");
            platform_.messages.clear();
            ui().userClose(id);
        } else if (cmd == "open") {
            arity(2);
            tk::Id id = control(arg(1));
            if (ui().control(id).kind != tk::Kind::Window) error(arg(1) + " is not a window");
            // Opens the window directly, with no test that a player could reach it, unlike the
            // commands that act on a control on screen.
            platform_.messages.clear();
            ui().openWindow(id);
        } else if (cmd == "answer") {
            arity(2);
            static const std::map<std::string, tk::Answer> answers = {
                {"OK", tk::Answer::Ok}, {"Cancel", tk::Answer::Cancel}, {"Yes", tk::Answer::Yes}, {"No", tk::Answer::No}};
            auto it = answers.find(arg(1));
            if (it == answers.end()) error("answer takes OK, Cancel, Yes or No");
            // Answers are queued ahead of the action that asks for them, and any left at the end
            // of the script are reported by strictEnding.
            platform_.messageAnswers.push_back(it->second);
        } else if (cmd == "printer") {
            arity(2);
            if (arg(1) != "OK" && arg(1) != "Cancel") error("printer takes OK or Cancel");
            // A cancelled printer choice is queued as an empty printer name, and OK as a fixed
            // one.
            platform_.printerAnswers.push_back(arg(1) == "OK" ? "Headless Printer" : "");
        } else if (cmd == "font") {
            // Only a bare Cancel cancels. In quotes it is read as a font name, which then needs
            // its number as well.
            if (line.words.size() == 2 && arg(1) == "Cancel" && !line.quoted[1]) {
                platform_.fontAnswers.push_back(std::nullopt);
            } else {
                arity(3);
                platform_.fontAnswers.push_back(tk::FontChoice{text(1), number(2), 0});
            }
        } else if (cmd == "expect") {
            expect(line);
        } else {
            error("unknown command " + cmd);
        }
    }

    void expect(const Line& line) {
        // Counted before the check is worked out, so a script whose only check fails is not also
        // reported as holding none.
        ++checks_;
        // The words tested below come before control names, and anything else is looked up as a
        // control in expectControl.
        const std::string& what = arg(1);
        if (what == "message") {
            arity(4);
            const auto& shown = platform_.messages;
            bool found = false;
            // Title and text must both match within the same message, exactly. Only messages since
            // the last user action are there to be found.
            for (const auto& m : shown) found = found || (m.title == text(2) && m.text == text(3));
            std::string seen;
            for (const auto& m : shown) seen += " [" + quote(m.title) + " " + quote(m.text) + "]";
            check(found,
                  "no message " + quote(text(2)) + " " + quote(text(3)) + "; shown:" + (seen.empty() ? " none" : seen));
        } else if (what == "no" && line.words.size() >= 3 && arg(2) == "message") {
            arity(3);
            const auto& shown = platform_.messages;
            // The text is built even when the check holds, and front() of an empty vector is
            // undefined, hence the second test of empty().
            check(shown.empty(), "a message was shown: " +
                                     (shown.empty() ? "" : quote(shown.front().title) + " " + quote(shown.front().text)));
        } else if (what == "value") {
            arity(4);
            auto v = readValue(app(), arg(2));
            // A field that cannot be read is a mistake in the script and stops it. A field with
            // another value is a failed check, and the script goes on.
            if (!v) error("unknown field " + arg(2));
            check(*v == text(3), "value " + arg(2) + " is " + quote(*v) + ", expected " + quote(text(3)));
        } else if (what == "file" && line.words.size() == 4 && arg(3) == "exists" && !line.quoted[3]) {
            // With an error code, exists returns false and does not throw, so a path that cannot
            // be examined counts as a missing file.
            std::error_code ec;
            check(fs::exists(workFolder_ / text(2), ec), "no file " + text(2));
        } else if (what == "file") {
            fs::path path = workFolder_ / text(2);
            auto content = readFile(path);
            std::string expected;
            if (line.words.size() == 5 && arg(3) == "same-as" && !line.quoted[3]) {
                auto fixture = readFile(scriptFolder_ / text(4));
                // A missing fixture is an error of the script, while a missing file in the work
                // folder is what the check is there to find and only fails it.
                if (!fixture) error("no fixture " + text(4));
                expected = *fixture;
            } else {
                arity(4);
                expected = text(3);
            }
            check(content && *content == expected,
                  content ? "file " + text(2) + " holds " + quote(*content) + ", expected " + quote(expected)
                          : "no file " + text(2));
        } else if (what == "no" && line.words.size() >= 3 && arg(2) == "file") {
            arity(4);
            std::error_code ec;
            check(!fs::exists(workFolder_ / text(3), ec), "file " + text(3) + " exists");
        } else if (what == "printed") {
            arity(3);
            bool found = false;
            // Searches everything printed so far: unlike the messages, the printed pages are not
            // cleared by a user action here.
            for (const auto& p : platform_.printed) found = found || p.text == text(2);
            check(found, "nothing printed reads " + quote(text(2)));
        } else if (what == "exit") {
            arity(3);
            int code = number(2);
            check(app().ui.exited() && app().ui.exitCode() == code,
                  app().ui.exited() ? "exit code " + std::to_string(app().ui.exitCode())
                                    : "the program is still running");
        } else {
            expectControl(line);
        }
    }

    void expectControl(const Line& line) {
        // Reads the control's state wherever it is, without asking that it be on screen. Only
        // `visible` and `invisible` look at that.
        tk::Id id = control(arg(1));
        const tk::Control& c = ui().control(id);
        const std::string& prop = arg(2);
        if (prop == "text") {
            arity(4);
            check(c.text == text(3), arg(1) + " text is " + quote(c.text) + ", expected " + quote(text(3)));
        } else if (prop == "enabled" || prop == "disabled") {
            arity(3);
            check(c.enabled == (prop == "enabled"), arg(1) + " is " + (c.enabled ? "enabled" : "disabled"));
        } else if (prop == "checked" || prop == "unchecked") {
            arity(3);
            check(c.checked == (prop == "checked"), arg(1) + " is " + (c.checked ? "checked" : "unchecked"));
        } else if (prop == "visible" || prop == "invisible") {
            // The control is on screen: shown, in an open window, on the selected tab page.
            arity(3);
            const bool shown = ui().isShown(id);
            check(shown == (prop == "visible"), arg(1) + " is " + (shown ? "visible" : "invisible"));
        } else if (prop == "open" || prop == "hidden") {
            arity(3);
            if (c.kind != tk::Kind::Window) error(arg(1) + " is not a window");
            // This reads the window's own open flag, so `hidden` means a closed window, while
            // `invisible` also covers a control on a tab page that is not selected.
            check(c.open == (prop == "open"), arg(1) + " is " + (c.open ? "open" : "hidden"));
        } else if (prop == "rows" && line.words.size() == 5 && line.quoted[3]) {
            // `expect NAME rows "TEXT" N`: N of the rows read TEXT.
            int reading = 0;
            for (int k = 1; k <= static_cast<int>(c.rows.size()); ++k) reading += ui().rowText(id, k) == text(3);
            check(reading == number(4), arg(1) + " has " + std::to_string(reading) + " rows reading " + quote(text(3)));
        } else if (prop == "rows") {
            arity(4);
            int n = number(3);
            check(static_cast<int>(c.rows.size()) == n, arg(1) + " has " + std::to_string(c.rows.size()) + " rows");
        } else if (prop == "row") {
            // `expect NAME row last "TEXT"`: the last row, however many there are.
            arity(5);
            const int k = arg(3) == "last" && !line.quoted[3] ? static_cast<int>(c.rows.size()) : number(3);
            std::string row = ui().rowText(id, k);
            check(row == text(4), arg(1) + " row " + arg(3) + " is " + quote(row) + ", expected " + quote(text(4)));
        } else if (prop == "position") {
            arity(4);
            int position = 0;
            // An up-down tied to a buddy control is read through the buddy's number, and its own
            // position counts only when it has none.
            if (c.kind == tk::Kind::ProgressBar) position = c.position;
            else if (c.kind == tk::Kind::UpDown)
                position = c.buddy != 0 ? tk::toWhole(ui().number(c.buddy)) : c.position;
            else error(arg(1) + " is neither a progress bar nor an up-down");
            check(position == number(3), arg(1) + " is at " + std::to_string(position) + ", expected " + arg(3));
        } else if (prop == "tab") {
            arity(4);
            if (c.kind != tk::Kind::TabControl) error(arg(1) + " is not a tab control");
            int k = number(3);
            if (k < 1 || k > static_cast<int>(c.children.size())) error("tab " + arg(3) + " is not in " + arg(1));
            // `selected` serves only the report and stays 0 when no page matches. The check itself
            // compares the ids of the pages.
            int selected = 0;
            for (std::size_t i = 0; i < c.children.size(); ++i)
                if (c.children[i] == c.selectedTab) selected = static_cast<int>(i) + 1;
            check(c.selectedTab == c.children[static_cast<std::size_t>(k - 1)],
                  arg(1) + " has tab " + std::to_string(selected) + " selected");
        } else if (prop == "focus" && line.words.size() == 5 && arg(3) == "caption" && !line.quoted[3]) {
            // `expect WINDOW focus caption "TEXT"`: the focus stands on a control whose caption
            // reads TEXT (a control without a name, found whatever its number).
            if (c.kind != tk::Kind::Window) error(arg(1) + " is not a window");
            const tk::Id focus = ui().focusOf(id);
            const std::string caption = focus != 0 ? ui().control(focus).text : std::string();
            // A window without focus also gives an empty caption, so the focus is tested
            // separately: expecting "" must not pass when nothing has the focus.
            check(focus != 0 && caption == text(4), arg(1) + " has the focus on " + focusName(ui(), focus) +
                                                        " captioned " + quote(caption) + ", expected " + quote(text(4)));
        } else if (prop == "focus") {
            // `expect WINDOW focus NAME`: the control the window's keyboard focus stands on
            // ("none" for none).
            arity(4);
            if (c.kind != tk::Kind::Window) error(arg(1) + " is not a window");
            const std::string name = focusName(ui(), ui().focusOf(id));
            check(name == arg(3), arg(1) + " has the focus on " + name + ", expected " + arg(3));
        } else if (prop == "chosen" && line.words.size() == 4 && line.quoted[3]) {
            // `expect NAME chosen "TEXT"`: the chosen row reads TEXT.
            const std::string chosen = c.chosen > 0 ? ui().rowText(id, c.chosen) : std::string();
            // No chosen row and a chosen row with an empty text both give "", so the row number is
            // tested too. `chosen ""` holds only for a row that is really chosen.
            check(c.chosen > 0 && chosen == text(3),
                  arg(1) + (c.chosen > 0 ? " has " + quote(chosen) + " chosen" : " has no row chosen"));
        } else if (prop == "chosen") {
            arity(4);
            // Since rows count from 1, `chosen 0` checks that no row is chosen.
            check(c.chosen == number(3), arg(1) + " has row " + std::to_string(c.chosen) + " chosen");
        } else {
            (void)line;
            error("unknown check " + prop);
        }
    }

    fs::path workFolder_, scriptFolder_;
    std::ostream& out_;
    // Declared before app_, which is built on it. Members are destroyed in reverse order, so the
    // program goes first and the platform is still there while it does.
    tk::HeadlessPlatform platform_;
    std::unique_ptr<App> app_;
    std::optional<std::uint64_t> seed_;
    std::vector<int> dice_;                   // dice values given before start
    ClassCode namedClass_ = ClassCode::None;  // the class last queued by dice class "NAME"
    std::function<void(App&)> prepare_;
    int checks_ = 0;
    // Points at the caller's line and is set anew by each playLine, so it must not be used between
    // lines. The same holds for result_, set by `step`.
    const Line* line_ = nullptr;
    Result* result_ = nullptr;
};

// A Runner handed out one line at a time, for callers that look at the program between lines or go
// on after a line that failed.
Session::Session(const fs::path& workFolder, const fs::path& scriptFolder, std::ostream& out)
    : runner_(std::make_unique<Runner>(workFolder, scriptFolder, out)) {}
// Defined here, where Runner is a complete type, because the unique_ptr needs that to delete it.
Session::~Session() = default;
bool Session::play(const Line& line, Result& result) { return runner_->playLine(line, result); }
void Session::beforeStart(std::function<void(App&)> prepare) { runner_->beforeStart(std::move(prepare)); }
// To be called once, after the last line, by a caller that played the whole script: it marks the
// result completed without knowing whether a line stopped, then applies the ending rules.
void Session::end(Result& result) {
    result.completed = true;
    runner_->strictEnding(result);
}
// Lets a caller that makes its own checks between lines meet the rule that a script must hold at
// least one.
void Session::countCheck() { runner_->countCheck(); }
// Null until a `start` line has been played.
App* Session::app() { return runner_->program(); }
tk::HeadlessPlatform& Session::platform() { return runner_->platform(); }

Result run(const std::string& script, const fs::path& workFolder, const fs::path& scriptFolder, std::ostream& out) {
    std::vector<ParseError> errors;
    auto lines = parseWithIncludes(script, scriptFolder, errors);
    if (!errors.empty()) {
        for (const auto& e : errors) out << where(e.file, e.line) << ": error: " << e.message << "\n";
        // Nothing is played after a parse error, and each error counts as one failure: three
        // errors give no check passed, three failed, not completed.
        return Result{0, static_cast<int>(errors.size()), false};
    }
    Runner runner(workFolder, scriptFolder, out);
    return runner.play(lines);
}

std::vector<tk::ShownMessage> messagesMet(const std::filesystem::path& folder, const std::filesystem::path& workFolder) {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".scn") scripts.push_back(entry.path());
    // A directory is listed in no set order, so the paths are sorted to give the same messages in
    // the same order on every run.
    std::sort(scripts.begin(), scripts.end());
    std::vector<tk::ShownMessage> found;
    // Two messages are the same only if title, text and buttons all agree, so one text shown once
    // with OK and once with Yes and No is kept twice.
    std::set<std::tuple<std::string, std::string, int>> seen;
    for (const std::filesystem::path& path : scripts) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream script;
        script << in.rdbuf();
        std::vector<ParseError> errors;
        const auto lines = parseWithIncludes(script.str(), folder, errors);
        if (!errors.empty()) continue;
        const std::filesystem::path work = workFolder / path.stem();
        // Each script gets a folder of its own named after it, emptied first so that files of an
        // earlier run cannot change what it meets. Whatever the caller had in that folder is
        // deleted.
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        std::ostringstream quiet;
        Session session(work, folder, quiet);
        Result result;
        for (const Line& line : lines) {
            // The outcome is ignored on purpose: a line that fails does not end the script, as the
            // aim is to meet messages, not to judge the checks.
            session.play(line, result);
            // Read after each line because the next action clears them. Lines that are no action
            // leave them in place, so the same message comes by again and `seen` drops it.
            for (const tk::ShownMessage& m : session.platform().messages)
                if (seen.insert({m.title, m.text, static_cast<int>(m.buttons)}).second) found.push_back(m);
            // Once the program has ended, every further action would only be refused.
            if (session.app() && session.app()->ui.exited()) break;
        }
    }
    return found;
}

}  // namespace qelm::scenario
