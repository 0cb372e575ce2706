#pragma once
// The constant data of Step Two's class half: the classes in tab order with their
// pages and the recommendation rule. The classes' rules (hit die, automatic feats, armour,
// the bard's bonus weapons, ...) are rules/class_table.h; the domains and alignments are
// rules/domains.h and rules/alignments.h.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/alignments.h"
#include "rules/class_table.h"
#include "rules/domains.h"
#include "rules/rules_tables.h"
#include "steps/class_tabs_controls.h"
#include "toolkit/kinds.h"

namespace qelm {

// Abilities in the program's order.
enum class Ability { Str, Dex, Con, Int, Wis, Cha };
inline constexpr int kAbilityCount = 6;

// --- recommendation ------------------------------------------------------------------------

enum class Recommendation { Highly, Is, Not };

inline constexpr std::string_view kRecommendationHighly =
    "(This class IS HIGHLY recommended based upon your ability scores / race.)";
inline constexpr std::string_view kRecommendationIs =
    "(This class IS recommended based upon your ability scores / race.)";
inline constexpr std::string_view kRecommendationNot =
    "(This class IS NOT recommended based upon your ability scores / race.)";

std::string_view recommendationText(Recommendation r);

inline constexpr int kNoLimit = 1000000;

// One condition of a test: the ability's total lies in low..high.
struct AbilityRange {
    Ability ability = Ability::Str;
    int low = -kNoLimit;
    int high = kNoLimit;
};
constexpr AbilityRange atLeast(Ability a, int low) { return {a, low, kNoLimit}; }
constexpr AbilityRange atMost(Ability a, int high) { return {a, -kNoLimit, high}; }
constexpr AbilityRange between(Ability a, int low, int high) { return {a, low, high}; }

// A test gives its result when all its ranges hold.
struct RecommendationTest {
    Recommendation result = Recommendation::Not;
    std::array<AbilityRange, 5> ranges{};
    int rangeCount = 0;
};

// A page's rule: its tests tried in order, the first that holds decides; none gives NOT.
// A race whose row lists the class among its `unrecommendedClasses` gets NOT whatever the
// scores.
struct RecommendationRule {
    ClassCode characterClass = ClassCode::None;
    std::array<RecommendationTest, 3> tests{};
    int testCount = 0;
};

// The totals in ability order (Strength first).
using AbilityTotals = std::array<int, kAbilityCount>;
Recommendation classRecommendation(const RecommendationRule& rule, const AbilityTotals& totals, Race race);

// --- the class pages ----------------------------------------------------------------------

// A class's position in tab order, 1 up, which is also its row of the per-class rules tables
// (classRowNumber).
using ClassIndex = int;

struct ClassInfo {
    ClassCode characterClass;
    // Its page.
    std::string_view tabItem;
    std::string_view tabCaption;
    std::string_view recommendationLabel;
    std::string_view alignmentCaption;
    std::string_view alignmentList;  // empty: the alignment is fixed (Paladin)
    tk::Kind alignmentKind;
    int alignmentHeight;
    RecommendationRule recommendation;

    // The class's rules.
    const ClassRow& rules() const { return *classRow(characterClass); }
};

namespace class_data_detail {
using A = Ability;
using R = Recommendation;
constexpr RecommendationTest test(R result, std::initializer_list<AbilityRange> ranges) {
    RecommendationTest t{result, {}, 0};
    for (const AbilityRange& r : ranges) t.ranges[static_cast<std::size_t>(t.rangeCount++)] = r;
    return t;
}
constexpr RecommendationRule rule(std::initializer_list<RecommendationTest> tests) {
    RecommendationRule r{};
    for (const RecommendationTest& t : tests) r.tests[static_cast<std::size_t>(r.testCount++)] = t;
    return r;
}

constexpr ClassInfo page(ClassCode classCode, std::string_view tabItem, std::string_view tabCaption,
                         std::string_view label, std::string_view alignmentCaption, std::string_view list,
                         RecommendationRule recommendation) {
    recommendation.characterClass = classCode;
    return {classCode, tabItem, tabCaption, label, alignmentCaption, list, tk::Kind::List, 92, recommendation};
}
}  // namespace class_data_detail

// The classes in tab order (Barbarian .. Wizard).
inline constexpr std::array<ClassInfo, kClassCount> kClasses = [] {
    using namespace class_data_detail;
    std::array<ClassInfo, kClassCount> c = {
        page(ClassCode::Barbarian, classTabsControls.barbarianTab, "Barbarian    ",
             classTabsControls.classBarbarianRecommendationText, "Alignment (Unlawful Only)",
             classTabsControls.barbarianAlignmentList,
             rule({test(R::Is, {between(A::Str, 12, 15), atLeast(A::Con, 11)}),
                   test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Con, 12)})})),
        page(ClassCode::Bard, classTabsControls.bardTab, "Bard            ", classTabsControls.classBardRecommendationText,
             "Alignment (Unlawful Only)", classTabsControls.bardAlignmentList,
             rule({test(R::Is, {between(A::Cha, 12, 15)}), test(R::Highly, {atLeast(A::Cha, 16)})})),
        page(ClassCode::Cleric, classTabsControls.clericTab, "Cleric          ",
             classTabsControls.classClericRecommendationText, "Alignmenr (Any)", classTabsControls.clericAlignmentList,
             rule({test(R::Is, {between(A::Wis, 12, 15)}), test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Cha, 10)}),
                   test(R::Is, {atLeast(A::Wis, 16), atMost(A::Cha, 9)})})),
        page(ClassCode::Druid, classTabsControls.druidTab, "Druid           ",
             classTabsControls.classDruidRecommendationText, "Alignmenr (Neutral Only)",
             classTabsControls.druidAlignmentList,
             rule({test(R::Is, {between(A::Wis, 12, 15)}), test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Dex, 10)}),
                   test(R::Is, {atLeast(A::Wis, 16), atMost(A::Dex, 9)})})),
        page(ClassCode::Fighter, classTabsControls.fighterTab, "Fighter        ",
             classTabsControls.classFighterRecommendationText, "Alignment (Any)", classTabsControls.fighterAlignmentList,
             rule({test(R::Is, {between(A::Str, 12, 15), atLeast(A::Con, 10)}),
                   test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Con, 10)})})),
        page(ClassCode::Monk, classTabsControls.monkTab, "Monk          ", classTabsControls.classMonkRecommendationText,
             "Alignment (Lawful Only)", classTabsControls.monkAlignmentList,
             rule({test(R::Is, {between(A::Wis, 12, 15), atLeast(A::Dex, 10)}),
                   test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Dex, 10)})})),
        page(ClassCode::Paladin, classTabsControls.paladinTab, "Paladin       ",
             classTabsControls.classPaladinRecommendationText, "Alignment (Lawful Good Only)", "",
             rule({test(R::Highly, {atLeast(A::Cha, 17), atLeast(A::Str, 11), atLeast(A::Wis, 11), atLeast(A::Dex, 10),
                                    atLeast(A::Con, 10)}),
                   test(R::Is, {atLeast(A::Cha, 12), atLeast(A::Str, 11), atLeast(A::Wis, 11), atLeast(A::Dex, 10),
                                atLeast(A::Con, 10)})})),
        page(ClassCode::Ranger, classTabsControls.rangerTab, "Ranger       ",
             classTabsControls.classRangerRecommendationText, "Alignment (Any)", classTabsControls.rangerAlignmentList,
             rule({test(R::Is, {between(A::Str, 12, 15), atLeast(A::Dex, 12), atLeast(A::Wis, 10)}),
                   test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Dex, 12), atLeast(A::Wis, 10)})})),
        page(ClassCode::Rogue, classTabsControls.rogueTab, "Rogue        ",
             classTabsControls.classRogueRecommendationText, "Alignment (Any)", classTabsControls.rogueAlignmentList,
             rule({test(R::Is, {between(A::Dex, 12, 15), atLeast(A::Int, 10)}),
                   test(R::Highly, {atLeast(A::Dex, 16), atLeast(A::Int, 12), atLeast(A::Wis, 10)}),
                   test(R::Is, {atLeast(A::Dex, 16), atLeast(A::Int, 10), atMost(A::Wis, 8)})})),
        page(ClassCode::Sorcerer, classTabsControls.sorcererTab, "Sorcerer      ",
             classTabsControls.classSorcererRecommendationText, "Alignment (Any)", classTabsControls.sorcererAlignmentList,
             rule({test(R::Is, {between(A::Cha, 12, 15), atLeast(A::Dex, 10), atLeast(A::Con, 10)}),
                   test(R::Highly, {atLeast(A::Cha, 16), atLeast(A::Dex, 10), atLeast(A::Con, 10)})})),
        page(ClassCode::Wizard, classTabsControls.wizardTab, "Wizard        ",
             classTabsControls.classWizardRecommendationText, "Alignment (Any)", classTabsControls.wizardAlignmentList,
             rule({test(R::Is, {between(A::Int, 12, 15), atLeast(A::Dex, 10), atLeast(A::Con, 10)}),
                   test(R::Highly, {atLeast(A::Int, 16), atLeast(A::Dex, 10), atLeast(A::Con, 10)})})),
    };
    // The Druid's alignment list is a drop-down list.
    for (ClassInfo& druid : c) {
        if (druid.characterClass != ClassCode::Druid) continue;
        druid.alignmentKind = tk::Kind::DropDownList;
        druid.alignmentHeight = 552;
    }
    return c;
}();
static_assert(
    [] {
        for (std::size_t k = 0; k < kClasses.size(); ++k)
            if (kClasses[k].characterClass != kClassOrder[k]) return false;
        return true;
    }(),
    "the class tabs run in the class table's order, a page for each class");

// The page of a class, or nullptr for ClassCode::None.
const ClassInfo* findClass(ClassCode classCode);

// --- class options -----------------------------------------------------------------------

// The wizard's opposition lists leave out this row of the eight schools ("Divination").
inline constexpr int kOppositionOmittedSchool = 3;

}  // namespace qelm
