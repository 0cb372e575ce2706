/*
 * Converts between two numberings of the same feats: the value of `Feat`, and the position in the
 * shorter list that the Feats window shows. `kListedFeats` is the one table behind both
 * directions: `featCode` searches it for a feat, while `listedFeat` indexes it by code.
 * `isFeatCode` builds on `featCode` to test a stored code against a known feat. Everything here is
 * a compile-time constant or a constexpr function without state, so no call has to come before
 * another. Both numberings end up as plain `int`, and keeping them apart is the caller's job.
 */
#pragma once
// Every feat by name, with its two numbers. The feat number is a feat's position in the feat
// names (`featNames`) and the index of `featFlags`: it is the value of `Feat`. The feat code
// is the position of a feat in the Feats window's list of 85, which the feat slots store
// (99 marks a feat outside that list); only the listed feats have one.

#include <array>
#include <cstddef>
#include <optional>

namespace qelm {

// Sizes `kListedFeats` here and `kFeatRows` in the feat list, and is the upper bound that
// `listedFeat` and `featRow` check. A feat added to the window's list therefore needs this count,
// an entry in `kListedFeats` and a row in `kFeatRows` changed together. Of the 114 feats in
// `Feat`, 29 are not in the list, Augment Summoning and Brew Potion among them.
inline constexpr int kListedFeatCount = 85;

// Only the first name has an explicit value; each later one is its predecessor plus one, and the
// numbers in the trailing comments are not checked by the compiler. A name inserted in the middle
// raises every value after it, so `kFeatNames` must get its new entry at the same place. The
// static_assert in feats.cpp compares only the last value with `kFeatCount`: it catches a changed
// length but not two names swapped. Value 0 belongs to no feat, which leaves 0 free to mean none.
enum class Feat {
    Acrobatic = 1,                        // 1
    Agile,                                // 2
    Alertness,                            // 3
    AnimalAffinity,                       // 4
    ArmorProficiencyLight,                // 5
    ArmorProficiencyMedium,               // 6
    ArmorProficiencyHeavy,                // 7
    Athletic,                             // 8
    AugmentSummoning,                     // 9
    BlindFight,                           // 10
    CombatCasting,                        // 11
    CombatExpertise,                      // 12
    ImprovedDisarm,                       // 13
    ImprovedFeint,                        // 14
    ImprovedTrip,                         // 15
    WhirlwindAttack,                      // 16
    CombatReflexes,                       // 17
    Deceitful,                            // 18
    DeftHands,                            // 19
    Diligent,                             // 20
    Dodge,                                // 21
    Mobility,                             // 22
    SpringAttack,                         // 23
    Endurance,                            // 24
    Diehard,                              // 25
    EschewMaterials,                      // 26
    ExoticWeaponProficiency,              // 27
    ExtraTurning,                         // 28
    GreatFortitude,                       // 29
    ImprovedCounterspell,                 // 30
    ImprovedCritical,                     // 31
    ImprovedInitiative,                   // 32
    ImprovedTurning,                      // 33
    ImprovedUnarmedStrike,                // 34
    ImprovedGrapple,                      // 35
    DeflectArrows,                        // 36
    SnatchArrows,                         // 37
    StunningFist,                         // 38
    Investigator,                         // 39
    IronWill,                             // 40
    Leadership,                           // 41
    LightningReflexes,                    // 42
    MagicalAptitude,                      // 43
    MartialWeaponProficiency,             // 44
    MountedCombat,                        // 45
    MountedArchery,                       // 46
    RideByAttack,                         // 47
    SpiritedCharge,                       // 48
    Trample,                              // 49
    NaturalSpell,                         // 50
    Negotiator,                           // 51
    NimbleFingers,                        // 52
    Persuasive,                           // 53
    PointBlankShot,                       // 54
    FarShot,                              // 55
    PreciseShot,                          // 56
    RapidShot,                            // 57
    Manyshot,                             // 58
    ShotOnTheRun,                         // 59
    ImprovedPreciseShot,                  // 60
    PowerAttack,                          // 61
    Cleave,                               // 62
    GreatCleave,                          // 63
    ImprovedBullRush,                     // 64
    ImprovedOverrun,                      // 65
    ImprovedSunder,                       // 66
    QuickDraw,                            // 67
    RapidReload,                          // 68
    Run,                                  // 69
    SelfSufficient,                       // 70
    ShieldProficiency,                    // 71
    ImprovedShieldBash,                   // 72
    TowerShieldProficiency,               // 73
    SimpleWeaponProficiency,              // 74
    SkillFocus,                           // 75
    SpellFocus,                           // 76
    GreaterSpellFocus,                    // 77
    SpellMastery,                         // 78
    SpellPenetration,                     // 79
    GreaterSpellPenetration,              // 80
    Stealthy,                             // 81
    Toughness,                            // 82
    Track,                                // 83
    TwoWeaponFighting,                    // 84
    TwoWeaponDefense,                     // 85
    ImprovedTwoWeaponFighting,            // 86
    GreaterTwoWeaponFighting,             // 87
    WeaponFinesse,                        // 88
    WeaponFocus,                          // 89
    WeaponSpecialization,                 // 90
    GreaterWeaponFocus,                   // 91
    GreaterWeaponSpecialization,          // 92
    BrewPotion,                           // 93
    CraftMagicArmsAndArmor,               // 94
    CraftRod,                             // 95
    CraftStaff,                           // 96
    CraftWand,                            // 97
    CraftWondrousItem,                    // 98
    ForgeRing,                            // 99
    ScribeScroll,                         // 100
    EmpowerSpell,                         // 101
    EnlargeSpell,                         // 102
    ExtendSpell,                          // 103
    HeightenSpell,                        // 104
    MaximizeSpell,                        // 105
    QuickenSpell,                         // 106
    SilentSpell,                          // 107
    StillSpell,                           // 108
    WidenSpell,                           // 109
    DruidClassClusterWeaponProficiency,   // 110
    DruidClassClusterArmorProficiency,    // 111
    MonkClassClusterWeaponProficiency,    // 112
    RogueClassClusterWeaponProficiency,   // 113
    WizardClassClusterWeaponProficiency,  // 114
};

// `Feat` is a scoped enum and does not turn into an `int` by itself, so this makes the conversion
// explicit. The result is not a feat code: Alertness has number 3 but code 1, and Acrobatic has
// number 1 but code 2. Both are `int`, so the compiler will not notice one passed where the other
// is wanted. It has to stay constexpr because feats.cpp calls it in a static_assert.
constexpr int featNumber(Feat feat) { return static_cast<int>(feat); }

// The feats of the Feats window's list in list order: entry k - 1 has feat code k.
inline constexpr std::array<Feat, kListedFeatCount> kListedFeats = [] {
    using F = Feat;
    // The order is data: moving or inserting an entry changes the code of the entries behind it,
    // and a code already stored in a feat slot would then stand for another feat. `kFeatRows` must
    // follow the same order, since both tables are indexed by code - 1. One entry too many does
    // not compile, but one too few does: the array would end in a `Feat` of value 0, which
    // `listedFeat` would hand out as if it were a feat.
    return std::array<Feat, kListedFeatCount>{
        F::Alertness,                 // 1
        F::Acrobatic,                 // 2
        F::ArmorProficiencyLight,     // 3
        F::ArmorProficiencyMedium,    // 4
        F::ArmorProficiencyHeavy,     // 5
        F::BlindFight,                // 6
        F::CombatCasting,             // 7
        F::CombatReflexes,            // 8
        F::Dodge,                     // 9
        F::Mobility,                  // 10
        F::Endurance,                 // 11
        F::ExoticWeaponProficiency,   // 12
        F::CombatExpertise,           // 13
        F::ImprovedDisarm,            // 14
        F::ImprovedTrip,              // 15
        F::GreatFortitude,            // 16
        F::ImprovedInitiative,        // 17
        F::ImprovedUnarmedStrike,     // 18
        F::DeflectArrows,             // 19
        F::IronWill,                  // 20
        F::LightningReflexes,         // 21
        F::MartialWeaponProficiency,  // 22
        F::MountedCombat,             // 23
        F::MountedArchery,            // 24
        F::Trample,                   // 25
        F::RideByAttack,              // 26
        F::PointBlankShot,            // 27
        F::FarShot,                   // 28
        F::PreciseShot,               // 29
        F::RapidShot,                 // 30
        F::PowerAttack,               // 31
        F::Cleave,                    // 32
        F::ImprovedBullRush,          // 33
        F::ImprovedSunder,            // 34
        F::QuickDraw,                 // 35
        F::Run,                       // 36
        F::ShieldProficiency,         // 37
        F::SimpleWeaponProficiency,   // 38
        F::SkillFocus,                // 39
        F::SpellFocus,                // 40
        F::SpellPenetration,          // 41
        F::Toughness,                 // 42
        F::Track,                     // 43
        F::TwoWeaponFighting,         // 44
        F::WeaponFinesse,             // 45
        F::WeaponFocus,               // 46
        F::ScribeScroll,              // 47
        F::EmpowerSpell,              // 48
        F::EnlargeSpell,              // 49
        F::ExtendSpell,               // 50
        F::HeightenSpell,             // 51
        F::MaximizeSpell,             // 52
        F::QuickenSpell,              // 53
        F::SilentSpell,               // 54
        F::StillSpell,                // 55
        F::ExtraTurning,              // 56
        F::SpellMastery,              // 57
        F::WidenSpell,                // 58
        F::Agile,                     // 59
        F::AnimalAffinity,            // 60
        F::Athletic,                  // 61
        F::ImprovedFeint,             // 62
        F::Deceitful,                 // 63
        F::DeftHands,                 // 64
        F::Diligent,                  // 65
        F::Diehard,                   // 66
        F::EschewMaterials,           // 67
        F::ImprovedCounterspell,      // 68
        F::ImprovedTurning,           // 69
        F::ImprovedGrapple,           // 70
        F::Investigator,              // 71
        F::MagicalAptitude,           // 72
        F::NaturalSpell,              // 73
        F::Negotiator,                // 74
        F::NimbleFingers,             // 75
        F::Persuasive,                // 76
        F::ImprovedOverrun,           // 77
        F::RapidReload,               // 78
        F::SelfSufficient,            // 79
        F::ImprovedShieldBash,        // 80
        F::TowerShieldProficiency,    // 81
        F::GreaterSpellFocus,         // 82
        F::GreaterSpellPenetration,   // 83
        F::Stealthy,                  // 84
        F::TwoWeaponDefense,          // 85
    };
}();

// The feat code of a feat; 0 for a feat outside the Feats window's list.
constexpr int featCode(Feat feat) {
    // Searches from the front and turns the zero-based index into a code by adding one: Cleave,
    // number 62, is found at k = 31 and gives 32. Each feat stands in the list once, so the first
    // match is the only one. For a listed feat the result fed to `listedFeat` gives the same feat
    // back.
    for (std::size_t k = 0; k < kListedFeats.size(); ++k)
        if (kListedFeats[k] == feat) return static_cast<int>(k) + 1;
    // Reached by feats such as Whirlwind Attack, number 16, that the list lacks. As every unlisted
    // feat gives the same 0, `isFeatCode` has to refuse code 0 before it compares; otherwise a
    // code of 0 would match all of them. The marker 99 needs no such test there, because the codes
    // returned here end at 85.
    return 0;
}

// The feat of feat code 1..85; nothing for any other code.
constexpr std::optional<Feat> listedFeat(int code) {
    // Codes 0 and 99 and negative values all end here, so a caller can pass a slot's content
    // unchecked and test the optional. The test must come before the subtraction below: code 0
    // would become -1, and the cast to `std::size_t` would make that a huge index. `featRow`
    // accepts the same range but throws outside it.
    if (code < 1 || code > kListedFeatCount) return std::nullopt;
    // Code k sits at index k - 1: code 31 reads index 30, Power Attack, whose feat number is 61.
    return kListedFeats[static_cast<std::size_t>(code - 1)];
}

// Whether a feat code (as a feat slot stores it) stands for `feat`.
constexpr bool isFeatCode(int code, Feat feat) { return code != 0 && code == featCode(feat); }

}  // namespace qelm
