// Start-up: the folders saved into, the character state, the windows, the handlers, the loop.

#include "shell/startup.h"
#include "app/app.h"
#include "app/construction.h"
#include "app/layout.h"
#include "files/files.h"
#include "sheet/printing.h"
#include "sheet/sheet_writer.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "shell/step_buttons.h"

namespace qelm {

// Each folder adds at most one text for an unfinished replacement, then one for each file left
// alone. One unfinished in the working folder and two files left in "characters" give three texts,
// in that order.
std::vector<std::string> tidySaveFolders(const App& app) {
    std::vector<std::string> told;
    for (const auto& folder : {app.workFolder, app.file("characters")}) {
        const tk::Tidied tidied = tk::tidyFolderTelling(folder, isPrintCopyName);
        if (tidied.unfinished) told.push_back(unfinishedPagesText(app, *tidied.unfinished));
        for (const std::filesystem::path& file : tidied.leftAlone) told.push_back(leftAloneText(app, file));
    }
    return told;
}

// The folders are tidied before any state or window is set up, but what that found is held in told
// and shown last, once the windows and hooks are in place.
void startProgram(App& app) {
    const std::vector<std::string> told = tidySaveFolders(app);
    applyStartValues(app.session, app.ch);
    recordStartDirectory(app.session, app.workFolder);
    buildWindows(app, windowCatalogue());
    registerHandlers(app, windowCatalogue());
    for (const CatalogueEntry& entry : windowCatalogue())
        if (!entry.follower.empty()) app.ui.setFollower(entry.window.name, entry.follower);
    app.ui.recordBuiltState();
    // The hook receives a control id, while stepWindowClosedByUser searches the catalogue by
    // window name, so the id is turned into its name here. The lambda holds app by reference, so
    // app must outlive the hook.
    app.ui.setUserCloseHook([&app](tk::Id window) { stepWindowClosedByUser(app, app.ui.control(window).name); });
    app.ui.setMainWindow(mainWindow);
    app.ui.setMainWindowCloseHook([&app] { confirmExitFromFrame(app); });
    // One message box for each text; with nothing to tell, none appears.
    for (const std::string& text : told) app.ui.messageBox(text, "Unfinished Character Sheet");
}

int runProgram(App& app) {
    startProgram(app);
    return app.ui.runMainWindow(mainWindow);
}

}  // namespace qelm
