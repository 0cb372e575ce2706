#pragma once
// Small text files: the settings files and the sheet pages.
//
// Reading takes regular files only (a pipe, a device or a folder reads as no file) and never
// blocks; it holds at most a fixed number of bytes. Writing never follows or reuses a path
// that is already there: each file is written to a fresh temporary beside it, flushed to disk
// and then renamed over it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

// The most bytes a read takes from one file, and the most characters kept of one line.
inline constexpr std::size_t kMaxReadBytes = 1 << 20;
inline constexpr std::size_t kMaxLineLength = 1024;

// The process's current folder, where the program was started.
std::filesystem::path currentFolder();

// The folder that holds the running program's executable, or an empty path when the system
// does not say.
std::filesystem::path programFolder();

// The file's text, up to `limit` bytes; nothing when it is not a regular file that can be
// opened for reading.
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit = kMaxReadBytes);

// Up to `count` lines from the top of a text, line ends ("\n" or "\r\n") taken off and each
// line cut to kMaxLineLength characters.
std::vector<std::string> splitLines(std::string_view text, std::size_t count);

// Up to `count` lines from the top of a text file, line ends taken off and each line cut to
// kMaxLineLength characters; nothing when the file cannot be read as above.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file, std::size_t count);

// Writes the whole file: first to a temporary file beside it, then renamed over it, so an
// interrupted write never leaves a half-written file. False when it cannot be written.
bool writeTextFile(const std::filesystem::path& file, const std::string& text);

// Writes several files as one: every text goes to a temporary first, and the files are
// replaced only when all temporaries are written. On failure only temporaries are removed
// and every file that was there stays as it was.
bool writeTextFiles(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

}  // namespace tk
