// Fuzz target: the reader of the DM password file "pref.vgf" and the choice of what is run.
// Whatever the file holds, the stored line is one line, never empty, cut to the line cap; a line is run as a hash only
// when it has the program's own algorithm and cost, which the hashing library's own reading of the line must confirm;
// any other line matches no password and costs nothing.

#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "settings/password_lock.h"
#include "toolkit/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = sodium_init() >= 0;
    if (!ready) std::abort();
    const std::optional<std::string> text(std::string(reinterpret_cast<const char*>(data), size));
    const std::string stored = qelm::storedPasswordFromText(text);
    if (stored.empty() || stored.size() > tk::kMaxLineLength || stored.find('\n') != std::string::npos) std::abort();

    if (qelm::hasProgramCost(stored)) {
        // The library reads the same cost: nothing dearer than the program's own can be run.
        const std::string line(stored.c_str());  // as the verifier sees it, up to a zero byte
        if (crypto_pwhash_str_needs_rehash(line.c_str(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                           crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) == 1)
            std::abort();
    } else if (qelm::passwordMatches(stored, "")) {
        std::abort();
    }
    return 0;
}
