/*
 * Wraps the system's file calls, taking names relative to an open folder descriptor and leaving
 * the reason for a failed call in errno. Opening, moving, removing, locking, flushing and writing
 * pass through `guarded` with the kind of call, while closeFile talks to the file device itself.
 * moveFile and removeFile look at the folder again after a reported failure, because the work may
 * have been done all the same.
 */
#include "files/calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <string>

namespace tk::files {

namespace fs = std::filesystem;

int closeFile(int fd) {
    FileDevice* const through = fileDevice();
    if (through != nullptr)
        if (const int error = through->before(FileCall::Close); error != 0) {
            ::close(fd);  // a failed close still lets the descriptor go
            // Set after the real close, which may change errno itself.
            errno = error;
            return error == EINTR ? 0 : -1;
        }
    const int result = ::close(fd);
    const int saved = errno;
    if (through != nullptr) through->after(FileCall::Close);
    errno = saved;
    // Linux has already freed the descriptor when close reports EINTR, so this counts as closed; a
    // second close could hit a descriptor another thread has just been given.
    return result != 0 && saved == EINTR ? 0 : result;
}

std::string_view kindOf(const struct stat& s) {
    if (S_ISREG(s.st_mode)) return "a file";
    if (S_ISLNK(s.st_mode)) return "a link";
    if (S_ISDIR(s.st_mode)) return "a folder";
    if (S_ISFIFO(s.st_mode)) return "a pipe";
    if (S_ISSOCK(s.st_mode)) return "a socket";
    return "a device";
}

std::optional<FileId> identityAt(int at, const std::string& name) {
    // An empty name asks about `at` itself; any other name is looked up in it, and a link is
    // described rather than followed.
    const int flags = name.empty() ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW;
    struct statx x {};
    if (::statx(at, name.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &x) != 0) {
        if (errno != ENOSYS) return std::nullopt;
        // A system without statx: no birth time.
        struct stat s {};
        if (::fstatat(at, name.c_str(), &s, flags) != 0) return std::nullopt;
        return FileId{s.st_dev, s.st_ino, std::nullopt, s.st_size, {s.st_mtim.tv_sec, s.st_mtim.tv_nsec}};
    }
    std::optional<FileTime> born;
    // Not every file system keeps a birth time; the mask tells whether the field was filled in.
    if ((x.stx_mask & STATX_BTIME) != 0) born = FileTime{x.stx_btime.tv_sec, x.stx_btime.tv_nsec};
    return FileId{makedev(x.stx_dev_major, x.stx_dev_minor),
                  x.stx_ino,
                  born,
                  static_cast<std::int64_t>(x.stx_size),
                  {x.stx_mtime.tv_sec, x.stx_mtime.tv_nsec}};
}

bool statAt(int folder, const std::string& name, struct stat& s) {
    return ::fstatat(folder, name.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0;
}
// A link whose target is gone still counts as there, since statAt does not follow links.
bool isThere(int folder, const std::string& name) {
    struct stat s {};
    return statAt(folder, name, s);
}

int openAt(int folder, const std::string& name, int flags, mode_t mode) {
    return guarded(FileCall::Open, [&] { return ::openat(folder, name.c_str(), flags, mode); });
}

bool moveFile(int folder, const std::string& from, const std::string& to) {
    struct stat moving {};
    // Taken before the rename, while the old name still leads to the file, so that a failed call
    // can be checked against it.
    const bool known = statAt(folder, from, moving);
    if (guarded(FileCall::Rename, [&] { return ::renameat(folder, from.c_str(), folder, to.c_str()); }) == 0)
        return true;
    const int error = errno;  // the rename's, for the save to tell
    struct stat there {};
    // Counts as moved only when the old name is gone and the new one holds the very file seen
    // before, not one that was already there.
    const bool made = known && !isThere(folder, from) && statAt(folder, to, there) && sameFile(there, moving);
    errno = error;
    return made;
}
// A name already gone counts as removed, so removing twice succeeds.
bool removeFile(int folder, const std::string& name) {
    return guarded(FileCall::Unlink, [&] { return ::unlinkat(folder, name.c_str(), 0); }) == 0 || errno == ENOENT ||
           !isThere(folder, name);
}
void removeAfterFailure(int folder, const std::string& name) {
    const int error = errno;
    removeFile(folder, name);
    errno = error;
}
int flushFile(int fd) {
    return guarded(FileCall::Fsync, [&] { return ::fsync(fd); });
}
// Does not wait: false at once when the lock is held through another open of the file.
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
        // A write may take only part: if 4 of 10 bytes go out, the next round starts at the fifth
        // with 6 left.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> readAll(int fd) {
    std::string text;
    char buffer[4096];
    while (text.size() < kMaxReadBytes) {
        // Reading at an explicit offset starts from the file's first byte and leaves the
        // descriptor's position alone, unlike readOpen, which reads on from where it stands.
        const ssize_t n =
            guarded(FileCall::Read, [&] { return ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size())); });
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

FileText readOpen(int fd, std::size_t limit) {
    std::string text;
    char buffer[8192];
    // One byte past the limit tells whether the file goes on.
    while (text.size() <= limit) {
        // With a limit of 10000, a full first read of 8192 leaves at most 1809 for the next;
        // reaching 10001 bytes marks the text as cut.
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

void flushFolder(int folder) {
    // Syncing the folder makes new, renamed and removed names last through a crash. It is a best
    // effort: no failure is returned.
    Descriptor fd(openAt(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) flushFile(fd.get());
}

std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    // A descriptor of its own, because fdopendir takes it over and closedir closes it; `folder`
    // stays open for the caller.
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

GivenBack giveOwnersBitsBack(int folder, const std::string& name, mode_t mode,
                             const std::function<bool(const struct stat&)>& may) {
    // O_PATH needs no read permission on the file, which may be just what its owner lacks.
    const Descriptor named(retried([&] { return ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC); }),
                           false);
    struct stat s {};
    // The mode belongs to the file, not the name, so a file with further hard links is left alone.
    if (!named || ::fstat(named.get(), &s) != 0 || !may(s) || s.st_nlink != 1 || (s.st_mode & kOwnersBits) == kOwnersBits)
        return GivenBack::NotWanted;
    // The descriptor's own name in /proc leads to the file it holds, not to whatever now has its name.
    const std::string itself = "/proc/self/fd/" + std::to_string(named.get());
    // A mode of 0 keeps the present permissions and adds the owner's; the mask drops the file
    // type, so 0100444 becomes 0444 first.
    const mode_t wanted = mode != 0 ? mode : (s.st_mode & 07777) | kOwnersBits;
    return guarded(FileCall::Chmod, [&] { return ::chmod(itself.c_str(), wanted); }) == 0 ? GivenBack::Given
                                                                                          : GivenBack::Refused;
}

}  // namespace tk::files
