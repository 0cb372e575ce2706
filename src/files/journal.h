#pragma once
// A folder's replacement journal: the lock that makes the replacements of copies of the program
// in one folder take turns, and the record of a replacement under way, by which the next
// replacement or start puts back what a kill interrupted (its text: files/journal_format.h).

#include <optional>
#include <string>
#include <vector>

#include "files/calls.h"
#include "files/journal_format.h"
#include "files/open_folder.h"
#include "files/save_result.h"

namespace tk::files {

namespace journal {

// Whether the name holds the very file `id`, looked at without following a link.
bool holds(int folder, const std::string& name, const FileId& id);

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
Undone undo(int folder, const std::vector<Replacement>& files);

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
