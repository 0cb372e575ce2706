// Start-up: the folders saved into, the character state, the windows, the handlers, the loop.

#include "shell/startup.h"
#include "app/app.h"
#include "app/construction.h"
#include "app/layout.h"
#include "sheet/printing.h"
#include "sheet/sheet_writer.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "shell/step_buttons.h"
#include "toolkit/files.h"

namespace qelm {

std::vector<std::filesystem::path> tidySaveFolders(const App& app) {
    std::vector<std::filesystem::path> unfinished;
    for (const auto& folder : {app.workFolder, app.file("characters")})
        if (auto journal = tk::tidyFolder(folder, isPrintCopyName)) unfinished.push_back(std::move(*journal));
    return unfinished;
}

void startProgram(App& app) {
    const std::vector<std::filesystem::path> unfinished = tidySaveFolders(app);
    applyStartValues(app.session, app.ch);
    recordStartDirectory(app.session, app.workFolder);
    buildWindows(app, windowCatalogue());
    registerHandlers(app, windowCatalogue());
    for (const CatalogueEntry& entry : windowCatalogue())
        if (!entry.follower.empty()) app.ui.setFollower(entry.window.name, entry.follower);
    app.ui.recordBuiltState();
    app.ui.setUserCloseHook([&app](tk::Id window) { stepWindowClosedByUser(app, app.ui.control(window).name); });
    app.ui.setMainWindow(mainWindow);
    app.ui.setMainWindowCloseHook([&app] { confirmExitFromFrame(app); });
    for (const std::filesystem::path& journal : unfinished)
        app.ui.messageBox(unfinishedPagesText(app, journal), "Unfinished Character Sheet");
}

int runProgram(App& app) {
    startProgram(app);
    return app.ui.runMainWindow(mainWindow);
}

}  // namespace qelm
