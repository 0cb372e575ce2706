/*
 * Writes a starting character's class feats, armour and weapon proficiencies into the character's
 * own records. Weapon choices change the weapon rows held in `rulesRows`, so they affect this
 * character rather than the shared rules tables.
 */
#include "character/class_feats.h"

#include <string>

#include "rules/domains.h"
#include "rules/races.h"
#include "rules/weapons.h"

namespace qelm {

void giveClassFeats(CharacterState& ch, const ClassRow& c, int monkBonusFeat, bool warDomain) {
    const AutomaticFeats feats = automaticFeats(c, monkBonusFeat, warDomain);
    int slot = 0;
    for (const AutoFeat& feat : feats.inSlotOrder()) {
        // Slots count from 1, so the counter is raised before use and ends as the number of feats
        // given.
        FeatSlot& s = ch.feats.featSlots[++slot];
        s.name = std::string(feat.name);
        s.code = feat.code;
        ch.feats.featFlags[feat.flag] = 1;
    }
    ch.feats.featsTaken = slot;
    ch.feats.featsToChoose = raceBonusFeats(ch.identity.race()) + feats.toChoose;
    // Every armour flag is overwritten, so armour gained earlier through applyFeatBonus would be
    // lost if this ran afterwards.
    for (int k = 1; k <= static_cast<int>(ch.gear.armorProficiencyFlags.size()); ++k)
        ch.gear.armorProficiencyFlags[k] = hasArmour(c.armourProficiencies, k) ? 1 : 0;
}

bool hasWarDomain(const CharacterState& ch) {
    return ch.classes.domainCode1 == kWarDomain || ch.classes.domainCode2 == kWarDomain;
}

void takeBardWeapon(CharacterState& ch, int row) {
    WeaponRow& weapons = ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard];
    // Clearing the whole group first lets a changed choice replace the old one. Row 1 then reads
    // index 0 of the list.
    for (int weapon : kBardWeapons) weapons[weapon] = 0;
    if (row >= 1 && row <= static_cast<int>(kBardWeapons.size()))
        weapons[kBardWeapons[static_cast<std::size_t>(row - 1)]] = 1;
}

void takeDeityWeapon(CharacterState& ch, int row) {
    const int weapon = kMartialWeapons.atRow(row);
    // Weapon 0 stands for no weapon, and returning here leaves both tables untouched.
    if (weapon == 0) return;
    ch.feats.weaponFocusFlags[weapon] = 1;
    ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric][weapon] = 1;
}

}  // namespace qelm
