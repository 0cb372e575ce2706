#pragma once
// Saving: one file, or several of one folder as one, each written to a temporary beside it and
// renamed into its place.
//
// Writing never follows or reuses a path that is already there: each file is written to a
// fresh temporary beside it (files/one_file.h), flushed to disk and then renamed over it.
// Several files saved as one (a sheet's pages) are replaced as one, with a journal
// (files/journal.h): see writeTextFiles.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "files/save_result.h"

namespace tk::files {

namespace saving {
// Writes the whole file: first to a temporary file beside it, then renamed over it, so an
// interrupted write never leaves a half-written file. The rename is made under the folder's
// lock (the journal's, see writeTextFiles), so that saves of copies of the program in the same
// folder take turns; when `stillWanted` is given, it is asked under that lock just before the
// rename, and the file is put in place only when it says yes (else `Declined`): a save decided
// on what a file holds reads it there, where no other copy's save can come between the read
// and the rename. Saved once the new file is in place (a folder that cannot be flushed
// afterwards does not undo that); when it cannot be written, the file that was there stays as
// it was, and the result says why.
SaveResult writeTextFile(const std::filesystem::path& file, const std::string& text,
                         FileAccess access = FileAccess::Shared, const std::function<bool()>& stillWanted = {});

// Writes several files of one folder as one: every text goes to a temporary first; then, under
// the folder's replacement lock and with a journal of the step beside them, each file that is
// there is put aside under a temporary name and the new one renamed into its place; so is each
// file of `dropped` that is there (a file of the set the new one no longer has), and removing
// the journal makes the new set final, the files put aside then removed. On any failure the
// files that were there are put back, so either the set is the new one or it is as it was;
// after a kill at any moment the next replacement in the folder, or tidyFolder, puts the old
// files back. Two programs replacing the same files one after the other leave one program's
// files, all of them. A call that reports an error but was made (a rename found done) counts
// as made: the result tells what is on disk. The journal names the very files the replacement
// puts aside and makes (files/journal.h), and undoing it moves back only the file put aside and
// removes only the temporary made: a file another user put at one of its names, or the player
// made there since, is left alone. Only a journal wholly the running user's (a plain file of
// theirs, of one name, that no one else may write in) that bears the mark of the program's own
// save is ever undone by: another user's is left alone (OtherUsers), one of the running user's
// that others may write in is in the way (InTheWay), and one with another name too or without
// the mark leaves the files as they are (Unfinished), but for one of this version without the
// mark, left before any rename, which goes. One a narrow umask left without its owner's read and
// write is given them back first. A folder reached through a link another user made in a folder
// others may write in is refused.
SaveResult writeTextFiles(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                          const std::vector<std::filesystem::path>& dropped = {}, FileAccess access = FileAccess::Shared);
}  // namespace saving
using saving::writeTextFile, saving::writeTextFiles;

}  // namespace tk::files

namespace tk {
using files::writeTextFile, files::writeTextFiles;
}  // namespace tk
