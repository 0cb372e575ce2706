#pragma once
// Names of the Character Preview's cells that are filled row by row.

#include <string_view>

namespace qelm::preview {

enum class SkillCell { Name, Ability, Ranks, Misc, Total };
enum class WeaponCell { Name, Attack, Damage, Critical };

inline constexpr int kSkillRows = 16;
inline constexpr int kWeaponRows = 4;

// "previewSkillRow3MiscText": skill row 1 to 16 from the top.
std::string_view skillCell(int row, SkillCell cell);
// "previewWeapon2DamageText": weapon row 1 to 4 from the top.
std::string_view weaponCell(int row, WeaponCell cell);

}  // namespace qelm::preview
