#include "files/scratch.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/calls.h"
#include "files/hidden_files.h"
#include "files/one_file.h"
#include "files/open_folder.h"

namespace tk::files::scratch {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNoteHead = "qelm-scratch 1";

}  // namespace

bool removeListed(int folder, std::string_view noteText, const std::function<bool(std::string_view)>& isScratchName) {
    const std::vector<std::string_view> fields = zeroEndedFields(noteText);
    if (fields.empty() || fields.front() != kNoteHead) return true;  // not a note of the program: it lists nothing
    bool whole = true;
    std::vector<std::string> proofs;
    for (std::size_t k = 1; k + 1 < fields.size(); k += 2) {
        const std::string name(fields[k]), proof(fields[k + 1]);
        if (!plainName(name) || !isScratchName(name) || !isHiddenName(proof, kProofKind)) continue;
        struct stat file {
        }, made{};
        if (!statAt(folder, proof, made) || !isMyFile(made)) continue;
        proofs.push_back(proof);
        if (statAt(folder, name, file) && sameFile(file, made)) whole = removeFile(folder, name) && whole;
    }
    if (!whole) return false;
    for (const std::string& proof : proofs) whole = removeFile(folder, proof) && whole;
    return whole;
}

bool ScratchFiles::failed() {
    if (error_ == 0) error_ = errno;
    return false;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it writes to the object's own note
bool ScratchFiles::noteDown(const std::string& name, const std::string& proof) {
    return writeAll(noteFd_, zeroEnded({name, proof})) && flushFile(noteFd_) == 0;
}

// Makes one file: its proof first, written whole, then linked under the first free name.
bool ScratchFiles::make(std::size_t index, const fs::path& name, const std::string& text, const NextName& nextName) {
    std::string proof;
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
        proof = hiddenName(kProofKind);
        if (!noteDown(name.filename().native(), proof)) return failed();
        fd = Descriptor(openAt(folderFd_, proof, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
        const int openError = fd ? 0 : errno;
        // Made, or perhaps made (an open reported failed may have been made): it goes with the
        // note, never before. A name that was taken is not the program's.
        if (openError != EEXIST) proofs_.push_back(proof);
        errno = openError;
        if (openError != 0 && openError != EEXIST) return failed();
    }
    if (!fd) return failed();
    struct stat made {};
    // Its owner's read and write, whatever the umask took (0777 takes them all): the program
    // reads the file back to print it, and the next start must open it to remove it.
    const bool written = giveMode(fd.get(), kPrivateFileMode, false) && writeAll(fd.get(), text) &&
                         flushFile(fd.get()) == 0 && fd.close() && statAt(folderFd_, proof, made);
    if (!written) {
        failed();
        removeFile(folderFd_, proof);
        return false;
    }
    fs::path file = name;
    for (int attempt = 1;; ++attempt) {
        const std::string linked = file.filename().native();
        if (guarded(FileCall::Link, [&] { return ::linkat(folderFd_, proof.c_str(), folderFd_, linked.c_str(), 0); }) == 0)
            break;
        // The link's own error decides: the look that follows may fail too (another program's
        // copy at that name removed in between), and must not stand in for it.
        const int linkError = errno;
        struct stat there {};
        if (statAt(folderFd_, linked, there) && sameFile(there, made)) break;  // made, though an error was reported
        if (linkError != EEXIST || !nextName || attempt >= 100) {
            errno = linkError;
            failed();
            removeFile(folderFd_, proof);
            return false;
        }
        file = nextName(index, attempt);
        if (folderOf(file) != folder_ || !plainName(file.filename().native()) ||
            !noteDown(file.filename().native(), proof)) {
            failed();
            removeFile(folderFd_, proof);
            return false;
        }
    }
    made_.emplace_back(file.filename().native(), proof);
    files_.push_back(file);
    return true;
}

SaveResult ScratchFiles::write(const std::vector<std::pair<fs::path, std::string>>& files, const NextName& nextName) {
    remove();
    error_ = 0;
    if (files.empty()) return ended(SaveResult::Outcome::Saved);
    const fs::path folder = folderOf(files.front().first);
    for (const auto& [file, text] : files)
        if (folderOf(file) != folder || !plainName(file.filename().native())) return failedWith(EINVAL);
    OpenedFolder opened = openFolder(folder);
    if (!opened.folder) return opened.failure;
    folder_ = folder;
    folderFd_ = opened.folder->release();
    for (int attempt = 0; attempt < 100 && noteFd_ < 0; ++attempt) {
        note_ = hiddenName(kNoteKind);
        Descriptor fd(openAt(folderFd_, note_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
        if (!fd && errno != EEXIST) break;
        if (!fd) continue;
        const Claim claimed = claim(folderFd_, note_, fd.get());
        if (claimed == Claim::Failed) break;
        if (claimed == Claim::Held) noteFd_ = fd.release();
    }
    if (noteFd_ < 0) {
        failed();
        note_.clear();
        return failedWith(error_);
    }
    // The note's owner's read and write, whatever the umask took: a start after a kill reads it.
    bool written = (giveMode(noteFd_, kPrivateFileMode, false) || failed()) &&
                   (writeAll(noteFd_, zeroEnded({kNoteHead})) || failed());
    for (std::size_t k = 0; written && k < files.size(); ++k)
        written = make(k, files[k].first, files[k].second, nextName);
    if (written) return ended(SaveResult::Outcome::Saved);
    remove();
    return failedWith(error_);
}

std::optional<std::string> ScratchFiles::read(std::size_t index) const {
    if (index >= made_.size()) return std::nullopt;
    const std::string& file = made_[index].first;
    const std::string& proof = made_[index].second;
    constexpr int kReading = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const Descriptor fd(retried([&] { return ::openat(folderFd_, file.c_str(), kReading); }), false);
    struct stat there {
    }, made{};
    if (!fd || ::fstat(fd.get(), &there) != 0 || !statAt(folderFd_, proof, made) || !sameFile(there, made))
        return std::nullopt;
    return readOpen(fd.get(), kMaxReadBytes).text;
}

bool ScratchFiles::remove() {
    bool whole = true;
    for (const auto& [file, proof] : made_) {
        struct stat there {
        }, made{};
        if (statAt(folderFd_, proof, made) && statAt(folderFd_, file, there) && sameFile(there, made))
            whole = removeFile(folderFd_, file) && whole;
    }
    // Every proof the program may have made, also of a file it never made or could not link.
    if (whole)
        for (const std::string& proof : proofs_) whole = removeFile(folderFd_, proof) && whole;
    // A note whose files are not all gone stays, for the next start to finish.
    if (whole && !note_.empty()) whole = removeFile(folderFd_, note_);
    if (noteFd_ >= 0) closeFile(noteFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    noteFd_ = -1;
    folderFd_ = -1;
    folder_.clear();
    note_.clear();
    made_.clear();
    proofs_.clear();
    files_.clear();
    return whole;
}

}  // namespace tk::files::scratch
