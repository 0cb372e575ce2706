#include "settings/password_lock.h"

#include <sodium.h>

#include <filesystem>
#include <system_error>

#include "app/app.h"
#include "settings/password_change.h"
#include "toolkit/files.h"

namespace qelm {

std::string storedPasswordFromText(const std::optional<std::string>& text) {
    const auto lines = text ? tk::splitLines(*text, 1) : std::vector<std::string>{};
    if (lines.empty() || lines.front().empty()) return std::string(kNoPasswordMarker);
    return lines.front();
}

std::string readStoredPassword(const App& app) {
    const std::filesystem::path file = app.file(kPasswordFile);
    auto text = tk::readTextFile(file);
    if (!text) {
        // Something at the name that cannot be read (another account's owner-only file, a
        // pipe, a device) is a password that cannot be checked, never the absence of one. A
        // folder holds none, and no save can put a file in its place.
        std::error_code error;
        const auto type = std::filesystem::status(file, error).type();
        if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory)
            return std::string(kUnreadablePassword);
    }
    return storedPasswordFromText(text);
}

bool isNoPassword(std::string_view stored) { return stored == kNoPasswordMarker; }

namespace {

// The cost of the hash the program writes: Argon2id, its interactive time and memory, one lane.
constexpr unsigned long long kTimeCost = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemoryCost = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

}  // namespace

std::string storedHashPrefix() {
    return "$argon2id$v=19$m=" + std::to_string(kMemoryCost / 1024) + ",t=" + std::to_string(kTimeCost) + ",p=1$";
}

std::optional<std::string> hashPassword(std::string_view password) {
    if (sodium_init() < 0) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), kTimeCost, kMemoryCost,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

bool hasProgramCost(std::string_view stored) {
    return stored.size() < crypto_pwhash_STRBYTES && stored.starts_with(storedHashPrefix());
}

bool passwordMatches(std::string_view stored, std::string_view typed) {
    // Only a hash of the program's own cost is run: any other cost, which a crafted file
    // could make huge, reads as a wrong password.
    if (!hasProgramCost(stored) || sodium_init() < 0) return false;
    std::string hash(stored);  // the verifier wants a terminated string
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

bool storePassword(const App& app, std::string_view password) {
    auto hash = hashPassword(password);
    return hash && tk::writeTextFile(app.file(kPasswordFile), *hash, tk::FileAccess::OwnerOnly);
}

void lockPasswordChange(App& app) {
    app.ui.setEnable(passwordChangeControls.oldPasswordBox, true);
    app.ui.setEnable(passwordChangeControls.newPasswordBox, false);
    app.ui.setEnable(passwordChangeControls.validateButton, false);
    app.ui.setEnable(passwordChangeControls.keepPasswordButton, false);
}

void unlockPasswordChange(App& app) {
    app.ui.setEnable(passwordChangeControls.newPasswordBox, true);
    app.ui.setEnable(passwordChangeControls.oldPasswordBox, false);
}

void setUpPasswordLock(App& app) {
    app.ui.setText(passwordChangeControls.newPasswordBox, "");
    app.ui.setText(passwordChangeControls.oldPasswordBox, "");
    lockPasswordChange(app);
    if (isNoPassword(readStoredPassword(app))) unlockPasswordChange(app);
}

}  // namespace qelm
