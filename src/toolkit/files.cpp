#include "toolkit/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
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

bool isThere(const fs::path& path) {
    struct stat s {};
    return ::lstat(path.c_str(), &s) == 0;
}

int openFile(const fs::path& path, int flags, mode_t mode = 0) {
    return guarded(FileCall::Open, [&] { return ::open(path.c_str(), flags, mode); });
}
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Renames a file; a rename that reports an error was made all the same when `from` is gone and
// the file that was there is now at `to`. A file at `to` that is any other (the old file a
// save meant to replace, `from` being removed by someone else) is no rename made.
bool moveFile(const fs::path& from, const fs::path& to) {
    struct stat moving {};
    const bool known = ::lstat(from.c_str(), &moving) == 0;
    if (guarded(FileCall::Rename, [&] { return ::rename(from.c_str(), to.c_str()); }) == 0) return true;
    const int error = errno;  // the rename's, for the save to tell
    struct stat there {};
    const bool made = known && !isThere(from) && ::lstat(to.c_str(), &there) == 0 && sameFile(there, moving);
    errno = error;
    return made;
}
// Removes a file; one that is not there (afterwards) counts as removed.
bool removeFile(const fs::path& path) {
    return guarded(FileCall::Unlink, [&] { return ::unlink(path.c_str()); }) == 0 || errno == ENOENT || !isThere(path);
}
// Removes what a failed step made, leaving errno as the failure set it, for the save to tell.
void removeAfterFailure(const fs::path& path) {
    const int error = errno;
    removeFile(path);
    errno = error;
}
int flushFile(int fd) {
    return guarded(FileCall::Fsync, [&] { return ::fsync(fd); });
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
// Takes the file's lock without waiting: true when it was free.
bool tryLock(int fd) {
    return guarded(FileCall::Lock, [&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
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
        return fd >= 0 && closeFile(fd) == 0;
    }

private:
    int fd_;
};

bool isRegular(const struct stat& s) { return S_ISREG(s.st_mode); }
// Whether a file is the running user's: only such a journal, temporary, note or proof is acted
// on, since in a folder everyone may write in another user can make one of any name.
bool isMine(const struct stat& s) { return s.st_uid == ::geteuid(); }

// Whether a folder is reached through a link another user made in a folder everyone may write
// in (mode 1777, as /tmp): anyone may make a link there, to any folder of the player's. The
// program follows none, as the system does not when it protects links (protected_symlinks):
// only a link of the running user's, or of the owner of the folder it stands in, is followed.
bool isOthersLink(const fs::path& folder) {
    struct stat link {
    }, above{};
    constexpr mode_t kEveryonesSticky = S_ISVTX | S_IWOTH;
    const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
    return ::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && !isMine(link) &&
           ::stat(parent.c_str(), &above) == 0 && (above.st_mode & kEveryonesSticky) == kEveryonesSticky &&
           above.st_uid != link.st_uid;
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

fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Flushes a folder's entries to disk, as far as the system lets it: a folder that cannot be
// opened for reading (mode 0333) or flushed is left to the system's own schedule. Only a
// power cut between the call and that schedule could then lose the change.
void flushFolder(const fs::path& folder) {
    Descriptor fd(openFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) flushFile(fd.get());
}

// --- the program's own hidden files: ".qelm<pid>-<n>.<kind>" -------------------------------
//
// The number after the dash starts from the clock in each run, so that a run whose process
// number an earlier run had (a container's, or after a reboot) makes names of its own.

constexpr std::string_view kTemporaryKind = "tmp";
constexpr std::string_view kNoteKind = "list";
constexpr std::string_view kProofKind = "own";
constexpr std::string_view kJournalName = ".qelm-replace.journal";

fs::path hiddenName(const fs::path& folder, std::string_view kind) {
    static unsigned long counter =
        static_cast<unsigned long>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000UL;
    return folder / (".qelm" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "." + std::string(kind));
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
// file is not a regular file of the running user's, cannot be opened or its owner holds it.
std::optional<Descriptor> takeLeftover(const fs::path& path) {
    struct stat s {};
    if (::lstat(path.c_str(), &s) != 0 || !isRegular(s) || !isMine(s)) return std::nullopt;
    Descriptor fd(openFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), &s) != 0 || !isRegular(s) || !isMine(s) || !tryLock(fd.get())) return std::nullopt;
    return fd;
}

// Takes the lock of a hidden file just made (a temporary or a scratch note), which until then
// looks like one a killed program left: another program's start tidying the folder may hold
// it, or have removed it already. `Held`: the lock is the caller's and the name is still its
// file. `Taken`: the file is that start's to remove, and the caller makes one of another
// name. `Failed`: the lock cannot be had, and the file is removed (errno says why).
enum class Claim { Held, Taken, Failed };
Claim claim(const fs::path& path, int fd) {
    if (!tryLock(fd)) {
        const bool tidying = errno == EWOULDBLOCK;
        removeAfterFailure(path);
        return tidying ? Claim::Taken : Claim::Failed;
    }
    struct stat mine {
    }, named{};
    if (::fstat(fd, &mine) != 0) {
        removeAfterFailure(path);
        return Claim::Failed;
    }
    return ::lstat(path.c_str(), &named) == 0 && sameFile(named, mine) ? Claim::Held : Claim::Taken;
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
    fs::path path;
    fs::path target;
    Descriptor fd;
};

// Gives a file just made the permission bits of `mode` (or keeps those it was made with, when
// `asMade`) and its owner's read and write, as far as the system lets it: true when its owner
// may then read and write it (false with errno the refusal's).
bool giveMode(int fd, mode_t mode, bool asMade) {
    constexpr mode_t kOwners = S_IRUSR | S_IWUSR;
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    const mode_t wanted = ((asMade ? made.st_mode : mode) & 0777) | kOwners;
    int refused = EPERM;
    if ((made.st_mode & 0777) != wanted) {
        if (guarded(FileCall::Chmod, [&] { return ::fchmod(fd, wanted); }) != 0) refused = errno;
        if (::fstat(fd, &made) != 0) return false;
    }
    if ((made.st_mode & kOwners) == kOwners) return true;
    errno = refused;
    return false;
}

// What a failure is about, when it is not told by the error alone.
constexpr std::string_view kFolderInTheWay = "a folder";
constexpr std::string_view kOtherUsersFile = "another user's file";
constexpr std::string_view kOtherUsersLink = "another user's link";
constexpr std::string_view kModeRefused = "a file whose mode was refused";

SaveResult failedWith(int error, fs::path blocker = {}, std::string_view kind = {}) {
    return SaveResult{SaveResult::Outcome::Failed, std::move(blocker), kind, error};
}

// A temporary written, or the failure of the save (the change of mode its owner needs refused,
// or the error of the call that failed).
struct Written {
    std::optional<Temporary> temporary;
    SaveResult failure;
};

Written writeTemporary(const fs::path& target, std::string_view text, FileAccess access) {
    const fs::path folder = folderOf(target);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && isRegular(old);
    const bool shared = access == FileAccess::Shared;
    const mode_t mode = shared ? old.st_mode : kPrivateFileMode;
    const bool asMade = shared && !replacing;  // a new shared file: kSharedFileMode less the umask
    auto failed = [] { return Written{std::nullopt, failedWith(errno)}; };
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path path = hiddenName(folder, kTemporaryKind);
        Descriptor fd(openFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               shared && !replacing ? kSharedFileMode : kPrivateFileMode));
        if (!fd) {
            if (errno == EEXIST) continue;
            return failed();
        }
        const Claim claimed = claim(path, fd.get());
        if (claimed == Claim::Taken) continue;
        if (claimed == Claim::Failed) return failed();
        if (!giveMode(fd.get(), mode, asMade)) {
            removeAfterFailure(path);
            return {std::nullopt, failedWith(errno, target, kModeRefused)};
        }
        if (!writeAll(fd.get(), text) || flushFile(fd.get()) != 0) {
            removeAfterFailure(path);
            return failed();
        }
        return {Temporary{std::move(path), target, std::move(fd)}, {}};
    }
    return failed();
}

// A file can be replaced by a rename unless a folder stands in its place, or its name cannot
// be looked at (a folder the program may not search): then the failure is given.
std::optional<SaveResult> unreplaceable(const fs::path& target) {
    struct stat s {};
    if (::lstat(target.c_str(), &s) != 0) return errno == ENOENT ? std::nullopt : std::optional(failedWith(errno));
    if (S_ISDIR(s.st_mode)) return failedWith(EISDIR, target, kFolderInTheWay);
    return std::nullopt;
}
bool replaceable(const fs::path& target) { return !unreplaceable(target); }

// A failure (errno `error`) to move `file` out of its place: told as another user's file when
// that is what it is and its folder lets only a file's owner replace it (a folder everyone may
// write in, as /tmp).
SaveResult replaceFailed(int error, const fs::path& file) {
    struct stat f {
    }, folder{};
    if ((error == EPERM || error == EACCES) && ::lstat(file.c_str(), &f) == 0 && !isMine(f) &&
        ::stat(folderOf(file).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0)
        return failedWith(error, file, kOtherUsersFile);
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
// "qelm-replace 1", then for each file its name, the name its old file is put aside under,
// its temporary's name (empty for a file the new set drops) and "1" or "0" (whether there was
// an old file), then "end". No rename begins before the whole journal is on disk, and removing
// the journal makes the new files final; a journal found whole is undone, one cut short was
// written before any rename.

struct Replacement {
    std::string name;       // the file's name in the folder
    std::string aside;      // where its old file waits until the new ones are final
    std::string temporary;  // the new file until it is renamed into place; empty for a file dropped
    bool existed = false;   // whether there was an old file
};

constexpr std::string_view kJournalHead = "qelm-replace 1";
constexpr std::string_view kJournalEnd = "end";

std::string journalText(const std::vector<Replacement>& files) {
    std::string text = zeroEnded({kJournalHead});
    for (const Replacement& r : files) text += zeroEnded({r.name, r.aside, r.temporary, r.existed ? "1" : "0"});
    return text + zeroEnded({kJournalEnd});
}

// Whether a text is a journal, or the beginning of one cut short: what the program writes at
// its journal's name, never a file of anyone else's.
bool isJournalText(std::string_view text) {
    const std::string head = zeroEnded({kJournalHead});
    return text.starts_with(head) || std::string_view(head).starts_with(text);
}

// The replacements of a whole journal; nothing for one cut short or that is no journal.
std::optional<std::vector<Replacement>> parseJournal(std::string_view text) {
    const std::vector<std::string_view> fields = zeroEndedFields(text);
    if (fields.size() < 2 || fields.front() != kJournalHead || fields.back() != kJournalEnd ||
        (fields.size() - 2) % 4 != 0)
        return std::nullopt;
    std::vector<Replacement> files;
    for (std::size_t k = 1; k + 1 < fields.size(); k += 4) {
        const bool existed = fields[k + 3] == "1";
        const bool dropped = fields[k + 2].empty();
        if (!plainName(fields[k]) || !isHiddenName(fields[k + 1], kTemporaryKind) ||
            (dropped ? !existed : !isHiddenName(fields[k + 2], kTemporaryKind)) || (!existed && fields[k + 3] != "0"))
            return std::nullopt;
        files.push_back({std::string(fields[k]), std::string(fields[k + 1]), std::string(fields[k + 2]), existed});
    }
    return files;
}

// Puts the old files back, from whatever step a replacement had reached: an old file put
// aside goes back to its name, a new file that had no old one goes, and every temporary goes.
// True when every step worked; it can be run again until then. When not, errno is the error of
// the first step that failed.
bool undo(const fs::path& folder, const std::vector<Replacement>& files) {
    int error = 0;
    auto step = [&error](bool worked) {
        if (!worked && error == 0) error = errno;
    };
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot parse std::views::reverse of GCC 12's library
    for (auto r = files.rbegin(); r != files.rend(); ++r) {
        const fs::path file = folder / r->name, aside = folder / r->aside;
        const bool dropped = r->temporary.empty();
        if (isThere(aside)) step(moveFile(aside, file));
        else if (!r->existed && !isThere(folder / r->temporary)) step(removeFile(file));
        if (!dropped) step(removeFile(folder / r->temporary));
    }
    if (error != 0) errno = error;
    return error == 0;
}

// A folder's journal, opened and locked. A journal left by a replacement that did not finish
// is undone as it is taken.
class Journal {
public:
    struct Taken;
    // Waits up to `waitMilliseconds` for another program's replacement to end.
    static Taken take(const fs::path& folder, int waitMilliseconds);

    // Writes the journal whole and puts it on disk. The file is empty once taken (a journal
    // found there was undone and emptied); one that is not is emptied first, so that no tail of
    // a longer journal is ever read as part of this one.
    bool record(const std::vector<Replacement>& files) {
        struct stat s {};
        if (::fstat(fd_.get(), &s) != 0 ||
            (s.st_size > 0 && guarded(FileCall::Truncate, [&] { return ::ftruncate(fd_.get(), 0); }) != 0))
            return false;
        if (!writeAll(fd_.get(), journalText(files)) || flushFile(fd_.get()) != 0) return false;
        flushFolder(path_.parent_path());
        return true;
    }
    // Removes the journal: the replacement it describes is final (or never began).
    bool remove() { return removeFile(path_); }

private:
    Journal(Descriptor&& fd, fs::path path) : fd_(std::move(fd)), path_(std::move(path)) {}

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
    fs::path path_;
};

struct Journal::Taken {
    std::optional<Journal> journal;
    SaveResult failure;  // when there is no journal
};

Journal::Taken Journal::take(const fs::path& folder, int waitMilliseconds) {
    const fs::path path = folder / kJournalName;
    auto inTheWay = [&path](const struct stat& s) {
        return Taken{std::nullopt, SaveResult{SaveResult::Outcome::InTheWay, path, kindOf(s)}};
    };
    // The failure of the call that just failed (errno).
    auto failed = [] { return Taken{std::nullopt, failedWith(errno)}; };
    // Another user's journal (in a folder everyone may write in, a file anyone could have made
    // to name any file there) is never read, emptied nor undone by: it is left as it is. Its
    // lock cannot be tried (its mode keeps it from being opened), but a replacement of theirs
    // removes it as it ends: it is waited for as long as a lock. The refusal when it is still
    // there after the wait; nothing when it is the running user's, or went (to be looked at
    // again).
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    auto othersJournal = [&path, until](const struct stat& s) -> std::optional<Taken> {
        struct stat now = s;
        while (isRegular(now) && !isMine(now)) {
            if (std::chrono::steady_clock::now() >= until)
                return Taken{std::nullopt, SaveResult{SaveResult::Outcome::OtherUsers, path, kindOf(now)}};
            ::usleep(2000);
            if (::lstat(path.c_str(), &now) != 0) break;
        }
        return std::nullopt;
    };
    // A file of another name too (a hard link) is someone's file, never the program's to empty,
    // nor to undo by: a whole journal there (a backup made with links of a folder a kill left a
    // replacement in) leaves the replacement as it is, to be undone once the other name is gone.
    auto linked = [&](int fd, const struct stat& s) -> std::optional<Taken> {
        if (s.st_nlink <= 1) return std::nullopt;
        const auto text = readAll(fd);
        if (text && parseJournal(*text))
            return Taken{std::nullopt, SaveResult{SaveResult::Outcome::Unfinished, path, {}}};
        return inTheWay(s);
    };
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat there {};
        if (::lstat(path.c_str(), &there) == 0) {
            if (!isRegular(there)) return inTheWay(there);
            if (auto refused = othersJournal(there)) return std::move(*refused);
            if (!isMine(there)) continue;  // gone while waited for
        }
        Descriptor fd(openFile(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kPrivateFileMode));
        if (!fd) {
            const int error = errno;
            // Made in between: something in the way, or another user's journal, which a folder
            // everyone may write in may not let the program open.
            if (::lstat(path.c_str(), &there) == 0) {
                if (!isRegular(there) && (error == ELOOP || error == EISDIR || error == ENXIO)) return inTheWay(there);
                if (auto refused = othersJournal(there)) return std::move(*refused);
                if (!isMine(there)) continue;
            }
            errno = error;
            return failed();
        }
        struct stat mine {};
        if (::fstat(fd.get(), &mine) != 0) return failed();
        if (!isRegular(mine)) return inTheWay(mine);
        if (auto refused = othersJournal(mine)) return std::move(*refused);
        if (!isMine(mine)) continue;
        if (auto refused = linked(fd.get(), mine)) return std::move(*refused);
        // Made under a umask that takes its owner's bits (0777), the journal would stay closed to
        // every later start after a kill: it is given them back, as far as the system lets it.
        if ((mine.st_mode & kPrivateFileMode) != kPrivateFileMode)
            guarded(FileCall::Chmod, [&] { return ::fchmod(fd.get(), kPrivateFileMode); });
        if (!lock(fd.get(), waitMilliseconds))
            return {std::nullopt, errno == EWOULDBLOCK ? ended(SaveResult::Outcome::FolderBusy) : failedWith(errno)};
        // Another program may have removed the journal between the open and the lock.
        if (::lstat(path.c_str(), &there) != 0 || !sameFile(there, mine)) continue;
        // What the journal holds is seen under the lock, never before: while this program
        // waited, the one holding the lock may have written its journal and been killed part way.
        if (::fstat(fd.get(), &mine) != 0) return failed();
        if (auto refused = linked(fd.get(), mine)) return std::move(*refused);
        if (mine.st_size > 0) {
            const auto text = readAll(fd.get());
            if (!text) return failed();
            // A file that holds something else is someone's file: it is never emptied.
            if (!isJournalText(*text)) return inTheWay(mine);
            const auto files = parseJournal(*text);
            if (files && !undo(folder, *files)) return failed();
            if (guarded(FileCall::Truncate, [&] { return ::ftruncate(fd.get(), 0); }) != 0) return failed();
        }
        return {Journal(std::move(fd), path), {}};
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
bool removeListed(const fs::path& folder, std::string_view noteText,
                  const std::function<bool(std::string_view)>& isScratchName) {
    const std::vector<std::string_view> fields = zeroEndedFields(noteText);
    if (fields.empty() || fields.front() != kNoteHead) return true;  // not a note of the program: it lists nothing
    bool whole = true;
    std::vector<fs::path> proofs;
    for (std::size_t k = 1; k + 1 < fields.size(); k += 2) {
        const std::string_view name = fields[k], proof = fields[k + 1];
        if (!plainName(name) || !isScratchName(name) || !isHiddenName(proof, kProofKind)) continue;
        struct stat file {
        }, made{};
        if (::lstat((folder / proof).c_str(), &made) != 0 || !isMine(made)) continue;
        proofs.push_back(folder / proof);
        if (::lstat((folder / name).c_str(), &file) == 0 && sameFile(file, made))
            whole = removeFile(folder / name) && whole;
    }
    if (!whole) return false;
    for (const fs::path& proof : proofs) whole = removeFile(proof) && whole;
    return whole;
}

// The leftovers of programs that are gone, in a folder: the scratch files of each note no
// program holds, and, when `temporaries` (the caller holds the folder's replacement lock, or
// nothing can replace files there), every temporary no program holds.
void removeLeftovers(const fs::path& folder, const std::function<bool(std::string_view)>& isScratchName,
                     bool temporaries) {
    std::vector<fs::path> notes, others;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().native();
        if (isHiddenName(name, kNoteKind)) notes.push_back(entry->path());
        else if (temporaries && isHiddenName(name, kTemporaryKind)) others.push_back(entry->path());
    }
    for (const fs::path& note : notes) {
        auto fd = takeLeftover(note);
        if (!fd) continue;
        const auto text = readAll(fd->get());
        if (text && removeListed(folder, *text, isScratchName)) removeFile(note);
    }
    for (const fs::path& temporary : others) {
        struct stat s {};
        if (::lstat(temporary.c_str(), &s) != 0 || !isMine(s)) continue;
        // Only a file put aside by a replacement, which the lock guards, is not a regular file.
        // NOLINTNEXTLINE(bugprone-branch-clone): a regular one goes while its lock is held
        if (!isRegular(s)) {
            removeFile(temporary);
        } else if (const auto held = takeLeftover(temporary)) {
            removeFile(temporary);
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
    Descriptor fd;
    for (int tries = 0; !fd && tries < kInterruptedTries; ++tries) {
        fd = Descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd && errno != EINTR) break;
    }
    if (!fd || ::fstat(fd.get(), &s) != 0) return failed(errno);
    if (!isRegular(s)) return FileText{std::nullopt, kindOf(s), 0};
    std::string text;
    char buffer[8192];
    // One byte past the limit tells whether the file goes on.
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd.get(), buffer, std::min(sizeof buffer, limit + 1 - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(errno);
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    const bool cut = text.size() > limit;
    if (cut) text.resize(limit);
    return FileText{std::move(text), {}, 0, cut};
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
    FolderAtName,
    OtherUsersFile,
    OtherUsersLink,
    ModeRefused,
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
    {Cause::FolderAtName,
     "there is a folder at {blocker}, where the file should go. Please rename or remove that folder and try again."},
    {Cause::OtherUsersFile,
     "{blocker} is another user's file, which only they may replace there. Please ask them to remove it, or start "
     "the program in a folder of your own."},
    {Cause::OtherUsersLink,
     "{blocker} is a link another user made in a folder everyone may write in, and the program does not follow such "
     "a link. Please ask them to remove it, or start the program in a folder of your own."},
    {Cause::ModeRefused,
     "the system refused to give the new file {blocker} the permissions that let you read and write it, which the "
     "umask the program was started with leaves out. Please start the program with a umask that keeps them (022, "
     "for example)."},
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
        case Outcome::Unfinished: return Cause::Unfinished;
        case Outcome::Failed: break;
    }
    if (result.blockerKind == kFolderInTheWay) return Cause::FolderAtName;
    if (result.blockerKind == kOtherUsersFile) return Cause::OtherUsersFile;
    if (result.blockerKind == kOtherUsersLink) return Cause::OtherUsersLink;
    if (result.blockerKind == kModeRefused) return Cause::ModeRefused;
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
    const fs::path folder = folderOf(files.front().first);
    for (const auto& [file, text] : files)
        if (folderOf(file) != folder || !plainName(file.filename().native())) return failed;
    for (const fs::path& file : dropped)
        if (folderOf(file) != folder || !plainName(file.filename().native())) return failed;
    if (isOthersLink(folder)) return failedWith(EACCES, folder, kOtherUsersLink);

    std::vector<Temporary> temporaries;
    // The failure is given (its errno taken) before the temporaries go.
    auto removeTemporaries = [&temporaries](SaveResult result) {
        for (const Temporary& t : temporaries) removeFile(t.path);
        return result;
    };
    for (const auto& [file, text] : files) {
        if (auto refused = unreplaceable(file)) return removeTemporaries(std::move(*refused));
        Written written = writeTemporary(file, text, access);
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
        if (!moveFile(temporaries[0].path, temporaries[0].target)) {
            failed = replaceFailed(errno, temporaries[0].target);
            journal.remove();
            return removeTemporaries(failed);
        }
        flushFolder(folder);
        journal.remove();
        return ended(SaveResult::Outcome::Saved);
    }
    // Which files of the set are there is seen under the lock: until it is taken, another
    // program's replacement may make a file the new set drops, or remove one.
    std::vector<fs::path> droppedThere;
    for (const fs::path& file : dropped)
        if (replaceable(file) && isThere(file)) droppedThere.push_back(file);
    auto asideName = [&folder] {
        fs::path aside = hiddenName(folder, kTemporaryKind);
        while (isThere(aside)) aside = hiddenName(folder, kTemporaryKind);
        return aside.filename().native();
    };
    std::vector<Replacement> plan;
    plan.reserve(temporaries.size() + droppedThere.size());
    for (const Temporary& t : temporaries)
        plan.push_back({t.target.filename().native(), asideName(), t.path.filename().native(), isThere(t.target)});
    for (const fs::path& file : droppedThere) plan.push_back({file.filename().native(), asideName(), "", true});
    if (!journal.record(plan)) {
        failed = failedWith(errno);
        journal.remove();
        return removeTemporaries(failed);
    }
    bool placed = true;
    for (const Replacement& r : plan) {
        const fs::path file = folder / r.name;
        if (r.existed && !moveFile(file, folder / r.aside)) {
            failed = replaceFailed(errno, file);
            placed = false;
            break;
        }
        if (!r.temporary.empty() && !moveFile(folder / r.temporary, file)) {
            failed = failedWith(errno);
            placed = false;
            break;
        }
    }
    if (placed) {
        flushFolder(folder);
        placed = journal.remove();
        if (!placed) failed = failedWith(errno);
    }
    if (!placed) {
        // Left in place when the old files could not all be put back: the next replacement in
        // the folder, or the next start, finishes putting them back.
        if (undo(folder, plan)) journal.remove();
        return failed;
    }
    for (const Replacement& r : plan) removeFile(folder / r.aside);  // one left is a stale temporary
    flushFolder(folder);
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
bool ScratchFiles::noteDown(const fs::path& name, const fs::path& proof) {
    return writeAll(noteFd_, zeroEnded({name.filename().native(), proof.filename().native()})) && flushFile(noteFd_) == 0;
}

// Makes one file: its proof first, written whole, then linked under the first free name.
bool ScratchFiles::make(const fs::path& folder, std::size_t index, const fs::path& name, const std::string& text,
                        const NextName& nextName) {
    fs::path proof;
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
        proof = hiddenName(folder, kProofKind);
        if (!noteDown(name, proof)) return failed();
        fd = Descriptor(openFile(proof, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
        const int openError = fd ? 0 : errno;
        // Made, or perhaps made (an open reported failed may have been made): it goes with the
        // note, never before. A name that was taken is not the program's.
        if (openError != EEXIST) proofs_.push_back(proof);
        errno = openError;
        if (openError != 0 && openError != EEXIST) return failed();
    }
    if (!fd) return failed();
    struct stat made {};
    const bool written =
        writeAll(fd.get(), text) && flushFile(fd.get()) == 0 && fd.close() && ::lstat(proof.c_str(), &made) == 0;
    if (!written) {
        failed();
        removeFile(proof);
        return false;
    }
    fs::path file = name;
    for (int attempt = 1;; ++attempt) {
        if (guarded(FileCall::Link, [&] { return ::link(proof.c_str(), file.c_str()); }) == 0) break;
        // The link's own error decides: the look that follows may fail too (another program's
        // copy at that name removed in between), and must not stand in for it.
        const int linkError = errno;
        struct stat there {};
        if (::lstat(file.c_str(), &there) == 0 && sameFile(there, made)) break;  // made, though an error was reported
        if (linkError != EEXIST || !nextName || attempt >= 100) {
            errno = linkError;
            failed();
            removeFile(proof);
            return false;
        }
        file = nextName(index, attempt);
        if (folderOf(file) != folder || !plainName(file.filename().native()) || !noteDown(file, proof)) {
            failed();
            removeFile(proof);
            return false;
        }
    }
    made_.emplace_back(file, proof);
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
    if (isOthersLink(folder)) return failedWith(EACCES, folder, kOtherUsersLink);
    for (int attempt = 0; attempt < 100 && noteFd_ < 0; ++attempt) {
        note_ = hiddenName(folder, kNoteKind);
        Descriptor fd(openFile(note_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
        if (!fd && errno != EEXIST) break;
        if (!fd) continue;
        const Claim claimed = claim(note_, fd.get());
        if (claimed == Claim::Failed) break;
        if (claimed == Claim::Held) noteFd_ = fd.release();
    }
    if (noteFd_ < 0) {
        failed();
        note_.clear();
        return failedWith(error_);
    }
    bool written = writeAll(noteFd_, zeroEnded({kNoteHead})) || failed();
    for (std::size_t k = 0; written && k < files.size(); ++k)
        written = make(folder, k, files[k].first, files[k].second, nextName);
    if (written) return ended(SaveResult::Outcome::Saved);
    remove();
    return failedWith(error_);
}

bool ScratchFiles::remove() {
    bool whole = true;
    for (const auto& [file, proof] : made_) {
        struct stat there {
        }, made{};
        if (::lstat(proof.c_str(), &made) == 0 && ::lstat(file.c_str(), &there) == 0 && sameFile(there, made))
            whole = removeFile(file) && whole;
    }
    // Every proof the program may have made, also of a file it never made or could not link.
    if (whole)
        for (const fs::path& proof : proofs_) whole = removeFile(proof) && whole;
    // A note whose files are not all gone stays, for the next start to finish.
    if (whole && !note_.empty()) whole = removeFile(note_);
    if (noteFd_ >= 0) closeFile(noteFd_);
    noteFd_ = -1;
    note_.clear();
    made_.clear();
    proofs_.clear();
    files_.clear();
    return whole;
}

std::optional<fs::path> tidyFolder(const fs::path& folder, const std::function<bool(std::string_view)>& isScratchName) {
    if (isOthersLink(folder)) return std::nullopt;
    // Never waits: under the folder's replacement lock, so that no file a replacement still
    // needs goes; without it (another program is replacing files there) only the notes.
    auto taken = Journal::take(folder, 0);
    // A replacement that cannot be undone: any file may be one it needs, so none is touched.
    if (taken.failure.outcome == SaveResult::Outcome::Unfinished) return taken.failure.blocker;
    // Nothing can be replacing files where something else stands at the journal's name: the
    // temporaries there are leftovers. Another user's journal may name files of the running
    // user's, put aside under temporary names by a replacement of theirs that did not finish
    // (in a folder both may write in): those wait for their owner's start to put them back.
    const bool replacing = taken.failure.outcome != SaveResult::Outcome::InTheWay;
    removeLeftovers(folder, isScratchName, taken.journal || !replacing);
    if (taken.journal) taken.journal->remove();
    return std::nullopt;
}

// --- the seam ------------------------------------------------------------------------------

std::string_view fileCallName(FileCall call) {
    constexpr std::array<std::string_view, kFileCalls.size()> kNames = {
        "open", "write", "fsync", "close", "rename", "unlink", "flock", "fchmod", "ftruncate", "read", "link"};
    return kNames[static_cast<std::size_t>(call)];
}

void setFileDevice(FileDevice* next) { device = next; }

}  // namespace tk::files
