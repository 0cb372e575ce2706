#pragma once
// Scratch files: files that live only as long as an object of the program, such as a print's
// copies of the sheet's pages, each created afresh and noted beside them so that a start after a
// kill removes them, and only them.
//
// A note ".qelm<pid>-<n>.list" holds, as fields each ended by a zero byte, "qelm-scratch 1" and
// then pairs: a scratch file's name and the name of its proof, a hidden link ".qelm<pid>-<n>.own"
// to the file the program made. Each pair is written before the proof and the file are made,
// so a file that is a link of its proof is the program's, and one that is not was never made.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/save_result.h"

namespace tk::files {

namespace scratch {

// Files that live only as long as this object, each created afresh: never over a file that
// is there, never through a link. A note beside them (".qelm<pid>-<n>.list", locked while its
// owner lives) names each file before it is made, with a hidden link of its own to the same
// file as the proof that the program made it, so that tidyFolder removes what a killed program
// left and never a file of the same name it did not make. The destructor removes the files;
// the note goes only once every file it names is gone, else the next start tries again.
class ScratchFiles {
public:
    // The name to try for file `index` when the `attempt`-th name is taken (attempt 1, 2 ...).
    using NextName = std::function<std::filesystem::path(std::size_t index, int attempt)>;

    ScratchFiles() = default;
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;
    ~ScratchFiles() { remove(); }
    // Writes the files of one folder; a name that is taken gives way to `nextName`'s (none
    // unless given). When they could not be written, none of them is left, and the result
    // says why. The folder is opened once, as by writeTextFiles (a link another user made in a
    // folder others may write in is refused), and every later call on the files, until they
    // are removed, goes through that descriptor.
    SaveResult write(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                     const NextName& nextName = {});
    // The files as written, under the names they took.
    const std::vector<std::filesystem::path>& files() const { return files_; }
    // The text of file `index` as written, read through the folder it was written in; nothing
    // when the file at its name is no longer the one made (or it cannot be read).
    std::optional<std::string> read(std::size_t index) const;
    // Removes the files, and the note once they are gone. False when one could not be removed.
    bool remove();

private:
    bool make(std::size_t index, const std::filesystem::path& name, const std::string& text, const NextName& nextName);
    bool noteDown(const std::string& name, const std::string& proof);
    // Keeps the system's error of the first call that failed, for the result; false.
    bool failed();

    int error_ = 0;

    std::filesystem::path folder_;  // as named, for the names of the files
    int folderFd_ = -1;             // the folder as opened, which every call on the files goes through
    std::vector<std::filesystem::path> files_;
    std::vector<std::pair<std::string, std::string>> made_;  // each file's name and its proof's
    std::vector<std::string> proofs_;                        // every proof noted and perhaps made, linked or not
    std::string note_;
    int noteFd_ = -1;
};

// Removes the scratch files a note (its text `noteText`) lists that are the program's (and whose
// names `isScratchName` allows), then their proofs; what cannot be removed stays, with the note,
// for the next try. False when something stays.
bool removeListed(int folder, std::string_view noteText, const std::function<bool(std::string_view)>& isScratchName);

}  // namespace scratch
using scratch::ScratchFiles, scratch::removeListed;

}  // namespace tk::files

namespace tk {
using files::ScratchFiles;
}  // namespace tk
