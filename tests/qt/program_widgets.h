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
