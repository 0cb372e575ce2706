#pragma once
// What taking a feat does at once to the character's counters and armour proficiencies,
// written once for the Feats window, the generator and the level-up worksheet. Where one of
// them deliberately does otherwise, its departures are listed here beside the shared rows.

#include <span>

#include "character/session.h"
#include "character/state.h"
#include "rules/feat_identity.h"

namespace qelm {

struct FeatBonus {
    Feat feat;
    StateField<int> counter = nullptr;  // raised by `amount`
    int amount = 0;
    int firstArmour = 0, lastArmour = 0;  // `armorProficiencyFlags` entries set to 1
};

// clang-format off
inline constexpr FeatBonus kFeatBonuses[] = {
    {.feat = Feat::ImprovedInitiative, .counter = stateField<&CharacterState::combat, &CombatValues::initiative>, .amount = 4},
    {.feat = Feat::GreatFortitude, .counter = stateField<&CharacterState::combat, &CombatValues::fortitudeSave>, .amount = 2},
    {.feat = Feat::IronWill, .counter = stateField<&CharacterState::combat, &CombatValues::willSave>, .amount = 2},
    {.feat = Feat::LightningReflexes, .counter = stateField<&CharacterState::combat, &CombatValues::reflexSave>, .amount = 2},
    {.feat = Feat::Toughness, .counter = stateField<&CharacterState::combat, &CombatValues::hitPoints>, .amount = 3},
    {.feat = Feat::QuickenSpell, .counter = stateField<&CharacterState::spells, &SpellRecord::quickensAvailable>, .amount = 1},
    {.feat = Feat::ArmorProficiencyLight, .firstArmour = 1, .lastArmour = 4},
    {.feat = Feat::ArmorProficiencyMedium, .firstArmour = 5, .lastArmour = 8},
    {.feat = Feat::ArmorProficiencyHeavy, .firstArmour = 9, .lastArmour = 12},
    {.feat = Feat::ShieldProficiency, .firstArmour = 13, .lastArmour = 17},
    {.feat = Feat::TowerShieldProficiency, .firstArmour = 18, .lastArmour = 18},
};
// clang-format on

// The worksheet keeps a level's Toughness apart until "Finish Leveling Up" adds it to the hit
// points, and its "Quicken Spell" adds no quickens: they are spent only where first-level
// spells are chosen.
inline constexpr FeatBonus kWorksheetFeatBonuses[] = {
    {.feat = Feat::Toughness,
     .counter = stateField<&CharacterState::laterClasses, &LaterClasses::toughnessHitPoints>,
     .amount = 3},
    {.feat = Feat::QuickenSpell},
};

namespace feat_effects {
// Applies the feat's bonus: its row of `departures` when it has one there, else its row of
// kFeatBonuses; nothing for a feat without one.
void applyFeatBonus(CharacterState& ch, Feat feat, std::span<const FeatBonus> departures = {});

// The feats held per weapon, with the flags of the weapons that have them.
struct PerWeaponFeat {
    Feat feat;
    StateField<WeaponRow> flags;
};
inline constexpr PerWeaponFeat kPerWeaponFeats[] = {
    {Feat::WeaponFinesse, stateField<&CharacterState::feats, &FeatRecord::weaponFinesseFlags>},
    {Feat::WeaponFocus, stateField<&CharacterState::feats, &FeatRecord::weaponFocusFlags>},
    {Feat::WeaponSpecialization, stateField<&CharacterState::feats, &FeatRecord::weaponSpecializationFlags>},
    {Feat::GreaterWeaponFocus, stateField<&CharacterState::feats, &FeatRecord::greaterWeaponFocusFlags>},
    {Feat::GreaterWeaponSpecialization, stateField<&CharacterState::feats, &FeatRecord::greaterWeaponSpecializationFlags>},
};
// The row of a feat held per weapon; nullptr for any other feat.
const PerWeaponFeat* findPerWeaponFeat(Feat feat);

// "Spell Mastery": `masteriesAvailable` grows by the Intelligence modifier, at least by 1.
void addSpellMasteries(const Session& session, CharacterState& ch);
}  // namespace feat_effects
using feat_effects::applyFeatBonus, feat_effects::PerWeaponFeat, feat_effects::kPerWeaponFeats,
    feat_effects::findPerWeaponFeat, feat_effects::addSpellMasteries;

}  // namespace qelm
