#include "settings/password_lock.h"

#include <sodium.h>

#include "toolkit/files.h"
#include "shell/app.h"

namespace qelm {

std::string readStoredPassword(const App& app) {
    auto lines = tk::readLines(app.file(kPasswordFile), 1);
    if (!lines || lines->empty() || lines->front().empty()) return std::string(kNoPasswordMarker);
    return lines->front();
}

bool isNoPassword(std::string_view stored) { return stored == kNoPasswordMarker; }

std::optional<std::string> hashPassword(std::string_view password) {
    if (sodium_init() < 0) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

bool passwordMatches(std::string_view stored, std::string_view typed) {
    if (isNoPassword(stored) || stored.size() >= crypto_pwhash_STRBYTES) return false;
    if (sodium_init() < 0) return false;
    std::string hash(stored);  // the verifier wants a terminated string
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

bool storePassword(const App& app, std::string_view password) {
    auto hash = hashPassword(password);
    return hash && tk::writeTextFile(app.file(kPasswordFile), *hash);
}

void lockPasswordChange(App& app) {
    app.ui.setEnable("EditText381", true);
    app.ui.setEnable("EditText380", false);
    app.ui.setEnable("PushButton384", false);
    app.ui.setEnable("PushButton385", false);
}

void unlockPasswordChange(App& app) {
    app.ui.setEnable("EditText380", true);
    app.ui.setEnable("EditText381", false);
}

void setUpPasswordLock(App& app) {
    app.ui.setText("EditText380", "");
    app.ui.setText("EditText381", "");
    lockPasswordChange(app);
    if (isNoPassword(readStoredPassword(app))) unlockPasswordChange(app);
}

}  // namespace qelm
