/*
 * Judges a feat's prerequisites by trying its stored tests in turn and stopping at the first that
 * fails. The helpers read the session's ability totals and the character's feats, skills and
 * weapon proficiencies, and change nothing. A test left at None, 0, empty or false asks for
 * nothing.
 */
#include "steps/feat_prerequisites.h"

#include "steps/skill_points.h"

namespace qelm {

namespace {

bool abilityMet(AbilityTest test, const Abilities& totals) {
    switch (test) {
        case AbilityTest::None: return true;
        case AbilityTest::Strength: return totals.str >= 13;
        case AbilityTest::Dexterity: return totals.dex >= 13;
        case AbilityTest::Intelligence: return totals.int_ >= 13;
    }
    return false;
}

bool holdsFeat(const CharacterState& ch, int code) {
    for (const FeatSlot& slot : ch.feats.featSlots)
        if (slot.code == code) return true;
    return false;
}

// Any skill whose name begins with "Ride" counts, whatever follows.
bool hasRideSkill(const CharacterState& ch) {
    for (int k = 1; k <= kSkillRows; ++k)
        if (ch.skills.skillSlots[k].name.starts_with("Ride")) return true;
    return false;
}

// Proficiency with one of the kCrossbows is enough.
bool crossbowProficient(const CharacterState& ch) {
    for (int weapon : kCrossbows)
        if (ch.gear.classWeaponProficiency[weapon] == 1) return true;
    return false;
}

}  // namespace

bool prerequisitesMet(const FeatRow& feat, const Session& session, const CharacterState& ch) {
    const FeatTests& t = feat.tests;
    if (t.neverMet) return false;
    if (!abilityMet(t.ability, session.abilityTotals)) return false;
    if (t.heldFeat != 0 && !holdsFeat(ch, t.heldFeat)) return false;
    // The permitted class codes stand together in one text, which is searched for the character's
    // code.
    if (!t.classes.empty() && t.classes.find(ch.classes.classCode) == std::string_view::npos) return false;
    if (t.rideSkill && !hasRideSkill(ch)) return false;
    if (t.crossbowProficiency && !crossbowProficient(ch)) return false;
    return true;
}

}  // namespace qelm
