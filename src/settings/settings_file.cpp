/*
 * Reads the leading lines of a small text file, and replaces a file whole by filling a scratch
 * file beside it and renaming that over the target.
 */
#include "settings/settings_file.h"

#include <fstream>
#include <system_error>

namespace qelm {

std::optional<std::vector<std::string>> readFirstLines(const std::filesystem::path& file, int count) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < count && std::getline(in, line)) {
        // The stream is binary and getline drops only the "\n", so the "\r" of a "\r\n" is still
        // there to remove.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (in.bad()) return std::nullopt;
    return lines;
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::path scratch = file;
    scratch += ".new";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Flushing brings out a write error such as a full disk while the old file is still in
        // place.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(scratch, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(scratch, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(scratch, ignored);
        return false;
    }
    return true;
}

}  // namespace qelm
