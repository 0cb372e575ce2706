#include "character/final_statistics.h"

#include <string>
#include <string_view>

#include "character/armor_class.h"
#include "character/session.h"
#include "character/state.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"

namespace qelm::final_statistics {

namespace {

// The level-1 bonus spell of a casting total: 1 from 12, one more every 8 points.
int bonusSpells(int castingTotal) { return castingTotal < 12 ? 0 : (castingTotal - 4) / 8; }

// The key ability of a skill slot by the second letter of its text ("Str", "Dex", ...): the
// ability's number, 0 for anything else.
int keyAbilityNumber(const std::string& keyAbility) {
    if (keyAbility.size() < 2) return 0;
    constexpr std::string_view kSecondLetters = "teonih";  // Str Dex Con Int Wis Cha
    auto k = kSecondLetters.find(keyAbility[1]);
    return k == std::string_view::npos ? 0 : static_cast<int>(k) + 1;
}

// The marks go by the weapon number each slot got when it was filled, not by its name: the
// shop sells some weapons under other names than the weapon table's ("Shortsword").
void markWeapons(CharacterState& ch) {
    auto mark = [&](int WeaponSlot::*flag, WeaponRow& marks) {
        for (const WeaponSlot& slot : ch.gear.weaponSlots)
            if (slot.*flag == 1 && slot.weaponNumber >= 1 && slot.weaponNumber <= kWeaponCount)
                marks[slot.weaponNumber] = 1;
    };
    mark(&WeaponSlot::hasFocus, ch.feats.weaponFocusFlags);
    mark(&WeaponSlot::hasFinesse, ch.feats.weaponFinesseFlags);
}

void raiseSaves(const Session& session, CharacterState& ch) {
    // The class's base saves at first level; a code of no class has none.
    if (const ClassRow* c = classRow(ch.classes.firstClass())) {
        ch.combat.fortitudeSave += levelOneSave(c->fortitude);
        ch.combat.reflexSave += levelOneSave(c->reflex);
        ch.combat.willSave += levelOneSave(c->will);
    }
    ch.combat.fortitudeSave += session.abilityModifiers.con;
    ch.combat.reflexSave += session.abilityModifiers.dex;
    ch.combat.willSave += session.abilityModifiers.wis;
}

}  // namespace

void setSpellsPerDay(const Session& session, CharacterState& ch) {
    const ClassRow* c = classRow(ch.classes.firstClass());
    if (!c || !c->spellsPerDay) return;
    const ClassSpellsPerDay& caster = *c->spellsPerDay;
    const int bonus = caster.castingAbility ? bonusSpells(session.abilityTotals[caster.castingAbility]) : 0;
    ch.spells.spellsPerDay.level0 = caster.level0;
    ch.spells.spellsPerDay.level1 = caster.level1 + bonus;
}

void deriveFinalStatistics(const Session& session, CharacterState& ch, ArmorClassDefault armorClassDefault) {
    markWeapons(ch);

    ch.combat.meleeAttackBonus = ch.combat.baseAttackBonus + session.abilityModifiers.str;
    ch.combat.rangedAttackBonus = ch.combat.baseAttackBonus + session.abilityModifiers.dex;

    // The saves are raised on the character's first Step Five only.
    const bool raise = ch.combat.savesRaised == 0;
    if (raise) raiseSaves(session, ch);

    for (int k = 1; k <= 16; ++k) {
        SkillSlot& s = ch.skills.skillSlots[k];
        if (int ability = keyAbilityNumber(s.keyAbility)) s.abilityModifier = session.abilityModifiers[ability];
    }
    for (int k = 1; k <= 16; ++k) {
        SkillSlot& s = ch.skills.skillSlots[k];
        s.total = s.ranks + s.abilityModifier + (s.hasFocus == 1 ? 2 : 0);
    }

    setSpellsPerDay(session, ch);

    // An armour class the armour shop worked out stays. Step Five works out one the shop left
    // unset (nothing worn, or the last piece sold) the way the shop does, so that the armour,
    // Dexterity and size figures printed beside it are the ones it counts.
    if (ch.combat.armorClass == 0) {
        if (armorClassDefault == ArmorClassDefault::WornArmor) recomputeArmorClass(session, ch);
        else ch.combat.armorClass = 10 + session.abilityModifiers.dex;
    }
    if (raise) raiseSavesByRace(ch);
    ch.combat.savesRaised = 1;

    ch.combat.baseAttackBonuses[1] = levelOneBaseAttack(ch.classes.firstClass());
}

void raiseSavesByRace(CharacterState& ch) {
    const int bonus = raceSaveBonus(ch.identity.race());
    ch.combat.fortitudeSave += bonus;
    ch.combat.reflexSave += bonus;
    ch.combat.willSave += bonus;
}

void rebuildFeatList(CharacterState& ch) {
    ch.feats.featList.clear();
    for (const FeatSlot& slot : ch.feats.featSlots)
        if (slot.name.size() > 1) ch.feats.featList.push_back(slot.name);
}

void rebuildKnownSpellNames(CharacterState& ch) {
    // The classes that choose their known spells keep their names, a bard's apart.
    const ClassRow* c = classRow(ch.classes.firstClass());
    if (!c || !c->knownSpells) return;
    std::vector<std::string>& names =
        c->knownSpells->fromBardList() ? ch.spells.bardSpellsKnown : ch.spells.arcaneSpellsKnown;
    names.clear();
    for (const KnownSpell& spell : ch.spells.knownSpells)
        if (spell.name.size() > 1) names.push_back(spell.name);
}

}  // namespace qelm::final_statistics
