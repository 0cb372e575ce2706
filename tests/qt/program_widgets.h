#pragma once
// The whole program, started headless in a fresh folder and mirrored by the Qt front end: the
// fixture of the tests that drive its real widgets.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "qt/front_end.h"
#include "app/app.h"
#include "shell/startup.h"
#include "toolkit/platform.h"

namespace qelm::qt_test {

// How long a test waits for a window manager to frame, move or resize a window. It answers in
// milliseconds on a quiet machine; on a busy one (every test running at once) it can take
// seconds, and the waits end as soon as the window is where it should be.
inline constexpr int kWindowManagerWaitMs = 5000;

class ProgramWidgetsTest : public ::testing::Test {
protected:
    // `beforeStart` prepares the folder before the program reads it.
    template <class Prepare>
    explicit ProgramWidgetsTest(Prepare&& beforeStart)
        : app(platform, std::filesystem::path(folder.path().toStdString())), front(app.ui) {
        beforeStart(app.workFolder);
        startProgram(app);
    }
    ProgramWidgetsTest() : ProgramWidgetsTest([](const std::filesystem::path&) {}) {}

    QTemporaryDir folder;
    tk::HeadlessPlatform platform;
    App app;
    qt::FrontEnd front;
};

}  // namespace qelm::qt_test
