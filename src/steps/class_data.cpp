/*
 * Judges how well a character's race and ability totals suit a class, trying the class's tests in
 * order, and turns the result into the sentence to show.
 */
#include "steps/class_data.h"

#include <algorithm>

#include "rules/races.h"

namespace qelm {

std::string_view recommendationText(Recommendation r) {
    switch (r) {
        case Recommendation::Highly: return kRecommendationHighly;
        case Recommendation::Is: return kRecommendationIs;
        case Recommendation::Not: break;
    }
    return kRecommendationNot;
}

Recommendation classRecommendation(const RecommendationRule& rule, const AbilityTotals& totals, Race race) {
    // Without a race row nothing is ruled out here and the scores decide.
    if (const RaceRow* row = raceRow(race)) {
        const auto& unrecommended = row->unrecommendedClasses;
        if (std::find(unrecommended.begin(), unrecommended.end(), rule.characterClass) != unrecommended.end())
            return Recommendation::Not;
    }
    // For the Bard, Charisma 14 passes the first test and gives Is; 16 fails it but passes the
    // second, Highly; 11 fails both and ends as Not.
    for (int t = 0; t < rule.testCount; ++t) {
        const RecommendationTest& test = rule.tests[static_cast<std::size_t>(t)];
        bool holds = std::all_of(test.ranges.begin(), test.ranges.begin() + test.rangeCount, [&](const AbilityRange& r) {
            int value = totals[static_cast<std::size_t>(r.ability)];
            return value >= r.low && value <= r.high;
        });
        if (holds) return test.result;
    }
    return Recommendation::Not;
}

}  // namespace qelm
