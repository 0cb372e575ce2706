#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "scenario.h"

namespace {

namespace fs = std::filesystem;
using qelm::scenario::run;

class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        folder = fs::temp_directory_path() / ("qelm-runner-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~RunnerTest() override { fs::remove_all(folder); }

    qelm::scenario::Result play(const std::string& script) {
        out.str("");
        return run(script, folder, folder, out);
    }

    fs::path folder;
    std::ostringstream out;
};

TEST_F(RunnerTest, MalformedLinesAreReportedWithTheirNumbersBeforeAnythingRuns) {
    auto r = play("start\nexpect mainWindow text \"open\n# fine\nexpect x text \"\\q\"\n");
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failed, 2);
    EXPECT_NE(out.str().find("line 2: error: unclosed text"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 4: error: unknown escape"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, UnknownNamesAndCommandsStopTheScriptAtTheirLine) {
    const char* scripts[] = {
        "start\nclick NoSuchButton\n",
        "start\nfrobnicate\n",
        "start\nexpect value noSuchField \"1\"\n",
        "start\nexpect PushButton18 shiny\n",
        "start\nspin PushButton18 sideways\n",
        "click PushButton18\n",
    };
    for (const char* script : scripts) {
        auto r = play(script);
        EXPECT_FALSE(r.completed) << script;
        EXPECT_EQ(r.failed, 1) << script;
        EXPECT_NE(out.str().find("error"), std::string::npos) << script;
    }
}

TEST_F(RunnerTest, ChecksCountPassedAndFailed) {
    auto r = play(
        "start\n"
        "expect mainWindow open\n"
        "expect PushButton18 text \"Step Two\"\n"
        "expect value characterLevel \"1\"\n"
        "expect value characterLevel \"2\"\n");
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.passed, 2);
    EXPECT_EQ(r.failed, 2);
    EXPECT_NE(out.str().find("line 3: failed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 5: failed"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, ActionsOnWindowsNotOnScreenAreErrors) {
    auto r = play("start\nclose tapestryWindow\n");
    EXPECT_FALSE(r.completed);
    r = play("start\nanswer OK\nclick PushButton25\nclick PushButton18\n");
    EXPECT_FALSE(r.completed);
    EXPECT_NE(out.str().find("the program has ended"), std::string::npos) << out.str();
}

}  // namespace
