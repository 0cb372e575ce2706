#pragma once
// A folder of one test's own in the temporary folder ($TMPDIR), for a test that writes files:
// named by the process and the test ("qelm-settings-4711-SettingsFolder.KeepsThePassword"), so
// that two runs of the tests at once (two clones, two build trees, or ctest running tests side
// by side) never share one; made empty when the test starts and removed with all it holds when
// the object goes, whether the test passed or failed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace qelm::testing {

class TestFolder {
public:
    // `label` tells the folders of one test apart and says whose a folder left by a killed run is.
    explicit TestFolder(std::string_view label) : path_(std::filesystem::temp_directory_path() / name(label)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }  // NOLINT(google-explicit-constructor)
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    static std::string name(std::string_view label) {
        std::string text = "qelm-" + std::string(label) + "-" + std::to_string(::getpid());
        if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
            text += "-" + std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : text)
            if (c == '/') c = '_';  // a parameterised test's name holds a slash
        return text;
    }

    std::filesystem::path path_;
};

}  // namespace qelm::testing
