#include "files/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

#include "files/hidden_files.h"

namespace tk::files::journal {

namespace {

using Clock = std::chrono::steady_clock;

// The mark a save of the program's gives its journal once the journal is whole, before any
// rename: its modification time set to 2000-01-01 00:00:00 UTC (whole seconds, which every file
// system keeps). Only a file's owner may give a file a time of their choosing, and every write
// sets the time of the write: a journal bearing the mark, which the save made itself, was
// written by the player's own save, and no one has written in it since.
constexpr timespec kMark{946684800, 0};

bool isMarked(const struct stat& s) { return s.st_mtim.tv_sec == kMark.tv_sec && s.st_mtim.tv_nsec == kMark.tv_nsec; }

// Marks the journal open as `fd`; false when the system refuses, or keeps no such time.
bool mark(int fd) {
    const timespec times[2] = {{0, UTIME_OMIT}, kMark};
    if (guarded(FileCall::Times, [&] { return ::futimens(fd, times); }) != 0) return false;
    struct stat s {};
    if (::fstat(fd, &s) != 0) return false;
    if (isMarked(s)) return true;
    errno = ENOTSUP;
    return false;
}

// What a file of the running user's at the journal's name holds. `Marked`: a whole journal of
// this version bearing the mark, undone by. `Unbegun`: nothing, the beginning of a journal, or a
// whole one of this version without the mark: what a replacement killed before any rename left,
// which goes. `Unmarked`: a whole journal of an earlier version, which marked none: never undone
// by, since it cannot be told from one someone else wrote. `Other`: no journal at all, someone's
// file.
enum class Held { Marked, Unbegun, Unmarked, Other };
struct Reading {
    Held held = Held::Other;
    std::optional<JournalRecord> record;
};

// The journal open as `fd` (`s` its status) read; nothing when the read fails.
std::optional<Reading> readJournal(int fd, const struct stat& s) {
    const auto text = readAll(fd);
    if (!text) return std::nullopt;
    if (text->empty()) return Reading{Held::Unbegun, std::nullopt};
    if (!isJournalText(*text)) return Reading{Held::Other, std::nullopt};
    auto record = parseJournal(*text);
    if (!record) return Reading{Held::Unbegun, std::nullopt};  // cut short: written before any rename
    const Held held = record->earlier ? Held::Unmarked : isMarked(s) ? Held::Marked : Held::Unbegun;
    return Reading{held, std::move(record)};
}

Journal::Taken refused(SaveResult result) { return Journal::Taken{std::nullopt, std::move(result), {}}; }

SaveResult inTheWay(const Folder& folder, std::string_view kind) {
    return SaveResult{SaveResult::Outcome::InTheWay, folder.shown(kJournalName), kind, 0, {}};
}

// A replacement left as it is (`kind` says why), with the old files its journal names as put
// aside that are there, for the player to take what they need.
SaveResult unfinished(const Folder& folder, std::string_view kind, const std::optional<JournalRecord>& record) {
    SaveResult result{SaveResult::Outcome::Unfinished, folder.shown(kJournalName), kind, 0, {}};
    if (record)
        for (const Replacement& r : record->files)
            if (r.existed && isThere(folder.fd(), r.aside))
                result.oldFiles.emplace_back(folder.shown(r.name), folder.shown(r.aside));
    return result;
}

// Another user's journal (in a folder others may write in, a file anyone could have made to name
// any file there) is never read, emptied nor undone by: it is left as it is. Its lock cannot be
// tried (its mode keeps it from being opened), but a replacement of theirs removes it as it
// ends: it is waited for as long as a lock. The refusal when it is still there after the wait;
// nothing when it is the running user's, or went (to be looked at again).
std::optional<SaveResult> othersJournal(const Folder& folder, const struct stat& s, Clock::time_point until) {
    struct stat now = s;
    while (isRegular(now) && !isMine(now)) {
        if (Clock::now() >= until)
            return SaveResult{SaveResult::Outcome::OtherUsers, folder.shown(kJournalName), kindOf(now), 0, {}};
        ::usleep(2000);
        if (!statAt(folder.fd(), kJournalName, now)) break;
    }
    return std::nullopt;
}

// A file of the running user's that is not wholly theirs is never undone by, nor removed. One
// others may write in may hold what another user wrote (a hard link they made of a page of the
// player's that they may write in, filled with names of the player's files): it is in the way,
// whatever it holds. One no one else may write in but that has another name too is someone's
// file: a journal bearing the mark there (a backup made with links of a folder a kill left a
// replacement in) leaves the replacement as it is, to be undone once the other name is gone;
// one without it, which someone else may have written through that other name, is never undone
// by, and is named to be removed itself. `fd`: the file opened to be read, or -1.
std::optional<SaveResult> notWhollyMine(const Folder& folder, int fd, const struct stat& s) {
    if (othersMayWrite(s)) return inTheWay(folder, kWritableByOthers);
    if (s.st_nlink <= 1) return std::nullopt;
    const auto reading = fd >= 0 ? readJournal(fd, s) : std::nullopt;
    if (!reading || reading->held == Held::Other || !reading->record) return inTheWay(folder, kindOf(s));
    return unfinished(folder, reading->held == Held::Marked ? std::string_view() : kUnmarkedJournal, reading->record);
}

// What the file found at the journal's name (`there`) allows before it is opened: nothing stops
// when it is a file of the running user's to open, or went meanwhile.
std::optional<SaveResult> judgeFound(const Folder& folder, const struct stat& there, Clock::time_point until) {
    const int dir = folder.fd();
    if (!isRegular(there)) return inTheWay(folder, kindOf(there));
    if (auto theirs = othersJournal(folder, there, until)) return theirs;
    if (!isMine(there)) return std::nullopt;  // gone while waited for
    if (othersMayWrite(there)) return inTheWay(folder, kWritableByOthers);
    if (there.st_nlink > 1) {
        // Read, never opened for writing, to tell a backup's link of a journal from a file of
        // the player's.
        const Descriptor seen(openAt(dir, kJournalName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat now {};
        const bool same = seen && ::fstat(seen.get(), &now) == 0 && sameFile(now, there);
        if (auto other = notWhollyMine(folder, same ? seen.get() : -1, same ? now : there)) return other;
    }
    // A journal of the player's own that a umask of 0277 or 0777 made without its owner's read
    // and write, and a kill left before the program set its mode: given them back, else no later
    // save could open it.
    if (giveOwnersBitsBack(dir, kJournalName, kPrivateFileMode, isWhollyMine) == GivenBack::Refused)
        return failedWith(errno, folder.shown(kJournalName), kJournalModeRefused);
    return std::nullopt;
}

// Opens the journal found at the name, to take its lock, or (`found` false) makes one afresh,
// which no one else can have opened before.
Descriptor openJournal(int dir, bool found) {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (found) return Descriptor(openAt(dir, kJournalName, kFlags));
    return Descriptor(openAt(dir, kJournalName, kFlags | O_CREAT | O_EXCL, kPrivateFileMode));
}

}  // namespace

bool holds(int folder, const std::string& name, const FileId& id) {
    const auto there = identityAt(folder, name);
    return there && *there == id;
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
        const bool madeIn = !r->temporary.empty() && holds(folder, r->name, r->made);
        if (r->existed) {
            if (!holds(folder, r->aside, r->old)) leaveAlone(r->aside);
            else if (madeIn || !isThere(folder, r->name)) step(moveFile(folder, r->aside, r->name));
            else leaveAlone(r->name);  // a file made at the page's name since: the old page stays aside
        } else if (!r->temporary.empty()) {
            if (madeIn) step(removeFile(folder, r->name));
            else leaveAlone(r->name);
        }
        if (r->temporary.empty()) continue;
        if (holds(folder, r->temporary, r->made)) step(removeFile(folder, r->temporary));
        else leaveAlone(r->temporary);
    }
    if (error != 0) errno = error;
    undone.whole = error == 0;
    return undone;
}

bool Journal::record(const std::vector<Replacement>& files) {
    if (!writeAll(fd_.get(), journalText(files)) || !mark(fd_.get()) || flushFile(fd_.get()) != 0) return false;
    flushFolder(folder_);
    return true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it removes the journal's file
bool Journal::remove() { return removeFile(folder_, kJournalName); }

bool Journal::lock(int fd, int waitMilliseconds) {
    const auto until = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        if (tryLock(fd)) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (Clock::now() >= until) return false;
        ::usleep(2000);
    }
}

// Takes the folder's journal: a journal found at its name is taken under its lock (waited for
// while another program's replacement runs), undone when it bears the mark and removed; then a
// journal is made afresh and locked, for this program's replacement.
Journal::Taken Journal::take(const Folder& folder, int waitMilliseconds) {
    const int dir = folder.fd();
    const auto until = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    auto failed = [] { return refused(failedWith(errno)); };  // the failure of the call that just failed
    std::vector<std::string> leftAlone;                       // what undoing a journal found there left as it is
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat there {};
        const bool found = statAt(dir, kJournalName, there);
        if (found) {
            if (auto refusal = judgeFound(folder, there, until)) return refused(std::move(*refusal));
            if (!isMine(there)) continue;
        }
        Descriptor fd = openJournal(dir, found);
        if (!fd) {
            const int error = errno;
            // Gone or made in between: something in the way, or another user's journal, which
            // a folder others may write in may not let the program open. A journal another
            // program made and removed again between the look and the making (EEXIST, and
            // nothing there now) is looked for again, as one that went before it was opened.
            if (!statAt(dir, kJournalName, there)) {
                if ((found && error == ENOENT) || (!found && error == EEXIST)) continue;
            } else {
                if (!isRegular(there) && (error == ELOOP || error == EISDIR || error == ENXIO))
                    return refused(inTheWay(folder, kindOf(there)));
                if (auto theirs = othersJournal(folder, there, until)) return refused(std::move(*theirs));
                if (!isMine(there) || error == EEXIST) continue;
            }
            errno = error;
            return failed();
        }
        struct stat mine {};
        if (::fstat(fd.get(), &mine) != 0) return failed();
        if (!isRegular(mine)) return refused(inTheWay(folder, kindOf(mine)));
        if (auto theirs = othersJournal(folder, mine, until)) return refused(std::move(*theirs));
        if (!isMine(mine)) continue;
        if (auto other = notWhollyMine(folder, fd.get(), mine)) return refused(std::move(*other));
        // Made under a umask that takes its owner's bits (0277, 0777), the journal would stay
        // closed to every later start after a kill: it is given them back, as far as the system
        // lets it.
        if (!found && (mine.st_mode & kPrivateFileMode) != kPrivateFileMode)
            guarded(FileCall::Chmod, [&] { return ::fchmod(fd.get(), kPrivateFileMode); });
        if (!lock(fd.get(), waitMilliseconds))
            return refused(errno == EWOULDBLOCK ? ended(SaveResult::Outcome::FolderBusy) : failedWith(errno));
        // Another program may have removed the journal between the open and the lock.
        if (!statAt(dir, kJournalName, there) || !sameFile(there, mine)) continue;
        // What the journal holds is seen under the lock, never before: while this program
        // waited, the one holding the lock may have written its journal and been killed part way.
        if (::fstat(fd.get(), &mine) != 0) return failed();
        if (auto other = notWhollyMine(folder, fd.get(), mine)) return refused(std::move(*other));
        if (!found && mine.st_size == 0) return {Journal(std::move(fd), dir), {}, std::move(leftAlone)};
        // A journal another program left, killed or ended since: undone when it bears the mark.
        const auto reading = readJournal(fd.get(), mine);
        if (!reading) return failed();
        if (reading->held == Held::Other) return refused(inTheWay(folder, kindOf(mine)));
        if (reading->held == Held::Unmarked) return refused(unfinished(folder, kEarlierJournal, reading->record));
        if (reading->held == Held::Marked) {
            Undone undone = undo(dir, reading->record->files);
            if (!undone.whole) return failed();
            leftAlone.insert(leftAlone.end(), undone.leftAlone.begin(), undone.leftAlone.end());
        }
        if (!removeFile(dir, kJournalName)) return failed();
    }
    return failed();
}

}  // namespace tk::files::journal
