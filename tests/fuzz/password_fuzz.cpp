// Fuzz target: the reader of the DM password file "pref.vgf" and the choice of what is run.
// Whatever the file holds, it reads as no password, a hash, or a file that cannot be checked
// and why; only a hash of the program's own algorithm and cost, whole, is ever run, which the
// hashing library's own reading of it must confirm; any other text matches no password and
// costs nothing.

#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/password_lock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = sodium_init() >= 0;
    if (!ready) std::abort();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const qelm::StoredPassword stored = qelm::storedPasswordFromText(text);
    using State = qelm::StoredPassword::State;
    switch (stored.state) {
        case State::None:
            if (!stored.hash.empty() || !stored.why.empty()) std::abort();
            break;
        case State::Unchecked:
            if (!stored.hash.empty() || stored.why.empty()) std::abort();
            break;
        case State::Hash:
            // One line of the hash's own characters, which the library reads at the program's
            // own cost: nothing dearer can be run.
            if (stored.hash.size() >= crypto_pwhash_STRBYTES ||
                stored.hash.find_first_of(std::string(" \t\r\n\0", 5)) != std::string::npos ||
                qelm::hashKindOf(stored.hash) != qelm::HashKind::Own ||
                crypto_pwhash_str_needs_rehash(stored.hash.c_str(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                               crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
                std::abort();
            break;
    }
    // Any text that is not a hash of the program's own matches nothing, at no cost.
    if (qelm::hashKindOf(text) != qelm::HashKind::Own && qelm::passwordMatches(text, "")) std::abort();
    return 0;
}
