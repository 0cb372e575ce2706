#pragma once
// The armour class of the pieces a character wears: the armour shop works it out when a piece
// is equipped or sold, and Step Five when the shop has left none.

namespace qelm {

struct ArmorSlot;
struct CharacterState;
struct Session;

// The pieces worn: the first armour slot marked primary armour, and the first marked primary
// shield; nullptr where none is.
struct WornArmor {
    const ArmorSlot* armor = nullptr;
    const ArmorSlot* shield = nullptr;
};

// Works out the armour class of the worn pieces: the primary armour's and shield's bonuses,
// the Dexterity modifier up to the armour's maximum (a negative one always counts), the size
// bonus and, for a Monk, the Wisdom modifier. Writes `primaryArmorBonus`,
// `primaryShieldBonus`, `acDexBonus`, `acBonusSum`, `armorClass` and `armorAndShieldBonus`,
// so that the sheet's line (total, armour and shield, Dex, size) adds up.
WornArmor recomputeArmorClass(const Session& session, CharacterState& ch);

}  // namespace qelm
