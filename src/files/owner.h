#pragma once
// Whose a file is, as a message says it, and whether the running user may remove it: in a folder
// others may write in, the file at a name the program uses may be another user's.

#include <filesystem>
#include <string>

namespace tk::files {

struct FileOwner {
    bool mine = true;       // the running user's, or nothing at the name
    std::string name;       // when not: the owner's user name, or their number where the system has none
    bool mayRemove = true;  // whether the running user may remove the name from its folder
};

// Whose the thing at the name is (a link itself, not what it leads to), and whether the running
// user may remove it: their own in a folder they may write in, or another user's in one they may
// write in that has no sticky bit (which keeps a name to its owner and the folder's).
FileOwner ownerOf(const std::filesystem::path& file);

}  // namespace tk::files

namespace tk {
using files::FileOwner, files::ownerOf;
}  // namespace tk
