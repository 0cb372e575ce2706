#pragma once
// The spell lists of the arcane casters and the eight schools of magic.

#include <array>
#include <string_view>
#include <vector>

#include "rules/rules_tables.h"

namespace qelm {

// The bard spells of one level, alphabetically.
struct BardSpellLevel {
    int level;
    std::vector<std::string_view> names;
};
extern const std::vector<BardSpellLevel> kBardSpells;

// The sorcerer and wizard spells of one level and school; levels ascend, and within a level
// the schools run Abjuration .. Transmutation, then Universal.
struct ArcaneSpellGroup {
    int level;
    std::string_view school;
    std::vector<std::string_view> names;
};
extern const std::vector<ArcaneSpellGroup> kArcaneSpells;

extern const std::array<std::string_view, kSchoolCount> kSpellSchools;

// The bard cantrip a first-level bard is not offered, and the school text of a bard cantrip.
inline constexpr std::string_view kBardCantripLeftOut = "Know Direction";
inline constexpr std::string_view kBardCantripSchool = "Cantrip";
inline constexpr std::string_view kBardClassTag = "Bard";

}  // namespace qelm
