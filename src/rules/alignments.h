#pragma once
// The nine alignments and the lists of them that the class rows name: those a class tab
// offers and those Generate! draws from, each list in its own order.

#include <array>
#include <span>
#include <string_view>

#include "rules/race_class_identity.h"

namespace qelm {

inline constexpr std::string_view kLawfulGood = "Lawful Good";
inline constexpr std::string_view kNeutralGood = "Neutral Good";
inline constexpr std::string_view kChaoticGood = "Chaotic Good";
inline constexpr std::string_view kLawfulNeutral = "Lawful Neutral";
inline constexpr std::string_view kTrueNeutral = "True Neutral";
inline constexpr std::string_view kChaoticNeutral = "Chaotic Neutral";
inline constexpr std::string_view kLawfulEvil = "Lawful Evil";
inline constexpr std::string_view kNeutralEvil = "Neutral Evil";
inline constexpr std::string_view kChaoticEvil = "Chaotic Evil";

// The Paladin's fixed alignment.
inline constexpr std::string_view kPaladinAlignment = kLawfulGood;

using AlignmentList = std::span<const std::string_view>;

namespace alignment_lists {
// The class tabs' lists.
inline constexpr std::string_view kTabAny[] = {kChaoticGood,    kLawfulGood,  kLawfulNeutral,
                                               kNeutralGood,    kTrueNeutral, kNeutralEvil,
                                               kChaoticNeutral, kLawfulEvil,  kChaoticEvil};
inline constexpr std::string_view kTabBarbarian[] = {kChaoticGood,    kNeutralGood, kTrueNeutral,
                                                     kChaoticNeutral, kNeutralEvil, kChaoticEvil};
// The Bard's list ends with Chaotic Neutral, after the rows it had before.
inline constexpr std::string_view kTabBard[] = {kChaoticGood, kNeutralGood, kTrueNeutral,
                                                kNeutralEvil, kChaoticEvil, kChaoticNeutral};
inline constexpr std::string_view kTabDruid[] = {kLawfulNeutral, kNeutralGood, kTrueNeutral, kNeutralEvil,
                                                 kChaoticNeutral};
inline constexpr std::string_view kTabMonk[] = {kLawfulGood, kLawfulNeutral, kLawfulEvil};

// Generate!'s draws (a draw of k gives entry k).
inline constexpr std::string_view kDrawNonLawful[] = {kNeutralGood,    kChaoticGood, kTrueNeutral,
                                                      kChaoticNeutral, kNeutralEvil, kChaoticEvil};
inline constexpr std::string_view kDrawAny[] = {kNeutralGood,    kChaoticGood, kTrueNeutral,
                                                kChaoticNeutral, kNeutralEvil, kChaoticEvil,
                                                kLawfulNeutral,  kLawfulGood,  kLawfulEvil};
inline constexpr std::string_view kDrawNeutral[] = {kNeutralGood, kTrueNeutral, kChaoticNeutral, kNeutralEvil,
                                                    kLawfulNeutral};
inline constexpr std::string_view kDrawLawful[] = {kLawfulNeutral, kLawfulGood, kLawfulEvil};
inline constexpr std::string_view kDrawPaladin[] = {kPaladinAlignment};
}  // namespace alignment_lists

// The alignment list of a class's tab (its row's `tabAlignments`), in list order; the
// Paladin's tab has none, and so has no class.
AlignmentList classTabAlignments(ClassCode classCode);

// The alignments Generate! draws a class's alignment from (its row's `drawnAlignments`), in
// draw order (a draw of k gives entry k); the Paladin's is its one alignment; none for no
// class.
AlignmentList generatorAlignments(ClassCode classCode);

// The alignment Generate! draws for a cleric anew when a domain is Evil or Good.
extern const std::array<std::string_view, 6> kEvilDomainAlignments;
extern const std::array<std::string_view, 6> kGoodDomainAlignments;

}  // namespace qelm
