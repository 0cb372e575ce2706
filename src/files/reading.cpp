/*
 * Reads regular files up to a byte limit, words the reason when that fails, and cuts text into
 * lines. readFileText does the work: readTextFile keeps only its text, and readLines hands that to
 * splitLines. A FileText without text holds either the kind of thing found or an errno, which
 * passing and whyUnread interpret. The questions about folders and name lengths fall back on a
 * default instead of reporting an error.
 */
#include "files/reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <system_error>

#include "files/calls.h"

namespace tk::files {

namespace fs = std::filesystem;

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

FileText readFileText(const fs::path& file, std::size_t limit) {
    auto failed = [](int error) { return FileText{std::nullopt, {}, error}; };
    // Looked at before opening, so that no device is ever opened, and again after, since the
    // path may have changed in between. A call a signal interrupts is made again.
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0) return failed(errno);
    if (!isRegular(s)) return FileText{std::nullopt, kindOf(s), 0};
    // O_NONBLOCK keeps the open from waiting for a writer if a pipe has taken the file's place
    // since the stat, and O_NOCTTY keeps a terminal from becoming the process's own.
    const Descriptor fd(retried([&] { return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    if (!fd || ::fstat(fd.get(), &s) != 0) return failed(errno);
    if (!isRegular(s)) return FileText{std::nullopt, kindOf(s), 0};
    return readOpen(fd.get(), limit);
}

bool FileText::passing() const {
    return !text && notAFile.empty() && error != ENOENT && error != EACCES && error != EPERM && error != ELOOP &&
           error != ENOTDIR && error != ENAMETOOLONG;
}

std::string whyUnread(const FileText& read, std::string_view shown) {
    const std::string file = "\"" + std::string(shown) + "\"";
    if (!read.notAFile.empty()) return file + " is " + std::string(read.notAFile) + ", not a file";
    if (read.error == EACCES || read.error == EPERM)
        return "the file's permissions do not let the program read " + file;
    return "reading " + file + " failed (" + std::generic_category().message(read.error) + ")";
}
std::size_t longestFileName(const fs::path& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 both for an error and for no limit; NAME_MAX serves for either.
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

std::optional<std::string> readTextFile(const fs::path& file, std::size_t limit) {
    return readFileText(file, limit).text;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<std::string> splitLines(std::string_view text, std::size_t count) {
    text = withoutByteOrderMark(text);
    std::vector<std::string> lines;
    while (lines.size() < count && !text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        // The part of a line beyond the limit is dropped, not carried over into the next line,
        // since the text is advanced by the full length below.
        lines.emplace_back(text.substr(0, std::min(end, kMaxLineLength)));
        const bool crLf = text.substr(end).starts_with("\r\n");
        // With "a\r\nb", end is 1 and three characters go, leaving "b". The min covers a last line
        // without an ending, where end + 1 would pass the end of the text. A text that ends in a
        // line end gives no extra empty line.
        text.remove_prefix(std::min(text.size(), end + (crLf ? 2 : 1)));
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(const fs::path& file, std::size_t count) {
    auto text = readTextFile(file);
    if (!text) return std::nullopt;
    return splitLines(*text, count);
}

}  // namespace tk::files
