#pragma once
// The armour class of the pieces a character wears, one rule for the armour shop (when a piece
// is equipped or sold), Step Five (when the shop has left none) and Generate!.

#include "rules/armor_table.h"
#include "rules/race_class_identity.h"

namespace qelm {

struct ArmorSlot;
struct CharacterState;
struct Session;

// A piece worn, as the armour class counts it.
struct WornPiece {
    int armorBonus = 0;
    int dexLimit = kNoDexLimit;  // dexLimitOf the piece
};

// The figures of the sheet's armour class line (total, armour and shield, Dexterity; the size
// is the race's own).
struct ArmorClassFigures {
    int armorAndShieldBonus = 0;
    int dexBonus = 0;
    int armorClass = 0;
};

namespace armor_class {
// The armour class of the pieces worn (nullptr where none is): the armour's and the shield's
// bonuses, the Dexterity modifier up to the smallest limit of the pieces (a negative one
// always counts), the size bonus and, for a Monk, the Wisdom modifier when it is positive. The
// total counts every figure its line prints.
ArmorClassFigures armorClassOf(const WornPiece* armor, const WornPiece* shield, const Session& session,
                               ClassCode classCode, int sizeModifier);

// The pieces worn: the first armour slot marked primary armour, and the first marked primary
// shield; nullptr where none is.
struct WornArmor {
    const ArmorSlot* armor = nullptr;
    const ArmorSlot* shield = nullptr;
};

// The pieces the character wears: the first armour slot marked primary armour, and the first
// marked primary shield.
WornArmor wornArmor(const CharacterState& ch);
// The armour class of the pieces the character wears, by armorClassOf.
ArmorClassFigures wornArmorClass(const Session& session, const CharacterState& ch);

// Works out the armour class of the worn pieces by armorClassOf. Writes `primaryArmorBonus`,
// `primaryShieldBonus`, `acDexBonus`, `acBonusSum`, `armorClass` and `armorAndShieldBonus`,
// so that the sheet's line (total, armour and shield, Dex, size) adds up.
WornArmor recomputeArmorClass(const Session& session, CharacterState& ch);
}  // namespace armor_class
using armor_class::armorClassOf, armor_class::WornArmor, armor_class::wornArmor, armor_class::wornArmorClass,
    armor_class::recomputeArmorClass;

}  // namespace qelm
