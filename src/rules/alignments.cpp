#include "rules/alignments.h"

namespace qelm {

namespace {

// The class tabs' lists.
constexpr std::string_view kTabAny[] = {kChaoticGood, kLawfulGood,     kLawfulNeutral, kNeutralGood, kTrueNeutral,
                                        kNeutralEvil, kChaoticNeutral, kLawfulEvil,    kChaoticEvil};
constexpr std::string_view kTabBarbarian[] = {kChaoticGood,    kNeutralGood, kTrueNeutral,
                                              kChaoticNeutral, kNeutralEvil, kChaoticEvil};
constexpr std::string_view kTabBard[] = {kChaoticGood, kNeutralGood, kTrueNeutral, kNeutralEvil, kChaoticEvil};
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
    switch (classCode) {
        case 'b': return kTabBarbarian;
        case 'a': return kTabBard;
        case 'd': return kTabDruid;
        case 'm': return kTabMonk;
        case 'c':
        case 'f':
        case 'r':
        case 'g':
        case 's':
        case 'w': return kTabAny;
        default: return {};
    }
}

AlignmentList generatorAlignments(char classCode) {
    switch (classCode) {
        case 'b':
        case 'a': return kDrawNonLawful;
        case 'd': return kDrawNeutral;
        case 'm': return kDrawLawful;
        case 'p': return kDrawPaladin;
        case 'c':
        case 'f':
        case 'r':
        case 'g':
        case 's':
        case 'w': return kDrawAny;
        default: return {};
    }
}

const std::array<std::string_view, 6> kEvilDomainAlignments = {kLawfulNeutral, kChaoticNeutral, kTrueNeutral,
                                                               kLawfulEvil,    kNeutralEvil,    kChaoticEvil};
const std::array<std::string_view, 6> kGoodDomainAlignments = {kLawfulNeutral, kChaoticNeutral, kTrueNeutral,
                                                               kLawfulGood,    kNeutralGood,    kChaoticGood};

}  // namespace qelm
