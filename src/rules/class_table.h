#pragma once
// The classes, one row each holding every fact of the class that is data: hit die,
// save and attack progressions (a first-level character's base saves and base attack follow
// from them), skill points, turning, starting gold, automatic feats, armour and weapon
// proficiencies, class skills, alignments, languages, "Use Logic", the sheet's notes and
// spells per day. Step Two, the generator, Step Four, Step Five, the sheet and the level-up
// all read them here. Where Generate!
// deliberately writes another value, that value is listed below the table as the
// generator's own.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rules/alignments.h"
#include "rules/class_progression.h"
#include "rules/feat_identity.h"
#include "rules/languages.h"
#include "rules/race_class_identity.h"
#include "rules/rule_counts.h"
#include "rules/skills.h"
#include "rules/weapons.h"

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

// Every fact of one class. The stored record keeps the class as `letterOf(classCode)`.
struct ClassRules {
    ClassCode classCode = ClassCode::None;
    std::string_view name;
    int hitDie = 0;
    SaveProgression fortitude = SaveProgression::Poor, reflex = SaveProgression::Poor, will = SaveProgression::Poor;
    AttackProgression attack = AttackProgression::Half;
    int skillPoints = 0;   // per level, before the Intelligence modifier
    int languageCost = 0;  // the skill points a language learnt with them costs ("Speak Language")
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
    // "Use Logic": the races Generate! draws for the class, in draw order, and the abilities
    // that receive the rolls from the highest to the lowest (1 Strength .. 6 Charisma).
    std::span<const Race> useLogicRaces{};
    std::array<int, 6> useLogicPriority{};
    std::span<const std::string_view> sheetNotes{};   // the sheet's fixed notes, each line ending in a newline
    std::optional<ClassSpellsPerDay> spellsPerDay{};  // none: the class casts no spells
    std::optional<KnownSpellChoice> knownSpells{};    // none: the class chooses no known spells
    int worksheetPosition = 0;                        // where the level-up worksheet lists the class, 1 up
};

namespace class_table_detail {
using S = SaveProgression;
using A = AttackProgression;
namespace al = alignment_lists;
inline constexpr AutoFeat kSimple = autoFeat("Simple Weapon Proficiency", Feat::SimpleWeaponProficiency);
inline constexpr AutoFeat kMartial = autoFeat("Martial Weapon Proficiency", Feat::MartialWeaponProficiency);
inline constexpr AutoFeat kLight = autoFeat("Light Armor Proficiency", Feat::ArmorProficiencyLight);
inline constexpr AutoFeat kMedium = autoFeat("Medium Armor Proficiency", Feat::ArmorProficiencyMedium);
inline constexpr AutoFeat kHeavy = autoFeat("Heavy Armor Proficiency", Feat::ArmorProficiencyHeavy);
inline constexpr AutoFeat kShield = autoFeat("Shield Proficiency", Feat::ShieldProficiency);

constexpr int kStr = 1, kDex = 2, kCon = 3, kInt = 4, kWis = 5, kCha = 6;

// A class holding Simple Weapon Proficiency is proficient with the whole simple group; one
// holding Martial Weapon Proficiency with the whole martial group as well, the bows included.
inline constexpr WeaponProficiencyStart kSimpleGroup{kSimpleWeapons.last, {}};
inline constexpr WeaponProficiencyStart kSimpleAndMartialGroups{kMartialWeapons.last, {}};
static_assert(kSimpleWeapons.first == 1 && kMartialWeapons.first == kSimpleWeapons.last + 1,
              "the martial group follows the simple group");
inline constexpr int kDruidWeapons[] = {2, 6, 7, 11, 12, 14, 15, 31, 42};
inline constexpr int kMonkWeapons[] = {2, 7, 11, 13, 15, 16, 17, 20, 49, 51, 52, 53, 54, 55, 65};
inline constexpr int kRogueWeapons[] = {2, 5, 7, 9, 10, 11, 13, 14, 16, 23, 24, 30, 45, 46, 64};
inline constexpr int kWizardWeapons[] = {2, 7, 11, 13, 16};

inline constexpr std::string_view kDruidLanguages[] = {kDruidic};
inline constexpr std::string_view kWizardBonusLanguages[] = {"Draconic"};
inline constexpr std::string_view kClericBonusLanguages[] = {"Celestial", "Abyssal", "Infernal"};
inline constexpr std::string_view kDruidBonusLanguages[] = {"Sylvan"};

inline constexpr Race kEveryRace[] = {Race::Human,   Race::Dwarf,   Race::Elf,     Race::Gnome,
                                      Race::HalfElf, Race::HalfOrc, Race::Halfling};
inline constexpr Race kHumanOrHalfOrc[] = {Race::Human, Race::HalfOrc};
inline constexpr Race kBardRaces[] = {Race::Human, Race::HalfElf, Race::Elf};
inline constexpr Race kElvenOrGnome[] = {Race::Human, Race::Elf, Race::HalfElf, Race::Gnome};
inline constexpr Race kElvenOrHalfOrc[] = {Race::Human, Race::Elf, Race::HalfElf, Race::HalfOrc};
inline constexpr Race kPaladinRaces[] = {Race::Human, Race::HalfElf};

inline constexpr std::string_view kBarbarianNotes[] = {
    "Barbarian Rage (1/day): +4 Strength, +4 Constitution, +2 Morale, -2 AC\n", "Fast Movement: +10 Base Speed\n",
    "Illiterate\n"};
inline constexpr std::string_view kBardNotes[] = {"Bardic Music (see Heroes Compendium)\n",
                                                  "Bardic Knowledge (see Heroes Compendium)\n", "Countersong\n",
                                                  "Fascinate\n", "Inspire Courage +1\n"};
inline constexpr std::string_view kClericNotes[] = {"Spontaneous Casting\n", "Turn Undead as 1st Level Cleric\n"};
inline constexpr std::string_view kDruidNotes[] = {"Nature Sense\n", "Animal Companion\n", "Wild Empathy\n"};
inline constexpr std::string_view kMonkNotes[] = {"Unarmed Strike Bonuses\n", "Flurry of Blows\n"};
inline constexpr std::string_view kPaladinNotes[] = {"Detect Evil (no limit per day)\n", "Smite Evil (1 per day)\n",
                                                     "Aura of Good\n",
                                                     "Must Remain Lawful Good or Lose All Paladin Abilities\n"};
inline constexpr std::string_view kRangerNotes[] = {"Track\n", "Wild Empathy\n"};
inline constexpr std::string_view kRogueNotes[] = {"Sneak Attack (+1d6)\n", "Trapfinding\n"};
inline constexpr std::string_view kSorcererNotes[] = {"Call Familiar\n"};
inline constexpr std::string_view kWizardNotes[] = {"Summon Familiar\n"};

inline constexpr SpellChoiceList kBardSpellLists[] = {SpellChoiceList::BardCantrips};
inline constexpr SpellChoiceList kSorcererSpellLists[] = {SpellChoiceList::ArcaneCantrips, SpellChoiceList::ArcaneLevel1};
inline constexpr SpellChoiceList kWizardSpellLists[] = {SpellChoiceList::ArcaneLevel1};
}  // namespace class_table_detail

// The classes in the per-class order: the order of the class tabs and of every per-class
// table (`PerClass`).
inline constexpr auto kClassTable = [] {
    using namespace class_table_detail;
    const ArmourSet lightMediumShields = armour(1, 8) | armour(13, 17);
    auto table = std::to_array<ClassRules>({
        {.classCode = ClassCode::Barbarian,
         .name = "Barbarian",
         .hitDie = 12,
         .fortitude = S::Good,
         .attack = A::Full,
         .skillPoints = 4,
         .languageCost = 2,
         .gold = {4, 10},
         .feats = {kSimple, kMartial, kLight, kMedium, kShield},
         .featsToChooseIncrement = 1,
         .armourProficiencies = lightMediumShields,
         .weapons = kSimpleAndMartialGroups,
         .classSkills =
             skillSet({"Climb", "Craft", "Handle Animal", "Intimidate", "Jump", "Listen", "Ride", "Survival", "Swim"}),
         .tabAlignments = al::kTabBarbarian,
         .drawnAlignments = al::kDrawNonLawful,
         .useLogicRaces = kHumanOrHalfOrc,
         .useLogicPriority = {kStr, kDex, kCon, kWis, kInt, kCha},
         .sheetNotes = kBarbarianNotes,
         .worksheetPosition = 1},
        {.classCode = ClassCode::Bard,
         .name = "Bard",
         .hitDie = 6,
         .reflex = S::Good,
         .will = S::Good,
         .attack = A::ThreeQuarter,
         .skillPoints = 6,
         .languageCost = 1,
         .gold = {4, 10},
         .feats = {kSimple, autoFeat("Single Martial Weapon Proficiency", Feat::MartialWeaponProficiency), kLight,
                   kMedium, kShield},
         .featsToChooseIncrement = 1,
         .armourProficiencies = lightMediumShields,
         .weapons = kSimpleGroup,
         .classSkills = skillSet({"Appraise",
                                  "Balance",
                                  "Bluff",
                                  "Climb",
                                  "Concentration",
                                  "Craft",
                                  "Decipher Script",
                                  "Diplomacy",
                                  "Disguise",
                                  "Escape Artist",
                                  "Gather Information",
                                  "Hide",
                                  "Jump",
                                  "Knowledge (arcana)",
                                  "Knowledge (architecture and engineering)",
                                  "Knowledge (dungeoneering)",
                                  "Knowledge (geography)",
                                  "Knowledge (history)",
                                  "Knowledge (local)",
                                  "Knowledge (nature)",
                                  "Knowledge (nobility and royalty)",
                                  "Knowledge (religion)",
                                  "Knowledge (the planes)",
                                  "Listen",
                                  "Move Silently",
                                  "Perform",
                                  "Profession",
                                  "Sense Motive",
                                  "Sleight of Hand",
                                  "Spellcraft",
                                  "Swim",
                                  "Tumble",
                                  "Use Magic Device"}),
         .tabAlignments = al::kTabBard,
         .drawnAlignments = al::kDrawNonLawful,
         .useLogicRaces = kBardRaces,
         .useLogicPriority = {kCha, kDex, kInt, kWis, kStr, kCon},
         .sheetNotes = kBardNotes,
         .spellsPerDay = ClassSpellsPerDay{0, 2, 0},
         .knownSpells = KnownSpellChoice{kBardSpellLists, 4, 0, false},
         .worksheetPosition = 2},
        {.classCode = ClassCode::Cleric,
         .name = "Cleric",
         .hitDie = 8,
         .fortitude = S::Good,
         .will = S::Good,
         .attack = A::ThreeQuarter,
         .skillPoints = 2,
         .languageCost = 2,
         .turnsUndead = true,
         .gold = {5, 10},
         .feats = {kSimple, kLight, kMedium, kHeavy, kShield},
         .featsToChooseIncrement = 1,
         .armourProficiencies = armour(1, 17),
         .weapons = kSimpleGroup,
         .classSkills =
             skillSet({"Concentration", "Craft", "Diplomacy", "Heal", "Knowledge (arcana)", "Knowledge (history)",
                       "Knowledge (religion)", "Knowledge (the planes)", "Profession", "Spellcraft"}),
         .tabAlignments = al::kTabAny,
         .drawnAlignments = al::kDrawAny,
         .bonusLanguages = kClericBonusLanguages,
         .useLogicRaces = kEveryRace,
         .useLogicPriority = {kWis, kCon, kCha, kStr, kInt, kDex},
         .sheetNotes = kClericNotes,
         .spellsPerDay = ClassSpellsPerDay{kWis, 3, 2},
         .worksheetPosition = 3},
        {.classCode = ClassCode::Druid,
         .name = "Druid",
         .hitDie = 8,
         .fortitude = S::Good,
         .will = S::Good,
         .attack = A::ThreeQuarter,
         .skillPoints = 4,
         .languageCost = 2,
         .gold = {2, 10},
         .feats = {autoFeat("Druid Class Cluster Weapon Proficiency", Feat::DruidClassClusterWeaponProficiency,
                            Feat::SimpleWeaponProficiency),
                   autoFeat("Druid Class Cluster Armor Proficiency", Feat::DruidClassClusterArmorProficiency,
                            Feat::ArmorProficiencyLight),
                   kShield},
         .featsToChooseIncrement = 1,
         .armourProficiencies = armour(1, 2) | armour(5, 5) | armour(14, 14) | armour(16, 16),
         .weapons = {0, kDruidWeapons},
         .classSkills = skillSet({"Concentration", "Craft", "Diplomacy", "Handle Animal", "Heal", "Knowledge (nature)",
                                  "Listen", "Profession", "Ride", "Spellcraft", "Spot", "Survival", "Swim"}),
         .tabAlignments = al::kTabDruid,
         .drawnAlignments = al::kDrawNeutral,
         .automaticLanguages = kDruidLanguages,
         .bonusLanguages = kDruidBonusLanguages,
         .useLogicRaces = kElvenOrGnome,
         .useLogicPriority = {kWis, kDex, kCon, kStr, kInt, kCha},
         .sheetNotes = kDruidNotes,
         .spellsPerDay = ClassSpellsPerDay{kWis, 3, 1},
         .worksheetPosition = 4},
        {.classCode = ClassCode::Fighter,
         .name = "Fighter",
         .hitDie = 10,
         .fortitude = S::Good,
         .attack = A::Full,
         .skillPoints = 2,
         .languageCost = 2,
         .gold = {6, 10},
         .feats = {kSimple, kMartial, kLight, kMedium, kHeavy, kShield,
                   autoFeat("Tower Shield Proficiency", Feat::TowerShieldProficiency)},
         .featsToChooseIncrement = 2,
         .armourProficiencies = armour(1, 18),
         .weapons = kSimpleAndMartialGroups,
         .classSkills = skillSet({"Climb", "Craft", "Handle Animal", "Intimidate", "Jump", "Ride", "Swim"}),
         .tabAlignments = al::kTabAny,
         .drawnAlignments = al::kDrawAny,
         .useLogicRaces = kEveryRace,
         .useLogicPriority = {kStr, kCon, kDex, kCha, kWis, kInt},
         .worksheetPosition = 5},
        // The Monk's second slot is its chosen bonus feat (kMonkBonusFeats); its gold is not
        // multiplied.
        {.classCode = ClassCode::Monk,
         .name = "Monk",
         .hitDie = 8,
         .fortitude = S::Good,
         .reflex = S::Good,
         .will = S::Good,
         .attack = A::ThreeQuarter,
         .skillPoints = 4,
         .languageCost = 2,
         .gold = {5, 1},
         .feats = {autoFeat("Monk Class Cluster Weapon Proficiency", Feat::MonkClassClusterWeaponProficiency)},
         .featsToChooseIncrement = 1,
         .weapons = {0, kMonkWeapons},
         .classSkills = skillSet({"Balance", "Climb", "Concentration", "Craft", "Diplomacy", "Escape Artist", "Hide",
                                  "Jump", "Knowledge (arcana)", "Knowledge (religion)", "Listen", "Move Silently",
                                  "Perform", "Profession", "Sense Motive", "Spot", "Swim", "Tumble"}),
         .tabAlignments = al::kTabMonk,
         .drawnAlignments = al::kDrawLawful,
         .useLogicRaces = kElvenOrHalfOrc,
         .useLogicPriority = {kWis, kDex, kStr, kCon, kInt, kCha},
         .sheetNotes = kMonkNotes,
         .worksheetPosition = 6},
        // The Paladin's tab offers no alignment: its one is kPaladinAlignment.
        {.classCode = ClassCode::Paladin,
         .name = "Paladin",
         .hitDie = 10,
         .fortitude = S::Good,
         .attack = A::Full,
         .skillPoints = 2,
         .languageCost = 2,
         .turnsUndead = true,
         .gold = {6, 10},
         .feats = {kSimple, kMartial, kLight, kMedium, kHeavy, kShield},
         .featsToChooseIncrement = 1,
         .armourProficiencies = armour(1, 17),
         .weapons = kSimpleAndMartialGroups,
         .classSkills = skillSet({"Concentration", "Craft", "Diplomacy", "Handle Animal", "Heal",
                                  "Knowledge (nobility and royalty)", "Knowledge (religion)", "Profession", "Ride",
                                  "Sense Motive"}),
         .drawnAlignments = al::kDrawPaladin,
         .useLogicRaces = kPaladinRaces,
         .useLogicPriority = {kCha, kStr, kWis, kDex, kCon, kInt},
         .sheetNotes = kPaladinNotes,
         .worksheetPosition = 9},
        {.classCode = ClassCode::Ranger,
         .name = "Ranger",
         .hitDie = 8,
         .fortitude = S::Good,
         .attack = A::Full,
         .skillPoints = 6,
         .languageCost = 2,
         .gold = {6, 10},
         .feats = {kSimple, kMartial, kLight, kMedium, kShield, autoFeat("Track", Feat::Track)},
         .featsToChooseIncrement = 1,
         .armourProficiencies = lightMediumShields,
         .weapons = kSimpleAndMartialGroups,
         .classSkills =
             skillSet({"Climb", "Concentration", "Craft", "Handle Animal", "Heal", "Hide", "Jump",
                       "Knowledge (dungeoneering)", "Knowledge (geography)", "Knowledge (nature)", "Listen",
                       "Move Silently", "Profession", "Ride", "Search", "Spot", "Survival", "Swim", "Use Rope"}),
         .tabAlignments = al::kTabAny,
         .drawnAlignments = al::kDrawAny,
         .useLogicRaces = kElvenOrHalfOrc,
         .useLogicPriority = {kDex, kStr, kWis, kCon, kInt, kCha},
         .sheetNotes = kRangerNotes,
         .worksheetPosition = 7},
        {.classCode = ClassCode::Rogue,
         .name = "Rogue",
         .hitDie = 6,
         .reflex = S::Good,
         .attack = A::ThreeQuarter,
         .skillPoints = 8,
         .languageCost = 2,
         .gold = {5, 10},
         .feats = {autoFeat("Rogue Class Cluster Weapon Proficiency", Feat::RogueClassClusterWeaponProficiency), kLight},
         .featsToChooseIncrement = 1,
         .armourProficiencies = armour(1, 4),
         .weapons = {0, kRogueWeapons},
         .classSkills = skillSet({"Appraise",     "Balance",
                                  "Bluff",        "Climb",
                                  "Craft",        "Decipher Script",
                                  "Diplomacy",    "Disable Device",
                                  "Disguise",     "Escape Artist",
                                  "Forgery",      "Gather Information",
                                  "Hide",         "Intimidate",
                                  "Jump",         "Knowledge (local)",
                                  "Listen",       "Move Silently",
                                  "Open Lock",    "Perform",
                                  "Profession",   "Search",
                                  "Sense Motive", "Sleight of Hand",
                                  "Spot",         "Swim",
                                  "Tumble",       "Use Magic Device",
                                  "Use Rope"}),
         .tabAlignments = al::kTabAny,
         .drawnAlignments = al::kDrawAny,
         .useLogicRaces = kEveryRace,
         .useLogicPriority = {kDex, kInt, kWis, kCon, kStr, kCha},
         .sheetNotes = kRogueNotes,
         .worksheetPosition = 8},
        {.classCode = ClassCode::Sorcerer,
         .name = "Sorcerer",
         .hitDie = 4,
         .will = S::Good,
         .attack = A::Half,
         .skillPoints = 2,
         .languageCost = 2,
         .gold = {3, 10},
         .feats = {kSimple},
         .featsToChooseIncrement = 1,
         .weapons = kSimpleGroup,
         .classSkills = skillSet({"Bluff", "Concentration", "Craft", "Knowledge (arcana)", "Profession", "Spellcraft"}),
         .tabAlignments = al::kTabAny,
         .drawnAlignments = al::kDrawAny,
         .useLogicRaces = kEveryRace,
         .useLogicPriority = {kCha, kDex, kCon, kInt, kWis, kStr},
         .sheetNotes = kSorcererNotes,
         .spellsPerDay = ClassSpellsPerDay{kCha, 5, 3},
         .knownSpells = KnownSpellChoice{kSorcererSpellLists, 4, 2, false},
         .worksheetPosition = 10},
        {.classCode = ClassCode::Wizard,
         .name = "Wizard",
         .hitDie = 4,
         .will = S::Good,
         .attack = A::Half,
         .skillPoints = 2,
         .languageCost = 2,
         .gold = {3, 10},
         .feats = {autoFeat("Wizard Class Cluster Weapon Proficiency", Feat::WizardClassClusterWeaponProficiency),
                   autoFeat("Scribe Scroll", Feat::ScribeScroll)},
         .featsToChooseIncrement = 1,
         .weapons = {0, kWizardWeapons},
         .classSkills = skillSet({"Concentration", "Craft", "Decipher Script", "Knowledge (arcana)",
                                  "Knowledge (architecture and engineering)", "Knowledge (dungeoneering)",
                                  "Knowledge (geography)", "Knowledge (history)", "Knowledge (local)",
                                  "Knowledge (nature)", "Knowledge (nobility and royalty)", "Knowledge (religion)",
                                  "Knowledge (the planes)", "Profession", "Spellcraft"}),
         .tabAlignments = al::kTabAny,
         .drawnAlignments = al::kDrawAny,
         .bonusLanguages = kWizardBonusLanguages,
         .useLogicRaces = kElvenOrGnome,
         .useLogicPriority = {kInt, kDex, kCon, kWis, kStr, kCha},
         .sheetNotes = kWizardNotes,
         .spellsPerDay = ClassSpellsPerDay{kInt, 3, 1},
         .knownSpells = KnownSpellChoice{kWizardSpellLists, std::nullopt, 3, true},
         .worksheetPosition = 11},
    });
    for (ClassRules& c : table) {
        while (c.featCount < static_cast<int>(c.feats.size()) &&
               !c.feats[static_cast<std::size_t>(c.featCount)].name.empty())
            ++c.featCount;
    }
    return table;
}();

// How many classes there are: the rows of kClassTable.
inline constexpr int kClassCount = static_cast<int>(kClassTable.size());

// A list of the class names that answers to a whole-number position, 0 first.
struct ClassNameList {
    std::array<std::string_view, kClassCount> names{};
    constexpr std::string_view operator[](int k) const { return names.at(static_cast<std::size_t>(k)); }
    constexpr auto begin() const { return names.begin(); }
    constexpr auto end() const { return names.end(); }
    constexpr std::size_t size() const { return names.size(); }
};
// The class names in the same order, as the class tabs and the level-up worksheet spell them.
inline constexpr ClassNameList kClassNamesInRowOrder = [] {
    ClassNameList list;
    for (std::size_t k = 0; k < list.names.size(); ++k) list.names[k] = kClassTable[k].name;
    return list;
}();
// The class names in the order the level-up worksheet offers them.
inline constexpr std::array<std::string_view, kClassCount> kClassNames = [] {
    std::array<std::string_view, kClassCount> names{};
    for (const ClassRules& c : kClassTable) names[static_cast<std::size_t>(c.worksheetPosition - 1)] = c.name;
    return names;
}();

static_assert(
    [] {
        for (const ClassRules& c : kClassTable) {
            int holders = 0;
            for (const ClassRules& other : kClassTable) holders += other.worksheetPosition == c.worksheetPosition;
            if (c.worksheetPosition < 1 || c.worksheetPosition > kClassCount || holders != 1) return false;
        }
        return true;
    }(),
    "the worksheet's order holds every class once");

// The row of a class, or nullptr for ClassCode::None.
constexpr const ClassRules* findClassRules(ClassCode classCode) {
    for (const ClassRules& c : kClassTable)
        if (c.classCode == classCode) return &c;
    return nullptr;
}
// The class of a letter the character record stores; ClassCode::None for "z" (no class yet)
// and for a letter of no row. The one place a class is found by its letter.
constexpr ClassCode classOfLetter(char letter) {
    for (const ClassRules& c : kClassTable)
        if (letterOf(c.classCode) == letter) return c.classCode;
    return ClassCode::None;
}
// The class at position `row` (1 up) of the per-class order; ClassCode::None past either end.
constexpr ClassCode classAtRow(int row) {
    return row >= 1 && row <= static_cast<int>(kClassTable.size())
               ? kClassTable[static_cast<std::size_t>(row - 1)].classCode
               : ClassCode::None;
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

// The base attack of a first-level character of the class; 0 for no class.
constexpr int levelOneBaseAttack(ClassCode classCode) {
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

// The skill points a class gains per level before the Intelligence modifier: 2 for no class.
constexpr int classSkillPointBase(ClassCode classCode) {
    const ClassRules* c = findClassRules(classCode);
    return c ? c->skillPoints : 2;
}

// The Monk's bonus feat by the row chosen in its list (1 "Improved Grapple", 2 "Stunning Fist").
inline constexpr std::array<AutoFeat, 2> kMonkBonusFeats = {{
    autoFeat("Improved Grapple", Feat::ImprovedGrapple),
    autoFeat("Stunning Fist", Feat::StunningFist),
}};

// The bard's bonus martial weapons, in the order of Step Two's bard list: the weapon number
// each row stands for. The bard is proficient with the one chosen (takeBardWeapon).
inline constexpr std::array<int, 9> kBardWeapons = {47, 48, 23, 28, 30, 45, 46, 24, 66};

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
    ClassCode classCode;
    int value;
};

// Phase 2 rolls hit points that phase 3 replaces by the class's maximum, so the roll is never
// seen; the Ranger's roll keeps its d10, which steers the draws that follow.
inline constexpr GeneratorClassValue kGeneratorRolledHitDice[] = {{ClassCode::Ranger, 10}};

// Phase 2 sets the base attack that the end of phase 2 sets again from the table; until then
// the Fighter's is 0.
inline constexpr GeneratorClassValue kGeneratorEarlyBaseAttacks[] = {{ClassCode::Fighter, 0}};

int generatorRolledHitDie(const ClassRules& c);
int generatorEarlyBaseAttack(const ClassRules& c);

}  // namespace qelm
