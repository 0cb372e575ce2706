#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/construction.h"
#include "files/files.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

// A fake install prefix: <prefix>/bin for the program and what each case puts under share.
class PictureFolderTest : public ::testing::Test {
protected:
    PictureFolderTest() { fs::create_directories(prefix / "bin"); }

    const qelm::testing::TestFolder own{"prefix"};
    const fs::path prefix = own.path();
};

TEST_F(PictureFolderTest, AnInstalledProgramFindsThePictureFolderBesideIt) {
    fs::create_directories(prefix / "share/qelm/QELM Working");
    EXPECT_EQ(qelm::pictureFolder(prefix / "bin"), prefix / "share/qelm/QELM Working");
}

TEST_F(PictureFolderTest, WithoutAnInstalledFolderTheBuildTimeFolderServes) {
    const fs::path buildTime = qelm::pictureFolder(fs::path());
    EXPECT_TRUE(fs::is_regular_file(buildTime / "qelm_grad_2.bmp")) << buildTime;
    struct Case {
        const char* what;
        const char* file;  // a plain file put in the way, or null
    };
    for (const Case& c : {Case{"nothing under share", nullptr}, Case{"only share/qelm", "share/qelm/other"},
                          Case{"a file named like the folder", "share/qelm/QELM Working"}}) {
        if (c.file) {
            fs::create_directories((prefix / c.file).parent_path());
            std::ofstream(prefix / c.file) << "x";
        }
        EXPECT_EQ(qelm::pictureFolder(prefix / "bin"), buildTime) << c.what;
        fs::remove_all(prefix / "share");
    }
}

TEST_F(PictureFolderTest, TheRunningProgramsFolderHoldsItsExecutable) {
    const fs::path folder = tk::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_regular_file(folder / "qelm_unit_tests")) << folder;
    // The tests run from the build tree, where no picture is installed.
    EXPECT_EQ(qelm::pictureFolder(), qelm::pictureFolder(fs::path()));
}

}  // namespace
