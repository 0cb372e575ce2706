#pragma once
// The 44 skills in skill-number order with their key abilities and the classes that have
// each as a class skill.

#include <array>
#include <string_view>

#include "rules/rules_tables.h"

namespace qelm {

struct SkillEntry {
    std::string_view name;
    std::string_view keyAbility;  // "Str", "Dex", "Con", "Int", "Wis" or "Cha"
    // Codes of the classes that have the skill as a class skill, in the per-class order:
    // b Barbarian, a Bard, c Cleric, d Druid, f Fighter, m Monk, p Paladin, r Ranger,
    // g Rogue, s Sorcerer, w Wizard.
    std::string_view classCodes;
};

extern const std::array<SkillEntry, kSkillCount> kSkillTable;

// The class names in the order the level-up worksheet offers them.
extern const std::array<std::string_view, kClassCount> kClassNames;

}  // namespace qelm
