/*
 * Holds one constant row of rules data for each class and answers lookups in it by code or by
 * name. The rows are built at compile time: a lambda lists them, then fills in the names and feat
 * counts, and the static assertions after it stop the build when an edit breaks their order or
 * their consistency. At run time the functions only read the rows. automaticFeats adds what
 * depends on the character, and the two generator functions let short lists of exceptions replace
 * a row's value.
 */
#include "rules/class_table.h"

#include <algorithm>

#include "rules/languages.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "rules/weapons.h"

namespace qelm::class_table {

namespace {

using S = SaveProgression;
using A = AttackProgression;
namespace al = alignment_lists;
// These six feats recur in several rows, so each display name is tied to its Feat value once.
// Feats that belong to one class are written out in that class's row instead.
constexpr AutoFeat kSimple = autoFeat("Simple Weapon Proficiency", Feat::SimpleWeaponProficiency);
constexpr AutoFeat kMartial = autoFeat("Martial Weapon Proficiency", Feat::MartialWeaponProficiency);
constexpr AutoFeat kLight = autoFeat("Light Armor Proficiency", Feat::ArmorProficiencyLight);
constexpr AutoFeat kMedium = autoFeat("Medium Armor Proficiency", Feat::ArmorProficiencyMedium);
constexpr AutoFeat kHeavy = autoFeat("Heavy Armor Proficiency", Feat::ArmorProficiencyHeavy);
constexpr AutoFeat kShield = autoFeat("Shield Proficiency", Feat::ShieldProficiency);

// The ability numbers used in the rows, both for the "Use Logic" priorities and as the first value
// of the spells per day. They start at 1, so the 0 in the Bard's spells per day names no ability.
constexpr int kStr = 1, kDex = 2, kCon = 3, kInt = 4, kWis = 5, kCha = 6;

// A class holding Simple Weapon Proficiency is proficient with the whole simple group; one
// holding Martial Weapon Proficiency with the whole martial group as well, the bows included.
constexpr WeaponProficiencyStart kSimpleGroup{kSimpleWeapons.last, {}};
// One upper bound covers both groups, because the martial weapons are numbered straight after the
// simple ones. The list of single weapons stays empty for that reason.
constexpr WeaponProficiencyStart kSimpleAndMartialGroups{kMartialWeapons.last, {}};
// The two bounds above rest on this numbering. If the simple group didn't start at 1, or a gap lay
// between the groups, a single last number would take in weapons that belong to neither.
static_assert(kSimpleWeapons.first == 1 && kMartialWeapons.first == kSimpleWeapons.last + 1,
              "the martial group follows the simple group");
// Classes without a whole group name their weapons one by one, in the same numbering as the group
// bounds. Their rows pair such a list with a bound of 0, so that no group is included. A change in
// the weapon numbering has to be carried into these four lists by hand.
constexpr int kDruidWeapons[] = {2, 6, 7, 11, 12, 14, 15, 31, 42};
constexpr int kMonkWeapons[] = {2, 7, 11, 13, 15, 16, 17, 20, 49, 51, 52, 53, 54, 55, 65};
constexpr int kRogueWeapons[] = {2, 5, 7, 9, 10, 11, 13, 14, 16, 23, 24, 30, 45, 46, 64};
constexpr int kWizardWeapons[] = {2, 7, 11, 13, 16};

// The Druid is the one class with both kinds of language list: Druidic is automatic, while Sylvan
// stands among the bonus languages. The Cleric and the Wizard have bonus languages only, and the
// other rows leave both lists out.
constexpr std::string_view kDruidLanguages[] = {kDruidic};
constexpr std::string_view kWizardBonusLanguages[] = {"Draconic"};
constexpr std::string_view kClericBonusLanguages[] = {"Celestial", "Abyssal", "Infernal"};
constexpr std::string_view kDruidBonusLanguages[] = {"Sylvan"};

// "Use Logic"'s race lists of the classes that draw among some races, in draw order; the others
// draw every race Generate! draws (kEveryDrawnRace).
constexpr Race kHumanOrHalfOrc[] = {Race::Human, Race::HalfOrc};
// The order is part of the result: moving an entry changes which race a given draw yields, even
// when the set of races stays the same. Human stands first in all five lists.
constexpr Race kBardRaces[] = {Race::Human, Race::HalfElf, Race::Elf};
constexpr Race kElvenOrGnome[] = {Race::Human, Race::Elf, Race::HalfElf, Race::Gnome};
// Shared by the Monk and the Ranger, as the list above is by the Druid and the Wizard, so an edit
// here changes the draws of two classes.
constexpr Race kElvenOrHalfOrc[] = {Race::Human, Race::Elf, Race::HalfElf, Race::HalfOrc};
constexpr Race kPaladinRaces[] = {Race::Human, Race::HalfElf};

// Every note in these lists ends with its own line break; a new note needs one too if it is to end
// its line like the others.
constexpr std::string_view kBarbarianNotes[] = {
    "Barbarian Rage (1/day): +4 Strength, +4 Constitution, +2 Morale, -2 AC\n", "Fast Movement: +10 Base Speed\n",
    "Illiterate\n"};
constexpr std::string_view kBardNotes[] = {"Bardic Music (see Heroes Compendium)\n",
                                           "Bardic Knowledge (see Heroes Compendium)\n", "Countersong\n", "Fascinate\n",
                                           "Inspire Courage +1\n"};
constexpr std::string_view kClericNotes[] = {"Spontaneous Casting\n", "Turn Undead as 1st Level Cleric\n"};
constexpr std::string_view kDruidNotes[] = {"Nature Sense\n", "Animal Companion\n", "Wild Empathy\n"};
constexpr std::string_view kMonkNotes[] = {"Unarmed Strike Bonuses\n", "Flurry of Blows\n"};
constexpr std::string_view kPaladinNotes[] = {"Detect Evil (no limit per day)\n", "Smite Evil (1 per day)\n",
                                              "Aura of Good\n",
                                              "Must Remain Lawful Good or Lose All Paladin Abilities\n"};
constexpr std::string_view kRangerNotes[] = {"Track\n", "Wild Empathy\n"};
constexpr std::string_view kRogueNotes[] = {"Sneak Attack (+1d6)\n", "Trapfinding\n"};
constexpr std::string_view kSorcererNotes[] = {"Call Familiar\n"};
// The Fighter has no list of notes, and its row leaves the field out.
constexpr std::string_view kWizardNotes[] = {"Summon Familiar\n"};

// A class's spell lists have to agree with the numbers beside them in its row. The Bard has
// cantrips alone and the numbers 4 and 0, the Sorcerer has both lists and 4 and 2, and the Wizard
// has level 1 alone, with its first number left unset and 3 as its second.
constexpr SpellChoiceList kBardSpellLists[] = {SpellChoiceList::BardCantrips};
constexpr SpellChoiceList kSorcererSpellLists[] = {SpellChoiceList::ArcaneCantrips, SpellChoiceList::ArcaneLevel1};
constexpr SpellChoiceList kWizardSpellLists[] = {SpellChoiceList::ArcaneLevel1};
}  // namespace

// The classes in the per-class order: the order of the class tabs and of every per-class
// table (`PerClass`).
constexpr std::array<ClassRow, kClassCount> kClassRows = [] {
    // Flags 1 to 8 are the light and medium suits and 13 to 17 the shields below the tower shield,
    // so heavy armour (9 to 12) and the tower shield (18) stay out. The Barbarian, the Bard and
    // the Ranger share this set. The Druid's row joins single flags in the same way: 1, 2, 5, 14
    // and 16 are padded, leather, hide and the two wooden shields.
    const ArmourSet lightMediumShields = armour(1, 8) | armour(13, 17);
    // std::to_array counts the rows itself, and the result must convert to an array of kClassCount
    // rows, so a missing or surplus row fails to compile. The named initializers have to follow
    // the order in which ClassRow declares its fields. A field that a row leaves out keeps its
    // default: the Barbarian names only its good save, and the Monk and the Sorcerer name no
    // armour proficiencies.
    auto table = std::to_array<ClassRow>({
        {.characterClass = ClassCode::Barbarian,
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
         .useLogicRaces = {kHumanOrHalfOrc},
         .useLogicPriority = {kStr, kDex, kCon, kWis, kInt, kCha},
         .sheetNotes = kBarbarianNotes,
         .worksheetPosition = 1},
        {.characterClass = ClassCode::Bard,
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
         .useLogicRaces = {kBardRaces},
         .useLogicPriority = {kCha, kDex, kInt, kWis, kStr, kCon},
         .sheetNotes = kBardNotes,
         .spellsPerDay = ClassSpellsPerDay{0, 2, 0},
         .knownSpells = KnownSpellChoice{kBardSpellLists, 4, 0, false},
         .worksheetPosition = 2},
        {.characterClass = ClassCode::Cleric,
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
         .useLogicRaces = kEveryDrawnRace,
         .useLogicPriority = {kWis, kCon, kCha, kStr, kInt, kDex},
         .sheetNotes = kClericNotes,
         .spellsPerDay = ClassSpellsPerDay{kWis, 3, 2},
         .worksheetPosition = 3},
        {.characterClass = ClassCode::Druid,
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
         .useLogicRaces = {kElvenOrGnome},
         .useLogicPriority = {kWis, kDex, kCon, kStr, kInt, kCha},
         .sheetNotes = kDruidNotes,
         .spellsPerDay = ClassSpellsPerDay{kWis, 3, 1},
         .worksheetPosition = 4},
        {.characterClass = ClassCode::Fighter,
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
         .useLogicRaces = kEveryDrawnRace,
         .useLogicPriority = {kStr, kCon, kDex, kCha, kWis, kInt},
         .worksheetPosition = 5},
        // The Monk's second slot is its chosen bonus feat (kMonkBonusFeats); its gold is not
        // multiplied.
        {.characterClass = ClassCode::Monk,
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
         .useLogicRaces = {kElvenOrHalfOrc},
         .useLogicPriority = {kWis, kDex, kStr, kCon, kInt, kCha},
         .sheetNotes = kMonkNotes,
         .worksheetPosition = 6},
        // The Paladin's tab offers no alignment: its one is kPaladinAlignment.
        {.characterClass = ClassCode::Paladin,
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
         .useLogicRaces = {kPaladinRaces},
         .useLogicPriority = {kCha, kStr, kWis, kDex, kCon, kInt},
         .sheetNotes = kPaladinNotes,
         .halfCasterLevel = true,
         .worksheetPosition = 9},
        {.characterClass = ClassCode::Ranger,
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
         .useLogicRaces = {kElvenOrHalfOrc},
         .useLogicPriority = {kDex, kStr, kWis, kCon, kInt, kCha},
         .sheetNotes = kRangerNotes,
         .halfCasterLevel = true,
         .worksheetPosition = 7},
        {.characterClass = ClassCode::Rogue,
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
         .useLogicRaces = kEveryDrawnRace,
         .useLogicPriority = {kDex, kInt, kWis, kCon, kStr, kCha},
         .sheetNotes = kRogueNotes,
         .worksheetPosition = 8},
        {.characterClass = ClassCode::Sorcerer,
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
         .useLogicRaces = kEveryDrawnRace,
         .useLogicPriority = {kCha, kDex, kCon, kInt, kWis, kStr},
         .sheetNotes = kSorcererNotes,
         .spellsPerDay = ClassSpellsPerDay{kCha, 5, 3},
         .knownSpells = KnownSpellChoice{kSorcererSpellLists, 4, 2, false},
         .worksheetPosition = 10},
        {.characterClass = ClassCode::Wizard,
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
         .useLogicRaces = {kElvenOrGnome},
         .useLogicPriority = {kInt, kDex, kCon, kWis, kStr, kCha},
         .sheetNotes = kWizardNotes,
         .spellsPerDay = ClassSpellsPerDay{kInt, 3, 1},
         .knownSpells = KnownSpellChoice{kWizardSpellLists, std::nullopt, 3, true},
         .worksheetPosition = 11},
    });
    // Two fields are derived here instead of being written in each row, so they can't disagree
    // with the data they come from.
    for (ClassRow& c : table) {
        c.name = classNameOf(c.characterClass);
        // Counts the feats from the front up to the first empty name, so a row must list its feats
        // without gaps. The size test comes first because a completely filled array has no empty
        // name to stop at. The Fighter's row counts to 7, the Wizard's to 2.
        while (c.featCount < static_cast<int>(c.feats.size()) &&
               !c.feats[static_cast<std::size_t>(c.featCount)].name.empty())
            ++c.featCount;
    }
    return table;
}();

// classRow searches by code and would work with the rows in any order, but a table matched to the
// classes by position would give a class its neighbour's data if two rows were swapped.
static_assert(
    [] {
        for (std::size_t k = 0; k < kClassRows.size(); ++k)
            if (kClassRows[k].characterClass != kClassOrder[k]) return false;
        return true;
    }(),
    "the rows run in the per-class order (kClassIdentities), a row for each class");

// The test fails when both sides are equal. A row that sets the flag and also names races gives
// true == true, and a row that does neither gives false == false; the second would leave the class
// with no race to draw.
static_assert(
    [] {
        for (const ClassRow& c : kClassRows)
            if (c.useLogicRaces.everyDrawnRace == !c.useLogicRaces.named.empty()) return false;
        return true;
    }(),
    "each class's \"Use Logic\" names its races or draws every race, one or the other");

// The Paladin and the Ranger are the two rows with half caster level, and neither has spells per
// day. A row with both would claim to cast from the first level and still count only half of its
// levels.
static_assert(
    [] {
        for (const ClassRow& c : kClassRows)
            if (c.spellsPerDay && c.halfCasterLevel) return false;
        return true;
    }(),
    "a class casting from the first level has the whole of its level as its caster level");

// The class names in the order the level-up worksheet offers them.
constexpr std::array<std::string_view, kClassCount> kWorksheetClassOrder = [] {
    std::array<std::string_view, kClassCount> names{};
    // Positions count from 1 and the array from 0. The Paladin is the seventh row but has position
    // 9, so it goes to index 8, after the Ranger (7) and the Rogue (8). A position outside 1 to 11
    // would index past the array, which can't be evaluated at compile time, so the build would
    // stop here.
    for (const ClassRow& c : kClassRows) names[static_cast<std::size_t>(c.worksheetPosition - 1)] = c.name;
    return names;
}();

// Two rows with the same position would overwrite each other's name above and leave another entry
// empty. As there are as many rows as positions, being in range and unique is enough to fill every
// entry.
static_assert(
    [] {
        for (const ClassRow& c : kClassRows) {
            int holders = 0;
            // The row itself is among those counted, so a position held once gives exactly 1 and a
            // shared one gives 2 or more.
            for (const ClassRow& other : kClassRows) holders += other.worksheetPosition == c.worksheetPosition;
            if (c.worksheetPosition < 1 || c.worksheetPosition > kClassCount || holders != 1) return false;
        }
        return true;
    }(),
    "the worksheet's order holds every class once");

namespace {

// What War adds to a cleric's automatic feats (slots 6 and 7) and free choices.
constexpr std::array<AutoFeat, 2> kWarClericFeats = {{
    kMartial,
    autoFeat("Weapon Focus", Feat::WeaponFocus),
}};
// Comes on top of the Cleric's own single choice, so a cleric with War has two.
constexpr int kWarClericExtraChoices = 1;

// Returns the class's entry in a list of exceptions, or the value from its row when the list has
// none. The list therefore needs only the classes that differ, and if a class stood in it twice,
// the first entry would count.
int generatorValue(std::span<const GeneratorClassValue> values, ClassCode classCode, int tableValue) {
    auto v = std::find_if(values.begin(), values.end(),
                          [&](const GeneratorClassValue& g) { return g.characterClass == classCode; });
    return v == values.end() ? tableValue : v->value;
}

}  // namespace

// The rows are constants, so the returned pointer stays valid for the whole run and may be kept. A
// code that belongs to no row gives nullptr, which callers have to test before using the result.
const ClassRow* classRow(ClassCode classCode) {
    for (const ClassRow& c : kClassRows)
        if (c.characterClass == classCode) return &c;
    return nullptr;
}

// Compares the whole name with case included, so a name written in another case or with an extra
// space finds no row.
const ClassRow* classRow(std::string_view className) {
    for (const ClassRow& c : kClassRows)
        if (c.name == className) return &c;
    return nullptr;
}

// Classes without a list of their own share the races' common draw order, so a change there
// reaches all of them at once. For the others the assertion on the race lists guarantees at least
// one named race.
std::span<const Race> useLogicRacesOf(const ClassRow& c) {
    return c.useLogicRaces.everyDrawnRace ? racesInDrawOrder() : c.useLogicRaces.named;
}

// Without a class the base attack is 0; otherwise the overload that takes a row works it out.
int levelOneBaseAttack(ClassCode classCode) {
    const ClassRow* c = classRow(classCode);
    return c ? levelOneBaseAttack(*c) : 0;
}

// Without a class the answer is 2, not 0. That is also the lowest value among the rows, the one
// the Cleric and the Fighter have, for example.
int classSkillPointBase(ClassCode classCode) {
    const ClassRow* c = classRow(classCode);
    return c ? c->skillPoints : 2;
}

// Copies the row's feats first and then appends those that depend on the character, so the row's
// own feats keep the same slots whatever is added. A cleric with War gets five feats from the row
// and two more, so count is 7 and toChoose is 1 + 1 = 2. A Monk gets one from the row and one
// chosen, so count is 2 and toChoose stays 1.
AutomaticFeats automaticFeats(const ClassRow& c, int monkBonusFeat, bool warDomain) {
    AutomaticFeats a;
    // Writes to the next free slot and then raises the count, so count is both the number of feats
    // and the next index. The array has to hold the longest case, which is seven: the Fighter's
    // row alone, or a cleric with War.
    auto put = [&](const AutoFeat& f) { a.feats[static_cast<std::size_t>(a.count++)] = f; };
    for (int k = 0; k < c.featCount; ++k) put(c.feats[static_cast<std::size_t>(k)]);
    a.toChoose = c.featsToChooseIncrement;
    // Only 1 picks the first bonus feat. Any other number, 0 included, picks the second, so a Monk
    // always gets one.
    if (c.characterClass == ClassCode::Monk) put(kMonkBonusFeats[monkBonusFeat == 1 ? 0 : 1]);
    // The domain flag has an effect for a Cleric only; for the other classes it is ignored, so
    // callers may pass it as it stands.
    if (c.characterClass == ClassCode::Cleric && warDomain) {
        for (const AutoFeat& f : kWarClericFeats) put(f);
        a.toChoose += kWarClericExtraChoices;
    }
    return a;
}

// Gives the die Generate! rolls, which may differ from the class's hitDie. Code that needs the
// class's own die should read the row instead.
int generatorRolledHitDie(const ClassRow& c) {
    return generatorValue(kGeneratorRolledHitDice, c.characterClass, c.hitDie);
}

// Follows the same pattern for the base attack: the first-level value worked out from the row
// stands unless the class has an entry among the exceptions.
int generatorEarlyBaseAttack(const ClassRow& c) {
    return generatorValue(kGeneratorEarlyBaseAttacks, c.characterClass, levelOneBaseAttack(c));
}

}  // namespace qelm::class_table
