// The character state: start values, reading fields by path, and the New Character reset.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "character/new_character.h"
#include "character/state.h"
#include "common/field_path.h"
#include "rules/rules_tables.h"
#include "rules/weapon_catalogue.h"

namespace qelm {
namespace {

// --- walking every leaf of a record -------------------------------------------------------

using field_path_detail::IsTable;
using field_path_detail::Record;

// Calls f(path, leaf) for every leaf below `value`; vectors count as one leaf.
template <class T, class F>
void walk(const T& value, const std::string& path, F& f) {
    if constexpr (IsTable<T>::value) {
        for (int k = 1; k <= static_cast<int>(T::size()); ++k) walk(value[k], path + "[" + std::to_string(k) + "]", f);
    } else if constexpr (Record<T>) {
        value.forEachField([&](const char* name, const auto& field) {
            walk(field, path.empty() ? std::string(name) : path + "." + name, f);
        });
    } else {
        f(path, value);
    }
}

std::string text(const std::vector<std::string>& list) {
    std::string all = "{";
    for (const std::string& s : list) all += s + ";";
    return all + "}";
}
template <class T>
std::string text(const T& leaf) {
    if constexpr (std::is_same_v<T, std::string>) return "\"" + leaf + "\"";
    else if constexpr (std::is_same_v<T, char>) return std::string("'") + leaf + "'";
    else return std::to_string(leaf);
}

std::map<std::string, std::string> flatten(const CharacterState& ch) {
    std::map<std::string, std::string> all;
    auto f = [&](const std::string& path, const auto& leaf) { all[path] = text(leaf); };
    walk(ch, "", f);
    return all;
}

// Changes every leaf of the state away from its start value.
void dirty(CharacterState& ch) {
    auto f = [](const std::string&, const auto& leaf) {
        using T = std::decay_t<decltype(leaf)>;
        T& value = const_cast<T&>(leaf);
        if constexpr (std::is_same_v<T, std::string>) value += "x";
        else if constexpr (std::is_same_v<T, char>) value = 'q';
        else if constexpr (std::is_same_v<T, std::vector<std::string>>) value.push_back("old");
        else value += 7;
    };
    walk(ch, "", f);
}

// --- start values -------------------------------------------------------------------------

TEST(CharacterStateStart, ValuesByPath) {
    CharacterState ch;
    const std::string blanks41(41, ' ');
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
        {"randomPauseIndex", "7"},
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
    for (auto [path, expected] : cases) EXPECT_EQ(readField(ch, path).value_or("<no such field>"), expected) << path;

    EXPECT_EQ(languageCount(ch), 0);
    EXPECT_TRUE(ch.feats.featList.empty());
    EXPECT_TRUE(ch.spells.bardSpellsKnown.empty());
    EXPECT_EQ(ch.work.selectedWeaponName.size(), 41u);
    for (const char* bad : {"abilityTotals.intelligence", "skillSlots[45].name", "skillSlots[0].name",
                            "skillSlots.name", "nosuchfield", "characterLevel.x", "featList[1]"})
        EXPECT_FALSE(readField(ch, bad)) << bad;
}

TEST(CharacterStateStart, EverySlotStartsAlike) {
    CharacterState ch;
    for (int k = 2; k <= 44; ++k) EXPECT_EQ(ch.skills.skillSlots[k], ch.skills.skillSlots[1]) << k;
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(ch.feats.featSlots[k], ch.feats.featSlots[1]) << k;
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(ch.gear.weaponSlots[k], ch.gear.weaponSlots[1]) << k;
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(ch.spells.knownSpells[k], ch.spells.knownSpells[1]) << k;
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(ch.gear.armorSlots[k], ch.gear.armorSlots[1]) << k;
    for (int k = 2; k <= 51; ++k) EXPECT_EQ(ch.gear.purchasedItems[k], ch.gear.purchasedItems[1]) << k;
}

TEST(CharacterStateStart, ApplyStartValuesResetsStateAndTheCharactersRulesRows) {
    CharacterState ch;
    dirty(ch);
    applyStartValues(ch);
    EXPECT_EQ(ch, CharacterState{});
    // The character's rows start as the constant tables hold them.
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass, rulesTables().weaponProficiencyAtStart);
    EXPECT_EQ(ch.rulesRows.classNames, rulesTables().classNamesAtStart);
    EXPECT_EQ(ch.rulesRows.classNames.size(), 11u);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass.bard[17], 1);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass.bard[18], 0);
}

TEST(CharacterStateStart, AbilityRecordsByNumberInAbilityOrder) {
    Abilities a{1, 2, 3, 4, 5, 6};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(a[k], k);
    a[4] = 14;
    EXPECT_EQ(a.int_, 14);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[7], std::out_of_range);
}

TEST(CharacterStateStart, LanguageCount) {
    CharacterState ch;
    setLanguageCount(ch, 3);
    EXPECT_EQ(ch.languages.languagesKnown[1], "3");
    EXPECT_EQ(languageCount(ch), 3);
}

TEST(WorkingFolder, RecordedOnceWhenNotYetRecorded) {
    CharacterState ch;
    recordStartDirectory(ch, "/home/player/qelm");
    EXPECT_EQ(ch.progress.startDirectory, "/home/player/qelm");
    recordStartDirectory(ch, "/somewhere/else");
    EXPECT_EQ(ch.progress.startDirectory, "/home/player/qelm");
}

// --- New Character ------------------------------------------------------------------------

// The fields New Character leaves as they are, by path prefix: every leaf at or below one of
// these keeps its value.
const std::set<std::string> kKeptFields = {
    // the working folder and the previous character's scores
    "startDirectory", "abilityTotals", "abilityModifiers.str", "abilityModifiers.dex", "abilityModifiers.con",
    "abilityModifiers.wis", "abilityModifiers.cha", "scoresGenerated",
    // Step One and Step Two working values
    "enteredAge", "spinnerValue", "previousSpinnerValue", "pointPoolLimit", "pointsSpent", "scratchModifier",
    "monkBonusFeat", "classOption1Chosen", "classOption2Chosen", "classOption3Chosen", "domain1Index",
    "domain2Index", "opposition1Index", "opposition2Index", "specializationIndex", "typedScores",
    // Step Three
    "skillPointsLeft", "selectedSkillClassFlag", "featsAllowed", "featRequirementsMet",
    // Step Four
    "selectedWeaponName", "selectedArmorName", "sellQuantity", "silverInCopper", "goldInItemCurrency",
    // list positions
    "itemRow", "ownedItemRow", "knownEntryRow",
    // sheet writer and printing
    "wrapCharacter", "printLineY", "itemsOnLine", "itemIndex", "nextItemIndex", "itemQuantity", "languageIndex",
    "printCopyLabel",
    // random generator
    "generatorLogicIndex", "generatorClassIndex", "randomPauseIndex", "rerollLowTotals", "generatedWeaponKind",
    // DM password lock
    "letterReplaced", "typedOldPassword", "newPassword", "enteredPassword",
    // fields always set before they are read
    "racialTraits[5]", "racialAdjustments", "baseScores", "rollsRemaining", "hitPoints", "meleeAttackBonus",
    "rangedAttackBonus", "skillPointsTotal", "skillPointsSpent", "slotPointSums", "selectedSkillName",
    "selectedFeatName", "intSpellBonus", "selectedSpellAllowed", "worksheetSpellLevel", "itemQuantityOwned",
    "entryRow", "alignmentRow", "selectedRow", "scratchResult", "apparentAge", "scratchTotal", "abilityCounter",
    "bonusLanguageCandidates",
};

bool isKept(const std::string& path) {
    for (int k = 1; k <= 44; ++k) {
        std::string slot = "skillSlots[" + std::to_string(k) + "].";
        if (k <= 16 && path == slot + "lastEntry") return true;
    }
    for (const std::string& kept : kKeptFields)
        if (path == kept || path.rfind(kept + ".", 0) == 0 || path.rfind(kept + "[", 0) == 0) return true;
    return false;
}

TEST(NewCharacter, KeepsListedFieldsResetsTheRestAndSetsFour) {
    const auto start = flatten(CharacterState{});
    CharacterState ch;
    dirty(ch);
    const auto before = flatten(ch);
    resetForNewCharacter(ch);
    const auto after = flatten(ch);

    const std::map<std::string, std::string> set = {
        {"characterNumber", std::to_string(1 + 7 + 1)},
        {"charactersBegun", std::to_string(0 + 7 + 1)},
        {"dmRestrictions.maxRanksPerSkill", "0"},
        {"domainCode2", "'z'"},
    };
    ASSERT_EQ(after.size(), start.size());
    for (const auto& [path, value] : after) {
        ASSERT_NE(before.at(path), start.at(path)) << path << " was not changed by the test";
        if (set.count(path)) EXPECT_EQ(value, set.at(path)) << path;
        else if (isKept(path)) EXPECT_EQ(value, before.at(path)) << path << " should keep its value";
        else EXPECT_EQ(value, start.at(path)) << path << " should take its start value";
    }
}

// A character built part of the way, then New Character.
TEST(NewCharacter, AfterAPartlyBuiltCharacter) {
    CharacterState ch;
    const RulesTables& rules = rulesTables();
    applyStartValues(ch);
    recordStartDirectory(ch, "/games/qelm");

    // Steps One and Two done, Step Three half done, a level-up tried, generator choices made.
    ch.identity.characterName = "Brannoc";
    ch.identity.raceCode = 'd';
    ch.identity.raceName = "Dwarf";
    ch.classes.classCode = 'c';
    ch.classes.className = "Cleric";
    ch.work.classChosen = ch.work.alignmentChosen = 1;
    ch.identity.alignment = "Lawful Good";
    ch.classes.domainCode1 = 'w';
    ch.classes.domainCode2 = 'p';
    ch.work.domain1Index = 21;
    ch.progress.stepOneDone = ch.progress.stepTwoDone = 1;
    ch.abilities.abilityTotals = {14, 10, 16, 12, 17, 8};
    ch.abilities.abilityModifiers = {2, 0, 3, 1, 3, -1};
    ch.abilities.scoresGenerated = 1;
    ch.combat.hitPoints = 11;
    ch.progress.dmRestrictions = {1, 50, 4, 1, 25, 65, 4, 18};
    ch.skills.skillSlots[1] = {1, "Heal", "Wis", 3, 1, 4, 4, 7, 0, 0, 4};
    ch.skills.skillSlots[2].lastEntry = 0;
    ch.skills.skillPointsLeft = 4;
    ch.feats.featSlots[1] = {"Simple Weapon Proficiency", 99};
    ch.feats.featsTaken = 1;
    ch.feats.featFlags[74] = 1;
    ch.skills.characterClassSkills = rules.classSkillFlags.cleric;
    ch.skills.combinedClassSkills = rules.classSkillFlags.cleric;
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
    ch.work.categoryRow = 3;
    ch.work.itemRow = 5;
    ch.work.randomPauseIndex = 2;
    ch.work.generatorClassIndex = 12;
    ch.work.randomProfileWanted = 1;
    ch.laterClasses.secondClassName = "Fighter";
    ch.classes.classCount = 2;
    ch.classes.characterLevel = 2;
    ch.combat.baseAttackBonuses = {1, 0, 0, 0};
    ch.laterClasses.featsToAllocate = 1;
    ch.work.printLineY = 560;
    // Handlers change the character's rows of the rules while it is built.
    ch.rulesRows.weaponProficiencyByClass.bard[66] = 1;
    ch.rulesRows.weaponProficiencyByClass.cleric[33] = 1;
    ch.rulesRows.classNames.erase(ch.rulesRows.classNames.begin() + 2);  // "Cleric" taken out by a level-up

    CharacterState previous = ch;
    resetForNewCharacter(ch);

    // Counted, recorded folder kept, the four values set.
    EXPECT_EQ(ch.progress.characterNumber, 2);
    EXPECT_EQ(ch.progress.charactersBegun, 1);
    EXPECT_EQ(ch.progress.startDirectory, "/games/qelm");
    EXPECT_EQ(ch.progress.dmRestrictions, (DmRestrictions{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ch.classes.domainCode1, 'z');
    EXPECT_EQ(ch.classes.domainCode2, 'z');
    // The new character starts over.
    EXPECT_EQ(ch.identity.characterName, "              ");
    EXPECT_EQ(ch.identity.raceCode, 'z');
    EXPECT_EQ(ch.classes.classCode, 'z');
    EXPECT_EQ(ch.classes.className, "");
    EXPECT_EQ(ch.classes.characterLevel, 1);
    EXPECT_EQ(ch.classes.firstClassLevel, 1);
    EXPECT_EQ(ch.work.classChosen, 0);
    EXPECT_EQ(ch.work.alignmentChosen, 0);
    EXPECT_EQ(ch.identity.alignment, "            ");
    EXPECT_EQ(ch.progress.stepOneDone + ch.progress.stepTwoDone + ch.progress.stepThreeDone + ch.progress.stepFourDone, 0);
    EXPECT_EQ(ch.skills.skillSlots[1].name, "     ");
    EXPECT_EQ(ch.skills.skillSlots[1].isUsed, 0);
    EXPECT_EQ(ch.feats.featSlots[1], FeatSlot{});
    EXPECT_EQ(ch.feats.featsTaken, 0);
    EXPECT_EQ(ch.feats.featFlags, (Table1<int, 115>{}));
    EXPECT_EQ(ch.skills.characterClassSkills, CharacterState{}.skills.characterClassSkills);
    EXPECT_EQ(ch.skills.combinedClassSkills, CharacterState{}.skills.combinedClassSkills);
    EXPECT_EQ(languageCount(ch), 0);
    EXPECT_EQ(ch.languages.languagesKnown, CharacterState{}.languages.languagesKnown);
    EXPECT_EQ(ch.gear.goldPieces, 0);
    EXPECT_EQ(ch.gear.startingGoldRolled, 0);
    EXPECT_EQ(ch.gear.goldRollPressed, 0);
    EXPECT_EQ(ch.gear.weaponSlots[3], WeaponSlot{});
    EXPECT_EQ(ch.gear.weaponsOwned + ch.gear.armorOwned + ch.gear.itemPurchases + ch.spells.spellsTaken, 0);
    EXPECT_EQ(ch.gear.armorSlots[1], ArmorSlot{});
    EXPECT_EQ(ch.gear.purchasedItems[1], PurchasedItem{});
    EXPECT_EQ(ch.spells.knownSpells[1], KnownSpell{});
    EXPECT_TRUE(ch.feats.featList.empty());
    EXPECT_EQ(ch.work.categoryRow, 0);
    EXPECT_EQ(ch.work.randomProfileWanted, 0);
    // Nothing of the level-up: one class, no attack values, no feats waiting.
    EXPECT_EQ(ch.laterClasses.secondClassName, "");
    EXPECT_EQ(ch.classes.classCount, 1);
    EXPECT_EQ(ch.combat.baseAttackBonuses, (Table1<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ch.laterClasses.featsToAllocate, 0);
    // What the next character inherits.
    EXPECT_EQ(ch.abilities.abilityTotals, previous.abilities.abilityTotals);
    EXPECT_EQ(ch.abilities.abilityModifiers, (Abilities{2, 0, 3, 0, 3, -1}));
    EXPECT_EQ(ch.abilities.scoresGenerated, 1);
    EXPECT_EQ(ch.combat.hitPoints, 11);
    EXPECT_EQ(ch.work.domain1Index, 21);
    EXPECT_EQ(ch.skills.skillSlots[1].lastEntry, 4);
    EXPECT_EQ(ch.skills.skillSlots[2].lastEntry, 0);
    EXPECT_EQ(ch.skills.skillPointsLeft, 4);
    EXPECT_EQ(ch.work.itemRow, 5);
    EXPECT_EQ(ch.work.randomPauseIndex, 2);
    EXPECT_EQ(ch.work.generatorClassIndex, 12);
    EXPECT_EQ(ch.work.printLineY, 560);

    // The rows the handlers changed are the constant tables' again, weapon 52 now named as the
    // shop sells it.
    EXPECT_EQ(ch.rulesRows, RulesRows{});
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass.bard[66], 0);
    EXPECT_EQ(ch.rulesRows.weaponProficiencyByClass.cleric[33], 0);
    EXPECT_EQ(ch.rulesRows.classNames, rules.classNamesAtStart);
    EXPECT_EQ(weaponName(52, previous.progress.characterNumber), "Sai");
    EXPECT_EQ(weaponName(52, ch.progress.characterNumber), "Siangham, halfling");
    EXPECT_EQ(weaponName(55, ch.progress.characterNumber), "Siangham");
    EXPECT_EQ(weaponName(66, ch.progress.characterNumber), "Whip");
    EXPECT_EQ(weaponName(68, ch.progress.characterNumber), "Net");
}

TEST(NewCharacter, TwiceInARowDiffersOnlyInTheCounters) {
    CharacterState once;
    dirty(once);
    CharacterState twice = once;
    resetForNewCharacter(once);
    resetForNewCharacter(twice);
    resetForNewCharacter(twice);
    EXPECT_EQ(twice.progress.characterNumber, once.progress.characterNumber + 1);
    EXPECT_EQ(twice.progress.charactersBegun, once.progress.charactersBegun + 1);
    twice.progress.characterNumber = once.progress.characterNumber;
    twice.progress.charactersBegun = once.progress.charactersBegun;
    EXPECT_EQ(twice, once);
}

TEST(NewCharacter, BeforeAnyCharacterWasBegun) {
    CharacterState ch;
    resetForNewCharacter(ch);
    EXPECT_EQ(ch.progress.charactersBegun, 1);
    EXPECT_EQ(ch.progress.characterNumber, 2);
    EXPECT_EQ(ch.progress.dmRestrictions.maxRanksPerSkill, 0);
    EXPECT_EQ(ch.classes.domainCode2, 'z');
    EXPECT_EQ(ch.abilities.abilityModifiers.int_, 0);
}

}  // namespace
}  // namespace qelm
