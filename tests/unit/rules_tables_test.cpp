// The rules tables: sizes, ends, telling entries and the relations between tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/app.h"
#include "race_class_names.h"
#include "rules/ability_modifier.h"
#include "rules/feat_identity.h"
#include "rules/feat_list.h"
#include "rules/rules_tables.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapons.h"
#include "state_fields.h"
#include "state_reader.h"
#include "support/headless_platform.h"

namespace qelm {
namespace {

// Handlers reach the tables through the application object, which gives them no way to write.
static_assert(std::is_same_v<decltype(App::rules), const RulesTables&>);

// Each test gets a freshly built App, but startProgram is not called: the tests read the tables
// directly or by path and need no windows.
class RulesTablesTest : public ::testing::Test {
protected:
    // A reference and not a copy, so tests may compare the addresses of rows.
    const RulesTables& rules = rulesTables();
    // What `expect value` reads at start-up: the tables, the character's own rows and the
    // weapon names.
    tk::HeadlessPlatform platform;
    // The platform has to be declared above this line, since members are initialised in the order
    // of declaration and App takes it in its constructor.
    App app{platform, {}};

    // A path that names no field gives a text that matches no expected entry, so a wrong path
    // shows up as an ordinary mismatch. Tests that want the field to be absent call readValue
    // themselves.
    std::string value(std::string_view path) const { return readValue(app, path).value_or("<no such field>"); }
};

// Counts the entries equal to 1 exactly; any other non-zero value would not be counted.
template <class Row>
int ones(const Row& row) {
    return static_cast<int>(std::count(row.begin(), row.end(), 1));
}

// The set keeps one copy of each text, so the sizes agree only if none is repeated. The comparison
// is exact: texts that differ in a comma or in case count as distinct, and an empty table passes.
template <class Table>
bool allDistinct(const Table& table) {
    std::set<std::string> seen(table.begin(), table.end());
    return seen.size() == static_cast<std::size_t>(std::distance(table.begin(), table.end()));
}

// --- tables read by path: size (the entry past the end is no field), first, last, telling entries
struct PathCase {
    // The path is written as table name, optional member and a number in brackets, counted from 1.
    const char* path;
    // Fields are read as text, so numbers are expected as text too: a spell level is "4" and a
    // class-skill flag "1".
    const char* text;
};

// The entries are compared letter by letter, spelling and punctuation included, so a text changed
// in a table has to change here as well. The cases work together with the paths past the end:
// skillNames[44] is read and skillNames[45] is not, which fixes the size at 44.
TEST_F(RulesTablesTest, EntriesReadByPath) {
    const PathCase cases[] = {
        {"skillNames[1]", "Appraise"},
        {"skillNames[6]", "Craft"},
        {"skillNames[19]", "Knowledge (arcana)"},
        {"skillNames[28]", "Knowledge (the planes)"},
        {"skillNames[44]", "Use Rope"},
        {"skillKeyAbilities[1]", "Int"},
        {"skillKeyAbilities[5]", "Con"},
        {"skillKeyAbilities[33]", "Wis"},
        {"skillKeyAbilities[44]", "Dex"},
        {"featNames[1]", "Acrobatic"},
        {"featNames[12]", "Combat Expertise"},
        {"featNames[16]", "Whirlwind Attack"},
        {"featNames[17]", "Combat Reflexes"},
        {"featNames[34]", "Improved Unarmed Stike"},
        {"featNames[73]", "Tower Shield Proficiency"},
        {"featNames[88]", "Weapon Finesse"},
        {"featNames[92]", "Greater Weapon Specialization"},
        {"featNames[109]", "Widen Spell"},
        {"featNames[110]", "Druid Class Cluster Weapon Proficiency"},
        {"featNames[114]", "Wizard Class Cluster Weapon Proficiency"},
        {"weaponNames[1]", "Gauntlet"},
        {"weaponNames[17]", "Javelin"},
        {"weaponNames[18]", "Axe, throwing"},
        {"weaponNames[24]", "Sword, short"},
        {"weaponNames[48]", "Longbow, Composite"},
        {"weaponNames[49]", "Kama, halfling"},
        {"weaponNames[52]", "Siangham, halfling"},
        {"weaponNames[66]", "Whip"},
        {"weaponNames[68]", "Net"},
        {"equipmentCatalogue.adventuring[1]", "Bedroll (1 SP)"},
        {"equipmentCatalogue.adventuring[50]", "Whetstone (2 CP)"},
        {"equipmentCatalogue.classSkillTools[7]", "Holly and Mistletoe (Free)"},
        {"equipmentCatalogue.classSkillTools[18]", "Water Clock (1000 GP)"},
        {"equipmentCatalogue.clothing[9]", "Peasent's Outfit (1 SP)"},
        {"equipmentCatalogue.clothing[12]", "Traveler's Outfit (1 GP)"},
        {"equipmentCatalogue.foodDrinkLodging[7]", "Wine, fine (bottle) (10 GP)"},
        {"equipmentCatalogue.mountsRelatedGear[12]", "Warpony, 100 GP)"},
        {"equipmentCatalogue.mountsRelatedGear[18]", "Saddle, Riding (Exotic) (30 GP)"},
        {"equipmentCatalogue.mountsRelatedGear[19]", "Saddlebags (4 GP)"},
        {"equipmentCatalogue.mountsRelatedGear[21]", "Wagon (35 GP)"},
        {"equipmentCatalogue.specialSubstances[1]", "Acid (10 GP)"},
        {"equipmentCatalogue.specialSubstances[9]", "Tindertwig (1 GP)"},
        {"equipmentCatalogue.containers[1]", "Backpack (2 GP)"},
        {"equipmentCatalogue.containers[8]", "Saddlebags (4 GP)"},
        {"equipmentCatalogue.containers[18]", "Waterskin (1 GP)"},
        {"equipmentCatalogue.weaponAmmunition[1]", "Arrows (20) (1 GP)"},
        {"equipmentCatalogue.weaponAmmunition[6]", "Shuriken (1) (1 GP)"},
        {"bardSpellList.name[1]", "Dancing Lights"},
        {"bardSpellList.name[56]", "Enthrall'"},
        {"bardSpellList.name[116]", "Invisibility, Greater"},
        {"bardSpellList.level[116]", "4"},
        {"bardSpellList.name[156]", "Otto's Irrestible Dance"},
        {"bardSpellList.name[164]", "Veil"},
        {"bardSpellList.level[164]", "6"},
        {"bardSpellList.classTag[164]", "Bard"},
        {"arcaneSpellList.name[1]", "Resistance"},
        {"arcaneSpellList.school[1]", "Abjuration"},
        {"arcaneSpellList.name[40]", "Magic Missle"},
        {"arcaneSpellList.name[178]", "Invisibility Greater"},
        {"arcaneSpellList.school[178]", "Illusion"},
        {"arcaneSpellList.level[178]", "4"},
        {"arcaneSpellList.name[234]", "Permancy"},
        {"arcaneSpellList.school[234]", "Universal"},
        {"arcaneSpellList.name[329]", "Otto's Irresistible Dance"},
        {"arcaneSpellList.name[348]", "Freedom"},
        {"arcaneSpellList.name[371]", "Wish"},
        {"arcaneSpellList.school[371]", "Universal"},
        {"arcaneSpellList.level[371]", "9"},
        {"spellSchools[1]", "Abjuration"},
        {"spellSchools[3]", "Divination"},
        {"spellSchools[8]", "Transmutation"},
        {"spellChoiceLists.arcaneCantripNames[1]", "Resistance"},
        {"spellChoiceLists.arcaneCantripSchools[19]", "Universal"},
        {"spellChoiceLists.arcaneCantripNames[19]", "Prestidigitation"},
        {"spellChoiceLists.arcaneLevel1Names[1]", "Alarm"},
        {"spellChoiceLists.arcaneLevel1Schools[1]", "Abjuration"},
        {"spellChoiceLists.arcaneLevel1Names[39]", "Reduce Person"},
        {"spellChoiceLists.arcaneLevel1Schools[39]", "Transmutation"},
        {"spellChoiceLists.bardCantripNames[1]", "Dancing Lights"},
        {"spellChoiceLists.bardCantripNames[6]", "Light"},
        {"spellChoiceLists.bardCantripNames[15]", "Summon Instrument"},
        {"spellChoiceLists.bardCantripSchools[15]", "Cantrip"},
        {"unusualCharacteristics[1]", "tiny ears"},
        {"unusualCharacteristics[39]", "got liquored up one night and had 'Screw the King' tattoed on forehead"},
        {"unusualCharacteristics[119]", "goose hunter- they are EVERYWHERE!!!"},
        {"unusualCharacteristics[143]", "Elephantman (I AM NOT AN ANIMAL!!!)"},
        {"unusualCharacteristics[203]", "pretentious"},
        {"classSkillFlags.fighter[4]", "1"},
        {"classSkillFlags.wizard[4]", "0"},
        {"weaponProficiencyByClass.rogue[64]", "1"},
    };
    // The path goes into the message, because the two texts alone would not tell which entry
    // differs.
    for (const PathCase& c : cases) EXPECT_EQ(value(c.path), c.text) << c.path;
    // The class names by path in the worksheet's order, whose shipped order one test pins.
    for (int k = 1; k <= kClassCount; ++k)
        EXPECT_EQ(value("classNames[" + std::to_string(k) + "]"), kWorksheetClassOrder[static_cast<std::size_t>(k - 1)])
            << k;

    // Nearly all of these are the number just after a table's last entry. The class names take
    // theirs from kClassCount, so a class added to the table moves it along. The last path tests
    // the other end: numbering starts at 1, so 0 is no field either.
    const std::string pastTheEnd[] = {"skillNames[45]",
                                      "skillKeyAbilities[45]",
                                      "classNames[" + std::to_string(kClassCount + 1) + "]",
                                      "featNames[115]",
                                      "weaponNames[69]",
                                      "equipmentCatalogue.adventuring[51]",
                                      "equipmentCatalogue.classSkillTools[19]",
                                      "equipmentCatalogue.clothing[13]",
                                      "equipmentCatalogue.foodDrinkLodging[8]",
                                      "equipmentCatalogue.mountsRelatedGear[22]",
                                      "equipmentCatalogue.specialSubstances[10]",
                                      "equipmentCatalogue.containers[19]",
                                      "equipmentCatalogue.weaponAmmunition[7]",
                                      "bardSpellList.name[165]",
                                      "arcaneSpellList.name[372]",
                                      "spellSchools[9]",
                                      "spellChoiceLists.arcaneCantripNames[20]",
                                      "spellChoiceLists.arcaneLevel1Names[40]",
                                      "spellChoiceLists.bardCantripNames[16]",
                                      "unusualCharacteristics[204]",
                                      "classSkillFlags.bard[45]",
                                      "weaponProficiencyByClass.monk[69]",
                                      "skillNames[0]"};
    // readValue gives an empty optional for such a path, which converts to false here.
    for (const std::string& path : pastTheEnd) EXPECT_FALSE(readValue(app, path)) << path;
}

// --- skills and class-skill rows

TEST_F(RulesTablesTest, ClassSkillCountsPerClass) {
    // The class stands here by code and by name, so that both ways of finding its row can be held
    // against its place in the order.
    struct Count {
        ClassCode classCode;
        const char* name;
        int classSkills;
    };
    // The counts are written out instead of being derived from the tables, so a flag added to or
    // dropped from one of these rows shows up as a different number.
    const Count counts[] = {
        {ClassCode::Barbarian, "Barbarian", 9}, {ClassCode::Bard, "Bard", 33},      {ClassCode::Cleric, "Cleric", 10},
        {ClassCode::Druid, "Druid", 13},        {ClassCode::Fighter, "Fighter", 7}, {ClassCode::Monk, "Monk", 18},
        {ClassCode::Paladin, "Paladin", 10},    {ClassCode::Ranger, "Ranger", 19},  {ClassCode::Rogue, "Rogue", 29},
        {ClassCode::Sorcerer, "Sorcerer", 6},   {ClassCode::Wizard, "Wizard", 15}};
    for (const Count& c : counts) {
        const int k = classRowNumber(c.classCode);
        // classRowNumber gives 0 for no class. The assertion ends the test there, before 0 could
        // be used as a row number in the lines below.
        ASSERT_NE(k, 0) << c.name;
        EXPECT_EQ(ones(rules.classSkillFlags.byOrder(k)), c.classSkills) << c.name;
        // Addresses are compared, not contents: both lookups have to lead to the very row that
        // byOrder gives, and a different row with equal flags would fail.
        EXPECT_EQ(rules.classSkillFlags.byClass(c.classCode), &rules.classSkillFlags.byOrder(k)) << c.name;
        EXPECT_EQ(rules.classSkillFlags.byName(c.name), &rules.classSkillFlags.byOrder(k)) << c.name;
    }
    // Every class's row is its own, at its place in the per-class order.
    for (const ClassRow& c : kClassRows)
        EXPECT_EQ(&rules.classSkillFlags[c.characterClass], &rules.classSkillFlags.byOrder(classRowNumber(c.characterClass)))
            << c.name;
    // With no class there is no row to refer to, so the lookup answers with a null pointer that
    // callers have to test.
    EXPECT_EQ(rules.classSkillFlags.byClass(ClassCode::None), nullptr);
    // Names match exactly. A trailing space here and a small first letter in the next check are
    // each enough to find nothing.
    EXPECT_EQ(rules.classSkillFlags.byName("Monk "), nullptr);
    EXPECT_EQ(rules.classSkillFlags.byName("rogue"), nullptr);
}

// The game's classes that hold a few skills (a class added to the table holds what its row
// says, ClassRows.TheRulesTablesFollowTheRows).
TEST_F(RulesTablesTest, SkillsOfFewClasses) {
    using Classes = std::set<ClassCode>;
    // Turns the table round: for one skill number it goes through the game's classes and collects
    // those whose flag is 1. The answer is a set, so the order in which a test lists the classes
    // does not matter.
    auto holders = [&](int skill) {
        Classes classes;
        for (ClassCode c : kGameClasses)
            if (rules.classSkillFlags[c][skill] == 1) classes.insert(c);
        return classes;
    };
    // Built from kGameClasses, the same list that holders goes through, so the two cannot differ
    // merely because a class was added elsewhere.
    const Classes every(std::begin(kGameClasses), std::end(kGameClasses));
    EXPECT_EQ(holders(6), every);                                            // Craft: every class
    EXPECT_EQ(holders(9), Classes{ClassCode::Rogue});                        // Disable Device
    EXPECT_EQ(holders(12), Classes{ClassCode::Rogue});                       // Forgery
    EXPECT_EQ(holders(31), Classes{ClassCode::Rogue});                       // Open Lock
    EXPECT_EQ(holders(35), (Classes{ClassCode::Ranger, ClassCode::Rogue}));  // Search
    EXPECT_EQ(holders(44), (Classes{ClassCode::Ranger, ClassCode::Rogue}));  // Use Rope
    // Profession: every class but the Barbarian and the Fighter
    EXPECT_EQ(holders(33),
              (Classes{ClassCode::Bard, ClassCode::Cleric, ClassCode::Druid, ClassCode::Monk, ClassCode::Paladin,
                       ClassCode::Ranger, ClassCode::Rogue, ClassCode::Sorcerer, ClassCode::Wizard}));

    // A fighter's class skills are exactly Climb, Craft, Handle Animal, Intimidate, Jump, Ride, Swim.
    std::vector<std::string> fighter;
    // The names are collected by rising skill number, so the comparison below pins their order as
    // well as the names.
    for (int s = 1; s <= kSkillCount; ++s)
        if (rules.classSkillFlags[ClassCode::Fighter][s]) fighter.push_back(rules.skillNames[s]);
    EXPECT_EQ(fighter,
              (std::vector<std::string>{"Climb", "Craft", "Handle Animal", "Intimidate", "Jump", "Ride", "Swim"}));
}

// Collecting the skills that have Con shows two things at once: Concentration has it, and no other
// skill does.
TEST_F(RulesTablesTest, KeyAbilities) {
    std::vector<std::string> withCon;
    for (int s = 1; s <= kSkillCount; ++s) {
        const std::string& key = rules.skillKeyAbilities[s];
        // The abbreviations are compared as texts, so a key written "STR" or left empty fails, and
        // the message gives the skill's number.
        EXPECT_TRUE(key == "Str" || key == "Dex" || key == "Con" || key == "Int" || key == "Wis" || key == "Cha") << s;
        if (key == "Con") withCon.push_back(rules.skillNames[s]);
    }
    EXPECT_EQ(withCon, std::vector<std::string>{"Concentration"});
    // These ten numbers are the Knowledge skills, from arcana at 19 to the planes at 28.
    for (int s = 19; s <= 28; ++s) {
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the name begins with this text.
        EXPECT_EQ(rules.skillNames[s].rfind("Knowledge (", 0), 0u) << s;
        EXPECT_EQ(rules.skillKeyAbilities[s], "Int") << s;
    }
    EXPECT_TRUE(allDistinct(rules.skillNames));
}

// --- feats and weapons

TEST_F(RulesTablesTest, FeatNamesAreDistinct) {
    EXPECT_TRUE(allDistinct(rules.featNames));
    // A single empty name would still be distinct from the others, so it needs a check of its own.
    for (const std::string& name : rules.featNames) EXPECT_FALSE(name.empty());
}

// The classes have to follow each other without a gap or an overlap, because each one's first
// number is compared with the number after the previous one's last.
TEST_F(RulesTablesTest, WeaponClassesCoverTheTableInOrder) {
    // Holds the weapon number at which the next class must begin. If a class ends at 17, next
    // becomes 18, and a following class that began at 17 or 19 would fail.
    int next = 1;
    for (const WeaponClass& c : kWeaponClasses) {
        EXPECT_EQ(c.first, next) << c.name;
        next = c.last + 1;
    }
    // After the last class next stands one past its end, so this check fails if the classes stop
    // short of the table or run beyond it.
    EXPECT_EQ(next, kWeaponCount + 1);
    // The array counts from 0, so index 5 is the sixth class.
    EXPECT_EQ(kWeaponClasses[5].name, "Exotic Weapons (Exotic)");
    std::vector<std::string> names;
    for (int k = 1; k <= kWeaponCount; ++k) names.emplace_back(weaponName(k));
    EXPECT_TRUE(allDistinct(names));
}

// The simple, martial and exotic groups are the weapon classes two by two, by their names, and
// the three group feats list exactly their group's weapons.
TEST_F(RulesTablesTest, TheWeaponGroupsAreTheWeaponClassesTwoByTwo) {
    // One group ties together three sources that have to agree: the weapon range, the two weapon
    // classes it spans and the proficiency feat.
    struct Group {
        WeaponRange range;
        std::string_view word;  // how the names of its two weapon classes begin
        Feat feat;
    };
    const Group groups[] = {{kSimpleWeapons, "Simple Weapons", Feat::SimpleWeaponProficiency},
                            {kMartialWeapons, "Martial Weapons", Feat::MartialWeaponProficiency},
                            {kExoticWeapons, "Exotic Weapons", Feat::ExoticWeaponProficiency}};
    // Group k takes the classes at 2k and 2k + 1, so the last group, k = 2, takes indexes 4 and 5.
    // The order of the groups above therefore has to follow that of kWeaponClasses.
    for (std::size_t k = 0; k < std::size(groups); ++k) {
        const Group& g = groups[k];
        const WeaponClass& first = kWeaponClasses[2 * k];
        const WeaponClass& second = kWeaponClasses[2 * k + 1];
        EXPECT_TRUE(first.name.starts_with(g.word) && second.name.starts_with(g.word)) << g.word;
        EXPECT_EQ(g.range.first, first.first) << g.word;
        EXPECT_EQ(g.range.last, second.last) << g.word;
        // Both ends belong to the range, hence the + 1: a range from 18 to 48 holds 31 weapons.
        EXPECT_EQ(g.range.count(), second.last - first.first + 1) << g.word;
        // atRow turns a row, counted from 1, into a weapon number. For a range from 18 to 48, row
        // 1 gives 18, row 31 gives 48, and rows 0 and 32 give 0.
        EXPECT_EQ(g.range.atRow(1), g.range.first) << g.word;
        EXPECT_EQ(g.range.atRow(g.range.count()), g.range.last) << g.word;
        EXPECT_EQ(g.range.atRow(0), 0) << g.word;
        EXPECT_EQ(g.range.atRow(g.range.count() + 1), 0) << g.word;
        // rowOf goes the other way, from weapon number to row: in a range from 18 to 48, weapon 48
        // is row 31 and weapon 17 is row 0, meaning outside the range.
        EXPECT_EQ(g.range.rowOf(g.range.last), g.range.count()) << g.word;
        EXPECT_EQ(g.range.rowOf(g.range.first - 1), 0) << g.word;
        // The feat's row carries its own first and last weapon, so a change to a group's range has
        // to reach the feat as well.
        const FeatRow& feat = featRow(featCode(g.feat));
        EXPECT_EQ(feat.target, TargetList::WeaponGroup) << g.word;
        EXPECT_EQ(feat.firstWeapon, g.range.first) << g.word;
        EXPECT_EQ(feat.lastWeapon, g.range.last) << g.word;
    }
}

// An unknown name gives 0, which cannot be mistaken for a weapon because the numbers start at 1.
TEST_F(RulesTablesTest, WeaponNumberByExactName) {
    EXPECT_EQ(weaponNumber("Sword, short"), 24);
    EXPECT_EQ(weaponNumber("Gauntlet"), 1);
    EXPECT_EQ(weaponNumber("Net"), 68);
    EXPECT_EQ(weaponNumber("Siangham"), 55);
    EXPECT_EQ(weaponNumber("Shortsword"), 0);
    // The three names from here on show how exact the match is: a small first letter, a trailing
    // space and an empty name each give 0.
    EXPECT_EQ(weaponNumber("sword, short"), 0);
    EXPECT_EQ(weaponNumber("Sword, short "), 0);
    EXPECT_EQ(weaponNumber(""), 0);
}

// Weapon 52 is the halfling siangham the shop sells, by the shop's name, to every character of
// the run: no weapon is a sai.
TEST_F(RulesTablesTest, WeaponFiftyTwoIsTheShopsHalflingSiangham) {
    EXPECT_EQ(weaponName(52), "Siangham, halfling");
    // The name is reached in two ways, by number and through the weapon's catalogue entry, and the
    // two must not drift apart.
    EXPECT_EQ(weaponName(52), listedWeaponName(weaponEntry(52)));
    EXPECT_EQ(weaponEntry(52).name, "Siangham, halfling");
    EXPECT_EQ(weaponNumber("Siangham, halfling"), 52);
    EXPECT_EQ(weaponNumber("Sai"), 0);
    // A number outside the table throws, whereas weaponNumber answers an unknown name with 0; a
    // caller that passes on an unchecked 0 gets the exception.
    EXPECT_THROW(weaponName(0), std::out_of_range);
    EXPECT_THROW(weaponName(kWeaponCount + 1), std::out_of_range);
}

// Each row's flags are turned back into a list of weapon numbers, so a failure shows which weapons
// are extra or missing.
TEST_F(RulesTablesTest, ProficiencyStartRows) {
    struct Row {
        const char* name;
        // To be written in rising order without repeats, because the list read from the table
        // comes out that way and vectors compare by position.
        std::vector<int> weapons;
    };
    // Both ends are included: range(1, 17) gives the seventeen numbers from 1 to 17.
    auto range = [](int first, int last) {
        std::vector<int> all;
        for (int w = first; w <= last; ++w) all.push_back(w);
        return all;
    };
    const Row rows[] = {
        {"Barbarian", range(1, 48)},
        {"Bard", range(1, 17)},
        {"Cleric", range(1, 17)},
        {"Druid", {2, 6, 7, 11, 12, 14, 15, 31, 42}},
        {"Fighter", range(1, 48)},
        {"Monk", {2, 7, 11, 13, 15, 16, 17, 20, 49, 51, 52, 53, 54, 55, 65}},
        {"Paladin", range(1, 48)},
        {"Ranger", range(1, 48)},
        {"Rogue", {2, 5, 7, 9, 10, 11, 13, 14, 16, 23, 24, 30, 45, 46, 64}},
        {"Sorcerer", range(1, 17)},
        {"Wizard", {2, 7, 11, 13, 16}},
    };
    for (const Row& row : rows) {
        const WeaponRow* flags = rules.weaponProficiencyAtStart.byName(row.name);
        // The lookup gives a pointer that is null for an unknown name; the assertion ends the test
        // before the pointer is followed.
        ASSERT_NE(flags, nullptr) << row.name;
        std::vector<int> set;
        for (int w = 1; w <= kWeaponCount; ++w) {
            // Checked before the flag is used, since the next line would take any non-zero value
            // as set.
            EXPECT_TRUE((*flags)[w] == 0 || (*flags)[w] == 1);
            if ((*flags)[w]) set.push_back(w);
        }
        EXPECT_EQ(set, row.weapons) << row.name;
    }
    // A fighter: longsword, scythe and the four bows: the whole martial group.
    EXPECT_EQ(rules.weaponProficiencyAtStart[ClassCode::Fighter][28], 1);
    EXPECT_EQ(rules.weaponProficiencyAtStart[ClassCode::Fighter][44], 1);
    for (int bow = 45; bow <= 48; ++bow) EXPECT_EQ(rules.weaponProficiencyAtStart[ClassCode::Fighter][bow], 1) << bow;
    // Weapon 49 is the first number after the bows, so this pins where the fighter's weapons end.
    EXPECT_EQ(rules.weaponProficiencyAtStart[ClassCode::Fighter][49], 0) << "no exotic weapon";
}

// --- equipment

TEST_F(RulesTablesTest, EquipmentCatalogueByNumber) {
    // The sizes stand in the order of the catalogue numbers, so list(1) is compared with sizes[0],
    // which is 50.
    const int sizes[] = {50, 18, 12, 7, 21, 9, 18, 6};
    int total = 0;
    for (int c = 1; c <= EquipmentCatalogue::kCount; ++c) {
        EXPECT_EQ(rules.equipmentCatalogue.list(c).size(), static_cast<std::size_t>(sizes[c - 1])) << c;
        total += static_cast<int>(rules.equipmentCatalogue.list(c).size());
        for (const std::string& entry : rules.equipmentCatalogue.list(c)) {
            EXPECT_EQ(entry.back(), ')') << entry;
            EXPECT_FALSE(entry.empty());
        }
    }
    // The eight sizes add up to this: 50 + 18 + 12 + 7 + 21 + 9 + 18 + 6 = 141.
    EXPECT_EQ(total, 141);
    // A number outside 1 to 8 gives an empty list and no exception, so a loop over it simply does
    // nothing.
    EXPECT_TRUE(rules.equipmentCatalogue.list(0).empty());
    EXPECT_TRUE(rules.equipmentCatalogue.list(9).empty());
    // This and the next check tell lists 6 and 7 apart by their first entries, which the sizes
    // alone would not do by content.
    EXPECT_EQ(rules.equipmentCatalogue.list(7).front(), "Backpack (2 GP)");
    EXPECT_EQ(rules.equipmentCatalogue.list(6).front(), "Acid (10 GP)");

    // Only one item stands in two catalogues, and only one entry has no price in pieces.
    std::multiset<std::string> all;
    // Counts the entries without a price in gold, silver or copper pieces. The one expected is
    // "Holly and Mistletoe (Free)".
    int free = 0;
    for (int c = 1; c <= EquipmentCatalogue::kCount; ++c)
        for (const std::string& entry : rules.equipmentCatalogue.list(c)) {
            all.insert(entry);
            // The search includes the closing bracket but no opening one, so "Warpony, 100 GP)"
            // counts as priced.
            if (entry.find("GP)") == std::string::npos && entry.find("SP)") == std::string::npos &&
                entry.find("CP)") == std::string::npos)
                ++free;
        }
    // The multiset keeps repeats and the set drops them, so the difference is the number of
    // surplus copies: 141 entries, 140 different texts.
    EXPECT_EQ(all.size() - std::set<std::string>(all.begin(), all.end()).size(), 1u);
    // Names the repeated item: it stands under mounts and related gear and again under containers.
    EXPECT_EQ(all.count("Saddlebags (4 GP)"), 2u);
    EXPECT_EQ(free, 1);
}

// --- spells

TEST_F(RulesTablesTest, SpellLevelsFormTheListedRanges) {
    // Both ends belong to the range, and spell numbers count from 1.
    struct Range {
        int level, first, last;
    };
    // Each range begins right after the one before it ends, so the rows from 1 to 164 are all
    // compared and a spell inserted in the middle shifts every later range.
    const Range bard[] = {{0, 1, 16},    {1, 17, 42},   {2, 43, 77},  {3, 78, 107},
                          {4, 108, 128}, {5, 129, 144}, {6, 145, 164}};
    for (const Range& r : bard)
        for (int k = r.first; k <= r.last; ++k) EXPECT_EQ(rules.bardSpellList.level[k], r.level) << k;
    // The first two ranges matter beyond this test: the arcane choice lists are compared with rows
    // 1 to 19 and 20 to 58.
    const Range arcane[] = {{0, 1, 19},    {1, 20, 58},   {2, 59, 108},  {3, 109, 150}, {4, 151, 191},
                            {5, 192, 234}, {6, 235, 277}, {7, 278, 312}, {8, 313, 347}, {9, 348, 371}};
    for (const Range& r : arcane)
        for (int k = r.first; k <= r.last; ++k) EXPECT_EQ(rules.arcaneSpellList.level[k], r.level) << k;
}

TEST_F(RulesTablesTest, ArcaneSchoolsRunInOrderWithinALevel) {
    // The position in this list is what gets compared. The names are alphabetical, with
    // "Universal" as the ninth and last.
    const std::vector<std::string> order = {"Abjuration", "Conjuration", "Divination",    "Enchantment", "Evocation",
                                            "Illusion",   "Necromancy",  "Transmutation", "Universal"};
    // Starts at 2 because each spell is compared with the one before it.
    for (int k = 2; k <= kArcaneSpellCount; ++k) {
        auto at = [&](int i) { return std::find(order.begin(), order.end(), rules.arcaneSpellList.school[i]); };
        // A school that is not in the list would give the end position, which counts as later than
        // any school and could pass the comparison below, so it is ruled out first.
        ASSERT_NE(at(k), order.end()) << k;
        // The order starts afresh with each level: row 19, the last cantrip, is Universal, and row
        // 20, the first spell of level 1, is Abjuration again.
        if (rules.arcaneSpellList.level[k] == rules.arcaneSpellList.level[k - 1]) {
            EXPECT_GE(at(k), at(k - 1)) << k;
        }
    }
    // spellSchools has eight entries, so "Universal", the ninth in the order, is not among them.
    for (int k = 1; k <= kSchoolCount; ++k) EXPECT_EQ(rules.spellSchools[k], order[static_cast<std::size_t>(k - 1)]);
}

TEST_F(RulesTablesTest, SpellNamesAreDistinctAndWrittenDifferentlyInTheTwoLists) {
    EXPECT_TRUE(allDistinct(rules.bardSpellList.name));
    EXPECT_TRUE(allDistinct(rules.arcaneSpellList.name));
    // Gives the number counted from 1, as the tables are indexed, or 0 if no entry has exactly
    // this name.
    auto find = [](const auto& names, std::string_view name) {
        for (int k = 1; k <= static_cast<int>(names.size()); ++k)
            if (names[k] == name) return k;
        return 0;
    };
    // The bard list writes this spell with a comma and the arcane list without. A name taken from
    // one list is therefore not found in the other, and code that looks up a spell has to use the
    // list the name came from.
    EXPECT_EQ(find(rules.bardSpellList.name, "Invisibility, Greater"), 116);
    EXPECT_EQ(find(rules.bardSpellList.name, "Invisibility Greater"), 0);
    EXPECT_EQ(find(rules.arcaneSpellList.name, "Invisibility Greater"), 178);
    EXPECT_EQ(find(rules.arcaneSpellList.name, "Invisibility, Greater"), 0);
    EXPECT_NE(find(rules.bardSpellList.name, "Otto's Irrestible Dance"), 0);
    EXPECT_NE(find(rules.arcaneSpellList.name, "Otto's Irresistible Dance"), 0);
    for (const std::string& tag : rules.bardSpellList.classTag) EXPECT_EQ(tag, "Bard");
}

TEST_F(RulesTablesTest, ChoiceListsFollowTheSpellLists) {
    const SpellChoiceLists& c = rules.spellChoiceLists;
    // The nineteen cantrips are the first rows of the arcane list, so both number them alike.
    for (int k = 1; k <= 19; ++k) {
        EXPECT_EQ(c.arcaneCantripNames[k], rules.arcaneSpellList.name[k]);
        EXPECT_EQ(c.arcaneCantripSchools[k], rules.arcaneSpellList.school[k]);
    }
    for (int k = 1; k <= 39; ++k) {
        // Level 1 begins after the 19 cantrips, so choice k is row 19 + k: choice 1 is row 20 and
        // choice 39 is row 58, the last of that level.
        EXPECT_EQ(c.arcaneLevel1Names[k], rules.arcaneSpellList.name[19 + k]);
        EXPECT_EQ(c.arcaneLevel1Schools[k], rules.arcaneSpellList.school[19 + k]);
    }
    // The bard's level 0 fills rows 1 to 16; adding 16 to the beginning gives the position just
    // past the sixteenth.
    std::vector<std::string> bardCantrips(rules.bardSpellList.name.begin(), rules.bardSpellList.name.begin() + 16);
    // The choice list leaves this one spell out, which brings sixteen down to the fifteen it
    // holds; the others keep their order.
    bardCantrips.erase(std::find(bardCantrips.begin(), bardCantrips.end(), "Know Direction"));
    EXPECT_EQ(std::vector<std::string>(c.bardCantripNames.begin(), c.bardCantripNames.end()), bardCantrips);
    // In the bard's list the school field holds this word in place of a school, so it cannot be
    // matched against spellSchools.
    for (const std::string& school : c.bardCantripSchools) EXPECT_EQ(school, "Cantrip");
    // The choice lists' schools are spelt like the schools a wizard opposes.
    for (const std::string& school : c.arcaneLevel1Schools)
        EXPECT_NE(std::find(rules.spellSchools.begin(), rules.spellSchools.end(), school), rules.spellSchools.end());
}

// --- unusual characteristics

TEST_F(RulesTablesTest, UnusualCharacteristicsRepeatTwoTexts) {
    // Maps each text to the numbers at which it stands; as k rises, each list of positions is in
    // rising order.
    std::map<std::string, std::vector<int>> at;
    for (int k = 1; k <= kUnusualCharacteristicCount; ++k) at[rules.unusualCharacteristics[k]].push_back(k);
    // Keeps the texts found more than once. Comparing the whole map fails for a new repeat, for a
    // repeat removed and for one that has moved.
    std::map<std::string, std::vector<int>> repeated;
    for (const auto& [text, positions] : at)
        if (positions.size() > 1) repeated[text] = positions;
    EXPECT_EQ(repeated,
              (std::map<std::string, std::vector<int>>{{"hates humans", {60, 137}}, {"neat freak", {75, 168}}}));
    for (const std::string& text : rules.unusualCharacteristics) EXPECT_FALSE(text.empty());
}

// --- class rows by code and name

TEST(ClassRows, CodesAndNamesInTableOrder) {
    // Each class's row number is its place in the table, by its code and by its name.
    for (int row = 1; row <= kClassCount; ++row) {
        // Row numbers count from 1 and the array from 0, hence the - 1.
        const ClassRow& c = kClassRows[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(classRowNumber(c.characterClass), row) << c.name;
        EXPECT_EQ(classRowNumber(c.name), row) << c.name;
    }
    // Since rows begin at 1, the 0 given for no class cannot be confused with one.
    EXPECT_EQ(classRowNumber(ClassCode::None), 0);
    // A stored letter of no class, the record's own "z" included, is no class.
    for (char letter : {'\0', 'B', 'z', 'x'}) EXPECT_EQ(classOfLetter(letter), ClassCode::None) << letter;
    // An empty name, a small first letter and a trailing space are each no class.
    for (std::string_view none : {"", "paladin", "Rogue "}) EXPECT_EQ(classRowNumber(none), 0) << none;
}

// --- ability modifier

TEST(AbilityModifier, Edges) {
    // The modifier is defined for totals from 1 to 45; outside that range the answer is 0, so 45
    // gives 17 and 46 gives 0. The two integer limits are there because subtracting 10 from
    // INT_MIN would overflow. A 0 does not by itself mean out of range, as 10 and 11 give it too.
    const std::pair<int, int> cases[] = {{1, -5}, {2, -4}, {3, -4},  {8, -1},      {9, -1},     {10, 0}, {11, 0},
                                         {12, 1}, {18, 4}, {35, 12}, {44, 17},     {45, 17},    {46, 0}, {100, 0},
                                         {0, 0},  {-1, 0}, {-10, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
    for (auto [total, modifier] : cases) EXPECT_EQ(abilityModifier(total), modifier) << total;
}

// Rounding down differs from integer division below 10: a total of 9 gives -0.5 and so -1, where
// -1 / 2 in C++ gives 0. Dividing by 2.0 and taking the floor keeps the expected value right for
// the odd totals under 10.
TEST(AbilityModifier, HalfTheDifferenceRoundedDownOverTheWholeRange) {
    // The bounds are the ends of the defined range; going on to 46 would expect 18, while the
    // function gives 0.
    for (int total = 1; total <= 45; ++total)
        EXPECT_EQ(abilityModifier(total), static_cast<int>(std::floor((total - 10) / 2.0))) << total;
}

}  // namespace
}  // namespace qelm
