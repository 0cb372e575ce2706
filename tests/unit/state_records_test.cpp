// The character state's sub-records: one flat namespace of field paths, the check that a
// record lists every member, and fields of a sub-record named by a table.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "character/state.h"
#include "common/field_path.h"

namespace qelm {
namespace {

// Every name the state visits, with the sub-record that lists it.
std::multimap<std::string, std::string> namesBySubRecord() {
    std::multimap<std::string, std::string> names;
    const CharacterState ch;
    const char* recordNames[] = {"identity", "abilities", "classes",      "combat",   "skills",    "feats", "languages",
                                 "gear",     "spells",    "laterClasses", "progress", "rulesRows", "work"};
    std::size_t k = 0;
    std::apply(
        [&](auto... record) {
            ((forEachListedField(ch.*record, [&](const char* name, const auto&) { names.emplace(name, recordNames[k]); }),
              ++k),
             ...);
        },
        CharacterState::records());
    EXPECT_EQ(k, std::size(recordNames));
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
                               "spells", "laterClasses", "progress", "rulesRows", "work"})
        EXPECT_EQ(names.count(record), 0u) << record;
}

TEST(StateRecords, TheStateVisitsEveryFieldOfEverySubRecordOnce) {
    std::vector<std::string> visited;
    CharacterState{}.forEachField([&](const char* name, const auto&) { visited.push_back(name); });
    EXPECT_EQ(visited.size(), namesBySubRecord().size());
}

// Paths stay flat: a field of a sub-record is read by its own name, and the value read is
// the one in that sub-record.
TEST(StateRecords, FlatPathsReachTheSubRecords) {
    CharacterState ch;
    ch.identity.characterName = "Quillon";
    ch.skills.skillSlots[3].ranks = 4;
    ch.progress.dmRestrictions.pointPool = 28;
    ch.work.selectedRow = 9;
    ch.laterClasses.levelGain.attackBonuses[2] = 1;
    ch.work.selectedWeapon.damageType = "P";
    const std::pair<const char*, const char*> cases[] = {
        {"characterName", "Quillon"},   {"skillSlots[3].ranks", "4"},          {"dmRestrictions.pointPool", "28"},
        {"selectedRow", "9"},           {"levelGain.attackBonuses[2]", "1"},   {"selectedWeapon.damageType", "P"},
    };
    for (auto [path, expected] : cases) EXPECT_EQ(readField(ch, path).value_or("<no such field>"), expected) << path;
    for (const char* withGroup : {"identity.characterName", "work.selectedRow", "identity", "work"})
        EXPECT_FALSE(readField(ch, withGroup)) << withGroup;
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
    SelectedWeapon weapon;
    Table1<std::string, 3> texts;
    ThreeMembers nested;
};
static_assert(record_check::memberCount<ThreeMembers>() == 3);
static_assert(record_check::memberCount<NineMembers>() == 9);
static_assert(record_check::memberCount<Abilities>() == 6);

struct ListsTwoOfThree {
    int a = 0, b = 0, c = 0;
    static constexpr auto fields() { return std::tuple{field("a", &ListsTwoOfThree::a), field("b", &ListsTwoOfThree::b)}; }
};
struct ListsAllThree {
    int a = 0, b = 0, c = 0;
    static constexpr auto fields() {
        return std::tuple{field("a", &ListsAllThree::a), field("b", &ListsAllThree::b), field("c", &ListsAllThree::c)};
    }
};
static_assert(!listsEveryMember<ListsTwoOfThree>());
static_assert(listsEveryMember<ListsAllThree>());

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
