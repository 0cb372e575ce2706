#pragma once
// The Create/Change DM Password window and the menu item that opens it.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view passwordChangeWindow = "passwordChangeWindow";

// The Create/Change DM Password window's controls, by what they do.
struct PasswordChangeControls {
    std::string_view oldPasswordBox = "EditText381";
    std::string_view validateButton = "PushButton384";
    std::string_view newPasswordBox = "EditText380";
    std::string_view keepPasswordButton = "PushButton385";
};
inline constexpr PasswordChangeControls passwordChangeControls{};

struct App;

namespace password_change {
WindowModule passwordChangeModule();

void openPasswordChange(App& app);
void oldPasswordTyped(App& app);
void validateOldPassword(App& app);
void newPasswordTyped(App& app);
void keepNewPassword(App& app);
}  // namespace password_change
using password_change::passwordChangeModule, password_change::openPasswordChange, password_change::oldPasswordTyped,
    password_change::validateOldPassword, password_change::newPasswordTyped, password_change::keepNewPassword;

}  // namespace qelm
