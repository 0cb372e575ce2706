#pragma once
// One file replaced: its new text written to a temporary beside it, made by an exclusive
// create, locked, given its mode, written and flushed, for a rename to put in its place
// (files/saving.h).

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "files/calls.h"
#include "files/open_folder.h"
#include "files/save_result.h"

namespace tk::files {

// A temporary beside the file it will replace: a short name of its own, made by an exclusive
// create that never follows a link nor opens anything that is already there. It is locked
// for as long as the save needs it (the lock tells tidyFolder that its owner lives), made
// owner-only and then given its mode: that of the file it replaces, or kSharedFileMode less
// the umask for a shared file that is new; an owner-only file is set to kPrivateFileMode
// whatever the umask took from it (0400 under a umask of 0277, nothing under 0777). Its owner
// may always read and write it, whatever the mode of the file it replaces or the umask: a save
// never leaves a file the program cannot read back. A system that refuses the change of mode
// leaves the temporary as it was made, narrower than asked; one its owner cannot read and
// write then fails the save.
struct Temporary {
    std::string name;
    std::string target;
    Descriptor fd;
};

// Gives a file just made the permission bits of `mode` (or keeps those it was made with, when
// `asMade`) and its owner's read and write, as far as the system lets it: true when its owner
// may then read and write it (false with errno the refusal's).
bool giveMode(int fd, mode_t mode, bool asMade);

// A temporary written, or the failure of the save (the change of mode its owner needs refused,
// or the error of the call that failed).
struct Written {
    std::optional<Temporary> temporary;
    SaveResult failure;
};

// The temporary of the file `target` of the folder, holding `text`.
Written writeTemporary(const Folder& folder, const std::string& target, std::string_view text, FileAccess access);

// A file can be replaced by a rename unless a folder stands in its place, or its name cannot
// be looked at (a folder the program may not search): then the failure is given.
std::optional<SaveResult> unreplaceable(const Folder& folder, const std::string& target);
bool replaceable(const Folder& folder, const std::string& target);

// A failure (errno `error`) to move `file` out of its place: told as another user's file when
// that is what it is and its folder lets only a file's owner replace it (a folder everyone may
// write in, as /tmp).
SaveResult replaceFailed(int error, const Folder& folder, const std::string& file);

}  // namespace tk::files
