/*
 * Holds the table of races and answers lookups into it. The arrays at the top are the storage that
 * the rows' spans point at, so they must outlive the table. The rows are built at compile time and
 * take their names from the identity rows. Compile-time checks then fix the row order, the place
 * of the optional races and the draw positions, from which the draw order is derived. Queries
 * about one race go through a single search by code, and a code without a row yields zero, an
 * empty span or null.
 */
#include "rules/races.h"

namespace qelm::races {

namespace {

constexpr int kElfWeapons[] = {28, 30, 45, 47};  // longsword, rapier, shortbow, longbow

// A row that names no such list keeps the empty default, so the human, the elf, the half elf and
// the custom race rule out no class.
constexpr ClassCode kHalfOrcUnrecommended[] = {ClassCode::Bard, ClassCode::Druid, ClassCode::Paladin, ClassCode::Wizard};
constexpr ClassCode kDwarfUnrecommended[] = {ClassCode::Bard, ClassCode::Druid, ClassCode::Monk, ClassCode::Paladin,
                                             ClassCode::Wizard};
constexpr ClassCode kHalflingUnrecommended[] = {ClassCode::Druid, ClassCode::Monk, ClassCode::Paladin,
                                                ClassCode::Ranger, ClassCode::Wizard};
constexpr ClassCode kGnomeUnrecommended[] = {ClassCode::Monk, ClassCode::Paladin};

// The half elf shares the elf's pair. A language spoken from the start is left out of the same
// race's bonus and skill lists below, so a change here has to be carried into those.
constexpr std::string_view kCommon[] = {"Common"};
constexpr std::string_view kCommonDwarven[] = {"Common", "Dwarven"};
constexpr std::string_view kCommonElven[] = {"Common", "Elven"};
constexpr std::string_view kCommonGnome[] = {"Common", "Gnome"};
constexpr std::string_view kCommonOrc[] = {"Common", "Orc"};
constexpr std::string_view kCommonHalfling[] = {"Common", "Halfling"};

// The bonus languages most races may choose; a human may learn Elven too (after the others,
// which keep their rows); a half elf speaks it already.
constexpr std::string_view kWideBonus[] = {"Abyssal",  "Aquan", "Auran",  "Celestial", "Draconic",   "Dwarven",
                                           "Giant",    "Gnome", "Goblin", "Gnoll",     "Halfling",   "Ignan",
                                           "Infernal", "Orc",   "Sylvan", "Terran",    "Undercommon"};
constexpr std::string_view kHumanBonus[] = {"Abyssal",  "Aquan", "Auran",  "Celestial", "Draconic",    "Dwarven",
                                            "Giant",    "Gnome", "Goblin", "Gnoll",     "Halfling",    "Ignan",
                                            "Infernal", "Orc",   "Sylvan", "Terran",    "Undercommon", "Elven"};
// These shorter lists are not sorted. Their order is kept when they are copied for the callers,
// and languages added by a class go after the last entry.
constexpr std::string_view kElfBonus[] = {"Sylvan", "Draconic", "Gnome", "Goblin", "Gnoll", "Orc"};
constexpr std::string_view kDwarfBonus[] = {"Terran", "Gnome", "Goblin", "Giant", "Orc", "Undercommon"};
constexpr std::string_view kGnomeBonus[] = {"Dwarven", "Draconic", "Elven", "Goblin", "Giant", "Orc"};
constexpr std::string_view kHalflingBonus[] = {"Dwarven", "Elven", "Gnome", "Goblin", "Orc"};
constexpr std::string_view kHalfOrcBonus[] = {"Abyssal", "Draconic", "Giant", "Goblin", "Gnoll"};

// What "Speak Language" offers: every language but the race's own, in one order for the
// races of Common's stock and in another for the small races and the custom race.
constexpr std::string_view kHumanSkill[] = {"Abyssal", "Aquan",    "Auran", "Celestial", "Draconic", "Dwarven",
                                            "Elven",   "Giant",    "Gnome", "Goblin",    "Gnoll",    "Halfling",
                                            "Ignan",   "Infernal", "Orc",   "Sylvan",    "Terran",   "Undercommon"};
constexpr std::string_view kDwarfSkill[] = {"Abyssal",  "Aquan", "Auran",  "Celestial", "Draconic",   "Elven",
                                            "Giant",    "Gnome", "Goblin", "Gnoll",     "Halfling",   "Ignan",
                                            "Infernal", "Orc",   "Sylvan", "Terran",    "Undercommon"};
// The half elf's row uses this list too, since it speaks the same two languages. The entries match
// kWideBonus one for one, but they fill a different column.
constexpr std::string_view kElfSkill[] = {"Abyssal",  "Aquan", "Auran",  "Celestial", "Draconic",   "Dwarven",
                                          "Giant",    "Gnome", "Goblin", "Gnoll",     "Halfling",   "Ignan",
                                          "Infernal", "Orc",   "Sylvan", "Terran",    "Undercommon"};
constexpr std::string_view kHalfOrcSkill[] = {"Abyssal", "Aquan",    "Auran",  "Celestial", "Draconic",   "Dwarven",
                                              "Elven",   "Giant",    "Gnome",  "Goblin",    "Gnoll",      "Halfling",
                                              "Ignan",   "Infernal", "Sylvan", "Terran",    "Undercommon"};
// Orc stands ninth, where the human list has Gnome. The halfling list does the same and puts Gnome
// twelfth, in Halfling's place.
constexpr std::string_view kGnomeSkill[] = {"Abyssal", "Aquan",    "Auran",  "Celestial", "Draconic",   "Dwarven",
                                            "Elven",   "Giant",    "Orc",    "Goblin",    "Gnoll",      "Halfling",
                                            "Ignan",   "Infernal", "Sylvan", "Terran",    "Undercommon"};
constexpr std::string_view kHalflingSkill[] = {"Abyssal", "Aquan",    "Auran",  "Celestial", "Draconic",   "Dwarven",
                                               "Elven",   "Giant",    "Orc",    "Goblin",    "Gnoll",      "Gnome",
                                               "Ignan",   "Infernal", "Sylvan", "Terran",    "Undercommon"};
// The custom race speaks nothing from the start, so Common has to be learnable here. The first
// seventeen entries are the gnome's list in the same order; Common and Gnome follow, making
// nineteen.
constexpr std::string_view kOtherSkill[] = {
    "Abyssal", "Aquan",    "Auran", "Celestial", "Draconic", "Dwarven", "Elven",       "Giant",  "Orc",  "Goblin",
    "Gnoll",   "Halfling", "Ignan", "Infernal",  "Sylvan",   "Terran",  "Undercommon", "Common", "Gnome"};

// Nothing in this table reads a number out of these texts. The human's extra skill point per level
// is stated here and again in skillPointsPerLevel, so a change has to be made in both places.
constexpr std::string_view kHumanNotes[] = {"Base Speed: 30 ft.\n", "+1 Additional Skill Point per/level\n",
                                            "Favored Class: Any\n"};
constexpr std::string_view kDwarfNotes[] = {"Base Speed: 20 ft.\n",
                                            "Darkvision 60 ft.\n",
                                            "Stonecunning (+2 bonus to detect odd stonework)\n",
                                            "+2 Bonus to Saves Vs Poison\n",
                                            "+1 Bonus to Attack Rolls Against Orcs/Goblinoids\n",
                                            "+4 Dodge Vs. Giants\n",
                                            "+2 Appraise Checks Involving Valuables\n",
                                            "+2 Crafts Checks Involving Stone or Metals\n",
                                            "Favored Class: Fighter\n"};
constexpr std::string_view kElfNotes[] = {"Base Speed: 30 ft.\n",
                                          "Immunity to Sleep Spells\n",
                                          "+2 Save Vs. Enchantment Spells/Effects\n",
                                          "Low-light Vision\n",
                                          "+2 Bonus to Listen, Search, and Spot Checks\n",
                                          "Favored Class: Wizard\n"};
// The size line is only text: raceSizeModifier reads the row's Size::Small, and the two must
// agree. The same holds for the halfling.
constexpr std::string_view kGnomeNotes[] = {"Size: S (Small) See Heroes Compendium for effects\n",
                                            "Base Speed: 20 ft.\n",
                                            "Low-light Vision\n",
                                            "+2 Save Vs. Illusions\n",
                                            "+1 Attack Rolls Vs. Kobolds/Goblinoids\n",
                                            "+4 Dodge Bonus Vs. Giants\n",
                                            "+2 Bonus to Listen Checks\n",
                                            "+2 Bonus to Alchemy Checks\n",
                                            "Favored Class: Bard\n",
                                            "Cast [Speak With Animals] 1 per day\n"};
constexpr std::string_view kHalfElfNotes[] = {"Base Speed: 30 ft.\n",
                                              "Immunity to Sleep Spells\n",
                                              "+2 Saves Vs. Enchantment Spells and Effects.\n",
                                              "Low-light Vision\n",
                                              "Elven Blood\n",
                                              "Favored Class: Any\n"};
constexpr std::string_view kHalfOrcNotes[] = {"Base Speed: 30 ft.\n", "Darkvision\n", "Orc Blood\n",
                                              "Favored Class: Barbarian\n"};
constexpr std::string_view kHalflingNotes[] = {"Size: S (Small) See Heroes Compendium for effects\n",
                                               "Base Speed: 20 ft.\n",
                                               "+2 Bonus on Climb, Jump, and Move Silently Checks.\n",
                                               "+2 Morale Bonus on Saves Vs. Fear.\n",
                                               "+1 Attack Bonus with Thrown Weapons.\n",
                                               "+2 Bonus on Listen Checks.\n",
                                               "Favored Class: Rogue\n"};

}  // namespace

// The races in the order of the Character Tapestry's race drop-down: row k of the drop-down
// is kRaceRows[k - 1]; "Other" is the custom race.
constexpr std::array<RaceRow, kRaceCount> kRaceRows = [] {
    // The length comes from the rows written here and must equal kRaceCount, so a row too few or
    // too many does not compile. Initialisers must follow the member order of RaceRow, and a field
    // left out keeps its default, such as Size::Medium. Adjustments run from Strength to Charisma:
    // the half orc's {2, 0, 0, -2, 0, -2} starts with +2 Strength and ends with -2 Charisma. Its
    // age factor of 8 turns an apparent 20 years into 160 tenths, or 16 actual years.
    auto rows = std::to_array<RaceRow>({
        {.race = Race::Human,
         .adjustments = {0, 0, 0, 0, 0, 0},
         .ageFactorTenths = 10,
         .traits = {"Bonus Feat", "4 Additional Skill Points at Level 1", "1 Additional Skill Point per Level", "", ""},
         .bonusFeats = 1,
         .firstLevelSkillPoints = 4,
         .skillPointsPerLevel = 1,
         .automaticLanguages = kCommon,
         .bonusLanguages = kHumanBonus,
         .skillLanguages = kHumanSkill,
         .sheetNotes = kHumanNotes,
         .body = BodyRanges{{11, 50}, {49, 84}, {81, 200}},
         .randomDrawPosition = 1},
        {.race = Race::Elf,
         .adjustments = {0, 2, -2, 0, 0, 0},
         .ageFactorTenths = 73,
         .traits = {"Low Light Vision", "+2 Listen/Search/Spot Checks",
                    "Proficiency with Longsword/Rapier/Shortbow/Longbow", "Immunity to Sleep magic",
                    "+2 Save vs. Enchantments"},
         .weapons = kElfWeapons,
         .automaticLanguages = kCommonElven,
         .bonusLanguages = kElfBonus,
         .skillLanguages = kElfSkill,
         .sheetNotes = kElfNotes,
         .body = BodyRanges{{101, 600}, {41, 60}, {71, 150}},
         .randomDrawPosition = 3},
        {.race = Race::HalfElf,
         .adjustments = {0, 0, 0, 0, 0, 0},
         .ageFactorTenths = 13,
         .traits = {"Low Light Vision", "+1 Listen/Search/Spot", "Immunity to Sleep magic", "+2 Save vs. Enchantments",
                    "+2 Diplomacy/Gather Information Checks"},
         .automaticLanguages = kCommonElven,
         .bonusLanguages = kWideBonus,
         .skillLanguages = kElfSkill,
         .sheetNotes = kHalfElfNotes,
         .body = BodyRanges{{19, 138}, {49, 72}, {81, 180}},
         .randomDrawPosition = 5},
        {.race = Race::Gnome,
         .adjustments = {-2, 0, 2, 0, 0, 0},
         .ageFactorTenths = 26,
         .traits = {"Low Light Vision", "+2 Listen/Craft Checks", "Speak with Animals 1/day",
                    "+1 Attack Bonus vs. kobolds and goblinoids", "Small size"},
         .size = Size::Small,
         .automaticLanguages = kCommonGnome,
         .bonusLanguages = kGnomeBonus,
         .skillLanguages = kGnomeSkill,
         .sheetNotes = kGnomeNotes,
         .sheetIntelligenceNote =
             IntelligenceNote{"Can Cast Dancing Lights, Ghost Sound, and Prestidigitation once per day.\n", 10},
         .body = BodyRanges{{41, 320}, {31, 42}, {36, 50}},
         .randomDrawPosition = 4,
         .unrecommendedClasses = kGnomeUnrecommended},
        {.race = Race::Halfling,
         .adjustments = {-2, 2, 0, 0, 0, 0},
         .ageFactorTenths = 14,
         .traits = {"+1 All Saving Throws", "+1 Attack Bonus Thrown Weapons",
                    "+2 Listen/Climb/Jump/Move Silently Checks", "Small Size", "+2 Save vs. Fear"},
         .size = Size::Small,
         .saveBonus = 1,
         .automaticLanguages = kCommonHalfling,
         .bonusLanguages = kHalflingBonus,
         .skillLanguages = kHalflingSkill,
         .sheetNotes = kHalflingNotes,
         .body = BodyRanges{{21, 120}, {31, 42}, {26, 40}},
         .randomDrawPosition = 7,
         .unrecommendedClasses = kHalflingUnrecommended},
        {.race = Race::Dwarf,
         .adjustments = {0, 0, 2, 0, 0, -2},
         .ageFactorTenths = 35,
         .traits = {"Darkvision", "+2 Saving Throw Against Spells/Poison", "+1 Attack Roll Against Orcs/Goblins",
                    "+2 Appraise/Craft Checks when dealing with stone or metals",
                    "Stonecunning & Stability abilities (see HC)"},
         .automaticLanguages = kCommonDwarven,
         .bonusLanguages = kDwarfBonus,
         .skillLanguages = kDwarfSkill,
         .sheetNotes = kDwarfNotes,
         .body = BodyRanges{{51, 300}, {41, 56}, {81, 200}},
         .randomDrawPosition = 2,
         .unrecommendedClasses = kDwarfUnrecommended},
        {.race = Race::HalfOrc,
         .adjustments = {2, 0, 0, -2, 0, -2},
         .ageFactorTenths = 8,
         .traits = {"Darkvision", "Orc Blood (see HC)", "", "", ""},
         .automaticLanguages = kCommonOrc,
         .bonusLanguages = kHalfOrcBonus,
         .skillLanguages = kHalfOrcSkill,
         .sheetNotes = kHalfOrcNotes,
         .body = BodyRanges{{11, 40}, {49, 84}, {91, 230}},
         .randomDrawPosition = 6,
         .unrecommendedClasses = kHalfOrcUnrecommended},
        // The custom race: its player writes its traits, which the sheet prints; it speaks no
        // language of its own and chooses one bonus language more.
        {.race = Race::Other,
         .adjustments = {0, 0, 0, 0, 0, 0},
         .ageFactorTenths = 10,
         .traits = {"", "", "", "", ""},
         .extraBonusLanguages = 1,
         .bonusLanguages = kWideBonus,
         .skillLanguages = kOtherSkill,
         .optional = true},
    });
    // The rows above leave the name out so that it is spelled only in the identity row. It has to
    // be filled in here, while the array can still be changed; the finished table is constant.
    for (RaceRow& row : rows) row.name = raceNameOf(row.race);
    return rows;
}();

// A position then means the same race here and in kRaceOrder. With Gnome and Halfling swapped, k =
// 3 would compare Halfling with Gnome and the build would stop.
static_assert(
    [] {
        for (std::size_t k = 0; k < kRaceRows.size(); ++k)
            if (kRaceRows[k].race != kRaceOrder[k]) return false;
        return true;
    }(),
    "the rows run in the race drop-down's order (kRaceIdentities), a row for each race");

static_assert(
    [] {
        // Once an optional row has gone by, an ordinary one after it fails the check. Today seven
        // ordinary rows pass and the eighth sets the flag, so a new ordinary race has to go above
        // the custom one.
        bool optionalSeen = false;
        for (const RaceRow& row : kRaceRows) {
            if (optionalSeen && !row.optional) return false;
            optionalSeen = optionalSeen || row.optional;
        }
        return true;
    }(),
    "the optional races close the drop-down, so that a row names the same race with them or without");

// Counted rather than compared with nullptr: a sanitised build cannot compare the address of a
// row with null while it compiles.
constexpr std::size_t kDrawnRaceCount = [] {
    // Seven rows have a position and the custom race keeps the default 0, so this comes to 7. It
    // sizes the draw array and bounds the lookup by position.
    std::size_t drawn = 0;
    for (const RaceRow& row : kRaceRows) drawn += row.randomDrawPosition != 0 ? 1 : 0;
    return drawn;
}();

static_assert(
    [] {
        // With n races drawn and each of 1 to n held exactly once, no position can lie outside
        // that range. Positions 1, 2 and 4 among three races would leave 3 without a holder and
        // fail. The array fill below relies on this for its index.
        for (int k = 1; k <= static_cast<int>(kDrawnRaceCount); ++k) {
            int holders = 0;
            for (const RaceRow& row : kRaceRows) holders += row.randomDrawPosition == k ? 1 : 0;
            if (holders != 1) return false;
        }
        return true;
    }(),
    "the races drawn at random hold the positions 1 to their number, each once");

// The races Generate! draws, by their draw positions.
constexpr std::array<Race, kDrawnRaceCount> kRacesInDrawOrder = [] {
    // The slots start as a zero character, which is no Race; the check above ensures that each one
    // is overwritten.
    std::array<Race, kDrawnRaceCount> races{};
    // Position 1 goes to slot 0. The result runs Human, Dwarf, Elf, Gnome, Half Elf, Half Orc,
    // Halfling, which is not the row order, so a draw position must not be used as a row number.
    for (const RaceRow& row : kRaceRows)
        if (row.randomDrawPosition != 0) races[static_cast<std::size_t>(row.randomDrawPosition - 1)] = row.race;
    return races;
}();

// The loop takes each row by reference because the address returned must be that of the element in
// kRaceRows itself: languages.cpp subtracts the start of the table from it to get an index. The
// pointer stays valid for the whole run. It is null for a code without a row, so test it before
// use.
const RaceRow* raceRow(Race race) {
    for (const RaceRow& row : kRaceRows)
        if (row.race == race) return &row;
    return nullptr;
}

// An empty span can mean that the race has no row or that its row names no weapons, as in every
// row but the elf's.
std::span<const int> raceWeaponProficiencies(Race race) {
    const RaceRow* row = raceRow(race);
    return row ? row->weapons : std::span<const int>();
}

std::span<const Race> racesInDrawOrder() { return kRacesInDrawOrder; }

// The range test has to come before the subscript, since a k of 0 would become a huge unsigned
// index. Position 2 reads slot 1 and gives the dwarf's row; 0, 8 and negative numbers give null. A
// k within range always finds a row, because the codes were copied out of the rows.
const RaceRow* raceAtDrawPosition(int k) {
    return k >= 1 && k <= randomlyDrawnRaceCount() ? raceRow(kRacesInDrawOrder[static_cast<std::size_t>(k - 1)])
                                                   : nullptr;
}

int randomlyDrawnRaceCount() { return static_cast<int>(kDrawnRaceCount); }

// The human's row gives 1. No race gives 0, the same as a race without bonus feats, so the result
// can be added without a test.
int raceBonusFeats(Race race) {
    const RaceRow* row = raceRow(race);
    return row ? row->bonusFeats : 0;
}

// Reads the numeric field, not the trait text. The halfling's row has both "+1 All Saving Throws"
// and a saveBonus of 1, which have to be changed together.
int raceSaveBonus(Race race) {
    const RaceRow* row = raceRow(race);
    return row ? row->saveBonus : 0;
}

// The condition groups as (row && size is Small), so the null test guards the read of the size.
// Gnome and halfling give 1. A value added to Size would give 0 here until it gets a case of its
// own.
int raceSizeModifier(Race race) {
    const RaceRow* row = raceRow(race);
    return row && row->size == Size::Small ? 1 : 0;
}

}  // namespace qelm::races
