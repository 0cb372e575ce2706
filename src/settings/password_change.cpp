// The Create/Change DM Password window: layout and handlers.

#include "settings/password_change.h"

#include <algorithm>
#include <cctype>

#include "settings/password_lock.h"
#include "app/app.h"

namespace qelm {

namespace {

using tk::Kind;

constexpr tk::Colour kWarning = tk::rgb(67, 188, 164);
constexpr tk::Colour kCaption = palette::ValueBox;

constexpr ControlSpec kControls[] = {
    {.kind = Kind::CText, .caption = "ENTER OLD PASSWORD TO CHANGE", .x = 12, .y = 12, .w = 296, .h = 20,
     .font = {"Times New Roman", 10, tk::attr::Underline}, .background = kWarning},
    {.kind = Kind::LText, .caption = "DO NOT FORGET YOUR PASSWORD OR YOU WILL BE ", .x = 12, .y = 32, .w = 296, .h = 20,
     .font = {"Times New Roman", 10}, .background = kWarning},
    {.kind = Kind::CText, .caption = "BE LOCKED OUT OF PREFERENCES!!!", .x = 12, .y = 52, .w = 296, .h = 20,
     .font = {"Times New Roman", 10}, .background = kWarning},
    {.kind = Kind::LText, .caption = "Enter old password", .x = 20, .y = 92, .w = 148, .h = 20, .background = kCaption},
    {.kind = Kind::EditText, .name = "EditText381", .x = 20, .y = 116, .w = 196, .h = 24, .style = tk::style::ES_LOWERCASE, .textLimit = 7},
    {.kind = Kind::PushButton, .name = "PushButton384", .caption = "Validate", .x = 228, .y = 116, .w = 88, .h = 32},
    {.kind = Kind::LText, .caption = "Enter new password", .x = 20, .y = 172, .w = 148, .h = 20, .background = kCaption},
    {.kind = Kind::EditText, .name = "EditText380", .x = 20, .y = 196, .w = 196, .h = 24, .style = tk::style::ES_LOWERCASE, .textLimit = 7},
    {.kind = Kind::PushButton, .name = "PushButton385", .caption = "Keep Password", .x = 228, .y = 196, .w = 88, .h = 32},
};

constexpr HandlerBinding kHandlers[] = {
    {"EditText381", tk::Event::Change, EditText381_onChange},
    {"PushButton384", tk::Event::Click, PushButton384_onClick},
    {"EditText380", tk::Event::Change, EditText380_onChange},
    {"PushButton385", tk::Event::Click, PushButton385_onClick},
};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void DMMenuItem_117_onClick(App& app) { app.ui.openWindow("passwordChangeWindow"); }

void EditText381_onChange(App& app) {
    app.ch.work.typedOldPassword = lowerCase(app.ui.text("EditText381"));
    app.ui.setEnable("PushButton384", true);
}

void PushButton384_onClick(App& app) {
    if (passwordMatches(readStoredPassword(app), app.ch.work.typedOldPassword)) {
        app.ui.setEnable("EditText380", true);
        app.ui.messageBox("Password Correct", "Password Correct");
        app.ui.setEnable("EditText381", false);
    } else {
        app.ui.messageBox("Password Incorrect, Please Try Again.", "Password Incorrect");
    }
}

void EditText380_onChange(App& app) {
    app.ch.work.newPassword = app.ui.text("EditText380");
    app.ui.setEnable("PushButton385", true);
}

void PushButton385_onClick(App& app) {
    if (app.ch.work.newPassword.empty()) {
        app.ui.messageBox("Please type a new password before keeping it.", "No Password Entered");
        return;
    }
    if (!storePassword(app, app.ch.work.newPassword)) {
        app.ui.messageBox("The password could not be saved: the file \"pref.vgf\" cannot be written in the working folder.",
                          "Unable to Save Password");
        return;
    }
    app.ui.setText("EditText380", "");
    app.ui.setText("EditText381", "");
    lockPasswordChange(app);
    app.ui.closeWindow("passwordChangeWindow");
    app.ui.refreshWindow("mainWindow");
}

// The password set-up reads the password file just before the window's handlers are registered.
WindowModule passwordChangeModule() { return {kControls, setUpPasswordLock, kHandlers}; }

}  // namespace qelm
