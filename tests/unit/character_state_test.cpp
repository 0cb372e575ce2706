// The session and the character: start values, reading fields by path, and the New Character reset.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <filesystem>

#include "app/app.h"
#include "character/new_character.h"
#include "character/session.h"
#include "character/state.h"
#include "rules/class_table.h"
#include "rules/feat_identity.h"
#include "rules/rules_tables.h"
#include "state_fields.h"
#include "state_reader.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"

namespace qelm {
namespace {

// --- walking every leaf of a record -------------------------------------------------------

using field_path_detail::IsTable;

// Calls f(path, leaf) for every leaf below `value`; vectors count as one leaf.
template <class T, class F>
void walk(const T& value, const std::string& path, F& f) {
    // Tables are indexed from 1, so the paths run from "[1]" to the table's size and match those
    // readValue takes. A table is tested for before a record, and each element is walked in turn,
    // which gives paths such as "skillSlots[1].name".
    if constexpr (IsTable<T>::value) {
        for (int k = 1; k <= static_cast<int>(T::size()); ++k) walk(value[k], path + "[" + std::to_string(k) + "]", f);
    } else if constexpr (ListedRecord<T>) {
        // A field at the top has no prefix, so its path starts without a dot; deeper ones are
        // joined, as in "abilityModifiers.int".
        forEachField(value, [&](std::string_view name, const auto& field) {
            walk(field, path.empty() ? std::string(name) : path + "." + std::string(name), f);
        });
    } else {
        f(path, value);
    }
}

// Strings and characters are quoted so that a failed comparison shows blanks and tells a character
// from a number. The last branch takes numbers only, so a record with a vector leaf cannot go
// through flatten.
template <class T>
std::string text(const T& leaf) {
    if constexpr (std::is_same_v<T, std::string>) return "\"" + leaf + "\"";
    else if constexpr (std::is_same_v<T, char>) return std::string("'") + leaf + "'";
    else return std::to_string(leaf);
}

// Turns a record into path and text pairs, so that two states can be compared leaf by leaf and a
// difference reported by its path.
template <class R>
std::map<std::string, std::string> flatten(const R& record) {
    std::map<std::string, std::string> all;
    auto f = [&](const std::string& path, const auto& leaf) { all[path] = text(leaf); };
    // walk takes the callback by reference to a non-const object, so the lambda needs a name and
    // cannot be written in the call.
    walk(record, "", f);
    return all;
}

// Changes every leaf of a record away from its start value.
template <class R>
void dirty(R& record) {
    auto f = [](const std::string&, const auto& leaf) {
        using T = std::decay_t<decltype(leaf)>;
        // walk hands out const references, but dirty was given a non-const record, so writing
        // through the cast is allowed.
        T& value = const_cast<T&>(leaf);
        // Each kind of leaf is changed relative to what it holds, except a character, which
        // becomes 'q' and so differs only if it did not start as that. Numbers go up by 7, which
        // tests below count on: a characterNumber of 1 becomes 8.
        if constexpr (std::is_same_v<T, std::string>) value += "x";
        else if constexpr (std::is_same_v<T, char>) value = 'q';
        else if constexpr (std::is_same_v<T, std::vector<std::string>>) value.push_back("old");
        else value += 7;
    };
    walk(record, "", f);
}

// --- start values -------------------------------------------------------------------------

TEST(CharacterStateStart, ValuesByPath) {
    // startProgram is not called here, so the values are those the App's constructor leaves.
    tk::HeadlessPlatform platform;
    const App app(platform, std::filesystem::temp_directory_path());
    // Kept in a named string because the table below holds only a pointer to its characters.
    const std::string blanks41(41, ' ');
    // Values are compared as readValue prints them: a character as its bare letter, without the
    // quotes text() adds, and a number in decimal. The paths reach session, character and kept
    // work alike by field name, without naming the group that holds the field.
    const std::pair<const char*, const char*> cases[] = {
        {"characterLevel", "1"},
        {"classCount", "1"},
        {"firstClassLevel", "1"},
        {"secondClassLevel", "0"},
        {"advancingClassLevel", "1"},
        {"characterNumber", "1"},
        {"charactersBegun", "0"},
        {"classCode", "z"},
        {"className", ""},
        {"raceCode", "z"},
        {"domainCode1", "z"},
        {"domainCode2", "y"},
        {"characterName", "              "},
        {"alignment", "            "},
        {"deityName", "        "},
        {"favoredEnemy", " "},
        {"characterDescription", " "},
        {"specializationSchool", "NA"},
        {"oppositionSchool1", "   "},
        {"oppositionSchool3", "   "},
        {"gender", "M"},
        {"startDirectory", " "},
        {"racialTraits[1]", " "},
        {"racialTraits[4]", " "},
        {"domainPowers[4]", ""},
        {"abilityTotals.int", "0"},
        {"abilityModifiers.cha", "0"},
        {"typedScores[6]", "0"},
        {"dmRestrictions.allowOptionalRaces", "0"},
        {"dmRestrictions.pointPool", "0"},
        {"dmRestrictions.maxRanksPerSkill", "4"},
        {"dmRestrictions.maxAbilityScore", "0"},
        {"languagesKnown[1]", "0"},
        {"languagesKnown[2]", ""},
        {"languagesKnown[31]", ""},
        {"skillSlots[1].name", "     "},
        {"skillSlots[3].keyAbility", "   "},
        {"skillSlots[16].lastEntry", "3"},
        {"skillSlots[44].ranks", "0"},
        {"selectedSkillKeyAbility", "   "},
        {"characterClassSkills[6]", "1"},
        {"characterClassSkills[5]", "0"},
        {"combinedClassSkills[6]", "1"},
        {"worksheetRankOverMax[45]", "0"},
        {"featSlots[2].name", " "},
        {"featSlots[10].code", "0"},
        {"featFlags[115]", "0"},
        {"knownSpells[8].name", " "},
        {"knownSpells[1].feat1", "            "},
        {"knownSpells[1].school", ""},
        {"weaponSlots[8].name", "   "},
        {"weaponSlots[1].damage", "   "},
        {"weaponSlots[1].damageType", ""},
        {"selectedWeapon.damageType", " "},
        {"selectedWeaponName", blanks41.c_str()},
        {"slotNameCompare.slot8", "0"},
        {"armorSlots[6].kind", "z"},
        {"armorSlots[1].isProficient", "99"},
        {"selectedArmor.kind", "z"},
        {"selectedArmor.isProficient", "99"},
        {"purchasedItems[51].isUsed", "0"},
        {"purchasedItems[1].currency", "z"},
        {"purchasedItems[1].isAmmunition", "z"},
        {"selectedItem.ammunitionKind", "z"},
        {"selectedItem.weight", "0"},
        {"printLineY", "60"},
        {"wrapCharacter", "32"},
        {"sheetLineBuffer", " "},
        {"levelGain.attackBonuses[4]", "0"},
        {"baseAttackBonuses[4]", "0"},
        {"spellsPerDay.level1", "0"},
        {"slotPointSums.slots13to16", "0"},
        {"stepOneDone", "0"},
        {"stepFourDone", "0"},
    };
    // A path that cannot be read turns into the placeholder text, so a renamed field fails with
    // its path shown and is not mistaken for an empty value.
    for (auto [path, expected] : cases) EXPECT_EQ(readValue(app, path).value_or("<no such field>"), expected) << path;

    // The count agrees with languagesKnown[1], which starts as "0" above.
    EXPECT_EQ(languageCount(app.ch), 0);
    EXPECT_TRUE(app.ch.feats.featList.empty());
    EXPECT_TRUE(app.ch.spells.bardSpellsKnown.empty());
    EXPECT_EQ(app.work<WeaponShopKeptWork>().selectedWeaponName.size(), 41u);
    // Each path breaks one rule: an unknown member, an index past the 44 slots, index 0 in a table
    // counted from 1, a table without an index, an unknown field, a member of a plain value, and
    // an index into a vector.
    for (const char* bad : {"abilityTotals.intelligence", "skillSlots[45].name", "skillSlots[0].name",
                            "skillSlots.name", "nosuchfield", "characterLevel.x", "featList[1]"})
        EXPECT_FALSE(readValue(app, bad)) << bad;
}

// Comparing the later slots with slot 1 lets the few slots checked by path above stand for the
// whole table. A new slot table needs its own loop here, with its size as the bound.
TEST(CharacterStateStart, EverySlotStartsAlike) {
    CharacterState ch;
    for (int k = 2; k <= 44; ++k) EXPECT_EQ(ch.skills.skillSlots[k], ch.skills.skillSlots[1]) << k;
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(ch.feats.featSlots[k], ch.feats.featSlots[1]) << k;
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(ch.gear.weaponSlots[k], ch.gear.weaponSlots[1]) << k;
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(ch.spells.knownSpells[k], ch.spells.knownSpells[1]) << k;
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(ch.gear.armorSlots[k], ch.gear.armorSlots[1]) << k;
    for (int k = 2; k <= 51; ++k) EXPECT_EQ(ch.gear.purchasedItems[k], ch.gear.purchasedItems[1]) << k;
}

// Both records are changed in every leaf first, so a field that applyStartValues leaves out keeps
// its changed value and fails the comparison with a fresh record.
TEST(CharacterStateStart, ApplyStartValuesResetsStateAndTheCharactersRulesRows) {
    Session session;
    CharacterState ch;
    dirty(session);
    dirty(ch);
    applyStartValues(session, ch);
    EXPECT_EQ(session, Session{});
    EXPECT_EQ(ch, CharacterState{});
    // The character's rows start as the constant tables hold them.
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass, rulesTables().weaponProficiencyAtStart);
    EXPECT_EQ(ch.rulesRows.classNames, rulesTables().classNamesAtStart);
    EXPECT_EQ(ch.rulesRows.classNames.size(), static_cast<std::size_t>(kClassCount));
    // Two neighbouring entries with known values, 1 and 0, show that the rows hold real data; the
    // equality above would also pass for two empty tables.
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard][17], 1);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard][18], 0);
}

// Indexing by number and by name reaches the same storage: writing a[4] changes int_. The valid
// numbers are 1 to 6, and both neighbours throw.
TEST(CharacterStateStart, AbilityRecordsByNumberInAbilityOrder) {
    Abilities a{1, 2, 3, 4, 5, 6};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(a[k], k);
    a[4] = 14;
    EXPECT_EQ(a.int_, 14);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[7], std::out_of_range);
}

// The count is kept as text in the first entry of languagesKnown, so the languages themselves
// begin at entry 2.
TEST(CharacterStateStart, LanguageCount) {
    CharacterState ch;
    setLanguageCount(ch, 3);
    EXPECT_EQ(ch.languages.languagesKnown[1], "3");
    EXPECT_EQ(languageCount(ch), 3);
}

// The start value of one blank means that nothing is recorded yet. After the first call the folder
// is no longer blank, so the second call changes nothing.
TEST(WorkingFolder, RecordedOnceWhenNotYetRecorded) {
    Session session;
    recordStartDirectory(session, "/home/player/qelm");
    EXPECT_EQ(session.startDirectory, "/home/player/qelm");
    recordStartDirectory(session, "/somewhere/else");
    EXPECT_EQ(session.startDirectory, "/home/player/qelm");
}

// --- New Character ------------------------------------------------------------------------

// New Character replaces the character whole and keeps the session, but for the counters,
// the restrictions, the Intelligence modifier and the category row; the new character's
// second domain code is "z".
TEST(NewCharacter, ReplacesTheCharacterAndKeepsTheSessionButFourValues) {
    Session session;
    CharacterState ch;
    dirty(session);
    dirty(ch);
    // Taken after dirty and before the reset, so a kept value is recognised by its changed form
    // and cannot be confused with a start value.
    const auto before = flatten(session);
    resetForNewCharacter(session, ch);

    CharacterState fresh;
    // A fresh record starts with 'y' here, so it would not equal the reset character without this
    // line.
    fresh.classes.domainCode2 = 'z';
    EXPECT_EQ(ch, fresh);
    // The counters are written as start value, plus the 7 from dirty, plus 1 from the reset: 1 + 7
    // + 1 is 9 and 0 + 7 + 1 is 8. The other two go from 7 to 0.
    const std::map<std::string, std::string> set = {
        {"characterNumber", std::to_string(1 + 7 + 1)},
        {"charactersBegun", std::to_string(0 + 7 + 1)},
        {"abilityModifiers.int", "0"},
        {"categoryRow", "0"},
    };
    // Each session leaf falls under one of three rules: a listed new value, 0 for any restriction,
    // or the value it had before. A field added to the session is therefore expected to survive
    // New Character unless it is listed above.
    for (const auto& [path, value] : flatten(session)) {
        if (set.count(path)) EXPECT_EQ(value, set.at(path)) << path;
        else if (path.rfind("dmRestrictions.", 0) == 0) EXPECT_EQ(value, "0") << path;
        else EXPECT_EQ(value, before.at(path)) << path << " should keep its value";
    }
}

// A character built part of the way, then New Character.
TEST(NewCharacter, AfterAPartlyBuiltCharacter) {
    // Unlike the test before it, this one uses plausible values and names each field it checks, so
    // a failure points to the part of the character that was not reset.
    Session session;
    CharacterState ch;
    const RulesTables& rules = rulesTables();
    applyStartValues(session, ch);
    recordStartDirectory(session, "/games/qelm");

    // Steps One and Two done, Step Three half done, a level-up tried, generator choices made.
    ch.identity.characterName = "Brannoc";
    ch.identity.raceCode = letterOf(Race::Dwarf);
    ch.identity.raceName = "Dwarf";
    ch.classes.classCode = letterOf(ClassCode::Cleric);
    ch.classes.className = "Cleric";
    ch.identity.alignment = "Lawful Good";
    ch.classes.domainCode1 = 'w';
    ch.classes.domainCode2 = 'p';
    ch.progress.stepOneDone = ch.progress.stepTwoDone = 1;
    // The modifiers match the totals, for instance 16 gives 3 and 8 gives -1. Intelligence has 12
    // and so 1, which makes its reset to 0 visible below.
    session.abilityTotals = {14, 10, 16, 12, 17, 8};
    session.abilityModifiers = {2, 0, 3, 1, 3, -1};
    session.scoresGenerated = 1;
    ch.combat.hitPoints = 11;
    // Every restriction is given a value other than 0, so that clearing each one shows.
    session.dmRestrictions = {1, 50, 4, 1, 25, 65, 4, 18};
    ch.skills.skillSlots[1] = {1, "Heal", "Wis", 3, 1, 4, 4, 7, 0, 0};
    session.lastEntry[1] = 4;
    session.lastEntry[2] = 0;
    session.skillPointsLeft = 4;
    ch.feats.featSlots[1] = {"Simple Weapon Proficiency", kUnlistedFeatCode};
    ch.feats.featsTaken = 1;
    ch.feats.featFlags[featNumber(Feat::SimpleWeaponProficiency)] = 1;
    ch.skills.characterClassSkills = rules.classSkillFlags[ClassCode::Cleric];
    ch.skills.combinedClassSkills = rules.classSkillFlags[ClassCode::Cleric];
    // The count of 2 goes into entry 1, and the two names follow in entries 2 and 3.
    setLanguageCount(ch, 2);
    ch.languages.languagesKnown[2] = "Common";
    ch.languages.languagesKnown[3] = "Dwarven";
    ch.gear.goldPieces = 120;
    ch.gear.startingGoldRolled = ch.gear.goldRollPressed = 1;
    ch.gear.weaponSlots[3].isUsed = 1;
    ch.gear.weaponSlots[3].name = "Warhammer";
    ch.gear.weaponsOwned = 1;
    ch.gear.armorSlots[1].name = "Chainmail";
    ch.gear.armorSlots[1].kind = 'a';
    ch.gear.armorOwned = 1;
    ch.gear.purchasedItems[1].name = "Bedroll";
    ch.gear.purchasedItems[1].isUsed = 1;
    ch.gear.itemPurchases = 1;
    ch.spells.knownSpells[1].name = "Daze";
    ch.spells.spellsTaken = 1;
    ch.feats.featList = {"Simple Weapon Proficiency"};
    session.positions.categoryRow = 3;
    session.positions.itemRow = 5;
    ch.laterClasses.secondClassName = "Fighter";
    ch.classes.classCount = 2;
    ch.classes.characterLevel = 2;
    ch.combat.baseAttackBonuses = {1, 0, 0, 0};
    ch.laterClasses.featsToAllocate = 1;
    // Handlers change the character's rows of the rules while it is built.
    ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard][66] = 1;
    ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric][33] = 1;
    // classNames is a vector counted from 0, unlike the tables counted from 1, so begin() + 2 is
    // its third name. Erasing it moves the later names up and leaves the list one short.
    ch.rulesRows.classNames.erase(ch.rulesRows.classNames.begin() + 2);  // "Cleric" taken out by a level-up

    // The copy is made once all the changes above are in place, as the reference for what the
    // reset must leave alone.
    const Session previous = session;
    resetForNewCharacter(session, ch);

    // Counted, recorded folder kept, the four values set.
    EXPECT_EQ(session.characterNumber, 2);
    EXPECT_EQ(session.charactersBegun, 1);
    EXPECT_EQ(session.startDirectory, "/games/qelm");
    // The restrictions go to 0 and not to their start values: maxRanksPerSkill starts at 4 but is
    // 0 after New Character.
    EXPECT_EQ(session.dmRestrictions, (DmRestrictions{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ch.classes.domainCode1, 'z');
    EXPECT_EQ(ch.classes.domainCode2, 'z');
    // The new character starts over.
    EXPECT_EQ(ch.identity.characterName, "              ");
    // The codes go back to the letters for no race and no class, not to an empty character.
    EXPECT_EQ(ch.identity.raceCode, letterOf(Race::None));
    EXPECT_EQ(ch.classes.classCode, letterOf(ClassCode::None));
    EXPECT_EQ(ch.classes.className, "");
    EXPECT_EQ(ch.classes.characterLevel, 1);
    EXPECT_EQ(ch.classes.firstClassLevel, 1);
    EXPECT_EQ(ch.identity.alignment, "            ");
    // The flags are added up so that one check covers the four steps; here they can only be 0 or
    // 1, so a sum of 0 means that none is done.
    EXPECT_EQ(ch.progress.stepOneDone + ch.progress.stepTwoDone + ch.progress.stepThreeDone + ch.progress.stepFourDone,
              0);
    EXPECT_EQ(ch.skills.skillSlots[1].name, "     ");
    EXPECT_EQ(ch.skills.skillSlots[1].isUsed, 0);
    EXPECT_EQ(ch.feats.featSlots[1], FeatSlot{});
    EXPECT_EQ(ch.feats.featsTaken, 0);
    EXPECT_EQ(ch.feats.featFlags, (Table1<int, 115>{}));
    // Compared with a fresh character and not with zeros, because the class skill flags do not all
    // start at 0: entry 6 starts at 1.
    EXPECT_EQ(ch.skills.characterClassSkills, CharacterState{}.skills.characterClassSkills);
    EXPECT_EQ(ch.skills.combinedClassSkills, CharacterState{}.skills.combinedClassSkills);
    EXPECT_EQ(languageCount(ch), 0);
    EXPECT_EQ(ch.languages.languagesKnown, CharacterState{}.languages.languagesKnown);
    EXPECT_EQ(ch.gear.goldPieces, 0);
    EXPECT_EQ(ch.gear.startingGoldRolled, 0);
    EXPECT_EQ(ch.gear.goldRollPressed, 0);
    // Slot 3 was filled while slots 1 and 2 were left unused, so this also covers a reset that
    // would stop at the first free slot.
    EXPECT_EQ(ch.gear.weaponSlots[3], WeaponSlot{});
    EXPECT_EQ(ch.gear.weaponsOwned + ch.gear.armorOwned + ch.gear.itemPurchases + ch.spells.spellsTaken, 0);
    EXPECT_EQ(ch.gear.armorSlots[1], ArmorSlot{});
    EXPECT_EQ(ch.gear.purchasedItems[1], PurchasedItem{});
    EXPECT_EQ(ch.spells.knownSpells[1], KnownSpell{});
    EXPECT_TRUE(ch.feats.featList.empty());
    EXPECT_EQ(session.positions.categoryRow, 0);
    // Nothing of the level-up: one class, no attack values, no feats waiting.
    EXPECT_EQ(ch.laterClasses.secondClassName, "");
    EXPECT_EQ(ch.classes.classCount, 1);
    EXPECT_EQ(ch.combat.baseAttackBonuses, (Table1<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ch.laterClasses.featsToAllocate, 0);
    // What the next character inherits.
    EXPECT_EQ(session.abilityTotals, previous.abilityTotals);
    // Only the fourth value differs from what was set above, 1 becoming 0. The Intelligence total
    // of 12 is kept, so total and modifier do not agree until the modifier is worked out again.
    EXPECT_EQ(session.abilityModifiers, (Abilities{2, 0, 3, 0, 3, -1}));
    EXPECT_EQ(session.scoresGenerated, 1);
    EXPECT_EQ(ch.combat.hitPoints, 0);  // set again by "Finished Step 2" before anything reads it
    // These belong to the session and not to the character, so replacing the character leaves them
    // as the last one had them. Code that reads them for a new character must set them first.
    EXPECT_EQ(session.lastEntry[1], 4);
    EXPECT_EQ(session.lastEntry[2], 0);
    EXPECT_EQ(session.skillPointsLeft, 4);
    // The item row is kept although the category row beside it in the same record is set to 0.
    EXPECT_EQ(session.positions.itemRow, 5);

    // The rows the handlers changed are the constant tables' again.
    EXPECT_EQ(ch.rulesRows, RulesRows{});
    // The Bard and Cleric entries were set to 1 above, so 0 here shows that the changes made while
    // building one character do not reach the next.
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard][66], 0);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric][33], 0);
    EXPECT_EQ(ch.rulesRows.classNames, rules.classNamesAtStart);
}

// A second reset finds a character that is already new, so it must change nothing but the two
// counters.
TEST(NewCharacter, TwiceInARowDiffersOnlyInTheCounters) {
    Session once;
    CharacterState onceCh;
    dirty(once);
    dirty(onceCh);
    // The copies are made after dirty, so both pairs start from the same changed values and differ
    // only in the number of resets.
    Session twice = once;
    CharacterState twiceCh = onceCh;
    resetForNewCharacter(once, onceCh);
    resetForNewCharacter(twice, twiceCh);
    resetForNewCharacter(twice, twiceCh);
    EXPECT_EQ(twice.characterNumber, once.characterNumber + 1);
    EXPECT_EQ(twice.charactersBegun, once.charactersBegun + 1);
    // The counters were checked just above. Making them equal lets one comparison cover every
    // other field of the session.
    twice.characterNumber = once.characterNumber;
    twice.charactersBegun = once.charactersBegun;
    EXPECT_EQ(twice, once);
    EXPECT_EQ(twiceCh, onceCh);
}

// Works from plain start values, without applyStartValues: charactersBegun goes from 0 to 1 and
// characterNumber from 1 to 2, so the number stays one ahead of the count.
TEST(NewCharacter, BeforeAnyCharacterWasBegun) {
    Session session;
    CharacterState ch;
    resetForNewCharacter(session, ch);
    EXPECT_EQ(session.charactersBegun, 1);
    EXPECT_EQ(session.characterNumber, 2);
    // Even the first New Character clears the start value of 4.
    EXPECT_EQ(session.dmRestrictions.maxRanksPerSkill, 0);
    EXPECT_EQ(ch.classes.domainCode2, 'z');
    EXPECT_EQ(session.abilityModifiers.int_, 0);
}

}  // namespace
}  // namespace qelm
