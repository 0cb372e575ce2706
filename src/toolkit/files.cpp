#include "toolkit/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace tk {

namespace fs = std::filesystem;

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) == 0;
    }

private:
    int fd_;
};

bool isRegular(const struct stat& s) { return S_ISREG(s.st_mode); }

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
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

// A temporary beside the file it will replace: a short name of its own, made by an
// exclusive create that never follows a link nor opens anything that is already there.
struct Temporary {
    fs::path path;
    fs::path target;
};

std::optional<Temporary> writeTemporary(const fs::path& target, const std::string& text) {
    static unsigned long counter = 0;
    const fs::path folder = folderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path path = folder / (".qelm" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp");
        Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool written = writeAll(fd.get(), text) && ::fsync(fd.get()) == 0;
        if (!fd.close() || !written) {
            ::unlink(path.c_str());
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

bool flushFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return false;
    return ::fsync(fd.get()) == 0 || errno == EINVAL || errno == EROFS;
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

bool writeTextFile(const fs::path& file, const std::string& text) { return writeTextFiles({{file, text}}); }

bool writeTextFiles(const std::vector<std::pair<fs::path, std::string>>& files) {
    std::vector<Temporary> temporaries;
    auto removeTemporaries = [&](std::size_t from) {
        for (std::size_t k = from; k < temporaries.size(); ++k) ::unlink(temporaries[k].path.c_str());
        return false;
    };
    for (const auto& [file, text] : files) {
        auto temporary = replaceable(file) ? writeTemporary(file, text) : std::nullopt;
        if (!temporary) return removeTemporaries(0);
        temporaries.push_back(*temporary);
    }
    for (std::size_t k = 0; k < temporaries.size(); ++k)
        if (::rename(temporaries[k].path.c_str(), temporaries[k].target.c_str()) != 0) return removeTemporaries(k);
    bool flushed = true;
    std::vector<fs::path> folders;
    for (const Temporary& t : temporaries) {
        fs::path folder = folderOf(t.target);
        if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
        folders.push_back(folder);
        flushed = flushFolder(folder) && flushed;
    }
    return flushed;
}

}  // namespace tk
