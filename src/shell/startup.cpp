// Start-up: the character state and rules tables, the windows, the handlers, the loop.

#include "app/app.h"
#include "shell/startup.h"
#include "app/construction.h"
#include "shell/catalogue.h"
#include "shell/step_buttons.h"

namespace qelm {

void startProgram(App& app) {
    applyStartValues(app.ch, app.rules);
    recordStartDirectory(app.ch, app.workFolder);
    buildWindows(app, windowCatalogue());
    registerHandlers(app, windowCatalogue(), registrationOrder());
    app.ui.recordBuiltState();
    app.ui.setUserCloseHook([&app](tk::Id window) { stepWindowClosedByUser(app, app.ui.control(window).name); });
}

int runProgram(App& app) {
    startProgram(app);
    return app.ui.runMainWindow("mainWindow");
}

}  // namespace qelm
