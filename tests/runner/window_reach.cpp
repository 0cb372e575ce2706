#include "window_reach.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "app/app.h"
#include "random/generator_window.h"
#include "reopening.h"
#include "sheet/preview_window.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "state_reader.h"
#include "support/headless_platform.h"
#include "toolkit/kinds.h"

namespace qelm::scenario {

namespace fs = std::filesystem;

namespace {

// Brom's road to the Feats window with his three feats taken, and on to the preview by Step
// Five (tests/scenarios/shared); his setting is the reopening table's.
constexpr std::string_view kBromToPreview =
    "include \"shared/brom_road_step_three.scn\"\ninclude \"shared/brom_skills_first.scn\"\n"
    "include \"shared/brom_skills_rest.scn\"\ninclude \"shared/brom_pick_feats.scn\"\n"
    "include \"shared/brom_feats.scn\"\ninclude \"shared/brom_to_step_five.scn\"\n";

// The files below a folder with their bytes, and its folders (no bytes): what a press in a copy
// of the program may change, put back after it.
using FolderContents = std::map<fs::path, std::optional<std::string>>;

FolderContents contentsOf(const fs::path& folder) {
    FolderContents contents;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_directory()) {
            contents.emplace(e.path(), std::nullopt);
        } else {
            std::ifstream in(e.path(), std::ios::binary);
            contents.emplace(e.path(), std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return contents;
}

void putBack(const fs::path& folder, const FolderContents& was) {
    const FolderContents now = contentsOf(folder);
    std::error_code ignored;
    for (const auto& [path, bytes] : now)
        if (!was.contains(path)) fs::remove_all(path, ignored);
    for (const auto& [path, bytes] : was) {
        if (!bytes) {
            fs::create_directories(path, ignored);
        } else if (auto found = now.find(path); found == now.end() || found->second != bytes) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << *bytes;
        }
    }
}

std::set<std::string> openWindows(const tk::Toolkit& ui) {
    std::set<std::string> open;
    for (tk::Id w : ui.windows())
        if (ui.isOpen(w)) open.insert(ui.control(w).name);
    return open;
}

// What a player presses: a control (its click), or a window's close box; the message boxes the
// press meets are answered by `answers` first, then as the headless platform answers them.
struct Press {
    tk::Id control = 0;
    bool closeBox = false;
    std::vector<tk::Answer> answers = {};
};

// Every press a player can make in the program as it stands: each button, menu item, radio
// button, check box and tab of an open window that is shown and enabled (its menus and group
// boxes too), and each open window's close box.
std::vector<Press> pressesOf(const tk::Toolkit& ui) {
    using K = tk::Kind;
    std::vector<Press> presses;
    for (tk::Id w : ui.windows())
        if (ui.isOpen(w)) presses.push_back({w, true});
    for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id) {
        const tk::Control& c = ui.control(id);
        const bool pressed = c.kind == K::PushButton || c.kind == K::MenuItem || c.kind == K::Radio ||
                             c.kind == K::CheckBox || c.kind == K::TabItem;
        // A press runs the program only through the control's click handler: one without runs
        // nothing that could open a window.
        if (!pressed || ui.handlerOf(id, tk::Event::Click).empty() || !ui.isShown(id)) continue;
        bool usable = true;
        for (tk::Id p = id; p != 0 && usable; p = ui.control(p).parent)
            usable = ui.control(p).kind == K::Window || ui.control(p).enabled;
        if (usable) presses.push_back({id, false});
    }
    return presses;
}

std::string answerName(tk::Answer a) {
    switch (a) {
        case tk::Answer::Ok: return "OK";
        case tk::Answer::Cancel: return "Cancel";
        case tk::Answer::Yes: return "Yes";
        case tk::Answer::No: return "No";
    }
    return "?";
}

std::string nameOf(const tk::Toolkit& ui, const Press& press) {
    const tk::Control& c = ui.control(press.control);
    std::string name = press.closeBox
                           ? "the close box of " + c.name
                           : (c.name.empty() ? "\"" + c.text + "\"" : c.name) + " of " + ui.control(c.window).name;
    if (!press.answers.empty()) {
        name += " (its message boxes answered";
        for (tk::Answer a : press.answers) name += " " + answerName(a);
        name += ")";
    }
    return name;
}

// A digest of all a press can change of the program that a later click reads: every value the
// state reader reads, every control as the toolkit holds it, whether the program ended, and the
// files of its folder. A press that leaves it as it was leaves the program where it was, but for
// its random generator, which is put back apart, and the keyboard focus, which a click moves and
// none reads. (64 bits of FNV-1a: two states that differ share one once in 2^64.)
class Digest {
public:
    void add(std::string_view text) {
        for (char c : text) byte(static_cast<unsigned char>(c));
        byte(0);
    }
    void add(long long number) { add(std::string_view(std::to_string(number))); }
    std::uint64_t value() const { return value_; }

private:
    void byte(unsigned char b) { value_ = (value_ ^ b) * 1099511628211ull; }
    std::uint64_t value_ = 14695981039346656037ull;
};

std::uint64_t whereIs(const App& app, const fs::path& folder) {
    Digest d;
    forEachValue(app, [&d](std::string_view path, const std::string& text) {
        d.add(path);
        d.add(text);
    });
    const tk::Toolkit& ui = app.ui;
    for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id) {
        const tk::Control& c = ui.control(id);
        d.add(c.text);
        for (long long n :
             {static_cast<long long>(c.enabled), static_cast<long long>(c.visible), static_cast<long long>(c.open),
              static_cast<long long>(c.checked), static_cast<long long>(c.chosen), static_cast<long long>(c.selectedTab),
              static_cast<long long>(c.position), static_cast<long long>(c.rangeLow),
              static_cast<long long>(c.rangeHigh), static_cast<long long>(c.textLimit), static_cast<long long>(c.buddy),
              static_cast<long long>(c.follower), static_cast<long long>(c.bitmapLoaded),
              static_cast<long long>(c.background.value_or(0)), static_cast<long long>(c.rows.size())})
            d.add(n);
        for (const std::string& row : c.rows) d.add(row);
        d.add(c.hint);
        d.add(c.bitmap);
        if (c.font) {
            d.add(c.font->face);
            d.add(c.font->points);
            d.add(c.font->attributes);
        }
    }
    d.add(static_cast<long long>(ui.exited()));
    for (const auto& [path, bytes] : contentsOf(folder)) {
        d.add(path.string());
        d.add(bytes.value_or("/"));
    }
    return d.value();
}

// What a press did: the windows it opened (not open before), the buttons of each message box it
// met, in order; `changed`: it left the program elsewhere than it was.
struct Outcome {
    std::vector<std::string> opened;
    std::vector<tk::Buttons> boxes;
    bool changed = false;
};

// Makes the presses in turn, as long as each leaves the program where it was, and tells the
// outcome of each to `told`: the last told is that of the press that moved it, or of the last
// press.
void pressWhileUnchanged(App& app, const fs::path& folder, std::span<const Press> presses,
                         const std::function<void(const Outcome&)>& told) {
    auto& platform = dynamic_cast<tk::HeadlessPlatform&>(app.ui.platform());
    const std::uint64_t where = whereIs(app, folder);
    for (const Press& press : presses) {
        platform.messageAnswers.assign(press.answers.begin(), press.answers.end());
        const std::size_t shown = platform.messages.size();
        const std::set<std::string> before = openWindows(app.ui);
        const tk::Random random = app.random;
        if (press.closeBox) app.ui.userClose(press.control);
        else app.ui.userClick(press.control);
        app.random = random;
        platform.messageAnswers.clear();
        Outcome outcome;
        for (const std::string& w : openWindows(app.ui))
            if (!before.contains(w)) outcome.opened.push_back(w);
        for (std::size_t k = shown; k < platform.messages.size(); ++k)
            outcome.boxes.push_back(platform.messages[k].buttons);
        outcome.changed = whereIs(app, folder) != where;
        told(outcome);
        if (outcome.changed) return;
    }
}

// The program in a state, copied for each run of presses (a run ends with a press that moves
// it): played again from nothing by the state's road where that is quick, else (a road that
// checks the DM's password, whose hash takes a good part of a second) copied from the program
// that played the road once, in a child process, the folder's files put back after it. Either
// copy is the program in the same state: the choice changes how long the copies take, never
// what a press finds.
class Copies {
public:
    Copies(const ReachedState& state, const fs::path& folder, const fs::path& scriptFolder)
        : state_(state), folder_(folder), scriptFolder_(scriptFolder) {
        fs::create_directories(folder_);
        const auto start = std::chrono::steady_clock::now();
        fault_ = played_->play(state_.lines);
        byChild_ = std::chrono::steady_clock::now() - start > kQuickRoad;
    }
    // What kept the road from playing: "" when it played.
    const std::string& fault() const { return fault_; }
    // The program as the road left it, before any press.
    const App& played() { return played_->app(); }

    // The outcomes of the presses made in a copy of the program as long as each leaves it where
    // it was (pressWhileUnchanged); `ended`: the copy ended as it should (a copy that did not
    // gives the outcomes of the presses it finished).
    std::vector<Outcome> run(std::span<const Press> presses, bool& ended) {
        std::vector<Outcome> outcomes;
        auto keep = [&outcomes](const Outcome& o) { outcomes.push_back(o); };
        ended = true;
        if (byChild_) return runInChild(presses, ended);
        if (!firstRun_) {
            // A new program in an emptied folder, played to the state again.
            std::error_code ignored;
            for (const fs::directory_entry& e : fs::directory_iterator(folder_)) fs::remove_all(e.path(), ignored);
            copy_ = std::make_unique<HeadlessPlayer>(folder_, scriptFolder_);
            if (!copy_->play(state_.lines).empty()) {
                ended = false;
                return {};
            }
        }
        firstRun_ = false;
        pressWhileUnchanged(copy_ ? copy_->app() : played_->app(), folder_, presses, keep);
        return outcomes;
    }

private:
    static constexpr std::chrono::milliseconds kQuickRoad{100};

    std::vector<Outcome> runInChild(std::span<const Press> presses, bool& ended) {
        const FolderContents was = contentsOf(folder_);
        ended = false;
        int ends[2];
        if (::pipe(ends) != 0) return {};
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            pressWhileUnchanged(played_->app(), folder_, presses, [&](const Outcome& o) {
                std::string said = "press\n";
                for (const std::string& w : o.opened) said += "open " + w + "\n";
                for (tk::Buttons b : o.boxes)
                    said += b == tk::Buttons::YesNoCancel ? "box YesNoCancel\n" : "box OkCancel\n";
                if (o.changed) said += "changed\n";
                for (std::size_t written = 0; written < said.size();) {
                    const ssize_t n = ::write(ends[1], said.data() + written, said.size() - written);
                    if (n <= 0) ::_exit(1);
                    written += static_cast<std::size_t>(n);
                }
            });
            ::_exit(0);  // no destructor, no check of the copy's leaks: the program goes on in the parent
        }
        ::close(ends[1]);
        std::string said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        ::close(ends[0]);
        int status = 0;
        ended = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        putBack(folder_, was);
        std::vector<Outcome> outcomes;
        std::istringstream lines(said);
        for (std::string line; std::getline(lines, line);) {
            if (line == "press") outcomes.emplace_back();
            else if (line == "changed") outcomes.back().changed = true;
            else if (line.starts_with("open ")) outcomes.back().opened.push_back(line.substr(5));
            else
                outcomes.back().boxes.push_back(line == "box YesNoCancel" ? tk::Buttons::YesNoCancel
                                                                          : tk::Buttons::OkCancel);
        }
        return outcomes;
    }

    const ReachedState& state_;
    fs::path folder_, scriptFolder_;
    std::unique_ptr<HeadlessPlayer> played_ = std::make_unique<HeadlessPlayer>(folder_, scriptFolder_);
    std::unique_ptr<HeadlessPlayer> copy_;
    std::string fault_;
    bool byChild_ = false;
    bool firstRun_ = true;
};

// How many of a press's message boxes are answered otherwise in turn.
constexpr std::size_t kBoxesAnsweredOtherwise = 3;

}  // namespace

std::vector<ReachedState> statesPlayersReach() {
    std::vector<ReachedState> states;
    auto add = [&states](std::string name, std::string lines) {
        const bool known =
            std::any_of(states.begin(), states.end(), [&](const ReachedState& s) { return s.lines == lines; });
        if (!known) states.push_back({std::move(name), std::move(lines)});
    };
    const auto characters = characterWindows();
    const std::string newCharacter = "click " + std::string(mainWindowControls.newCharacterItem) + "\n";
    add("the start", "start\n");
    for (const Reopening& row : reopenings())
        add("the start of the road to " + std::string(row.window), std::string(row.setting));
    for (const Reopening& row : reopenings()) {
        const std::string setting(row.setting);
        add("the end of the road to " + std::string(row.window) + ", the first character", setting + row.road);
        if (std::find(characters.begin(), characters.end(), row.window) != characters.end())
            add("the end of the road to " + std::string(row.window) + ", a later character",
                setting + newCharacter + row.road);
    }
    // Brom's setting, the one of the road to Skill Selection.
    const auto skills = std::find_if(reopenings().begin(), reopenings().end(),
                                     [](const Reopening& row) { return row.window == "skillWindow"; });
    const std::string brom(skills->setting);
    add("the preview after Step Five", brom + std::string(kBromToPreview));
    add("the preview's second page after Step Five",
        brom + std::string(kBromToPreview) + "click " + std::string(characterPreviewControls.pageTwoButton) + "\n");
    const std::string generated = "seed 11\nstart\nclick " + std::string(mainWindowControls.createRandomButton) +
                                  "\nchoose " + std::string(generatorControls.logicList) + " 1\nchoose " +
                                  std::string(generatorControls.classList) + " \"Fighter\"\nclick " +
                                  std::string(generatorControls.generateButton) + "\nclick " +
                                  std::string(generatorControls.previewButton) + "\n";
    add("the preview after Generate!", generated);
    add("the preview's second page after Generate!",
        generated + "click " + std::string(characterPreviewControls.pageTwoButton) + "\n");
    return states;
}

WindowsOpened windowsPlayersOpen(std::span<const ReachedState> states, const fs::path& workFolder,
                                 const fs::path& scriptFolder) {
    WindowsOpened result;
    auto found = [&result](const std::string& window, std::string how) {
        const bool known = std::any_of(result.windows.begin(), result.windows.end(),
                                       [&](const WindowOpened& w) { return w.window == window; });
        if (!known) result.windows.push_back({window, std::move(how)});
    };
    int n = 0;
    for (const ReachedState& state : states) {
        Copies copies(state, workFolder / ("state-" + std::to_string(++n)), scriptFolder);
        if (!copies.fault().empty()) {
            result.faults.push_back(state.name + ": the road did not play: " + copies.fault());
            continue;
        }
        const tk::Toolkit& ui = copies.played().ui;
        for (const std::string& w : openWindows(ui)) found(w, "open at " + state.name);
        std::vector<Press> presses = pressesOf(ui);
        for (std::size_t next = 0; next < presses.size();) {
            bool ended = false;
            const std::vector<Outcome> outcomes = copies.run(std::span(presses).subspan(next), ended);
            for (const Outcome& outcome : outcomes) {
                const Press press = presses[next++];
                for (const std::string& w : outcome.opened) found(w, nameOf(ui, press) + ", at " + state.name);
                // The other answers of each box met after those given, the boxes before it
                // answered as they were.
                for (std::size_t box = press.answers.size();
                     box < std::min(outcome.boxes.size(), kBoxesAnsweredOtherwise); ++box) {
                    auto yesNo = [&outcome](std::size_t k) { return outcome.boxes[k] == tk::Buttons::YesNoCancel; };
                    Press other = press;
                    while (other.answers.size() < box)
                        other.answers.push_back(yesNo(other.answers.size()) ? tk::Answer::Yes : tk::Answer::Ok);
                    for (tk::Answer answer : yesNo(box) ? std::vector{tk::Answer::No, tk::Answer::Cancel}
                                                        : std::vector{tk::Answer::Cancel}) {
                        presses.push_back(other);
                        presses.back().answers.push_back(answer);
                    }
                }
            }
            if (!ended) {
                result.faults.push_back("pressing " + nameOf(ui, presses[next]) + ", at " + state.name +
                                        ": the copy of the program did not end as it should");
                ++next;
            }
        }
    }
    return result;
}

}  // namespace qelm::scenario
