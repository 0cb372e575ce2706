/*
 * Builds the program on Qt as locals, torn down in reverse order once the run returns.
 */
#include "qt/program.h"

#include <QApplication>

#include <filesystem>

#include "app/app.h"
#include "qt/front_end.h"
#include "qt/qt_platform.h"
#include "shell/startup.h"

namespace qelm::qt {

int runQelm(char* programName, const std::function<void(QApplication&)>& prepare) {
    static char fallbackName[] = "qelm";
    // QApplication keeps referring to argc and argv, so both are declared before it and outlive
    // it.
    int argc = 1;
    char* argv[] = {programName ? programName : fallbackName, nullptr};
    QApplication qtApp(argc, argv);
    if (prepare) prepare(qtApp);
    QtPlatform platform;
    App app(platform, std::filesystem::current_path());
    FrontEnd frontEnd(app.ui);
    return runProgram(app);
}

}  // namespace qelm::qt
