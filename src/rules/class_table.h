#pragma once
// The rules of the eleven classes in one table: hit die, save and attack progressions (a
// first-level character's base saves and base attack follow from them), skill points,
// turning, starting gold, automatic feats and armour proficiencies. Step Two, the
// generator, Step Four, Step Five and the level-up all read them here. Where Generate!
// deliberately writes another value, that value is listed below the table as the
// generator's own.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rules/class_progression.h"
#include "rules/feat_identity.h"
#include "rules/race_class_identity.h"
#include "rules/rules_tables.h"

namespace qelm {

// Armour proficiency sets as bits 1..18 of the armour shop's order.
using ArmourSet = std::uint32_t;
constexpr ArmourSet armour(int first, int last) {
    ArmourSet bits = 0;
    for (int k = first; k <= last; ++k) bits |= ArmourSet{1} << k;
    return bits;
}
constexpr bool hasArmour(ArmourSet set, int k) { return (set >> k) & 1u; }

// An automatic feat: the feat slot's name, its feat code (the position in the Feats window's
// list, 99 for a feat the list does not hold) and its feat number (the `featFlags` entry).
struct AutoFeat {
    std::string_view name;
    int code = 0;
    int flag = 0;
};
inline constexpr int kUnlistedFeatCode = 99;
// The feat held under its own code, or under the code of `codeOf`.
constexpr AutoFeat autoFeat(std::string_view slotName, Feat held, std::optional<Feat> codeOf = std::nullopt) {
    const int code = featCode(codeOf.value_or(held));
    return {slotName, code != 0 ? code : kUnlistedFeatCode, featNumber(held)};
}

// The starting gold: the sum of `dice` d4s times `multiplier`.
struct StartingGold {
    int dice;
    int multiplier;
};

struct ClassRules {
    char code;
    std::string_view name;
    int hitDie;
    SaveProgression fortitude, reflex, will;
    AttackProgression attack;
    int skillPoints;   // per level, before the Intelligence modifier
    int languageCost;  // the skill points a language learnt with them costs ("Speak Language")
    bool turnsUndead;
    StartingGold gold;
    std::array<AutoFeat, 7> feats;  // the automatic feats, slot 1 first
    int featCount;
    int featsToChooseIncrement;  // free feat choices the class adds at first level
    ArmourSet armourProficiencies;
};

namespace class_table_detail {
using S = SaveProgression;
using A = AttackProgression;
inline constexpr AutoFeat kSimple = autoFeat("Simple Weapon Proficiency", Feat::SimpleWeaponProficiency);
inline constexpr AutoFeat kMartial = autoFeat("Martial Weapon Proficiency", Feat::MartialWeaponProficiency);
inline constexpr AutoFeat kLight = autoFeat("Light Armor Proficiency", Feat::ArmorProficiencyLight);
inline constexpr AutoFeat kMedium = autoFeat("Medium Armor Proficiency", Feat::ArmorProficiencyMedium);
inline constexpr AutoFeat kHeavy = autoFeat("Heavy Armor Proficiency", Feat::ArmorProficiencyHeavy);
inline constexpr AutoFeat kShield = autoFeat("Shield Proficiency", Feat::ShieldProficiency);

// The class of `code`, named from the class names (kClassNamesInRowOrder).
constexpr ClassRules row(char code, int hitDie, S fortitude, S reflex, S will, A attack, int skillPoints,
                         int languageCost, bool turnsUndead, StartingGold gold, std::initializer_list<AutoFeat> feats,
                         int increment, ArmourSet armourSet) {
    const std::string_view name = kClassNamesInRowOrder[kClassCodeOrder.find(code)];
    ClassRules c{code,         name,        hitDie, fortitude, reflex, will,      attack,   skillPoints,
                 languageCost, turnsUndead, gold,   {},        0,      increment, armourSet};
    for (const AutoFeat& f : feats) c.feats[static_cast<std::size_t>(c.featCount++)] = f;
    return c;
}
}  // namespace class_table_detail

// The classes in the per-class order (kClassCodeOrder). A row: code, hit die, Fortitude,
// Reflex and Will progressions, attack progression, skill points, language cost, turns
// undead, starting gold {d4s, multiplier}, automatic feats, free feats added, armour.
inline constexpr std::array<ClassRules, kClassCount> kClassTable = [] {
    using namespace class_table_detail;
    const ArmourSet lightMediumShields = armour(1, 8) | armour(13, 17);
    return std::array<ClassRules, kClassCount>{{
        row('b', 12, S::Good, S::Poor, S::Poor, A::Full, 4, 2, false, {4, 10},
            {kSimple, kMartial, kLight, kMedium, kShield}, 1, lightMediumShields),
        row('a', 6, S::Poor, S::Good, S::Good, A::ThreeQuarter, 6, 1, false, {4, 10},
            {kSimple, autoFeat("Single Martial Weapon Proficiency", Feat::MartialWeaponProficiency), kLight, kMedium,
             kShield},
            1, lightMediumShields),
        row('c', 8, S::Good, S::Poor, S::Good, A::ThreeQuarter, 2, 2, true, {5, 10},
            {kSimple, kLight, kMedium, kHeavy, kShield}, 1, armour(1, 17)),
        row('d', 8, S::Good, S::Poor, S::Good, A::ThreeQuarter, 4, 2, false, {2, 10},
            {autoFeat("Druid Class Cluster Weapon Proficiency", Feat::DruidClassClusterWeaponProficiency,
                      Feat::SimpleWeaponProficiency),
             autoFeat("Druid Class Cluster Armor Proficiency", Feat::DruidClassClusterArmorProficiency,
                      Feat::ArmorProficiencyLight),
             kShield},
            1, armour(1, 2) | armour(5, 5) | armour(14, 14) | armour(16, 16)),
        row('f', 10, S::Good, S::Poor, S::Poor, A::Full, 2, 2, false, {6, 10},
            {kSimple, kMartial, kLight, kMedium, kHeavy, kShield,
             autoFeat("Tower Shield Proficiency", Feat::TowerShieldProficiency)},
            2, armour(1, 18)),
        // The Monk's second slot is its chosen bonus feat (kMonkBonusFeats); its gold is not
        // multiplied.
        row('m', 8, S::Good, S::Good, S::Good, A::ThreeQuarter, 4, 2, false, {5, 1},
            {autoFeat("Monk Class Cluster Weapon Proficiency", Feat::MonkClassClusterWeaponProficiency)}, 1, 0),
        row('p', 10, S::Good, S::Poor, S::Poor, A::Full, 2, 2, true, {6, 10},
            {kSimple, kMartial, kLight, kMedium, kHeavy, kShield}, 1, armour(1, 17)),
        row('r', 8, S::Good, S::Poor, S::Poor, A::Full, 6, 2, false, {6, 10},
            {kSimple, kMartial, kLight, kMedium, kShield, autoFeat("Track", Feat::Track)}, 1, lightMediumShields),
        row('g', 6, S::Poor, S::Good, S::Poor, A::ThreeQuarter, 8, 2, false, {5, 10},
            {autoFeat("Rogue Class Cluster Weapon Proficiency", Feat::RogueClassClusterWeaponProficiency), kLight}, 1,
            armour(1, 4)),
        row('s', 4, S::Poor, S::Poor, S::Good, A::Half, 2, 2, false, {3, 10}, {kSimple}, 1, 0),
        row('w', 4, S::Poor, S::Poor, S::Good, A::Half, 2, 2, false, {3, 10},
            {autoFeat("Wizard Class Cluster Weapon Proficiency", Feat::WizardClassClusterWeaponProficiency),
             autoFeat("Scribe Scroll", Feat::ScribeScroll)},
            1, 0),
    }};
}();

static_assert(
    [] {
        for (std::size_t k = 0; k < kClassTable.size(); ++k)
            if (kClassTable[k].code != kClassCodeOrder[k]) return false;
        return true;
    }(),
    "the class table runs in the per-class order");

// Each class's name and its letter in the table agree.
static_assert([] {
    constexpr ClassCode kNamed[] = {ClassCode::Barbarian, ClassCode::Bard,     ClassCode::Cleric,  ClassCode::Druid,
                                    ClassCode::Fighter,   ClassCode::Monk,     ClassCode::Paladin, ClassCode::Ranger,
                                    ClassCode::Rogue,     ClassCode::Sorcerer, ClassCode::Wizard};
    for (std::size_t k = 0; k < kClassTable.size(); ++k)
        if (kClassTable[k].code != letterOf(kNamed[k])) return false;
    return true;
}());

// The row of a class code, or nullptr for a code that names no class (z, or any other).
constexpr const ClassRules* findClassRules(char classCode) {
    for (const ClassRules& c : kClassTable)
        if (c.code == classCode) return &c;
    return nullptr;
}
// The row of a class by its exact name, or nullptr for any other text.
constexpr const ClassRules* findClassRules(std::string_view className) {
    for (const ClassRules& c : kClassTable)
        if (c.name == className) return &c;
    return nullptr;
}

// --- first level ----------------------------------------------------------------------------

constexpr int levelOneBaseAttack(const ClassRules& c) { return baseAttackTotal(c.attack, 1); }
constexpr int levelOneSave(SaveProgression progression) { return saveTotal(progression, 1); }

// The base attack of a first-level character of the class code; 0 for no class.
constexpr int levelOneBaseAttack(char classCode) {
    const ClassRules* c = findClassRules(classCode);
    return c ? levelOneBaseAttack(*c) : 0;
}

// The hit points of a first level: the largest roll of the hit die with the Constitution
// modifier, at least 1.
constexpr int levelOneHitPoints(const ClassRules& c, int conModifier) {
    return c.hitDie + conModifier < 1 ? 1 : c.hitDie + conModifier;
}

// The skill points a language learnt with skill points costs without a class.
inline constexpr int kNoClassLanguageCost = 2;

// The skill points a class gains per level before the Intelligence modifier: 2 for a code of
// no class.
constexpr int classSkillPointBase(char classCode) {
    const ClassRules* c = findClassRules(classCode);
    return c ? c->skillPoints : 2;
}

// The Monk's bonus feat by the row chosen in its list (1 "Improved Grapple", 2 "Stunning Fist").
inline constexpr std::array<AutoFeat, 2> kMonkBonusFeats = {{
    autoFeat("Improved Grapple", Feat::ImprovedGrapple),
    autoFeat("Stunning Fist", Feat::StunningFist),
}};

// What War adds to a cleric's automatic feats (slots 6 and 7) and free choices.
inline constexpr std::array<AutoFeat, 2> kWarClericFeats = {{
    class_table_detail::kMartial,
    autoFeat("Weapon Focus", Feat::WeaponFocus),
}};
inline constexpr int kWarClericExtraChoices = 1;

// A first-level character's automatic feats in slot order, and the free feats its class adds.
struct AutomaticFeats {
    std::array<AutoFeat, 7> feats{};
    int count = 0;
    int toChoose = 0;
    std::span<const AutoFeat> inSlotOrder() const { return std::span(feats).first(static_cast<std::size_t>(count)); }
};
// The Monk takes "Improved Grapple" when `monkBonusFeat` is 1 and "Stunning Fist" otherwise;
// a Cleric with the War domain adds kWarClericFeats.
AutomaticFeats automaticFeats(const ClassRules& c, int monkBonusFeat, bool warDomain);

// --- the generator's own values -------------------------------------------------------------
// Generate! writes these values where the class table has others. Each is deliberate; a test
// checks that every listed value differs from the table's and that the generator follows the
// table everywhere else.

struct GeneratorClassValue {
    char classCode;
    int value;
};

// Phase 2 rolls hit points that phase 3 replaces by the class's maximum, so the roll is never
// seen; the Ranger's roll keeps its d10, which steers the draws that follow.
inline constexpr GeneratorClassValue kGeneratorRolledHitDice[] = {{'r', 10}};

// Phase 2 sets the base attack that the end of phase 2 sets again from the table; until then
// the Fighter's is 0.
inline constexpr GeneratorClassValue kGeneratorEarlyBaseAttacks[] = {{'f', 0}};

int generatorRolledHitDie(const ClassRules& c);
int generatorEarlyBaseAttack(const ClassRules& c);

}  // namespace qelm
