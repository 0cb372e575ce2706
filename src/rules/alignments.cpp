#include "rules/alignments.h"

#include "rules/race_class_identity.h"

namespace qelm {

namespace {

// The class tabs' lists.
constexpr std::string_view kTabAny[] = {kChaoticGood, kLawfulGood,     kLawfulNeutral, kNeutralGood, kTrueNeutral,
                                        kNeutralEvil, kChaoticNeutral, kLawfulEvil,    kChaoticEvil};
constexpr std::string_view kTabBarbarian[] = {kChaoticGood,    kNeutralGood, kTrueNeutral,
                                              kChaoticNeutral, kNeutralEvil, kChaoticEvil};
// The Bard's list ends with Chaotic Neutral, after the rows it had before.
constexpr std::string_view kTabBard[] = {kChaoticGood, kNeutralGood, kTrueNeutral,
                                         kNeutralEvil, kChaoticEvil, kChaoticNeutral};
constexpr std::string_view kTabDruid[] = {kLawfulNeutral, kNeutralGood, kTrueNeutral, kNeutralEvil, kChaoticNeutral};
constexpr std::string_view kTabMonk[] = {kLawfulGood, kLawfulNeutral, kLawfulEvil};

// Generate!'s draws.
constexpr std::string_view kDrawNonLawful[] = {kNeutralGood,    kChaoticGood, kTrueNeutral,
                                               kChaoticNeutral, kNeutralEvil, kChaoticEvil};
constexpr std::string_view kDrawAny[] = {kNeutralGood, kChaoticGood,   kTrueNeutral, kChaoticNeutral, kNeutralEvil,
                                         kChaoticEvil, kLawfulNeutral, kLawfulGood,  kLawfulEvil};
constexpr std::string_view kDrawNeutral[] = {kNeutralGood, kTrueNeutral, kChaoticNeutral, kNeutralEvil, kLawfulNeutral};
constexpr std::string_view kDrawLawful[] = {kLawfulNeutral, kLawfulGood, kLawfulEvil};
constexpr std::string_view kDrawPaladin[] = {kPaladinAlignment};

}  // namespace

AlignmentList classTabAlignments(char classCode) {
    switch (classOf(classCode)) {
        case ClassCode::Barbarian: return kTabBarbarian;
        case ClassCode::Bard: return kTabBard;
        case ClassCode::Druid: return kTabDruid;
        case ClassCode::Monk: return kTabMonk;
        case ClassCode::Cleric:
        case ClassCode::Fighter:
        case ClassCode::Ranger:
        case ClassCode::Rogue:
        case ClassCode::Sorcerer:
        case ClassCode::Wizard: return kTabAny;
        default: return {};
    }
}

AlignmentList generatorAlignments(char classCode) {
    switch (classOf(classCode)) {
        case ClassCode::Barbarian:
        case ClassCode::Bard: return kDrawNonLawful;
        case ClassCode::Druid: return kDrawNeutral;
        case ClassCode::Monk: return kDrawLawful;
        case ClassCode::Paladin: return kDrawPaladin;
        case ClassCode::Cleric:
        case ClassCode::Fighter:
        case ClassCode::Ranger:
        case ClassCode::Rogue:
        case ClassCode::Sorcerer:
        case ClassCode::Wizard: return kDrawAny;
        default: return {};
    }
}

const std::array<std::string_view, 6> kEvilDomainAlignments = {kLawfulNeutral, kChaoticNeutral, kTrueNeutral,
                                                               kLawfulEvil,    kNeutralEvil,    kChaoticEvil};
const std::array<std::string_view, 6> kGoodDomainAlignments = {kLawfulNeutral, kChaoticNeutral, kTrueNeutral,
                                                               kLawfulGood,    kNeutralGood,    kChaoticGood};

}  // namespace qelm
