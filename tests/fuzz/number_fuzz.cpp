// Fuzz target: the toolkit's reading of a control's text as a number.
// Whatever the text, the reading ends, gives no NaN, ignores blanks, tabs and "_" wherever
// they stand, and its whole value and its shown form are made without undefined behaviour.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = tk::toNumber(text);
    if (std::isnan(value)) std::abort();

    std::string bare;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '_') bare += c;
    const double again = tk::toNumber(bare);
    if (!(again == value)) std::abort();

    const int whole = tk::toWhole(value);
    if (std::isfinite(value) && std::fabs(value) < 2e9 && whole != static_cast<int>(std::trunc(value))) std::abort();
    if (tk::formatG(value).empty()) std::abort();
    return 0;
}
