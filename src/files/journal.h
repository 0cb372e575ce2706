#pragma once
// A folder's replacement journal, ".qelm-replace.journal": the lock that makes the replacements
// of copies of the program in one folder take turns (held with flock while a replacement runs;
// the system lets it go when the process dies), and the record of a replacement under way, by
// which the next replacement or start puts back what a kill interrupted (its text:
// files/journal_format.h).
//
// No rename begins before the whole journal is on disk, and removing the journal makes the new
// files final. Each replacement writes its record into a journal it made itself, afresh (an
// exclusive create: never a file that was there, which someone else may have opened), and marks
// it once it is whole, before any rename, by giving it a modification time only the file's
// owner can give (files/journal.cpp): a journal bearing the mark was written by a save of the
// player's, and no one has written in it since (every write sets the time of the write). Only
// such a journal, wholly the running user's, is ever undone by; one of this version without the
// mark was left by a kill before any rename, and goes. Undoing acts on the very files the journal
// names, never on whatever has their names: in a folder others may write in, another user may
// put a file of the player's (a hard link of one they may write in, or one moved in from a
// folder of theirs) at a name the replacement had not used yet, and after a kill the player may
// remove a page and write a file of their own at its name, which a file system may give the
// number the page had.

#include <optional>
#include <string>
#include <vector>

#include "files/calls.h"
#include "files/journal_format.h"
#include "files/open_folder.h"
#include "files/save_result.h"

namespace tk::files {

namespace journal {

// Whether the name holds the very file `id` (its number, birth, size and modification time),
// looked at without following a link.
bool holds(int folder, const std::string& name, const FileId& id);

// What undoing a replacement did. `whole`: every step worked (when not, errno is the error of
// the first step that failed; it can be run again until then). `leftAlone`: the names at which
// it found a file that is not the one the replacement put there, which it left as it is.
struct Undone {
    bool whole = true;
    std::vector<std::string> leftAlone;
};

// Puts the old files back, from whatever step a replacement had reached: the very file put
// aside goes back to its name, where that name is free or holds the very file the replacement
// made; the very file made goes where there was no old file; and so does every temporary still
// at its own name. A file at any of those names that is not the one the journal names (another
// user's hard link of a file of the player's, a file moved in, a file of the player's made at a
// page's name since) is left alone: it is never renamed over, put in a page's place nor removed.
Undone undo(int folder, const std::vector<Replacement>& files);

// A folder's journal, made afresh and locked. A journal left by a replacement that did not
// finish is undone (when it bears the mark) and removed as it is taken.
class Journal {
public:
    struct Taken;
    // Waits up to `waitMilliseconds` for another program's replacement to end.
    static Taken take(const Folder& folder, int waitMilliseconds);

    // Writes the journal whole, marks it as a save of the program's, and puts it on disk.
    bool record(const std::vector<Replacement>& files);
    // Removes the journal: the replacement it describes is final (or never began).
    bool remove();

private:
    Journal(Descriptor&& fd, int folder) : fd_(std::move(fd)), folder_(folder) {}

    // Takes the lock, waiting for another program's replacement; false when the lock cannot
    // be taken or is held longer than the wait.
    static bool lock(int fd, int waitMilliseconds);

    Descriptor fd_;
    int folder_;  // the folder's descriptor, which lives longer than the journal
};

struct Journal::Taken {
    std::optional<Journal> journal;
    SaveResult failure;                  // when there is no journal
    std::vector<std::string> leftAlone;  // files the undoing of a journal found there left as they are
};

}  // namespace journal
using journal::holds, journal::Undone, journal::undo, journal::Journal;

}  // namespace tk::files
