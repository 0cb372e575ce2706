#include "toolkit/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <system_error>

namespace tk::files {

namespace fs = std::filesystem;

namespace {

FileDevice* device = nullptr;

// Each system call of a save asks the device first; a call the device fails is not made, and
// one it reports as failed was made all the same.
template <class Call>
auto guardedOnce(FileCall call, Call& make) -> decltype(make()) {
    if (device != nullptr)
        if (const int error = device->before(call); error != 0) {
            errno = error;
            return -1;
        }
    auto result = make();
    int saved = errno;
    if (device != nullptr) {
        device->after(call);
        if (result >= 0)
            if (const int error = device->reported(call); error != 0) {
                if (call == FileCall::Open) ::close(static_cast<int>(result));  // made, yet not given
                result = -1;
                saved = error;
            }
    }
    errno = saved;
    return result;
}

// The call, made again while a signal interrupts it (EINTR).
template <class Call>
auto guarded(FileCall call, Call&& make) -> decltype(make()) {
    for (int tries = 1;; ++tries) {
        const auto result = guardedOnce(call, make);
        if (result >= 0 || errno != EINTR || tries == kInterruptedTries) return result;
    }
}

// The same for a call that is no step of a save (looking a folder's names up, reading a file
// the program made): made again while a signal interrupts it, never through the device.
template <class Call>
auto retried(Call&& make) -> decltype(make()) {
    for (int tries = 1;; ++tries) {
        const auto result = make();
        if (result >= 0 || errno != EINTR || tries == kInterruptedTries) return result;
    }
}

// Closes a descriptor, which a close lets go whatever it reports, and is never closed again. An
// interrupted close (EINTR) closed it all the same, and the file was flushed before: it counts as
// made.
int closeFile(int fd) {
    if (device != nullptr)
        if (const int error = device->before(FileCall::Close); error != 0) {
            ::close(fd);  // a failed close still lets the descriptor go
            errno = error;
            return error == EINTR ? 0 : -1;
        }
    const int result = ::close(fd);
    const int saved = errno;
    if (device != nullptr) device->after(FileCall::Close);
    errno = saved;
    return result != 0 && saved == EINTR ? 0 : result;
}

// A file descriptor closed when it goes out of scope: through the device when it is a save's
// (a file it writes), else plainly (a folder, or a name looked up).
class Descriptor {
public:
    explicit Descriptor(int fd = -1, bool saves = true) : fd_(fd), saves_(saves) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()), saves_(other.saves_) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            saves_ = other.saves_;
            fd_ = other.release();
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    // Closes now and tells whether the close succeeded.
    bool close() {
        const int fd = release();
        return fd >= 0 && (saves_ ? closeFile(fd) : ::close(fd)) == 0;
    }

private:
    int fd_;
    bool saves_;
};

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
bool isRegular(const struct stat& s) { return S_ISREG(s.st_mode); }
// Whether a file is the running user's: only such a journal, temporary, note or proof is acted
// on, since in a folder others may write in another user can make one of any name.
bool isMine(const struct stat& s) { return s.st_uid == ::geteuid(); }
// Whether anyone but a file's owner may write in it (or, of a folder, make names in it).
bool othersMayWrite(const struct stat& s) { return (s.st_mode & (S_IWGRP | S_IWOTH)) != 0; }
// Whether a file of the running user's holds what the running user wrote, and only that: a
// plain file of one name that no one else may write in. A file of the player's that other users
// may write in, or that has another name too (a hard link another user made of it, where the
// system lets them), may hold what another user wrote: a journal or a note in it is never read,
// undone by nor emptied.
bool isWhollyMine(const struct stat& s) { return isRegular(s) && isMine(s) && s.st_nlink == 1 && !othersMayWrite(s); }
// A regular file of the running user's: a temporary or a proof, which the program only ever
// removes (a name taken away; a file with another name keeps it).
bool isMyFile(const struct stat& s) { return isRegular(s) && isMine(s); }

constexpr mode_t kOwnersBits = S_IRUSR | S_IWUSR;

// --- the folder a save works in, opened once ------------------------------------------------

// What a failure is about, when it is not told by the error alone.
constexpr std::string_view kFolderInTheWay = "a folder";
constexpr std::string_view kOtherUsersFile = "another user's file";
constexpr std::string_view kOtherUsersLink = "another user's link";
constexpr std::string_view kModeRefused = "a file whose mode was refused";
constexpr std::string_view kJournalModeRefused = "a journal whose mode was refused";
// What stands at the journal's name when it is a file of the player's that others may write in.
constexpr std::string_view kWritableByOthers = "a file other users may write in";

SaveResult failedWith(int error, fs::path blocker = {}, std::string_view kind = {}) {
    return SaveResult{SaveResult::Outcome::Failed, std::move(blocker), kind, error};
}

// A folder a save, a print or a start works in, opened once: every later call names its files
// relative to the descriptor (openat, renameat, unlinkat, fstatat), never by the folder's path
// again. The path is kept for messages only.
class Folder {
public:
    Folder(Descriptor fd, fs::path path) : fd_(std::move(fd)), path_(std::move(path)) {}
    int fd() const { return fd_.get(); }
    // The descriptor, for the caller to keep and close.
    int release() { return fd_.release(); }
    // A file of the folder, as a message names it.
    fs::path shown(std::string_view name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

private:
    Descriptor fd_;
    fs::path path_;
};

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

struct OpenedFolder {
    std::optional<Folder> folder;
    SaveResult failure;  // when there is no folder
};

// Opens a folder by its path, one name at a time from the root (or from the current folder for
// a relative path), each opened without following a link: a link is looked at as the very link
// found (its owner, beside the owner and mode of the folder it stands in) and followed by what
// it holds only when it may be; one that may not be is refused and named. Whatever is swapped
// in at any of those names afterwards, the descriptor stays the folder that was opened.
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

// --- calls on the folder's files, by name -----------------------------------------------------

bool statAt(int folder, const std::string& name, struct stat& s) {
    return ::fstatat(folder, name.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0;
}
bool isThere(int folder, const std::string& name) {
    struct stat s {};
    return statAt(folder, name, s);
}

int openAt(int folder, const std::string& name, int flags, mode_t mode = 0) {
    return guarded(FileCall::Open, [&] { return ::openat(folder, name.c_str(), flags, mode); });
}

// Renames a file; a rename that reports an error was made all the same when `from` is gone and
// the file that was there is now at `to`. A file at `to` that is any other (the old file a
// save meant to replace, `from` being removed by someone else) is no rename made.
bool moveFile(int folder, const std::string& from, const std::string& to) {
    struct stat moving {};
    const bool known = statAt(folder, from, moving);
    if (guarded(FileCall::Rename, [&] { return ::renameat(folder, from.c_str(), folder, to.c_str()); }) == 0)
        return true;
    const int error = errno;  // the rename's, for the save to tell
    struct stat there {};
    const bool made = known && !isThere(folder, from) && statAt(folder, to, there) && sameFile(there, moving);
    errno = error;
    return made;
}
// Removes a file; one that is not there (afterwards) counts as removed.
bool removeFile(int folder, const std::string& name) {
    return guarded(FileCall::Unlink, [&] { return ::unlinkat(folder, name.c_str(), 0); }) == 0 || errno == ENOENT ||
           !isThere(folder, name);
}
// Removes what a failed step made, leaving errno as the failure set it, for the save to tell.
void removeAfterFailure(int folder, const std::string& name) {
    const int error = errno;
    removeFile(folder, name);
    errno = error;
}
int flushFile(int fd) {
    return guarded(FileCall::Fsync, [&] { return ::fsync(fd); });
}
// Takes the file's lock without waiting: true when it was free.
bool tryLock(int fd) {
    return guarded(FileCall::Lock, [&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0;
}

bool writeAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = guarded(FileCall::Write, [&] { return ::write(fd, p, left); });
        if (n == 0) errno = EIO;  // nothing written, and no error said
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The whole text of an open file, up to kMaxReadBytes; nothing when a read fails.
std::optional<std::string> readAll(int fd) {
    std::string text;
    char buffer[4096];
    while (text.size() < kMaxReadBytes) {
        const ssize_t n =
            guarded(FileCall::Read, [&] { return ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size())); });
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// The text of a file opened for reading, up to `limit` bytes, or the read's error.
FileText readOpen(int fd, std::size_t limit) {
    std::string text;
    char buffer[8192];
    // One byte past the limit tells whether the file goes on.
    while (text.size() <= limit) {
        const ssize_t n = retried([&] { return ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - text.size())); });
        if (n < 0) return FileText{std::nullopt, {}, errno};
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    const bool cut = text.size() > limit;
    if (cut) text.resize(limit);
    return FileText{std::move(text), {}, 0, cut};
}

fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Flushes a folder's entries to disk, as far as the system lets it: a folder that cannot be
// opened for reading (mode 0333) or flushed is left to the system's own schedule. Only a
// power cut between the call and that schedule could then lose the change.
void flushFolder(int folder) {
    Descriptor fd(openAt(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) flushFile(fd.get());
}

// The names in a folder, looked up through its descriptor; none when it cannot be read.
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int fd = retried([&] { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return names;
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

// Gives a file of the running user's its owner's read and write back, through a descriptor of
// the name alone (O_PATH), so that the file changed is the very one looked at: one a narrow
// umask (0277, 0777) made without them and a kill left before the program set its mode. Only a
// file `may` allows, of one name (a mode is the file's, whatever its other names), that lacks
// them; it is given `mode`, or (0) its own mode with its owner's read and write. `Refused`: the
// system refused the change (errno says why).
enum class GivenBack { NotWanted, Given, Refused };
GivenBack giveOwnersBitsBack(int folder, const std::string& name, mode_t mode,
                             const std::function<bool(const struct stat&)>& may) {
    const Descriptor named(retried([&] { return ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC); }),
                           false);
    struct stat s {};
    if (!named || ::fstat(named.get(), &s) != 0 || !may(s) || s.st_nlink != 1 || (s.st_mode & kOwnersBits) == kOwnersBits)
        return GivenBack::NotWanted;
    // The descriptor's own name in /proc leads to the file it holds, not to whatever now has its name.
    const std::string itself = "/proc/self/fd/" + std::to_string(named.get());
    const mode_t wanted = mode != 0 ? mode : (s.st_mode & 07777) | kOwnersBits;
    return guarded(FileCall::Chmod, [&] { return ::chmod(itself.c_str(), wanted); }) == 0 ? GivenBack::Given
                                                                                          : GivenBack::Refused;
}

// --- the program's own hidden files: ".qelm<pid>-<n>.<kind>" -------------------------------
//
// The number after the dash starts from the clock in each run, so that a run whose process
// number an earlier run had (a container's, or after a reboot) makes names of its own.

constexpr std::string_view kTemporaryKind = "tmp";
constexpr std::string_view kNoteKind = "list";
constexpr std::string_view kProofKind = "own";
const std::string kJournalName = ".qelm-replace.journal";

std::string hiddenName(std::string_view kind) {
    static unsigned long counter =
        static_cast<unsigned long>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000UL;
    return ".qelm" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "." + std::string(kind);
}

// Whether a name is one of the program's hidden files of a kind.
bool isHiddenName(std::string_view name, std::string_view kind) {
    if (!name.starts_with(".qelm") || !name.ends_with("." + std::string(kind))) return false;
    name.remove_prefix(5);
    name.remove_suffix(kind.size() + 1);
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return false;
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(name.substr(0, dash)) && digits(name.substr(dash + 1));
}

// A name of a file directly in a folder: no separator, not "." or "..".
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// The text's fields, each ended by a zero byte; a last field without one is left out.
std::vector<std::string_view> zeroEndedFields(std::string_view text) {
    std::vector<std::string_view> fields;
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

// A hidden file of a program that is gone: one whose lock is free. It is opened, never
// followed nor blocked on, and its descriptor (holding the lock) is given; nothing when the
// file is not one `may` allows (a regular file of the running user's, and for a note, whose
// text is read, one wholly the running user's), cannot be opened or its owner holds it. One a
// narrow umask left without its owner's read and write is given them back first.
std::optional<Descriptor> takeLeftover(int folder, const std::string& name,
                                       const std::function<bool(const struct stat&)>& may) {
    giveOwnersBitsBack(folder, name, 0, may);
    struct stat s {};
    if (!statAt(folder, name, s) || !may(s)) return std::nullopt;
    Descriptor fd(openAt(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), &s) != 0 || !may(s) || !tryLock(fd.get())) return std::nullopt;
    return fd;
}

// Takes the lock of a hidden file just made (a temporary or a scratch note), which until then
// looks like one a killed program left: another program's start tidying the folder may hold
// it, or have removed it already. `Held`: the lock is the caller's and the name is still its
// file. `Taken`: the file is that start's to remove, and the caller makes one of another
// name. `Failed`: the lock cannot be had, and the file is removed (errno says why).
enum class Claim { Held, Taken, Failed };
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
    return statAt(folder, name, named) && sameFile(named, mine) ? Claim::Held : Claim::Taken;
}

// A temporary beside the file it will replace: a short name of its own, made by an exclusive
// create that never follows a link nor opens anything that is already there. It is locked
// for as long as the save needs it (the lock tells tidyFolder that its owner lives), made
// owner-only and then given its mode: that of the file it replaces, or kSharedFileMode less
// the umask for a shared file that is new; an owner-only file is set to kPrivateFileMode
// whatever the umask took from it (0400 under a umask of 0277, nothing under 0777). Its owner
// may always read and write it, whatever the mode of the file it replaces or the umask: a save
// never leaves a file the program cannot read back. A system that refuses the change of mode
// leaves the temporary as it was made, narrower than asked; one its owner cannot read and
// write then fails the save.
struct Temporary {
    std::string name;
    std::string target;
    Descriptor fd;
};

// Gives a file just made the permission bits of `mode` (or keeps those it was made with, when
// `asMade`) and its owner's read and write, as far as the system lets it: true when its owner
// may then read and write it (false with errno the refusal's).
bool giveMode(int fd, mode_t mode, bool asMade) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    const mode_t wanted = ((asMade ? made.st_mode : mode) & 0777) | kOwnersBits;
    int refused = EPERM;
    if ((made.st_mode & 0777) != wanted) {
        if (guarded(FileCall::Chmod, [&] { return ::fchmod(fd, wanted); }) != 0) refused = errno;
        if (::fstat(fd, &made) != 0) return false;
    }
    if ((made.st_mode & kOwnersBits) == kOwnersBits) return true;
    errno = refused;
    return false;
}

// A temporary written, or the failure of the save (the change of mode its owner needs refused,
// or the error of the call that failed).
struct Written {
    std::optional<Temporary> temporary;
    SaveResult failure;
};

Written writeTemporary(const Folder& folder, const std::string& target, std::string_view text, FileAccess access) {
    struct stat old {};
    // The mode of the file it replaces, also through a link at its name (which the rename replaces).
    const bool replacing = ::fstatat(folder.fd(), target.c_str(), &old, 0) == 0 && isRegular(old);
    const bool shared = access == FileAccess::Shared;
    const mode_t mode = shared ? old.st_mode : kPrivateFileMode;
    const bool asMade = shared && !replacing;  // a new shared file: kSharedFileMode less the umask
    auto failed = [] { return Written{std::nullopt, failedWith(errno)}; };
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = hiddenName(kTemporaryKind);
        Descriptor fd(openAt(folder.fd(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             shared && !replacing ? kSharedFileMode : kPrivateFileMode));
        if (!fd) {
            if (errno == EEXIST) continue;
            return failed();
        }
        const Claim claimed = claim(folder.fd(), name, fd.get());
        if (claimed == Claim::Taken) continue;
        if (claimed == Claim::Failed) return failed();
        if (!giveMode(fd.get(), mode, asMade)) {
            removeAfterFailure(folder.fd(), name);
            return {std::nullopt, failedWith(errno, folder.shown(target), kModeRefused)};
        }
        if (!writeAll(fd.get(), text) || flushFile(fd.get()) != 0) {
            removeAfterFailure(folder.fd(), name);
            return failed();
        }
        return {Temporary{std::move(name), target, std::move(fd)}, {}};
    }
    return failed();
}

// A file can be replaced by a rename unless a folder stands in its place, or its name cannot
// be looked at (a folder the program may not search): then the failure is given.
std::optional<SaveResult> unreplaceable(const Folder& folder, const std::string& target) {
    struct stat s {};
    if (!statAt(folder.fd(), target, s)) return errno == ENOENT ? std::nullopt : std::optional(failedWith(errno));
    if (S_ISDIR(s.st_mode)) return failedWith(EISDIR, folder.shown(target), kFolderInTheWay);
    return std::nullopt;
}
bool replaceable(const Folder& folder, const std::string& target) { return !unreplaceable(folder, target); }

// A failure (errno `error`) to move `file` out of its place: told as another user's file when
// that is what it is and its folder lets only a file's owner replace it (a folder everyone may
// write in, as /tmp).
SaveResult replaceFailed(int error, const Folder& folder, const std::string& file) {
    struct stat f {
    }, above{};
    if ((error == EPERM || error == EACCES) && statAt(folder.fd(), file, f) && !isMine(f) &&
        ::fstat(folder.fd(), &above) == 0 && (above.st_mode & S_ISVTX) != 0)
        return failedWith(error, folder.shown(file), kOtherUsersFile);
    return failedWith(error);
}

// What a thing that is not the program's own file is, in a message.
std::string_view kindOf(const struct stat& s) {
    if (S_ISREG(s.st_mode)) return "a file";
    if (S_ISLNK(s.st_mode)) return "a link";
    if (S_ISDIR(s.st_mode)) return "a folder";
    if (S_ISFIFO(s.st_mode)) return "a pipe";
    if (S_ISSOCK(s.st_mode)) return "a socket";
    return "a device";
}

SaveResult ended(SaveResult::Outcome how) { return SaveResult{how, {}, {}, 0}; }

// --- replacing several files as one ---------------------------------------------------------
//
// The journal ".qelm-replace.journal" of a folder is its replacement lock (held with flock
// while a replacement runs; the system lets it go when the process dies) and says what a
// replacement that did not finish had begun, as fields each ended by a zero byte:
// "qelm-replace 2", then for each file its name, the name its old file is put aside under,
// its temporary's name (empty for a file the new set drops), "1" or "0" (whether there was an
// old file), the old file's identity and the temporary's ("DEVICE:INODE", empty for no old
// file and for a file dropped), then "end". No rename begins before the whole journal is on
// disk, and removing the journal makes the new files final; a journal found whole is undone,
// one cut short was written before any rename. Undoing acts on the very files the journal
// names, never on whatever has their names: in a folder others may write in, another user may
// put a file of the player's (a hard link of one they may write in, or one moved in from a
// folder of theirs) at a name the replacement had not used yet, such as the name a page was
// about to be put aside under when a kill came.
//
// The program's first version wrote "qelm-replace 1", with the same fields but the two
// identities. Such a journal, left by a kill before the program was upgraded, is undone by what
// its names tell (undoEarlier).

// A file's identity: the very file, whatever name it has.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};
FileId idOf(const struct stat& s) { return {s.st_dev, s.st_ino}; }

struct Replacement {
    std::string name;       // the file's name in the folder
    std::string aside;      // where its old file waits until the new ones are final
    std::string temporary;  // the new file until it is renamed into place; empty for a file dropped
    bool existed = false;   // whether there was an old file
    FileId old;             // the old file, when there was one
    FileId made;            // the temporary, when there is one
};

constexpr std::string_view kJournalHead = "qelm-replace 2";
constexpr std::string_view kEarlierJournalHead = "qelm-replace 1";
constexpr std::string_view kJournalEnd = "end";

std::string idText(const FileId& id) { return std::to_string(id.device) + ":" + std::to_string(id.inode); }

// A file's identity as the journal writes it; nothing for any other text.
std::optional<FileId> parseId(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::uintmax_t deviceNumber = 0, inodeNumber = 0;
    auto number = [](std::string_view digits, std::uintmax_t& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    };
    if (!number(text.substr(0, colon), deviceNumber) || !number(text.substr(colon + 1), inodeNumber))
        return std::nullopt;
    const FileId id{static_cast<dev_t>(deviceNumber), static_cast<ino_t>(inodeNumber)};
    if (id.device != deviceNumber || id.inode != inodeNumber) return std::nullopt;
    return id;
}

std::string journalText(const std::vector<Replacement>& files) {
    std::string text = zeroEnded({kJournalHead});
    for (const Replacement& r : files)
        text += zeroEnded({r.name, r.aside, r.temporary, r.existed ? "1" : "0", r.existed ? idText(r.old) : "",
                           r.temporary.empty() ? "" : idText(r.made)});
    return text + zeroEnded({kJournalEnd});
}

// Whether a text is a journal, or the beginning of one cut short: what the program writes at
// its journal's name (this version or its first), never a file of anyone else's.
bool isJournalText(std::string_view text) {
    constexpr std::array<std::string_view, 2> kHeads = {kJournalHead, kEarlierJournalHead};
    return std::any_of(kHeads.begin(), kHeads.end(), [text](std::string_view head) {
        const std::string field = zeroEnded({head});
        return text.starts_with(field) || std::string_view(field).starts_with(text);
    });
}

// A whole journal: what the replacement had begun, and whether it says which files it put
// aside and made (a journal of the first version does not).
struct JournalRecord {
    std::vector<Replacement> files;
    bool identified = true;
};

// The replacements of a whole journal; nothing for one cut short or that is no journal. Every
// name it gives is a name in the folder, never a path that leads out of it.
std::optional<JournalRecord> parseJournal(std::string_view text) {
    const std::vector<std::string_view> fields = zeroEndedFields(text);
    if (fields.size() < 2 || fields.back() != kJournalEnd) return std::nullopt;
    const bool identified = fields.front() == kJournalHead;
    const std::size_t width = identified ? 6 : 4;  // the fields of one file
    if ((!identified && fields.front() != kEarlierJournalHead) || (fields.size() - 2) % width != 0) return std::nullopt;
    JournalRecord record{{}, identified};
    for (std::size_t k = 1; k + 1 < fields.size(); k += width) {
        const bool existed = fields[k + 3] == "1";
        const bool dropped = fields[k + 2].empty();
        if (!plainName(fields[k]) || !isHiddenName(fields[k + 1], kTemporaryKind) ||
            (dropped ? !existed : !isHiddenName(fields[k + 2], kTemporaryKind)) || (!existed && fields[k + 3] != "0"))
            return std::nullopt;
        Replacement r{std::string(fields[k]), std::string(fields[k + 1]), std::string(fields[k + 2]), existed, {}, {}};
        if (identified) {
            const auto old = parseId(fields[k + 4]), made = parseId(fields[k + 5]);
            if (existed != old.has_value() || dropped == made.has_value()) return std::nullopt;
            r.old = old.value_or(FileId{});
            r.made = made.value_or(FileId{});
        }
        record.files.push_back(std::move(r));
    }
    return record;
}

// Whether the name holds the very file `id`, looked at without following a link.
bool holds(int folder, const std::string& name, const FileId& id) {
    struct stat s {};
    return statAt(folder, name, s) && idOf(s) == id;
}

// What undoing a replacement did. `whole`: every step worked (when not, errno is the error of
// the first step that failed; it can be run again until then). `leftAlone`: the names at which
// it found a file that is not the one the replacement put there, which it left as it is.
// `undecided`: nothing was done, since which files are the replacement's cannot be told (a
// journal of the first version only).
struct Undone {
    bool whole = true;
    std::vector<std::string> leftAlone;
    bool undecided = false;
};

// Puts the old files back, from whatever step a replacement had reached: the very file put
// aside goes back to its name, the very temporary renamed in where there was no old file goes,
// and so does every temporary still at its own name. A file at any of those names that is not
// the one the journal names (another user's hard link of a file of the player's, a file moved
// in) is left alone: it is never renamed over a page nor removed.
Undone undo(int folder, const std::vector<Replacement>& files) {
    Undone undone;
    int error = 0;
    auto step = [&error](bool worked) {
        if (!worked && error == 0) error = errno;
    };
    auto leaveAlone = [&](const std::string& name) {
        if (isThere(folder, name)) undone.leftAlone.push_back(name);
    };
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot parse std::views::reverse of GCC 12's library
    for (auto r = files.rbegin(); r != files.rend(); ++r) {
        if (r->existed && holds(folder, r->aside, r->old)) step(moveFile(folder, r->aside, r->name));
        else leaveAlone(r->aside);
        if (r->temporary.empty()) continue;
        if (!r->existed) {
            if (holds(folder, r->name, r->made)) step(removeFile(folder, r->name));
            else leaveAlone(r->name);
        }
        if (holds(folder, r->temporary, r->made)) step(removeFile(folder, r->temporary));
        else leaveAlone(r->temporary);
    }
    if (error != 0) errno = error;
    undone.whole = error == 0;
    return undone;
}

// Undoes a journal of the program's first version, which does not say which files the
// replacement put aside or made, by what its names tell: a page's name holds its old file until
// the file is put aside, a temporary's name is free only once its new file is renamed in, and a
// page that had no old file never has a file at its set-aside name. So the file at a set-aside
// name is the old one exactly when the page's name is free or its temporary's name is, and a new
// page's name holds its temporary exactly when the temporary's name is free: in a folder with
// the sticky bit another user may fill a free name, never free one of the player's. Where all
// the names a page uses hold a file, one of them may be a file another user put there, and
// which cannot be told: nothing is done at all (`undecided`), and every file stays.
Undone undoEarlier(int folder, const std::vector<Replacement>& files) {
    Undone undone;
    undone.undecided = std::any_of(files.begin(), files.end(), [folder](const Replacement& r) {
        const bool named = isThere(folder, r.name), madeThere = !r.temporary.empty() && isThere(folder, r.temporary);
        return named && (r.existed ? isThere(folder, r.aside) && (r.temporary.empty() || madeThere) : madeThere);
    });
    if (undone.undecided) return undone;
    int error = 0;
    auto step = [&error](bool worked) {
        if (!worked && error == 0) error = errno;
    };
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot parse std::views::reverse of GCC 12's library
    for (auto r = files.rbegin(); r != files.rend(); ++r) {
        if (r->existed && isThere(folder, r->aside)) step(moveFile(folder, r->aside, r->name));
        if (!r->existed && isThere(folder, r->aside)) undone.leftAlone.push_back(r->aside);
        if (!r->existed && !isThere(folder, r->temporary)) step(removeFile(folder, r->name));
        if (!r->temporary.empty()) step(removeFile(folder, r->temporary));
    }
    if (error != 0) errno = error;
    undone.whole = error == 0;
    return undone;
}

Undone undo(int folder, const JournalRecord& journal) {
    return journal.identified ? undo(folder, journal.files) : undoEarlier(folder, journal.files);
}

// A folder's journal, opened and locked. A journal left by a replacement that did not finish
// is undone as it is taken.
class Journal {
public:
    struct Taken;
    // Waits up to `waitMilliseconds` for another program's replacement to end.
    static Taken take(const Folder& folder, int waitMilliseconds);

    // Writes the journal whole and puts it on disk. The file is empty once taken (a journal
    // found there was undone and emptied); one that is not is emptied first, so that no tail of
    // a longer journal is ever read as part of this one.
    bool record(const std::vector<Replacement>& files) {
        struct stat s {};
        if (::fstat(fd_.get(), &s) != 0 ||
            (s.st_size > 0 && guarded(FileCall::Truncate, [&] { return ::ftruncate(fd_.get(), 0); }) != 0))
            return false;
        if (!writeAll(fd_.get(), journalText(files)) || flushFile(fd_.get()) != 0) return false;
        flushFolder(folder_);
        return true;
    }
    // Removes the journal: the replacement it describes is final (or never began).
    // NOLINTNEXTLINE(readability-make-member-function-const): it removes the journal's file
    bool remove() { return removeFile(folder_, kJournalName); }

private:
    Journal(Descriptor&& fd, int folder) : fd_(std::move(fd)), folder_(folder) {}

    // Takes the lock, waiting for another program's replacement; false when the lock cannot
    // be taken or is held longer than the wait.
    static bool lock(int fd, int waitMilliseconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
        for (;;) {
            if (tryLock(fd)) return true;
            if (errno != EWOULDBLOCK && errno != EINTR) return false;
            if (std::chrono::steady_clock::now() >= until) return false;
            ::usleep(2000);
        }
    }

    Descriptor fd_;
    int folder_;  // the folder's descriptor, which lives longer than the journal
};

struct Journal::Taken {
    std::optional<Journal> journal;
    SaveResult failure;                  // when there is no journal
    std::vector<std::string> leftAlone;  // files the undoing of a journal found there left as they are
};

Journal::Taken Journal::take(const Folder& folder, int waitMilliseconds) {
    const int dir = folder.fd();
    const fs::path path = folder.shown(kJournalName);
    auto inTheWay = [&path](std::string_view kind) {
        return Taken{std::nullopt, SaveResult{SaveResult::Outcome::InTheWay, path, kind}, {}};
    };
    // The failure of the call that just failed (errno).
    auto failed = [] { return Taken{std::nullopt, failedWith(errno), {}}; };
    // Another user's journal (in a folder others may write in, a file anyone could have made to
    // name any file there) is never read, emptied nor undone by: it is left as it is. Its lock
    // cannot be tried (its mode keeps it from being opened), but a replacement of theirs removes
    // it as it ends: it is waited for as long as a lock. The refusal when it is still there after
    // the wait; nothing when it is the running user's, or went (to be looked at again).
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    auto othersJournal = [dir, &path, until](const struct stat& s) -> std::optional<Taken> {
        struct stat now = s;
        while (isRegular(now) && !isMine(now)) {
            if (std::chrono::steady_clock::now() >= until)
                return Taken{std::nullopt, SaveResult{SaveResult::Outcome::OtherUsers, path, kindOf(now)}, {}};
            ::usleep(2000);
            if (!statAt(dir, kJournalName, now)) break;
        }
        return std::nullopt;
    };
    // A file of the running user's that is not wholly theirs is never read as a journal, nor
    // emptied, nor undone by. One others may write in may hold what another user wrote (a hard
    // link they made of a page of the player's that they may write in, filled with names of the
    // player's files): it is in the way, whatever its names. One no one else may write in but
    // that has another name too is someone's file, never the program's to empty: a whole journal
    // there (a backup made with links of a folder a kill left a replacement in) leaves the
    // replacement as it is, to be undone once the other name is gone.
    auto notWhollyMine = [&](int fd, const struct stat& s) -> std::optional<Taken> {
        if (othersMayWrite(s)) return inTheWay(kWritableByOthers);
        if (s.st_nlink <= 1) return std::nullopt;
        const auto text = fd >= 0 ? readAll(fd) : std::nullopt;
        if (text && parseJournal(*text))
            return Taken{std::nullopt, SaveResult{SaveResult::Outcome::Unfinished, path, {}}, {}};
        return inTheWay(kindOf(s));
    };
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat there {};
        if (statAt(dir, kJournalName, there)) {
            if (!isRegular(there)) return inTheWay(kindOf(there));
            if (auto refused = othersJournal(there)) return std::move(*refused);
            if (!isMine(there)) continue;  // gone while waited for
            if (othersMayWrite(there)) return inTheWay(kWritableByOthers);
            if (there.st_nlink > 1) {
                // Read, never opened for writing, to tell a backup's link of a journal from a
                // file of the player's.
                const Descriptor seen(
                    openAt(dir, kJournalName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
                struct stat now {};
                const bool same = seen && ::fstat(seen.get(), &now) == 0 && sameFile(now, there);
                if (auto refused = notWhollyMine(same ? seen.get() : -1, same ? now : there))
                    return std::move(*refused);
            }
            // A journal of the player's own that a umask of 0277 or 0777 made without its
            // owner's read and write, and a kill left before the program set its mode: given
            // them back, else no later save could open it.
            if (giveOwnersBitsBack(dir, kJournalName, kPrivateFileMode, isWhollyMine) == GivenBack::Refused)
                return {std::nullopt, failedWith(errno, path, kJournalModeRefused), {}};
        }
        Descriptor fd(openAt(dir, kJournalName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                             kPrivateFileMode));
        if (!fd) {
            const int error = errno;
            // Made in between: something in the way, or another user's journal, which a folder
            // others may write in may not let the program open.
            if (statAt(dir, kJournalName, there)) {
                if (!isRegular(there) && (error == ELOOP || error == EISDIR || error == ENXIO))
                    return inTheWay(kindOf(there));
                if (auto refused = othersJournal(there)) return std::move(*refused);
                if (!isMine(there)) continue;
            }
            errno = error;
            return failed();
        }
        struct stat mine {};
        if (::fstat(fd.get(), &mine) != 0) return failed();
        if (!isRegular(mine)) return inTheWay(kindOf(mine));
        if (auto refused = othersJournal(mine)) return std::move(*refused);
        if (!isMine(mine)) continue;
        if (auto refused = notWhollyMine(fd.get(), mine)) return std::move(*refused);
        // Made under a umask that takes its owner's bits (0277, 0777), the journal would stay
        // closed to every later start after a kill: it is given them back, as far as the system
        // lets it.
        if ((mine.st_mode & kPrivateFileMode) != kPrivateFileMode)
            guarded(FileCall::Chmod, [&] { return ::fchmod(fd.get(), kPrivateFileMode); });
        if (!lock(fd.get(), waitMilliseconds))
            return {std::nullopt, errno == EWOULDBLOCK ? ended(SaveResult::Outcome::FolderBusy) : failedWith(errno), {}};
        // Another program may have removed the journal between the open and the lock.
        if (!statAt(dir, kJournalName, there) || !sameFile(there, mine)) continue;
        // What the journal holds is seen under the lock, never before: while this program
        // waited, the one holding the lock may have written its journal and been killed part way.
        if (::fstat(fd.get(), &mine) != 0) return failed();
        if (auto refused = notWhollyMine(fd.get(), mine)) return std::move(*refused);
        Undone undone;
        if (mine.st_size > 0) {
            const auto text = readAll(fd.get());
            if (!text) return failed();
            // A file that holds something else is someone's file: it is never emptied.
            if (!isJournalText(*text)) return inTheWay(kindOf(mine));
            if (const auto journal = parseJournal(*text)) {
                undone = undo(dir, *journal);
                if (undone.undecided)
                    return Taken{std::nullopt, SaveResult{SaveResult::Outcome::Unfinished, path, kEarlierJournal}, {}};
                if (!undone.whole) return failed();
            }
            if (guarded(FileCall::Truncate, [&] { return ::ftruncate(fd.get(), 0); }) != 0) return failed();
        }
        return {Journal(std::move(fd), dir), {}, std::move(undone.leftAlone)};
    }
    return failed();
}

// --- scratch notes --------------------------------------------------------------------------
//
// A note ".qelm<pid>-<n>.list" holds, as fields each ended by a zero byte, "qelm-scratch 1" and
// then pairs: a scratch file's name and the name of its proof, a hidden link ".qelm<pid>-<n>.own"
// to the file the program made. Each pair is written before the proof and the file are made,
// so a file that is a link of its proof is the program's, and one that is not was never made.

constexpr std::string_view kNoteHead = "qelm-scratch 1";

// Removes the scratch files a note lists that are the program's (and whose names
// `isScratchName` allows), then their proofs, then the note; what cannot be removed stays,
// with the note, for the next try. False when something stays.
bool removeListed(int folder, std::string_view noteText, const std::function<bool(std::string_view)>& isScratchName) {
    const std::vector<std::string_view> fields = zeroEndedFields(noteText);
    if (fields.empty() || fields.front() != kNoteHead) return true;  // not a note of the program: it lists nothing
    bool whole = true;
    std::vector<std::string> proofs;
    for (std::size_t k = 1; k + 1 < fields.size(); k += 2) {
        const std::string name(fields[k]), proof(fields[k + 1]);
        if (!plainName(name) || !isScratchName(name) || !isHiddenName(proof, kProofKind)) continue;
        struct stat file {
        }, made{};
        if (!statAt(folder, proof, made) || !isMyFile(made)) continue;
        proofs.push_back(proof);
        if (statAt(folder, name, file) && sameFile(file, made)) whole = removeFile(folder, name) && whole;
    }
    if (!whole) return false;
    for (const std::string& proof : proofs) whole = removeFile(folder, proof) && whole;
    return whole;
}

// The leftovers of programs that are gone, in a folder: the scratch files of each note no
// program holds, and, when `temporaries` (the caller holds the folder's replacement lock, or
// nothing can replace files there), every temporary no program holds but those `kept`.
void removeLeftovers(int folder, const std::function<bool(std::string_view)>& isScratchName, bool temporaries,
                     const std::vector<std::string>& kept) {
    std::vector<std::string> notes, others;
    for (std::string& name : namesIn(folder)) {
        if (isHiddenName(name, kNoteKind)) notes.push_back(std::move(name));
        else if (temporaries && isHiddenName(name, kTemporaryKind) &&
                 std::find(kept.begin(), kept.end(), name) == kept.end())
            others.push_back(std::move(name));
    }
    for (const std::string& note : notes) {
        auto fd = takeLeftover(folder, note, isWhollyMine);
        if (!fd) continue;
        const auto text = readAll(fd->get());
        if (text && removeListed(folder, *text, isScratchName)) removeFile(folder, note);
    }
    for (const std::string& temporary : others) {
        struct stat s {};
        if (!statAt(folder, temporary, s) || !isMine(s)) continue;
        // Only a file put aside by a replacement, which the lock guards, is not a regular file.
        // NOLINTNEXTLINE(bugprone-branch-clone): a regular one goes while its lock is held
        if (!isRegular(s)) {
            removeFile(folder, temporary);
        } else if (const auto held = takeLeftover(folder, temporary, isMyFile)) {
            removeFile(folder, temporary);
        }
    }
}

}  // namespace
fs::path currentFolder() {
    std::error_code error;
    fs::path here = fs::current_path(error);
    return error ? fs::path(".") : here;
}

fs::path programFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

FileText readFileText(const fs::path& file, std::size_t limit) {
    auto failed = [](int error) { return FileText{std::nullopt, {}, error}; };
    // Looked at before opening, so that no device is ever opened, and again after, since the
    // path may have changed in between. A call a signal interrupts is made again.
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0) return failed(errno);
    if (!isRegular(s)) return FileText{std::nullopt, kindOf(s), 0};
    const Descriptor fd(retried([&] { return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    if (!fd || ::fstat(fd.get(), &s) != 0) return failed(errno);
    if (!isRegular(s)) return FileText{std::nullopt, kindOf(s), 0};
    return readOpen(fd.get(), limit);
}

bool FileText::passing() const {
    return !text && notAFile.empty() && error != ENOENT && error != EACCES && error != EPERM && error != ELOOP &&
           error != ENOTDIR && error != ENAMETOOLONG;
}

std::string whyUnread(const FileText& read, std::string_view shown) {
    const std::string file = "\"" + std::string(shown) + "\"";
    if (!read.notAFile.empty()) return file + " is " + std::string(read.notAFile) + ", not a file";
    if (read.error == EACCES || read.error == EPERM)
        return "the file's permissions do not let the program read " + file;
    return "reading " + file + " failed (" + std::generic_category().message(read.error) + ")";
}

namespace {

// Why a save failed, as whyUnsaved tells it.
enum class Cause {
    OtherUsersSave,
    FolderBusy,
    InTheWay,
    Unfinished,
    EarlierUnfinished,
    FolderAtName,
    OtherUsersFile,
    OtherUsersLink,
    ModeRefused,
    JournalModeRefused,
    DiskFull,
    QuotaUsed,
    ReadOnlyDisk,
    WorkFolderBarred,
    OwnFolderBarred,
    OthersFolderBarred,
    SystemError,
};

// What the player is told of each cause. In a text, {where} is the folder saved into ("the
// working folder", or "the folder" and its name), {folder} its name alone, {blocker} the file
// or folder the failure is about, {kind} what stands there and {error} the system's words.
struct Reason {
    Cause cause;
    std::string_view text;
};
constexpr Reason kReasons[] = {
    {Cause::OtherUsersSave,
     "another user's unfinished save is in the way ({blocker} is theirs). Please ask them to start the program in "
     "this folder, or start it in a folder of your own."},
    {Cause::FolderBusy, "another copy of the program is saving in {where}. Please try again in a moment."},
    {Cause::InTheWay,
     "there is {kind} at {blocker}, where the program keeps a file of its own while it saves. Please remove it and "
     "try again."},
    {Cause::Unfinished,
     "a save in {where} that did not finish cannot be undone: {blocker}, the file that tells how, has another name "
     "too (a link a backup made, for example). Every file is left as it was found. Remove that other name, and the "
     "next start puts the old files back."},
    {Cause::EarlierUnfinished,
     "a save in {where} begun by an earlier version of the program did not finish and cannot be undone: {blocker}, "
     "the file that tells how, does not say which files it put aside, and a file now stands where that save had left "
     "none, so they cannot be told from it. Every file is left as it was found. The old files may be among the hidden "
     "files of {where} (their names begin with \".qelm\"); once you have what you need of them, remove {blocker}."},
    {Cause::FolderAtName,
     "there is a folder at {blocker}, where the file should go. Please rename or remove that folder and try again."},
    {Cause::OtherUsersFile,
     "{blocker} is another user's file, which only they may replace there. Please ask them to remove it, or start "
     "the program in a folder of your own."},
    {Cause::OtherUsersLink,
     "{blocker} is a link another user made in a folder other users may write in, and the program does not follow "
     "such a link. Please ask them to remove it, or start the program in a folder of your own."},
    {Cause::ModeRefused,
     "the system refused to give the new file {blocker} the permissions that let you read and write it, which the "
     "umask the program was started with leaves out. Please start the program with a umask that keeps them (022, "
     "for example)."},
    {Cause::JournalModeRefused,
     "{blocker}, a file of the program's own that tells how to finish a save, was left without your permission to "
     "read and write it (by a copy of the program started with a umask that leaves it out), and the system refused "
     "to give it back. Please ask the system's administrator to give it back (in a terminal, in the working folder: "
     "chmod u+rw {blocker})."},
    {Cause::DiskFull, "the disk is full. Please make room on it and try again."},
    {Cause::QuotaUsed, "you have used all the disk space you are allowed. Please make room and try again."},
    {Cause::ReadOnlyDisk,
     "{where} is on a disk that is read-only. Please start the program in a folder you may write in."},
    {Cause::WorkFolderBarred,
     "you may not write in the working folder. Please start the program in a folder you may write in."},
    {Cause::OwnFolderBarred,
     "you may not write in {where}. Please allow yourself to write in it (in a terminal, in the working folder: "
     "chmod u+w {folder}) and try again."},
    {Cause::OthersFolderBarred,
     "you may not write in {where}, which is another user's. Please ask them to let you write in it, or start the "
     "program in a folder you may write in."},
    {Cause::SystemError, "writing in {where} failed ({error})."},
};

// The cause of a failed save into `folder`; nothing when it is not known.
std::optional<Cause> causeOf(const SaveResult& result, const fs::path& folder, bool workFolder) {
    using Outcome = SaveResult::Outcome;
    switch (result.outcome) {
        case Outcome::Saved:
        case Outcome::Declined: return std::nullopt;
        case Outcome::OtherUsers: return Cause::OtherUsersSave;
        case Outcome::FolderBusy: return Cause::FolderBusy;
        case Outcome::InTheWay: return Cause::InTheWay;
        case Outcome::Unfinished:
            return result.blockerKind == kEarlierJournal ? Cause::EarlierUnfinished : Cause::Unfinished;
        case Outcome::Failed: break;
    }
    if (result.blockerKind == kFolderInTheWay) return Cause::FolderAtName;
    if (result.blockerKind == kOtherUsersFile) return Cause::OtherUsersFile;
    if (result.blockerKind == kOtherUsersLink) return Cause::OtherUsersLink;
    if (result.blockerKind == kModeRefused) return Cause::ModeRefused;
    if (result.blockerKind == kJournalModeRefused) return Cause::JournalModeRefused;
    struct stat s {};
    switch (result.error) {
        case 0: return std::nullopt;
        case ENOSPC: return Cause::DiskFull;
        case EDQUOT: return Cause::QuotaUsed;
        case EROFS: return Cause::ReadOnlyDisk;
        case EACCES:
        case EPERM:
            if (workFolder) return Cause::WorkFolderBarred;
            return ::stat(folder.c_str(), &s) == 0 && !isMine(s) ? Cause::OthersFolderBarred : Cause::OwnFolderBarred;
        default: return Cause::SystemError;
    }
}

// The text with each "{name}" of `fields` replaced by its value.
std::string expand(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string out;
    while (!text.empty()) {
        const std::size_t open = text.find('{'), close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        out.append(text.substr(0, open));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto* field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
        out.append(field != fields.end() ? field->second : std::string(text.substr(open, close - open + 1)));
        text.remove_prefix(close + 1);
    }
    return out.append(text);
}

}  // namespace

std::string whyUnsaved(const SaveResult& result, const fs::path& folder, const fs::path& workFolder) {
    auto shown = [&workFolder](const fs::path& path) {
        return "\"" + path.lexically_relative(workFolder).string() + "\"";
    };
    const fs::path inWork = folder.lexically_relative(workFolder);
    const bool isWorkFolder = inWork.empty() || inWork == ".";
    const auto cause = causeOf(result, folder, isWorkFolder);
    if (!cause) return {};
    const Reason* reason =
        std::find_if(std::begin(kReasons), std::end(kReasons), [&](const Reason& r) { return r.cause == *cause; });
    return expand(reason->text, {{"where", isWorkFolder ? "the working folder" : "the folder " + shown(folder)},
                                 {"folder", shown(folder)},
                                 {"blocker", shown(result.blocker)},
                                 {"kind", std::string(result.blockerKind)},
                                 {"error", std::generic_category().message(result.error)}});
}

std::string unsavedText(std::string_view what, const fs::path& file, const SaveResult& result,
                        const fs::path& workFolder) {
    std::string why = whyUnsaved(result, folderOf(file), workFolder);
    if (why.empty())
        why =
            "the file \"" + file.lexically_relative(workFolder).string() + "\" cannot be written in the working folder.";
    return "The " + std::string(what) + " could not be saved: " + why;
}

std::size_t longestFileName(const fs::path& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

std::optional<std::string> readTextFile(const fs::path& file, std::size_t limit) {
    return readFileText(file, limit).text;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<std::string> splitLines(std::string_view text, std::size_t count) {
    text = withoutByteOrderMark(text);
    std::vector<std::string> lines;
    while (lines.size() < count && !text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, std::min(end, kMaxLineLength)));
        const bool crLf = text.substr(end).starts_with("\r\n");
        text.remove_prefix(std::min(text.size(), end + (crLf ? 2 : 1)));
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(const fs::path& file, std::size_t count) {
    auto text = readTextFile(file);
    if (!text) return std::nullopt;
    return splitLines(*text, count);
}

namespace {

// Replaces the files (see writeTextFiles), asking `stillWanted`, when given, under the
// folder's lock just before the first rename (see writeTextFile).
SaveResult replaceFiles(const std::vector<std::pair<fs::path, std::string>>& files, const std::vector<fs::path>& dropped,
                        FileAccess access, const std::function<bool()>& stillWanted) {
    SaveResult failed = ended(SaveResult::Outcome::Failed);  // not const: returning it moves it
    if (files.empty()) return ended(SaveResult::Outcome::Saved);
    const fs::path folderPath = folderOf(files.front().first);
    for (const auto& [file, text] : files)
        if (folderOf(file) != folderPath || !plainName(file.filename().native())) return failed;
    for (const fs::path& file : dropped)
        if (folderOf(file) != folderPath || !plainName(file.filename().native())) return failed;
    OpenedFolder opened = openFolder(folderPath);
    if (!opened.folder) return opened.failure;
    const Folder& folder = *opened.folder;
    const int dir = folder.fd();

    std::vector<Temporary> temporaries;
    // The failure is given (its errno taken) before the temporaries go.
    auto removeTemporaries = [&temporaries, dir](SaveResult result) {
        for (const Temporary& t : temporaries) removeFile(dir, t.name);
        return result;
    };
    for (const auto& [file, text] : files) {
        const std::string name = file.filename().native();
        if (auto refused = unreplaceable(folder, name)) return removeTemporaries(std::move(*refused));
        Written written = writeTemporary(folder, name, text, access);
        if (!written.temporary) return removeTemporaries(std::move(written.failure));
        temporaries.push_back(std::move(*written.temporary));
    }

    auto taken = Journal::take(folder, kLockWaitMilliseconds);
    if (!taken.journal) return removeTemporaries(taken.failure);
    Journal& journal = *taken.journal;
    if (stillWanted && !stillWanted()) {
        journal.remove();
        return removeTemporaries(ended(SaveResult::Outcome::Declined));
    }
    if (temporaries.size() == 1 && dropped.empty()) {  // one rename replaces one file as one
        if (!moveFile(dir, temporaries[0].name, temporaries[0].target)) {
            failed = replaceFailed(errno, folder, temporaries[0].target);
            journal.remove();
            return removeTemporaries(failed);
        }
        flushFolder(dir);
        journal.remove();
        return ended(SaveResult::Outcome::Saved);
    }
    // Which files of the set are there is seen under the lock: until it is taken, another
    // program's replacement may make a file the new set drops, or remove one.
    std::vector<std::pair<std::string, FileId>> droppedThere;
    for (const fs::path& file : dropped) {
        const std::string name = file.filename().native();
        struct stat old {};
        if (replaceable(folder, name) && statAt(dir, name, old)) droppedThere.emplace_back(name, idOf(old));
    }
    auto asideName = [dir] {
        std::string aside = hiddenName(kTemporaryKind);
        while (isThere(dir, aside)) aside = hiddenName(kTemporaryKind);
        return aside;
    };
    // Each file as the journal names it: the old file by what is at its name now, under the
    // lock, and the temporary by the file made.
    std::vector<Replacement> plan;
    plan.reserve(temporaries.size() + droppedThere.size());
    bool known = true;
    for (const Temporary& t : temporaries) {
        struct stat old {
        }, made{};
        const bool existed = statAt(dir, t.target, old);
        known = known && ::fstat(t.fd.get(), &made) == 0;
        plan.push_back({t.target, asideName(), t.name, existed, existed ? idOf(old) : FileId{}, idOf(made)});
    }
    for (const auto& [name, old] : droppedThere) plan.push_back({name, asideName(), "", true, old, {}});
    if (!known || !journal.record(plan)) {
        failed = failedWith(errno);
        journal.remove();
        return removeTemporaries(failed);
    }
    bool placed = true;
    for (const Replacement& r : plan) {
        if (r.existed && !moveFile(dir, r.name, r.aside)) {
            failed = replaceFailed(errno, folder, r.name);
            placed = false;
            break;
        }
        if (!r.temporary.empty() && !moveFile(dir, r.temporary, r.name)) {
            failed = failedWith(errno);
            placed = false;
            break;
        }
    }
    if (placed) {
        flushFolder(dir);
        placed = journal.remove();
        if (!placed) failed = failedWith(errno);
    }
    if (!placed) {
        // Left in place when the old files could not all be put back: the next replacement in
        // the folder, or the next start, finishes putting them back.
        if (undo(dir, plan).whole) journal.remove();
        return failed;
    }
    // The very old files put aside; anything else left at those names is a stale temporary.
    for (const Replacement& r : plan)
        if (r.existed && holds(dir, r.aside, r.old)) removeFile(dir, r.aside);
    flushFolder(dir);
    return ended(SaveResult::Outcome::Saved);
}

}  // namespace

SaveResult writeTextFile(const fs::path& file, const std::string& text, FileAccess access,
                         const std::function<bool()>& stillWanted) {
    return replaceFiles({{file, text}}, {}, access, stillWanted);
}

SaveResult writeTextFiles(const std::vector<std::pair<fs::path, std::string>>& files,
                          const std::vector<fs::path>& dropped, FileAccess access) {
    return replaceFiles(files, dropped, access, {});
}

bool ScratchFiles::failed() {
    if (error_ == 0) error_ = errno;
    return false;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it writes to the object's own note
bool ScratchFiles::noteDown(const std::string& name, const std::string& proof) {
    return writeAll(noteFd_, zeroEnded({name, proof})) && flushFile(noteFd_) == 0;
}

// Makes one file: its proof first, written whole, then linked under the first free name.
bool ScratchFiles::make(std::size_t index, const fs::path& name, const std::string& text, const NextName& nextName) {
    std::string proof;
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
        proof = hiddenName(kProofKind);
        if (!noteDown(name.filename().native(), proof)) return failed();
        fd = Descriptor(openAt(folderFd_, proof, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
        const int openError = fd ? 0 : errno;
        // Made, or perhaps made (an open reported failed may have been made): it goes with the
        // note, never before. A name that was taken is not the program's.
        if (openError != EEXIST) proofs_.push_back(proof);
        errno = openError;
        if (openError != 0 && openError != EEXIST) return failed();
    }
    if (!fd) return failed();
    struct stat made {};
    // Its owner's read and write, whatever the umask took (0777 takes them all): the program
    // reads the file back to print it, and the next start must open it to remove it.
    const bool written = giveMode(fd.get(), kPrivateFileMode, false) && writeAll(fd.get(), text) &&
                         flushFile(fd.get()) == 0 && fd.close() && statAt(folderFd_, proof, made);
    if (!written) {
        failed();
        removeFile(folderFd_, proof);
        return false;
    }
    fs::path file = name;
    for (int attempt = 1;; ++attempt) {
        const std::string linked = file.filename().native();
        if (guarded(FileCall::Link, [&] { return ::linkat(folderFd_, proof.c_str(), folderFd_, linked.c_str(), 0); }) == 0)
            break;
        // The link's own error decides: the look that follows may fail too (another program's
        // copy at that name removed in between), and must not stand in for it.
        const int linkError = errno;
        struct stat there {};
        if (statAt(folderFd_, linked, there) && sameFile(there, made)) break;  // made, though an error was reported
        if (linkError != EEXIST || !nextName || attempt >= 100) {
            errno = linkError;
            failed();
            removeFile(folderFd_, proof);
            return false;
        }
        file = nextName(index, attempt);
        if (folderOf(file) != folder_ || !plainName(file.filename().native()) ||
            !noteDown(file.filename().native(), proof)) {
            failed();
            removeFile(folderFd_, proof);
            return false;
        }
    }
    made_.emplace_back(file.filename().native(), proof);
    files_.push_back(file);
    return true;
}

SaveResult ScratchFiles::write(const std::vector<std::pair<fs::path, std::string>>& files, const NextName& nextName) {
    remove();
    error_ = 0;
    if (files.empty()) return ended(SaveResult::Outcome::Saved);
    const fs::path folder = folderOf(files.front().first);
    for (const auto& [file, text] : files)
        if (folderOf(file) != folder || !plainName(file.filename().native())) return failedWith(EINVAL);
    OpenedFolder opened = openFolder(folder);
    if (!opened.folder) return opened.failure;
    folder_ = folder;
    folderFd_ = opened.folder->release();
    for (int attempt = 0; attempt < 100 && noteFd_ < 0; ++attempt) {
        note_ = hiddenName(kNoteKind);
        Descriptor fd(openAt(folderFd_, note_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
        if (!fd && errno != EEXIST) break;
        if (!fd) continue;
        const Claim claimed = claim(folderFd_, note_, fd.get());
        if (claimed == Claim::Failed) break;
        if (claimed == Claim::Held) noteFd_ = fd.release();
    }
    if (noteFd_ < 0) {
        failed();
        note_.clear();
        return failedWith(error_);
    }
    // The note's owner's read and write, whatever the umask took: a start after a kill reads it.
    bool written = (giveMode(noteFd_, kPrivateFileMode, false) || failed()) &&
                   (writeAll(noteFd_, zeroEnded({kNoteHead})) || failed());
    for (std::size_t k = 0; written && k < files.size(); ++k)
        written = make(k, files[k].first, files[k].second, nextName);
    if (written) return ended(SaveResult::Outcome::Saved);
    remove();
    return failedWith(error_);
}

std::optional<std::string> ScratchFiles::read(std::size_t index) const {
    if (index >= made_.size()) return std::nullopt;
    const std::string& file = made_[index].first;
    const std::string& proof = made_[index].second;
    constexpr int kReading = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const Descriptor fd(retried([&] { return ::openat(folderFd_, file.c_str(), kReading); }), false);
    struct stat there {
    }, made{};
    if (!fd || ::fstat(fd.get(), &there) != 0 || !statAt(folderFd_, proof, made) || !sameFile(there, made))
        return std::nullopt;
    return readOpen(fd.get(), kMaxReadBytes).text;
}

bool ScratchFiles::remove() {
    bool whole = true;
    for (const auto& [file, proof] : made_) {
        struct stat there {
        }, made{};
        if (statAt(folderFd_, proof, made) && statAt(folderFd_, file, there) && sameFile(there, made))
            whole = removeFile(folderFd_, file) && whole;
    }
    // Every proof the program may have made, also of a file it never made or could not link.
    if (whole)
        for (const std::string& proof : proofs_) whole = removeFile(folderFd_, proof) && whole;
    // A note whose files are not all gone stays, for the next start to finish.
    if (whole && !note_.empty()) whole = removeFile(folderFd_, note_);
    if (noteFd_ >= 0) closeFile(noteFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    noteFd_ = -1;
    folderFd_ = -1;
    folder_.clear();
    note_.clear();
    made_.clear();
    proofs_.clear();
    files_.clear();
    return whole;
}

Tidied tidyFolderTelling(const fs::path& folder, const std::function<bool(std::string_view)>& isScratchName) {
    const OpenedFolder opened = openFolder(folder);
    if (!opened.folder) return {};  // not there, or reached through a link it may not follow
    // Never waits: under the folder's replacement lock, so that no file a replacement still
    // needs goes; without it (another program is replacing files there) only the notes.
    auto taken = Journal::take(*opened.folder, 0);
    // A replacement that cannot be undone: any file may be one it needs, so none is touched.
    if (taken.failure.outcome == SaveResult::Outcome::Unfinished) return {taken.failure, {}};
    // Nothing can be replacing files where something else stands at the journal's name: the
    // temporaries there are leftovers. Another user's journal may name files of the running
    // user's, put aside under temporary names by a replacement of theirs that did not finish
    // (in a folder both may write in): those wait for their owner's start to put them back.
    // What the undoing left alone stays as it is, as the player is told.
    const bool replacing = taken.failure.outcome != SaveResult::Outcome::InTheWay;
    removeLeftovers(opened.folder->fd(), isScratchName, taken.journal || !replacing, taken.leftAlone);
    if (taken.journal) taken.journal->remove();
    Tidied told;
    for (const std::string& name : taken.leftAlone) told.leftAlone.push_back(opened.folder->shown(name));
    return told;
}

std::optional<fs::path> tidyFolder(const fs::path& folder, const std::function<bool(std::string_view)>& isScratchName) {
    const Tidied told = tidyFolderTelling(folder, isScratchName);
    return told.unfinished ? std::optional(told.unfinished->blocker) : std::nullopt;
}

// --- the seam ------------------------------------------------------------------------------

std::string_view fileCallName(FileCall call) {
    constexpr std::array<std::string_view, kFileCalls.size()> kNames = {
        "open", "write", "fsync", "close", "rename", "unlink", "flock", "fchmod", "ftruncate", "read", "link"};
    return kNames[static_cast<std::size_t>(call)];
}

void setFileDevice(FileDevice* next) { device = next; }

}  // namespace tk::files
