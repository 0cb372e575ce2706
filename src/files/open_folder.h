#pragma once
// The folder a save, a print or a start works in, opened once, and the rule of the links on the
// way to it.
//
// Each save, print and start opens the folder it works in once, one name of its path at a
// time, and makes every later call relative to that descriptor: once it is open, another user
// who swaps the folder's name for a link changes nothing of what the save does. A link on the
// way is followed only when it is the running user's, or the owner's of the folder it stands
// in, or stands in a folder no one else may write in (neither its group nor others): anyone who
// may write in a folder can make a link there, to any folder of the player's.

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "files/calls.h"
#include "files/save_result.h"

namespace tk::files {

// A folder a save, a print or a start works in, opened once: every later call names its files
// relative to the descriptor (openat, renameat, unlinkat, fstatat), never by the folder's path
// again. The path is kept for messages only.
class Folder {
public:
    Folder(Descriptor fd, std::filesystem::path path) : fd_(std::move(fd)), path_(std::move(path)) {}
    int fd() const { return fd_.get(); }
    // The descriptor, for the caller to keep and close.
    int release() { return fd_.release(); }
    // A file of the folder, as a message names it.
    std::filesystem::path shown(std::string_view name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    Descriptor fd_;
    std::filesystem::path path_;
};

struct OpenedFolder {
    std::optional<Folder> folder;
    SaveResult failure;  // when there is no folder
};

namespace open_folder {
// Opens a folder by its path, one name at a time from the root (or from the current folder for
// a relative path), each opened without following a link: a link is looked at as the very link
// found (its owner, beside the owner and mode of the folder it stands in) and followed by what
// it holds only when it may be; one that may not be is refused and named. Whatever is swapped
// in at any of those names afterwards, the descriptor stays the folder that was opened.
OpenedFolder openFolder(const std::filesystem::path& path);
}  // namespace open_folder
using open_folder::openFolder;

}  // namespace tk::files
