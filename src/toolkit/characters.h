#pragma once
// Characters of UTF-8 texts: decoding one, and the kinds the program's rules tell apart.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// One character decoded from UTF-8 at `pos`: its code point and its length in bytes. Nothing
// when the byte there starts no well-formed sequence (a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate or a value above U+10FFFF).
struct Decoded {
    char32_t code;
    std::size_t length;
};

namespace characters {
std::optional<Decoded> decodeUtf8(std::string_view text, std::size_t pos);

// Where each character of a UTF-8 text begins, in bytes: a byte that starts no well-formed
// sequence is a character of its own. As many entries as the text has characters.
std::vector<std::size_t> characterStarts(std::string_view text);

// A letter, mark, number, punctuation or symbol, or the plain space; not a control, a format
// character (bidirectional and zero-width controls, the byte-order mark), another space or
// separator, a surrogate, a private-use or an unassigned code point.
bool isVisibleCharacter(char32_t code);

// A letter A to Z in lower case; any other byte as it is. An edit that turns letters to lower
// case (ES_LOWERCASE) keeps what is typed into it so, and the DM's password is compared so.
constexpr char lowerCaseLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string lowerCaseLetters(std::string_view text);

// A control character: C0 (below U+0020), DEL or C1 (U+0080 to U+009F).
constexpr bool isControlCharacter(char32_t code) { return code < 0x20 || (code >= 0x7f && code <= 0x9f); }
}  // namespace characters
using characters::decodeUtf8, characters::characterStarts, characters::isVisibleCharacter, characters::lowerCaseLetter,
    characters::lowerCaseLetters, characters::isControlCharacter;

}  // namespace tk
