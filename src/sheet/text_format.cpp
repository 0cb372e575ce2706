/*
 * Builds a text in one pass over a pattern, putting the next value's ready-made text at each "%d"
 * or "%s" and copying other characters as they are.
 */
#include "sheet/text_format.h"

namespace qelm {

std::string fill(std::string_view pattern, std::initializer_list<FormatValue> values) {
    std::string out;
    out.reserve(pattern.size() + 16);
    const FormatValue* next = values.begin();
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] == '%' && k + 1 < pattern.size() && (pattern[k + 1] == 'd' || pattern[k + 1] == 's')) {
            // With no values left the marker is dropped; surplus values are ignored.
            if (next != values.end()) out += (next++)->text;
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

}  // namespace qelm
