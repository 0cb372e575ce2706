#include "rules/weapons.h"

namespace qelm {

const std::array<WeaponClass, 6> kWeaponClasses = {{
    {"Simple Weapons (Melee)", 1, 12},
    {"Simple Weapons (Ranged)", 13, 17},
    {"Martial Weapons (Melee)", 18, 44},
    {"Martial Weapons (Ranged)", 45, 48},
    {"Exotic Weapons (Melee)", 49, 63},
    {"Exotic Weapons (Exotic)", 64, 68},
}};

}  // namespace qelm
