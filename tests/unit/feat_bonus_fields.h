#pragma once
// The fields a feat's bonus may change (kFeatBonuses), to compare what a window did with what
// the shared rows say.

#include <ostream>
#include <span>

#include "character/feat_effects.h"

namespace qelm::testing {

struct BonusFields {
    int initiative, fortitude, reflex, will, hitPoints, toughnessHitPoints, quickens;
    Table1<int, 18> armour;
    friend bool operator==(const BonusFields&, const BonusFields&) = default;
    friend std::ostream& operator<<(std::ostream& out, const BonusFields& b) {
        out << "initiative " << b.initiative << ", saves " << b.fortitude << "/" << b.reflex << "/" << b.will
            << ", hit points " << b.hitPoints << " + " << b.toughnessHitPoints << ", quickens " << b.quickens
            << ", armour ";
        for (int k = 1; k <= 18; ++k) out << b.armour[k];
        return out;
    }
};

inline BonusFields bonusFields(const CharacterState& ch) {
    return {ch.combat.initiative,        ch.combat.fortitudeSave,      ch.combat.reflexSave,
            ch.combat.willSave,          ch.combat.hitPoints,          ch.laterClasses.toughnessHitPoints,
            ch.spells.quickensAvailable, ch.gear.armorProficiencyFlags};
}

// The fields after the feat's bonus with these departures.
inline BonusFields withBonus(CharacterState ch, Feat feat, std::span<const FeatBonus> departures = {}) {
    applyFeatBonus(ch, feat, departures);
    return bonusFields(ch);
}

}  // namespace qelm::testing
