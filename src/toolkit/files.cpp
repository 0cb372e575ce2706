#include "toolkit/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>
#include <system_error>

namespace tk {

namespace fs = std::filesystem;

namespace {

FileDevice* device = nullptr;

// Each system call of a save asks the device first; a call the device fails is not made.
template <class Call>
auto guarded(FileCall call, Call&& make) -> decltype(make()) {
    if (device != nullptr)
        if (const int error = device->before(call); error != 0) {
            errno = error;
            return -1;
        }
    auto result = make();
    const int saved = errno;
    if (device != nullptr) device->after(call);
    errno = saved;
    return result;
}

int openFile(const fs::path& path, int flags, mode_t mode = 0) {
    return guarded(FileCall::Open, [&] { return ::open(path.c_str(), flags, mode); });
}
int renameFile(const fs::path& from, const fs::path& to) {
    return guarded(FileCall::Rename, [&] { return ::rename(from.c_str(), to.c_str()); });
}
// Removes a file; one that is not there counts as removed.
bool removeFile(const fs::path& path) {
    return guarded(FileCall::Unlink, [&] { return ::unlink(path.c_str()); }) == 0 || errno == ENOENT;
}
int flushFile(int fd) {
    return guarded(FileCall::Fsync, [&] { return ::fsync(fd); });
}
int closeFile(int fd) {
    if (device != nullptr)
        if (const int error = device->before(FileCall::Close); error != 0) {
            ::close(fd);  // a failed close still lets the descriptor go
            errno = error;
            return -1;
        }
    const int result = ::close(fd);
    const int saved = errno;
    if (device != nullptr) device->after(FileCall::Close);
    errno = saved;
    return result;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) closeFile(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    // Closes now and tells whether the close succeeded.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return fd >= 0 && closeFile(fd) == 0;
    }

private:
    int fd_;
};

bool isRegular(const struct stat& s) { return S_ISREG(s.st_mode); }

bool writeAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = guarded(FileCall::Write, [&] { return ::write(fd, p, left); });
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Flushes a folder's entries to disk, as far as the system lets it: a folder that cannot be
// opened for reading (mode 0333) or flushed is left to the system's own schedule. Only a
// power cut between the call and that schedule could then lose the change.
void flushFolder(const fs::path& folder) {
    Descriptor fd(openFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) flushFile(fd.get());
}

// --- the program's own hidden files: ".qelm<pid>-<n>.<kind>" -------------------------------

constexpr std::string_view kTemporaryKind = "tmp";
constexpr std::string_view kNoteKind = "list";
constexpr std::string_view kJournalName = ".qelm-replace.journal";

fs::path hiddenName(const fs::path& folder, std::string_view kind) {
    static unsigned long counter = 0;
    return folder / (".qelm" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "." + std::string(kind));
}

// The process a hidden file of the program belongs to, when the name is one of them.
std::optional<pid_t> hiddenOwner(std::string_view name, std::string_view kind) {
    if (!name.starts_with(".qelm") || !name.ends_with("." + std::string(kind))) return std::nullopt;
    name.remove_prefix(5);
    name.remove_suffix(kind.size() + 1);
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return std::nullopt;
    auto digits = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return std::nullopt;
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc() || pid <= 0) return std::nullopt;
    return pid;
}

bool processIsGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// A name of a file directly in a folder: no separator, not "." or "..".
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool isThere(const fs::path& path) {
    struct stat s {};
    return ::lstat(path.c_str(), &s) == 0;
}

// A temporary beside the file it will replace: a short name of its own, made by an
// exclusive create that never follows a link nor opens anything that is already there. It
// takes the mode of the file it replaces, or `newFileMode` less the umask.
struct Temporary {
    fs::path path;
    fs::path target;
};

std::optional<Temporary> writeTemporary(const fs::path& target, std::string_view text, mode_t newFileMode) {
    const fs::path folder = folderOf(target);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && isRegular(old);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path path = hiddenName(folder, kTemporaryKind);
        Descriptor fd(openFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode));
        if (!fd) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        // A file system without modes refuses this; the file then has the folder's own.
        if (replacing) ::fchmod(fd.get(), old.st_mode & 0777);
        const bool written = writeAll(fd.get(), text) && flushFile(fd.get()) == 0;
        if (!fd.close() || !written) {
            removeFile(path);
            return std::nullopt;
        }
        return Temporary{path, target};
    }
    return std::nullopt;
}

// A file can be replaced by a rename unless a folder stands in its place.
bool replaceable(const fs::path& target) {
    struct stat s {};
    return ::lstat(target.c_str(), &s) != 0 ? errno == ENOENT : !S_ISDIR(s.st_mode);
}

// --- replacing several files as one ---------------------------------------------------------
//
// The journal ".qelm-replace.journal" of a folder is its replacement lock (held with flock
// while a replacement runs; the system lets it go when the process dies) and says what a
// replacement that did not finish had begun, as fields each ended by a zero byte:
// "qelm-replace 1", then for each file its name, the name its old file is put aside under,
// its temporary's name and "1" or "0" (whether there was an old file), then "end". No rename
// begins before the whole journal is on disk, and removing the journal makes the new files
// final; a journal found whole is undone, one cut short was written before any rename.

struct Replacement {
    std::string name;       // the file's name in the folder
    std::string aside;      // where its old file waits until the new ones are final
    std::string temporary;  // the new file until it is renamed into place
    bool existed = false;   // whether there was an old file
};

constexpr std::string_view kJournalHead = "qelm-replace 1";
constexpr std::string_view kJournalEnd = "end";

std::string journalText(const std::vector<Replacement>& files) {
    std::string text;
    auto field = [&text](std::string_view s) {
        text.append(s);
        text.push_back('\0');
    };
    field(kJournalHead);
    for (const Replacement& r : files) {
        field(r.name);
        field(r.aside);
        field(r.temporary);
        field(r.existed ? "1" : "0");
    }
    field(kJournalEnd);
    return text;
}

// The text's fields, each ended by a zero byte; a last field without one is left out.
std::vector<std::string_view> zeroEndedFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find('\0'); end != std::string_view::npos; end = text.find('\0')) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return fields;
}

// The replacements of a whole journal; nothing for one cut short or that is no journal.
std::optional<std::vector<Replacement>> parseJournal(std::string_view text) {
    const std::vector<std::string_view> fields = zeroEndedFields(text);
    if (fields.size() < 2 || fields.front() != kJournalHead || fields.back() != kJournalEnd || (fields.size() - 2) % 4 != 0)
        return std::nullopt;
    std::vector<Replacement> files;
    for (std::size_t k = 1; k + 1 < fields.size(); k += 4) {
        if (!plainName(fields[k]) || !hiddenOwner(fields[k + 1], kTemporaryKind) ||
            !hiddenOwner(fields[k + 2], kTemporaryKind) || (fields[k + 3] != "0" && fields[k + 3] != "1"))
            return std::nullopt;
        files.push_back({std::string(fields[k]), std::string(fields[k + 1]), std::string(fields[k + 2]), fields[k + 3] == "1"});
    }
    return files;
}

// Puts the old files back, from whatever step a replacement had reached: an old file put
// aside goes back to its name, a new file that had no old one goes, and every temporary goes.
// True when every step worked; it can be run again until then.
bool undo(const fs::path& folder, const std::vector<Replacement>& files) {
    bool whole = true;
    for (auto r = files.rbegin(); r != files.rend(); ++r) {
        const fs::path file = folder / r->name, aside = folder / r->aside, temporary = folder / r->temporary;
        if (isThere(aside)) whole = renameFile(aside, file) == 0 && whole;
        else if (!r->existed && !isThere(temporary)) whole = removeFile(file) && whole;
        whole = removeFile(temporary) && whole;
    }
    return whole;
}

// A folder's journal, opened and locked. A journal left by a replacement that did not finish
// is undone as it is taken.
class Journal {
public:
    static std::optional<Journal> take(const fs::path& folder) {
        const fs::path path = folder / kJournalName;
        for (int attempt = 0; attempt < 100; ++attempt) {
            Descriptor fd(openFile(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivateFileMode));
            if (!fd || !lock(fd.get())) return std::nullopt;
            struct stat mine {}, there {};
            if (::fstat(fd.get(), &mine) != 0 || !isRegular(mine)) return std::nullopt;
            // Another program may have removed the journal between the open and the lock.
            if (::lstat(path.c_str(), &there) != 0 || there.st_ino != mine.st_ino || there.st_dev != mine.st_dev) continue;
            if (mine.st_size > 0) {
                const auto files = parseJournal(readAll(fd.get()));
                if (files && !undo(folder, *files)) return std::nullopt;
                if (::ftruncate(fd.get(), 0) != 0) return std::nullopt;
            }
            return Journal(std::move(fd), path);
        }
        return std::nullopt;
    }

    // Writes the journal and puts it on disk.
    bool record(const std::vector<Replacement>& files) {
        if (!writeAll(fd_->get(), journalText(files)) || flushFile(fd_->get()) != 0) return false;
        flushFolder(path_.parent_path());
        return true;
    }
    // Removes the journal: the replacement it describes is final (or never began).
    bool remove() { return removeFile(path_); }

private:
    Journal(Descriptor&& fd, fs::path path) : fd_(std::make_unique<Descriptor>(fd.release())), path_(std::move(path)) {}

    // Waits a while for a replacement of another program; a lock held longer fails the save.
    static bool lock(int fd) {
        for (int waited = 0; waited < 10000; ++waited) {
            if (guarded(FileCall::Lock, [&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0) return true;
            if (errno != EWOULDBLOCK && errno != EINTR) return false;
            ::usleep(1000);
        }
        return false;
    }
    static std::string readAll(int fd) {
        std::string text;
        char buffer[4096];
        ssize_t n = 0;
        while (text.size() < kMaxReadBytes && (n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) != 0) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    std::unique_ptr<Descriptor> fd_;
    fs::path path_;
};

// Removes what a note of a process that is gone lists (only names `isScratchName` allows), then the note.
void removeScratchFiles(const fs::path& note, const std::function<bool(std::string_view)>& isScratchName) {
    const auto text = readTextFile(note);
    if (text)
        for (std::string_view name : zeroEndedFields(*text))
            if (plainName(name) && isScratchName(name)) removeFile(note.parent_path() / name);
    removeFile(note);
}

}  // namespace

fs::path currentFolder() {
    std::error_code error;
    fs::path here = fs::current_path(error);
    return error ? fs::path(".") : here;
}

fs::path programFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

std::optional<std::string> readTextFile(const fs::path& file, std::size_t limit) {
    // Looked at before opening, so that no device is ever opened, and again after, since the
    // path may have changed in between.
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0 || !isRegular(s)) return std::nullopt;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), &s) != 0 || !isRegular(s)) return std::nullopt;
    std::string text;
    char buffer[8192];
    while (text.size() < limit) {
        ssize_t n = ::read(fd.get(), buffer, std::min(sizeof buffer, limit - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

std::vector<std::string> splitLines(std::string_view text, std::size_t count) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < count && start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line.substr(0, kMaxLineLength));
        start = end + 1;
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(const fs::path& file, std::size_t count) {
    auto text = readTextFile(file);
    if (!text) return std::nullopt;
    return splitLines(*text, count);
}

bool writeTextFile(const fs::path& file, const std::string& text, mode_t newFileMode) {
    return writeTextFiles({{file, text}}, newFileMode);
}

bool writeTextFiles(const std::vector<std::pair<fs::path, std::string>>& files, mode_t newFileMode) {
    if (files.empty()) return true;
    const fs::path folder = folderOf(files.front().first);
    for (const auto& [file, text] : files)
        if (folderOf(file) != folder || !plainName(file.filename().native())) return false;

    std::vector<Temporary> temporaries;
    auto removeTemporaries = [&temporaries] {
        for (const Temporary& t : temporaries) removeFile(t.path);
        return false;
    };
    for (const auto& [file, text] : files) {
        auto temporary = replaceable(file) ? writeTemporary(file, text, newFileMode) : std::nullopt;
        if (!temporary) return removeTemporaries();
        temporaries.push_back(*temporary);
    }
    if (temporaries.size() == 1) {  // one rename replaces one file as one
        if (renameFile(temporaries[0].path, temporaries[0].target) != 0) return removeTemporaries();
        flushFolder(folder);
        return true;
    }

    auto journal = Journal::take(folder);
    if (!journal) return removeTemporaries();
    std::vector<Replacement> plan;
    for (const Temporary& t : temporaries)
        plan.push_back({t.target.filename().native(), hiddenName(folder, kTemporaryKind).filename().native(),
                        t.path.filename().native(), isThere(t.target)});
    if (!journal->record(plan)) {
        journal->remove();
        return removeTemporaries();
    }
    bool placed = true;
    for (const Replacement& r : plan) {
        const fs::path file = folder / r.name;
        if ((r.existed && renameFile(file, folder / r.aside) != 0) || renameFile(folder / r.temporary, file) != 0) {
            placed = false;
            break;
        }
    }
    if (placed) {
        flushFolder(folder);
        placed = journal->remove();
    }
    if (!placed) {
        // Left in place when the old files could not all be put back: the next replacement in
        // the folder, or the next start, finishes putting them back.
        if (undo(folder, plan)) journal->remove();
        return false;
    }
    for (const Replacement& r : plan) removeFile(folder / r.aside);  // one left is a stale temporary
    flushFolder(folder);
    return true;
}

bool ScratchFiles::write(const std::vector<std::pair<fs::path, std::string>>& files) {
    remove();
    if (files.empty()) return true;
    std::string names;
    for (const auto& [file, text] : files) names += file.filename().native() + '\0';
    note_ = hiddenName(folderOf(files.front().first), kNoteKind);
    Descriptor fd(openFile(note_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
    if (!fd) {
        note_.clear();
        return false;
    }
    const bool noted = writeAll(fd.get(), names) && flushFile(fd.get()) == 0;
    if (!fd.close() || !noted) {
        remove();
        return false;
    }
    for (const auto& file : files) files_.push_back(file.first);
    if (writeTextFiles(files)) return true;
    remove();
    return false;
}

void ScratchFiles::remove() {
    for (const fs::path& file : files_) removeFile(file);
    files_.clear();
    if (!note_.empty()) removeFile(note_);
    note_.clear();
}

void tidyFolder(const fs::path& folder, const std::function<bool(std::string_view)>& isScratchName) {
    // Under the folder's replacement lock, so that no temporary a replacement still needs goes.
    auto journal = Journal::take(folder);
    if (!journal) return;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().native();
        if (auto owner = hiddenOwner(name, kTemporaryKind); owner && processIsGone(*owner)) removeFile(entry->path());
        if (auto owner = hiddenOwner(name, kNoteKind); owner && processIsGone(*owner)) removeScratchFiles(entry->path(), isScratchName);
    }
    journal->remove();
}

// --- the seam ------------------------------------------------------------------------------

std::string_view fileCallName(FileCall call) {
    constexpr std::array<std::string_view, kFileCalls.size()> kNames = {"open", "write", "fsync", "close", "rename", "unlink", "flock"};
    return kNames[static_cast<std::size_t>(call)];
}

void setFileDevice(FileDevice* next) { device = next; }

FailingDevice::FailingDevice() : stop([] { ::kill(::getpid(), SIGKILL); }) {}

FailingDevice FailingDevice::failing(FileCall call, int nth, int error) {
    FailingDevice d;
    d.failCall_ = call;
    d.nth_ = nth;
    d.error_ = error;
    return d;
}

FailingDevice FailingDevice::stopping(int nth, bool afterTheCall) {
    FailingDevice d;
    d.nth_ = nth;
    d.stopAfter_ = afterTheCall;
    return d;
}

int FailingDevice::before(FileCall call) {
    ++total_;
    const int count = ++counts_[static_cast<std::size_t>(call)];
    if (failCall_) {
        if (*failCall_ != call || count != nth_) return 0;
        struck_ = true;
        return error_;
    }
    if (nth_ > 0 && !stopAfter_ && total_ == nth_) {
        struck_ = true;
        stop();
    }
    return 0;
}

void FailingDevice::after(FileCall) {
    if (!failCall_ && nth_ > 0 && stopAfter_ && total_ == nth_) {
        struck_ = true;
        stop();
    }
}

}  // namespace tk
