#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "child_process.h"
#include "toolkit/files.h"

namespace {

namespace fs = std::filesystem;
using qelm::child_process::finishesWithin;

class FilesTest : public ::testing::Test {
protected:
    FilesTest()
        : folder(fs::temp_directory_path() /
                 ("qelm-files-" + std::to_string(::getpid()) + "-" +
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
    for (const char* name : {"prefer.vgf.tmp", "prefer.vgf~", ".prefer.vgf.tmp"}) fs::create_symlink(victim, folder / name);
    ASSERT_TRUE(tk::writeTextFile(folder / "prefer.vgf", "1\n2\n"));
    EXPECT_EQ(read(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(folder / "prefer.vgf"));
    EXPECT_EQ(read(folder / "prefer.vgf"), "1\n2\n");
    EXPECT_EQ(names(), (std::vector<std::string>{".prefer.vgf.tmp", "prefer.vgf", "prefer.vgf.tmp", "prefer.vgf~", "victim"}));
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
                if (!tk::writeTextFile(file, text)) return false;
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
    Files newFiles() const { return {{folder / "one", "new one"}, {folder / "two", "new two"}, {folder / "three", "new three"}}; }
    std::string read(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) return "(none)";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool allOld() const {
        return read("one") == "old one" && read("two") == "old two" && read("three") == (thirdExisted ? "old three" : "(none)");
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

// Each call of a replacement failing in turn, as a full or a broken disk fails it: the files are all old or all new, all new exactly when the save says it worked, and no
// temporary is left (only a temporary whose removal itself failed, once the new files are final).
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
                    bool saved = false;
                    {
                        tk::UsingFileDevice using_(failing);
                        saved = tk::writeTextFiles(sheet.newFiles());
                    }
                    const std::string what = std::string(tk::fileCallName(call)) + " " + std::to_string(nth) + " errno " +
                                             std::to_string(error) + (thirdExisted ? "" : " (no third file before)");
                    ASSERT_TRUE(failing.struck()) << what;
                    EXPECT_TRUE(saved ? sheet.allNew() : sheet.allOld()) << what << (saved ? " told saved" : " told failed");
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
                const std::string what = "killed " + std::string(afterTheCall ? "after" : "before") + " call " + std::to_string(nth);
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
            if (!tk::writeTextFiles({{one, mark + " one"}, {two, mark + " two " + std::string(3000, 'x')}, {three, mark + " three"}}))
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
    ASSERT_TRUE(tk::writeTextFile(folder / "fresh", "y", tk::kPrivateFileMode));
    EXPECT_EQ(mode(folder / "fresh"), 0600u);
}

// Start-up removes the program's own temporaries and scratch files of a process that is gone,
// and nothing else.
TEST_F(FilesTest, TidyingRemovesWhatAProcessThatIsGoneLeft) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    std::vector<std::string> kept = {".qelm" + alive + "-7.tmp", ".qelm" + dead + "x-7.tmp", ".qelm-7.tmp", "notes.tmp",
                                     "Bob1page1.txt", "keep.txt", ".qelm" + dead + "-7.txt"};
    for (const auto& name : kept) std::ofstream(folder / name) << "x";
    std::ofstream(folder / ("Bob1copy1.txt")) << "a print's copy";
    std::ofstream(folder / (".qelm" + dead + "-3.tmp")) << "stale";
    std::ofstream(folder / (".qelm" + dead + "-4.list")) << std::string("Bob1copy1.txt\0keep.txt\0../x\0", 28);
    tk::tidyFolder(folder, [](std::string_view name) { return name.ends_with("copy1.txt"); });
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
}

// A scratch file lives as long as its owner, whichever way it goes.
TEST_F(FilesTest, ScratchFilesGoWithTheirOwner) {
    {
        tk::ScratchFiles scratch;
        ASSERT_TRUE(scratch.write({{folder / "a", "1"}, {folder / "b", "2"}}));
        EXPECT_EQ(read(folder / "b"), "2");
        EXPECT_EQ(names().size(), 3u);  // the two and their note
    }
    EXPECT_TRUE(names().empty());
}
}  // namespace
