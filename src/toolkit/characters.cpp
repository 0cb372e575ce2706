/*
 * Decodes UTF-8 by hand and sorts code points into visible and hidden. characterStarts steps
 * through a text with decodeUtf8, while isVisibleCharacter takes an already decoded code point.
 */
#include "toolkit/characters.h"

#include <algorithm>
#include <iterator>

namespace tk::characters {

namespace {

// Both ends belong to the run; the search below needs runs sorted and not overlapping.
struct Run {
    char32_t first, last;
};
// The runs of code points that are not visible characters, in order.
constexpr Run kHiddenRuns[] = {
#include "toolkit/visible_table.inc"
};

}  // namespace

std::optional<Decoded> decodeUtf8(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return std::nullopt;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u, least = 0x10000;
    else return std::nullopt;
    // Cannot wrap, as pos is below the size; keeps byte(k) inside the text.
    if (text.size() - pos < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0u) != 0x80u) return std::nullopt;
        // For C3 A9, code goes from 3 to (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byte(k) & 0x3Fu);
    }
    // E0 80 80 gives 0, below its least 0x800, so it is refused as overlong.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return Decoded{code, length};
}

std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        const auto decoded = decodeUtf8(text, pos);
        // A malformed byte advances by one, so the loop ends.
        pos += decoded ? decoded->length : 1;
    }
    return starts;
}

bool isVisibleCharacter(char32_t code) {
    // Finds the first run starting after code; only the run before it can hold code.
    auto run = std::upper_bound(std::begin(kHiddenRuns), std::end(kHiddenRuns), code,
                                [](char32_t c, const Run& r) { return c < r.first; });
    return run == std::begin(kHiddenRuns) || code > std::prev(run)->last;
}

std::string lowerCaseLetters(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerCaseLetter);
    return out;
}

}  // namespace tk::characters
