#pragma once
// Filling the program's printf-like text patterns: "%d" a whole number in decimal (a minus
// sign when negative, no padding), "%s" a text unchanged or a one-letter code.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qelm {

struct FormatValue {
    FormatValue(int number) : text(std::to_string(number)) {}   // NOLINT(google-explicit-constructor)
    FormatValue(char code) : text(1, code) {}                   // NOLINT(google-explicit-constructor)
    FormatValue(std::string_view value) : text(value) {}        // NOLINT(google-explicit-constructor)
    FormatValue(std::string value) : text(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    FormatValue(const char* value) : text(value) {}             // NOLINT(google-explicit-constructor)
    std::string text;
};

// The pattern with each "%d" and "%s" replaced, in order, by the next value's text.
std::string fill(std::string_view pattern, std::initializer_list<FormatValue> values);

}  // namespace qelm
