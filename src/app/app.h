#pragma once
// The application object: the toolkit with every window, the session, the character being
// built, the constant rules tables, the generator, the windows' working values and the working
// folder. Handlers reach everything through it, so a test can build a fresh program.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/work_records.h"
#include "character/session.h"
#include "character/state.h"
#include "toolkit/random.h"
#include "toolkit/toolkit.h"

namespace qelm {

struct App {
    App(tk::Platform& platform, std::filesystem::path folder) : ui(platform), workFolder(std::move(folder)) {}

    tk::Toolkit ui;
    tk::Random random;
    Session session;    // for the run
    CharacterState ch;  // the character being built, replaced whole by New Character
    const RulesTables& rules = rulesTables();
    // The folder the program was started in: every settings and sheet file lives below it.
    std::filesystem::path workFolder;

    // The windows' working values, a record per window or module (`app.work<PasswordWork>()`).
    WorkRecords workRecords;

    std::filesystem::path file(std::string_view name) const { return workFolder / name; }
    template <class R>
    R& work() {
        return workRecords.get<R>();
    }
    template <class R>
    const R& work() const {
        return workRecords.get<R>();
    }
};

}  // namespace qelm
