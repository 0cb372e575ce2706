#pragma once
// The constant data of Step Two's class half: the classes in tab order with their
// pages and the recommendation rule. The classes' rules (hit die, automatic feats, armour,
// the bard's bonus weapons, ...) are rules/class_table.h; the domains and alignments are
// rules/domains.h and rules/alignments.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "rules/alignments.h"
#include "rules/class_table.h"
#include "rules/domains.h"
#include "rules/rules_tables.h"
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

// A text a page builds from its class's name when it compiles, kept in the page.
class PageText {
public:
    constexpr PageText(std::initializer_list<std::string_view> parts, int blanks = 0) {
        for (std::string_view part : parts)
            for (char c : part) put(c);
        for (int k = 0; k < blanks; ++k) put(' ');
    }
    constexpr std::string_view view() const { return {chars_.data(), size_}; }

private:
    constexpr void put(char c) {
        if (size_ == chars_.size()) throw "a class's name too long for its page";
        chars_[size_++] = c;
    }
    std::array<char, 48> chars_{};
    std::size_t size_ = 0;
};

// A class's page of the class tabs: its tab item, the caption on the tab (the class's name
// padded with blanks), the label that shows the recommendation ("class" + the class's name +
// "RecommendationText") and the alignment.
struct ClassInfo {
    ClassCode characterClass;
    std::string_view tabItem;
    PageText caption;
    PageText recommendationName;
    std::string_view alignmentCaption;
    std::string_view alignmentList;  // empty: the alignment is fixed (Paladin)
    tk::Kind alignmentKind;
    int alignmentHeight;
    RecommendationRule recommendation;

    constexpr std::string_view tabCaption() const { return caption.view(); }
    constexpr std::string_view recommendationLabel() const { return recommendationName.view(); }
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

// A page: its class, its tab item, the blanks after the name on the tab, the alignment's
// caption and list, and the recommendation.
constexpr ClassInfo page(ClassCode classCode, std::string_view tabItem, int captionBlanks,
                         std::string_view alignmentCaption, std::string_view list, RecommendationRule recommendation) {
    recommendation.characterClass = classCode;
    const std::string_view name = classNameOf(classCode);
    return {classCode,
            tabItem,
            PageText({name}, captionBlanks),
            PageText({"class", name, "RecommendationText"}),
            alignmentCaption,
            list,
            tk::Kind::List,
            92,
            recommendation};
}
}  // namespace class_data_detail

// The classes in tab order (Barbarian .. Wizard).
inline constexpr std::array<ClassInfo, kClassCount> kClasses = [] {
    using namespace class_data_detail;
    std::array<ClassInfo, kClassCount> c = {
        page(ClassCode::Barbarian, "TabItem106", 4, "Alignment (Unlawful Only)", "List243",
             rule({test(R::Is, {between(A::Str, 12, 15), atLeast(A::Con, 11)}),
                   test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Con, 12)})})),
        page(ClassCode::Bard, "TabItem107", 12, "Alignment (Unlawful Only)", "List247",
             rule({test(R::Is, {between(A::Cha, 12, 15)}), test(R::Highly, {atLeast(A::Cha, 16)})})),
        page(ClassCode::Cleric, "TabItem108", 10, "Alignmenr (Any)", "List252",
             rule({test(R::Is, {between(A::Wis, 12, 15)}), test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Cha, 10)}),
                   test(R::Is, {atLeast(A::Wis, 16), atMost(A::Cha, 9)})})),
        page(ClassCode::Druid, "TabItem109", 11, "Alignmenr (Neutral Only)", "List268",
             rule({test(R::Is, {between(A::Wis, 12, 15)}), test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Dex, 10)}),
                   test(R::Is, {atLeast(A::Wis, 16), atMost(A::Dex, 9)})})),
        page(ClassCode::Fighter, "TabItem110", 8, "Alignment (Any)", "List273",
             rule({test(R::Is, {between(A::Str, 12, 15), atLeast(A::Con, 10)}),
                   test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Con, 10)})})),
        page(ClassCode::Monk, "TabItem111", 10, "Alignment (Lawful Only)", "List278",
             rule({test(R::Is, {between(A::Wis, 12, 15), atLeast(A::Dex, 10)}),
                   test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Dex, 10)})})),
        page(ClassCode::Paladin, "TabItem112", 7, "Alignment (Lawful Good Only)", "",
             rule({test(R::Highly, {atLeast(A::Cha, 17), atLeast(A::Str, 11), atLeast(A::Wis, 11), atLeast(A::Dex, 10),
                                    atLeast(A::Con, 10)}),
                   test(R::Is, {atLeast(A::Cha, 12), atLeast(A::Str, 11), atLeast(A::Wis, 11), atLeast(A::Dex, 10),
                                atLeast(A::Con, 10)})})),
        page(ClassCode::Ranger, "TabItem113", 7, "Alignment (Any)", "List289",
             rule({test(R::Is, {between(A::Str, 12, 15), atLeast(A::Dex, 12), atLeast(A::Wis, 10)}),
                   test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Dex, 12), atLeast(A::Wis, 10)})})),
        page(ClassCode::Rogue, "TabItem114", 8, "Alignment (Any)", "List294",
             rule({test(R::Is, {between(A::Dex, 12, 15), atLeast(A::Int, 10)}),
                   test(R::Highly, {atLeast(A::Dex, 16), atLeast(A::Int, 12), atLeast(A::Wis, 10)}),
                   test(R::Is, {atLeast(A::Dex, 16), atLeast(A::Int, 10), atMost(A::Wis, 8)})})),
        page(ClassCode::Sorcerer, "TabItem115", 6, "Alignment (Any)", "List299",
             rule({test(R::Is, {between(A::Cha, 12, 15), atLeast(A::Dex, 10), atLeast(A::Con, 10)}),
                   test(R::Highly, {atLeast(A::Cha, 16), atLeast(A::Dex, 10), atLeast(A::Con, 10)})})),
        page(ClassCode::Wizard, "TabItem116", 8, "Alignment (Any)", "List304",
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
constexpr const ClassInfo* findClass(ClassCode classCode) {
    for (const ClassInfo& c : kClasses)
        if (c.characterClass == classCode) return &c;
    return nullptr;
}

// --- class options -----------------------------------------------------------------------

// The wizard's opposition lists leave out this row of the eight schools ("Divination").
inline constexpr int kOppositionOmittedSchool = 3;

}  // namespace qelm
