// The saves under failing calls and kills: each command that writes files (Format Character
// Sheet over an old sheet and into an empty folder, both prints, Save preferences, Keep
// Password) is run in a child process of its own, on the headless program, with
//   - each call of the file layer failing in turn with ENOSPC, EIO, EACCES and EDQUOT,
//   - a kill before and after each call,
//   - kills at random moments while sheets are formatted over and over,
//   - two processes formatting the same sheet at once;
// after each run the next start is made (start-up's care of its folders) and the disk looked
// at. It counts the runs and every finding: a sheet mixing pages of two characters, a file
// left that the program made (temporary, journal, note, print copy), a save told as failed
// whose file is new, a failure told as a save, a kept sheet a print changed, a print that
// found no file, a file whose mode changed. Usage: qelm-save-faults FOLDER [RANDOM_KILLS] [ROUNDS]

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "settings/password_lock.h"
#include "sheet/preview_window.h"
#include "sheet/sheet_writer.h"
#include "shell/startup.h"
#include "toolkit/files.h"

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

// One of two characters, A or B, whose three sheet pages all differ.
void makeCharacter(App& app, char which) {
    auto& ch = app.ch;
    ch.identity.characterName = "Bob";
    ch.identity.raceName = "Elf";
    ch.classes.className = "Wizard";
    ch.classes.classCode = 'w';
    app.session.characterNumber = 1;
    ch.identity.actualAge = which == 'A' ? 120 : 130;
    ch.gear.goldPieces = which == 'A' ? 11 : 22;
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

Sheet sheetOf(char which, const fs::path& scratch) {
    Started s(scratch);
    makeCharacter(s.app, which);
    return {qelm::sheetPage1(s.app.session, s.app.ch, qelm::kPlainSheet),
            qelm::sheetPage2(s.app.session, s.app.ch, qelm::kPlainSheet), qelm::sheetPage3(s.app.ch)};
}

Sheet sheetOnDisk(const fs::path& folder) {
    Sheet sheet;
    for (const char* page : kPages) sheet.push_back(read(folder / "characters" / page));
    return sheet;
}

// What a command told: it worked, it failed, and (for a print) the pages it printed.
struct Told {
    bool saved = false, failed = false, noFileFound = false;
    int printedLines = 0;
};

constexpr int kToldSaved = 1, kToldFailed = 2, kNoFileFound = 4, kPrinted = 8;

struct Flow {
    const char* name;
    std::function<void(const fs::path&)> setUp;  // the files there before
    std::function<void(App&)> act;               // the command
    std::function<Told(const tk::HeadlessPlatform&)> told;
};

struct Expected {
    Sheet a, b, none;
};

bool hasMessage(const tk::HeadlessPlatform& p, std::string_view title) {
    return std::any_of(p.messages.begin(), p.messages.end(), [&](const tk::ShownMessage& m) { return m.title == title; });
}

std::vector<Flow> flows(const Expected& sheets) {
    auto putSheet = [](const fs::path& folder, const Sheet& sheet) {
        for (std::size_t k = 0; k < 3; ++k)
            if (sheet[k]) write(folder / "characters" / kPages[k], *sheet[k]);
    };
    auto format = [](App& app) {
        makeCharacter(app, 'B');
        app.ui.openWindow(qelm::characterPreviewWindow);
        app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
    };
    auto formatTold = [](const tk::HeadlessPlatform& p) {
        return Told{hasMessage(p, "Format Complete"), hasMessage(p, "Unable to Write Character Sheet"), false, 0};
    };
    auto print = [](std::string_view item) {
        return [item](App& app) {
            makeCharacter(app, 'B');
            app.ui.openWindow(qelm::characterPreviewWindow);
            app.ui.userClick(item);
        };
    };
    auto printTold = [](const tk::HeadlessPlatform& p) {
        return Told{!p.printed.empty(), hasMessage(p, "Unable to Write Character Sheet"), hasMessage(p, "uh, oh") || hasMessage(p, "uh oh"),
                    static_cast<int>(p.printed.size())};
    };
    return {
        {"format over an old sheet", [=](const fs::path& f) { putSheet(f, sheets.a); }, format, formatTold},
        {"format into an empty folder", [](const fs::path&) {}, format, formatTold},
        {"print", [=](const fs::path& f) { putSheet(f, sheets.a); },
         print(qelm::characterPreviewControls.printSheetItem), printTold},
        {"print with fonts", [=](const fs::path& f) { putSheet(f, sheets.a); },
         print(qelm::characterPreviewControls.printWithFontsItem), printTold},
        {"save preferences", [](const fs::path& f) { write(f / "prefer.vgf", "1\n2\n3\n", fs::perms(0640)); },
         [](App& app) { qelm::savePreferences(app); },
         [](const tk::HeadlessPlatform& p) {
             const bool failed = hasMessage(p, "Unable to Save Preferences");
             return Told{!failed, failed, false, 0};
         }},
        {"keep password", [](const fs::path& f) { write(f / "pref.vgf", "qmk", fs::perms(0600)); },
         [](App& app) {
             app.work<qelm::PasswordWork>().newPassword = "dragon";
             qelm::keepNewPassword(app);
         },
         [](const tk::HeadlessPlatform& p) {
             const bool failed = hasMessage(p, "Unable to Save Password");
             return Told{!failed, failed, false, 0};
         }},
    };
}

// Runs the flow in a child: set up, start, then the command with the device made by `device`.
// Returns the child's status.
int runChild(const Flow& flow, const fs::path& folder, const std::function<tk::FailingDevice()>& device) {
    fs::remove_all(folder);
    fs::create_directories(folder / "characters");
    flow.setUp(folder);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        Started s(folder);
        tk::FailingDevice d = device();
        tk::setFileDevice(&d);
        flow.act(s.app);
        tk::setFileDevice(nullptr);
        const Told t = flow.told(s.platform);
        ::_exit((t.saved ? kToldSaved : 0) | (t.failed ? kToldFailed : 0) | (t.noFileFound ? kNoFileFound : 0) |
                (t.printedLines > 0 ? kPrinted : 0) | (d.struck() ? 16 : 0));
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
    int total() const {
        int n = 0;
        for (const auto& [kind, count] : counts) n += count;
        return n;
    }
};

// Every file below the folder that is not one the user keeps.
std::vector<std::string> leftovers(const fs::path& folder) {
    const std::set<std::string> kept = {"characters", "characters/Bob1page1.txt", "characters/Bob1page2.txt",
                                        "characters/Bob1page3.txt", "prefer.vgf", "pref.vgf"};
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().lexically_relative(folder).string();
        if (!kept.contains(name)) out.push_back(name);
    }
    return out;
}

// The disk after a run of a flow, and after the next start.
void check(const Flow& flow, const fs::path& folder, const Expected& sheets, int status, bool killed, const std::string& where,
           Findings& findings) {
    const std::string flowName = flow.name;
    const bool isFormat = flowName.starts_with("format");
    const bool isPrint = flowName.starts_with("print");
    Told told;
    if (!killed) {
        if (!WIFEXITED(status)) {
            findings.add("the program ended abnormally", where);
            return;
        }
        const int code = WEXITSTATUS(status);
        told = {(code & kToldSaved) != 0, (code & kToldFailed) != 0, (code & kNoFileFound) != 0, (code & kPrinted) != 0 ? 1 : 0};
        if (told.saved == told.failed) findings.add("neither success nor failure told, or both", where);
        if (told.noFileFound) findings.add("a print found no file", where);
        if (!leftovers(folder).empty()) findings.add("a file left until the next start (" + leftovers(folder).front() + ")", where);
    } else if (WIFEXITED(status)) {
        findings.add("the kill did not come", where);
    }
    { Started next(folder); }  // the next start
    for (const std::string& left : leftovers(folder)) findings.add("a file left after the next start (" + left + ")", where);

    const Sheet disk = sheetOnDisk(folder);
    if (isFormat) {
        const Sheet& old = flowName == "format over an old sheet" ? sheets.a : sheets.none;
        if (disk != old && disk != sheets.b) findings.add("a mixed sheet", where);
        if (!killed && told.saved && disk != sheets.b) findings.add("a failure told as a save", where);
        if (!killed && told.failed && disk == sheets.b) findings.add("a save told as a failure", where);
    } else if (isPrint) {
        if (disk != sheets.a) findings.add("a print changed the kept sheet", where);
    } else {
        const bool password = flowName == "keep password";
        const fs::path file = folder / (password ? "pref.vgf" : "prefer.vgf");
        const auto text = read(file);
        const std::string old = password ? "qmk" : "1\n2\n3\n";
        const bool isNew = text && *text != old;
        if (!text) findings.add("the file is gone", where);
        if (!killed && told.saved && !isNew) findings.add("a failure told as a save", where);
        if (!killed && told.failed && isNew) findings.add("a save told as a failure", where);
        if (modeOf(file) != (password ? 0600u : 0640u)) findings.add("the file's mode changed", where);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qelm-save-faults FOLDER [RANDOM_KILLS] [ROUNDS]\n");
        return 2;
    }
    const fs::path base = fs::absolute(argv[1]);
    const int randomKills = argc > 2 ? std::stoi(argv[2]) : 300;
    const int rounds = argc > 3 ? std::stoi(argv[3]) : 200;
    fs::remove_all(base);
    fs::create_directories(base / "scratch" / "characters");
    const Expected sheets{sheetOf('A', base / "scratch"), sheetOf('B', base / "scratch"), Sheet(3)};
    const fs::path folder = base / "run";
    Findings findings;
    int faultRuns = 0, killRuns = 0;
    const auto started = std::chrono::steady_clock::now();

    for (const Flow& flow : flows(sheets)) {
        // The calls one command makes when nothing fails.
        fs::remove_all(folder);
        fs::create_directories(folder / "characters");
        flow.setUp(folder);
        int calls = 0;
        std::map<tk::FileCall, int> perCall;
        {
            Started s(folder);
            auto counting = tk::FailingDevice::counting();
            tk::setFileDevice(&counting);
            flow.act(s.app);
            tk::setFileDevice(nullptr);
            calls = counting.calls();
            for (tk::FileCall call : tk::kFileCalls) perCall[call] = counting.calls(call);
        }
        int flowFaults = 0, flowKills = 0;
        for (tk::FileCall call : tk::kFileCalls)
            for (int nth = 1; nth <= perCall[call]; ++nth)
                for (int error : {ENOSPC, EIO, EACCES, EDQUOT}) {
                    const std::string where = std::string(flow.name) + ", " + std::string(tk::fileCallName(call)) + " " +
                                              std::to_string(nth) + " failing with errno " + std::to_string(error);
                    const int status = runChild(flow, folder, [=] { return tk::FailingDevice::failing(call, nth, error); });
                    const bool leftAtFailure = call == tk::FileCall::Unlink || call == tk::FileCall::Lock;
                    Findings local;
                    check(flow, folder, sheets, status, false, where, local);
                    for (const auto& [kind, count] : local.counts) {
                        // A failed removal, or a lock not taken, may leave its file until the next start.
                        if (leftAtFailure && kind.starts_with("a file left until the next start")) continue;
                        for (int k = 0; k < count; ++k) findings.add(kind, where);
                    }
                    ++flowFaults;
                }
        for (int nth = 1; nth <= calls; ++nth)
            for (bool afterTheCall : {false, true}) {
                const std::string where = std::string(flow.name) + ", killed " + (afterTheCall ? "after" : "before") +
                                          " call " + std::to_string(nth);
                const int status = runChild(flow, folder, [=] { return tk::FailingDevice::stopping(nth, afterTheCall); });
                check(flow, folder, sheets, status, true, where, findings);
                ++flowKills;
            }
        std::printf("%-28s %3d calls: %4d failing-call runs, %4d kill runs\n", flow.name, calls, flowFaults, flowKills);
        std::fflush(stdout);
        faultRuns += flowFaults;
        killRuns += flowKills;
    }

    // Kills at random moments while one program formats A and B in turn, over and over.
    std::mt19937 random(20261214);
    int randomWhole = 0, randomInterrupted = 0;
    for (int k = 0; k < randomKills; ++k) {
        fs::remove_all(folder);
        fs::create_directories(folder / "characters");
        const pid_t child = ::fork();
        if (child == 0) {
            Started s(folder);
            s.app.ui.openWindow(qelm::characterPreviewWindow);
            for (int n = 0;; ++n) {
                makeCharacter(s.app, n % 2 == 0 ? 'A' : 'B');
                s.app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
            }
        }
        ::usleep(std::uniform_int_distribution<unsigned>(5000, 60000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::error_code none;
        if (fs::file_size(folder / "characters" / ".qelm-replace.journal", none) > 0 && !none) ++randomInterrupted;
        { Started next(folder); }
        const Sheet disk = sheetOnDisk(folder);
        const std::string where = "random kill " + std::to_string(k + 1);
        if (disk != sheets.a && disk != sheets.b && disk != sheets.none) findings.add("a mixed sheet", where);
        else ++randomWhole;
        for (const std::string& left : leftovers(folder)) findings.add("a file left after the next start (" + left + ")", where);
    }
    std::printf("random kills: %d (%d in the middle of replacing the pages), each leaving a whole sheet or none after the next start: %d\n",
                randomKills, randomInterrupted, randomWhole);

    // Two programs formatting the same sheet at once, A and B, each `rounds` times.
    fs::remove_all(folder);
    fs::create_directories(folder / "characters");
    std::vector<pid_t> formatters;
    for (char which : {'A', 'B'}) {
        const pid_t child = ::fork();
        if (child == 0) {
            Started s(folder);
            s.app.ui.openWindow(qelm::characterPreviewWindow);
            int told = 0;
            for (int n = 0; n < rounds; ++n) {
                makeCharacter(s.app, which);
                s.platform.messages.clear();
                s.app.ui.userClick(qelm::characterPreviewControls.formatSheetItem);
                told += hasMessage(s.platform, "Format Complete") ? 1 : 0;
            }
            ::_exit(told == rounds ? 0 : 1);
        }
        formatters.push_back(child);
    }
    for (pid_t child : formatters) {
        int status = 0;
        ::waitpid(child, &status, 0);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == 1) findings.add("a format told as failed while another program formatted", "two programs");
        if (code != 0 && code != 1) findings.add("the program ended abnormally", "two programs");
    }
    {
        const Sheet disk = sheetOnDisk(folder);
        if (disk != sheets.a && disk != sheets.b) findings.add("a mixed sheet", "two programs, at the end");
        for (const std::string& left : leftovers(folder)) findings.add("a file left (" + left + ")", "two programs");
    }
    std::printf("two programs formatting the same sheet at once: %d rounds each\n", rounds);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d failing-call runs, %d kill runs, %d random kills, 2 x %d formats at once in %.0f s: %d findings\n",
                faultRuns, killRuns, randomKills, rounds, seconds, findings.total());
    for (const auto& [kind, count] : findings.counts) std::printf("  %5d  %s\n", count, kind.c_str());
    for (const std::string& example : findings.examples) std::printf("  e.g. %s\n", example.c_str());
    fs::remove_all(base);
    return findings.total() == 0 ? 0 : 1;
}
