/*
 * Reads a control's text as a double, cuts a double to an int and prints a double in short form.
 * toNumber first drops blanks, then peels signs, currency, percent and base marks off the ends in
 * a fixed order, and sums what remains digit by digit. The functions share no state.
 */
#include "toolkit/number.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tk::number {
namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    // 99 is above every base, so the digit loop's range test also turns away characters that are
    // no digit.
    return 99;
}

// Currency signs: the dollar and, in UTF-8, pound, yen and euro.
constexpr std::string_view kCurrency[] = {"$", "\xC2\xA3", "\xC2\xA5", "\xE2\x82\xAC"};
constexpr std::string_view kCent = "\xC2\xA2";

}  // namespace

double toNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '_') s += c;
    std::string_view v(s);

    bool negative = false, signSeen = false;
    auto takeSign = [&](char c) {
        // Only one sign is taken in all; a second stays in the text and makes the value 0, as in
        // "-5-".
        if (signSeen || (c != '-' && c != '+')) return false;
        signSeen = true;
        negative = c == '-';
        return true;
    };
    if (!v.empty() && takeSign(v.front())) v.remove_prefix(1);
    for (std::string_view sign : kCurrency) {
        if (v.starts_with(sign)) {
            v.remove_prefix(sign.size());
            break;
        }
    }
    // Looked for again after the currency sign, so "-$5" and "$-5" both give -5.
    if (!v.empty() && takeSign(v.front())) v.remove_prefix(1);
    if (!v.empty() && takeSign(v.back())) v.remove_suffix(1);
    bool percent = false;
    if (v.ends_with('%')) {
        percent = true;
        v.remove_suffix(1);
    }
    if (v.ends_with(kCent)) v.remove_suffix(kCent.size());
    // A sign may have stood behind the percent or cent sign: "5-%" gives -0.05.
    if (!v.empty() && takeSign(v.back())) v.remove_suffix(1);

    int base = 10;
    if (!v.empty() && (v.front() == '#' || v.front() == '@' || v.front() == '!')) {
        base = v.front() == '#' ? 16 : v.front() == '@' ? 8 : 2;
        v.remove_prefix(1);
    }

    // The digits are read here rather than by std::from_chars: the rule takes a fraction in
    // base 2, 8 and 16 too, and sums it digit by digit.
    double value = 0.0, scale = 1.0;
    bool fraction = false;
    for (char c : v) {
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        int d = digitValue(c);
        if (d >= base) return 0.0;
        if (fraction) {
            // "!1.01" adds 0 * 0.5, then 1 * 0.25, to 1 and gives 1.25.
            scale /= base;
            value += d * scale;
        } else {
            value = value * base + d;
        }
    }
    if (percent) value /= 100.0;
    return negative ? -value : value;
}

int toWhole(double value) {
    if (std::isnan(value)) return 0;
    double cut = std::trunc(value);
    // Converting a double outside the int range is undefined, so both ends are settled before the
    // cast.
    if (cut >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (cut <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

std::string formatG(double value) {
    // Negative zero equals 0.0 too, so it shows as "0" and not "-0".
    if (value == 0.0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

}  // namespace tk::number
