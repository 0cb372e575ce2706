// Start-up: the folders saved into, the character state, the windows, the handlers, the loop.

#include "shell/startup.h"
#include "app/app.h"
#include "app/construction.h"
#include "app/layout.h"
#include "sheet/sheet_writer.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "shell/step_buttons.h"
#include "toolkit/files.h"

namespace qelm {

void tidySaveFolders(const App& app) {
    for (const auto& folder : {app.workFolder, app.file("characters")}) tk::tidyFolder(folder, isPrintCopyName);
}

void startProgram(App& app) {
    tidySaveFolders(app);
    applyStartValues(app.session, app.ch);
    recordStartDirectory(app.session, app.workFolder);
    buildWindows(app, windowCatalogue());
    registerHandlers(app, windowCatalogue());
    for (const WindowFollower& f : windowFollowers()) app.ui.setFollower(f.window, f.follower);
    app.ui.recordBuiltState();
    app.ui.setUserCloseHook([&app](tk::Id window) { stepWindowClosedByUser(app, app.ui.control(window).name); });
    app.ui.setMainWindow(mainWindow);
    app.ui.setMainWindowCloseHook([&app] { confirmExitFromFrame(app); });
}

int runProgram(App& app) {
    startProgram(app);
    return app.ui.runMainWindow(mainWindow);
}

}  // namespace qelm
