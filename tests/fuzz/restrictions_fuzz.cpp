// Fuzz target: the reader of the DM restrictions file "prefer.vgf".
// Whatever the file holds, every value read lies within the limit either side of 0, the values
// fit the record's whole-number fields, and the arithmetic the steps do on them cannot
// overflow.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "character/state.h"
#include "settings/dm_restrictions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int count : {6, 7, 8}) {
        const auto values = qelm::restrictionValuesFromText(text, count);
        qelm::DmRestrictions r;
        for (int line = 1; line <= qelm::kRestrictionLines; ++line) {
            const double v = values[static_cast<std::size_t>(line - 1)];
            if (std::isnan(v) || std::abs(v) > qelm::kRestrictionLimit) std::abort();
            if (line > count && v != qelm::kRestrictionDefaults[static_cast<std::size_t>(line - 1)]) std::abort();
            qelm::setRestrictionValue(r, line, v);
        }
        // What the steps compute from them (under the sanitisers any overflow stops here).
        volatile int sums[] = {r.maxRanksPerSkill + 20 - 1,       r.pointPool - 200,
                               (r.extraGold + 6 * 4 * 10) * 100,  r.maxAbilityScore + 45,
                               (r.maxAbilityScore + 45) / 2 * 20, r.maxRerolls - 1};
        (void)sums;
        const std::string written = qelm::formatRestrictions(r);
        if (qelm::restrictionValuesFromText(written, 8) != [&] {
                std::array<double, qelm::kRestrictionLines> held{};
                for (int line = 1; line <= qelm::kRestrictionLines; ++line)
                    held[static_cast<std::size_t>(line - 1)] = qelm::restrictionValue(r, line);
                return held;
            }())
            std::abort();  // what is saved reads back the same
    }
    return 0;
}
