#pragma once
// The 44 skills in skill-number order with their key abilities; a class's row names its class
// skills (class_table.h).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "rules/rule_counts.h"

namespace qelm {

struct SkillEntry {
    std::string_view name;
    std::string_view keyAbility;  // "Str", "Dex", "Con", "Int", "Wis" or "Cha"
};

inline constexpr std::array<SkillEntry, kSkillCount> kSkillTable = {{
    {"Appraise", "Int"},
    {"Balance", "Dex"},
    {"Bluff", "Cha"},
    {"Climb", "Str"},
    {"Concentration", "Con"},
    {"Craft", "Int"},
    {"Decipher Script", "Int"},
    {"Diplomacy", "Cha"},
    {"Disable Device", "Int"},
    {"Disguise", "Cha"},
    {"Escape Artist", "Dex"},
    {"Forgery", "Int"},
    {"Gather Information", "Cha"},
    {"Handle Animal", "Cha"},
    {"Heal", "Wis"},
    {"Hide", "Dex"},
    {"Intimidate", "Cha"},
    {"Jump", "Str"},
    {"Knowledge (arcana)", "Int"},
    {"Knowledge (architecture and engineering)", "Int"},
    {"Knowledge (dungeoneering)", "Int"},
    {"Knowledge (geography)", "Int"},
    {"Knowledge (history)", "Int"},
    {"Knowledge (local)", "Int"},
    {"Knowledge (nature)", "Int"},
    {"Knowledge (nobility and royalty)", "Int"},
    {"Knowledge (religion)", "Int"},
    {"Knowledge (the planes)", "Int"},
    {"Listen", "Wis"},
    {"Move Silently", "Dex"},
    {"Open Lock", "Dex"},
    {"Perform", "Cha"},
    {"Profession", "Wis"},
    {"Ride", "Dex"},
    {"Search", "Int"},
    {"Sense Motive", "Wis"},
    {"Sleight of Hand", "Dex"},
    {"Spellcraft", "Int"},
    {"Spot", "Wis"},
    {"Survival", "Wis"},
    {"Swim", "Str"},
    {"Tumble", "Dex"},
    {"Use Magic Device", "Cha"},
    {"Use Rope", "Dex"},
}};

// The skill number (1..44) of a skill's exact name; 0 for any other text.
constexpr int skillNumber(std::string_view name) {
    for (std::size_t k = 0; k < kSkillTable.size(); ++k)
        if (kSkillTable[k].name == name) return static_cast<int>(k) + 1;
    return 0;
}

// A set of skills: bit k for skill number k.
using SkillSet = std::uint64_t;
static_assert(kSkillCount < 64, "a skill set holds every skill number");
constexpr bool holdsSkill(SkillSet set, int skill) {
    return skill >= 1 && skill <= kSkillCount && ((set >> skill) & 1u);
}

// The set of the named skills; a name the skill table lacks stops the build.
consteval SkillSet skillSet(std::initializer_list<std::string_view> names) {
    SkillSet set = 0;
    for (std::string_view name : names) {
        const int k = skillNumber(name);
        if (k == 0) throw "a class skill the skill table does not hold";
        set |= SkillSet{1} << k;
    }
    return set;
}

}  // namespace qelm
