#include "files/saving.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>

#include "files/calls.h"
#include "files/hidden_files.h"
#include "files/journal.h"
#include "files/one_file.h"
#include "files/open_folder.h"

namespace tk::files::saving {

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::pair<fs::path, std::string>>;

// Whether every file named is one of `folder`, by a plain name.
bool allIn(const fs::path& folder, const Texts& files, const std::vector<fs::path>& dropped) {
    auto in = [&folder](const fs::path& file) { return folderOf(file) == folder && plainName(file.filename().native()); };
    return std::all_of(files.begin(), files.end(), [&in](const auto& file) { return in(file.first); }) &&
           std::all_of(dropped.begin(), dropped.end(), in);
}

// The new texts, each written to a temporary beside its file and flushed; abandoned (removed)
// unless they are put in place.
class Temporaries {
public:
    explicit Temporaries(const Folder& folder) : folder_(folder) {}
    // Writes them all; the failure of the first that cannot be written.
    std::optional<SaveResult> write(const Texts& files, FileAccess access) {
        for (const auto& [file, text] : files) {
            const std::string name = file.filename().native();
            if (auto refused = unreplaceable(folder_, name)) return refused;
            Written written = writeTemporary(folder_, name, text, access);
            if (!written.temporary) return std::move(written.failure);
            made_.push_back(std::move(*written.temporary));
        }
        return std::nullopt;
    }
    // Removes them, and gives the result of the save, made (its errno taken) before they go.
    SaveResult abandon(SaveResult result) const {
        for (const Temporary& t : made_) removeFile(folder_.fd(), t.name);
        return result;
    }
    const std::vector<Temporary>& made() const { return made_; }

private:
    const Folder& folder_;
    std::vector<Temporary> made_;
};

// One file, put in place by one rename, which replaces it as one.
SaveResult renameInPlace(const Folder& folder, Journal& journal, const Temporaries& temporaries) {
    const Temporary& t = temporaries.made().front();
    if (!moveFile(folder.fd(), t.name, t.target)) {
        const SaveResult failed = replaceFailed(errno, folder, t.target);
        journal.remove();
        return temporaries.abandon(failed);
    }
    flushFolder(folder.fd());
    journal.remove();
    return ended(SaveResult::Outcome::Saved);
}

// Each file of a set as the journal names it: the old file by what is at its name now, under
// the lock, and the temporary by the file made; then each file the set drops that is there
// (which files of the set are there is seen under the lock: until it is taken, another
// program's replacement may make a file the new set drops, or remove one). Nothing when a
// temporary cannot be looked at.
std::optional<std::vector<Replacement>> planOf(const Folder& folder, const Temporaries& temporaries,
                                               const std::vector<fs::path>& dropped) {
    const int dir = folder.fd();
    auto asideName = [dir] {
        std::string aside = hiddenName(kTemporaryKind);
        while (isThere(dir, aside)) aside = hiddenName(kTemporaryKind);
        return aside;
    };
    std::vector<Replacement> plan;
    for (const Temporary& t : temporaries.made()) {
        const auto old = identityAt(dir, t.target), made = identityAt(t.fd.get());
        if (!made) return std::nullopt;
        plan.push_back({t.target, asideName(), t.name, old.has_value(), old.value_or(FileId{}), *made});
    }
    for (const fs::path& file : dropped) {
        const std::string name = file.filename().native();
        if (!replaceable(folder, name)) continue;
        if (const auto old = identityAt(dir, name)) plan.push_back({name, asideName(), "", true, *old, {}});
    }
    return plan;
}

// A set of files put in place as one: the journal written whole and on disk first, then each
// old file put aside and each new one renamed into its place; removing the journal makes the
// new set final, and the old files put aside go. On any failure the old files are put back.
SaveResult replaceSet(const Folder& folder, Journal& journal, const Temporaries& temporaries,
                      const std::vector<fs::path>& dropped) {
    const int dir = folder.fd();
    const auto plan = planOf(folder, temporaries, dropped);
    if (!plan || !journal.record(*plan)) {
        const SaveResult failed = failedWith(errno);
        journal.remove();
        return temporaries.abandon(failed);
    }
    SaveResult failed = ended(SaveResult::Outcome::Failed);  // not const: returning it moves it
    bool placed = true;
    for (const Replacement& r : *plan) {
        if (r.existed && !moveFile(dir, r.name, r.aside)) {
            failed = replaceFailed(errno, folder, r.name);
            placed = false;
            break;
        }
        if (!r.temporary.empty() && !moveFile(dir, r.temporary, r.name)) {
            failed = failedWith(errno);
            placed = false;
            break;
        }
    }
    if (placed) {
        flushFolder(dir);
        placed = journal.remove();
        if (!placed) failed = failedWith(errno);
    }
    if (!placed) {
        // Left in place when the old files could not all be put back: the next replacement in
        // the folder, or the next start, finishes putting them back.
        if (undo(dir, *plan).whole) journal.remove();
        return failed;
    }
    // The very old files put aside; anything else left at those names is a stale temporary.
    for (const Replacement& r : *plan)
        if (r.existed && holds(dir, r.aside, r.old)) removeFile(dir, r.aside);
    flushFolder(dir);
    return ended(SaveResult::Outcome::Saved);
}

// Replaces the files (see writeTextFiles), asking `stillWanted`, when given, under the
// folder's lock just before the first rename (see writeTextFile): every new text to a
// temporary, then the folder's lock (the journal, which first puts back what a kill left),
// then the files in place.
SaveResult replaceFiles(const Texts& files, const std::vector<fs::path>& dropped, FileAccess access,
                        const std::function<bool()>& stillWanted) {
    if (files.empty()) return ended(SaveResult::Outcome::Saved);
    const fs::path folderPath = folderOf(files.front().first);
    if (!allIn(folderPath, files, dropped)) return ended(SaveResult::Outcome::Failed);
    const OpenedFolder opened = openFolder(folderPath);
    if (!opened.folder) return opened.failure;
    const Folder& folder = *opened.folder;

    Temporaries temporaries(folder);
    if (auto failure = temporaries.write(files, access)) return temporaries.abandon(std::move(*failure));
    auto taken = Journal::take(folder, kLockWaitMilliseconds);
    if (!taken.journal) return temporaries.abandon(taken.failure);
    Journal& journal = *taken.journal;
    if (stillWanted && !stillWanted()) {
        journal.remove();
        return temporaries.abandon(ended(SaveResult::Outcome::Declined));
    }
    if (files.size() == 1 && dropped.empty()) return renameInPlace(folder, journal, temporaries);
    return replaceSet(folder, journal, temporaries, dropped);
}

}  // namespace

SaveResult writeTextFile(const fs::path& file, const std::string& text, FileAccess access,
                         const std::function<bool()>& stillWanted) {
    return replaceFiles({{file, text}}, {}, access, stillWanted);
}

SaveResult writeTextFiles(const std::vector<std::pair<fs::path, std::string>>& files,
                          const std::vector<fs::path>& dropped, FileAccess access) {
    return replaceFiles(files, dropped, access, {});
}

}  // namespace tk::files::saving
