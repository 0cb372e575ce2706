// The session's and the character's sub-records: one flat namespace of field paths, the check
// that a record's field list names every member, and fields of a sub-record named by a table.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <filesystem>

#include "app/app.h"
#include "character/session.h"
#include "character/state.h"
#include "state_fields.h"
#include "state_reader.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"

namespace qelm {
namespace {

// Every name the session and the character visit, with the record that lists it.
std::multimap<std::string, std::string> namesBySubRecord() {
    std::multimap<std::string, std::string> names;
    const CharacterState ch;
    const char* recordNames[] = {"identity",  "abilities", "classes", "combat",       "skills",   "feats",
                                 "languages", "gear",      "spells",  "laterClasses", "progress", "rulesRows"};
    std::size_t k = 0;
    std::apply(
        [&](auto... record) {
            ((forEachField(ch.*record.member, [&](const char* name, const auto&) { names.emplace(name, recordNames[k]); }),
              ++k),
             ...);
        },
        FieldList<CharacterState>::list());
    EXPECT_EQ(k, std::size(recordNames));
    forEachField(Session{}, [&](const char* name, const auto&) { names.emplace(name, "session"); });
    std::apply(
        [&](const auto&... record) {
            (forEachField(record, [&](const char* name, const auto&) { names.emplace(name, "a module"); }), ...);
        },
        ModuleWorkRecords{});
    return names;
}

TEST(StateRecords, EveryPathIsUniqueAcrossSubRecords) {
    const auto names = namesBySubRecord();
    for (auto it = names.begin(); it != names.end(); it = names.upper_bound(it->first)) {
        auto [first, last] = names.equal_range(it->first);
        std::string where;
        for (auto i = first; i != last; ++i) where += i->second + " ";
        EXPECT_EQ(names.count(it->first), 1u) << it->first << " is listed by " << where;
    }
    // A sub-record's own name is no field name either, or a path could mean both.
    for (const char* record : {"identity", "abilities", "classes", "combat", "skills", "feats", "languages", "gear",
                               "spells", "laterClasses", "progress", "rulesRows", "session"})
        EXPECT_EQ(names.count(record), 0u) << record;
}

TEST(StateRecords, TheStateVisitsEveryFieldOfEverySubRecordOnce) {
    std::vector<std::string> visited;
    forEachField(CharacterState{}, [&](const char* name, const auto&) { visited.push_back(name); });
    forEachField(Session{}, [&](const char* name, const auto&) { visited.push_back(name); });
    std::apply(
        [&](const auto&... record) {
            (forEachField(record, [&](const char* name, const auto&) { visited.push_back(name); }), ...);
        },
        ModuleWorkRecords{});
    EXPECT_EQ(visited.size(), namesBySubRecord().size());
}

// The step windows' values the next character inherits, and those New Character drops: each
// field lives as long as its record says, and the split is the one the windows rely on.
TEST(StateRecords, StepWindowFieldsLiveForTheRunOrForOneCharacter) {
    const std::set<std::string> keptForTheRun = {
        "enteredAge",          "spinnerValue",       "previousSpinnerValue", "typedScores",
        "pointPoolLimit",      "pointsSpent",        "scratchModifier",      "classOption1Chosen",
        "classOption2Chosen",  "classOption3Chosen", "domain1Index",         "domain2Index",
        "opposition1Index",    "opposition2Index",   "specializationIndex",  "selectedSkillClassFlag",
        "featRequirementsMet", "selectedWeaponName", "selectedArmorName",    "sellQuantity",
        "silverInCopper",      "goldInItemCurrency"};
    const std::set<std::string> droppedWithTheCharacter = {"apparentAge",
                                                           "classChosen",
                                                           "alignmentChosen",
                                                           "selectedSkillName",
                                                           "selectedSkillKeyAbility",
                                                           "selectedFeatCode",
                                                           "selectedFeatName",
                                                           "selectedSpellName",
                                                           "selectedSpellLevel",
                                                           "selectedSpellSchool",
                                                           "selectedSpellAllowed",
                                                           "selectedWeapon",
                                                           "slotNameCompare",
                                                           "selectedArmor",
                                                           "selectedItem",
                                                           "itemQuantityOwned"};
    std::map<std::string, Lifetime> seen;
    std::apply(
        [&](const auto&... record) {
            (forEachField(record,
                          [&](const char* name, const auto&) {
                              seen.emplace(name, std::remove_cvref_t<decltype(record)>::lifetime);
                          }),
             ...);
        },
        ModuleWorkRecords{});
    for (const auto& [names, lifetime] :
         {std::pair{keptForTheRun, Lifetime::session}, std::pair{droppedWithTheCharacter, Lifetime::character}})
        for (const std::string& name : names) {
            auto it = seen.find(name);
            if (it == seen.end()) ADD_FAILURE() << name << " is in no module record";
            else EXPECT_EQ(it->second, lifetime) << name;
        }
}

// Paths stay flat: a field of the session, the character or a rules table is read by its own
// name, and the value read is the one in that record. The number last typed in a Skill
// Selection row, which the session keeps, reads as a field of the row's skill slot.
TEST(StateRecords, FlatPathsReachTheSessionTheCharacterAndTheTables) {
    tk::HeadlessPlatform platform;
    App app(platform, std::filesystem::temp_directory_path());
    app.ch.identity.characterName = "Quillon";
    app.ch.skills.skillSlots[3].ranks = 4;
    app.session.dmRestrictions.pointPool = 28;
    app.session.positions.selectedRow = 9;
    app.session.lastEntry[16] = 0;
    app.ch.laterClasses.levelGain.attackBonuses[2] = 1;
    app.work<WeaponShopWork>().selectedWeapon.damageType = "P";
    const std::pair<const char*, const char*> cases[] = {
        {"characterName", "Quillon"},
        {"skillSlots[3].ranks", "4"},
        {"dmRestrictions.pointPool", "28"},
        {"selectedRow", "9"},
        {"levelGain.attackBonuses[2]", "1"},
        {"selectedWeapon.damageType", "P"},
        {"weaponNames[52]", "Siangham, halfling"},
        {"featNames[1]", "Acrobatic"},
        {"skillSlots[16].lastEntry", "0"},
        {"skillSlots[1].lastEntry", "3"},
    };
    for (auto [path, expected] : cases) EXPECT_EQ(readValue(app, path).value_or("<no such field>"), expected) << path;
    for (const char* withGroup :
         {"identity.characterName", "work.selectedRow", "session.startDirectory", "identity", "work",
          "skillSlots[17].lastEntry", "skillSlots[0].lastEntry", "skillSlots[x].lastEntry"})
        EXPECT_FALSE(readValue(app, withGroup)) << withGroup;
}

// The member count the build compares with each record's field list.
struct ThreeMembers {
    std::string text;
    Abilities scores;  // an aggregate member counts once, its six values are not spread out
    Table1<int, 4> list;
};
struct NineMembers {
    int a = 0, b = 0, c = 0;
    char code = 'z';
    double weight = 0;
    std::vector<std::string> names;
    WeaponData weapon;
    Table1<std::string, 3> texts;
    ThreeMembers nested;
};
static_assert(record_check::memberCount<ThreeMembers>() == 3);
static_assert(record_check::memberCount<NineMembers>() == 9);
static_assert(record_check::memberCount<Abilities>() == 6);
// A base class is one member: a slot is its base and its own six fields.
static_assert(record_check::memberCount<WeaponSlot>() == 7);

struct ListsTwoOfThree {
    int a = 0, b = 0, c = 0;
};
struct ListsAllThree {
    int a = 0, b = 0, c = 0;
};
struct Derived : ListsAllThree {
    int d = 0;
};
struct DerivedWithoutBase : ListsAllThree {
    int d = 0;
};

}  // namespace

template <>
struct FieldList<ListsTwoOfThree> {
    static constexpr auto list() {
        return std::tuple{field("a", &ListsTwoOfThree::a), field("b", &ListsTwoOfThree::b)};
    }
};
template <>
struct FieldList<ListsAllThree> {
    static constexpr auto list() {
        return std::tuple{field("a", &ListsAllThree::a), field("b", &ListsAllThree::b), field("c", &ListsAllThree::c)};
    }
};
template <>
struct FieldList<Derived> {
    static constexpr auto list() { return std::tuple{base<ListsAllThree>(), field("d", &Derived::d)}; }
};
template <>
struct FieldList<DerivedWithoutBase> {
    static constexpr auto list() { return std::tuple{field("d", &DerivedWithoutBase::d)}; }
};

namespace {

static_assert(!listsEveryMember<ListsTwoOfThree>());
static_assert(listsEveryMember<ListsAllThree>());
static_assert(listsEveryMember<Derived>());
static_assert(!listsEveryMember<DerivedWithoutBase>());

TEST(StateRecords, ARecordReadsTheFieldsOfItsBase) {
    Derived d;
    d.b = 5;
    d.d = 6;
    EXPECT_EQ(readField(d, "b"), "5");
    EXPECT_EQ(readField(d, "d"), "6");
    EXPECT_FALSE(readField(d, "e"));
}

TEST(StateRecords, StateFieldReachesIntoItsSubRecord) {
    constexpr StateField<int> initiative = stateField<&CharacterState::combat, &CombatValues::initiative>;
    constexpr StateField<WeaponRow> focus = stateField<&CharacterState::feats, &FeatRecord::weaponFocusFlags>;
    CharacterState ch;
    ch->*initiative += 4;
    (ch->*focus)[12] = 1;
    EXPECT_EQ(ch.combat.initiative, 4);
    EXPECT_EQ(ch.feats.weaponFocusFlags[12], 1);
    const CharacterState& seen = ch;
    EXPECT_EQ(&(seen->*initiative), &ch.combat.initiative);
    EXPECT_TRUE(initiative);
    EXPECT_FALSE(StateField<int>{nullptr});
    EXPECT_FALSE(StateField<int>{});
}

}  // namespace
}  // namespace qelm
