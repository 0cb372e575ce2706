#pragma once
// The classes, one row each holding every fact of the class that is data: hit die,
// save and attack progressions (a first-level character's base saves and base attack follow
// from them), skill points, turning, starting gold, automatic feats, armour and weapon
// proficiencies, class skills, alignments, languages, "Use Logic", the sheet's notes and
// spells per day. Step Two, the generator, Step Four, Step Five, the sheet and the level-up
// all read them here; the rows are in class_table.cpp. Where Generate! deliberately writes
// another value, that value is listed at the end of this header as the generator's own.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rules/alignments.h"
#include "rules/class_progression.h"
#include "rules/feat_identity.h"
#include "rules/race_class_identity.h"
#include "rules/skills.h"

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

// The weapons a class is proficient with at first level: every weapon from 1 to `allUpTo`,
// and the weapons listed in `others`.
struct WeaponProficiencyStart {
    int allUpTo = 0;
    std::span<const int> others{};
};

// A casting class's spells per day at first level: the ability whose total gives the level-1
// bonus spells (0 none, else 1 Strength .. 6 Charisma), the level-0 spells and the level-1
// base.
struct ClassSpellsPerDay {
    int castingAbility;
    int level0, level1;
};

// The lists a class chooses its first known spells from, one a row of Step Four's level
// drop-down.
enum class SpellChoiceList { ArcaneCantrips, ArcaneLevel1, BardCantrips };
constexpr int spellLevelOf(SpellChoiceList list) { return list == SpellChoiceList::ArcaneLevel1 ? 1 : 0; }

// The known spells a class chooses at first level: the lists, and how many of level 0 (none:
// the count is left as it is) and of level 1, with the Intelligence bonus added or not.
struct KnownSpellChoice {
    std::span<const SpellChoiceList> lists{};
    std::optional<int> level0{};
    int level1 = 0;
    bool addIntelligence = false;
    // The level-1 spells known with an Intelligence bonus of `intSpellBonus`.
    constexpr int level1Known(int intSpellBonus) const { return level1 + (addIntelligence ? intSpellBonus : 0); }
    // Whether the class chooses from the bard's list: its known spells are a bard's.
    constexpr bool fromBardList() const {
        for (SpellChoiceList list : lists)
            if (list == SpellChoiceList::BardCantrips) return true;
        return false;
    }
    // Whether the class chooses no spell of level 0: it knows them all.
    constexpr bool knowsEveryCantrip() const {
        for (SpellChoiceList list : lists)
            if (spellLevelOf(list) == 0) return false;
        return true;
    }
};

// The races "Use Logic" draws for a class: those `named`, in draw order, or every race Generate!
// draws, in its order (`racesInDrawOrder()`, read from the race rows: a race added there is
// drawn for the class too). A row says one or the other.
struct UseLogicRaces {
    std::span<const Race> named{};
    bool everyDrawnRace = false;
};
inline constexpr UseLogicRaces kEveryDrawnRace{.everyDrawnRace = true};

// Every fact of one class. The stored record keeps the class as `letterOf(characterClass)`.
struct ClassRow {
    ClassCode characterClass = ClassCode::None;
    std::string_view name{};  // its identity row's (classNameOf), filled by the table
    int hitDie = 0;
    SaveProgression fortitude = SaveProgression::Poor, reflex = SaveProgression::Poor, will = SaveProgression::Poor;
    AttackProgression attack = AttackProgression::Half;
    int skillPoints = 0;  // per level, before the Intelligence modifier
    // The skill points a language learnt with them costs ("Speak Language"): 1 where "Speak
    // Language" is a class skill of the class (`speakLanguageIsClassSkill`), as a rank of one.
    int languageCost = 0;
    bool turnsUndead = false;
    StartingGold gold{};
    std::array<AutoFeat, 7> feats{};  // the automatic feats, slot 1 first
    int featCount = 0;                // filled: the slots named in `feats`
    int featsToChooseIncrement = 0;   // free feat choices the class adds at first level
    ArmourSet armourProficiencies = 0;
    WeaponProficiencyStart weapons{};
    SkillSet classSkills = 0;
    AlignmentList tabAlignments{};                           // what the class's tab offers, in list order
    AlignmentList drawnAlignments{};                         // what Generate! draws from, in draw order
    std::span<const std::string_view> automaticLanguages{};  // spoken besides the race's
    std::span<const std::string_view> bonusLanguages{};      // the class's own bonus languages
    // "Use Logic": the races Generate! draws for the class (`useLogicRacesOf`), and the abilities
    // that receive the rolls from the highest to the lowest (1 Strength .. 6 Charisma).
    UseLogicRaces useLogicRaces{};
    std::array<int, 6> useLogicPriority{};
    std::span<const std::string_view> sheetNotes{};   // the sheet's fixed notes, each line ending in a newline
    std::optional<ClassSpellsPerDay> spellsPerDay{};  // none: the class casts no spells at first level
    // A class that casts from a later level, its caster level half its class level (the level-up
    // worksheet's `casterLevelShare`); one with `spellsPerDay` casts from the first.
    bool halfCasterLevel = false;
    std::optional<KnownSpellChoice> knownSpells{};  // none: the class chooses no known spells
    int worksheetPosition = 0;                      // where the level-up worksheet lists the class, 1 up
};

namespace class_table {
// The classes in the per-class order (kClassIdentities): the order of the class tabs and of every
// per-class table (`PerClass`). The rows are in rules/class_table.cpp.
extern const std::array<ClassRow, kClassCount> kClassRows;

// The class names in the order the level-up worksheet offers them.
extern const std::array<std::string_view, kClassCount> kWorksheetClassOrder;

// The row of a class, or nullptr for ClassCode::None.
const ClassRow* classRow(ClassCode classCode);
// The row of a class by its exact name, or nullptr for any other text.
const ClassRow* classRow(std::string_view className);

// The races "Use Logic" draws for the class, in draw order.
std::span<const Race> useLogicRacesOf(const ClassRow& c);

// Whether "Speak Language" is a class skill of the class: a language learnt with skill points
// costs it one point, the price of a class skill's rank (a cross-class rank costs two).
constexpr bool speakLanguageIsClassSkill(const ClassRow& c) { return c.languageCost == 1; }

// A class's share in the caster level at class level `level`: the level for a class casting
// from the first, half of it for one casting from a later level, none for any other.
constexpr double casterLevelShare(const ClassRow& c, int level) {
    if (c.spellsPerDay) return level;
    return c.halfCasterLevel ? level / 2.0 : 0;
}

// --- first level ----------------------------------------------------------------------------

constexpr int levelOneBaseAttack(const ClassRow& c) { return baseAttackTotal(c.attack, 1); }
constexpr int levelOneSave(SaveProgression progression) { return saveTotal(progression, 1); }

// The base attack of a first-level character of the class; 0 for no class.
int levelOneBaseAttack(ClassCode classCode);

// The hit points of a first level: the largest roll of the hit die with the Constitution
// modifier, at least 1.
constexpr int levelOneHitPoints(const ClassRow& c, int conModifier) {
    return c.hitDie + conModifier < 1 ? 1 : c.hitDie + conModifier;
}

// The skill points a language learnt with skill points costs without a class.
inline constexpr int kNoClassLanguageCost = 2;

// The skill points a class gains per level before the Intelligence modifier: 2 for no class.
int classSkillPointBase(ClassCode classCode);

// The Monk's bonus feat by the row chosen in its list (1 "Improved Grapple", 2 "Stunning Fist").
inline constexpr std::array<AutoFeat, 2> kMonkBonusFeats = {{
    autoFeat("Improved Grapple", Feat::ImprovedGrapple),
    autoFeat("Stunning Fist", Feat::StunningFist),
}};

// The bard's bonus martial weapons, in the order of Step Two's bard list: the weapon number
// each row stands for. The bard is proficient with the one chosen (takeBardWeapon).
inline constexpr std::array<int, 9> kBardWeapons = {47, 48, 23, 28, 30, 45, 46, 24, 66};

// A first-level character's automatic feats in slot order, and the free feats its class adds.
struct AutomaticFeats {
    std::array<AutoFeat, 7> feats{};
    int count = 0;
    int toChoose = 0;
    std::span<const AutoFeat> inSlotOrder() const { return std::span(feats).first(static_cast<std::size_t>(count)); }
};
// The Monk takes "Improved Grapple" when `monkBonusFeat` is 1 and "Stunning Fist" otherwise;
// a Cleric with the War domain adds Martial Weapon Proficiency and Weapon Focus (slots 6 and 7)
// and one free choice.
AutomaticFeats automaticFeats(const ClassRow& c, int monkBonusFeat, bool warDomain);

// --- the generator's own values -------------------------------------------------------------
// Generate! writes these values where the class table has others. Each is deliberate; a test
// checks that every listed value differs from the table's and that the generator follows the
// table everywhere else.

struct GeneratorClassValue {
    ClassCode characterClass;
    int value;
};

// Phase 2 rolls hit points that phase 3 replaces by the class's maximum, so the roll is never
// seen; the Ranger's roll keeps its d10, which steers the draws that follow.
inline constexpr GeneratorClassValue kGeneratorRolledHitDice[] = {{ClassCode::Ranger, 10}};

// Phase 2 sets the base attack that the end of phase 2 sets again from the table; until then
// the Fighter's is 0.
inline constexpr GeneratorClassValue kGeneratorEarlyBaseAttacks[] = {{ClassCode::Fighter, 0}};

int generatorRolledHitDie(const ClassRow& c);
int generatorEarlyBaseAttack(const ClassRow& c);
}  // namespace class_table
using class_table::kClassRows, class_table::kWorksheetClassOrder, class_table::classRow, class_table::useLogicRacesOf,
    class_table::speakLanguageIsClassSkill, class_table::casterLevelShare, class_table::levelOneBaseAttack,
    class_table::levelOneSave, class_table::levelOneHitPoints, class_table::kNoClassLanguageCost,
    class_table::classSkillPointBase, class_table::kMonkBonusFeats, class_table::kBardWeapons,
    class_table::AutomaticFeats, class_table::automaticFeats, class_table::GeneratorClassValue,
    class_table::kGeneratorRolledHitDice, class_table::kGeneratorEarlyBaseAttacks, class_table::generatorRolledHitDie,
    class_table::generatorEarlyBaseAttack;

}  // namespace qelm
