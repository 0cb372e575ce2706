/*
 * Judges whether a character qualifies for a feat. requirementsMet finds the feat's requirement
 * row, tests its parts in turn and returns false at the first that fails. The reading passed in
 * decides where the helpers look: feat slots or flags, skill slots or worksheet ranks, first class
 * or every class. Session and character are only read, so a judgement changes nothing.
 */
#include "character/feat_requirements.h"

#include <string_view>

#include "rules/class_table.h"
#include "rules/feat_list.h"

namespace qelm::feat_requirements {

namespace {

// The row of the Ride skill among the worksheet's skills.
constexpr int kRideSkillRow = 34;
// What Generate! names a skill slot of languages learnt with skill points.
constexpr std::string_view kSpeakLanguageSkill = "Speak Language";
// The skill slots of Step Three.
constexpr int kStepThreeSkillSlots = 16;

bool holds(const RequirementReading& window, const CharacterState& ch, Feat feat) {
    if (window.heldFeatSlots == 0) return ch.feats.featFlags[featNumber(feat)] >= 1;
    const int code = featCode(feat);
    // An empty feat slot has code 0, so without the test for 0 a feat that has no code would match
    // an empty slot and count as held.
    return code != 0 && featSlotsHold(ch, code, window.heldFeatSlots);
}

bool hasRide(const RequirementReading& window, const CharacterState& ch) {
    if (window.rideRank) return ch.skills.skillSlots[kRideSkillRow].worksheetRanks >= 1;
    for (int k = 1; k <= kStepThreeSkillSlots; ++k)
        if (ch.skills.skillSlots[k].name.starts_with("Ride")) return true;
    return false;
}

int baseAttack(const RequirementReading& window, const CharacterState& ch) {
    return window.baseAttackNow ? ch.combat.baseAttackBonuses[1] : levelOneBaseAttack(ch.classes.firstClass());
}

bool ofClass(const RequirementReading& window, const CharacterState& ch, const ClassCodes& classes) {
    if (!window.everyClass) return classes.holds(ch.classes.firstClass());
    auto named = [&](const std::string& name) {
        // A name without a row in the class table gives null and counts as no match, which covers
        // empty class places.
        const ClassRow* c = classRow(std::string_view(name));
        return c && classes.holds(c->characterClass);
    };
    for (const ClassPlace& place : classPlaces(ch))
        if (named(*place.name)) return true;
    return named(ch.laterClasses.advancingClassName);
}

// The level in the first class place that holds the Fighter; 0 without one.
int fighterLevel(const CharacterState& ch) {
    for (const ClassPlace& place : classPlaces(ch))
        if (*place.name == "Fighter") return place.level;
    return 0;
}

bool crossbowProficient(const CharacterState& ch) {
    for (int weapon : kCrossbows)
        if (weaponHas(ch, WeaponWith::Proficiency, weapon)) return true;
    return false;
}

bool hasWeapon(const CharacterState& ch, WeaponWith with) {
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon)
        if (weaponHas(ch, with, weapon)) return true;
    return false;
}

}  // namespace

bool requirementsMet(const RequirementReading& window, Feat feat, const Session& session, const CharacterState& ch) {
    const FeatRequirement* found = findFeatRequirement(feat, window.departures);
    // A feat without a requirement row gets a default one instead of an early true, so it still
    // goes through the tests below.
    const FeatRequirement none{.feat = feat};
    const FeatRequirement* r = found ? found : &none;
    if (r->never) return false;
    const Abilities& a = session.abilityTotals;
    // A minimum of 0 is normally skipped: a total of -1 against 0 passes, but fails when
    // everyAbility is set. A total of 12 against 13 fails either way.
    auto below = [&](int total, int least) { return (least != 0 || window.everyAbility) && total < least; };
    if (below(a.str, r->str) || below(a.dex, r->dex) || below(a.int_, r->intelligence) || below(a.wis, r->wis))
        return false;
    if (baseAttack(window, ch) < r->baseAttack) return false;
    if (ch.classes.casterLevel < r->casterLevel || ch.classes.characterLevel < r->characterLevel) return false;
    if (r->fighterLevel != 0 && (fighterLevel(ch) == 0 || fighterLevel(ch) < r->fighterLevel)) return false;
    // Entries left empty are skipped; the feats that are named must all be held.
    for (const std::optional<Feat>& held : r->held)
        if (held && !holds(window, ch, *held)) return false;
    if (r->ride && !hasRide(window, ch)) return false;
    if (r->crossbow && !crossbowProficient(ch)) return false;
    if (!r->classes.empty() && !ofClass(window, ch, r->classes)) return false;
    if (r->turnsUndead && ch.classes.canTurnUndead != 1) return false;
    // One weapon with the wanted flags is enough, whichever it is.
    if (r->weapon != WeaponWith::Nothing && !hasWeapon(ch, r->weapon)) return false;
    return true;
}

bool featSlotsHold(const CharacterState& ch, int code, int lastSlot) {
    for (int k = 1; k <= lastSlot; ++k)
        if (ch.feats.featSlots[k].code == code) return true;
    return false;
}

bool holdsSkill(const CharacterState& ch, int slot) {
    // Slots count from 1, so 0 and numbers past the table are answered with false before the table
    // is indexed.
    if (slot < 1 || slot > static_cast<int>(ch.skills.skillSlots.size())) return false;
    const SkillSlot& s = ch.skills.skillSlots[slot];
    return s.isUsed == 1 && s.name != kSpeakLanguageSkill;
}

bool weaponHas(const CharacterState& ch, WeaponWith with, int weapon) {
    switch (with) {
        case WeaponWith::Nothing: return true;
        case WeaponWith::Proficiency: return ch.gear.classWeaponProficiency[weapon] == 1;
        case WeaponWith::Focus: return ch.feats.weaponFocusFlags[weapon] == 1;
        // Both flags must stand on the same weapon: greater focus with weapon 3 and specialization
        // with weapon 5 meet nothing.
        case WeaponWith::GreaterFocusAndSpecialization:
            return ch.feats.greaterWeaponFocusFlags[weapon] == 1 && ch.feats.weaponSpecializationFlags[weapon] == 1;
    }
    return false;
}

}  // namespace qelm::feat_requirements
