#pragma once
// The Enter Password window and the menu item that opens it on the way to the DM Preferences.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view passwordEntryWindow = "passwordEntryWindow";

// The Enter Password window's controls, by what they do.
struct PasswordEntryControls {
    std::string_view passwordBox = "EditText394";
    std::string_view okButton = "PushButton395";
    std::string_view cancelButton = "PushButton396";
};
inline constexpr PasswordEntryControls passwordEntryControls{};

struct App;

namespace password_entry {
WindowModule passwordEntryModule();

void askPasswordForPreferences(App& app);
void passwordTyped(App& app);
void checkPasswordAndOpenPreferences(App& app);
void cancelPasswordEntry(App& app);
}  // namespace password_entry
using password_entry::passwordEntryModule, password_entry::askPasswordForPreferences, password_entry::passwordTyped,
    password_entry::checkPasswordAndOpenPreferences, password_entry::cancelPasswordEntry;

}  // namespace qelm
