/*
 * Looks up the owner of a name without following a link, and works out from the folder's
 * permissions and sticky bit whether the running user could remove it, without trying to.
 */
#include "files/owner.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "files/calls.h"

namespace tk::files {

FileOwner ownerOf(const std::filesystem::path& file) {
    struct stat s {
    }, folder{};
    // A name that cannot be looked at gives the defaults: mine and removable.
    if (::lstat(file.c_str(), &s) != 0) return {};
    const uid_t me = ::geteuid();
    FileOwner owner{s.st_uid == me, {}, true};
    if (!owner.mine) {
        std::vector<char> buffer(16384);
        passwd entry{}, *found = nullptr;
        owner.name = ::getpwuid_r(s.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
                         ? std::string(found->pw_name)
                         : std::to_string(s.st_uid);
    }
    if (me == 0) return owner;  // the administrator may remove any name
    const std::filesystem::path above = folderOf(file);
    // Removing a name changes its folder, so the folder's permissions count and not the file's;
    // AT_EACCESS checks the effective user, as geteuid does above.
    const bool mayWrite = ::faccessat(AT_FDCWD, above.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    const bool sticky = ::stat(above.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0;
    owner.mayRemove = mayWrite && (!sticky || owner.mine || folder.st_uid == me);
    return owner;
}

}  // namespace tk::files
