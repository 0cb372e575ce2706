#include "files/open_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string>
#include <vector>

namespace tk::files::open_folder {

namespace fs = std::filesystem;

namespace {

// Whether a link may be followed where it stands: a link of the running user's, or of the owner
// of the folder it stands in, or one in a folder no one else may write in. Anyone who may write
// in a folder (everyone in /tmp, a group in a shared folder) can make a link there, to any
// folder of the player's; the system's own protection of links (protected_symlinks) covers
// only folders everyone may write in that have the sticky bit, and only where it is turned on.
bool mayFollow(const struct stat& link, const struct stat& above) {
    return isMine(link) || link.st_uid == above.st_uid || !othersMayWrite(above);
}

// The most links followed on the way to a folder, as the system follows at most 40.
constexpr int kMostLinks = 40;

}  // namespace

OpenedFolder openFolder(const fs::path& path) {
    auto failed = [](int error, fs::path blocker = {}, std::string_view kind = {}) {
        return OpenedFolder{std::nullopt, failedWith(error, std::move(blocker), kind)};
    };
    auto openName = [](int at, const char* name) {
        return Descriptor(retried([&] { return ::openat(at, name, O_PATH | O_NOFOLLOW | O_CLOEXEC); }), false);
    };
    Descriptor at = openName(AT_FDCWD, path.is_absolute() ? "/" : ".");
    if (!at) return failed(errno);
    // The names still to walk, each with the path a message names it by (a name a link holds,
    // by the link's).
    std::deque<std::pair<std::string, fs::path>> left;
    fs::path walked = path.root_path();
    for (const fs::path& part : path.relative_path()) {
        walked /= part;
        left.emplace_back(part.native(), walked);
    }
    int links = 0;
    while (!left.empty()) {
        const auto [name, shown] = std::move(left.front());
        left.pop_front();
        if (name.empty() || name == ".") continue;
        Descriptor next = openName(at.get(), name.c_str());
        struct stat found {
        }, above{};
        if (!next || ::fstat(next.get(), &found) != 0) return failed(errno);
        if (S_ISDIR(found.st_mode)) {
            at = std::move(next);
            continue;
        }
        if (!S_ISLNK(found.st_mode)) return failed(ENOTDIR);
        if (::fstat(at.get(), &above) != 0) return failed(errno);
        if (!mayFollow(found, above)) return failed(EACCES, shown, kOtherUsersLink);
        if (++links > kMostLinks) return failed(ELOOP);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlinkat(next.get(), "", target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return failed(length < 0 ? errno : ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(length));
        const fs::path to(target);
        if (to.is_absolute()) {
            at = openName(AT_FDCWD, "/");
            if (!at) return failed(errno);
        }
        std::vector<std::pair<std::string, fs::path>> held;
        for (const fs::path& part : to.relative_path()) held.emplace_back(part.native(), shown);
        left.insert(left.begin(), held.begin(), held.end());
    }
    return {Folder(std::move(at), path), {}};
}

}  // namespace tk::files::open_folder
