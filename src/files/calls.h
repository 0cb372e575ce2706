#pragma once
// The system calls of a save, each made through the device (files/device.h) and made again
// when a signal interrupts it, and what they tell of a file: the small steps every other part
// of the file code is written in. Every call on a file names it relative to a folder's
// descriptor (files/open_folder.h), never by a path.

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/device.h"
#include "files/reading.h"

namespace tk::files {

// Each system call of a save asks the device first; a call the device fails is not made, and
// one it reports as failed was made all the same.
template <class Call>
auto guardedOnce(FileCall call, Call& make) -> decltype(make()) {
    FileDevice* const through = fileDevice();
    if (through != nullptr)
        if (const int error = through->before(call); error != 0) {
            errno = error;
            return -1;
        }
    auto result = make();
    int saved = errno;
    if (through != nullptr) {
        through->after(call);
        if (result >= 0)
            if (const int error = through->reported(call); error != 0) {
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
int closeFile(int fd);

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

// --- what a file is -----------------------------------------------------------------------------

inline bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
inline bool isRegular(const struct stat& s) { return S_ISREG(s.st_mode); }
// Whether a file is the running user's: only such a journal, temporary, note or proof is acted
// on, since in a folder others may write in another user can make one of any name.
inline bool isMine(const struct stat& s) { return s.st_uid == ::geteuid(); }
// Whether anyone but a file's owner may write in it (or, of a folder, make names in it).
inline bool othersMayWrite(const struct stat& s) { return (s.st_mode & (S_IWGRP | S_IWOTH)) != 0; }
// Whether a file of the running user's holds what the running user wrote, and only that: a
// plain file of one name that no one else may write in. A file of the player's that other users
// may write in, or that has another name too (a hard link another user made of it, where the
// system lets them), may hold what another user wrote: a journal or a note in it is never read,
// undone by nor emptied.
inline bool isWhollyMine(const struct stat& s) {
    return isRegular(s) && isMine(s) && s.st_nlink == 1 && !othersMayWrite(s);
}
// A regular file of the running user's: a temporary or a proof, which the program only ever
// removes (a name taken away; a file with another name keeps it).
inline bool isMyFile(const struct stat& s) { return isRegular(s) && isMine(s); }

inline constexpr mode_t kOwnersBits = S_IRUSR | S_IWUSR;

// A moment as a file system keeps it.
struct FileTime {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    bool operator==(const FileTime&) const = default;
};

// A file's identity: the very file, whatever name it has. Its device and inode number name it
// while it lives, but a number freed is given to the next file made (ext4 gives it at once), so
// the identity holds too what such a new file has otherwise: its birth time, where the file
// system keeps one (ext4, xfs, btrfs and tmpfs do), its size and its modification time.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    std::optional<FileTime> born;
    std::int64_t size = 0;
    FileTime modified;
    bool operator==(const FileId&) const = default;
};

// The identity of the file at a name of the folder, looked at without following a link, or
// (`name` empty) of the open file `at`; nothing when it cannot be looked at.
std::optional<FileId> identityAt(int at, const std::string& name = {});

// What a thing that is not the program's own file is, in a message.
std::string_view kindOf(const struct stat& s);

// --- calls on a folder's files, by name ---------------------------------------------------------

bool statAt(int folder, const std::string& name, struct stat& s);
bool isThere(int folder, const std::string& name);
int openAt(int folder, const std::string& name, int flags, mode_t mode = 0);

// Renames a file; a rename that reports an error was made all the same when `from` is gone and
// the file that was there is now at `to`. A file at `to` that is any other (the old file a
// save meant to replace, `from` being removed by someone else) is no rename made.
bool moveFile(int folder, const std::string& from, const std::string& to);
// Removes a file; one that is not there (afterwards) counts as removed.
bool removeFile(int folder, const std::string& name);
// Removes what a failed step made, leaving errno as the failure set it, for the save to tell.
void removeAfterFailure(int folder, const std::string& name);
int flushFile(int fd);
// Takes the file's lock without waiting: true when it was free.
bool tryLock(int fd);

bool writeAll(int fd, std::string_view text);
// The whole text of an open file, up to kMaxReadBytes; nothing when a read fails.
std::optional<std::string> readAll(int fd);
// The text of a file opened for reading, up to `limit` bytes, or the read's error.
FileText readOpen(int fd, std::size_t limit);

std::filesystem::path folderOf(const std::filesystem::path& file);

// Flushes a folder's entries to disk, as far as the system lets it: a folder that cannot be
// opened for reading (mode 0333) or flushed is left to the system's own schedule. Only a
// power cut between the call and that schedule could then lose the change.
void flushFolder(int folder);

// The names in a folder, looked up through its descriptor; none when it cannot be read.
std::vector<std::string> namesIn(int folder);

// Gives a file of the running user's its owner's read and write back, through a descriptor of
// the name alone (O_PATH), so that the file changed is the very one looked at: one a narrow
// umask (0277, 0777) made without them and a kill left before the program set its mode. Only a
// file `may` allows, of one name (a mode is the file's, whatever its other names), that lacks
// them; it is given `mode`, or (0) its own mode with its owner's read and write. `Refused`: the
// system refused the change (errno says why).
enum class GivenBack { NotWanted, Given, Refused };
GivenBack giveOwnersBitsBack(int folder, const std::string& name, mode_t mode,
                             const std::function<bool(const struct stat&)>& may);

}  // namespace tk::files
