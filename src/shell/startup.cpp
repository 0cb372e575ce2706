// Start-up: the character state and rules tables, the windows, the handlers, the loop.

#include "rules/field_path.h"
#include "shell/app.h"
#include "shell/construction.h"
#include "shell/step_buttons.h"

namespace qelm {

std::optional<std::string> App::readValue(std::string_view path) const {
    if (auto v = readField(ch, path)) return v;
    return readField(rules, path);
}

void startProgram(App& app) {
    applyStartValues(app.ch, app.rules);
    recordStartDirectory(app.ch, app.workFolder);
    buildWindows(app);
    registerHandlers(app);
    app.ui.setUserCloseHook([&app](tk::Id window) { stepWindowClosedByUser(app, app.ui.control(window).name); });
}

int runProgram(App& app) {
    startProgram(app);
    return app.ui.runMainWindow("mainWindow");
}

}  // namespace qelm
