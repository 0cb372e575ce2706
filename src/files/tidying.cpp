#include "files/tidying.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>

#include "files/calls.h"
#include "files/hidden_files.h"
#include "files/journal.h"
#include "files/open_folder.h"
#include "files/scratch.h"

namespace tk::files::tidying {

namespace fs = std::filesystem;

namespace {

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

}  // namespace tk::files::tidying
