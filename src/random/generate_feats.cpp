// Phase 3 of Generate!: the class's maximum hit points and the free feats, drawn one at a
// time from the 85 feats of the Feats window's list (a feat's position is its feat code)
// under the requirements as the Feats window judges them. A feat held already, and a Skill
// Focus for a character without a skill to focus on, are drawn again.

#include <optional>

#include "character/feat_effects.h"
#include "character/feat_requirements.h"
#include "character/rules_records.h"
#include "random/generator_run.h"
#include "rules/class_table.h"
#include "rules/feat_list.h"

namespace qelm::generate_feats {

// Skill Focus is drawn among the top skill slots, and only when one of them holds a skill.
namespace {
constexpr int kSkillFocusDraw = 4;
bool canFocusASkill(const CharacterState& ch) {
    for (int k = 1; k <= kSkillFocusDraw; ++k)
        if (holdsSkill(ch, k)) return true;
    return false;
}
}  // namespace

namespace {

// The feat's effects as the Feats window gives them; a weapon of the feat's group, a skill to
// focus on and the weapon of a finesse or focus are drawn or taken here.
void applyEffect(GeneratorRun& run, int code) {
    CharacterState& ch = run.ch;
    const std::optional<Feat> feat = listedFeat(code);
    if (!feat) return;
    applyFeatBonus(ch, *feat);
    const FeatRow& row = featRow(code);
    if (row.target == TargetList::WeaponGroup) {
        run.pause(1);
        run.session.positions.alignmentRow = run.draw(row.lastWeapon - row.firstWeapon + 1);
        ch.gear.classWeaponProficiency[row.firstWeapon - 1 + run.session.positions.alignmentRow] = 1;
    }
    switch (*feat) {
        case Feat::SkillFocus: {
            // The focus lands on a skill the character has among the top four slots.
            int& slot = run.session.positions.itemRow;
            do slot = run.draw(kSkillFocusDraw);
            while (!holdsSkill(ch, slot));
            ch.skills.skillSlots[slot].hasFocus = 1;
            break;
        }
        case Feat::WeaponFinesse: ch.gear.weaponSlots[1].hasFinesse = 1; break;
        case Feat::WeaponFocus: ch.gear.weaponSlots[1].hasFocus = 1; break;
        case Feat::SpellMastery: addSpellMasteries(run.session, ch); break;
        default: break;
    }
}

// Maximum hit points at first level: the largest roll of the class's hit die.
void setMaximumHitPoints(const Session& session, CharacterState& ch) {
    if (const ClassRow* c = classRow(ch.classes.firstClass()))
        ch.combat.hitPoints = levelOneHitPoints(*c, session.abilityModifiers.con);
}

}  // namespace

void generateFeats(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    FeatWindowWork& chosen = run.step<FeatWindowWork>();
    // The Feats window's verdict on the feat drawn, as the window keeps it.
    int& metFlag = run.step<FeatWindowKeptWork>().featRequirementsMet;
    setMaximumHitPoints(run.session, ch);

    run.pause(1);
    while (ch.feats.featsToChoose > 0) {
        run.pause(1);
        const int code = run.draw(kListedFeatCount);
        run.session.positions.ownedItemRow = code;
        chosen.selectedFeatName = std::string(featRow(code).name);
        chosen.selectedFeatCode = code;
        if (!requirementsMet(kFeatsWindowReading, *listedFeat(code), run.session, ch) ||
            (isFeatCode(code, Feat::SkillFocus) && !canFocusASkill(ch))) {
            metFlag = 0;
            run.pause(1);
            continue;
        }
        metFlag = 1;

        const bool duplicate = featSlotsHold(ch, code);
        if (!duplicate) {
            --ch.feats.featsToChoose;
            ++ch.feats.featsTaken;
        }
        run.pause(1);
        if (duplicate) {
            metFlag = 0;
            continue;
        }
        // Only a feat taken is held: a draw of one held under another name (a druid's Simple
        // Weapon Proficiency) leaves the flags as they are.
        if (int k = featNameNumber(run.rules, code)) ch.feats.featFlags[k] = 1;
        if (ch.feats.featsTaken >= 2 && ch.feats.featsTaken <= 10) {
            ch.feats.featSlots[ch.feats.featsTaken].name = chosen.selectedFeatName;
            ch.feats.featSlots[ch.feats.featsTaken].code = code;
        }
        run.session.positions.ownedItemRow = code;
        applyEffect(run, code);
        if (isFeatCode(code, Feat::SpellMastery) && run.session.abilityModifiers.int_ < 1)
            ch.spells.masteriesAvailable = 1;
        metFlag = 0;
    }

    storeClassWeaponRow(ch);
    run.pause(1);
}

}  // namespace qelm::generate_feats
