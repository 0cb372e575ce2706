#pragma once
// The feat table of the Feats window: the 85 feats of its feat list in list order (a feat's
// position is its feat code), the prerequisite lines each shows and the target list each
// prepares. What each feat requires is in rules/feat_requirements.h.

#include <array>
#include <string_view>

#include "rules/feat_identity.h"
#include "rules/rules_tables.h"

namespace qelm {

enum class TargetList {
    None,
    WeaponGroup,     // fills "Select Weapon Proficiency" with the feat's weapon group
    SkillSlots,      // fills "Select skill for focus" with the names of skill slots 1 to 16
    WeaponsWhenMet,  // enables "Select Weapon Proficiency" as it is, when the feat is met
};

struct FeatRow {
    std::string_view name;  // the feat list's text
    std::string_view line1{}, line2{};
    TargetList target = TargetList::None;
    int firstWeapon = 0, lastWeapon = 0;  // the weapon group, by weapon number
};

namespace feat_list {
extern const std::array<FeatRow, kListedFeatCount> kFeatRows;

// The row of feat code 1..85.
const FeatRow& featRow(int code);

// The position in the rules tables' feat names of the feat that list entry `code` names (the
// two tables spell four feats differently); 0 when there is none.
int featNameNumber(const RulesTables& rules, int code);
}  // namespace feat_list
using feat_list::kFeatRows, feat_list::featRow, feat_list::featNameNumber;

}  // namespace qelm
