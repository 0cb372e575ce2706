#pragma once
// The sizes of the rules tables.

namespace qelm {

inline constexpr int kSkillCount = 44;
inline constexpr int kFeatCount = 114;
inline constexpr int kWeaponCount = 68;
inline constexpr int kBardSpellCount = 164;
inline constexpr int kArcaneSpellCount = 371;
inline constexpr int kSchoolCount = 8;
inline constexpr int kUnusualCharacteristicCount = 203;

}  // namespace qelm
