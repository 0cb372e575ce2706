// The saves under failing calls and kills: each command that writes files (Format Character
// Sheet over an old sheet, into an empty folder, with fewer pages over more and more over
// fewer; both prints, printed and cancelled; Save preferences; Keep Password over a private
// and a wide file) is run in a child process of its own, on the headless program, beside files
// of the player's at the print copies' names, with
//   - each call of the file layer failing in turn with ENOSPC, EIO, EACCES and EDQUOT, and
//     interrupted (EINTR, made again), failing from there on, and made but reported failed,
//   - a kill before and after each call (after it, the next start has the killed program's
//     process number),
//   - the start that recovers from a kill itself failing or killed at each of its calls,
//   - kills at random moments while sheets of three and two pages are formatted over and over,
//     by one process and by two at once,
//   - two processes formatting the same sheet, and printing the same character, at once,
//   - one process stopped (SIGSTOP) just before each of its calls while another formats or
//     prints wholly, then let go on (SIGCONT),
//   - one process killed after each of its calls while another waits on the folder's lock it
//     held, then formats, prints, or fails to write its journal,
//   - another process holding the sheet folder's lock, and a link, pipe or folder at the
//     journal's name,
//   - a folder at a page's name and, as a second user (when run as root), a "characters" folder
//     of mode 0555, one that is a link to another user's folder, one that is another user's
//     link in a working folder others may write in (1777, 0777, 2775), and another user's
//     journal made to name the player's files in a "characters" folder everyone may write in;
//   - as another user, a format over the player's sheet in a "characters" both may write in,
//     killed or stopped at each of its renames, then both users' starts;
//   - a format and a print held before each call while another user swaps their "characters"
//     for a link to a private folder of the player's;
//   - another user's hard link of a page of the player's they may write in, made the journal
//     and filled with the names of the player's pages (in either earlier form), in group folders
//     and one everyone may write in, then the pages tightened and the page's name removed;
//   - a format killed once its new page 1 is in place, then the page removed and notes of the
//     player's written at its name, at the inode number the page had;
//   - a format killed once its journal is on disk, before page 1 is put aside, and another
//     user's hard link of a page of the player's, or a file of the player's moved in from their
//     folder, put at the name page 1 was to go aside under;
//   - as a second user, a format, a print and the DM's two saves killed after each call under
//     a umask of 0277 and of 0777, then the next start and the same command again;
// after each run the next start is made (start-up's care of its folders) and the disk looked
// at. It counts the runs and every finding: a sheet that is no one save's pages, a file left
// that the program made (temporary, journal, note, proof, print copy), a file of the player's
// touched, a save told as failed whose file is new, a failure told as a save, a failure told
// without its cause, a kept sheet a print changed, a print that found no file, a file whose
// mode widened or changed, a wait on a lock, a blocker not named. The runs are spread over JOBS processes (one a core
// unless given), each in a folder of its own. Usage: qelm-save-faults FOLDER [RANDOM_KILLS] [ROUNDS] [STRIDE] [JOBS]

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "files/files.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "settings/password_lock.h"
#include "sheet/preview_window.h"
#include "sheet/sheet_writer.h"
#include "shell/startup.h"
#include "support/failing_device.h"
#include "support/headless_platform.h"

namespace {

namespace fs = std::filesystem;
using qelm::App;

std::optional<std::string> read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::string& text, fs::perms mode = fs::perms(0644)) {
    std::ofstream(file, std::ios::binary) << text;
    fs::permissions(file, mode);
}

unsigned modeOf(const fs::path& file) {
    struct stat s {};
    return ::stat(file.c_str(), &s) == 0 ? s.st_mode & 0777 : 0;
}

// One of three characters of the same name and number: A and B, Wizards whose three sheet
// pages all differ, and F, a Fighter of two pages (so that a sheet's page count changes).
void makeCharacter(App& app, char which) {
    auto& ch = app.ch;
    ch.identity.characterName = "Bob";
    ch.identity.raceName = "Elf";
    ch.classes.className = which == 'F' ? "Fighter" : "Wizard";
    ch.classes.classCode = qelm::letterOf(which == 'F' ? qelm::ClassCode::Fighter : qelm::ClassCode::Wizard);
    app.session.characterNumber = 1;
    ch.identity.actualAge = which == 'A' ? 120 : which == 'B' ? 130 : 140;
    ch.gear.goldPieces = which == 'A' ? 11 : which == 'B' ? 22 : 33;
    ch.spells.spellsPerDay.level0 = which == 'A' ? 3 : 4;
}

const char* const kPages[] = {"Bob1page1.txt", "Bob1page2.txt", "Bob1page3.txt"};
using Sheet = std::vector<std::optional<std::string>>;  // the three pages, each there or not

struct Started {
    tk::HeadlessPlatform platform;
    App app;
    explicit Started(const fs::path& folder) : app(platform, folder) {
        qelm::startProgram(app);
        app.ui.runMainWindow(qelm::mainWindow);
    }
};

// The start that follows a run, as far as the disk is concerned: start-up's care of its folders.
void nextStart(const fs::path& folder) {
    tk::HeadlessPlatform platform;
    App app(platform, folder);
    qelm::tidySaveFolders(app);
}

// The second user the runs act as, when run as root.
constexpr uid_t kOtherUser = 65534;

// Runs `work` in a process of its own as the second user; gives its process number. Its exit
// code is the one `work` gives, or 100 when the user could not be changed.
pid_t asOtherUser(const std::function<int()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(100);
        ::_exit(work());
    }
    return child;
}

Sheet sheetOf(char which, const fs::path& scratch) {
    Started s(scratch);
    makeCharacter(s.app, which);
    Sheet sheet = {qelm::sheetPage1(s.app.session, s.app.ch, qelm::kPlainSheet),
                   qelm::sheetPage2(s.app.session, s.app.ch, qelm::kPlainSheet), qelm::sheetPage3(s.app.ch)};
    if (which == 'F') sheet[2].reset();
    return sheet;
}

Sheet sheetOnDisk(const fs::path& folder) {
    Sheet sheet;
    for (const char* page : kPages) sheet.push_back(read(folder / "characters" / page));
    return sheet;
}

// The player's own files beside the sheet: a file and a link at print copies' names, and a
// page of another name. No command may touch them.
const std::map<std::string, std::string> kPlayersFiles = {{"characters/Bob1copy1.txt", "the player's copy"},
                                                          {"characters/Bob1page3.txt.bak", "the player's spare page"},
                                                          {"outside.txt", "the player's file a link points to"}};
void putPlayersFiles(const fs::path& folder) {
    for (const auto& [name, text] : kPlayersFiles) write(folder / name, text);
    fs::create_symlink(folder / "outside.txt", folder / "characters" / "Bob1copy2.txt");
}
bool playersFilesIntact(const fs::path& folder) {
    for (const auto& [name, text] : kPlayersFiles)
        if (read(folder / name) != text) return false;
    return fs::is_symlink(folder / "characters" / "Bob1copy2.txt");
}

// What a command told: it worked, it failed, and (for a print) the pages it printed.
struct Told {
    bool saved = false, failed = false, noFileFound = false;
    int printedLines = 0;
};

constexpr int kToldSaved = 1, kToldFailed = 2, kNoFileFound = 4, kPrinted = 8;

constexpr int kToldBusy = 32;  // the failure told was another program's replacement in the folder

bool hasMessage(const tk::HeadlessPlatform& p, std::string_view title) {
    return std::any_of(p.messages.begin(), p.messages.end(), [&](const tk::ShownMessage& m) { return m.title == title; });
}
bool saysSomewhere(const tk::HeadlessPlatform& p, std::string_view text) {
    return std::any_of(p.messages.begin(), p.messages.end(),
                       [&](const tk::ShownMessage& m) { return m.text.find(text) != std::string::npos; });
}

constexpr int kCauseNamed = 64;  // a failure told named the cause of the error that made it

// What a failure made by the error `error` must say, in the player's words.
std::string causeOf(int error) {
    switch (error) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "you have used all the disk space you are allowed";
        case EACCES: return "you may not write in";
        default: return "(" + std::generic_category().message(error) + ")";
    }
}

Told toldByFormat(const tk::HeadlessPlatform& p) {
    return Told{hasMessage(p, "Format Complete"), hasMessage(p, "Unable to Write Character Sheet"), false, 0};
}

Told toldByPrint(const tk::HeadlessPlatform& p) {
    const bool aborted = hasMessage(p, "Print Aborted.") || hasMessage(p, "Print Aborted (Error Code: 101)");
    return Told{!p.printed.empty() || aborted, hasMessage(p, "Unable to Write Character Sheet"),
                hasMessage(p, "uh, oh") || hasMessage(p, "uh oh"), static_cast<int>(p.printed.size())};
}

// What a command told, as its process's exit code.
int exitCodeOf(const Told& t) {
    return (t.saved ? kToldSaved : 0) | (t.failed ? kToldFailed : 0) | (t.noFileFound ? kNoFileFound : 0) |
           (t.printedLines > 0 ? kPrinted : 0);
}

enum class Kind { Format, Print, Settings };

struct Flow {
    std::string name;
    Kind kind;
    std::function<void(const fs::path&)> setUp;  // the files there before
    std::function<void(Started&)> act;           // the command
    std::function<Told(const tk::HeadlessPlatform&)> told;
    Sheet before, after;                  // the sheet there before, and the one a format writes
    std::string file, oldText;            // a settings file and its text before
    unsigned oldMode = 0, savedMode = 0;  // its mode before, and after a save
};

constexpr unsigned kPageMode = 0640;

void putSheet(const fs::path& folder, const Sheet& sheet) {
    for (std::size_t k = 0; k < 3; ++k)
        if (sheet[k]) write(folder / "characters" / kPages[k], *sheet[k], fs::perms(kPageMode));
}

std::vector<Flow> flows(const std::map<char, Sheet>& sheets) {
    const Sheet none(3);
    auto format = [](char which) {
        return [which](Started& s) {
            makeCharacter(s.app, which);
            s.app.ui.openWindow(qelm::characterPreviewWindow);
            s.app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
        };
    };
    auto formatFlow = [&](std::string name, const Sheet& before, char which) {
        return Flow{std::move(name),
                    Kind::Format,
                    [before](const fs::path& f) {
                        putSheet(f, before);
                        putPlayersFiles(f);
                    },
                    format(which),
                    toldByFormat,
                    before,
                    sheets.at(which),
                    {},
                    {},
                    0,
                    0};
    };
    auto print = [](std::string_view item, bool cancelled) {
        return [item, cancelled](Started& s) {
            makeCharacter(s.app, 'B');
            if (cancelled) s.platform.printerAnswers = {""};
            s.app.ui.openWindow(qelm::characterPreviewWindow);
            s.app.ui.userClick(item);
        };
    };
    auto printFlow = [&](std::string name, std::string_view item, bool cancelled) {
        return Flow{std::move(name),
                    Kind::Print,
                    [&sheets](const fs::path& f) {
                        putSheet(f, sheets.at('A'));
                        putPlayersFiles(f);
                    },
                    print(item, cancelled),
                    toldByPrint,
                    sheets.at('A'),
                    sheets.at('A'),
                    {},
                    {},
                    0,
                    0};
    };
    auto settingsTold = [](std::string_view title) {
        return [title](const tk::HeadlessPlatform& p) {
            const bool failed = hasMessage(p, title);
            return Told{!failed, failed, false, 0};
        };
    };
    auto keepPassword = [](Started& s) {
        s.app.work<qelm::PasswordWork>().newPassword = "dragon";
        qelm::keepNewPassword(s.app);
    };
    auto settingsFlow = [&](std::string name, std::string file, std::string oldText, unsigned oldMode,
                            unsigned savedMode, std::function<void(Started&)> act, std::string_view failure) {
        Flow flow{std::move(name), Kind::Settings, {},       std::move(act), settingsTold(failure), none, none, file,
                  oldText,         oldMode,        savedMode};
        flow.setUp = [file, oldText, oldMode](const fs::path& f) { write(f / file, oldText, fs::perms(oldMode)); };
        return flow;
    };
    return {
        formatFlow("format over an old sheet", sheets.at('A'), 'B'),
        formatFlow("format into an empty folder", none, 'B'),
        formatFlow("format fewer pages over more", sheets.at('A'), 'F'),
        formatFlow("format more pages over fewer", sheets.at('F'), 'B'),
        printFlow("print", qelm::characterPreviewControls.printSheetItem, false),
        printFlow("print with fonts", qelm::characterPreviewControls.printWithFontsItem, false),
        printFlow("print cancelled", qelm::characterPreviewControls.printSheetItem, true),
        printFlow("print with fonts cancelled", qelm::characterPreviewControls.printWithFontsItem, true),
        settingsFlow(
            "save preferences", "prefer.vgf", "1\n2\n3\n", 0640, 0640, [](Started& s) { qelm::savePreferences(s.app); },
            "Unable to Save Preferences"),
        settingsFlow("keep password", "pref.vgf", "qmk", 0600, 0600, keepPassword, "Unable to Save Password"),
        settingsFlow("keep password over a wide file", "pref.vgf", "qmk", 0644, 0600, keepPassword,
                     "Unable to Save Password"),
    };
}

void freshFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder / "characters");
}

// Runs the flow in a child: set up, start, then the command with the device made by `device`.
// Returns the child's status; kCauseNamed in it when a message says `cause` (none when empty).
int runChild(const Flow& flow, const fs::path& folder, const std::function<tk::FailingDevice()>& device,
             const std::string& cause = {}) {
    freshFolder(folder);
    flow.setUp(folder);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        Started s(folder);
        tk::FailingDevice d = device();
        tk::setFileDevice(&d);
        flow.act(s);
        tk::setFileDevice(nullptr);
        const bool named = !cause.empty() && saysSomewhere(s.platform, cause);
        ::_exit(exitCodeOf(flow.told(s.platform)) | (d.struck() ? 16 : 0) | (named ? kCauseNamed : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

struct Findings {
    std::map<std::string, int> counts;
    std::vector<std::string> examples;
    void add(const std::string& kind, const std::string& where) {
        if (++counts[kind] <= 3) examples.push_back(kind + ": " + where);
    }
    void add(const Findings& other) {
        for (const auto& [kind, count] : other.counts) counts[kind] += count;
        for (const std::string& example : other.examples)
            if (examples.size() < 60) examples.push_back(example);
    }
    int total() const {
        int n = 0;
        for (const auto& [kind, count] : counts) n += count;
        return n;
    }
};

// The names in a folder; none when there is none.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator e(folder, error), end; !error && e != end; e.increment(error))
        names.insert(e->path().filename().string());
    return names;
}

// Every file below the folder that is not one the user keeps.
std::vector<std::string> leftovers(const fs::path& folder) {
    std::set<std::string> kept = {
        "characters", "characters/Bob1page1.txt", "characters/Bob1page2.txt", "characters/Bob1page3.txt", "prefer.vgf",
        "pref.vgf",   "characters/Bob1copy2.txt"};
    for (const auto& [name, text] : kPlayersFiles) kept.insert(name);
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().lexically_relative(folder).string();
        if (!kept.contains(name)) out.push_back(name);
    }
    return out;
}

// Gives every hidden file the program left the number `to` in place of its own, in its name
// and in the journal's and the notes' texts, their times kept: as if the program killed had had
// the number of the program that starts next (a container's, where every start is process 2).
void renumber(const fs::path& folder, pid_t to) {
    const std::string now = ".qelm" + std::to_string(to) + "-";
    auto numberOf = [](const std::string& name) -> std::optional<std::string> {
        const std::size_t dash = name.find('-');
        if (!name.starts_with(".qelm") || dash == std::string::npos || dash == 5) return std::nullopt;
        const std::string number = name.substr(5, dash - 5);
        if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return number;
    };
    for (const fs::path& dir : {folder, folder / "characters"}) {
        std::error_code error;
        std::set<std::string> numbers;
        const std::vector<fs::directory_entry> entries{fs::directory_iterator(dir, error), fs::directory_iterator()};
        for (const auto& e : entries)
            if (auto number = numberOf(e.path().filename().string())) numbers.insert(*number);
        for (const std::string& number : numbers) {
            const std::string was = ".qelm" + number + "-";
            if (was == now) continue;
            for (const auto& e : entries) {
                const std::string name = e.path().filename().string();
                if (!name.starts_with(".qelm") || !e.is_regular_file(error)) continue;
                auto text = read(e.path());
                struct stat before {};
                if (!text || text->find(was) == std::string::npos || ::stat(e.path().c_str(), &before) != 0) continue;
                for (std::size_t at = text->find(was); at != std::string::npos; at = text->find(was, at + now.size()))
                    text->replace(at, was.size(), now);
                std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << *text;
                // Its times as the program left them: the mark a journal bears is its modification time.
                const timespec times[2] = {before.st_atim, before.st_mtim};
                ::utimensat(AT_FDCWD, e.path().c_str(), times, 0);
            }
            for (const auto& e : entries) {
                const std::string name = e.path().filename().string();
                if (name.starts_with(was)) fs::rename(e.path(), dir / (now + name.substr(was.size())), error);
            }
        }
    }
}

enum class Run { Told, Killed };

// The disk after a run of a flow, and after the next start (made with the leftovers
// renumbered when `reusedNumber`). `excused`: a failure that may leave its files until the
// next start (a removal's, a lock's, an open reported failed that was made). `causeWanted`: a
// failure told must name the cause of the error that made it.
void check(const Flow& flow, const fs::path& folder, int status, Run run, bool reusedNumber, bool excused,
           bool chmodRefused, bool causeWanted, const std::string& where, Findings& findings) {
    const bool killed = run == Run::Killed;
    Told told;
    if (!killed) {
        if (!WIFEXITED(status)) {
            findings.add("the program ended abnormally", where);
            return;
        }
        const int code = WEXITSTATUS(status);
        told = {(code & kToldSaved) != 0, (code & kToldFailed) != 0, (code & kNoFileFound) != 0,
                (code & kPrinted) != 0 ? 1 : 0};
        if (told.saved == told.failed) findings.add("neither success nor failure told, or both", where);
        if (told.failed && causeWanted && (code & kCauseNamed) == 0)
            findings.add("a failure told without its cause", where);
        if (told.noFileFound) findings.add("a print found no file", where);
        if (!excused && !leftovers(folder).empty())
            findings.add("a file left until the next start (" + leftovers(folder).front() + ")", where);
    } else if (WIFEXITED(status)) {
        findings.add("the kill did not come", where);
    }
    if (reusedNumber) renumber(folder, ::getpid());
    nextStart(folder);
    for (const std::string& left : leftovers(folder))
        findings.add("a file left after the next start (" + left + ")", where);
    if (flow.kind != Kind::Settings && !playersFilesIntact(folder))
        findings.add("a file of the player's touched", where);

    const Sheet disk = sheetOnDisk(folder);
    if (flow.kind == Kind::Format) {
        if (disk != flow.before && disk != flow.after) findings.add("a mixed sheet", where);
        if (!killed && told.saved && disk != flow.after) findings.add("a failure told as a save", where);
        if (!killed && told.failed && disk == flow.after && disk != flow.before)
            findings.add("a save told as a failure", where);
    } else if (flow.kind == Kind::Print) {
        if (disk != flow.before) findings.add("a print changed the kept sheet", where);
    } else {
        const fs::path file = folder / flow.file;
        const auto text = read(file);
        const bool isNew = text && *text != flow.oldText;
        if (!text) findings.add("the file is gone", where);
        if (!killed && told.saved && !isNew) findings.add("a failure told as a save", where);
        if (!killed && told.failed && isNew) findings.add("a save told as a failure", where);
        const unsigned mode = modeOf(file), wanted = isNew ? flow.savedMode : flow.oldMode;
        if ((mode & ~wanted) != 0) findings.add("the file's mode widened", where);
        else if (mode != wanted && !chmodRefused) findings.add("the file's mode changed", where);
    }
    if (flow.kind != Kind::Settings)
        for (std::size_t k = 0; k < 3; ++k)
            if (const unsigned mode = modeOf(folder / "characters" / kPages[k]);
                flow.before[k] && mode != 0 && (mode & ~kPageMode) != 0)
                findings.add("a page's mode widened", where);
}

// The calls a command makes when nothing fails, in all and by kind.
struct Calls {
    int total = 0;
    std::map<tk::FileCall, int> perCall;
};

Calls countCalls(const std::function<void(tk::FailingDevice&)>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        auto counting = tk::FailingDevice::counting();
        work(counting);
        std::array<int, tk::kFileCalls.size() + 1> counts{};
        counts[0] = counting.calls();
        for (std::size_t k = 0; k < tk::kFileCalls.size(); ++k) counts[k + 1] = counting.calls(tk::kFileCalls[k]);
        const bool sent = ::write(channel[1], counts.data(), sizeof counts) == static_cast<ssize_t>(sizeof counts);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);  // so that a child that died unheard ends the read
    std::array<int, tk::kFileCalls.size() + 1> counts{};
    const bool got = ::read(channel[0], counts.data(), sizeof counts) == static_cast<ssize_t>(sizeof counts);
    ::waitpid(child, nullptr, 0);
    ::close(channel[0]);
    Calls calls;
    if (!got) return calls;
    calls.total = counts[0];
    for (std::size_t k = 0; k < tk::kFileCalls.size(); ++k) calls.perCall[tk::kFileCalls[k]] = counts[k + 1];
    return calls;
}

// The calls a flow's command makes when nothing fails.
Calls commandCalls(const Flow& flow, const fs::path& folder) {
    return countCalls([&](tk::FailingDevice& counting) {
        freshFolder(folder);
        flow.setUp(folder);
        Started s(folder);
        tk::setFileDevice(&counting);
        flow.act(s);
        tk::setFileDevice(nullptr);
    });
}

// A start in a child of its own, through `device`, on whatever the folder holds.
void startInChild(const fs::path& folder, const std::function<tk::FailingDevice()>& device) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        tk::FailingDevice d = device();
        tk::setFileDevice(&d);
        nextStart(folder);
        tk::setFileDevice(nullptr);
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
}

// Every way a device can strike one run of a command: each call of each kind failing once
// with each error, failing from there on, and made but reported failed.
struct Strike {
    std::string what;
    std::function<tk::FailingDevice()> device;
    tk::FileCall call;
    int error = 0;
    bool reported = false;
    bool persistent = false;  // every later call of the kind fails too
};

std::vector<Strike> strikes(const Calls& calls, std::initializer_list<int> errors, const std::function<bool(int)>& taken) {
    std::vector<Strike> out;
    int k = 0;
    for (tk::FileCall call : tk::kFileCalls)
        for (int nth = 1; nth <= calls.perCall.at(call); ++nth) {
            if (!taken(++k)) continue;
            const std::string name = std::string(tk::fileCallName(call)) + " " + std::to_string(nth);
            for (int error : errors)
                out.push_back({name + " failing with errno " + std::to_string(error),
                               [=] { return tk::FailingDevice::failing(call, nth, error); }, call, error});
            out.push_back({name + " and every later one failing with EIO",
                           [=] { return tk::FailingDevice::failingFrom(call, nth, EIO); }, call, EIO, false, true});
            out.push_back({name + " made but reported failed with EIO",
                           [=] { return tk::FailingDevice::reporting(call, nth, EIO); }, call, EIO, true});
        }
    return out;
}

// --- two programs at once ----------------------------------------------------------------------

// A command one of two programs runs: a format of a character, or a print of it.
struct Command {
    char which;
    bool print;
};

// Runs the command on a started program; gives what it told, as its process's exit code.
int runCommand(Started& s, const Command& command) {
    makeCharacter(s.app, command.which);
    s.platform.messages.clear();
    s.platform.printed.clear();
    s.app.ui.openWindow(qelm::characterPreviewWindow);
    s.app.ui.userClick(command.print ? qelm::characterPreviewControls.printSheetItem
                                     : qelm::characterPreviewControls.formatSheetItem);
    const bool busy = std::any_of(s.platform.messages.begin(), s.platform.messages.end(), [](const tk::ShownMessage& m) {
        return m.text.find("another copy of the program is writing pages") != std::string::npos;
    });
    return exitCodeOf(command.print ? toldByPrint(s.platform) : toldByFormat(s.platform)) | (busy ? kToldBusy : 0);
}

// The folder before two programs run: the sheet of `before` (none for 0) and the player's files.
void prepareTwo(const fs::path& folder, char before, const std::map<char, Sheet>& sheets) {
    freshFolder(folder);
    if (before != 0) putSheet(folder, sheets.at(before));
    putPlayersFiles(folder);
}

// A program of two that ran its command (its wait status given), and what failure it may tell:
// none, one because the other held the folder's lock past the wait, or any (the run makes it fail).
enum class Excuse { None, Busy, Any };
struct Ran {
    Command command;
    int status;
    Excuse excuse;
};

// The disk after two programs ran their commands at once, and after the next start: every
// program that ran told a save or a failure, a failure only as excused, the sheet is the one
// of a format that told a save (the one there before when none did, or that of a format
// killed part way, which may have finished), nothing the programs made is left, and the
// player's files are as they were.
void checkTwo(const std::vector<Ran>& ran, const std::vector<Command>& killed, char before,
              const std::map<char, Sheet>& sheets, const fs::path& folder, const std::string& where, Findings& findings) {
    nextStart(folder);
    std::vector<Sheet> told, formatted, unfinished;
    for (const Command& command : killed)
        if (!command.print) unfinished.push_back(sheets.at(command.which));
    for (const auto& [command, status, excuse] : ran) {
        if (!WIFEXITED(status)) {
            findings.add("the program ended abnormally", where);
            continue;
        }
        const int code = WEXITSTATUS(status);
        const bool saved = (code & kToldSaved) != 0, failed = (code & kToldFailed) != 0;
        if (saved == failed) findings.add("neither success nor failure told, or both", where);
        if ((code & kNoFileFound) != 0) findings.add("a print found no file", where);
        if (failed && excuse != Excuse::Any && !(excuse == Excuse::Busy && (code & kToldBusy) != 0))
            findings.add(command.print ? "a print failed while another program worked"
                                       : "a format told as failed while another program worked",
                         where);
        if (!command.print) formatted.push_back(sheets.at(command.which));
        if (!command.print && saved) told.push_back(sheets.at(command.which));
    }
    const Sheet disk = sheetOnDisk(folder);
    const Sheet old = before != 0 ? sheets.at(before) : Sheet(3);
    auto among = [&disk](const std::vector<Sheet>& some) {
        return std::find(some.begin(), some.end(), disk) != some.end();
    };
    if (disk != old && !among(formatted) && !among(unfinished)) findings.add("a mixed sheet", where);
    else if (!told.empty() && !among(told)) findings.add("a failure told as a save", where);
    else if (told.empty() && disk != old && !among(unfinished)) findings.add("a save told as a failure", where);
    if (!playersFilesIntact(folder)) findings.add("a file of the player's touched", where);
    for (const std::string& left : leftovers(folder))
        findings.add("a file left after the next start (" + left + ")", where);
}

// Two programs started in the folder at once, each running `work` (given its started program
// and which of the two it is, 0 or 1) as soon as both are up; gives their process numbers.
std::array<pid_t, 2> startTwo(const fs::path& folder, const std::function<int(Started&, int)>& work) {
    std::array<pid_t, 2> programs{-1, -1};
    int ready[2], go[2];
    if (::pipe(ready) != 0) return programs;
    if (::pipe(go) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return programs;
    }
    std::fflush(nullptr);
    for (int k = 0; k < 2; ++k) {
        programs[static_cast<std::size_t>(k)] = ::fork();
        if (programs[static_cast<std::size_t>(k)] == 0) {
            Started s(folder);
            char x = 0;
            if (::write(ready[1], "r", 1) != 1 || ::read(go[0], &x, 1) != 1) ::_exit(100);
            ::_exit(work(s, k));
        }
    }
    char x[2];
    const bool up = ::read(ready[0], x, 1) == 1 && ::read(ready[0], x + 1, 1) == 1;
    if (!up || ::write(go[1], "gg", 2) != 2) {
        ::kill(programs[0], SIGKILL);
        ::kill(programs[1], SIGKILL);
    }
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
    return programs;
}

// Two programs running their commands at once (the second after `delayMicroseconds`); gives
// their wait statuses.
std::array<int, 2> atOnce(const fs::path& folder, const Command& first, const Command& second,
                          unsigned delayMicroseconds) {
    const auto programs = startTwo(folder, [&](Started& s, int k) {
        if (k == 1) ::usleep(delayMicroseconds);
        return runCommand(s, k == 0 ? first : second);
    });
    std::array<int, 2> statuses{};
    for (std::size_t k = 0; k < 2; ++k) ::waitpid(programs[k], &statuses[k], 0);
    return statuses;
}

// A program started in the folder that runs `command` through the device `device` makes in it
// (none for nullptr); gives its process number. Its exit code is what the command told.
pid_t startRunning(const fs::path& folder, const Command& command,
                   const std::function<std::unique_ptr<tk::FileDevice>()>& device) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        Started s(folder);
        const std::unique_ptr<tk::FileDevice> through = device ? device() : nullptr;
        tk::setFileDevice(through.get());
        const int code = runCommand(s, command);
        tk::setFileDevice(nullptr);
        ::_exit(code);
    }
    return child;
}

// The first program stopped (SIGSTOP) just before its `nth` call of the file layer, the second
// run wholly meanwhile, then the first let go on (SIGCONT); gives their wait statuses.
std::array<int, 2> oneStopped(const fs::path& folder, const Command& first, const Command& second, int nth) {
    const pid_t stopped = startRunning(folder, first, [nth] {
        auto device = std::make_unique<tk::FailingDevice>(tk::FailingDevice::stopping(nth, false));
        device->stop = [] { ::raise(SIGSTOP); };
        return device;
    });
    std::array<int, 2> statuses{};
    ::waitpid(stopped, &statuses[0], WUNTRACED);
    const bool held = WIFSTOPPED(statuses[0]);
    ::waitpid(startRunning(folder, second, {}), &statuses[1], 0);
    if (held) {
        ::kill(stopped, SIGCONT);
        ::waitpid(stopped, &statuses[0], 0);
    }
    return statuses;
}

// One program killed after its `nth` call while another waits on the folder's lock: the first
// runs its format up to the folder's lock (its `lock`-th lock, the last of a format) and is
// stopped there; the second starts and runs its command until it waits on that lock (or to its
// end: a print takes none), having opened the folder's journal before the first wrote it; the
// first goes on and is killed after its call `nth` (before its lock when `nth` comes first),
// and the second then takes the lock. `failWrite`: the second's write of that number fails
// (its journal's, the last of a format), 0 for none. Gives their wait statuses.
std::array<int, 2> oneKilledAnotherWaiting(const fs::path& folder, const Command& first, const Command& second,
                                           int lock, int nth, int failWrite) {
    const pid_t killed = startRunning(folder, first, [lock, nth] {
        auto device = std::make_unique<tk::ScriptedDevice>();
        device->onAfter = [lock, nth](const tk::ScriptedDevice::Call& call) {
            if (call.kind == tk::FileCall::Lock && call.ofKind == lock) ::raise(SIGSTOP);
            if (call.ofAll == nth) ::kill(::getpid(), SIGKILL);
        };
        return device;
    });
    std::array<int, 2> statuses{};
    ::waitpid(killed, &statuses[0], WUNTRACED);
    const bool held = WIFSTOPPED(statuses[0]);
    int waiting[2];
    if (::pipe(waiting) != 0) {
        ::kill(killed, SIGKILL);
        ::waitpid(killed, &statuses[0], 0);
        return {statuses[0], -1};
    }
    const pid_t other = startRunning(folder, second, [&waiting, failWrite] {
        ::close(waiting[0]);
        auto device = std::make_unique<tk::ScriptedDevice>();
        device->onLockWait = [fd = waiting[1]] {
            if (::write(fd, "w", 1) != 1) ::_exit(100);
            ::close(fd);
        };
        device->onBefore = [failWrite](const tk::ScriptedDevice::Call& call) {
            return call.kind == tk::FileCall::Write && call.ofKind == failWrite ? ENOSPC : 0;
        };
        return device;
    });
    ::close(waiting[1]);
    char x = 0;
    [[maybe_unused]] const ssize_t begun = ::read(waiting[0], &x, 1);  // a wait begun, or (0) the program's end
    ::close(waiting[0]);
    if (held) {
        ::kill(killed, SIGCONT);
        ::waitpid(killed, &statuses[0], 0);
    }
    ::waitpid(other, &statuses[1], 0);
    return statuses;
}

// --- the runs spread over processes -------------------------------------------------------------

// What a share of the runs found, and what they counted.
struct Tally {
    std::map<std::string, long> counts;
    Findings findings;
};

using Job = std::function<void(const fs::path& folder, Tally& tally)>;

// The disk after kills at random moments of formats, and after the next start (made with the
// leftovers renumbered when `reusedNumber`): a whole sheet, one of the three or none, the
// player's files as they were and nothing the programs made. `counted` names the runs' counts.
void checkRandomKills(const fs::path& folder, const std::map<char, Sheet>& sheets, bool reusedNumber,
                      const std::string& counted, const std::string& where, Tally& tally) {
    std::error_code none;
    if (fs::file_size(folder / "characters" / ".qelm-replace.journal", none) > 0 && !none)
        tally.counts[counted + " interrupting"] += 1;
    if (reusedNumber) renumber(folder, ::getpid());
    nextStart(folder);
    const Sheet disk = sheetOnDisk(folder);
    if (disk != sheets.at('A') && disk != sheets.at('B') && disk != sheets.at('F') && disk != Sheet(3))
        tally.findings.add("a mixed sheet", where);
    else tally.counts[counted + " whole"] += 1;
    if (!playersFilesIntact(folder)) tally.findings.add("a file of the player's touched", where);
    for (const std::string& left : leftovers(folder))
        tally.findings.add("a file left after the next start (" + left + ")", where);
}

void writeTally(const fs::path& file, const Tally& tally) {
    std::ofstream out(file, std::ios::binary);
    for (const auto& [name, count] : tally.counts) out << "c\t" << name << '\t' << count << '\n';
    for (const auto& [kind, count] : tally.findings.counts) out << "f\t" << kind << '\t' << count << '\n';
    for (const std::string& example : tally.findings.examples) out << "e\t" << example << '\n';
}

std::optional<Tally> readTally(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Tally tally;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t'), last = line.rfind('\t');
        if (line.starts_with("e\t")) tally.findings.examples.push_back(line.substr(2));
        else if (tab != std::string::npos && last > tab) {
            const std::string name = line.substr(tab + 1, last - tab - 1);
            const long count = std::stol(line.substr(last + 1));
            if (line.starts_with("c\t")) tally.counts[name] += count;
            else tally.findings.counts[name] += static_cast<int>(count);
        }
    }
    return tally;
}

// Runs the jobs in `workers` processes, each in a folder of its own below `base` and each
// taking the next job no one has taken, and gives what they found together.
Tally runJobs(const std::vector<Job>& jobs, const fs::path& base, int workers) {
    void* shared =
        ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Tally all;
    if (shared == MAP_FAILED) {
        all.findings.add("the runs could not be shared out", "mmap");
        return all;
    }
    auto* next = new (shared) std::atomic<std::size_t>(0);
    std::vector<pid_t> pids;
    std::fflush(nullptr);
    for (int w = 0; w < workers; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            Tally tally;
            const fs::path folder = base / ("run" + std::to_string(w));
            for (std::size_t k = next->fetch_add(1); k < jobs.size(); k = next->fetch_add(1)) jobs[k](folder, tally);
            writeTally(base / ("tally" + std::to_string(w)), tally);
            std::fflush(nullptr);
            ::_exit(0);
        }
        pids.push_back(pid);
    }
    for (std::size_t w = 0; w < pids.size(); ++w) {
        int status = 0;
        ::waitpid(pids[w], &status, 0);
        const auto tally = readTally(base / ("tally" + std::to_string(w)));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !tally) {
            all.findings.add("a process running a share of the runs ended abnormally", "worker " + std::to_string(w));
            continue;
        }
        for (const auto& [name, count] : tally->counts) all.counts[name] += count;
        all.findings.add(tally->findings);
    }
    ::munmap(shared, sizeof(std::atomic<std::size_t>));
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qelm-save-faults FOLDER [RANDOM_KILLS] [ROUNDS] [STRIDE] [JOBS]\n");
        return 2;
    }
    const fs::path base = fs::absolute(argv[1]);
    const int randomKills = argc > 2 ? std::stoi(argv[2]) : 300;
    const int rounds = argc > 3 ? std::stoi(argv[3]) : 200;
    // Every STRIDE-th call only (each call unless given), for a quick run. Each command starts
    // from a call of its own (the first, the second ...), so that commands that begin alike (the
    // four prints) together reach each of their first calls however large the stride.
    const int stride = argc > 4 ? std::max(1, std::stoi(argv[4])) : 1;
    // The processes the runs are spread over (one a core unless given).
    const int workers =
        argc > 5 ? std::max(1, std::stoi(argv[5])) : static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    int command = 0;  // the n-th command planned starts from its n-th call (counted round the stride)
    auto taken = [stride, &command](int nth) { return (nth - 1) % stride == (command - 1) % stride; };
    fs::remove_all(base);
    fs::create_directories(base / "scratch" / "characters");
    // The runs as another user go through it to their folders.
    fs::permissions(base, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    std::map<char, Sheet> sheets;
    for (char which : {'A', 'B', 'F'}) sheets[which] = sheetOf(which, base / "scratch");
    const fs::path counted = base / "counted";  // where the calls of each command are counted
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Flow> allFlows = flows(sheets);
    std::vector<Job> jobs;
    std::vector<std::string> plan;  // what is run, a line each, printed with the findings

    // Each call of each command failing in every way, and a kill before and after each call;
    // after the call, the next start is made as a program with the killed one's process number.
    int faultRuns = 0, killRuns = 0;
    for (const Flow& flow : allFlows) {
        const Calls calls = commandCalls(flow, counted);
        int flowFaults = 0, flowKills = 0;
        ++command;
        for (const Strike& strike : strikes(calls, {ENOSPC, EIO, EACCES, EDQUOT, EINTR}, taken)) {
            jobs.emplace_back([&flow, strike](const fs::path& folder, Tally& tally) {
                const int status = runChild(flow, folder, strike.device, causeOf(strike.error));
                // A failed removal or lock, an open made but reported failed, or a call that fails
                // from there on (so that undoing fails too) may leave its file until the next start.
                const bool excused = strike.call == tk::FileCall::Unlink || strike.call == tk::FileCall::Lock ||
                                     strike.persistent || (strike.reported && strike.call == tk::FileCall::Open);
                check(flow, folder, status, Run::Told, false, excused,
                      strike.call == tk::FileCall::Chmod && !strike.reported, true, flow.name + ", " + strike.what,
                      tally.findings);
            });
            ++flowFaults;
        }
        for (int nth = 1; nth <= calls.total; ++nth)
            for (bool afterTheCall : {false, true}) {
                if (!taken(nth)) continue;
                jobs.emplace_back([&flow, nth, afterTheCall](const fs::path& folder, Tally& tally) {
                    const std::string where = flow.name + ", killed " + (afterTheCall ? "after" : "before") + " call " +
                                              std::to_string(nth) + (afterTheCall ? ", its number reused" : "");
                    const int status =
                        runChild(flow, folder, [=] { return tk::FailingDevice::stopping(nth, afterTheCall); });
                    check(flow, folder, status, Run::Killed, afterTheCall, false, false, false, where, tally.findings);
                });
                ++flowKills;
            }
        char line[200];
        std::snprintf(line, sizeof line, "%-28s %3d calls: %4d failing-call runs, %4d kill runs", flow.name.c_str(),
                      calls.total, flowFaults, flowKills);
        plan.emplace_back(line);
        faultRuns += flowFaults;
        killRuns += flowKills;
    }

    // The start that recovers from a kill, itself failing or killed at each of its calls: the
    // start after it still finds a whole sheet, the player's files and nothing else. With a
    // stride, the start after a kill point fails or is killed at every STRIDE-th of its calls,
    // the kill points taken in turn starting from its first, second ... call, so that together
    // they still reach each call of the start.
    std::vector<std::string> recovering;
    for (const Flow& flow : allFlows) {
        if (flow.name != "format over an old sheet" && flow.name != "format fewer pages over more" &&
            flow.name != "print" && flow.name != "print cancelled")
            continue;
        recovering.push_back(flow.name);
        const Calls calls = commandCalls(flow, counted);
        ++command;
        for (int nth = 1; nth <= calls.total; ++nth) {
            if (!taken(nth)) continue;
            const int turn = ((nth - 1) / stride) % stride;
            auto inTurn = [stride, turn](int j) { return (j - 1) % stride == turn; };
            jobs.emplace_back([&flow, nth, inTurn](const fs::path& folder, Tally& tally) {
                tally.counts["kill points " + flow.name] += 1;
                auto kill = [&flow, &folder, nth] {
                    return runChild(flow, folder, [=] { return tk::FailingDevice::stopping(nth, true); });
                };
                kill();
                const Calls startCalls = countCalls([&](tk::FailingDevice& counting) {
                    tk::setFileDevice(&counting);
                    nextStart(folder);
                    tk::setFileDevice(nullptr);
                });
                std::vector<Strike> inStart = strikes(startCalls, {EIO}, inTurn);
                for (int j = 1; j <= startCalls.total; ++j)
                    if (inTurn(j))
                        inStart.push_back({"killed after its call " + std::to_string(j),
                                           [=] { return tk::FailingDevice::stopping(j, true); }, tk::FileCall::Open});
                for (const Strike& strike : inStart) {
                    const int status = kill();
                    startInChild(folder, strike.device);
                    const std::string where =
                        flow.name + ", killed after call " + std::to_string(nth) + ", the next start's " + strike.what;
                    check(flow, folder, status, Run::Killed, false, false, false, false, where, tally.findings);
                    tally.counts["recovering runs " + flow.name] += 1;
                    tally.counts[strike.what.starts_with("killed") ? "start kills" : "start faults"] += 1;
                }
            });
        }
    }

    // Kills at random moments while one program formats A, F and B in turn, over and over.
    for (int k = 0; k < randomKills; ++k)
        jobs.emplace_back([k, &sheets](const fs::path& folder, Tally& tally) {
            std::mt19937 random(20261214U + static_cast<unsigned>(k));
            const char kTurns[] = {'A', 'F', 'B'};
            prepareTwo(folder, 0, sheets);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                Started s(folder);
                s.app.ui.openWindow(qelm::characterPreviewWindow);
                for (int n = 0;; ++n) {
                    makeCharacter(s.app, kTurns[n % 3]);
                    s.app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
                }
            }
            ::usleep(std::uniform_int_distribution<unsigned>(5000, 60000)(random));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            checkRandomKills(folder, sheets, k % 2 == 1, "random kills", "random kill " + std::to_string(k + 1), tally);
        });

    // As many runs of two programs formatting at once, the Wizard B and the Fighter over and over
    // over no sheet, the Wizard A's or the Fighter's, one killed at a random moment and the other
    // a moment later: whatever either was doing, the next start finds a whole sheet.
    for (int k = 0; k < randomKills; ++k)
        jobs.emplace_back([k, &sheets](const fs::path& folder, Tally& tally) {
            std::mt19937 random(20270101U + static_cast<unsigned>(k));
            const char before = k % 3 == 0 ? 0 : k % 3 == 1 ? 'A' : 'F';
            prepareTwo(folder, before, sheets);
            const auto programs = startTwo(folder, [](Started& s, int which) {
                for (;;) runCommand(s, Command{which == 0 ? 'B' : 'F', false});
                return 0;
            });
            const std::size_t first = random() % 2;
            ::usleep(std::uniform_int_distribution<unsigned>(0, 40000)(random));
            ::kill(programs[first], SIGKILL);
            ::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
            ::kill(programs[1 - first], SIGKILL);
            for (pid_t program : programs) ::waitpid(program, nullptr, 0);
            checkRandomKills(folder, sheets, false, "random kills of two",
                             "two programs killed at random, run " + std::to_string(k + 1), tally);
        });

    // Two programs at once, `rounds` runs each: formatting the same sheet (a Wizard's three pages
    // and a Fighter's two) over none, the Wizard's or the Fighter's, and printing the same
    // character beside the player's files; the second starts its command up to 2 ms after.
    const Command wizard{'A', false}, fighter{'F', false}, printing{'B', true};
    for (bool print : {false, true})
        for (int k = 0; k < rounds; ++k)
            jobs.emplace_back([=, &sheets](const fs::path& folder, Tally& tally) {
                const char before = k % 3 == 0 ? 0 : k % 3 == 1 ? 'A' : 'F';
                const Command first = print ? printing : wizard, second = print ? printing : fighter;
                prepareTwo(folder, print ? 'A' : before, sheets);
                std::mt19937 random(7U + static_cast<unsigned>(k));
                const auto statuses =
                    atOnce(folder, first, second, std::uniform_int_distribution<unsigned>(0, 2000)(random));
                const std::string where = std::string(print ? "two programs printing" : "two programs formatting") +
                                          ", run " + std::to_string(k + 1);
                const int found = tally.findings.total();
                checkTwo({{first, statuses[0], Excuse::None}, {second, statuses[1], Excuse::None}}, {},
                         print ? 'A' : before, sheets, folder, where, tally.findings);
                tally.counts[print ? "runs printing" : "runs formatting"] += 1;
                if (tally.findings.total() > found)
                    tally.counts[print ? "runs printing found" : "runs formatting found"] += 1;
            });

    // One program stopped just before each of its calls while another runs its command wholly,
    // then let go on: formats of sheets of two and three pages, formats and prints, prints.
    struct Pair {
        std::string name;
        Command first, second;
        char before;
    };
    const Pair pairs[] = {
        {"a Fighter's format stopped, a Wizard's run", fighter, wizard, 0},
        {"a Wizard's format stopped, a Fighter's run", wizard, fighter, 'F'},
        {"a Fighter's format stopped, another run", fighter, fighter, 'A'},
        {"a format stopped, a print run", fighter, printing, 'A'},
        {"a print stopped, a format run", printing, fighter, 'A'},
        {"a print stopped, another run", printing, printing, 'A'},
    };
    // The calls a command makes over the sheet of `before` when nothing fails.
    auto callsOf = [&](const Command& run, char before) {
        return countCalls([&](tk::FailingDevice& counting) {
            prepareTwo(counted, before, sheets);
            Started s(counted);
            tk::setFileDevice(&counting);
            runCommand(s, run);
            tk::setFileDevice(nullptr);
        });
    };
    int stoppedRuns = 0;
    for (const Pair& pair : pairs) {
        const Calls calls = callsOf(pair.first, pair.before);
        // At every call whatever the stride: they are few, and a stop at one call of many (just
        // before the journal's open) is the one that mixed a sheet.
        int runs = 0;
        for (int nth = 1; nth <= calls.total; ++nth) {
            jobs.emplace_back([pair, nth, &sheets](const fs::path& folder, Tally& tally) {
                prepareTwo(folder, pair.before, sheets);
                const auto statuses = oneStopped(folder, pair.first, pair.second, nth);
                checkTwo({{pair.first, statuses[0], Excuse::Busy}, {pair.second, statuses[1], Excuse::Busy}}, {},
                         pair.before, sheets, folder, pair.name + ", stopped before call " + std::to_string(nth),
                         tally.findings);
            });
            ++runs;
        }
        char line[200];
        std::snprintf(line, sizeof line, "%-44s %3d calls: %4d runs", pair.name.c_str(), calls.total, runs);
        plan.emplace_back(line);
        stoppedRuns += runs;
    }

    // A Wizard's format over the old sheet killed after each of its calls while another program
    // waits on the folder's lock, which it took as the format began, then formats a Fighter,
    // prints, or formats and fails to write its journal: the second puts back what the first
    // left before its own work, whatever it saw before it waited.
    const Command killedFormat{'B', false};
    const Calls killedCalls = callsOf(killedFormat, 'A');
    const int journalLock = killedCalls.perCall.at(tk::FileCall::Lock);  // a format's last lock is the journal's
    const int journalWrite = callsOf(fighter, 'A').perCall.at(tk::FileCall::Write);  // and its last write
    struct Waiting {
        std::string name;
        Command command;
        int failWrite;
    };
    const Waiting waitings[] = {
        {"a Wizard's format killed, a Fighter's waiting", fighter, 0},
        {"a Wizard's format killed, a print waiting", printing, 0},
        {"a Wizard's format killed, a failing one waiting", fighter, journalWrite},
    };
    int raceRuns = 0;
    for (const Waiting& waiting : waitings) {
        ++command;
        int runs = 0;
        for (int nth = 1; nth <= killedCalls.total; ++nth) {
            if (!taken(nth)) continue;
            jobs.emplace_back([waiting, killedFormat, nth, journalLock, &sheets](const fs::path& folder, Tally& tally) {
                prepareTwo(folder, 'A', sheets);
                const auto statuses =
                    oneKilledAnotherWaiting(folder, killedFormat, waiting.command, journalLock, nth, waiting.failWrite);
                const std::string where = waiting.name + ", killed after call " + std::to_string(nth);
                if (!WIFSIGNALED(statuses[0])) tally.findings.add("the kill did not come", where);
                checkTwo({{waiting.command, statuses[1], waiting.failWrite != 0 ? Excuse::Any : Excuse::Busy}},
                         {killedFormat}, 'A', sheets, folder, where, tally.findings);
            });
            ++runs;
        }
        char line[200];
        std::snprintf(line, sizeof line, "%-44s %3d calls: %4d runs", waiting.name.c_str(), killedCalls.total, runs);
        plan.emplace_back(line);
        raceRuns += runs;
    }

    // Another program holding the sheet folder's lock: the start does not wait on it, and a
    // format gives up within two seconds with a message.
    jobs.emplace_back([&sheets](const fs::path& folder, Tally& tally) {
        Findings& findings = tally.findings;
        freshFolder(folder);
        putSheet(folder, sheets.at('A'));
        int ready[2];
        if (::pipe(ready) != 0) return;
        std::fflush(nullptr);
        const pid_t holder = ::fork();
        if (holder == 0) {
            const int fd = ::open((folder / "characters" / ".qelm-replace.journal").c_str(), O_RDWR | O_CREAT, 0600);
            if (::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1) ::_exit(1);
            ::pause();
        }
        char x = 0;
        if (::read(ready[0], &x, 1) != 1) findings.add("the lock could not be held", "a held lock");
        using Clock = std::chrono::steady_clock;
        auto from = Clock::now();
        Started s(folder);
        if (Clock::now() - from > std::chrono::seconds(1))
            findings.add("a start waited on another program's lock", "a held lock");
        makeCharacter(s.app, 'B');
        s.app.ui.openWindow(qelm::characterPreviewWindow);
        from = Clock::now();
        s.app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
        if (Clock::now() - from > std::chrono::milliseconds(2500))
            findings.add("a format waited long on another program's lock", "a held lock");
        if (!hasMessage(s.platform, "Unable to Write Character Sheet"))
            findings.add("a format under another program's lock told no failure", "a held lock");
        if (sheetOnDisk(folder) != sheets.at('A')) findings.add("a mixed sheet", "a held lock");
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
    });

    // A link, a pipe or a folder at the journal's name: the start still removes what a killed
    // program left, and a format names what is in the way.
    for (std::string blocker : {"a link", "a pipe", "a folder"})
        jobs.emplace_back([blocker, &allFlows](const fs::path& folder, Tally& tally) {
            const Flow& prefs = *std::find_if(allFlows.begin(), allFlows.end(),
                                              [](const Flow& f) { return f.name == "save preferences"; });
            runChild(prefs, folder, [] { return tk::FailingDevice::stopping(3, true); });  // a temporary left
            const fs::path journal = folder / ".qelm-replace.journal";
            if (blocker == "a link") fs::create_symlink(folder / "elsewhere", journal);
            if (blocker == "a pipe") ::mkfifo(journal.c_str(), 0600);
            if (blocker == "a folder") fs::create_directory(journal);
            fs::remove(folder / "characters");  // the pages go into the working folder
            const std::string where = blocker + " at the journal's name";
            Started s(folder);
            for (const std::string& left : leftovers(folder))
                if (left != ".qelm-replace.journal" && left != "outside.txt")
                    tally.findings.add("a file left after the start (" + left + ")", where);
            makeCharacter(s.app, 'B');
            s.app.ui.openWindow(qelm::characterPreviewWindow);
            s.app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
            const bool named =
                std::any_of(s.platform.messages.begin(), s.platform.messages.end(), [&](const tk::ShownMessage& m) {
                    return m.text.find("there is " + blocker + " at \".qelm-replace.journal\"") != std::string::npos;
                });
            if (!named) tally.findings.add("what stands in the journal's way is not named", where);
        });

    // What stands where a format would write, each failure said as it is: a folder at a page's
    // name; as another user (root only can act as one), a "characters" folder of mode 0555 and
    // a link to a folder of another user's; and another user's journal, made to name the
    // player's files, in a "characters" folder everyone may write in.
    auto formatB = [](Started& s) {
        makeCharacter(s.app, 'B');
        s.app.ui.openWindow(qelm::characterPreviewWindow);
        s.app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
    };
    jobs.emplace_back([&sheets, formatB](const fs::path& folder, Tally& tally) {
        const std::string where = "a folder at page 2's name";
        freshFolder(folder);
        putSheet(folder, sheets.at('A'));
        putPlayersFiles(folder);
        fs::remove(folder / "characters" / kPages[1]);
        fs::create_directory(folder / "characters" / kPages[1]);
        {
            Started s(folder);
            formatB(s);
            if (!saysSomewhere(s.platform, "there is a folder at \"characters/Bob1page2.txt\""))
                tally.findings.add("a folder at a page's name not named", where);
        }
        nextStart(folder);
        if (read(folder / "characters" / kPages[0]) != sheets.at('A')[0] ||
            read(folder / "characters" / kPages[2]) != sheets.at('A')[2] ||
            !fs::is_directory(folder / "characters" / kPages[1]))
            tally.findings.add("a mixed sheet", where);
        if (!playersFilesIntact(folder)) tally.findings.add("a file of the player's touched", where);
        for (const std::string& left : leftovers(folder))
            tally.findings.add("a file left after the next start (" + left + ")", where);
    });
    const bool twoUsers = ::geteuid() == 0;
    for (const bool link : {false, true}) {
        if (!twoUsers) break;
        jobs.emplace_back([&sheets, formatB, link](const fs::path& folder, Tally& tally) {
            const std::string where = link ? "a link to another user's folder" : "a \"characters\" folder of mode 0555";
            const fs::path others = folder.string() + "-others";
            freshFolder(folder);
            fs::remove_all(others);
            putSheet(folder, sheets.at('A'));
            for (const auto& e : fs::recursive_directory_iterator(folder))
                if (::lchown(e.path().c_str(), kOtherUser, kOtherUser) != 0)
                    tally.findings.add("a file not given away", where);
            if (::chown(folder.c_str(), kOtherUser, kOtherUser) != 0)
                tally.findings.add("a file not given away", where);
            if (link) {
                fs::rename(folder / "characters", others);
                if (::chown(others.c_str(), 0, 0) != 0) tally.findings.add("a file not given away", where);
                fs::create_directory_symlink(others, folder / "characters");
            } else {
                fs::permissions(folder / "characters", fs::perms(0555));
            }
            int status = 0;
            ::waitpid(asOtherUser([&] {
                          Started s(folder);
                          formatB(s);
                          return saysSomewhere(s.platform, "you may not write in the folder \"characters\"") ? 0 : 1;
                      }),
                      &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) tally.findings.add("the user not changed", where);
            else if (WEXITSTATUS(status) != 0)
                tally.findings.add("a folder the player may not write in not named", where);
            if (sheetOnDisk(folder) != sheets.at('A')) tally.findings.add("a mixed sheet", where);
            fs::permissions(folder / "characters", fs::perms(0755));
            for (const std::string& left : leftovers(folder)) tally.findings.add("a file left (" + left + ")", where);
            fs::remove_all(others);
        });
    }
    // As the player (a second user), a "characters" that is a link root made to a folder of the
    // player's, in a working folder others may write in (everyone, with the sticky bit or
    // without, or a group): the program does not follow it, the start leaves the player's
    // leftover there, and the format names the link.
    for (const unsigned mode : {01777U, 0777U, 02775U}) {
        if (!twoUsers) break;
        jobs.emplace_back([&sheets, formatB, mode](const fs::path& folder, Tally& tally) {
            char modeText[8];
            std::snprintf(modeText, sizeof modeText, "%04o", mode);
            const std::string where =
                std::string("another user's link at \"characters\" in a working folder of mode ") + modeText;
            const fs::path players = folder.string() + "-players";
            freshFolder(folder);
            fs::remove_all(players);
            putSheet(folder, sheets.at('A'));
            fs::rename(folder / "characters", players);
            write(players / ".qelm5-1.tmp", "the player's leftover");
            for (const auto& e : fs::recursive_directory_iterator(players))
                if (::lchown(e.path().c_str(), kOtherUser, kOtherUser) != 0)
                    tally.findings.add("a file not given away", where);
            if (::chown(players.c_str(), kOtherUser, kOtherUser) != 0 ||
                ::chown(folder.c_str(), kOtherUser, kOtherUser) != 0)
                tally.findings.add("a file not given away", where);
            fs::create_directory_symlink(players, folder / "characters");
            fs::permissions(folder, fs::perms(mode));
            int status = 0;
            ::waitpid(asOtherUser([&] {
                          Started s(folder);
                          formatB(s);
                          return saysSomewhere(s.platform, "\"characters\" is a link another user made") ? 0 : 1;
                      }),
                      &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) tally.findings.add("the user not changed", where);
            else if (WEXITSTATUS(status) != 0) tally.findings.add("another user's link not named", where);
            if (!fs::exists(players / ".qelm5-1.tmp")) tally.findings.add("a start acted through the link", where);
            for (std::size_t k = 0; k < 3; ++k)
                if (read(players / kPages[k]) != sheets.at('A')[k]) tally.findings.add("a page changed", where);
            fs::permissions(folder, fs::perms(0755));
            fs::remove(folder / "characters");
            fs::remove_all(players);
        });
    }

    // As another user, in a "characters" both may write in (mode 0777, without the sticky bit):
    // their Fighter's format over the player's Wizard, which puts the player's pages aside under
    // temporary names of theirs, killed (or stopped, and killed after the player's start) before
    // and after each of its renames; the player's start, then theirs: the sheet is whole, and
    // nothing is left.
    const int othersRenames = callsOf(fighter, 'A').perCall.at(tk::FileCall::Rename);
    int othersRuns = 0;
    for (int nth = 1; twoUsers && nth <= othersRenames; ++nth)
        for (const bool afterTheCall : {false, true})
            for (const bool live : {false, true}) {
                ++othersRuns;
                jobs.emplace_back([&sheets, fighter, nth, afterTheCall, live](const fs::path& folder, Tally& tally) {
                    const std::string where = std::string("another user's format over the player's, ") +
                                              (live ? "stopped " : "killed ") + (afterTheCall ? "after" : "before") +
                                              " its rename " + std::to_string(nth);
                    prepareTwo(folder, 'A', sheets);
                    fs::permissions(folder / "characters", fs::perms(0777));
                    const pid_t theirs = asOtherUser([&] {
                        Started s(folder);
                        tk::ScriptedDevice device;
                        auto strike = [&](const tk::ScriptedDevice::Call& call) {
                            if (call.kind == tk::FileCall::Rename && call.ofKind == nth)
                                ::kill(::getpid(), live ? SIGSTOP : SIGKILL);
                        };
                        if (afterTheCall) {
                            device.onAfter = strike;
                        } else {
                            device.onBefore = [&](const tk::ScriptedDevice::Call& call) {
                                strike(call);
                                return 0;
                            };
                        }
                        tk::setFileDevice(&device);
                        runCommand(s, fighter);
                        tk::setFileDevice(nullptr);
                        return 0;
                    });
                    int status = 0;
                    ::waitpid(theirs, &status, live ? WUNTRACED : 0);
                    if (live ? !WIFSTOPPED(status) : !WIFSIGNALED(status))
                        tally.findings.add("the kill did not come", where);
                    nextStart(folder);  // the player's
                    if (live) {
                        ::kill(theirs, SIGKILL);
                        ::waitpid(theirs, &status, 0);
                    }
                    ::waitpid(asOtherUser([&] {
                                  nextStart(folder);
                                  return 0;
                              }),
                              &status, 0);
                    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                        tally.findings.add("the user not changed", where);
                    const Sheet disk = sheetOnDisk(folder);
                    if (disk != sheets.at('A') && disk != sheets.at('F')) tally.findings.add("a mixed sheet", where);
                    if (!playersFilesIntact(folder)) tally.findings.add("a file of the player's touched", where);
                    for (const std::string& left : leftovers(folder))
                        tally.findings.add("a file left after both starts (" + left + ")", where);
                });
            }
    if (twoUsers) {
        char line[200];
        std::snprintf(line, sizeof line, "%-44s %3d renames: %4d runs", "another user's format killed or stopped",
                      othersRenames, othersRuns);
        plan.emplace_back(line);
    }

    if (twoUsers)
        jobs.emplace_back([&sheets, formatB](const fs::path& folder, Tally& tally) {
            using namespace std::string_literals;
            const std::string where = "another user's journal";
            freshFolder(folder);
            putSheet(folder, sheets.at('A'));
            putPlayersFiles(folder);
            fs::permissions(folder / "characters", fs::perms(01777));
            const fs::path journal = folder / "characters" / ".qelm-replace.journal";
            std::string text = "qelm-replace 1"s + '\0';
            int n = 0;
            for (const char* name : {"Bob1page1.txt", "Bob1copy1.txt", "Bob1page3.txt.bak"}) {
                text += name + "\0.qelm9-"s + std::to_string(++n) + ".tmp" + '\0';
                text += ".qelm9-" + std::to_string(++n) + ".tmp" + '\0' + "0" + '\0';
            }
            write(journal, text + "end" + '\0', fs::perms(0666));
            if (::chown(journal.c_str(), kOtherUser, kOtherUser) != 0)
                tally.findings.add("a file not given away", where);
            {
                Started s(folder);
                formatB(s);
                if (!saysSomewhere(s.platform, "another user's unfinished save is in the way"))
                    tally.findings.add("another user's journal not named", where);
            }
            nextStart(folder);
            if (read(journal) != text + "end" + '\0') tally.findings.add("another user's journal touched", where);
            if (sheetOnDisk(folder) != sheets.at('A')) tally.findings.add("a mixed sheet", where);
            if (!playersFilesIntact(folder)) tally.findings.add("a file of the player's touched", where);
            fs::remove(journal);
            for (const std::string& left : leftovers(folder))
                tally.findings.add("a file left after the next start (" + left + ")", where);
        });

    // As the player, in a working folder everyone may write in, where "characters" is another
    // user's folder: a format of B over their A, or a print, held before each of its calls (0:
    // before the command) while that user renames their folder away and puts at its name a link
    // to a private folder of the player's. Nothing reaches the private folder; a format told as
    // a save wrote the sheet into the folder it opened; a format held before it began names the
    // link; a print prints. At every call whatever the stride, as the runs of one stopped: they
    // are few, and the one held at its first file is the one that reached the private folder.
    int swapRuns = 0;
    for (const Command& held : {Command{'B', false}, printing}) {
        if (!twoUsers) break;
        const std::string name = held.print ? "a link swapped in, a print held at each call"
                                            : "a link swapped in, a format held at each call";
        const Calls calls = callsOf(held, 'A');
        int runs = 0;
        for (int nth = 0; nth <= calls.total; ++nth) {
            jobs.emplace_back([held, nth, name, &sheets](const fs::path& folder, Tally& tally) {
                const std::string where = name + ", held before call " + std::to_string(nth);
                const fs::path players = folder.string() + "-private", moved = folder / "moved";
                const std::string secret = "the player's private page";
                fs::remove_all(players);
                prepareTwo(folder, 'A', sheets);
                fs::create_directories(players);
                write(players / kPages[0], secret, fs::perms(0600));
                fs::permissions(players, fs::perms(0700));
                for (const auto& e : fs::recursive_directory_iterator(folder / "characters"))
                    if (::lchown(e.path().c_str(), kOtherUser, kOtherUser) != 0)
                        tally.findings.add("a file not given away", where);
                if (::chown((folder / "characters").c_str(), kOtherUser, kOtherUser) != 0)
                    tally.findings.add("a file not given away", where);
                fs::permissions(folder / "characters", fs::perms(0777));
                fs::permissions(folder, fs::perms(01777));
                const std::set<std::string> before = namesIn(folder / "characters");
                auto swap = [&] {
                    int status = 0;
                    ::waitpid(asOtherUser([&] {
                                  return ::rename((folder / "characters").c_str(), moved.c_str()) == 0 &&
                                                 ::symlink(players.c_str(), (folder / "characters").c_str()) == 0
                                             ? 0
                                             : 1;
                              }),
                              &status, 0);
                    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                        tally.findings.add("the link not swapped in", where);
                };
                int code = 0;
                {
                    Started s(folder);
                    if (nth == 0) swap();
                    tk::ScriptedDevice device;
                    device.onBefore = [&](const tk::ScriptedDevice::Call& call) {
                        if (call.ofAll == nth) swap();
                        return 0;
                    };
                    tk::setFileDevice(&device);
                    code = runCommand(s, held);
                    tk::setFileDevice(nullptr);
                    if (nth == 0 && !saysSomewhere(s.platform, "\"characters\" is a link another user made"))
                        tally.findings.add("another user's link not named", where);
                }
                std::vector<std::string> privateFiles;
                for (const auto& e : fs::directory_iterator(players)) privateFiles.push_back(e.path().filename());
                if (privateFiles != std::vector<std::string>{kPages[0]} || read(players / kPages[0]) != secret)
                    tally.findings.add("a file of the player's private folder touched through a link", where);
                const bool saved = (code & kToldSaved) != 0, failed = (code & kToldFailed) != 0;
                if (saved == failed) tally.findings.add("neither success nor failure told, or both", where);
                if ((code & kNoFileFound) != 0) tally.findings.add("a print found no file", where);
                if (!held.print && nth > 0 && !saved)
                    tally.findings.add("a format failed in the folder it opened", where);
                if (!held.print && saved) {
                    Sheet disk;
                    for (const char* page : kPages) disk.push_back(read(moved / page));
                    if (disk != sheets.at(held.which)) tally.findings.add("a failure told as a save", where);
                }
                if (held.print && namesIn(moved) != before) tally.findings.add("a print copy left", where);
                fs::permissions(folder, fs::perms(0755));
                fs::remove(folder / "characters");
                fs::remove_all(moved);
                fs::remove_all(players);
            });
            ++runs;
        }
        char line[200];
        std::snprintf(line, sizeof line, "%-44s %3d calls: %4d runs", name.c_str(), calls.total, runs);
        plan.emplace_back(line);
        swapRuns += runs;
    }

    // As another user, in a "characters" whose pages the player's umask (002) leaves writable by
    // the group both are in (modes 2775 and 3775), or of mode 0666 in a folder everyone may write
    // in: a hard link of one of the player's pages made the journal, filled with a journal of the
    // first or the second form naming the sheet's pages as new files of a replacement that never
    // ended (the second by their device and inode numbers). The player's start says nothing of it
    // and removes nothing, and the format names it and changes nothing; nor, once the player has
    // tightened the pages' modes (which tightens the journal, the same file), does the start or
    // the format, which name the journal itself to be removed, never its other name; nor, once
    // that other name is gone, the format and the start; once the journal is removed, as every
    // message asks, the format works.
    struct Forged {
        unsigned folderMode, pageMode;
        int form;
    };
    const Forged forgings[] = {
        {02775U, 0664U, 1}, {02775U, 0664U, 2}, {03775U, 0664U, 1}, {03775U, 0664U, 2}, {01777U, 0666U, 1}};
    for (const Forged& f : forgings) {
        if (!twoUsers) break;
        jobs.emplace_back([&sheets, formatB, f](const fs::path& folder, Tally& tally) {
            using namespace std::string_literals;
            char modes[80];
            std::snprintf(modes, sizeof modes, "a folder of mode %04o, a page of %04o, a journal of the form %d",
                          f.folderMode, f.pageMode, f.form);
            const std::string where = "a journal linked to the player's page, in "s + modes;
            const fs::path linked = folder / "characters" / "Ann1page1.txt",
                           journal = folder / "characters" / ".qelm-replace.journal";
            freshFolder(folder);
            putSheet(folder, sheets.at('A'));
            putPlayersFiles(folder);
            write(linked, "Ann's page 1", fs::perms(f.pageMode));
            if (::chown((folder / "characters").c_str(), 0, kOtherUser) != 0 ||
                ::chown(linked.c_str(), 0, kOtherUser) != 0)
                tally.findings.add("a file not given away", where);
            fs::permissions(folder / "characters", fs::perms(f.folderMode));
            std::string forged = "qelm-replace " + std::to_string(f.form) + '\0';
            for (int k = 0; k < 2; ++k) {
                struct stat page {};
                ::stat((folder / "characters" / kPages[k]).c_str(), &page);
                forged += std::string(kPages[k]) + '\0' + ".qelm9-" + std::to_string(2 * k + 1) + ".tmp" + '\0' +
                          ".qelm9-" + std::to_string(2 * k + 2) + ".tmp" + '\0' + "0"s + '\0';
                if (f.form == 2)
                    forged += ""s + '\0' + std::to_string(page.st_dev) + ":" + std::to_string(page.st_ino) + '\0';
            }
            forged += "end"s + '\0';
            int status = 0;
            ::waitpid(asOtherUser([&] {
                          if (::link(linked.c_str(), journal.c_str()) != 0) return 1;
                          std::ofstream out(journal, std::ios::binary | std::ios::trunc);
                          return (out << forged) ? 0 : 1;
                      }),
                      &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) tally.findings.add("the journal not forged", where);
            const std::string inTheWay =
                "there is a file other users may write in at \"characters/.qelm-replace.journal\"";
            const std::string removeItself =
                "Remove \"characters/.qelm-replace.journal\" itself, and nothing acts on it";
            // A start and a format: the start says `startSays` (nothing when empty), the format
            // `formatSays`, and neither advises removing another name than the journal's.
            auto startAndFormat = [&](const std::string& startSays, const std::string& formatSays) {
                Started s(folder);
                const bool startSaid = startSays.empty() ? !hasMessage(s.platform, "Unfinished Character Sheet")
                                                         : saysSomewhere(s.platform, startSays);
                if (!startSaid) tally.findings.add("a start told the forged journal wrong", where);
                formatB(s);
                if (!saysSomewhere(s.platform, formatSays))
                    tally.findings.add("a format told the forged journal wrong", where);
                if (saysSomewhere(s.platform, "Remove that other name"))
                    tally.findings.add("a forged journal's other name advised to be removed", where);
            };
            auto untouched = [&](const char* after) {
                if (sheetOnDisk(folder) != sheets.at('A'))
                    tally.findings.add("a forged journal acted on "s + after, where);
            };
            startAndFormat("", inTheWay);
            untouched("at once");
            fs::permissions(linked, fs::perms(0644));  // the player tightens the pages
            startAndFormat(removeItself, removeItself);
            untouched("once the pages were tightened");
            fs::remove(linked);  // the other name, an old page of the player's
            startAndFormat(removeItself, removeItself);
            untouched("once its other name went");
            if (read(journal) != forged) tally.findings.add("a forged journal touched", where);
            fs::remove(journal);
            startAndFormat("", "Character Sheet Formatted!");
            if (sheetOnDisk(folder) != sheets.at('B'))
                tally.findings.add("a format failed once the journal went", where);
            if (!playersFilesIntact(folder)) tally.findings.add("a file of the player's touched", where);
            fs::permissions(folder / "characters", fs::perms(0755));
            for (const std::string& left : leftovers(folder)) tally.findings.add("a file left (" + left + ")", where);
        });
    }

    // A format of B (a new character, into a "characters" without a sheet, or over A's sheet)
    // killed once its new page 1 is in place; then the player removes that page and writes notes
    // of their own at its name, at the inode number the page had (which ext4 gives the next file
    // made: where the file system gives another, the journal is made to name the notes' number,
    // times kept, as ext4 leaves it). The player's start keeps the notes as they are and names
    // them, and puts the rest back: no page of B's is left, and A's other pages are there.
    for (const bool overA : {false, true}) {
        jobs.emplace_back([&sheets, overA](const fs::path& folder, Tally& tally) {
            using namespace std::string_literals;
            const std::string where = overA ? "notes at a freed number, over A's sheet" : "notes at a freed number";
            const fs::path characters = folder / "characters", journal = characters / ".qelm-replace.journal";
            const std::string notes = "the player's notes, at the name of a page they removed";
            freshFolder(folder);
            if (overA) putSheet(folder, sheets.at('A'));
            putPlayersFiles(folder);
            int status = 0;
            ::waitpid(startRunning(folder, Command{'B', false},
                                   [overA] {
                                       auto device = std::make_unique<tk::ScriptedDevice>();
                                       device->onBefore = [overA](const tk::ScriptedDevice::Call& call) {
                                           if (call.kind == tk::FileCall::Rename && call.ofKind == (overA ? 3 : 2))
                                               ::kill(::getpid(), SIGKILL);
                                           return 0;
                                       };
                                       return device;
                                   }),
                      &status, 0);
            if (!WIFSIGNALED(status) || read(characters / kPages[0]) != sheets.at('B')[0])
                tally.findings.add("the kill did not come with page 1 in", where);
            fs::remove(characters / kPages[0]);
            write(characters / kPages[0], notes);
            // The journal's fields; page 1's made file is the sixth.
            const std::string text = read(journal).value_or("");
            std::vector<std::string> fields;
            for (std::size_t from = 0, end = 0; (end = text.find('\0', from)) != std::string::npos; from = end + 1)
                fields.push_back(text.substr(from, end - from));
            struct stat made {
            }, was{};
            if (fields.size() < 8 || ::stat((characters / kPages[0]).c_str(), &made) != 0 ||
                ::stat(journal.c_str(), &was) != 0) {
                tally.findings.add("no journal left by the kill", where);
                return;
            }
            std::string& id = fields[6];
            id = std::to_string(made.st_dev) + ":" + std::to_string(made.st_ino) +
                 id.substr(std::min(id.size(), id.find(':', id.find(':') + 1)));
            std::string named;
            for (const std::string& field : fields) named += field + '\0';
            write(journal, named, fs::perms(0600));
            const timespec times[2] = {was.st_atim, was.st_mtim};
            ::utimensat(AT_FDCWD, journal.c_str(), times, 0);
            {
                Started s(folder);
                if (read(characters / kPages[0]) != notes)
                    tally.findings.add("a file at a freed number taken for a page", where);
                if (!saysSomewhere(s.platform,
                                   "\"characters/"s + kPages[0] + "\" is not a file that replacement put there"))
                    tally.findings.add("a file at a freed number not named", where);
            }
            const Sheet expected = {notes, overA ? sheets.at('A')[1] : std::nullopt,
                                    overA ? sheets.at('A')[2] : std::nullopt};
            if (sheetOnDisk(folder) != expected) tally.findings.add("the rest not put back around the notes", where);
            if (!playersFilesIntact(folder)) tally.findings.add("a file of the player's touched", where);
            for (const std::string& left : leftovers(folder)) tally.findings.add("a file left (" + left + ")", where);
        });
    }
    {
        char line[200];
        std::snprintf(line, sizeof line, "%-44s %15d runs", "a file made at a freed inode number after a kill", 2);
        plan.emplace_back(line);
    }

    // A format of B over A killed once its journal is on disk, just before page 1 is put aside;
    // then another user who may write in "characters" puts a file of the player's at the name
    // page 1 was to go aside under: a hard link of a page of the player's they may write in
    // (mode 0664 in folders of modes 2775 and 3775 that both users' group may write in, 0666 in
    // one of 1777), or, in a folder with the sticky bit (1777, 3775), a file of the player's
    // moved in from a folder of theirs (its only name). The player's start puts the old sheet
    // back whole, leaves that file as it is and says so, never that the replacement cannot be
    // undone; the format that follows works.
    struct Planted {
        unsigned folderMode, pageMode;
        bool movedIn;
    };
    const Planted plantings[] = {
        {02775U, 0664U, false}, {03775U, 0664U, false}, {01777U, 0666U, false},
        {01777U, 0644U, true},  {03775U, 0644U, true},
    };
    int plantedRuns = 0;
    for (const Planted& p : plantings) {
        if (!twoUsers) break;
        ++plantedRuns;
        jobs.emplace_back([&sheets, formatB, p](const fs::path& folder, Tally& tally) {
            using namespace std::string_literals;
            char modes[40];
            std::snprintf(modes, sizeof modes, "a folder of mode %04o", p.folderMode);
            const std::string where = (p.movedIn ? "a file of the player's moved in at page 1's set-aside name, in "s
                                                 : "a link of the player's page at page 1's set-aside name, in "s) +
                                      modes;
            const fs::path characters = folder / "characters", linked = characters / "Ann1page1.txt",
                           theirs = folder.string() + "-theirs";
            const std::string plantedText = p.movedIn ? "a file of the player's in their folder" : "Ann's page 1";
            freshFolder(folder);
            fs::remove_all(theirs);
            putSheet(folder, sheets.at('A'));
            putPlayersFiles(folder);
            write(linked, "Ann's page 1", fs::perms(p.pageMode));
            fs::create_directories(theirs);
            write(theirs / "kept.txt", plantedText);
            if (::chown(characters.c_str(), 0, kOtherUser) != 0 || ::chown(linked.c_str(), 0, kOtherUser) != 0 ||
                ::chown(theirs.c_str(), kOtherUser, kOtherUser) != 0)
                tally.findings.add("a file not given away", where);
            fs::permissions(characters, fs::perms(p.folderMode));
            int status = 0;
            ::waitpid(startRunning(folder, Command{'B', false},
                                   [] {
                                       auto device = std::make_unique<tk::ScriptedDevice>();
                                       device->onBefore = [](const tk::ScriptedDevice::Call& call) {
                                           if (call.kind == tk::FileCall::Rename && call.ofKind == 1)
                                               ::kill(::getpid(), SIGKILL);
                                           return 0;
                                       };
                                       return device;
                                   }),
                      &status, 0);
            if (!WIFSIGNALED(status)) tally.findings.add("the kill did not come", where);
            // Page 1's set-aside name: the journal's third field.
            const std::string journal = read(characters / ".qelm-replace.journal").value_or("");
            std::vector<std::string> fields;
            for (std::size_t from = 0, end = 0; (end = journal.find('\0', from)) != std::string::npos; from = end + 1)
                fields.push_back(journal.substr(from, end - from));
            const std::string aside = fields.size() > 2 ? fields[2] : "";
            ::waitpid(asOtherUser([&] {
                          if (aside.empty()) return 1;
                          if (p.movedIn) return ::rename((theirs / "kept.txt").c_str(), (characters / aside).c_str());
                          return ::link(linked.c_str(), (characters / aside).c_str());
                      }),
                      &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) tally.findings.add("the file not put there", where);
            {
                Started s(folder);
                if (sheetOnDisk(folder) != sheets.at('A') || read(characters / aside) != plantedText)
                    tally.findings.add("a file put at a set-aside name taken for a page", where);
                if (!saysSomewhere(s.platform, "\"characters/" + aside + "\" is not a file that replacement put there"))
                    tally.findings.add("a start that did not say it left the file alone", where);
                if (saysSomewhere(s.platform, "cannot be undone"))
                    tally.findings.add("a start that told a replacement it undid as one it cannot undo", where);
                s.platform.messages.clear();
                formatB(s);
                if (!saysSomewhere(s.platform, "Character Sheet Formatted!") || sheetOnDisk(folder) != sheets.at('B'))
                    tally.findings.add("a format failed after the start", where);
                if (read(characters / aside) != plantedText)
                    tally.findings.add("a file put at a set-aside name touched by a format", where);
            }
            if (!playersFilesIntact(folder) || read(linked) != "Ann's page 1")
                tally.findings.add("a file of the player's touched", where);
            fs::permissions(characters, fs::perms(0755));
            fs::remove(linked);
            nextStart(folder);
            for (const std::string& left : leftovers(folder)) tally.findings.add("a file left (" + left + ")", where);
            fs::remove_all(theirs);
        });
    }
    if (twoUsers) {
        char line[200];
        std::snprintf(line, sizeof line, "%-44s %15d runs", "a file put at a set-aside name after a kill", plantedRuns);
        plan.emplace_back(line);
    }

    // As the player (a second user, where a file's mode binds), under a umask that takes the
    // owner's bits (0277, 0777): a format, a print, the DM's save and Keep Password killed after
    // each call, whatever the stride (a kill between the journal's making and its mode is one
    // call of many). The next start and the same command again work (a journal, temporary or
    // note the kill left before the program set its mode is given its owner's read and write
    // back), and nothing is left.
    int umaskRuns = 0;
    for (const mode_t mask : {mode_t{0277}, mode_t{0777}}) {
        for (const Flow& flow : allFlows) {
            if (!twoUsers) break;
            if (flow.name != "format over an old sheet" && flow.name != "print" && flow.name != "save preferences" &&
                flow.name != "keep password")
                continue;
            // As the player, in a folder given to them: the flow's files, then its command (`nth`
            // its call killed after, 0 for none); gives the command's told, as an exit code.
            auto asPlayer = [mask](const Flow& f, const fs::path& folder, int nth) {
                int status = 0;
                ::waitpid(asOtherUser([&] {
                              ::umask(mask);
                              Started s(folder);
                              tk::FailingDevice device =
                                  nth > 0 ? tk::FailingDevice::stopping(nth, true) : tk::FailingDevice::counting();
                              tk::setFileDevice(&device);
                              f.act(s);
                              tk::setFileDevice(nullptr);
                              return exitCodeOf(f.told(s.platform));
                          }),
                          &status, 0);
                return status;
            };
            auto giveAway = [](const fs::path& folder) {
                bool given = ::chown(folder.c_str(), kOtherUser, kOtherUser) == 0;
                for (const auto& e : fs::recursive_directory_iterator(folder))
                    given = ::lchown(e.path().c_str(), kOtherUser, kOtherUser) == 0 && given;
                return given;
            };
            // The calls the command makes there, as the player under the umask.
            int total = 0;
            {
                freshFolder(counted);
                flow.setUp(counted);
                giveAway(counted);
                int channel[2];
                if (::pipe(channel) == 0) {
                    ::waitpid(asOtherUser([&] {
                                  ::umask(mask);
                                  Started s(counted);
                                  auto counting = tk::FailingDevice::counting();
                                  tk::setFileDevice(&counting);
                                  flow.act(s);
                                  tk::setFileDevice(nullptr);
                                  const int calls = counting.calls();
                                  return ::write(channel[1], &calls, sizeof calls) == sizeof calls ? 0 : 1;
                              }),
                              nullptr, 0);
                    if (::read(channel[0], &total, sizeof total) != sizeof total) total = 0;
                    ::close(channel[0]);
                    ::close(channel[1]);
                }
            }
            int runs = 0;
            for (int nth = 1; nth <= total; ++nth) {
                jobs.emplace_back([&flow, nth, mask, asPlayer, giveAway](const fs::path& folder, Tally& tally) {
                    char maskText[8];
                    std::snprintf(maskText, sizeof maskText, "%04o", static_cast<unsigned>(mask));
                    const std::string where =
                        flow.name + " under umask " + maskText + ", killed after call " + std::to_string(nth);
                    freshFolder(folder);
                    flow.setUp(folder);
                    if (!giveAway(folder)) tally.findings.add("a file not given away", where);
                    if (!WIFSIGNALED(asPlayer(flow, folder, nth))) tally.findings.add("the kill did not come", where);
                    const int again = asPlayer(flow, folder, 0);
                    if (!WIFEXITED(again) || (WEXITSTATUS(again) & kToldSaved) == 0 ||
                        (WEXITSTATUS(again) & kNoFileFound) != 0)
                        tally.findings.add("a command failed after a kill under a narrow umask", where);
                    for (const std::string& left : leftovers(folder))
                        tally.findings.add("a file left after the next start and command (" + left + ")", where);
                });
                ++runs;
            }
            char line[200];
            std::snprintf(line, sizeof line, "%-34s under umask %04o %3d calls: %4d kill runs", flow.name.c_str(),
                          static_cast<unsigned>(mask), total, runs);
            plan.emplace_back(line);
            umaskRuns += runs;
        }
    }

    const Tally tally = runJobs(jobs, base, workers);
    auto count = [&tally](const std::string& name) {
        const auto found = tally.counts.find(name);
        return found == tally.counts.end() ? 0L : found->second;
    };
    for (const std::string& line : plan) std::printf("%s\n", line.c_str());
    for (const std::string& name : recovering)
        std::printf("%-28s the recovering start failing or killed at each call: %ld runs after %ld kills\n",
                    name.c_str(), count("recovering runs " + name), count("kill points " + name));
    // Each line fits a terminal of 120 columns; a line that goes on is indented.
    std::printf(
        "random kills: %d (%ld in the middle of replacing the pages),\n"
        "  each leaving a whole sheet or none after the next start: %ld\n",
        randomKills, count("random kills interrupting"), count("random kills whole"));
    std::printf(
        "two programs at once: %ld runs formatting the same sheet (%ld with a finding),\n"
        "  %ld printing the same character (%ld with a finding)\n",
        count("runs formatting"), count("runs formatting found"), count("runs printing"), count("runs printing found"));
    std::printf(
        "random kills of two programs formatting at once: %d runs (%ld leaving a replacement to undo),\n"
        "  each leaving a whole sheet or none after the next start: %ld\n",
        randomKills, count("random kills of two interrupting"), count("random kills of two whole"));
    std::printf("a lock held by another program; a link, a pipe and a folder at the journal's name\n");
    std::printf("a folder at a page's name; %s\n",
                twoUsers
                    ? "as another user:\n"
                      "  a \"characters\" of mode 0555, a link to another user's folder and another user's link\n"
                      "  in working folders of modes 1777, 0777 and 2775;\n"
                      "  another user's journal in a folder everyone may write in;\n"
                      "  a journal of either earlier form another user linked to a page of the player's that they\n"
                      "  may write in, in folders of modes 2775, 3775 and 1777, then the pages tightened and the\n"
                      "  page's name removed;\n"
                      "  after a kill, a link of a page of the player's at a set-aside name in folders of modes\n"
                      "  2775, 3775 and 1777, and one of the player's moved in from their folder in folders of\n"
                      "  modes 1777 and 3775"
                    : "the runs as another user skipped: only root can act as one");

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "%d failing-call runs, %d kill runs, %ld faults and %ld kills in recovering starts,\n"
        "%d random kills of one program and %d of two, 2 x %d runs of two programs at once,\n"
        "%d runs of one stopped at a call of another, %d of one killed while another waits,\n"
        "%d of a link swapped in while one is held, %d kills under a narrow umask,\n"
        "in %.0f s on %d processes: %d findings\n",
        faultRuns, killRuns, count("start faults"), count("start kills"), randomKills, randomKills, rounds, stoppedRuns,
        raceRuns, swapRuns, umaskRuns, seconds, workers, tally.findings.total());
    for (const auto& [kind, n] : tally.findings.counts) std::printf("  %5d  %s\n", n, kind.c_str());
    for (const std::string& example : tally.findings.examples) std::printf("  e.g. %s\n", example.c_str());
    fs::remove_all(base);
    return tally.findings.total() == 0 ? 0 : 1;
}
