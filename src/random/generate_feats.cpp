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
    int code;
    int ability = 0;       // 1 Str, 2 Dex, 4 Int (ability order): the total must reach `minimum`
    int minimum = 0;
    int holds = 0;         // a feat code that must stand in feat slots 1 to 9
    bool ride = false;     // a skill slot 1 to 16 whose name begins with "Ride"
    std::string_view classes{};  // the class codes allowed
    bool never = false;
    bool crossbow = false;  // proficient with one of the four crossbows
};
constexpr int kStr = 1, kDex = 2, kInt = 4;
constexpr Prerequisite kPrerequisites[] = {
    {.code = 2, .ability = kDex, .minimum = 15},
    {.code = 4, .holds = 3},
    {.code = 5, .holds = 4},
    {.code = 9, .ability = kDex, .minimum = 13},
    {.code = 10, .ability = kDex, .minimum = 13, .holds = 9},
    {.code = 13, .ability = kInt, .minimum = 13},
    {.code = 14, .ability = kInt, .minimum = 13, .holds = 13},
    {.code = 15, .ability = kInt, .minimum = 13, .holds = 13},
    {.code = 19, .ability = kDex, .minimum = 13, .holds = 18},
    {.code = 23, .ride = true},
    {.code = 24, .holds = 23, .ride = true},
    {.code = 25, .holds = 23, .ride = true},
    {.code = 26, .holds = 23, .ride = true},
    {.code = 28, .holds = 27},
    {.code = 29, .holds = 27},
    {.code = 30, .ability = kDex, .minimum = 13, .holds = 27},
    {.code = 31, .ability = kStr, .minimum = 13},
    {.code = 32, .ability = kStr, .minimum = 13, .holds = 31},
    {.code = 33, .ability = kStr, .minimum = 13, .holds = 31},
    {.code = 34, .ability = kStr, .minimum = 13, .holds = 31},
    {.code = 45, .classes = kLevelOneAttackClasses},
    {.code = 46, .classes = kLevelOneAttackClasses},
    {.code = 47, .classes = "sw"},
    {.code = 56, .classes = "pc"},
    {.code = 57, .classes = "w"},
    {.code = 62, .ability = kInt, .minimum = 13, .holds = 13},
    {.code = 66, .holds = 11},
    {.code = 69, .classes = "cp"},
    {.code = 70, .ability = kDex, .minimum = 13, .holds = 18},
    {.code = 73, .never = true},
    {.code = 77, .holds = 31},
    {.code = 78, .crossbow = true},
    {.code = 80, .holds = 37},
    {.code = 81, .holds = 37},
    {.code = 83, .holds = 41},
    {.code = 85, .holds = 44},
};
constexpr int kCrossbows[] = {13, 16, 64, 67};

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

bool accepted(const CharacterState& ch, int code) {
    auto p = std::find_if(std::begin(kPrerequisites), std::end(kPrerequisites),
                          [&](const Prerequisite& q) { return q.code == code; });
    if (p == std::end(kPrerequisites)) return true;
    if (p->never) return false;
    if (p->ability != 0 && ch.abilities.abilityTotals[p->ability] < p->minimum) return false;
    if (p->holds != 0 && !holds(ch, p->holds)) return false;
    if (p->ride && !hasRide(ch)) return false;
    if (!p->classes.empty() && p->classes.find(ch.classes.classCode) == std::string_view::npos) return false;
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
        ch.work.alignmentRow = run.draw(row.lastWeapon - row.firstWeapon + 1);
        ch.gear.classWeaponProficiency[row.firstWeapon - 1 + ch.work.alignmentRow] = 1;
    }
    switch (*feat) {
        case Feat::SkillFocus:
            ch.work.itemRow = run.draw(4);
            ch.skills.skillSlots[ch.work.itemRow].hasFocus = 1;
            break;
        case Feat::WeaponFinesse: ch.gear.weaponSlots[1].hasFinesse = 1; break;
        case Feat::WeaponFocus: ch.gear.weaponSlots[1].hasFocus = 1; break;
        case Feat::SpellMastery: addSpellMasteries(ch); break;
        default: break;
    }
}

bool codeInSlots(const CharacterState& ch, int code) {
    for (const FeatSlot& slot : ch.feats.featSlots)
        if (slot.code == code) return true;
    return false;
}

// Maximum hit points at first level: the largest roll of the class's hit die.
void setMaximumHitPoints(CharacterState& ch) {
    if (const ClassRules* c = findClassRules(ch.classes.classCode))
        ch.combat.hitPoints = levelOneHitPoints(*c, ch.abilities.abilityModifiers.con);
}

}  // namespace

void generateFeats(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    setMaximumHitPoints(ch);

    run.pause(1);
    while (ch.feats.featsToChoose > 0) {
        run.pause(1);
        const int code = run.draw(kListedFeatCount);
        ch.work.ownedItemRow = code;
        ch.work.selectedFeatName = std::string(featRow(code).name);
        ch.work.selectedFeatCode = code;
        if (!accepted(ch, code)) {
            ch.work.featRequirementsMet = 0;
            run.pause(1);
            continue;
        }
        ch.work.featRequirementsMet = 1;
        if (int k = featNameNumber(run.rules, code)) ch.feats.featFlags[k] = 1;

        const bool duplicate = codeInSlots(ch, code);
        if (!duplicate) {
            --ch.feats.featsToChoose;
            ++ch.feats.featsTaken;
        }
        run.pause(1);
        if (duplicate) {
            ch.work.featRequirementsMet = 0;
            continue;
        }
        if (ch.feats.featsTaken >= 2 && ch.feats.featsTaken <= 10) {
            ch.feats.featSlots[ch.feats.featsTaken].name = ch.work.selectedFeatName;
            ch.feats.featSlots[ch.feats.featsTaken].code = code;
        }
        ch.work.ownedItemRow = code;
        applyEffect(run, code);
        if (isFeatCode(code, Feat::SpellMastery) && ch.abilities.abilityModifiers.int_ < 1) ch.spells.masteriesAvailable = 1;
        ch.work.featRequirementsMet = 0;
    }

    storeClassWeaponRow(run.rules, ch);
    run.pause(1);
}

}  // namespace qelm
