#pragma once
// Whether the character meets a feat's requirements (rules/feat_requirements.h), judged once for
// the Feats window of Step Three, Generate! and the level-up worksheet. Each window reads some
// parts of a requirement from the character in its own way; its reading lists them here, with
// the requirement rows it departs by.

#include <span>

#include "character/session.h"
#include "character/state.h"
#include "rules/feat_requirements.h"

namespace qelm {

// How a window reads a requirement's parts from the character.
struct RequirementReading {
    std::span<const FeatRequirement> departures;
    // A feat held: in feat slots 1 to `heldFeatSlots` under its feat code; among the feat
    // flags when 0.
    int heldFeatSlots = 0;
    // Ride: a rank in the worksheet's Ride; otherwise a skill slot 1 to 16 whose name begins
    // with "Ride".
    bool rideRank = false;
    // The base attack: the bonus the character has now (`baseAttackBonuses[1]`); otherwise
    // the first level's of the class.
    bool baseAttackNow = false;
    // The class: any class the character holds or is adding now; otherwise the class code.
    bool everyClass = false;
    // The four ability totals compared, each at least 0 where a feat asks for none; otherwise
    // only those the feat asks for.
    bool everyAbility = false;
};

// The Feats window reads the first-level character: a feat in any of the ten feat slots.
// Generate! judges the feats it draws the same way.
inline constexpr RequirementReading kFeatsWindowReading{.departures = {}, .heldFeatSlots = 10};

// The worksheet reads the character of the level being made: the feat flags, which count a feat
// held more than once, a rank in Ride, the base attack and classes of now; and it refuses every
// feat to a character with a total of Strength, Dexterity, Intelligence or Wisdom below 0.
inline constexpr RequirementReading kWorksheetReading{
    .departures = kWorksheetRequirements, .rideRank = true, .baseAttackNow = true, .everyClass = true, .everyAbility = true};

namespace feat_requirements {
// Whether the character meets every requirement of the feat as the window reads it.
bool requirementsMet(const RequirementReading& window, Feat feat, const Session& session, const CharacterState& ch);

// Whether one of feat slots 1 to `lastSlot` holds feat code `code`.
bool featSlotsHold(const CharacterState& ch, int code, int lastSlot = 10);

// Whether skill slot `slot` holds a skill that Skill Focus may name: any but "Speak Language",
// a language learnt with skill points (Generate! keeps it in a skill slot).
bool holdsSkill(const CharacterState& ch, int slot);

// Whether weapon `weapon` carries the flags `with` names.
bool weaponHas(const CharacterState& ch, WeaponWith with, int weapon);
}  // namespace feat_requirements
using feat_requirements::requirementsMet, feat_requirements::featSlotsHold, feat_requirements::holdsSkill,
    feat_requirements::weaponHas;

}  // namespace qelm
