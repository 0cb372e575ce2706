#pragma once
// The DM password lock: the password file "pref.vgf" and the states of the Create/Change DM
// Password window.
//
// The file holds one line: a salted Argon2id hash of the DM password, or the marker "qmk"
// while no password has been set. A missing or empty file, or a folder at its name, means the
// same as the marker; a file that is there but cannot be read or checked keeps the lock shut,
// and both password windows say why and that removing the file sets the password back to none.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/work_records.h"
#include "files/files.h"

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
    // The stored hash whose password was typed right to unlock the change window; empty while
    // it is locked or was unlocked with no password set. "Keep Password" keeps a new password
    // only while the file holds that hash still, or none.
    std::string unlockedFor;
};

inline constexpr std::string_view kPasswordFile = "pref.vgf";
inline constexpr std::string_view kNoPasswordMarker = "qmk";

// What a text is as a password hash: one the program can check (its own algorithm and cost
// settings, whole, as the hashing library reads it), one made with other settings (told by
// its form alone: it is never run, since a crafted cost could take minutes or all memory), or
// no hash the program understands.
enum class HashKind { Own, OtherSettings, NotAHash };

namespace password_lock {
HashKind hashKindOf(std::string_view text);

// What the password file holds, as the program reads it: no password, a hash it can check,
// or something it cannot read or check, and why (as the DM is told it).
struct StoredPassword {
    enum class State { None, Hash, Unchecked };
    State state = State::None;
    std::string hash;      // when State::Hash
    std::string why;       // when State::Unchecked
    bool passing = false;  // when State::Unchecked by a failure of the system's that may pass (the file is not at fault)
    bool none() const { return state == State::None; }
};

// The password file's text read: its first line with text, blanks and line ends around it
// (and a byte-order mark) read past; nothing there, or the marker, is no password.
StoredPassword storedPasswordFromText(std::string_view text);
// The password file read: no file (or a folder at its name) is no password; a file that cannot
// be read (its mode, a pipe or device at its name, a failure of the system's) or not to its end
// (larger than the program reads of a file) cannot be checked.
StoredPassword readStoredPassword(const App& app);

// Says, at either password window, that the stored password cannot be checked and why, whose
// the file is when it is another user's (in a folder others may write in), and how to set it
// back to none: removing it, where the DM may, else asking who may (or, for a failure that may
// pass, to try again: removing the file would lose a password that is there); false (nothing
// said) when it can be checked or there is none.
bool tellUncheckedPassword(App& app, const StoredPassword& stored);

// A salted, slow hash of the password as one line of text; nothing when hashing fails.
std::optional<std::string> hashPassword(std::string_view password);
// How every hash the program writes begins: the algorithm and its cost settings.
std::string storedHashPrefix();
// Whether the typed text is exactly the password whose hash is given. Only a hash of the
// program's own (HashKind::Own) is ever run; any other text matches nothing.
bool passwordMatches(std::string_view hash, std::string_view typed);

// Writes the hash of the password as the whole password file; the result says why it failed.
// `stillWanted`, when given, is asked under the folder's lock just before the file is replaced
// (see tk::writeTextFile): the file is replaced only when it says yes.
tk::SaveResult storePassword(const App& app, std::string_view password, const std::function<bool()>& stillWanted = {});

// The change window's states: locked (only the old password can be typed) and unlocked (a
// new password can be typed), by the right password of the stored hash `proven` (or, with no
// password stored, by none).
void lockPasswordChange(App& app);
void unlockPasswordChange(App& app, const StoredPassword& proven);

// Start-up: empties the change window's edits and locks it, or unlocks it while no password
// is set.
void setUpPasswordLock(App& app);
}  // namespace password_lock
using password_lock::hashKindOf, password_lock::StoredPassword, password_lock::storedPasswordFromText,
    password_lock::readStoredPassword, password_lock::tellUncheckedPassword, password_lock::hashPassword,
    password_lock::storedHashPrefix, password_lock::passwordMatches, password_lock::storePassword,
    password_lock::lockPasswordChange, password_lock::unlockPasswordChange, password_lock::setUpPasswordLock;

}  // namespace qelm
