// Phase 3 of Generate!: the class's maximum hit points and the free feats, drawn one at a
// time from the 85 feats of the Feats window's list (a feat's position is its feat code)
// under the generator's own prerequisites, which are not the Feats window's.

#include <algorithm>
#include <optional>
#include <string_view>

#include "character/feat_effects.h"
#include "character/rules_records.h"
#include "random/generator_run.h"
#include "rules/class_table.h"
#include "rules/feat_list.h"

namespace qelm {

namespace {

// A prerequisite: every part that is set must hold.
struct Prerequisite {
    Feat feat;
    int ability = 0;       // 1 Str, 2 Dex, 4 Int (ability order): the total must reach `minimum`
    int minimum = 0;
    std::optional<Feat> holds{};  // a feat that must stand in feat slots 1 to 9
    bool ride = false;     // a skill slot 1 to 16 whose name begins with "Ride"
    std::string_view classes{};  // the class codes allowed
    int baseAttack = 0;     // the class's first-level base attack must reach it
    bool never = false;
    bool crossbow = false;  // proficient with one of the four crossbows
};
constexpr int kStr = 1, kDex = 2, kInt = 4;
constexpr Prerequisite kPrerequisites[] = {
    {.feat = Feat::Acrobatic, .ability = kDex, .minimum = 15},
    {.feat = Feat::ArmorProficiencyMedium, .holds = Feat::ArmorProficiencyLight},
    {.feat = Feat::ArmorProficiencyHeavy, .holds = Feat::ArmorProficiencyMedium},
    {.feat = Feat::Dodge, .ability = kDex, .minimum = 13},
    {.feat = Feat::Mobility, .ability = kDex, .minimum = 13, .holds = Feat::Dodge},
    {.feat = Feat::CombatExpertise, .ability = kInt, .minimum = 13},
    {.feat = Feat::ImprovedDisarm, .ability = kInt, .minimum = 13, .holds = Feat::CombatExpertise},
    {.feat = Feat::ImprovedTrip, .ability = kInt, .minimum = 13, .holds = Feat::CombatExpertise},
    {.feat = Feat::DeflectArrows, .ability = kDex, .minimum = 13, .holds = Feat::ImprovedUnarmedStrike},
    {.feat = Feat::MountedCombat, .ride = true},
    {.feat = Feat::MountedArchery, .holds = Feat::MountedCombat, .ride = true},
    {.feat = Feat::Trample, .holds = Feat::MountedCombat, .ride = true},
    {.feat = Feat::RideByAttack, .holds = Feat::MountedCombat, .ride = true},
    {.feat = Feat::FarShot, .holds = Feat::PointBlankShot},
    {.feat = Feat::PreciseShot, .holds = Feat::PointBlankShot},
    {.feat = Feat::RapidShot, .ability = kDex, .minimum = 13, .holds = Feat::PointBlankShot},
    {.feat = Feat::PowerAttack, .ability = kStr, .minimum = 13},
    {.feat = Feat::Cleave, .ability = kStr, .minimum = 13, .holds = Feat::PowerAttack},
    {.feat = Feat::ImprovedBullRush, .ability = kStr, .minimum = 13, .holds = Feat::PowerAttack},
    {.feat = Feat::ImprovedSunder, .ability = kStr, .minimum = 13, .holds = Feat::PowerAttack},
    {.feat = Feat::WeaponFinesse, .baseAttack = 1},
    {.feat = Feat::WeaponFocus, .baseAttack = 1},
    {.feat = Feat::ScribeScroll, .classes = "sw"},
    {.feat = Feat::ExtraTurning, .classes = "pc"},
    {.feat = Feat::SpellMastery, .classes = "w"},
    {.feat = Feat::ImprovedFeint, .ability = kInt, .minimum = 13, .holds = Feat::CombatExpertise},
    {.feat = Feat::Diehard, .holds = Feat::Endurance},
    {.feat = Feat::ImprovedTurning, .classes = "cp"},
    {.feat = Feat::ImprovedGrapple, .ability = kDex, .minimum = 13, .holds = Feat::ImprovedUnarmedStrike},
    {.feat = Feat::NaturalSpell, .never = true},
    {.feat = Feat::ImprovedOverrun, .holds = Feat::PowerAttack},
    {.feat = Feat::RapidReload, .crossbow = true},
    {.feat = Feat::ImprovedShieldBash, .holds = Feat::ShieldProficiency},
    {.feat = Feat::TowerShieldProficiency, .holds = Feat::ShieldProficiency},
    {.feat = Feat::GreaterSpellPenetration, .holds = Feat::SpellPenetration},
    {.feat = Feat::TwoWeaponDefense, .holds = Feat::TwoWeaponFighting},
};

bool holds(const CharacterState& ch, int code) {
    for (int k = 1; k <= 9; ++k)
        if (ch.feats.featSlots[k].code == code) return true;
    return false;
}

bool hasRide(const CharacterState& ch) {
    for (int k = 1; k <= 16; ++k)
        if (ch.skills.skillSlots[k].name.starts_with("Ride")) return true;
    return false;
}

bool accepted(const Session& session, const CharacterState& ch, int code) {
    auto p = std::find_if(std::begin(kPrerequisites), std::end(kPrerequisites),
                          [&](const Prerequisite& q) { return isFeatCode(code, q.feat); });
    if (p == std::end(kPrerequisites)) return true;
    if (p->never) return false;
    if (p->ability != 0 && session.abilityTotals[p->ability] < p->minimum) return false;
    if (p->holds && !holds(ch, featCode(*p->holds))) return false;
    if (p->ride && !hasRide(ch)) return false;
    if (!p->classes.empty() && p->classes.find(ch.classes.classCode) == std::string_view::npos) return false;
    if (levelOneBaseAttack(ch.classes.classCode) < p->baseAttack) return false;
    if (p->crossbow && std::none_of(std::begin(kCrossbows), std::end(kCrossbows),
                                    [&](int w) { return ch.gear.classWeaponProficiency[w] == 1; }))
        return false;
    return true;
}

// The feat's effects with the generator's own departures (kGeneratorFeatBonuses); a weapon
// group, a skill to focus on and the weapon of a finesse or focus are drawn or taken here.
void applyEffect(GeneratorRun& run, int code) {
    CharacterState& ch = run.ch;
    const std::optional<Feat> feat = listedFeat(code);
    if (!feat) return;
    applyFeatBonus(ch, *feat, kGeneratorFeatBonuses);
    const FeatRow& row = featRow(code);
    if (row.target == TargetList::WeaponGroup) {
        run.pause(1);
        run.session.positions.alignmentRow = run.draw(row.lastWeapon - row.firstWeapon + 1);
        ch.gear.classWeaponProficiency[row.firstWeapon - 1 + run.session.positions.alignmentRow] = 1;
    }
    switch (*feat) {
        case Feat::SkillFocus:
            run.session.positions.itemRow = run.draw(4);
            ch.skills.skillSlots[run.session.positions.itemRow].hasFocus = 1;
            break;
        case Feat::WeaponFinesse: ch.gear.weaponSlots[1].hasFinesse = 1; break;
        case Feat::WeaponFocus: ch.gear.weaponSlots[1].hasFocus = 1; break;
        case Feat::SpellMastery: addSpellMasteries(run.session, ch); break;
        default: break;
    }
}

bool codeInSlots(const CharacterState& ch, int code) {
    for (const FeatSlot& slot : ch.feats.featSlots)
        if (slot.code == code) return true;
    return false;
}

// Maximum hit points at first level: the largest roll of the class's hit die.
void setMaximumHitPoints(const Session& session, CharacterState& ch) {
    if (const ClassRules* c = findClassRules(ch.classes.classCode))
        ch.combat.hitPoints = levelOneHitPoints(*c, session.abilityModifiers.con);
}

}  // namespace

void generateFeats(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    FeatWindowWork& chosen = run.step<FeatWindowWork>();
    int& requirementsMet = run.step<FeatWindowKeptWork>().featRequirementsMet;
    setMaximumHitPoints(run.session, ch);

    run.pause(1);
    while (ch.feats.featsToChoose > 0) {
        run.pause(1);
        const int code = run.draw(kListedFeatCount);
        run.session.positions.ownedItemRow = code;
        chosen.selectedFeatName = std::string(featRow(code).name);
        chosen.selectedFeatCode = code;
        if (!accepted(run.session, ch, code)) {
            requirementsMet = 0;
            run.pause(1);
            continue;
        }
        requirementsMet = 1;
        if (int k = featNameNumber(run.rules, code)) ch.feats.featFlags[k] = 1;

        const bool duplicate = codeInSlots(ch, code);
        if (!duplicate) {
            --ch.feats.featsToChoose;
            ++ch.feats.featsTaken;
        }
        run.pause(1);
        if (duplicate) {
            requirementsMet = 0;
            continue;
        }
        if (ch.feats.featsTaken >= 2 && ch.feats.featsTaken <= 10) {
            ch.feats.featSlots[ch.feats.featsTaken].name = chosen.selectedFeatName;
            ch.feats.featSlots[ch.feats.featsTaken].code = code;
        }
        run.session.positions.ownedItemRow = code;
        applyEffect(run, code);
        if (isFeatCode(code, Feat::SpellMastery) && run.session.abilityModifiers.int_ < 1)
            ch.spells.masteriesAvailable = 1;
        requirementsMet = 0;
    }

    storeClassWeaponRow(ch);
    run.pause(1);
}

}  // namespace qelm
