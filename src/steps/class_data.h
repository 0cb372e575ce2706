#pragma once
// The constant data of Step Two's class half: the eleven classes in tab order with their
// pages, the recommendation rule, the bard's bonus weapons and the level-one class record,
// automatic feats and armour of every class. The domains and alignments are rules/domains.h
// and rules/alignments.h.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/alignments.h"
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
// A race listed in excludedRaces gets NOT whatever the scores.
struct RecommendationRule {
    std::string_view excludedRaces;
    std::array<RecommendationTest, 3> tests{};
    int testCount = 0;
};

// The totals in ability order (Strength first).
using AbilityTotals = std::array<int, kAbilityCount>;
Recommendation classRecommendation(const RecommendationRule& rule, const AbilityTotals& totals, char raceCode);

// --- level-one class data -------------------------------------------------------------------

// An automatic feat: the slot's name, its feat code and the feat flag it sets.
struct AutoFeat {
    std::string_view name;
    int code = 0;
    int flag = 0;
};

// Armour proficiency sets as bits 1..18 of the armour shop's order.
using ArmourSet = std::uint32_t;
constexpr ArmourSet armour(int first, int last) {
    ArmourSet bits = 0;
    for (int k = first; k <= last; ++k) bits |= ArmourSet{1} << k;
    return bits;
}
constexpr bool hasArmour(ArmourSet set, int k) { return (set >> k) & 1u; }

// A class's position in tab order, 1..11, which is also its row of the per-class rules
// tables (classRowNumber).
using ClassIndex = int;

struct ClassInfo {
    char code;
    std::string_view name;
    // Its page.
    std::string_view tabItem;
    std::string_view tabCaption;
    std::string_view recommendationLabel;
    std::string_view alignmentCaption;
    std::string_view alignmentList;  // empty: the alignment is fixed (Paladin)
    tk::Kind alignmentKind;
    int alignmentHeight;
    RecommendationRule recommendation;
    // Its first level.
    int hitDie;
    int baseAttackBonus;
    bool turnsUndead;
    std::array<AutoFeat, 7> feats;  // the automatic feats, slot 1 first
    int featCount;
    int featsToChooseIncrement;
    ArmourSet armourProficiencies;
};

namespace class_data_detail {
using A = Ability;
using R = Recommendation;
constexpr RecommendationTest test(R result, std::initializer_list<AbilityRange> ranges) {
    RecommendationTest t{result, {}, 0};
    for (const AbilityRange& r : ranges) t.ranges[static_cast<std::size_t>(t.rangeCount++)] = r;
    return t;
}
constexpr RecommendationRule rule(std::string_view excluded, std::initializer_list<RecommendationTest> tests) {
    RecommendationRule r{excluded, {}, 0};
    for (const RecommendationTest& t : tests) r.tests[static_cast<std::size_t>(r.testCount++)] = t;
    return r;
}

inline constexpr AutoFeat kSimple{"Simple Weapon Proficiency", 38, 74};
inline constexpr AutoFeat kMartial{"Martial Weapon Proficiency", 22, 44};
inline constexpr AutoFeat kLight{"Light Armor Proficiency", 3, 5};
inline constexpr AutoFeat kMedium{"Medium Armor Proficiency", 4, 6};
inline constexpr AutoFeat kHeavy{"Heavy Armor Proficiency", 5, 7};
inline constexpr AutoFeat kShield{"Shield Proficiency", 37, 71};

constexpr ClassInfo page(char code, std::string_view name, std::string_view tabItem, std::string_view tabCaption,
                         std::string_view label, std::string_view alignmentCaption, std::string_view list,
                         RecommendationRule recommendation, int hitDie, int bab, bool turns,
                         std::initializer_list<AutoFeat> feats, int increment, ArmourSet armourSet) {
    ClassInfo c{code, name, tabItem, tabCaption, label, alignmentCaption, list, tk::Kind::List, 92,
                recommendation, hitDie, bab, turns, {}, 0, increment, armourSet};
    for (const AutoFeat& f : feats) c.feats[static_cast<std::size_t>(c.featCount++)] = f;
    return c;
}
}  // namespace class_data_detail

// The classes in tab order (Barbarian .. Wizard).
inline constexpr std::array<ClassInfo, kClassCount> kClasses = [] {
    using namespace class_data_detail;
    std::array<ClassInfo, kClassCount> c = {
        page('b', "Barbarian", classTabsControls.barbarianTab, "Barbarian    ", classTabsControls.classBarbarianRecommendationText,
             "Alignment (Unlawful Only)", classTabsControls.barbarianAlignmentList,
             rule("", {test(R::Is, {between(A::Str, 12, 15), atLeast(A::Con, 11)}),
                       test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Con, 12)})}),
             12, 1, false, {kSimple, kMartial, kLight, kMedium, kShield}, 1, armour(1, 8) | armour(13, 17)),
        page('a', "Bard", classTabsControls.bardTab, "Bard            ", classTabsControls.classBardRecommendationText,
             "Alignment (Unlawful Only)", classTabsControls.bardAlignmentList,
             rule("od", {test(R::Is, {between(A::Cha, 12, 15)}), test(R::Highly, {atLeast(A::Cha, 16)})}), 6, 0,
             false, {kSimple, {"Single Martial Weapon Proficiency", 22, 44}, kLight, kMedium, kShield}, 1,
             armour(1, 8) | armour(13, 17)),
        page('c', "Cleric", classTabsControls.clericTab, "Cleric          ", classTabsControls.classClericRecommendationText, "Alignmenr (Any)",
             classTabsControls.clericAlignmentList,
             rule("", {test(R::Is, {between(A::Wis, 12, 15)}),
                       test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Cha, 10)}),
                       test(R::Is, {atLeast(A::Wis, 16), atMost(A::Cha, 9)})}),
             8, 0, true, {kSimple, kLight, kMedium, kHeavy, kShield}, 1, armour(1, 17)),
        page('d', "Druid", classTabsControls.druidTab, "Druid           ", classTabsControls.classDruidRecommendationText,
             "Alignmenr (Neutral Only)", classTabsControls.druidAlignmentList,
             rule("dno", {test(R::Is, {between(A::Wis, 12, 15)}),
                          test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Dex, 10)}),
                          test(R::Is, {atLeast(A::Wis, 16), atMost(A::Dex, 9)})}),
             8, 0, false,
             {{"Druid Class Cluster Weapon Proficiency", 38, 110}, {"Druid Class Cluster Armor Proficiency", 3, 111},
              kShield},
             1, armour(1, 2) | armour(5, 5) | armour(14, 14) | armour(16, 16)),
        page('f', "Fighter", classTabsControls.fighterTab, "Fighter        ", classTabsControls.classFighterRecommendationText, "Alignment (Any)",
             classTabsControls.fighterAlignmentList,
             rule("", {test(R::Is, {between(A::Str, 12, 15), atLeast(A::Con, 10)}),
                       test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Con, 10)})}),
             10, 1, false,
             {kSimple, kMartial, kLight, kMedium, kHeavy, kShield, {"Tower Shield Proficiency", 81, 73}}, 2,
             armour(1, 18)),
        // The Monk's second slot is its chosen bonus feat (kMonkBonusFeats).
        page('m', "Monk", classTabsControls.monkTab, "Monk          ", classTabsControls.classMonkRecommendationText, "Alignment (Lawful Only)",
             classTabsControls.monkAlignmentList,
             rule("gdn", {test(R::Is, {between(A::Wis, 12, 15), atLeast(A::Dex, 10)}),
                          test(R::Highly, {atLeast(A::Wis, 16), atLeast(A::Dex, 10)})}),
             8, 0, false, {{"Monk Class Cluster Weapon Proficiency", 99, 112}}, 1, 0),
        page('p', "Paladin", classTabsControls.paladinTab, "Paladin       ", classTabsControls.classPaladinRecommendationText,
             "Alignment (Lawful Good Only)", "",
             rule("odgn", {test(R::Highly, {atLeast(A::Cha, 17), atLeast(A::Str, 11), atLeast(A::Wis, 11),
                                            atLeast(A::Dex, 10), atLeast(A::Con, 10)}),
                           test(R::Is, {atLeast(A::Cha, 12), atLeast(A::Str, 11), atLeast(A::Wis, 11),
                                        atLeast(A::Dex, 10), atLeast(A::Con, 10)})}),
             10, 1, true, {kSimple, kMartial, kLight, kMedium, kHeavy, kShield}, 1, armour(1, 17)),
        page('r', "Ranger", classTabsControls.rangerTab, "Ranger       ", classTabsControls.classRangerRecommendationText, "Alignment (Any)",
             classTabsControls.rangerAlignmentList,
             rule("n", {test(R::Is, {between(A::Str, 12, 15), atLeast(A::Dex, 12), atLeast(A::Wis, 10)}),
                        test(R::Highly, {atLeast(A::Str, 16), atLeast(A::Dex, 12), atLeast(A::Wis, 10)})}),
             8, 1, false, {kSimple, kMartial, kLight, kMedium, kShield, {"Track", 43, 83}}, 1,
             armour(1, 8) | armour(13, 17)),
        page('g', "Rogue", classTabsControls.rogueTab, "Rogue        ", classTabsControls.classRogueRecommendationText, "Alignment (Any)",
             classTabsControls.rogueAlignmentList,
             rule("", {test(R::Is, {between(A::Dex, 12, 15), atLeast(A::Int, 10)}),
                       test(R::Highly, {atLeast(A::Dex, 16), atLeast(A::Int, 12), atLeast(A::Wis, 10)}),
                       test(R::Is, {atLeast(A::Dex, 16), atLeast(A::Int, 10), atMost(A::Wis, 8)})}),
             6, 0, false, {{"Rogue Class Cluster Weapon Proficiency", 99, 113}, kLight}, 1, armour(1, 4)),
        page('s', "Sorcerer", classTabsControls.sorcererTab, "Sorcerer      ", classTabsControls.classSorcererRecommendationText, "Alignment (Any)",
             classTabsControls.sorcererAlignmentList,
             rule("", {test(R::Is, {between(A::Cha, 12, 15), atLeast(A::Dex, 10), atLeast(A::Con, 10)}),
                       test(R::Highly, {atLeast(A::Cha, 16), atLeast(A::Dex, 10), atLeast(A::Con, 10)})}),
             4, 0, false, {kSimple}, 1, 0),
        page('w', "Wizard", classTabsControls.wizardTab, "Wizard        ", classTabsControls.classWizardRecommendationText, "Alignment (Any)",
             classTabsControls.wizardAlignmentList,
             rule("odn", {test(R::Is, {between(A::Int, 12, 15), atLeast(A::Dex, 10), atLeast(A::Con, 10)}),
                          test(R::Highly, {atLeast(A::Int, 16), atLeast(A::Dex, 10), atLeast(A::Con, 10)})}),
             4, 0, false, {{"Wizard Class Cluster Weapon Proficiency", 99, 114}, {"Scribe Scroll", 47, 100}}, 1,
             0),
    };
    // The Druid's alignment list is a drop-down list.
    c[3].alignmentKind = tk::Kind::DropDownList;
    c[3].alignmentHeight = 552;
    return c;
}();

// The class of a class code, or nullptr for a code that names no class.
const ClassInfo* findClass(char classCode);

// The Monk's bonus feat by the row chosen in its list (1 "Improved Grapple", 2 "Stunning Fist").
inline constexpr std::array<AutoFeat, 2> kMonkBonusFeats = {{
    {"Improved Grapple", 70, 35},
    {"Stunning Fist", 99, 38},
}};

// What War adds to a cleric's automatic feats (slots 6 and 7) and free choices.
inline constexpr std::array<AutoFeat, 2> kWarClericFeats = {{
    {"Martial Weapon Proficiency", 22, 44},
    {"Weapon Focus", 46, 89},
}};
inline constexpr int kWarClericExtraChoices = 1;

// --- class options -----------------------------------------------------------------------

// The deity weapon list offers the martial weapons: its row p is weapon p + 17.
inline constexpr int kDeityWeaponRows = 31;
inline constexpr int kDeityWeaponOffset = 17;

// The bard's bonus martial weapon list: the weapon number each row stands for.
inline constexpr std::array<int, 9> kBardWeapons = {47, 48, 23, 28, 30, 45, 46, 24, 66};

// The wizard's opposition lists leave out this row of the eight schools ("Divination").
inline constexpr int kOppositionOmittedSchool = 3;

}  // namespace qelm
