#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "child_process.h"
#include "files/files.h"
#include "support/failing_device.h"

namespace {

namespace fs = std::filesystem;
using qelm::child_process::finishesWithin;

class FilesTest : public ::testing::Test {
protected:
    FilesTest()
        : folder(fs::temp_directory_path() / ("qelm-files-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FilesTest() override { fs::remove_all(folder); }

    std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every name in the folder, so that a test sees any temporary left behind.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path folder;
};

TEST_F(FilesTest, ReadsLinesFromTheTopWithoutTheirEnds) {
    std::ofstream(folder / "a.txt") << "1\r\n2\n3\n4";
    auto lines = tk::readLines(folder / "a.txt", 3);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"1", "2", "3"}));
    lines = tk::readLines(folder / "a.txt", 10);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 4u);
    std::ofstream(folder / "b.txt") << "a\n\n";
    EXPECT_EQ(*tk::readLines(folder / "b.txt", 5), (std::vector<std::string>{"a", ""}));
    std::ofstream(folder / "empty.txt") << "";
    EXPECT_TRUE(tk::readLines(folder / "empty.txt", 5)->empty());
    EXPECT_FALSE(tk::readLines(folder / "missing.txt", 3));
}

TEST_F(FilesTest, WritesWholeFilesAndReportsFailure) {
    EXPECT_TRUE(tk::writeTextFile(folder / "b.txt", "x\ny\n"));
    EXPECT_TRUE(tk::writeTextFile(folder / "b.txt", "z\n"));
    auto lines = tk::readLines(folder / "b.txt", 5);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>{"z"});
    EXPECT_EQ(names(), std::vector<std::string>{"b.txt"});  // no temporary left
    EXPECT_FALSE(tk::writeTextFile(folder / "no" / "such" / "folder.txt", "x"));
}

// A link beside the file, at the name a temporary could take, is neither followed nor reused:
// the file it points to stays as it was, and the saved file is a file of its own.
TEST_F(FilesTest, ASaveNeverWritesThroughALinkBesideTheFile) {
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "precious";
    for (const char* name : {"prefer.vgf.tmp", "prefer.vgf~", ".prefer.vgf.tmp"})
        fs::create_symlink(victim, folder / name);
    ASSERT_TRUE(tk::writeTextFile(folder / "prefer.vgf", "1\n2\n"));
    EXPECT_EQ(read(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(folder / "prefer.vgf"));
    EXPECT_EQ(read(folder / "prefer.vgf"), "1\n2\n");
    EXPECT_EQ(names(),
              (std::vector<std::string>{".prefer.vgf.tmp", "prefer.vgf", "prefer.vgf.tmp", "prefer.vgf~", "victim"}));
}

// The temporary's name does not grow with the file's: a name of the longest length a file
// name may have can be written.
TEST_F(FilesTest, TheLongestFileNameCanBeWritten) {
    const fs::path longest = folder / std::string(255, 'n');
    EXPECT_TRUE(tk::writeTextFile(longest, "x"));
    EXPECT_EQ(read(longest), "x");
    EXPECT_FALSE(tk::writeTextFile(folder / std::string(256, 'n'), "x"));
    EXPECT_EQ(names(), std::vector<std::string>{std::string(255, 'n')});
}

// Two copies of the program saving the same file at once never share a temporary: every save
// succeeds and the file always holds one whole text.
TEST_F(FilesTest, TwoProgramsSavingAtOnceNeverCollide) {
    const fs::path file = folder / "pref.vgf";
    const std::string a(4000, 'a'), b(3000, 'b');
    auto saver = [&](const std::string& text) {
        return [&file, &text] {
            for (int k = 0; k < 300; ++k)
                if (const tk::SaveResult saved = tk::writeTextFile(file, text); !saved) {
                    std::fprintf(stderr, "save %d of %zu bytes: outcome %d, error %d (%s), %s\n", k, text.size(),
                                 static_cast<int>(saved.outcome), saved.error, std::strerror(saved.error),
                                 std::string(saved.blockerKind).c_str());
                    return false;
                }
            return true;
        };
    };
    const pid_t other = ::fork();
    if (other == 0) ::_exit(saver(b)() ? 0 : 1);
    const bool mine = saver(a)();
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(mine);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string last = read(file);
    EXPECT_TRUE(last == a || last == b) << last.size();
    EXPECT_EQ(names(), std::vector<std::string>{"pref.vgf"});
}

// Another program's whole replacement can begin and end between a save's look for the journal
// and its making of one: the making then finds a journal (EEXIST) that is gone again when looked
// at. The save looks again and goes on, as when one went before it was opened.
TEST_F(FilesTest, AJournalMadeAndGoneBeforeTheSaveMakesItsOwnHoldsNoSaveUp) {
    std::ofstream(folder / "pref.vgf") << "old";
    const fs::path journal = folder / ".qelm-replace.journal";
    enum { Waiting, Made, Gone } other = Waiting;
    tk::ScriptedDevice device;
    // The journal's is the first open once the new text's temporary is there.
    device.onBefore = [&](const tk::ScriptedDevice::Call& call) {
        if (call.kind == tk::FileCall::Open && other == Waiting && names().size() == 2) {
            ::close(::open(journal.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600));
            other = Made;
        }
        return 0;
    };
    device.onAfter = [&](const tk::ScriptedDevice::Call& call) {
        if (call.kind == tk::FileCall::Open && other == Made) {
            fs::remove(journal);
            other = Gone;
        }
    };
    tk::SaveResult saved;
    {
        tk::UsingFileDevice using_(device);
        saved = tk::writeTextFile(folder / "pref.vgf", "new");
    }
    EXPECT_EQ(other, Gone);
    EXPECT_EQ(saved.outcome, tk::SaveResult::Outcome::Saved) << saved.error;
    EXPECT_EQ(read(folder / "pref.vgf"), "new");
    EXPECT_EQ(names(), std::vector<std::string>{"pref.vgf"});
}

// A pipe, a device or a folder at the file's name reads as no file, at once.
TEST_F(FilesTest, OnlyRegularFilesAreReadAndNothingBlocks) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_symlink(folder / "pipe", folder / "link-to-pipe");
    fs::create_directory(folder / "folder");
    for (const char* name : {"pipe", "zero", "link-to-pipe", "folder"}) {
        const fs::path file = folder / name;
        EXPECT_TRUE(finishesWithin(5, [&] { return !tk::readLines(file, 8) && !tk::readTextFile(file); })) << name;
    }
    // A link to a regular file is read as the file.
    std::ofstream(folder / "real") << "7\n";
    fs::create_symlink(folder / "real", folder / "link-to-real");
    EXPECT_EQ(*tk::readLines(folder / "link-to-real", 1), std::vector<std::string>{"7"});
}

// A huge file without a line end costs a bounded read: its one line is cut.
TEST_F(FilesTest, AHugeFileIsReadOnlyUpToTheCaps) {
    const fs::path file = folder / "huge";
    std::ofstream(file) << "";
    fs::resize_file(file, 64u << 20);  // sparse: 64 MiB of zero bytes and no line end
    auto lines = tk::readLines(file, 8);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().size(), tk::kMaxLineLength);
    EXPECT_EQ(tk::readTextFile(file)->size(), tk::kMaxReadBytes);
    EXPECT_EQ(tk::readTextFile(file, 10)->size(), 10u);

    std::ofstream(folder / "long-lines") << std::string(5000, '1') << "\n2\n";
    EXPECT_EQ(*tk::readLines(folder / "long-lines", 2),
              (std::vector<std::string>{std::string(tk::kMaxLineLength, '1'), "2"}));
}

// Several files written as one: when any cannot be written, the files that were there stay
// whole and no temporary is left.
TEST_F(FilesTest, AFailedGroupLeavesTheEarlierFilesWhole) {
    std::ofstream(folder / "one") << "old one";
    fs::create_directory(folder / "two");  // cannot be replaced by a file
    EXPECT_FALSE(tk::writeTextFiles({{folder / "one", "new one"}, {folder / "two", "new two"}}));
    EXPECT_EQ(read(folder / "one"), "old one");
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"}));

    // A write that fails part way (here the file size limit) leaves the same.
    fs::remove(folder / "two");
    EXPECT_TRUE(finishesWithin(10, [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return !tk::writeTextFiles({{folder / "one", "new one"}, {folder / "two", std::string(200, 't')}});
    }));
    EXPECT_EQ(read(folder / "one"), "old one");
    EXPECT_EQ(names(), std::vector<std::string>{"one"});

    EXPECT_TRUE(tk::writeTextFiles({{folder / "one", "new one"}, {folder / "two", "new two"}}));
    EXPECT_EQ(read(folder / "one"), "new one");
    EXPECT_EQ(read(folder / "two"), "new two");
}

// --- several files replaced as one, under failing calls and kills ------------------------------

namespace group {

using Files = std::vector<std::pair<fs::path, std::string>>;

// Three old files, or (for a page that had none) none, and the texts replacing them.
struct Sheet {
    fs::path folder;
    bool thirdExisted = true;
    void putOld() const {
        std::ofstream(folder / "one") << "old one";
        std::ofstream(folder / "two") << "old two";
        if (thirdExisted) std::ofstream(folder / "three") << "old three";
    }
    Files newFiles() const {
        return {{folder / "one", "new one"}, {folder / "two", "new two"}, {folder / "three", "new three"}};
    }
    std::string read(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) return "(none)";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool allOld() const {
        return read("one") == "old one" && read("two") == "old two" &&
               read("three") == (thirdExisted ? "old three" : "(none)");
    }
    bool allNew() const { return read("one") == "new one" && read("two") == "new two" && read("three") == "new three"; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> expectedNames(bool replaced) const {
        if (replaced || thirdExisted) return {"one", "three", "two"};
        return {"one", "two"};
    }
    void reset() const {
        fs::remove_all(folder);
        fs::create_directories(folder);
        putOld();
    }
};

const auto noScratch = [](std::string_view) { return false; };

int callsOfOneReplacement(const Sheet& sheet) {
    sheet.reset();
    auto counting = tk::FailingDevice::counting();
    {
        tk::UsingFileDevice using_(counting);
        EXPECT_TRUE(tk::writeTextFiles(sheet.newFiles()));
    }
    EXPECT_TRUE(sheet.allNew());
    return counting.calls();
}

}  // namespace group

// Each call of a save of one file, and of scratch files, failing in turn with each error a full
// disk, a quota, a folder the user may not write in or a broken disk gives: a save told as
// failed gives that error, for the player to be told why.
TEST_F(FilesTest, EveryFailedSaveGivesTheErrorOfTheCallThatFailed) {
    struct Save {
        const char* what;
        std::function<tk::SaveResult()> run;
    };
    const Save saves[] = {
        {"one file over an old one", [this] { return tk::writeTextFile(folder / "one", "new"); }},
        {"scratch files",
         [this] {
             tk::ScratchFiles scratch;
             return scratch.write({{folder / "copy1", "1"}, {folder / "copy2", "2"}});
         }},
    };
    for (const Save& save : saves) {
        std::ofstream(folder / "one") << "old";
        auto counting = tk::FailingDevice::counting();
        {
            tk::UsingFileDevice using_(counting);
            ASSERT_TRUE(save.run()) << save.what;
        }
        int failures = 0;
        for (tk::FileCall call : tk::kFileCalls)
            for (int nth = 1; nth <= counting.calls(call); ++nth)
                for (int error : {ENOSPC, EDQUOT, EACCES, EIO}) {
                    fs::remove_all(folder);  // what a failed removal left
                    fs::create_directories(folder);
                    std::ofstream(folder / "one") << "old";
                    auto failing = tk::FailingDevice::failing(call, nth, error);
                    tk::SaveResult result;
                    {
                        tk::UsingFileDevice using_(failing);
                        result = save.run();
                    }
                    const std::string what = std::string(save.what) + ", " + std::string(tk::fileCallName(call)) + " " +
                                             std::to_string(nth) + " errno " + std::to_string(error);
                    if (result) continue;  // a call the save could do without (a removal, a flush of the folder)
                    ++failures;
                    EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::Failed) << what;
                    EXPECT_EQ(result.error, error) << what;
                    EXPECT_EQ(read(folder / "one"), "old") << what;
                }
        EXPECT_GT(failures, 4 * 4) << save.what;
    }
}

// Each call of a replacement failing in turn, as a full or a broken disk fails it: the files are all old or all new,
// all new exactly when the save says it worked, and no temporary is left (only a temporary whose removal itself failed,
// once the new files are final). A failure gives the error of the call that failed, for the player to be told why.
TEST_F(FilesTest, AReplacementOfSeveralFilesIsWholeWhicheverCallFails) {
    for (bool thirdExisted : {true, false}) {
        group::Sheet sheet{folder / "sheet", thirdExisted};
        sheet.reset();
        auto counting = tk::FailingDevice::counting();
        {
            tk::UsingFileDevice using_(counting);
            ASSERT_TRUE(tk::writeTextFiles(sheet.newFiles()));
        }
        int runs = 0;
        for (tk::FileCall call : tk::kFileCalls)
            for (int nth = 1; nth <= counting.calls(call); ++nth)
                for (int error : {ENOSPC, EIO}) {  // tools/save_faults tries EACCES and EDQUOT too
                    sheet.reset();
                    auto failing = tk::FailingDevice::failing(call, nth, error);
                    tk::SaveResult result;
                    {
                        tk::UsingFileDevice using_(failing);
                        result = tk::writeTextFiles(sheet.newFiles());
                    }
                    const bool saved = static_cast<bool>(result);
                    const std::string what = std::string(tk::fileCallName(call)) + " " + std::to_string(nth) +
                                             " errno " + std::to_string(error) +
                                             (thirdExisted ? "" : " (no third file before)");
                    ASSERT_TRUE(failing.struck()) << what;
                    if (!saved) {
                        EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::Failed) << what;
                        EXPECT_EQ(result.error, error) << what;
                    }
                    EXPECT_TRUE(saved ? sheet.allNew() : sheet.allOld())
                        << what << (saved ? " told saved" : " told failed");
                    // The folder's lock, when it cannot be taken, stays as an empty journal for the
                    // next start to remove.
                    if (call == tk::FileCall::Lock) tk::tidyFolder(sheet.folder, group::noScratch);
                    if (call != tk::FileCall::Unlink || !saved) {
                        EXPECT_EQ(sheet.names(), sheet.expectedNames(saved)) << what;
                    }
                    ++runs;
                }
        EXPECT_GT(runs, 2 * 20);
    }
}

// A kill before or after any call of a replacement: the start that follows finds the old files
// or the new ones, all of them, and nothing else.
TEST_F(FilesTest, AReplacementOfSeveralFilesIsWholeAfterAKillAtAnyCall) {
    for (bool thirdExisted : {true, false}) {
        group::Sheet sheet{folder / "sheet", thirdExisted};
        const int calls = group::callsOfOneReplacement(sheet);
        int oldFound = 0, newFound = 0;
        for (int nth = 1; nth <= calls; ++nth)
            for (bool afterTheCall : {false, true}) {
                sheet.reset();
                const pid_t child = ::fork();
                if (child == 0) {
                    auto stopping = tk::FailingDevice::stopping(nth, afterTheCall);
                    tk::UsingFileDevice using_(stopping);
                    tk::writeTextFiles(sheet.newFiles());
                    ::_exit(3);
                }
                int status = 0;
                ::waitpid(child, &status, 0);
                const std::string what =
                    "killed " + std::string(afterTheCall ? "after" : "before") + " call " + std::to_string(nth);
                ASSERT_TRUE(WIFSIGNALED(status)) << what;
                tk::tidyFolder(sheet.folder, group::noScratch);
                const bool isNew = sheet.allNew();
                EXPECT_TRUE(isNew || sheet.allOld()) << what;
                EXPECT_EQ(sheet.names(), sheet.expectedNames(isNew)) << what;
                (isNew ? newFound : oldFound) += 1;
            }
        EXPECT_GT(oldFound, 0);
        EXPECT_GT(newFound, 0);
    }
}

// Two programs replacing the same files over and over: every save works, and the files are
// always the whole set of one of them.
TEST_F(FilesTest, TwoProgramsReplacingTheSameFilesLeaveOneWholeSet) {
    const fs::path one = folder / "one", two = folder / "two", three = folder / "three";
    auto replacer = [&](const std::string& mark) {
        for (int k = 0; k < 150; ++k)
            if (!tk::writeTextFiles(
                    {{one, mark + " one"}, {two, mark + " two " + std::string(3000, 'x')}, {three, mark + " three"}}))
                return false;
        return true;
    };
    const pid_t other = ::fork();
    if (other == 0) ::_exit(replacer("b") ? 0 : 1);
    const bool mine = replacer("a");
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(mine);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string mark = read(one).substr(0, 1);
    EXPECT_EQ(read(one), mark + " one");
    EXPECT_EQ(read(two), mark + " two " + std::string(3000, 'x'));
    EXPECT_EQ(read(three), mark + " three");
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "three", "two"}));
}

// Two programs replacing the same set at once, the first stopped as it is about to open the
// folder's journal while the second replaces the set wholly: which files of the set the first
// drops is seen under the lock, so that both saves work and the set is the first one's, all of
// it. The second either brings a file the first drops (a Wizard's page 3 beside a Fighter's
// two pages) or has already dropped it (two Fighters over a Wizard).
TEST_F(FilesTest, WhichFilesASetDropsIsSeenUnderTheLock) {
    const fs::path one = folder / "one", two = folder / "two", three = folder / "three";
    struct Case {
        const char* what;
        bool oldThird;
        group::Files other;
        std::vector<fs::path> otherDrops;
    };
    const Case cases[] = {
        {"the other brings the file dropped", false, {{one, "b one"}, {two, "b two"}, {three, "b three"}}, {}},
        {"the other drops it first", true, {{one, "b one"}, {two, "b two"}}, {three}},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
        std::ofstream(one) << "old one";
        std::ofstream(two) << "old two";
        if (c.oldThird) std::ofstream(three) << "old three";
        // The other program steps in before the first one's third open: one opened each
        // temporary, the third opens the journal.
        struct OtherProgramAtTheJournal : tk::FileDevice {
            int opens = 0;
            bool done = false;
            std::function<void()> other;
            int before(tk::FileCall call) override {
                if (call == tk::FileCall::Open && ++opens == 3) {
                    tk::setFileDevice(nullptr);
                    other();
                    tk::setFileDevice(this);
                    done = true;
                }
                return 0;
            }
        } device;
        bool otherSaved = false;
        device.other = [&] { otherSaved = static_cast<bool>(tk::writeTextFiles(c.other, c.otherDrops)); };
        bool saved = false;
        {
            tk::UsingFileDevice using_(device);
            saved = static_cast<bool>(tk::writeTextFiles({{one, "a one"}, {two, "a two"}}, {three}));
        }
        ASSERT_TRUE(device.done) << c.what;
        EXPECT_TRUE(otherSaved) << c.what;
        EXPECT_TRUE(saved) << c.what;
        EXPECT_EQ(read(one), "a one") << c.what;
        EXPECT_EQ(read(two), "a two") << c.what;
        EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"})) << c.what;
    }
}

// Program B replaces a Wizard's three pages and is killed once its new page 1 is in, while
// program A, which opened the folder's journal before B wrote it, waits on the lock to replace
// them with a Fighter's two. A puts B's old pages back as soon as it holds the lock, whatever
// it saw before it waited, and writes its own journal whole: when that journal cannot be
// written, or A is killed too, the next start finds the old set whole; when A runs to its
// end, the Fighter's.
TEST_F(FilesTest, AProgramThatWaitedOnTheLockPutsBackWhatAKilledOneLeft) {
    const fs::path one = folder / "Ann1page1.txt", two = folder / "Ann1page2.txt", three = folder / "Ann1page3.txt";
    const group::Files wizard = {{one, "Wizard 1"}, {two, "Wizard 2"}, {three, "Wizard 3"}};
    const group::Files fighter = {{one, "Fighter 1"}, {two, "Fighter 2"}};
    enum class Then { FailsItsJournal, IsKilled, RunsToItsEnd };
    struct Case {
        const char* what;
        Then then;
        std::vector<std::string> texts;  // of the pages after the next start, "-" for none
    };
    const Case cases[] = {
        {"A's journal write fails", Then::FailsItsJournal, {"old 1", "old 2", "old 3"}},
        {"A is killed once its page 1 is in", Then::IsKilled, {"old 1", "old 2", "old 3"}},
        {"A runs to its end", Then::RunsToItsEnd, {"Fighter 1", "Fighter 2", "-"}},
    };
    // B's lock on the journal follows the locks of its three temporaries; its second rename
    // moves its new page 1 in (the first puts the old one aside). A's third write is its journal.
    constexpr int kJournalLock = 4, kPageOneIn = 2, kJournalWrite = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
        for (int k = 1; k <= 3; ++k) std::ofstream(folder / ("Ann1page" + std::to_string(k) + ".txt")) << "old " << k;

        std::fflush(nullptr);
        const pid_t b = ::fork();
        if (b == 0) {
            tk::ScriptedDevice device;
            device.onAfter = [](const tk::ScriptedDevice::Call& call) {
                if (call.kind == tk::FileCall::Lock && call.ofKind == kJournalLock) ::raise(SIGSTOP);
                if (call.kind == tk::FileCall::Rename && call.ofKind == kPageOneIn) ::kill(::getpid(), SIGKILL);
            };
            tk::UsingFileDevice using_(device);
            tk::writeTextFiles(wizard);
            ::_exit(3);
        }
        int bStatus = 0;
        ::waitpid(b, &bStatus, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(bStatus)) << "B holds the lock, its journal not yet written";

        int waiting[2];
        ASSERT_EQ(::pipe(waiting), 0);
        const pid_t a = ::fork();
        if (a == 0) {
            ::close(waiting[0]);
            tk::ScriptedDevice device;
            device.onLockWait = [&waiting] {
                if (::write(waiting[1], "w", 1) != 1) ::_exit(4);
                ::close(waiting[1]);
            };
            device.onBefore = [&c](const tk::ScriptedDevice::Call& call) {
                const bool fails =
                    c.then == Then::FailsItsJournal && call.kind == tk::FileCall::Write && call.ofKind == kJournalWrite;
                return fails ? ENOSPC : 0;
            };
            device.onAfter = [&c](const tk::ScriptedDevice::Call& call) {
                if (c.then == Then::IsKilled && call.kind == tk::FileCall::Rename && call.ofKind == kPageOneIn)
                    ::kill(::getpid(), SIGKILL);
            };
            tk::UsingFileDevice using_(device);
            ::_exit(tk::writeTextFiles(fighter, {three}) ? 0 : 1);
        }
        ::close(waiting[1]);
        char x = 0;
        const bool aWaits = ::read(waiting[0], &x, 1) == 1;
        ::close(waiting[0]);
        ::kill(b, SIGCONT);
        ::waitpid(b, &bStatus, 0);
        int aStatus = 0;
        ::waitpid(a, &aStatus, 0);
        ASSERT_TRUE(aWaits) << "A waits on B's lock";
        ASSERT_TRUE(WIFSIGNALED(bStatus) && WTERMSIG(bStatus) == SIGKILL) << "B is killed with its page 1 in";
        switch (c.then) {
            case Then::FailsItsJournal: ASSERT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 1); break;
            case Then::IsKilled: ASSERT_TRUE(WIFSIGNALED(aStatus)); break;
            case Then::RunsToItsEnd: ASSERT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0); break;
        }

        tk::tidyFolder(folder, group::noScratch);  // the next start
        std::vector<std::string> texts;
        std::vector<std::string> expectedNames;
        for (const fs::path& page : {one, two, three}) {
            texts.push_back(fs::exists(page) ? read(page) : "-");
            if (fs::exists(page)) expectedNames.push_back(page.filename().string());
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(names(), expectedNames);
    }
}

// A save whose file is in place is a save, even when the folder cannot then be opened or
// flushed (a folder the user may write but not read, mode 0333).
TEST_F(FilesTest, ASaveInPlaceIsASaveThoughTheFolderCannotBeFlushed) {
    for (tk::FileCall call : {tk::FileCall::Open, tk::FileCall::Fsync}) {
        std::ofstream(folder / "pref.vgf") << "old";
        auto counting = tk::FailingDevice::counting();
        {
            tk::UsingFileDevice using_(counting);
            ASSERT_TRUE(tk::writeTextFile(folder / "pref.vgf", "new"));
        }
        // The last open and the last flush are the folder's, after the rename.
        auto failing = tk::FailingDevice::failing(call, counting.calls(call), EACCES);
        tk::UsingFileDevice using_(failing);
        EXPECT_TRUE(tk::writeTextFile(folder / "pref.vgf", "newer")) << tk::fileCallName(call);
        EXPECT_TRUE(failing.struck());
        EXPECT_EQ(read(folder / "pref.vgf"), "newer");
    }
    if (::geteuid() != 0) {  // the system's own refusal, where permissions bind
        fs::permissions(folder, fs::perms(0333));
        EXPECT_TRUE(tk::writeTextFile(folder / "pref.vgf", "in a folder not readable"));
        fs::permissions(folder, fs::perms(0755));
        EXPECT_EQ(read(folder / "pref.vgf"), "in a folder not readable");
    }
}

// A save keeps the mode of the file it replaces; a new file takes the mode asked for.
TEST_F(FilesTest, ASaveKeepsTheModeOfTheFileItReplaces) {
    auto mode = [](const fs::path& file) {
        struct stat s {};
        ::stat(file.c_str(), &s);
        return s.st_mode & 0777;
    };
    std::ofstream(folder / "private") << "x";
    fs::permissions(folder / "private", fs::perms(0600));
    std::ofstream(folder / "shared") << "x";
    fs::permissions(folder / "shared", fs::perms(0644));
    ASSERT_TRUE(tk::writeTextFile(folder / "private", "y"));
    ASSERT_TRUE(tk::writeTextFiles({{folder / "shared", "y"}, {folder / "private", "z"}}));
    EXPECT_EQ(mode(folder / "private"), 0600u);
    EXPECT_EQ(mode(folder / "shared"), 0644u);
    ASSERT_TRUE(tk::writeTextFile(folder / "fresh", "y", tk::FileAccess::OwnerOnly));
    EXPECT_EQ(mode(folder / "fresh"), 0600u);
}

// --- leftovers, judged by a lock their owner held ---------------------------------------------

namespace leftover {

const auto copyNames = [](std::string_view name) {
    return name.ends_with(".txt") && name.find("copy") != std::string_view::npos;
};

// Runs `work` in a child killed after its `nth` call of the file layer (or by `work` itself),
// leaving whatever that call left.
void killedAt(int nth, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        auto stopping = tk::FailingDevice::stopping(nth, true);
        tk::UsingFileDevice using_(stopping);
        work();
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Gives every hidden file of the folder, and every name inside one, the process number `to`
// in place of `from`, their times kept: as if the program that made them had had the number of
// a program alive now (a container's, where each start is process 2, or a start after a reboot).
void renumber(const fs::path& folder, pid_t from, pid_t to) {
    const std::string was = ".qelm" + std::to_string(from) + "-", now = ".qelm" + std::to_string(to) + "-";
    const std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    for (const auto& e : entries) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with(".qelm")) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string newName = name.starts_with(was) ? now + name.substr(was.size()) : name;
        if (text.find(was) == std::string::npos) {  // renamed, so that a link stays a link
            fs::rename(e.path(), folder / newName);
            continue;
        }
        for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + now.size()))
            text.replace(at, was.size(), now);
        struct stat before {};
        ::stat(e.path().c_str(), &before);
        fs::remove(e.path());
        std::ofstream(folder / newName, std::ios::binary) << text;
        // Its times as the program left them: the mark a journal bears is its modification time.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ::utimensat(AT_FDCWD, (folder / newName).c_str(), times, 0);
    }
}

}  // namespace leftover

// Start-up removes the temporaries and print copies a killed program left, and nothing else;
// whether their owner is gone is told by a lock it held, not by its process number, which
// may be that of a program alive now, even the one tidying.
TEST_F(FilesTest, TidyingRemovesWhatAKilledProgramLeftWhateverItsNumber) {
    const std::vector<std::string> kept = {".qelm-7.tmp", "notes.tmp",    "Bob1page1.txt",
                                           "keep.txt",    ".qelm7-7.txt", ".qelm7x-7.tmp"};
    for (const auto& name : kept) std::ofstream(folder / name) << "x";
    // The process numbers in the names of the hidden files a killed program left.
    auto deadNumbers = [this] {
        std::set<pid_t> numbers;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            const std::size_t dash = name.find('-');
            if (!name.starts_with(".qelm") || dash == std::string::npos || dash == 5) continue;
            const std::string number = name.substr(5, dash - 5);
            if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) && number != "7")
                numbers.insert(std::stoi(number));
        }
        return numbers;
    };
    struct Case {
        const char* what;
        pid_t number;  // the number the leftovers are given; 0 keeps their own
    };
    for (const Case& c : {Case{"the killed program's own number", 0},
                          Case{"the number of the program tidying", ::getpid()}, Case{"process 1's number", 1}}) {
        leftover::killedAt(0, [this] {  // killed once the copies are written and noted
            tk::ScratchFiles copies;
            copies.write({{folder / "Bob1copy1.txt", "copy 1"}, {folder / "Bob1copy2.txt", "copy 2"}});
            ::kill(::getpid(), SIGKILL);
        });
        leftover::killedAt(3, [this] { tk::writeTextFiles({{folder / "keep.txt", "new"}, {folder / "b", "b"}}); });
        ASSERT_GE(names().size(), kept.size() + 3) << c.what;
        if (c.number != 0)
            for (pid_t dead : deadNumbers()) leftover::renumber(folder, dead, c.number);
        tk::tidyFolder(folder, leftover::copyNames);
        auto expected = kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names(), expected) << c.what;
    }
}

// A print copy is made afresh: never over a file that is there, never through a link. A name
// that is taken gives way to the next free one, and only the files made are removed, by the
// program and by the next start after a kill.
TEST_F(FilesTest, ScratchFilesNeverTakeOrRemoveAFileThatWasThere) {
    std::ofstream(folder / "victim") << "precious";
    std::ofstream(folder / "a1") << "the player's";
    fs::create_symlink(folder / "victim", folder / "a2");
    ASSERT_EQ(::mkfifo((folder / "a3").c_str(), 0600), 0);
    const auto before = names();
    auto next = [this](std::size_t index, int attempt) {
        return folder / ("a" + std::to_string(index + 1 + 3 * static_cast<std::size_t>(attempt)));
    };
    {
        tk::ScratchFiles scratch;
        ASSERT_TRUE(scratch.write({{folder / "a1", "1"}, {folder / "a2", "2"}, {folder / "a3", "3"}}, next));
        EXPECT_EQ(scratch.files(), (std::vector<fs::path>{folder / "a4", folder / "a5", folder / "a6"}));
        EXPECT_EQ(read(folder / "a5"), "2");
        EXPECT_EQ(read(folder / "a1"), "the player's");
        EXPECT_EQ(read(folder / "victim"), "precious");
        tk::ScratchFiles without;  // no next name: a name that is taken fails the write
        EXPECT_FALSE(without.write({{folder / "a1", "1"}}));
    }
    EXPECT_EQ(names(), before);
    leftover::killedAt(20, [&] {
        tk::ScratchFiles scratch;
        scratch.write({{folder / "a1", "1"}, {folder / "a2", "2"}, {folder / "a3", "3"}}, next);
        ::kill(::getpid(), SIGKILL);
    });
    tk::tidyFolder(folder, [](std::string_view) { return true; });
    EXPECT_EQ(names(), before);
    EXPECT_EQ(read(folder / "a1"), "the player's");
}

// A copy that cannot be removed keeps its note, whatever removal failed: the next start
// removes what is left, the note last. A note the next start cannot read stays for the one
// after.
TEST_F(FilesTest, ANoteGoesOnlyAfterEveryFileItNames) {
    // The next start's first removal, and its open, lock and read of the note (its first open
    // and lock are the folder journal's).
    const std::pair<tk::FileCall, int> startFailures[] = {
        {tk::FileCall::Unlink, 1}, {tk::FileCall::Open, 2}, {tk::FileCall::Lock, 2}, {tk::FileCall::Read, 1}};
    auto noteThere = [this] {
        const auto all = names();
        return std::any_of(all.begin(), all.end(), [](const std::string& name) { return name.ends_with(".list"); });
    };
    for (int nth = 1; nth <= 4; ++nth) {
        {
            tk::ScratchFiles scratch;
            ASSERT_TRUE(scratch.write({{folder / "Bob1copy1.txt", "1"}, {folder / "Bob1copy2.txt", "2"}}));
            auto failing = tk::FailingDevice::failing(tk::FileCall::Unlink, nth, EIO);
            tk::UsingFileDevice using_(failing);
            EXPECT_FALSE(scratch.remove()) << nth;
        }
        EXPECT_TRUE(noteThere()) << nth;
        for (const auto& [call, count] : startFailures) {
            auto failing = tk::FailingDevice::failing(call, count, EIO);
            tk::UsingFileDevice using_(failing);
            tk::tidyFolder(folder, leftover::copyNames);
            EXPECT_TRUE(failing.struck()) << nth << " " << tk::fileCallName(call);
            EXPECT_TRUE(noteThere()) << nth << " " << tk::fileCallName(call);
        }
        tk::tidyFolder(folder, leftover::copyNames);
        EXPECT_TRUE(names().empty()) << nth;
    }
}

// A proof the program may have made goes with its note, never before: when the open of the
// first proof is made but reported failed, or its link fails and then its first removal, the
// program removes the proof, or keeps it with its note for the next start to remove.
TEST_F(FilesTest, AProofThatMayHaveBeenMadeGoesWithItsNote) {
    // Fails the first link, and the first removal after it, as a failing disk may.
    struct LinkAndRemovalFailing : tk::FileDevice {
        bool linkFailed = false, removalFailed = false;
        int before(tk::FileCall call) override {
            if (call == tk::FileCall::Link && !std::exchange(linkFailed, true)) return EIO;
            if (call == tk::FileCall::Unlink && linkFailed && !std::exchange(removalFailed, true)) return EIO;
            return 0;
        }
    };
    struct Case {
        const char* what;
        std::function<std::unique_ptr<tk::FileDevice>()> device;
    };
    const Case cases[] = {
        {"the first proof's open made but reported failed",
         [] { return std::make_unique<tk::FailingDevice>(tk::FailingDevice::reporting(tk::FileCall::Open, 2, EIO)); }},
        {"the first link failing, then the proof's removal", [] { return std::make_unique<LinkAndRemovalFailing>(); }},
    };
    for (const Case& c : cases) {
        {
            const auto device = c.device();
            tk::UsingFileDevice using_(*device);
            tk::ScratchFiles scratch;
            EXPECT_FALSE(scratch.write({{folder / "Bob1copy1.txt", "1"}, {folder / "Bob1copy2.txt", "2"}})) << c.what;
        }
        const auto left = names();
        const bool noted =
            std::any_of(left.begin(), left.end(), [](const std::string& n) { return n.ends_with(".list"); });
        EXPECT_TRUE(left.empty() || noted) << c.what << ": " << ::testing::PrintToString(left);
        tk::tidyFolder(folder, leftover::copyNames);
        EXPECT_TRUE(names().empty()) << c.what << ": " << ::testing::PrintToString(names());
    }
}

// A scratch file lives as long as its owner, whichever way it goes.
TEST_F(FilesTest, ScratchFilesGoWithTheirOwner) {
    {
        tk::ScratchFiles scratch;
        ASSERT_TRUE(scratch.write({{folder / "a", "1"}, {folder / "b", "2"}}));
        EXPECT_EQ(read(folder / "b"), "2");
        EXPECT_EQ(names().size(), 5u);  // the two, a proof of each and their note
    }
    EXPECT_TRUE(names().empty());
}

// Another copy's start tidying the folder just as a print makes its note, before the note is
// locked, takes the note for a killed program's and removes it: the print copies are then
// listed in a note of their own all the same, so that after a kill the next start still
// removes them.
TEST_F(FilesTest, ScratchFilesWhoseNoteATidyingTookAreStillTidiedAfterAKill) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The start steps in right after the print's first call, the note's creation.
        struct Tidying : tk::FileDevice {
            fs::path folder;
            bool done = false;
            void after(tk::FileCall) override {
                if (std::exchange(done, true)) return;
                tk::setFileDevice(nullptr);
                tk::tidyFolder(folder, leftover::copyNames);
                tk::setFileDevice(this);
            }
        } tidying;
        tidying.folder = folder;
        tk::UsingFileDevice using_(tidying);
        tk::ScratchFiles copies;
        if (!copies.write({{folder / "Bob1copy1.txt", "one"}, {folder / "Bob1copy2.txt", "two"}})) ::_exit(1);
        ::kill(::getpid(), SIGKILL);  // killed while printing
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    tk::tidyFolder(folder, leftover::copyNames);
    EXPECT_TRUE(names().empty()) << ::testing::PrintToString(names());
}

// --- modes, calls that report errors, waits, and what stands in the journal's way -------------

// Every file is written owner-only and widened only then: a system that refuses the change
// leaves a replaced file narrower, never wider. A secret is owner-only whatever it replaces.
// Every file saved is its owner's to read and write, whatever the mode of the file it replaces
// (0000, 0200, 0444) and whatever the umask (0777 takes every bit a new file is made with); a
// save that cannot make it so (the change of mode refused) fails and keeps the old file.
TEST_F(FilesTest, ARefusedModeChangeLeavesTheFileNarrowerAndASecretIsPrivate) {
    auto mode = [](const fs::path& file) {
        struct stat s {};
        ::stat(file.c_str(), &s);
        return s.st_mode & 0777;
    };
    constexpr mode_t kNone = 01000;  // no file there before
    struct Case {
        mode_t old;
        tk::FileAccess access;
        mode_t umask;
        bool refused;
        mode_t after;  // kNone: the save fails
    };
    using enum tk::FileAccess;
    const Case cases[] = {
        {0640, Shared, 022, false, 0640},     {0640, Shared, 022, true, 0600},
        {0604, Shared, 022, true, 0600},      {0600, Shared, 022, true, 0600},
        {0644, OwnerOnly, 022, false, 0600},  {0666, OwnerOnly, 022, false, 0600},
        {0666, OwnerOnly, 022, true, 0600},   {0000, Shared, 022, false, 0600},
        {0200, Shared, 022, false, 0600},     {0444, Shared, 022, false, 0644},
        {0044, Shared, 022, false, 0644},     {0000, OwnerOnly, 022, false, 0600},
        {kNone, Shared, 022, false, 0644},    {kNone, Shared, 0777, false, 0600},
        {kNone, Shared, 0777, true, kNone},   {0644, Shared, 0777, false, 0644},
        {0644, Shared, 0777, true, kNone},    {0644, OwnerOnly, 0777, false, 0600},
        {0644, OwnerOnly, 0777, true, kNone}, {0644, OwnerOnly, 0277, true, kNone},
    };
    for (bool several : {false, true})
        for (const Case& c : cases) {
            const std::string what = ::testing::PrintToString(std::vector<unsigned>{c.old, c.umask}) +
                                     (c.access == OwnerOnly ? " owner only" : "") + (c.refused ? " refused" : "") +
                                     (several ? " several" : "");
            fs::remove(folder / "file");
            fs::remove(folder / "b");
            if (c.old != kNone) {
                std::ofstream(folder / "file") << "old";
                fs::permissions(folder / "file", fs::perms(c.old));
            }
            auto refusing = tk::FailingDevice::failingFrom(tk::FileCall::Chmod, 1, EPERM);
            auto counting = tk::FailingDevice::counting();
            tk::FileDevice& device = c.refused ? static_cast<tk::FileDevice&>(refusing) : counting;
            tk::UsingFileDevice using_(device);
            const auto files =
                several ? std::vector<std::pair<fs::path, std::string>>{{folder / "file", "new"}, {folder / "b", "b"}}
                        : std::vector<std::pair<fs::path, std::string>>{{folder / "file", "new"}};
            const mode_t was = ::umask(c.umask);
            const bool saved = static_cast<bool>(tk::writeTextFiles(files, {}, c.access));
            ::umask(was);
            EXPECT_EQ(saved, c.after != kNone) << what;
            if (c.after == kNone) {  // the old file as it was, and nothing else
                EXPECT_EQ(names(), c.old == kNone ? std::vector<std::string>{} : std::vector<std::string>{"file"})
                    << what;
                if (c.old != kNone) {
                    EXPECT_EQ(read(folder / "file"), "old") << what;
                    EXPECT_EQ(mode(folder / "file"), c.old) << what;
                }
                continue;
            }
            EXPECT_EQ(read(folder / "file"), "new") << what;
            EXPECT_EQ(mode(folder / "file"), c.after) << what;
        }
    fs::remove(folder / "b");
    // A link to a wide file is replaced by a private file; the file it pointed to stays.
    std::ofstream(folder / "wide") << "qmk";
    fs::permissions(folder / "wide", fs::perms(0666));
    fs::remove(folder / "file");
    fs::create_symlink(folder / "wide", folder / "file");
    EXPECT_TRUE(tk::writeTextFile(folder / "file", "hash", tk::FileAccess::OwnerOnly));
    EXPECT_EQ(mode(folder / "file"), 0600u);
    EXPECT_FALSE(fs::is_symlink(folder / "file"));
    EXPECT_EQ(read(folder / "wide"), "qmk");
}

// A call that works but reports an error: a save is told by what is on disk. A rename found
// done is a save; any other call reported failed is a failure, and the files are then as
// they were.
TEST_F(FilesTest, ASaveIsToldByWhatIsOnDiskWhenACallThatWorkedReportsAnError) {
    for (bool several : {false, true}) {
        group::Sheet sheet{folder / "sheet", true};
        const auto files = several ? sheet.newFiles() : group::Files{sheet.newFiles().front()};
        sheet.reset();
        auto counting = tk::FailingDevice::counting();
        {
            tk::UsingFileDevice using_(counting);
            ASSERT_TRUE(tk::writeTextFiles(files));
        }
        for (tk::FileCall call : tk::kFileCalls)
            for (int nth = 1; nth <= counting.calls(call); ++nth) {
                sheet.reset();
                auto reporting = tk::FailingDevice::reporting(call, nth, EIO);
                bool saved = false;
                {
                    tk::UsingFileDevice using_(reporting);
                    saved = static_cast<bool>(tk::writeTextFiles(files));
                }
                const std::string what = std::string(tk::fileCallName(call)) + " " + std::to_string(nth) +
                                         (several ? " of three" : " of one");
                if (!reporting.struck()) continue;
                const bool isNew = several ? sheet.allNew() : sheet.read("one") == "new one";
                EXPECT_EQ(saved, isNew) << what;
                EXPECT_TRUE(isNew || sheet.allOld()) << what;
                if (call == tk::FileCall::Rename) {
                    EXPECT_TRUE(saved) << what;
                }
                tk::tidyFolder(sheet.folder, group::noScratch);
                EXPECT_EQ(sheet.names(), sheet.expectedNames(true)) << what;
            }
    }
}

// Another copy of the program starting in the folder while a save has just made its temporary,
// before the save's lock on it: the start's tidying takes the temporary for a killed program's
// and removes it, or holds it while it does. The save still puts its text in place, and says
// it saved exactly when it did.
TEST_F(FilesTest, AStartTidyingTheFolderAsASaveBeginsNeitherLosesNorFeignsTheSave) {
    auto temporaryOf = [](const fs::path& in) {
        for (const auto& e : fs::directory_iterator(in)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with(".qelm") && name.ends_with(".tmp")) return e.path();
        }
        return fs::path();
    };
    struct Case {
        const char* what;
        tk::FileCall call;  // the save's first call of this kind is where the start steps in
        bool afterTheCall;
        bool holds;  // the start holds the temporary's lock through the save's try to take it
    };
    const Case cases[] = {
        {"removed before the lock", tk::FileCall::Open, true, false},
        {"held at the lock", tk::FileCall::Lock, false, true},
    };
    for (const Case& c : cases)
        for (bool several : {false, true}) {
            group::Sheet sheet{folder / "sheet", true};
            const auto files = several ? sheet.newFiles() : group::Files{sheet.newFiles().front()};
            sheet.reset();
            // The call's place among all the save's calls, counted on an undisturbed save.
            int nth = 0;
            {
                struct Finder : tk::FileDevice {
                    tk::FileCall call;
                    int total = 0, found = 0;
                    int before(tk::FileCall made) override {
                        ++total;
                        if (made == call && found == 0) found = total;
                        return 0;
                    }
                } finder;
                finder.call = c.call;
                tk::UsingFileDevice finding(finder);
                ASSERT_TRUE(tk::writeTextFiles(files));
                nth = finder.found;
            }
            ASSERT_GT(nth, 0) << c.what;
            sheet.reset();
            int held = -1;
            auto stopping = tk::FailingDevice::stopping(nth, c.afterTheCall);
            stopping.stop = [&] {
                tk::setFileDevice(nullptr);
                const fs::path temporary = temporaryOf(sheet.folder);
                if (c.holds) {
                    held = ::open(temporary.c_str(), O_RDONLY);
                    EXPECT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0) << c.what;
                } else {
                    tk::tidyFolder(sheet.folder, group::noScratch);
                    EXPECT_FALSE(fs::exists(temporary)) << c.what;
                }
                tk::setFileDevice(&stopping);
            };
            bool saved = false;
            {
                tk::UsingFileDevice using_(stopping);
                saved = static_cast<bool>(tk::writeTextFiles(files));
            }
            const std::string what = std::string(c.what) + (several ? ", three files" : ", one file");
            ASSERT_TRUE(stopping.struck()) << what;
            if (held >= 0) ::close(held);
            const bool isNew = several ? sheet.allNew() : sheet.read("one") == "new one";
            EXPECT_EQ(saved, isNew) << what;
            EXPECT_TRUE(saved) << what;
            tk::tidyFolder(sheet.folder, group::noScratch);
            EXPECT_EQ(sheet.names(), sheet.expectedNames(true)) << what;
        }
}

// While another program holds the folder's replacement lock, a start never waits on it (it tries
// the lock once) and a save waits for it as long as it says it does, then gives up saying why;
// once the lock is let go the save works. How long the waits take on this machine is not asked:
// only whether the program chose to wait, and for how long at least.
TEST_F(FilesTest, AHeldLockMakesNoOneWaitLong) {
    std::ofstream(folder / "one") << "old one";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open((folder / ".qelm-replace.journal").c_str(), O_RDWR | O_CREAT, 0600);
        if (::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char x = 0;
    ASSERT_EQ(::read(ready[0], &x, 1), 1);
    int waits = 0;
    tk::ScriptedDevice device;
    device.onLockWait = [&waits] { ++waits; };
    {
        tk::UsingFileDevice using_(device);
        tk::tidyFolder(folder, group::noScratch);
    }
    EXPECT_EQ(waits, 0) << "a start waited on the lock";
    tk::ScriptedDevice saving;
    saving.onLockWait = [&waits] { ++waits; };
    const auto started = std::chrono::steady_clock::now();
    tk::SaveResult result;
    {
        tk::UsingFileDevice using_(saving);
        result = tk::writeTextFiles({{folder / "one", "new one"}, {folder / "two", "new two"}});
    }
    EXPECT_EQ(waits, 1) << "a save did not wait on the lock";
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(tk::kLockWaitMilliseconds));
    EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::FolderBusy);
    EXPECT_EQ(read(folder / "one"), "old one");
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(tk::writeTextFiles({{folder / "one", "new one"}, {folder / "two", "new two"}}));
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"}));
    ::close(ready[0]);
    ::close(ready[1]);
}

// A link, pipe or folder at the journal's name, or a file that is not the program's journal
// (one holding something else, or a hard link of a file kept elsewhere): a replacement says
// what is in the way, never empties nor removes the file, and the start's tidying still
// removes what a killed program left.
TEST_F(FilesTest, WhatStandsInTheJournalsWayIsNamed) {
    const fs::path journal = folder / ".qelm-replace.journal";
    const fs::path keptElsewhere = folder.string() + "-kept";
    // Begun as a journal is, so that only its second name tells it is no journal.
    const std::string keptText = std::string("qelm-replace 1") + '\0' + "kept elsewhere";
    struct Case {
        const char* kind;
        std::function<void()> make;
        std::string text;  // what the file at the journal's name holds, and keeps
    };
    const Case cases[] = {
        {"a link", [&] { fs::create_symlink(folder / "elsewhere", journal); }, ""},
        {"a pipe", [&] { ::mkfifo(journal.c_str(), 0600); }, ""},
        {"a folder", [&] { fs::create_directory(journal); }, ""},
        {"a file", [&] { std::ofstream(journal) << "the player's notes"; }, "the player's notes"},
        {"a file",
         [&] {
             std::ofstream(keptElsewhere) << keptText;
             fs::create_hard_link(keptElsewhere, journal);
         },
         keptText},
    };
    for (const Case& c : cases) {
        fs::remove_all(journal);
        c.make();
        const tk::SaveResult result = tk::writeTextFiles({{folder / "one", "new one"}, {folder / "two", "new two"}});
        EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::InTheWay) << c.kind;
        EXPECT_EQ(result.blocker, journal) << c.kind;
        EXPECT_EQ(result.blockerKind, c.kind);
        leftover::killedAt(3, [this] { tk::writeTextFile(folder / "one", "x"); });
        ASSERT_EQ(names().size(), 2u) << c.kind;  // the journal's blocker and a temporary
        tk::tidyFolder(folder, group::noScratch);
        EXPECT_EQ(names(), std::vector<std::string>{".qelm-replace.journal"}) << c.kind;
        if (!c.text.empty()) {
            EXPECT_EQ(read(journal), c.text) << c.kind;
        }
    }
    fs::remove(keptElsewhere);
}

// In a folder everyone may write in (mode 1777, as /tmp), another user can make a file of any
// name the program uses: a journal naming the running user's files as the new files of a
// replacement that never ended (undoing it would remove them), a note naming a file with a
// proof linked to it, a temporary. None of them is acted on, whatever it names: the start
// leaves every file, and a replacement names the other user's journal and touches nothing (once
// it has waited as long as it waits for a lock: a journal that goes meanwhile lets it go on).
TEST_F(FilesTest, AnotherUsersJournalNoteOrTemporaryIsNeverActedOn) {
    using namespace std::string_literals;
    using qelm::child_process::kOtherGroup;
    using qelm::child_process::kOtherUser;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << qelm::child_process::kNeedsTwoUsers;
    fs::permissions(folder, fs::perms(01777));
    const std::map<std::string, std::string> mine = {{"pref.vgf", "the DM's password"},
                                                     {"prefer.vgf", "the house rules"},
                                                     {"notes.txt", "the player's notes"},
                                                     {"Bob1copy1.txt", "the player's copy"}};
    for (const auto& [name, text] : mine) std::ofstream(folder / name) << text;
    fs::create_hard_link(folder / "Bob1copy1.txt", folder / ".qelm9-2.own");  // as a proof would be
    const std::map<std::string, std::string> others = {
        {".qelm-replace.journal",
         "qelm-replace 1\0pref.vgf\0.qelm9-5.tmp\0.qelm9-6.tmp\0000\0prefer.vgf\0.qelm9-7.tmp\0.qelm9-8.tmp\0000\0"s
         "notes.txt\0.qelm9-9.tmp\0.qelm9-10.tmp\0000\0end\0"s},
        {".qelm9-1.list", "qelm-scratch 1\0Bob1copy1.txt\0.qelm9-2.own\0"s},
        {".qelm9-3.tmp", "the other user's page put aside"},
    };
    for (const auto& [name, text] : others) {
        std::ofstream(folder / name, std::ios::binary) << text;
        ASSERT_EQ(::chown((folder / name).c_str(), kOtherUser, kOtherGroup), 0) << name;
        fs::permissions(folder / name, fs::perms(0666));
    }
    const auto found = names();
    auto untouched = [&] {
        bool same = names() == found;
        for (const auto& [name, text] : mine) same = same && read(folder / name) == text;
        for (const auto& [name, text] : others) same = same && read(folder / name) == text;
        return same;
    };

    EXPECT_EQ(tk::tidyFolder(folder, leftover::copyNames), std::nullopt);
    EXPECT_TRUE(untouched());
    const tk::SaveResult result = tk::writeTextFiles({{folder / "pref.vgf", "new"}, {folder / "notes.txt", "new"}});
    EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::OtherUsers);
    EXPECT_EQ(result.blocker, folder / ".qelm-replace.journal");
    EXPECT_TRUE(untouched());
    struct stat journal {};
    ASSERT_EQ(::stat((folder / ".qelm-replace.journal").c_str(), &journal), 0);
    EXPECT_EQ(journal.st_uid, kOtherUser);
    // Their replacement removes its journal as it ends: a save waits for that as for a lock.
    for (const auto& [name, text] : others) {
        if (name != ".qelm-replace.journal") fs::remove(folder / name);
    }
    fs::remove(folder / ".qelm9-2.own");
    const pid_t theirs = ::fork();
    if (theirs == 0) {
        ::usleep(300000);
        ::_exit(::unlink((folder / ".qelm-replace.journal").c_str()) == 0 ? 0 : 1);
    }
    EXPECT_TRUE(tk::writeTextFiles({{folder / "pref.vgf", "new"}, {folder / "notes.txt", "new"}}));
    ::waitpid(theirs, nullptr, 0);
    EXPECT_EQ(read(folder / "notes.txt"), "new");
    EXPECT_EQ(read(folder / "pref.vgf"), "new");
}

// A start after a kill in the middle of a replacement, finding its journal with a second name
// (a backup made with links, `cp -al`): it cannot undo by a file that may be someone's, so it
// leaves every file as it found it and says so; once the other name is gone, the next start
// puts the old files back.
TEST_F(FilesTest, AJournalWithASecondNameLeavesEveryFileAsFound) {
    group::Sheet sheet{folder / "sheet", true};
    const fs::path journal = sheet.folder / ".qelm-replace.journal", backup = folder / "backup";
    auto snapshot = [&sheet] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(sheet.folder)) {
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
        return files;
    };
    const int calls = group::callsOfOneReplacement(sheet);
    int unfinished = 0;
    for (int nth = 1; nth <= calls; ++nth) {
        sheet.reset();
        leftover::killedAt(nth, [&] { tk::writeTextFiles(sheet.newFiles()); });
        std::error_code none;
        if (fs::file_size(journal, none) == 0 || none) continue;  // no replacement begun, or it ended
        fs::remove(backup);
        fs::create_hard_link(journal, backup);
        const auto found = snapshot();
        const auto told = tk::tidyFolder(sheet.folder, group::noScratch);
        const std::string what = "killed after call " + std::to_string(nth);
        EXPECT_EQ(told, std::optional<fs::path>(journal)) << what;
        EXPECT_EQ(snapshot(), found) << what;
        EXPECT_EQ(tk::writeTextFiles(sheet.newFiles()).outcome, tk::SaveResult::Outcome::Unfinished) << what;
        EXPECT_EQ(snapshot(), found) << what;
        fs::remove(backup);
        EXPECT_EQ(tk::tidyFolder(sheet.folder, group::noScratch), std::nullopt) << what;
        EXPECT_TRUE(sheet.allOld()) << what;
        EXPECT_EQ(sheet.names(), sheet.expectedNames(false)) << what;
        ++unfinished;
    }
    EXPECT_GT(unfinished, 5);
}

// A call a signal interrupts (EINTR) is made again, as the system asks of its caller: a save
// whose call of any kind (open, write, fsync, rename, flock, fchmod, unlink, close, link) is
// interrupted once works, and the new files are in place. One interrupted every time it is
// made ends all the same, told as interrupted, and the old file stays.
TEST_F(FilesTest, AnInterruptedCallIsMadeAgain) {
    struct Save {
        const char* what;
        std::function<tk::SaveResult()> run;
        std::vector<std::pair<std::string, std::string>> after;  // each file's name and text
    };
    const Save saves[] = {
        {"one file over an old one",
         [this] { return tk::writeTextFile(folder / "one", "new one"); },
         {{"one", "new one"}, {"two", "old two"}}},
        {"two files as one",
         [this] {
             return tk::writeTextFiles({{folder / "one", "new one"}, {folder / "two", "new two"}});
         },
         {{"one", "new one"}, {"two", "new two"}}},
        {"scratch files",
         [this] {
             tk::ScratchFiles scratch;
             const tk::SaveResult result = scratch.write({{folder / "copy1", "1"}});
             if (result && read(folder / "copy1") != "1") return tk::SaveResult{};
             return result;
         },
         {{"one", "old one"}, {"two", "old two"}}},
    };
    auto putOld = [this] {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "one") << "old one";
        std::ofstream(folder / "two") << "old two";
        fs::permissions(folder / "two", fs::perms(0640));  // a temporary is given this mode: an fchmod
    };
    for (const Save& save : saves) {
        putOld();
        auto counting = tk::FailingDevice::counting();
        {
            tk::UsingFileDevice using_(counting);
            ASSERT_TRUE(save.run()) << save.what;
        }
        for (tk::FileCall call : tk::kFileCalls)
            for (int nth = 1; nth <= counting.calls(call); ++nth) {
                const std::string what =
                    std::string(save.what) + ", " + std::string(tk::fileCallName(call)) + " " + std::to_string(nth);
                putOld();
                auto interrupting = tk::FailingDevice::failing(call, nth, EINTR);
                tk::SaveResult result;
                {
                    tk::UsingFileDevice using_(interrupting);
                    result = save.run();
                }
                ASSERT_TRUE(interrupting.struck()) << what;
                EXPECT_TRUE(result) << what << ": errno " << result.error;
                for (const auto& [name, text] : save.after) EXPECT_EQ(read(folder / name), text) << what;
                EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"})) << what;
            }
    }
    putOld();
    auto alwaysInterrupting = tk::FailingDevice::failingFrom(tk::FileCall::Rename, 1, EINTR);
    tk::SaveResult result;
    {
        tk::UsingFileDevice using_(alwaysInterrupting);
        result = tk::writeTextFile(folder / "one", "new one");
    }
    EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::Failed);
    EXPECT_EQ(result.error, EINTR);
    EXPECT_EQ(read(folder / "one"), "old one");
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"}));
}

// In a folder two users may write in (here mode 0777, without the sticky bit that would keep
// them from renaming each other's files), another user replaces the running user's sheet (a
// Fighter's two pages over a Wizard's three): their replacement puts the running user's old
// pages aside under temporary names of theirs, still the running user's files, and is killed
// (or, the live case, stopped) before or after each of its renames. The running user's start,
// first or while that replacement still runs, sees their journal and removes none of its own
// temporaries, since they may be its pages put aside; the other user's start puts them back.
// After both starts the sheet is whole: the Wizard's three pages, or the Fighter's two.
TEST_F(FilesTest, AnotherUsersUnfinishedReplacementOfMyFilesIsPutBackWhoeverStartsFirst) {
    using qelm::child_process::finishesWithin;
    using qelm::child_process::leaveRoot;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << qelm::child_process::kNeedsTwoUsers;
    const fs::path shared = folder / "shared";
    auto putWizard = [&] {
        fs::remove_all(shared);
        fs::create_directories(shared);
        fs::permissions(shared, fs::perms(0777));
        for (const char* k : {"1", "2", "3"})
            std::ofstream(shared / ("Ann1page" + std::string(k) + ".txt")) << "Wizard " << k;
    };
    auto sheet = [&] {
        std::vector<std::string> pages;
        for (const auto& e : fs::directory_iterator(shared))
            pages.push_back(e.path().filename().string() + ": " + read(e.path()));
        std::sort(pages.begin(), pages.end());
        return pages;
    };
    const std::vector<std::string> wizard = {"Ann1page1.txt: Wizard 1", "Ann1page2.txt: Wizard 2",
                                             "Ann1page3.txt: Wizard 3"};
    const std::vector<std::string> fighter = {"Ann1page1.txt: Fighter 1", "Ann1page2.txt: Fighter 2"};
    // Their format, as the other account, killed or stopped at its rename `nth`.
    auto theirFormat = [&](int nth, bool afterTheCall, bool stopped) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            fs::path here = shared;
            if (!leaveRoot(here)) ::_exit(100);
            tk::ScriptedDevice device;
            auto strike = [&](const tk::ScriptedDevice::Call& call) {
                if (call.kind == tk::FileCall::Rename && call.ofKind == nth)
                    ::kill(::getpid(), stopped ? SIGSTOP : SIGKILL);
            };
            if (afterTheCall) {
                device.onAfter = strike;
            } else {
                device.onBefore = [&](const tk::ScriptedDevice::Call& call) {
                    strike(call);
                    return 0;
                };
            }
            tk::UsingFileDevice using_(device);
            tk::writeTextFiles({{here / "Ann1page1.txt", "Fighter 1"}, {here / "Ann1page2.txt", "Fighter 2"}},
                               {here / "Ann1page3.txt"});
            ::_exit(3);
        }
        return child;
    };
    auto myStart = [&] { tk::tidyFolder(shared, group::noScratch); };
    auto theirStart = [&] {
        EXPECT_TRUE(finishesWithin(20, [&] {
            fs::path here = shared;
            if (!leaveRoot(here)) return false;
            tk::tidyFolder(here, group::noScratch);
            return true;
        }));
    };
    // Two pages each put aside and replaced, and page 3 put aside: five renames.
    constexpr int kRenames = 5;
    enum class Then { MineFirst, TheirsFirst, MineWhileItRuns };
    for (const Then then : {Then::MineFirst, Then::TheirsFirst, Then::MineWhileItRuns})
        for (int nth = 1; nth <= kRenames; ++nth)
            for (const bool afterTheCall : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << (then == Then::MineFirst     ? "my start first"
                                 : then == Then::TheirsFirst ? "their start first"
                                                             : "my start while theirs is stopped")
                             << ", their format " << (afterTheCall ? "after" : "before") << " its rename " << nth);
                putWizard();
                const bool stopped = then == Then::MineWhileItRuns;
                const pid_t theirs = theirFormat(nth, afterTheCall, stopped);
                int status = 0;
                ::waitpid(theirs, &status, stopped ? WUNTRACED : 0);
                ASSERT_TRUE(stopped ? WIFSTOPPED(status) : WIFSIGNALED(status));
                if (then == Then::TheirsFirst) theirStart();
                myStart();
                if (stopped) {
                    ::kill(theirs, SIGKILL);
                    ::waitpid(theirs, &status, 0);
                }
                if (then != Then::TheirsFirst) theirStart();
                const auto found = sheet();
                EXPECT_TRUE(found == wizard || found == fighter) << ::testing::PrintToString(found);
            }
}

// Under a umask that takes its owner's bits (0277 makes a new file 0400, 0777 makes it 0000), a
// replacement and a print are killed after each of their calls. A journal, temporary or note a
// kill left before the program set its mode is given its owner's read and write back, at the
// next start and at the next save: the start puts the old files back and removes what the
// killed program left, and the saves after it work, the DM's as well as the pages. Where the
// system refuses to give them back, a save says so, never that the folder may not be written
// in. (As another account, where a file's mode binds as it binds a player.)
TEST_F(FilesTest, AKillUnderANarrowUmaskLocksNoOneOut) {
    using qelm::child_process::leaveRoot;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), qelm::child_process::kOtherUser, qelm::child_process::kOtherGroup), 0);
    }
    for (const mode_t mask : {mode_t{0277}, mode_t{0777}}) {
        SCOPED_TRACE(::testing::Message() << "umask 0" << std::oct << mask);
        EXPECT_TRUE(finishesWithin(120, [&] {
            fs::path here = folder;
            if (!leaveRoot(here)) return false;
            bool good = true;
            auto expect = [&good](bool holds, const std::string& what) {
                if (!holds) std::fprintf(stderr, "%s\n", what.c_str());
                good = good && holds;
            };
            const group::Sheet sheet{here / "sheet", true};
            auto under = [mask](const std::function<void()>& work) {
                const mode_t was = ::umask(mask);
                work();
                ::umask(was);
            };
            sheet.reset();
            auto counting = tk::FailingDevice::counting();
            under([&] {
                tk::UsingFileDevice using_(counting);
                tk::writeTextFiles(sheet.newFiles());
            });
            expect(sheet.allNew(), "the replacement without a kill");
            int refusals = 0;
            for (int nth = 1; nth <= counting.calls(); ++nth) {
                const std::string what = "replacement killed after call " + std::to_string(nth) + ": ";
                sheet.reset();
                leftover::killedAt(nth, [&] {
                    ::umask(mask);
                    tk::writeTextFiles(sheet.newFiles());
                });
                struct stat journal {};
                const fs::path journalPath = sheet.folder / ".qelm-replace.journal";
                if (::stat(journalPath.c_str(), &journal) == 0 && (journal.st_mode & 0600) != 0600) {
                    // The system refusing to give the journal its owner's bits back: said so.
                    auto refusing = tk::FailingDevice::failingFrom(tk::FileCall::Chmod, 1, EPERM);
                    tk::SaveResult refused;
                    {
                        tk::UsingFileDevice using_(refusing);
                        refused = tk::writeTextFile(sheet.folder / "one", "x");
                    }
                    expect(!refused && tk::whyUnsaved(refused, sheet.folder, here)
                                           .starts_with("\"sheet/.qelm-replace.journal\", a file of the program's own"),
                           what + "a refused mode told as " + tk::whyUnsaved(refused, sheet.folder, here));
                    ++refusals;
                }
                under([&] { tk::tidyFolder(sheet.folder, group::noScratch); });
                expect(sheet.allOld() || sheet.allNew(), what + "a mixed set");
                expect(sheet.names() == sheet.expectedNames(true),
                       what + "left after the start: " + ::testing::PrintToString(sheet.names()));
                tk::SaveResult saved;
                under([&] { saved = tk::writeTextFiles(sheet.newFiles()); });
                expect(saved && sheet.allNew(),
                       what + "the next replacement: " + tk::whyUnsaved(saved, sheet.folder, here));
                under([&] { saved = tk::writeTextFile(sheet.folder / "one", "one file"); });
                expect(saved && sheet.read("one") == "one file",
                       what + "the next save of one file: " + tk::whyUnsaved(saved, sheet.folder, here));
                expect(sheet.names() == sheet.expectedNames(true), what + "left after the saves");
            }
            expect(refusals > 0, "no kill left a journal without its owner's bits");
            // Print copies, killed after each call, and read back whole when not.
            auto copies = [&sheet] {
                return std::vector<std::pair<fs::path, std::string>>{{sheet.folder / "copy1", "copy 1"},
                                                                     {sheet.folder / "copy2", "copy 2"}};
            };
            auto copyNames = [](std::string_view name) { return name.starts_with("copy"); };
            sheet.reset();
            auto countingCopies = tk::FailingDevice::counting();
            under([&] {
                tk::UsingFileDevice using_(countingCopies);
                tk::ScratchFiles scratch;
                expect(scratch.write(copies()) && scratch.read(0) == "copy 1" && scratch.read(1) == "copy 2",
                       "print copies read back");
            });
            for (int nth = 1; nth <= countingCopies.calls(); ++nth) {
                sheet.reset();
                leftover::killedAt(nth, [&] {
                    ::umask(mask);
                    tk::ScratchFiles scratch;
                    scratch.write(copies());
                    ::kill(::getpid(), SIGKILL);
                });
                under([&] { tk::tidyFolder(sheet.folder, copyNames); });
                expect(sheet.names() == sheet.expectedNames(false),
                       "print copies killed after call " + std::to_string(nth) +
                           ", left after the start: " + ::testing::PrintToString(sheet.names()));
            }
            return good;
        }));
    }
}

// The folder a save works in is opened once, and every later call goes through that
// descriptor: in a folder everyone may write in, "characters" is another user's folder, which
// the player may write in; the save is held at its first file (a temporary, or a print's note)
// while that user renames their folder away and puts at its name a link to a private folder of
// the player's. Nothing the save does reaches the player's folder: the files go into the folder
// that was opened, wherever it now is, and the save tells what it did.
TEST_F(FilesTest, ALinkSwappedInAfterTheFolderIsOpenedIsNeverFollowed) {
    using qelm::child_process::kOtherGroup;
    using qelm::child_process::kOtherUser;
    using qelm::child_process::leaveRoot;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << qelm::child_process::kNeedsTwoUsers;
    const fs::path above = folder / "above", theirs = above / "characters", moved = above / "moved",
                   players = folder / "private";
    struct Save {
        const char* what;
        // The save into "characters"; true when it told a save and its files are in the folder
        // it opened (after the swap, `moved`).
        std::function<bool(const fs::path& into, const fs::path& moved)> run;
    };
    const Save saves[] = {
        {"a sheet's pages",
         [](const fs::path& into, const fs::path& where) {
             return tk::writeTextFiles({{into / "Ann1page1.txt", "new 1"}, {into / "Ann1page2.txt", "new 2"}}) &&
                    group::Sheet{where}.read("Ann1page1.txt") == "new 1" &&
                    group::Sheet{where}.read("Ann1page2.txt") == "new 2";
         }},
        {"one file",
         [](const fs::path& into, const fs::path& where) {
             return tk::writeTextFile(into / "Ann1page1.txt", "new 1") &&
                    group::Sheet{where}.read("Ann1page1.txt") == "new 1";
         }},
        {"print copies, read back and removed",
         [this, &players](const fs::path& into, const fs::path& where) {
             tk::ScratchFiles copies;
             const bool written = static_cast<bool>(copies.write({{into / "Ann1copy1.txt", "copy 1"}}));
             const bool apart = !fs::exists(players / "Ann1copy1.txt") && read(where / "Ann1copy1.txt") == "copy 1";
             return written && apart && copies.read(0) == "copy 1" && copies.remove() &&
                    !fs::exists(where / "Ann1copy1.txt");
         }},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.what);
        for (const fs::path& f : {above, players}) fs::remove_all(f);
        fs::create_directories(theirs);
        fs::create_directories(players);
        fs::permissions(above, fs::perms(01777));
        fs::permissions(theirs, fs::perms(0777));
        ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherGroup), 0);
        fs::permissions(players, fs::perms(0700));
        std::ofstream(players / "Ann1page1.txt") << "the player's private page";
        std::ofstream(theirs / "Ann1page1.txt") << "old 1";
        tk::ScriptedDevice holding;
        bool swapped = false;
        holding.onBefore = [&](const tk::ScriptedDevice::Call& call) {
            if (call.kind != tk::FileCall::Open || call.ofKind != 1) return 0;
            swapped = finishesWithin(10, [&] {
                fs::path here = above;
                return leaveRoot(here) && ::rename((here / "characters").c_str(), (here / "moved").c_str()) == 0 &&
                       ::symlink(players.c_str(), (here / "characters").c_str()) == 0;
            });
            return 0;
        };
        bool told = false;
        {
            tk::UsingFileDevice using_(holding);
            told = save.run(theirs, moved);
        }
        ASSERT_TRUE(swapped);
        ASSERT_TRUE(fs::is_symlink(theirs));
        EXPECT_TRUE(told);
        std::vector<std::string> privateNames;
        for (const auto& e : fs::directory_iterator(players)) privateNames.push_back(e.path().filename().string());
        EXPECT_EQ(privateNames, std::vector<std::string>{"Ann1page1.txt"});
        EXPECT_EQ(read(players / "Ann1page1.txt"), "the player's private page");
    }
}

// A folder reached through a link another user made in a folder others may write in (mode
// 1777, as /tmp; 0777 without the sticky bit; a group's 2775) is left alone: a save refuses to
// go there and names the link, and a start tidies nothing there; so is a folder below such a
// link. A link of the running user's own, or of the folder's owner, or one in a folder no one
// else may write in, is followed.
TEST_F(FilesTest, AFolderReachedThroughAnotherUsersLinkIsLeftAlone) {
    using qelm::child_process::kOtherGroup;
    using qelm::child_process::kOtherUser;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << qelm::child_process::kNeedsTwoUsers;
    const fs::path above = folder / "above", mine = folder / "mine", link = above / "characters";
    struct Case {
        const char* what;
        uid_t linkOwner, aboveOwner;
        mode_t aboveMode;
        bool followed;
        const char* below = "";  // the folder saved into, below the link
    };
    const Case cases[] = {
        {"another user's link in a folder everyone may write in", kOtherUser, 0, 01777, false},
        {"another user's link in a folder everyone may write in, without the sticky bit", kOtherUser, 0, 0777, false},
        {"another user's link in a folder a group may write in", kOtherUser, 0, 02775, false},
        {"another user's link in a folder a group may write in, with the sticky bit", kOtherUser, 0, 03775, false},
        {"a folder below another user's link", kOtherUser, 0, 01777, false, "below"},
        {"my own link there", 0, 0, 0777, true},
        {"a link of the folder's owner", kOtherUser, kOtherUser, 01777, true},
        {"another user's link in a sticky folder only its owner may write in", kOtherUser, 0, 01755, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& f : {above, mine}) {
            fs::remove_all(f);
            fs::create_directories(f / c.below);
        }
        std::ofstream(mine / c.below / "one") << "old one";
        std::ofstream(mine / c.below / ".qelm5-1.tmp") << "a leftover of mine";
        fs::create_directory_symlink(mine, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, kOtherGroup), 0);
        ASSERT_EQ(::chown(above.c_str(), c.aboveOwner, kOtherGroup), 0);
        fs::permissions(above, fs::perms(c.aboveMode));
        const fs::path into = *c.below != '\0' ? link / c.below : link;

        tk::tidyFolder(into, group::noScratch);
        EXPECT_EQ(fs::exists(mine / c.below / ".qelm5-1.tmp"), !c.followed);
        const tk::SaveResult one = tk::writeTextFile(into / "one", "new one");
        const tk::SaveResult two = tk::writeTextFiles({{into / "one", "new one"}, {into / "two", "new two"}});
        tk::ScratchFiles scratch;
        const tk::SaveResult copies = scratch.write({{into / "copy1", "1"}});
        for (const tk::SaveResult* result : {&one, &two, &copies}) {
            EXPECT_EQ(static_cast<bool>(*result), c.followed);
            if (!c.followed) {
                EXPECT_EQ(tk::whyUnsaved(*result, into, above),
                          "\"characters\" is a link another user made in a folder other users may write in, and the "
                          "program does not follow such a link. Please ask them to remove it, or start the program "
                          "in a folder of your own.");
            }
        }
        EXPECT_EQ(read(mine / c.below / "one"), c.followed ? "new one" : "old one");
        EXPECT_EQ(fs::exists(mine / c.below / "two"), c.followed);
        fs::permissions(above, fs::perms(0755));
        fs::remove(link);
    }
}

// --- a replacement's own files, told by what they are -----------------------------------------

namespace planted {

// The fields of the journal a kill left in the folder, each ended by a zero byte.
std::vector<std::string> journalFields(const fs::path& folder) {
    std::ifstream in(folder / ".qelm-replace.journal", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> fields;
    for (std::size_t from = 0, end = 0; (end = text.find('\0', from)) != std::string::npos; from = end + 1)
        fields.push_back(text.substr(from, end - from));
    return fields;
}

// The fields a journal gives each file: this version names the very files too.
std::size_t fileFields(const std::vector<std::string>& fields) {
    return !fields.empty() && fields[0] == "qelm-replace 1" ? 4 : 6;
}

// The names journal file `k` (from 0) uses: the page's, its set-aside name and its temporary's.
enum class At { Aside, Temporary, Page };
struct Names {
    std::string page, aside, temporary;
    const std::string& at(At which) const { return which == At::Aside ? aside : which == At::Page ? page : temporary; }
};
Names namesOf(const std::vector<std::string>& fields, std::size_t k) {
    const std::size_t at = 1 + k * fileFields(fields);
    return {fields.at(at), fields.at(at + 1), fields.at(at + 2)};
}

// Replaces the files in a child killed just before its rename `nth`, once its journal is on disk.
void killedBeforeRename(int nth, const std::function<void()>& replace) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        tk::ScriptedDevice device;
        device.onBefore = [nth](const tk::ScriptedDevice::Call& call) {
            if (call.kind == tk::FileCall::Rename && call.ofKind == nth) ::kill(::getpid(), SIGKILL);
            return 0;
        };
        tk::UsingFileDevice using_(device);
        replace();
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// What another user puts at a name: a hard link of a file of the player's that they may write
// in, or a file of the player's moved in from a folder of theirs (its only name).
enum class Plant { LinkOfMine, MovedIn };
constexpr const char* kLinked = "notes.txt";
constexpr const char* kMovedIn = "kept.txt";
const std::string kLinkedText = "the player's notes", kMovedInText = "the player's file in their folder";

// The player's folder `shared` (of mode `mode`, the other user's group's) holding the file they
// may link, and their own folder beside it holding the file they may move.
void prepare(const fs::path& shared, const fs::path& theirs, mode_t mode) {
    using qelm::child_process::kOtherGroup;
    for (const fs::path& f : {shared, theirs}) {
        fs::remove_all(f);
        fs::create_directories(f);
    }
    std::ofstream(shared / kLinked) << kLinkedText;
    ASSERT_EQ(::chown((shared / kLinked).c_str(), 0, kOtherGroup), 0);
    fs::permissions(shared / kLinked, fs::perms(mode == 01777 ? 0666 : 0664));
    std::ofstream(theirs / kMovedIn) << kMovedInText;
    ASSERT_EQ(::chown(theirs.c_str(), qelm::child_process::kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chown(shared.c_str(), 0, kOtherGroup), 0);
    fs::permissions(shared, fs::perms(mode));
}

// As the other user, below `above` (their folder and the player's): removes `removed` (unless
// empty), then plants a file at `name` of the player's folder.
bool plant(const fs::path& above, const std::string& sharedName, const std::string& theirsName, Plant how,
           const std::string& name, const std::string& removed = {}) {
    return qelm::child_process::finishesWithin(10, [&] {
        fs::path here = above;
        if (!qelm::child_process::leaveRoot(here)) return false;
        const fs::path into = here / sharedName;
        if (!removed.empty() && ::unlink((into / removed).c_str()) != 0) return false;
        if (how == Plant::LinkOfMine) return ::link((into / kLinked).c_str(), (into / name).c_str()) == 0;
        return ::rename((here / theirsName / kMovedIn).c_str(), (into / name).c_str()) == 0;
    });
}

// Makes the journal a kill left in the folder name `file` as the file its replacement made for
// its file `k` (from 0), by device and inode number: as a file system that gives a freed number
// to the next file made (ext4 does) leaves it when `file` is made at the number of that
// replacement's new file, once it was removed. The rest of the journal stays as it was, its
// times too; where the number is already the file's, nothing changes.
void nameAsMade(const fs::path& folder, std::size_t k, const fs::path& file) {
    const fs::path journal = folder / ".qelm-replace.journal";
    std::vector<std::string> fields = journalFields(folder);
    const std::size_t at = 1 + k * fileFields(fields) + 5;
    ASSERT_LT(at, fields.size());
    struct stat made {
    }, before{};
    ASSERT_EQ(::stat(file.c_str(), &made), 0);
    ASSERT_EQ(::stat(journal.c_str(), &before), 0);
    const std::string number = std::to_string(made.st_dev) + ":" + std::to_string(made.st_ino);
    std::string& id = fields[at];
    const std::size_t second = id.find(':', id.find(':') + 1);
    id = number + (second == std::string::npos ? "" : id.substr(second));
    std::string text;
    for (const std::string& field : fields) text += field + '\0';
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << text;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, journal.c_str(), times, 0), 0);
}

}  // namespace planted

// A replacement is killed once its journal is on disk, and another user who may write in the
// folder puts a file of the player's at a name the replacement had not used yet: a hard link of
// a file of the player's they may write in (as umask 002 leaves a page in a group's folder), or,
// in a folder with the sticky bit, a file of the player's moved in from a folder of theirs (its
// only name). At page one's set-aside name before the page is put aside, the file would be put
// back over the page; at new page three's name once its temporary is gone (a folder without the
// sticky bit lets them remove it), or at page one's temporary's name once the new page is in,
// it would be removed. The next start acts on the very files the journal names: the old pages
// are back, and the file put there stays as it is, whatever its names.
TEST_F(FilesTest, AFileAnotherUserPutsAtAReplacementsNameIsNeverTakenForItsOwn) {
    using planted::At;
    using planted::Plant;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << qelm::child_process::kNeedsTwoUsers;
    const fs::path shared = folder / "shared", theirs = folder / "theirs";
    struct Case {
        const char* what;
        mode_t folderMode;
        int killedBefore;  // the rename the kill comes before
        std::size_t file;  // the journal's file whose name is taken (0 page one, 2 page three)
        At at;
        Plant plant;
    };
    const Case cases[] = {
        {"a link of mine at page one's set-aside name, a group's folder", 02775, 1, 0, At::Aside, Plant::LinkOfMine},
        {"a link of mine at page one's set-aside name, a group's sticky folder", 03775, 1, 0, At::Aside,
         Plant::LinkOfMine},
        {"a file of mine moved in at page one's set-aside name, a folder everyone may write in", 01777, 1, 0, At::Aside,
         Plant::MovedIn},
        {"a file of mine moved in at page one's set-aside name, a group's sticky folder", 03775, 1, 0, At::Aside,
         Plant::MovedIn},
        {"a link of mine at new page three's name, its temporary removed, a group's folder", 02775, 5, 2, At::Page,
         Plant::LinkOfMine},
        {"a file of mine moved in at page one's temporary's name, its new page in, a folder everyone may write in",
         01777, 3, 0, At::Temporary, Plant::MovedIn},
    };
    const group::Files newFiles = {
        {shared / "one", "new one"}, {shared / "two", "new two"}, {shared / "three", "new three"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        planted::prepare(shared, theirs, c.folderMode);
        std::ofstream(shared / "one") << "old one";
        std::ofstream(shared / "two") << "old two";
        planted::killedBeforeRename(c.killedBefore, [&] { tk::writeTextFiles(newFiles); });
        const auto fields = planted::journalFields(shared);
        ASSERT_GT(fields.size(), 1 + 3 * planted::fileFields(fields));
        const planted::Names names = planted::namesOf(fields, c.file);
        const std::string at = names.at(c.at);
        ASSERT_FALSE(fs::exists(shared / at));
        ASSERT_TRUE(planted::plant(folder, "shared", "theirs", c.plant, at, c.at == At::Page ? names.temporary : ""));
        const std::string plantedText = c.plant == Plant::LinkOfMine ? planted::kLinkedText : planted::kMovedInText;

        tk::tidyFolder(shared, group::noScratch);  // the next start
        EXPECT_EQ(read(shared / "one"), "old one");
        EXPECT_EQ(read(shared / "two"), "old two");
        EXPECT_EQ(fs::exists(shared / "three"), c.at == At::Page);
        EXPECT_TRUE(fs::exists(shared / at));
        EXPECT_EQ(read(shared / at), plantedText);
        if (c.plant == Plant::LinkOfMine) {
            EXPECT_EQ(read(shared / planted::kLinked), plantedText);
            EXPECT_EQ(fs::hard_link_count(shared / planted::kLinked), 2u);
        }
        std::vector<std::string> expected = {"one", "two", at, planted::kLinked};
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(shared)) found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
        // The next replacement works, and the file put there is still the player's whole.
        EXPECT_TRUE(tk::writeTextFiles(newFiles));
        EXPECT_EQ(read(shared / "one"), "new one");
        EXPECT_EQ(read(shared / "three"), "new three");
        EXPECT_EQ(read(shared / (c.plant == Plant::LinkOfMine ? planted::kLinked : at)), plantedText);
        fs::permissions(shared, fs::perms(0755));
    }
}

// A replacement is killed once its new page one is in place, and before the next start the
// player removes that page and writes notes of their own at its name: a file system that gives
// a freed inode number to the next file made (ext4) gives the notes the number the journal names
// as the replacement's new page (where this one gives another, the journal is made to name the
// notes' number, as such a file system leaves it). A number alone never makes a file the
// replacement's: the next start keeps the notes as they are and names them, and puts the rest
// back, over a set that had no old files and over one that had.
TEST_F(FilesTest, AFileAtAFreedInodeNumberIsNeverTakenForTheReplacements) {
    const fs::path sheet = folder / "sheet";
    const std::string notes = "the player's notes, written once the page was removed";
    struct Case {
        const char* what;
        bool oldSet;
        int killedBefore;  // the rename after the one that puts new page one in
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a new set", false, 2, {"one"}},
        {"over an old set", true, 3, {"one", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(sheet);
        fs::create_directories(sheet);
        if (c.oldSet) {
            std::ofstream(sheet / "one") << "old one";
            std::ofstream(sheet / "two") << "old two";
        }
        planted::killedBeforeRename(c.killedBefore, [&] {
            tk::writeTextFiles({{sheet / "one", "new one"}, {sheet / "two", "new two"}});
        });
        ASSERT_EQ(read(sheet / "one"), "new one");
        fs::remove(sheet / "one");
        std::ofstream(sheet / "one") << notes;
        planted::nameAsMade(sheet, 0, sheet / "one");

        const tk::Tidied tidied = tk::tidyFolderTelling(sheet, group::noScratch);  // the next start
        EXPECT_FALSE(tidied.unfinished);
        EXPECT_EQ(read(sheet / "one"), notes);
        EXPECT_EQ(tidied.leftAlone, std::vector<fs::path>{sheet / "one"});
        if (c.oldSet) {
            EXPECT_EQ(read(sheet / "two"), "old two");
        }
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(sheet)) found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.after);
    }
}

// A journal an earlier version wrote, left by a kill before the program was upgraded: the second
// ("qelm-replace 2", which names the files by device and inode number alone) or the first
// ("qelm-replace 1", which does not name them). It bears no mark of a save of the program's, so it
// cannot be told from one someone else wrote, in a file of the player's they could once write in:
// it is never undone by. After a kill at any call, the start and a save leave every file as
// they found it and say so, naming the old files it says were put aside and the journal to
// remove; once it is removed, nothing acts on it. A journal cut short, written before any rename,
// goes, and the old files are all there. In a group's folder where another user put a file of the
// player's at a name the replacement had left free, the same.
TEST_F(FilesTest, AJournalOfAnEarlierVersionIsNeverUndoneAndNamesItsOldFiles) {
    // The journal a kill left, as an earlier version would have written it.
    auto asEarlier = [](const fs::path& dir, int form) {
        const auto fields = planted::journalFields(dir);
        if (fields.empty() || fields[0] != "qelm-replace 3" || fields.back() != "end") return false;
        std::string text = "qelm-replace " + std::to_string(form) + '\0';
        for (std::size_t k = 1; k + 1 < fields.size(); k += 6) {
            for (std::size_t f = k; f < k + 4; ++f) text += fields[f] + '\0';
            for (std::size_t f = k + 4; form == 2 && f < k + 6; ++f)
                text += fields[f].substr(0, fields[f].find(':', fields[f].find(':') + 1)) + '\0';
        }
        std::ofstream(dir / ".qelm-replace.journal", std::ios::binary | std::ios::trunc) << text << "end" << '\0';
        return true;
    };
    auto snapshot = [](const fs::path& dir) {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
        return files;
    };
    // What a save is told: the old files the journal names as put aside that are there.
    auto told = [this](const fs::path& dir) {
        const auto fields = planted::journalFields(dir);
        const std::size_t width = planted::fileFields(fields);
        const std::string shown = "\"" + dir.lexically_relative(folder).string() + "/";
        std::string old;
        for (std::size_t k = 1; k + 1 < fields.size(); k += width)
            if (fields[k + 3] == "1" && fs::exists(dir / fields[k + 1]))
                old += (old.empty() ? "" : ", ") + shown + fields[k + 1] + "\" (the old " + shown + fields[k] + "\")";
        const std::string journal = shown + ".qelm-replace.journal\"";
        return "a save in the folder " + shown.substr(0, shown.size() - 1) +
               "\" that did not finish cannot be undone: " + journal +
               ", the file that tells how, was written by an earlier version of the program or by someone else, "
               "which cannot be told apart. Every file is left as it was found. " +
               (old.empty() ? "No old file it names as put aside is there. Remove " + journal
                            : "The old files it names as put aside are there under hidden names: " + old +
                                  ". Once you have what you need of them, remove " + journal) +
               " itself, and nothing acts on it.";
    };
    for (const int form : {1, 2})
        for (bool thirdExisted : {true, false}) {
            group::Sheet sheet{folder / "sheet", thirdExisted};
            const fs::path journal = sheet.folder / ".qelm-replace.journal";
            const int calls = group::callsOfOneReplacement(sheet);
            int whole = 0;
            for (int nth = 1; nth <= calls; ++nth) {
                const std::string what = "form " + std::to_string(form) + ", killed after call " + std::to_string(nth) +
                                         (thirdExisted ? "" : " (no third file before)");
                sheet.reset();
                leftover::killedAt(nth, [&] { tk::writeTextFiles(sheet.newFiles()); });
                if (!asEarlier(sheet.folder, form)) {  // no replacement begun, or a journal cut short
                    EXPECT_EQ(tk::tidyFolder(sheet.folder, group::noScratch), std::nullopt) << what;
                    const bool isNew = sheet.allNew();
                    EXPECT_TRUE(isNew || sheet.allOld()) << what;
                    EXPECT_EQ(sheet.names(), sheet.expectedNames(isNew)) << what;
                    continue;
                }
                ++whole;
                const auto found = snapshot(sheet.folder);
                EXPECT_EQ(tk::tidyFolder(sheet.folder, group::noScratch), std::optional<fs::path>(journal)) << what;
                EXPECT_EQ(snapshot(sheet.folder), found) << what;
                const tk::SaveResult result = tk::writeTextFiles(sheet.newFiles());
                EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::Unfinished) << what;
                EXPECT_EQ(tk::whyUnsaved(result, sheet.folder, folder), told(sheet.folder)) << what;
                EXPECT_EQ(snapshot(sheet.folder), found) << what;
                // Removed, as the message asks: nothing acts on it, and the next save works.
                fs::remove(journal);
                EXPECT_EQ(tk::tidyFolder(sheet.folder, group::noScratch), std::nullopt) << what;
                for (const auto& [name, text] : found) {
                    if (!name.starts_with(".qelm")) {
                        EXPECT_EQ(sheet.read(name.c_str()), text) << what << ": " << name;
                    }
                }
                EXPECT_TRUE(tk::writeTextFiles(sheet.newFiles())) << what;
                EXPECT_TRUE(sheet.allNew()) << what;
            }
            EXPECT_GT(whole, 3);
        }

    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << qelm::child_process::kNeedsTwoUsers;
    using planted::At;
    const fs::path shared = folder / "shared", theirs = folder / "theirs";
    const group::Files newFiles = {
        {shared / "one", "new one"}, {shared / "two", "new two"}, {shared / "three", "new three"}};
    for (const int form : {1, 2}) {
        SCOPED_TRACE("form " + std::to_string(form) + ", a link of mine at page one's set-aside name");
        planted::prepare(shared, theirs, 02775);
        std::ofstream(shared / "one") << "old one";
        std::ofstream(shared / "two") << "old two";
        planted::killedBeforeRename(1, [&] { tk::writeTextFiles(newFiles); });
        ASSERT_TRUE(asEarlier(shared, form));
        const std::string at = planted::namesOf(planted::journalFields(shared), 0).at(At::Aside);
        ASSERT_TRUE(planted::plant(folder, "shared", "theirs", planted::Plant::LinkOfMine, at));
        const auto found = snapshot(shared);
        EXPECT_EQ(tk::tidyFolder(shared, group::noScratch), std::optional<fs::path>(shared / ".qelm-replace.journal"));
        EXPECT_EQ(snapshot(shared), found);
        const tk::SaveResult result = tk::writeTextFiles(newFiles);
        EXPECT_EQ(result.outcome, tk::SaveResult::Outcome::Unfinished);
        EXPECT_EQ(tk::whyUnsaved(result, shared, folder), told(shared));
        EXPECT_EQ(snapshot(shared), found);
        fs::permissions(shared, fs::perms(0755));
    }
}

}  // namespace
