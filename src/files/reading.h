#pragma once
// Reading small text files: the settings files and the sheet pages.
//
// Reading takes regular files only (a pipe, a device or a folder reads as no file) and never
// blocks; it holds at most a fixed number of bytes.

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk::files {

// The most bytes a read takes from one file, and the most characters kept of one line.
inline constexpr std::size_t kMaxReadBytes = 1 << 20;
inline constexpr std::size_t kMaxLineLength = 1024;

// The process's current folder, where the program was started.
std::filesystem::path currentFolder();

// The folder that holds the running program's executable, or an empty path when the system
// does not say.
std::filesystem::path programFolder();

// A file's text, or why there is none: what stands at its name when that is no regular file
// (`notAFile`: "a folder", "a pipe", "a device", "a socket"), else the system's error (`error`:
// ENOENT when nothing is there, EACCES when its mode does not let the program read it). `cut`:
// the file holds more than the text read (the limit was reached before its end).
struct FileText {
    std::optional<std::string> text;
    std::string_view notAFile;
    int error = 0;
    bool cut = false;
    // Nothing at the name: no file, rather than one that could not be read.
    bool missing() const { return !text && notAFile.empty() && error == ENOENT; }
    // A failure of the system's that the file itself does not cause (an input/output error, no
    // memory, too many open files): the file may read another time. Not a file's mode, a link
    // that leads nowhere, nor what stands at the name.
    bool passing() const;
};

// Why a file's text could not be read, as a message tells it of the file `shown` (the name in
// quotes): "\"NAME\" is a pipe, not a file", "the file's permissions do not let the program
// read \"NAME\"", or the system's error.
std::string whyUnread(const FileText& read, std::string_view shown);

// The file's text, up to `limit` bytes, when it is a regular file that can be opened for reading.
FileText readFileText(const std::filesystem::path& file, std::size_t limit = kMaxReadBytes);
// The same, without why.
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit = kMaxReadBytes);

// The text without the byte-order mark it may begin with: a mark is no part of a file's text.
std::string_view withoutByteOrderMark(std::string_view text);

// Up to `count` lines from the top of a text, each line cut to kMaxLineLength characters. A
// line ends with "\n", "\r\n" or a carriage return alone (a file written on any system), and a
// byte-order mark at the start of the text is no part of its first line.
std::vector<std::string> splitLines(std::string_view text, std::size_t count);

// Up to `count` lines from the top of a text file, line ends taken off and each line cut to
// kMaxLineLength characters; nothing when the file cannot be read as above.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file, std::size_t count);

// The longest name, in bytes, the file system of a folder takes for a file in it.
std::size_t longestFileName(const std::filesystem::path& folder);

}  // namespace tk::files

namespace tk {
using files::kMaxReadBytes, files::kMaxLineLength, files::currentFolder, files::programFolder, files::FileText,
    files::whyUnread, files::readFileText, files::readTextFile, files::withoutByteOrderMark, files::splitLines,
    files::readLines, files::longestFileName;
}  // namespace tk
