#pragma once
// What a feat asks of the character before it may be taken, one row a feat, written once for
// the Feats window of Step Three, Generate! and the level-up worksheet's Feats tab. Where one of
// them deliberately asks otherwise, its departures are listed here beside the shared rows; how
// each reads a requirement from the character is listed with the evaluator
// (character/feat_requirements.h). A feat without a row asks nothing.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "rules/feat_identity.h"
#include "rules/race_class_identity.h"

namespace qelm {

// The crossbows: "Light Crossbow", "Heavy Crossbow", "Crossbow, hand", "Crossbow, repeating".
inline constexpr std::array<int, 4> kCrossbows = {13, 16, 64, 67};

// A weapon the character must have, with the flags it must carry.
enum class WeaponWith { Nothing, Proficiency, Focus, GreaterFocusAndSpecialization };

// The few classes a requirement names; none named: any class.
struct ClassCodes {
    std::array<ClassCode, 3> named{ClassCode::None, ClassCode::None, ClassCode::None};
    constexpr ClassCodes() = default;
    constexpr ClassCodes(std::initializer_list<ClassCode> classes) {
        std::size_t k = 0;
        for (ClassCode c : classes) named.at(k++) = c;
    }
    constexpr bool empty() const { return named[0] == ClassCode::None; }
    constexpr bool holds(ClassCode classCode) const {
        return classCode != ClassCode::None && std::find(named.begin(), named.end(), classCode) != named.end();
    }
    friend constexpr bool operator==(const ClassCodes&, const ClassCodes&) = default;
};

// Every part that is set must hold.
struct FeatRequirement {
    Feat feat;
    int str = 0, dex = 0, intelligence = 0, wis = 0;  // ability totals at least these
    int baseAttack = 0;                               // base attack bonus at least this
    int casterLevel = 0, characterLevel = 0;
    int fighterLevel = 0;                       // levels in the Fighter at least this
    std::array<std::optional<Feat>, 4> held{};  // feats the character must hold
    bool ride = false;                          // the Ride skill
    bool crossbow = false;                      // proficient with one of the four crossbows
    ClassCodes classes{};                       // the character is of one of these classes
    bool turnsUndead = false;
    WeaponWith weapon = WeaponWith::Nothing;
    bool never = false;  // nobody meets it

    friend constexpr bool operator==(const FeatRequirement&, const FeatRequirement&) = default;
};

// The shared rows, which the Feats window asks without a departure: the first level's
// requirements of the feats of the Feats window's list, and those of the feats only the
// worksheet offers.
inline constexpr FeatRequirement kFeatRequirements[] = {
    {.feat = Feat::ArmorProficiencyMedium, .held = {Feat::ArmorProficiencyLight}},
    {.feat = Feat::ArmorProficiencyHeavy, .held = {Feat::ArmorProficiencyMedium}},
    {.feat = Feat::AugmentSummoning, .held = {Feat::SpellFocus}},
    {.feat = Feat::CombatExpertise, .intelligence = 13},
    {.feat = Feat::ImprovedDisarm, .intelligence = 13, .held = {Feat::CombatExpertise}},
    {.feat = Feat::ImprovedFeint, .intelligence = 13, .held = {Feat::CombatExpertise}},
    {.feat = Feat::ImprovedTrip, .intelligence = 13, .held = {Feat::CombatExpertise}},
    {.feat = Feat::WhirlwindAttack,
     .dex = 13,
     .baseAttack = 4,
     .held = {Feat::CombatExpertise, Feat::Dodge, Feat::Mobility, Feat::SpringAttack}},
    {.feat = Feat::Dodge, .dex = 13},
    {.feat = Feat::Mobility, .dex = 13, .held = {Feat::Dodge}},
    {.feat = Feat::SpringAttack, .held = {Feat::Mobility}},
    {.feat = Feat::Diehard, .held = {Feat::Endurance}},
    {.feat = Feat::ExtraTurning, .classes = {ClassCode::Cleric, ClassCode::Paladin}},
    {.feat = Feat::ImprovedCritical, .baseAttack = 8},
    {.feat = Feat::ImprovedTurning, .classes = {ClassCode::Cleric, ClassCode::Paladin}},
    {.feat = Feat::ImprovedGrapple, .dex = 13, .held = {Feat::ImprovedUnarmedStrike}},
    {.feat = Feat::DeflectArrows, .dex = 13, .held = {Feat::ImprovedUnarmedStrike}},
    {.feat = Feat::SnatchArrows, .dex = 15, .held = {Feat::ImprovedUnarmedStrike, Feat::DeflectArrows}},
    {.feat = Feat::StunningFist, .dex = 13, .wis = 13, .baseAttack = 8, .held = {Feat::ImprovedUnarmedStrike}},
    {.feat = Feat::Leadership, .characterLevel = 6},
    {.feat = Feat::MountedCombat, .ride = true},
    {.feat = Feat::MountedArchery, .held = {Feat::MountedCombat}, .ride = true},
    {.feat = Feat::RideByAttack, .held = {Feat::MountedCombat}, .ride = true},
    {.feat = Feat::SpiritedCharge, .held = {Feat::MountedCombat, Feat::RideByAttack}},
    {.feat = Feat::Trample, .held = {Feat::MountedCombat}, .ride = true},
    // A first-level character is never a fifth-level druid.
    {.feat = Feat::NaturalSpell, .never = true},
    {.feat = Feat::FarShot, .held = {Feat::PointBlankShot}},
    {.feat = Feat::PreciseShot, .held = {Feat::PointBlankShot}},
    {.feat = Feat::RapidShot, .dex = 13, .held = {Feat::PointBlankShot}},
    {.feat = Feat::Manyshot, .dex = 17, .baseAttack = 6, .held = {Feat::PointBlankShot, Feat::RapidShot}},
    {.feat = Feat::ShotOnTheRun, .dex = 13, .baseAttack = 4, .held = {Feat::Mobility, Feat::PointBlankShot}},
    {.feat = Feat::ImprovedPreciseShot, .dex = 19, .baseAttack = 11, .held = {Feat::PointBlankShot, Feat::PreciseShot}},
    {.feat = Feat::PowerAttack, .str = 13},
    {.feat = Feat::Cleave, .str = 13, .held = {Feat::PowerAttack}},
    {.feat = Feat::GreatCleave, .baseAttack = 4, .held = {Feat::PowerAttack, Feat::Cleave}},
    {.feat = Feat::ImprovedBullRush, .str = 13, .held = {Feat::PowerAttack}},
    {.feat = Feat::ImprovedOverrun, .held = {Feat::PowerAttack}},
    {.feat = Feat::ImprovedSunder, .str = 13, .held = {Feat::PowerAttack}},
    {.feat = Feat::RapidReload, .crossbow = true},
    {.feat = Feat::ImprovedShieldBash, .held = {Feat::ShieldProficiency}},
    {.feat = Feat::TowerShieldProficiency, .held = {Feat::ShieldProficiency}},
    {.feat = Feat::SpellMastery, .classes = {ClassCode::Wizard}},
    {.feat = Feat::GreaterSpellPenetration, .held = {Feat::SpellPenetration}},
    {.feat = Feat::TwoWeaponDefense, .held = {Feat::TwoWeaponFighting}},
    {.feat = Feat::ImprovedTwoWeaponFighting, .dex = 17, .baseAttack = 6, .held = {Feat::TwoWeaponFighting}},
    {.feat = Feat::GreaterTwoWeaponFighting,
     .dex = 19,
     .baseAttack = 11,
     .held = {Feat::TwoWeaponFighting, Feat::ImprovedTwoWeaponFighting}},
    {.feat = Feat::WeaponFinesse, .baseAttack = 1},
    {.feat = Feat::WeaponFocus, .baseAttack = 1},
    {.feat = Feat::WeaponSpecialization, .fighterLevel = 4, .weapon = WeaponWith::Focus},
    {.feat = Feat::GreaterWeaponFocus, .fighterLevel = 8, .weapon = WeaponWith::Focus},
    {.feat = Feat::GreaterWeaponSpecialization, .fighterLevel = 12, .weapon = WeaponWith::GreaterFocusAndSpecialization},
    {.feat = Feat::BrewPotion, .casterLevel = 3},
    {.feat = Feat::CraftMagicArmsAndArmor, .casterLevel = 5},
    {.feat = Feat::CraftRod, .casterLevel = 9},
    {.feat = Feat::CraftStaff, .casterLevel = 12},
    {.feat = Feat::CraftWand, .casterLevel = 5},
    {.feat = Feat::CraftWondrousItem, .casterLevel = 3},
    {.feat = Feat::ForgeRing, .casterLevel = 12},
    {.feat = Feat::ScribeScroll, .classes = {ClassCode::Sorcerer, ClassCode::Wizard}},
};

// The worksheet asks only for the feats before a feat, not for their ability totals again, nor
// for Ride beside Mounted Combat; it asks for a base attack of +1 for a weapon proficiency,
// Quick Draw, and for Weapon Finesse and Weapon Focus also a weapon the character is proficient
// with; it asks Dexterity 15 for Two Weapon Fighting, a caster level for Scribe Scroll, the
// turning of undead rather than a class for the two turning feats, and Wisdom 13 for Natural
// Spell, whose druid level it does not test.
inline constexpr FeatRequirement kWorksheetRequirements[] = {
    {.feat = Feat::Mobility, .held = {Feat::Dodge}},
    {.feat = Feat::ImprovedDisarm, .held = {Feat::CombatExpertise}},
    {.feat = Feat::ImprovedFeint, .held = {Feat::CombatExpertise}},
    {.feat = Feat::ImprovedTrip, .held = {Feat::CombatExpertise}},
    {.feat = Feat::MountedArchery, .held = {Feat::MountedCombat}},
    {.feat = Feat::RideByAttack, .held = {Feat::MountedCombat}},
    {.feat = Feat::Trample, .held = {Feat::MountedCombat}},
    {.feat = Feat::Cleave, .held = {Feat::PowerAttack}},
    {.feat = Feat::ImprovedBullRush, .held = {Feat::PowerAttack}},
    {.feat = Feat::ImprovedSunder, .held = {Feat::PowerAttack}},
    {.feat = Feat::ExoticWeaponProficiency, .baseAttack = 1},
    {.feat = Feat::QuickDraw, .baseAttack = 1},
    {.feat = Feat::WeaponFinesse, .baseAttack = 1, .weapon = WeaponWith::Proficiency},
    {.feat = Feat::WeaponFocus, .baseAttack = 1, .weapon = WeaponWith::Proficiency},
    {.feat = Feat::TwoWeaponFighting, .dex = 15},
    {.feat = Feat::ScribeScroll, .casterLevel = 1},
    {.feat = Feat::ExtraTurning, .turnsUndead = true},
    {.feat = Feat::ImprovedTurning, .turnsUndead = true},
    {.feat = Feat::NaturalSpell, .wis = 13},
};

// The feat's row of `departures` when it has one there, else its shared row; nullptr for a
// feat that asks nothing.
constexpr const FeatRequirement* findFeatRequirement(Feat feat, std::span<const FeatRequirement> departures = {}) {
    for (const FeatRequirement& row : departures)
        if (row.feat == feat) return &row;
    for (const FeatRequirement& row : kFeatRequirements)
        if (row.feat == feat) return &row;
    return nullptr;
}

}  // namespace qelm
