#pragma once
// Filling the program's printf-like text patterns: "%d" a whole number in decimal (a minus
// sign when negative, no padding), "%s" a text unchanged or a one-letter code.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qelm {

// A value a format fills in, made from any of these without a cast.
struct FormatValue {
    FormatValue(int number) : text(std::to_string(number)) {}
    FormatValue(char code) : text(1, code) {}
    FormatValue(std::string_view value) : text(value) {}
    FormatValue(std::string value) : text(std::move(value)) {}
    FormatValue(const char* value) : text(value) {}
    std::string text;
};

// The pattern with each "%d" and "%s" replaced, in order, by the next value's text.
std::string fill(std::string_view pattern, std::initializer_list<FormatValue> values);

}  // namespace qelm
