#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "child_process.h"
#include "toolkit/files.h"

namespace {

namespace fs = std::filesystem;
using qelm::test::finishesWithin;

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

}  // namespace
