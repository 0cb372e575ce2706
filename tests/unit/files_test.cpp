#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "toolkit/files.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    FilesTest() : folder(fs::temp_directory_path() / ("qelm-files-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FilesTest() override { fs::remove_all(folder); }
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
    EXPECT_FALSE(tk::readLines(folder / "missing.txt", 3));
}

TEST_F(FilesTest, WritesWholeFilesAndReportsFailure) {
    EXPECT_TRUE(tk::writeTextFile(folder / "b.txt", "x\ny\n"));
    EXPECT_TRUE(tk::writeTextFile(folder / "b.txt", "z\n"));
    auto lines = tk::readLines(folder / "b.txt", 5);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>{"z"});
    EXPECT_FALSE(fs::exists(folder / "b.txt.tmp"));
    EXPECT_FALSE(tk::writeTextFile(folder / "no" / "such" / "folder.txt", "x"));
}

}  // namespace
