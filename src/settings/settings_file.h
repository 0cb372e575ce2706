#pragma once
// The small settings files of the working folder: read a file's first lines, and replace a
// file as a whole so that a failed write never leaves half a file behind.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// The first `count` lines of the file, each without its line end ("\n" or "\r\n"); fewer when
// the file is shorter. Nothing when the file is missing or cannot be read.
std::optional<std::vector<std::string>> readFirstLines(const std::filesystem::path& file, int count);

// Writes `content` as the whole new content of the file: it goes to a scratch file beside it,
// which then takes the file's place. False, with the old file untouched, when that fails.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace qelm
