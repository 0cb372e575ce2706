#pragma once
// Names of the Character Preview's cells that are filled row by row.

#include <string_view>

namespace qelm::preview {

enum class SkillCell { Name, Ability, Ranks, Misc, Total };
enum class WeaponCell { Name, Attack, Damage, Critical };

inline constexpr int kSkillRows = 16;
inline constexpr int kWeaponRows = 4;

}  // namespace qelm::preview

// Made where the window's controls are (sheet/preview_window.cpp).
namespace qelm::preview_window {
// "previewSkillRow3MiscText": skill row 1 to 16 from the top.
std::string_view skillCell(int row, preview::SkillCell cell);
// "previewWeapon2DamageText": weapon row 1 to 4 from the top.
std::string_view weaponCell(int row, preview::WeaponCell cell);
}  // namespace qelm::preview_window

namespace qelm::preview {
using preview_window::skillCell, preview_window::weaponCell;
}
