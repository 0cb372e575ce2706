// The Create/Change DM Password window: layout and handlers.

#include "settings/password_change.h"

#include "app/app.h"
#include "app/layout.h"
#include "files/files.h"
#include "settings/password_lock.h"
#include "toolkit/characters.h"

namespace qelm::password_change {

namespace {

using tk::Kind;

constexpr tk::Colour kWarning = tk::rgb(67, 188, 164);
constexpr tk::Colour kCaption = palette::ValueBox;

// Letters are typed in lower case and, as in every password edit, never shown.
constexpr std::uint32_t kPasswordEdit = tk::style::ES_LOWERCASE | tk::style::ES_PASSWORD;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.kind = Kind::CText, .caption = "ENTER OLD PASSWORD TO CHANGE", .x = 12, .y = 12, .w = 296, .h = 20,
     .font = {"Times New Roman", 10, tk::attr::Underline}, .background = kWarning},
    {.kind = Kind::LText, .caption = "DO NOT FORGET YOUR PASSWORD OR YOU WILL BE ", .x = 12, .y = 32, .w = 296, .h = 20,
     .font = {"Times New Roman", 10}, .background = kWarning},
    {.kind = Kind::CText, .caption = "BE LOCKED OUT OF PREFERENCES!!!", .x = 12, .y = 52, .w = 296, .h = 20,
     .font = {"Times New Roman", 10}, .background = kWarning},
    {.kind = Kind::LText, .caption = "Enter old password", .x = 20, .y = 92, .w = 148, .h = 20, .background = kCaption},
    {.kind = Kind::EditText, .name = passwordChangeControls.oldPasswordBox, .x = 20, .y = 116, .w = 196, .h = 24, .style = kPasswordEdit, .textLimit = 7},
    {.kind = Kind::PushButton, .name = passwordChangeControls.validateButton, .caption = "Validate", .x = 228, .y = 116, .w = 88, .h = 32, .style = tk::style::BS_DEFPUSHBUTTON},
    {.kind = Kind::LText, .caption = "Enter new password", .x = 20, .y = 172, .w = 148, .h = 20, .background = kCaption},
    {.kind = Kind::EditText, .name = passwordChangeControls.newPasswordBox, .x = 20, .y = 196, .w = 196, .h = 24, .style = kPasswordEdit, .textLimit = 7},
    {.kind = Kind::PushButton, .name = passwordChangeControls.keepPasswordButton, .caption = "Keep Password", .x = 228, .y = 196, .w = 88, .h = 32, .style = tk::style::BS_DEFPUSHBUTTON},
};
// clang-format on

constexpr HandlerBinding kHandlers[] = {
    {passwordChangeControls.oldPasswordBox, tk::Event::Change, oldPasswordTyped},
    {passwordChangeControls.validateButton, tk::Event::Click, validateOldPassword},
    {passwordChangeControls.newPasswordBox, tk::Event::Change, newPasswordTyped},
    {passwordChangeControls.keepPasswordButton, tk::Event::Click, keepNewPassword},
};

}  // namespace

void openPasswordChange(App& app) { app.ui.openWindow(passwordChangeWindow); }

void oldPasswordTyped(App& app) {
    app.work<PasswordWork>().typedOldPassword = tk::lowerCaseLetters(app.ui.text(passwordChangeControls.oldPasswordBox));
    app.ui.setEnable(passwordChangeControls.validateButton, true);
}

// Each button reads the password file as it is when clicked: another copy of the program may
// have set, changed or (the file removed) reset the password since this window opened.
void validateOldPassword(App& app) {
    const StoredPassword stored = readStoredPassword(app);
    if (tellUncheckedPassword(app, stored)) return;
    if (stored.none()) {
        unlockPasswordChange(app, stored);
        app.ui.messageBox("No password is set, so none is needed: type the new password and click \"Keep Password\".",
                          "Password not set");
        return;
    }
    if (passwordMatches(stored.hash, app.work<PasswordWork>().typedOldPassword)) {
        app.work<PasswordWork>().unlockedFor = stored.hash;
        app.ui.setEnable(passwordChangeControls.newPasswordBox, true);
        app.ui.messageBox("Password Correct", "Password Correct");
        app.ui.setEnable(passwordChangeControls.oldPasswordBox, false);
    } else {
        app.ui.messageBox("Password Incorrect, Please Try Again.", "Password Incorrect");
    }
}

void newPasswordTyped(App& app) {
    app.work<PasswordWork>().newPassword = app.ui.text(passwordChangeControls.newPasswordBox);
    app.ui.setEnable(passwordChangeControls.keepPasswordButton, true);
}

namespace {

// Whether a new password may be kept over what the password file holds: it can be checked, and
// holds no password, or the one this window was unlocked by (not the one there was when the
// program started).
bool keepsOver(const PasswordWork& passwords, const StoredPassword& stored) {
    return stored.state != StoredPassword::State::Unchecked && (stored.none() || stored.hash == passwords.unlockedFor);
}

// Says why the new password was not kept over what the file holds, and asks for the old one.
void refuseKeeping(App& app, const StoredPassword& stored) {
    if (tellUncheckedPassword(app, stored)) return;
    lockPasswordChange(app);
    app.ui.messageBox(
        "The DM password has been set or changed meanwhile. Please type it as the old password and click "
        "\"Validate\" first.",
        "Old Password Needed");
}

}  // namespace

void keepNewPassword(App& app) {
    PasswordWork& passwords = app.work<PasswordWork>();
    if (passwords.newPassword.empty()) {
        app.ui.messageBox("Please type a new password before keeping it.", "No Password Entered");
        return;
    }
    StoredPassword stored = readStoredPassword(app);
    if (!keepsOver(passwords, stored)) {
        refuseKeeping(app, stored);
        return;
    }
    // Read again under the folder's lock, just before the new password replaces the file: another
    // copy of the program may have kept one while this one computed its hash, and a copy that
    // comes second is told so, never that it kept its own.
    const tk::SaveResult saved = storePassword(app, passwords.newPassword, [&] {
        stored = readStoredPassword(app);
        return keepsOver(passwords, stored);
    });
    if (saved.outcome == tk::SaveResult::Outcome::Declined) {
        refuseKeeping(app, stored);
        return;
    }
    if (!saved) {
        app.ui.messageBox(tk::unsavedText("password", app.file(kPasswordFile), saved, app.workFolder),
                          "Unable to Save Password");
        return;
    }
    app.ui.setText(passwordChangeControls.newPasswordBox, "");
    app.ui.setText(passwordChangeControls.oldPasswordBox, "");
    lockPasswordChange(app);
    app.ui.closeWindow(passwordChangeWindow);
    app.ui.refreshWindow(mainWindow);
}

// The password set-up reads the password file just before the window's handlers are registered.
WindowModule passwordChangeModule() {
    return {kControls, setUpPasswordLock, kHandlers, namesOf<passwordChangeControls>(Naming::some)};
}

}  // namespace qelm::password_change
