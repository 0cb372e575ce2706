/*
 * Prepares the file that a save will rename over its target, and explains what keeps such a rename
 * from working. writeTemporary creates it under a fresh hidden name, claims it, gives it its mode,
 * writes it and flushes it, in that order, and takes the name away again if one of the last three
 * steps fails. The open descriptor passes to the caller within the Temporary; the rename itself is
 * left to the caller.
 */
#include "files/one_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "files/hidden_files.h"

namespace tk::files {

bool giveMode(int fd, mode_t mode, bool asMade) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    // Only the permission bits are carried over, and the owner's read and write are added: a
    // replaced file of mode 0444 gives 0644.
    const mode_t wanted = ((asMade ? made.st_mode : mode) & 0777) | kOwnersBits;
    // The chmod's error is kept aside because the fstat after it may change errno. EPERM stands
    // when no call failed and the owner's bits are missing all the same.
    int refused = EPERM;
    if ((made.st_mode & 0777) != wanted) {
        if (guarded(FileCall::Chmod, [&] { return ::fchmod(fd, wanted); }) != 0) refused = errno;
        if (::fstat(fd, &made) != 0) return false;
    }
    if ((made.st_mode & kOwnersBits) == kOwnersBits) return true;
    errno = refused;
    return false;
}

Written writeTemporary(const Folder& folder, const std::string& target, std::string_view text, FileAccess access) {
    struct stat old {};
    // The mode of the file it replaces, also through a link at its name (which the rename replaces).
    const bool replacing = ::fstatat(folder.fd(), target.c_str(), &old, 0) == 0 && isRegular(old);
    const bool shared = access == FileAccess::Shared;
    // For a new shared file this value means nothing, and asMade has giveMode pass over it.
    const mode_t mode = shared ? old.st_mode : kPrivateFileMode;
    const bool asMade = shared && !replacing;  // a new shared file: kSharedFileMode less the umask
    auto failed = [] { return Written{std::nullopt, failedWith(errno)}; };
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = hiddenName(kTemporaryKind);
        Descriptor fd(openAt(folder.fd(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             shared && !replacing ? kSharedFileMode : kPrivateFileMode));
        if (!fd) {
            // A name already in use costs one attempt and the next turn draws another, as it does
            // when the claim finds the file taken.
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
        // Flushed before the caller can rename it, so that the target's name is not given to
        // contents still on their way to the disk.
        if (!writeAll(fd.get(), text) || flushFile(fd.get()) != 0) {
            removeAfterFailure(folder.fd(), name);
            return failed();
        }
        return {Temporary{std::move(name), target, std::move(fd)}, {}};
    }
    return failed();
}

std::optional<SaveResult> unreplaceable(const Folder& folder, const std::string& target) {
    struct stat s {};
    // Nothing at the name is no obstacle, since the rename then simply creates it.
    if (!statAt(folder.fd(), target, s)) return errno == ENOENT ? std::nullopt : std::optional(failedWith(errno));
    if (S_ISDIR(s.st_mode)) return failedWith(EISDIR, folder.shown(target), kFolderInTheWay);
    return std::nullopt;
}
bool replaceable(const Folder& folder, const std::string& target) { return !unreplaceable(folder, target); }

SaveResult replaceFailed(int error, const Folder& folder, const std::string& file) {
    struct stat f {
    }, above{};
    // The error comes in as an argument because the calls made here may overwrite errno. All the
    // conditions must hold, or the plain error is told.
    if ((error == EPERM || error == EACCES) && statAt(folder.fd(), file, f) && !isMine(f) &&
        ::fstat(folder.fd(), &above) == 0 && (above.st_mode & S_ISVTX) != 0)
        return failedWith(error, folder.shown(file), kOtherUsersFile);
    return failedWith(error);
}

}  // namespace tk::files
