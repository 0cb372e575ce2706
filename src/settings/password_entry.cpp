// The Enter Password window: layout and handlers.

#include "settings/password_entry.h"

#include "app/app.h"
#include "app/layout.h"
#include "settings/dm_preferences.h"
#include "settings/password_lock.h"
#include "toolkit/characters.h"

namespace qelm::password_entry {

namespace {

using tk::Kind;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.kind = Kind::LText, .caption = "Enter Password:", .x = 24, .y = 28, .w = 256, .h = 20,
     .font = {"Times New Roman", 10, tk::attr::Bold}, .background = palette::ValueBox},
    {.kind = Kind::EditText, .name = passwordEntryControls.passwordBox, .x = 24, .y = 56, .w = 120, .h = 20, .style = tk::style::ES_PASSWORD, .textLimit = 7},
    {.kind = Kind::PushButton, .name = passwordEntryControls.okButton, .caption = "OK", .x = 24, .y = 112, .w = 88, .h = 28, .style = tk::style::BS_DEFPUSHBUTTON},
    {.kind = Kind::PushButton, .name = passwordEntryControls.cancelButton, .caption = "Cancel", .x = 144, .y = 112, .w = 88, .h = 28, .style = tk::style::BS_CANCEL},
};
// clang-format on

constexpr HandlerBinding kHandlers[] = {
    {passwordEntryControls.passwordBox, tk::Event::Change, passwordTyped},
    {passwordEntryControls.okButton, tk::Event::Click, checkPasswordAndOpenPreferences},
    {passwordEntryControls.cancelButton, tk::Event::Click, cancelPasswordEntry},
};

}  // namespace

void askPasswordForPreferences(App& app) {
    if (readStoredPassword(app).none()) {
        app.ui.messageBox("Please set password before entering preferences. ", "Password not set");
        return;
    }
    app.ui.openWindow(passwordEntryWindow);
    app.ui.setText(passwordEntryControls.passwordBox, "");
}

void passwordTyped(App& app) {
    app.work<PasswordWork>().enteredPassword = app.ui.text(passwordEntryControls.passwordBox);
}

void checkPasswordAndOpenPreferences(App& app) {
    const StoredPassword stored = readStoredPassword(app);
    if (tellUncheckedPassword(app, stored)) return;
    // The change window keeps a password's letters in lower case as they are typed (its boxes
    // are masked, so the player never sees it): "Dragon" kept there is "dragon". The letters
    // typed here are compared the same way, so the password is right in the case it was typed.
    if (!passwordMatches(stored.hash, tk::lowerCaseLetters(app.work<PasswordWork>().enteredPassword))) {
        app.ui.messageBox("Password Incorrect, Please Try Again.", "Password Incorrect");
        return;
    }
    unlockPasswordChange(app, stored);
    app.ui.openWindow(dmPreferencesWindow);
    app.ui.clearList(dmPreferencesControls.methodList);
    app.ui.addItem(dmPreferencesControls.methodList, abilityMethodRows());
    showRulesInForce(app);
}

void cancelPasswordEntry(App& app) {
    app.ui.refreshWindow(mainWindow);
    app.ui.closeWindow(passwordEntryWindow);
}

WindowModule passwordEntryModule() {
    return {kControls, nullptr, kHandlers, namesOf<passwordEntryControls>(Naming::some)};
}

}  // namespace qelm::password_entry
