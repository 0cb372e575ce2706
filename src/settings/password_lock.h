#pragma once
// The DM password lock: the password file "pref.vgf" and the states of the Create/Change DM
// Password window.
//
// The file holds one line: a salted Argon2id hash of the DM password, or the marker "qmk"
// while no password has been set. A missing or empty file, or a folder at its name, means the
// same as the marker; a file that is there but cannot be read keeps the lock shut.

#include <optional>
#include <string>
#include <string_view>

#include "app/work_records.h"

namespace qelm {

struct App;

// The password windows' working values, kept for the run.
struct PasswordWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int letterReplaced = 0;
    // The passwords as last typed: the change window's old and new password (in lower case)
    // and the Enter Password window's password.
    std::string typedOldPassword;
    std::string newPassword;
    std::string enteredPassword;
};

inline constexpr std::string_view kPasswordFile = "pref.vgf";
inline constexpr std::string_view kNoPasswordMarker = "qmk";
// The stored line of a password file that is there but cannot be read: no file's line is
// empty, and no password matches it.
inline constexpr std::string_view kUnreadablePassword{};

// The stored line of the password file's text without its line end; the marker when there
// is no text (no file) or the first line is empty.
std::string storedPasswordFromText(const std::optional<std::string>& text);
// The stored line of the password file: the marker when there is no file (or a folder
// stands at its name), kUnreadablePassword when a file is there that cannot be read.
std::string readStoredPassword(const App& app);
bool isNoPassword(std::string_view stored);

// A salted, slow hash of the password as one line of text; nothing when hashing fails.
std::optional<std::string> hashPassword(std::string_view password);
// How every hash the program writes begins: the algorithm and its cost settings.
std::string storedHashPrefix();
// Whether a stored line is a hash of the program's own algorithm and cost: the only kind
// that is ever run.
bool hasProgramCost(std::string_view stored);
// Whether the typed text is exactly the password whose hash is stored. A stored hash whose
// cost settings differ from the program's own never matches and is not run.
bool passwordMatches(std::string_view stored, std::string_view typed);

// Writes the hash of the password as the whole password file; false when that fails.
bool storePassword(const App& app, std::string_view password);

// The change window's states: locked (only the old password can be typed) and unlocked (a
// new password can be typed).
void lockPasswordChange(App& app);
void unlockPasswordChange(App& app);

// Start-up: empties the change window's edits and locks it, or unlocks it while no password
// is set.
void setUpPasswordLock(App& app);

}  // namespace qelm
