// Fuzz target: the rule that turns a character's name into the name of its sheet pages.
// Whatever the name, the stem is the name with some of its characters (or stray bytes) each
// replaced by one "_": every letter, mark, number, punctuation, symbol and plain space stays,
// apart from the separators and the characters some platforms refuse and a leading dot or
// dash; nothing else stays. The stem is well-formed UTF-8 holding no control, format,
// bidirectional, zero-width, separator, private-use or unassigned character, each page's name
// is one file name in the sheet folder, and the rule gives the same stem every time.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet_writer.h"
#include "toolkit/characters.h"

namespace {

// The units of a text: each well-formed character, or one byte that is not.
std::vector<std::string_view> units(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = tk::decodeUtf8(text, pos);
        const std::size_t length = decoded ? decoded->length : 1;
        out.push_back(text.substr(pos, length));
        pos += length;
    }
    return out;
}

// Characters no stem may hold, listed here apart from the rule's own table.
bool plainlyHostile(char32_t c) {
    constexpr std::u32string_view kRefused = U"/\\:*?\"<>|";
    return c < 0x20 || (c >= 0x7f && c <= 0xa0) || c == 0xad || c == 0x61c || c == 0x180e ||
           (c >= 0x2000 && c <= 0x200f) || (c >= 0x2028 && c <= 0x202f) || (c >= 0x205f && c <= 0x206f) ||
           c == 0x3000 || c == 0xfeff || (c >= 0xfff9 && c <= 0xfffb) || (c >= 0xd800 && c <= 0xf8ff) ||
           (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe || (c >= 0xe0000 && c <= 0xe007f) || c >= 0xf0000 ||
           kRefused.find(c) != std::u32string_view::npos;
}

bool keptByTheRule(char32_t c) {
    constexpr std::u32string_view kRefused = U"/\\:*?\"<>|";
    return tk::isVisibleCharacter(c) && kRefused.find(c) == std::u32string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::string stem = qelm::sheetFileStem(name);
    if (qelm::sheetFileStem(name) != stem) std::abort();  // the same name, the same file

    // Well-formed UTF-8 of allowed characters only, and not a hidden file nor an option.
    for (std::size_t pos = 0; pos < stem.size();) {
        const auto decoded = tk::decodeUtf8(stem, pos);
        if (!decoded || plainlyHostile(decoded->code) || !keptByTheRule(decoded->code)) std::abort();
        pos += decoded->length;
    }
    if (stem.starts_with('.') || stem.starts_with('-')) std::abort();

    // Unit by unit: kept as it was, or one "_" for a unit the rule refuses or a leading dot or dash.
    const auto in = units(name), out = units(stem);
    if (in.size() != out.size()) std::abort();
    bool leading = true;
    for (std::size_t k = 0; k < in.size(); ++k) {
        const auto decoded = tk::decodeUtf8(in[k], 0);
        const bool allowed = decoded && keptByTheRule(decoded->code);
        const bool leadingMark = (leading && in[k] == ".") || (k == 0 && in[k] == "-");
        if (in[k] != ".") leading = false;
        if (allowed && !leadingMark ? out[k] != in[k] : out[k] != "_") std::abort();
    }

    const std::filesystem::path folder = "/sheets";
    for (const char* page : {"1page1.txt", "12page3.txt"}) {
        const std::filesystem::path file = folder / (stem + page);
        if (file.parent_path() != folder || file.filename() == "." || file.filename() == "..") std::abort();
    }
    return 0;
}
