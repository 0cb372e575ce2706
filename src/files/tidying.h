#pragma once
// Start-up's care of the folders the program saves into: what a kill left behind.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "files/save_result.h"

namespace tk::files {

// Start-up's care of a folder the program saves into: an interrupted replacement of several
// files is undone (their old files put back), and the program's own temporaries and scratch
// files left by a program that is gone are removed. Whether the program is gone is told by a
// lock it held, which the system lets go when it ends, never by its process number (a number
// is reused, and in a container every start may have the same). It never waits: a folder
// another program is replacing files in keeps its temporaries until a later start.
// `isScratchName` says which names a scratch note may make it remove (a note is a file like any
// other, and may be forged). Only a journal, temporary, note or proof the running user owns is
// acted on: one of another user's (in a folder others may write in) is left alone, whatever it
// names; a journal or a note, whose text is read, only when it is wholly the running user's (one
// name, and no one else may write in it), as for writeTextFiles. A journal, temporary or note
// of the running user's that a narrow umask left without its owner's read and write is given
// them back. While another user's journal is there, no temporary is removed: in a folder both
// may write in, that user's unfinished replacement may have put the running user's files aside
// under temporary names, which only its owner can put back. A folder reached through another
// user's link in a folder others may write in is left alone. An interrupted replacement that is
// not undone (its journal has another name too, or bears no mark of the program's own save: an
// earlier version's, or one someone else may have written) leaves every file of the folder as it
// is. An interrupted replacement is undone by the very files its journal names (files/journal.h):
// a file another user put at one of its names (a hard link of a file of the player's, or one
// moved in), or the player made at a page's name since, is left as it is, neither put in a
// page's place nor removed, and named for the program to say so.
struct Tidied {
    std::optional<SaveResult> unfinished;          // a replacement that cannot be undone (`Unfinished`)
    std::vector<std::filesystem::path> leftAlone;  // files at an undone replacement's names that are not its own
};
namespace tidying {
Tidied tidyFolderTelling(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isScratchName);
// The same, giving only the journal of a replacement that cannot be undone.
std::optional<std::filesystem::path> tidyFolder(const std::filesystem::path& folder,
                                                const std::function<bool(std::string_view)>& isScratchName);
}  // namespace tidying
using tidying::tidyFolderTelling, tidying::tidyFolder;

}  // namespace tk::files

namespace tk {
using files::Tidied, files::tidyFolderTelling, files::tidyFolder;
}  // namespace tk
