#pragma once
// The rows of the rules that change while a character is built belong to the character: its
// copy of the per-class weapon proficiency rows (a bard's bonus martial weapon, a War cleric's
// deity weapon and the proficiency feats set entries in them) and the classes the level-up
// worksheet still offers it (the classes it holds are taken out). Both start from the constant
// rules tables, so New Character, which gives the next character a fresh state, puts them back.

#include <string>
#include <vector>

#include "rules/rules_tables.h"

namespace qelm {

struct RulesRows {
    PerClass<WeaponRow> weaponProficiencyByClass = rulesTables().weaponProficiencyAtStart;  // 1 proficient
    std::vector<std::string> classNames = rulesTables().classNamesAtStart;
    friend bool operator==(const RulesRows&, const RulesRows&) = default;
};

}  // namespace qelm
