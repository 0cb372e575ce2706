#include "settings/password_lock.h"

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "files/files.h"
#include "settings/password_change.h"

namespace qelm::password_lock {

namespace {

// The cost of the hash the program writes: Argon2id, its interactive time and memory, one lane.
constexpr unsigned long long kTimeCost = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemoryCost = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
// The lengths of the salt and the hash in a hash the program writes, in unpadded base64.
constexpr std::size_t base64Length(std::size_t bytes) { return (bytes * 4 + 2) / 3; }
constexpr std::size_t kSaltLength = base64Length(crypto_pwhash_argon2id_SALTBYTES);
constexpr std::size_t kHashLength = base64Length(32);

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool isBase64(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    });
}

// The pieces of a text between separators.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        out.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    out.push_back(text);
    return out;
}

// Whether a piece is "NAME=DIGITS" for each of the names in turn, separated by commas.
bool isSettings(std::string_view piece, std::initializer_list<std::string_view> names) {
    const std::vector<std::string_view> settings = pieces(piece, ',');
    if (settings.size() != names.size()) return false;
    auto setting = settings.begin();
    for (std::string_view name : names) {
        if (!setting->starts_with(name) || setting->substr(name.size(), 1) != "=" ||
            !isDigits(setting->substr(name.size() + 1)))
            return false;
        ++setting;
    }
    return true;
}

// The file's first line with text, without the blanks around it: a blank or line end an editor
// added before or after the hash is no part of it.
std::string_view firstLine(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    text = text.substr(0, text.find_first_of("\r\n"));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

}  // namespace

std::string storedHashPrefix() {
    return "$argon2id$v=19$m=" + std::to_string(kMemoryCost / 1024) + ",t=" + std::to_string(kTimeCost) + ",p=1$";
}

HashKind hashKindOf(std::string_view text) {
    // "$argon2id$v=19$m=65536,t=2,p=1$SALT$HASH", as the hashing library writes it.
    const std::vector<std::string_view> parts = pieces(text, '$');
    if (parts.size() != 6 || !parts[0].empty() ||
        (parts[1] != "argon2id" && parts[1] != "argon2i" && parts[1] != "argon2d") || !isSettings(parts[2], {"v"}) ||
        !isSettings(parts[3], {"m", "t", "p"}) || !isBase64(parts[4]) || !isBase64(parts[5]))
        return HashKind::NotAHash;
    if (!text.starts_with(storedHashPrefix())) return HashKind::OtherSettings;
    // The program's own settings: whole, as the library reads it (which reads the settings and
    // decodes the salt and the hash, and runs nothing).
    if (parts[4].size() != kSaltLength || parts[5].size() != kHashLength || sodium_init() < 0)
        return HashKind::NotAHash;
    const std::string hash(text);  // the library wants a terminated string
    return crypto_pwhash_str_needs_rehash(hash.c_str(), kTimeCost, kMemoryCost) == 0 ? HashKind::Own : HashKind::NotAHash;
}

StoredPassword storedPasswordFromText(std::string_view text) {
    text = firstLine(tk::withoutByteOrderMark(text));
    if (text.empty() || text == kNoPasswordMarker) return {};
    const std::string file = "\"" + std::string(kPasswordFile) + "\"";
    switch (hashKindOf(text)) {
        case HashKind::Own: return {StoredPassword::State::Hash, std::string(text), {}};
        case HashKind::OtherSettings:
            return {StoredPassword::State::Unchecked,
                    {},
                    "the hash in " + file + " was made with other settings than the program's own"};
        case HashKind::NotAHash: break;
    }
    return {StoredPassword::State::Unchecked, {}, file + " holds no password hash the program understands"};
}

StoredPassword readStoredPassword(const App& app) {
    const std::filesystem::path file = app.file(kPasswordFile);
    const tk::FileText read = tk::readFileText(file);
    // A file read only in part may hold anything after what was read (a hash after a megabyte
    // of blanks): it cannot be checked, and is never taken for no password.
    if (read.text && read.cut)
        return {StoredPassword::State::Unchecked,
                {},
                "\"" + std::string(kPasswordFile) + "\" is larger than the program reads of a file (1 MiB)"};
    if (read.text) return storedPasswordFromText(*read.text);
    // Nothing at the name is no password. So is a folder: it holds none, and no save can put
    // a file in its place. Anything else there that cannot be read (another account's
    // owner-only file, a pipe, a device, a read the system failed) is a password that cannot be
    // checked, never the absence of one.
    std::error_code error;
    if (read.missing() || std::filesystem::is_directory(file, error)) return {};
    return {StoredPassword::State::Unchecked, {}, tk::whyUnread(read, kPasswordFile), read.passing()};
}

bool tellUncheckedPassword(App& app, const StoredPassword& stored) {
    if (stored.state != StoredPassword::State::Unchecked) return false;
    // Whose the file is, as it is now: each button reads it again as it is clicked.
    const tk::FileOwner owner = tk::ownerOf(app.file(kPasswordFile));
    const std::string file = "\"" + std::string(kPasswordFile) + "\"";
    const std::string whose = owner.mine ? "" : " (" + file + " is the file of the user " + owner.name + ")";
    std::string then;
    if (stored.passing)  // a failure that may pass is no fault of the file's: removing it would lose the password
        then = "Please try again.";
    else if (owner.mayRemove)
        then = "Removing " + file +
               " from the working folder sets the password back to none, and \"Change Password\" can then set a new "
               "one.";
    else
        then = "You may not remove it from the working folder: please ask " +
               (owner.mine ? std::string("the folder's owner") : "the user " + owner.name + ", whose file it is,") +
               " to remove it (which sets the password back to none), or start the program in a folder of your own.";
    app.ui.messageBox("The password cannot be checked: " + stored.why + whose + ". " + then,
                      "Unable to Check Password");
    return true;
}

std::optional<std::string> hashPassword(std::string_view password) {
    if (sodium_init() < 0) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), kTimeCost, kMemoryCost,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

bool passwordMatches(std::string_view hash, std::string_view typed) {
    // Only a hash of the program's own cost is run: any other cost, which a crafted file
    // could make huge, matches nothing.
    if (hashKindOf(hash) != HashKind::Own) return false;
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

tk::SaveResult storePassword(const App& app, std::string_view password, const std::function<bool()>& stillWanted) {
    auto hash = hashPassword(password);
    if (!hash) return tk::SaveResult{tk::SaveResult::Outcome::Failed, {}, {}, ENOMEM, {}};  // the hash's memory
    return tk::writeTextFile(app.file(kPasswordFile), *hash, tk::FileAccess::OwnerOnly, stillWanted);
}

void lockPasswordChange(App& app) {
    app.work<PasswordWork>().unlockedFor.clear();
    app.ui.setEnable(passwordChangeControls.oldPasswordBox, true);
    app.ui.setEnable(passwordChangeControls.newPasswordBox, false);
    app.ui.setEnable(passwordChangeControls.validateButton, false);
    app.ui.setEnable(passwordChangeControls.keepPasswordButton, false);
}

void unlockPasswordChange(App& app, const StoredPassword& proven) {
    app.work<PasswordWork>().unlockedFor = proven.hash;
    app.ui.setEnable(passwordChangeControls.newPasswordBox, true);
    app.ui.setEnable(passwordChangeControls.oldPasswordBox, false);
}

void setUpPasswordLock(App& app) {
    app.ui.setText(passwordChangeControls.newPasswordBox, "");
    app.ui.setText(passwordChangeControls.oldPasswordBox, "");
    lockPasswordChange(app);
    if (const StoredPassword stored = readStoredPassword(app); stored.none()) unlockPasswordChange(app, stored);
}

}  // namespace qelm::password_lock
