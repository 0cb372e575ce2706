#include "files/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

#include "files/hidden_files.h"

namespace tk::files::journal {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

bool holds(int folder, const std::string& name, const FileId& id) {
    struct stat s {};
    return statAt(folder, name, s) && idOf(s) == id;
}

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

bool Journal::record(const std::vector<Replacement>& files) {
    struct stat s {};
    if (::fstat(fd_.get(), &s) != 0 ||
        (s.st_size > 0 && guarded(FileCall::Truncate, [&] { return ::ftruncate(fd_.get(), 0); }) != 0))
        return false;
    if (!writeAll(fd_.get(), journalText(files)) || flushFile(fd_.get()) != 0) return false;
    flushFolder(folder_);
    return true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it removes the journal's file
bool Journal::remove() { return removeFile(folder_, kJournalName); }

bool Journal::lock(int fd, int waitMilliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        if (tryLock(fd)) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= until) return false;
        ::usleep(2000);
    }
}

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

}  // namespace tk::files::journal
