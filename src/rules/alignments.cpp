/*
 * Looks up a class's alignment lists in its class row and holds the six-entry lists for Evil and
 * Good domains; a code without a row yields an empty list.
 */
#include "rules/alignments.h"

#include "rules/class_table.h"

namespace qelm {

AlignmentList classTabAlignments(ClassCode classCode) {
    const ClassRow* c = classRow(classCode);
    return c ? c->tabAlignments : AlignmentList();
}

AlignmentList generatorAlignments(ClassCode classCode) {
    const ClassRow* c = classRow(classCode);
    return c ? c->drawnAlignments : AlignmentList();
}

// Both lists open with the same three alignments; index 4 gives Neutral Evil here and Neutral Good
// below.
const std::array<std::string_view, 6> kEvilDomainAlignments = {kLawfulNeutral, kChaoticNeutral, kTrueNeutral,
                                                               kLawfulEvil,    kNeutralEvil,    kChaoticEvil};
const std::array<std::string_view, 6> kGoodDomainAlignments = {kLawfulNeutral, kChaoticNeutral, kTrueNeutral,
                                                               kLawfulGood,    kNeutralGood,    kChaoticGood};

}  // namespace qelm
