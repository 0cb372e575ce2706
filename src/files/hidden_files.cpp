/*
 * Makes and recognises hidden names, packs text into zero-ended fields, and settles by lock who
 * has a hidden file. A maker calls claim on the file it just created, while a later start calls
 * takeLeftover on a name it found. Both try the same lock, so only one of them goes on with the
 * file.
 */
#include "files/hidden_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace tk::files {

std::string hiddenName(std::string_view kind) {
    static unsigned long counter =
        static_cast<unsigned long>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000UL;
    return ".qelm" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "." + std::string(kind);
}

bool isHiddenName(std::string_view name, std::string_view kind) {
    if (!name.starts_with(".qelm") || !name.ends_with("." + std::string(kind))) return false;
    // With kind "tmp", ".qelm12-7.tmp" loses 5 characters in front and 4 behind, leaving "12-7".
    name.remove_prefix(5);
    name.remove_suffix(kind.size() + 1);
    const std::size_t dash = name.find('-');
    // An empty side is refused here, since all_of holds for no characters.
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return false;
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(name.substr(0, dash)) && digits(name.substr(dash + 1));
}

bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::vector<std::string_view> zeroEndedFields(std::string_view text) {
    std::vector<std::string_view> fields;
    // The fields are views into the caller's text, which must outlive them; "a", zero, "b" gives
    // just "a".
    for (std::size_t end = text.find('\0'); end != std::string_view::npos; end = text.find('\0')) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return fields;
}

std::string zeroEnded(std::initializer_list<std::string_view> fields) {
    std::string text;
    for (std::string_view field : fields) {
        text.append(field);
        text.push_back('\0');
    }
    return text;
}

std::optional<Descriptor> takeLeftover(int folder, const std::string& name,
                                       const std::function<bool(const struct stat&)>& may) {
    giveOwnersBitsBack(folder, name, 0, may);
    struct stat s {};
    if (!statAt(folder, name, s) || !may(s)) return std::nullopt;
    Descriptor fd(openAt(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Judged again on the open file, as the name may have passed to another file since statAt.
    if (!fd || ::fstat(fd.get(), &s) != 0 || !may(s) || !tryLock(fd.get())) return std::nullopt;
    return fd;
}

Claim claim(int folder, const std::string& name, int fd) {
    if (!tryLock(fd)) {
        const bool tidying = errno == EWOULDBLOCK;
        removeAfterFailure(folder, name);
        return tidying ? Claim::Taken : Claim::Failed;
    }
    struct stat mine {
    }, named{};
    if (::fstat(fd, &mine) != 0) {
        removeAfterFailure(folder, name);
        return Claim::Failed;
    }
    // Locked too late if the name is gone or another file's: nothing is removed then, as that file
    // isn't the caller's.
    return statAt(folder, name, named) && sameFile(named, mine) ? Claim::Held : Claim::Taken;
}

}  // namespace tk::files
