#pragma once
// Small text files: the settings files and the sheet pages.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// The process's current folder, where the program was started.
std::filesystem::path currentFolder();

// Up to `count` lines from the top of a text file, line ends taken off; nothing when the
// file cannot be opened.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file, std::size_t count);

// Writes the whole file: first to a temporary file beside it, then renamed over it, so an
// interrupted write never leaves a half-written file. False when it cannot be written.
bool writeTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace tk
