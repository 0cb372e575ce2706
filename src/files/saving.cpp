#include "files/saving.h"

#include <sys/stat.h>

#include <string>

#include "files/calls.h"
#include "files/hidden_files.h"
#include "files/journal.h"
#include "files/one_file.h"
#include "files/open_folder.h"

namespace tk::files::saving {

namespace fs = std::filesystem;

namespace {

// Replaces the files (see writeTextFiles), asking `stillWanted`, when given, under the
// folder's lock just before the first rename (see writeTextFile).
SaveResult replaceFiles(const std::vector<std::pair<fs::path, std::string>>& files, const std::vector<fs::path>& dropped,
                        FileAccess access, const std::function<bool()>& stillWanted) {
    SaveResult failed = ended(SaveResult::Outcome::Failed);  // not const: returning it moves it
    if (files.empty()) return ended(SaveResult::Outcome::Saved);
    const fs::path folderPath = folderOf(files.front().first);
    for (const auto& [file, text] : files)
        if (folderOf(file) != folderPath || !plainName(file.filename().native())) return failed;
    for (const fs::path& file : dropped)
        if (folderOf(file) != folderPath || !plainName(file.filename().native())) return failed;
    OpenedFolder opened = openFolder(folderPath);
    if (!opened.folder) return opened.failure;
    const Folder& folder = *opened.folder;
    const int dir = folder.fd();

    std::vector<Temporary> temporaries;
    // The failure is given (its errno taken) before the temporaries go.
    auto removeTemporaries = [&temporaries, dir](SaveResult result) {
        for (const Temporary& t : temporaries) removeFile(dir, t.name);
        return result;
    };
    for (const auto& [file, text] : files) {
        const std::string name = file.filename().native();
        if (auto refused = unreplaceable(folder, name)) return removeTemporaries(std::move(*refused));
        Written written = writeTemporary(folder, name, text, access);
        if (!written.temporary) return removeTemporaries(std::move(written.failure));
        temporaries.push_back(std::move(*written.temporary));
    }

    auto taken = Journal::take(folder, kLockWaitMilliseconds);
    if (!taken.journal) return removeTemporaries(taken.failure);
    Journal& journal = *taken.journal;
    if (stillWanted && !stillWanted()) {
        journal.remove();
        return removeTemporaries(ended(SaveResult::Outcome::Declined));
    }
    if (temporaries.size() == 1 && dropped.empty()) {  // one rename replaces one file as one
        if (!moveFile(dir, temporaries[0].name, temporaries[0].target)) {
            failed = replaceFailed(errno, folder, temporaries[0].target);
            journal.remove();
            return removeTemporaries(failed);
        }
        flushFolder(dir);
        journal.remove();
        return ended(SaveResult::Outcome::Saved);
    }
    // Which files of the set are there is seen under the lock: until it is taken, another
    // program's replacement may make a file the new set drops, or remove one.
    std::vector<std::pair<std::string, FileId>> droppedThere;
    for (const fs::path& file : dropped) {
        const std::string name = file.filename().native();
        struct stat old {};
        if (replaceable(folder, name) && statAt(dir, name, old)) droppedThere.emplace_back(name, idOf(old));
    }
    auto asideName = [dir] {
        std::string aside = hiddenName(kTemporaryKind);
        while (isThere(dir, aside)) aside = hiddenName(kTemporaryKind);
        return aside;
    };
    // Each file as the journal names it: the old file by what is at its name now, under the
    // lock, and the temporary by the file made.
    std::vector<Replacement> plan;
    plan.reserve(temporaries.size() + droppedThere.size());
    bool known = true;
    for (const Temporary& t : temporaries) {
        struct stat old {
        }, made{};
        const bool existed = statAt(dir, t.target, old);
        known = known && ::fstat(t.fd.get(), &made) == 0;
        plan.push_back({t.target, asideName(), t.name, existed, existed ? idOf(old) : FileId{}, idOf(made)});
    }
    for (const auto& [name, old] : droppedThere) plan.push_back({name, asideName(), "", true, old, {}});
    if (!known || !journal.record(plan)) {
        failed = failedWith(errno);
        journal.remove();
        return removeTemporaries(failed);
    }
    bool placed = true;
    for (const Replacement& r : plan) {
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
        if (undo(dir, plan).whole) journal.remove();
        return failed;
    }
    // The very old files put aside; anything else left at those names is a stale temporary.
    for (const Replacement& r : plan)
        if (r.existed && holds(dir, r.aside, r.old)) removeFile(dir, r.aside);
    flushFolder(dir);
    return ended(SaveResult::Outcome::Saved);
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
