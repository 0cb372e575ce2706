/*
 * Applies a feat's immediate effects by looking up its row in small constant tables.
 */
#include "character/feat_effects.h"

#include <algorithm>

namespace qelm::feat_effects {

namespace {

const FeatBonus* rowOf(std::span<const FeatBonus> rows, Feat feat) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const FeatBonus& b) { return b.feat == feat; });
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

void applyFeatBonus(CharacterState& ch, Feat feat, std::span<const FeatBonus> departures) {
    const FeatBonus* bonus = rowOf(departures, feat);
    // A departure replaces the shared row whole. With the worksheet's rows, Toughness raises only
    // `toughnessHitPoints`, and Quicken Spell, having no counter, changes nothing.
    if (!bonus) bonus = rowOf(kFeatBonuses, feat);
    if (!bonus) return;
    // Each call adds the amount again, so a feat must be applied once per time it is taken.
    if (bonus->counter) ch->*bonus->counter += bonus->amount;
    // A row without armour has firstArmour 0 and skips the loop; medium armour sets flags 5 to 8.
    for (int a = bonus->firstArmour; a >= 1 && a <= bonus->lastArmour; ++a) ch.gear.armorProficiencyFlags[a] = 1;
}

const PerWeaponFeat* findPerWeaponFeat(Feat feat) {
    auto row = std::find_if(std::begin(kPerWeaponFeats), std::end(kPerWeaponFeats),
                            [&](const PerWeaponFeat& p) { return p.feat == feat; });
    return row == std::end(kPerWeaponFeats) ? nullptr : &*row;
}

void addSpellMasteries(const Session& session, CharacterState& ch) {
    // A modifier of -1 or 0 still adds 1, and +3 adds 3.
    ch.spells.masteriesAvailable += std::max(session.abilityModifiers.int_, 1);
}

}  // namespace qelm::feat_effects
