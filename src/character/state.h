#pragma once
// The character state: the one record of the character being built, with the working values
// that the windows keep between events. Every member initialiser is the field's start value;
// a field the program always sets before reading it starts at 0 or empty.
//
// Conventions: numbers are int (double where fractions occur), flags are int 0/1, codes are
// the letter as a char ('z' none), texts std::string; lists are numbered from 1.

#include <filesystem>
#include <string>
#include <vector>

#include "rules/rules_tables.h"
#include "rules/table.h"

namespace qelm {

// Six values in ability order: Strength, Dexterity, Constitution, Intelligence, Wisdom,
// Charisma. `int_` is read by field path as "int".
template <class T>
struct AbilityRecord {
    T str{}, dex{}, con{}, int_{}, wis{}, cha{};

    // Ability k in ability order, 1 (Strength) to 6 (Charisma).
    T& operator[](int k) {
        T* all[] = {&str, &dex, &con, &int_, &wis, &cha};
        if (k < 1 || k > 6) throw std::out_of_range("ability " + std::to_string(k));
        return *all[k - 1];
    }
    const T& operator[](int k) const { return const_cast<AbilityRecord*>(this)->operator[](k); }

    template <class F>
    void forEachField(F&& f) const {
        f("str", str);
        f("dex", dex);
        f("con", con);
        f("int", int_);
        f("wis", wis);
        f("cha", cha);
    }
    friend bool operator==(const AbilityRecord&, const AbilityRecord&) = default;
};
using Abilities = AbilityRecord<int>;

// The eight values of the DM restrictions file held in memory, by file line.
struct DmRestrictions {
    int allowOptionalRaces = 0;     // line 1
    int extraGold = 0;              // line 2
    int customRaceMaxModifier = 0;  // line 3
    int abilityMethods = 0;         // line 4: 1 all, 2 no high dice methods, other: point allocation only
    int maxRerolls = 0;             // line 5
    int pointPool = 0;              // line 6
    int maxRanksPerSkill = 4;       // line 7
    int maxAbilityScore = 0;        // line 8

    template <class F>
    void forEachField(F&& f) const {
        f("allowOptionalRaces", allowOptionalRaces);
        f("extraGold", extraGold);
        f("customRaceMaxModifier", customRaceMaxModifier);
        f("abilityMethods", abilityMethods);
        f("maxRerolls", maxRerolls);
        f("pointPool", pointPool);
        f("maxRanksPerSkill", maxRanksPerSkill);
        f("maxAbilityScore", maxAbilityScore);
    }
    friend bool operator==(const DmRestrictions&, const DmRestrictions&) = default;
};

struct SkillSlot {
    int isUsed = 0;
    std::string name = "     ";
    std::string keyAbility = "   ";
    int abilityModifier = 0;
    int classSkill = 0;  // 1 class skill, 2 cross-class, 0 empty
    int points = 0;
    int ranks = 0;
    int total = 0;
    int hasFocus = 0;
    int worksheetRanks = 0;
    int lastEntry = 3;  // slots 1 to 16: the number last typed in the slot's ranks edit

    template <class F>
    void forEachField(F&& f) const {
        f("isUsed", isUsed);
        f("name", name);
        f("keyAbility", keyAbility);
        f("abilityModifier", abilityModifier);
        f("classSkill", classSkill);
        f("points", points);
        f("ranks", ranks);
        f("total", total);
        f("hasFocus", hasFocus);
        f("worksheetRanks", worksheetRanks);
        f("lastEntry", lastEntry);
    }
    friend bool operator==(const SkillSlot&, const SkillSlot&) = default;
};

// Partial sums of the points of the Skill Selection rows 1-4, 5-8, 9-12 and 13-16.
struct SlotPointSums {
    int slots1to4 = 0, slots5to8 = 0, slots9to12 = 0, slots13to16 = 0;

    template <class F>
    void forEachField(F&& f) const {
        f("slots1to4", slots1to4);
        f("slots5to8", slots5to8);
        f("slots9to12", slots9to12);
        f("slots13to16", slots13to16);
    }
    friend bool operator==(const SlotPointSums&, const SlotPointSums&) = default;
};

struct FeatSlot {
    std::string name = " ";  // a single blank marks an empty slot
    int code = 0;            // position in the Feats window's list; 99 an automatic feat; 0 empty

    template <class F>
    void forEachField(F&& f) const {
        f("name", name);
        f("code", code);
    }
    friend bool operator==(const FeatSlot&, const FeatSlot&) = default;
};

struct KnownSpell {
    std::string name = " ";
    int level = 0;
    std::string school;  // a school, or "Cantrip" or "Bard"
    std::string feat1 = "            ";
    std::string feat2 = "            ";
    int isUsed = 0;

    template <class F>
    void forEachField(F&& f) const {
        f("name", name);
        f("level", level);
        f("school", school);
        f("feat1", feat1);
        f("feat2", feat2);
        f("isUsed", isUsed);
    }
    friend bool operator==(const KnownSpell&, const KnownSpell&) = default;
};

struct SpellsPerDay {
    int level0 = 0, level1 = 0;

    template <class F>
    void forEachField(F&& f) const {
        f("level0", level0);
        f("level1", level1);
    }
    friend bool operator==(const SpellsPerDay&, const SpellsPerDay&) = default;
};

// A weapon as the weapon shop sells it: the one chosen in the shop's list, and the fields
// every weapon slot copies from it when the weapon is bought.
struct WeaponData {
    std::string name = "   ";
    std::string damage = "   ";  // small/medium, "$" marks subdual damage
    std::string critical;
    std::string damageType;     // B, P, S, C, D or O
    int rangeIncrement = 0;     // feet; 0 melee
    int price = 0;              // in `currency`
    int currency = 0;           // 2 gold, 3 silver
    int isProficient = 0;
    int proficiencyGroup = 0;
    int meleeOrRanged = 0;      // 1 melee, 2 ranged

    template <class F>
    void forEachField(F&& f) const {
        f("name", name);
        f("damage", damage);
        f("critical", critical);
        f("damageType", damageType);
        f("rangeIncrement", rangeIncrement);
        f("price", price);
        f("currency", currency);
        f("isProficient", isProficient);
        f("proficiencyGroup", proficiencyGroup);
        f("meleeOrRanged", meleeOrRanged);
    }
    friend bool operator==(const WeaponData&, const WeaponData&) = default;
};

// The weapon chosen in the weapon shop's list until it is bought.
struct SelectedWeapon : WeaponData {
    SelectedWeapon() { damageType = " "; }
};

struct WeaponSlot : WeaponData {
    int isUsed = 0;
    int weaponNumber = 0;  // 1 to 68, the index of `weaponNames`; 0 while the slot is empty
    int hasFocus = 0;
    int hasFinesse = 0;
    int attackBonus = 0;
    int damageBonus = 0;

    template <class F>
    void forEachField(F&& f) const {
        f("isUsed", isUsed);
        f("weaponNumber", weaponNumber);
        WeaponData::forEachField(f);
        f("hasFocus", hasFocus);
        f("hasFinesse", hasFinesse);
        f("attackBonus", attackBonus);
        f("damageBonus", damageBonus);
    }
    friend bool operator==(const WeaponSlot&, const WeaponSlot&) = default;
};

// Results of comparing a chosen name with the names of weapon (or armour) slots 1 to 8; 0 equal.
struct SlotNameCompare {
    int slot1 = 0, slot2 = 0, slot3 = 0, slot4 = 0, slot5 = 0, slot6 = 0, slot7 = 0, slot8 = 0;

    int& operator[](int k) {
        int* all[] = {&slot1, &slot2, &slot3, &slot4, &slot5, &slot6, &slot7, &slot8};
        if (k < 1 || k > 8) throw std::out_of_range("slot " + std::to_string(k));
        return *all[k - 1];
    }

    template <class F>
    void forEachField(F&& f) const {
        f("slot1", slot1);
        f("slot2", slot2);
        f("slot3", slot3);
        f("slot4", slot4);
        f("slot5", slot5);
        f("slot6", slot6);
        f("slot7", slot7);
        f("slot8", slot8);
    }
    friend bool operator==(const SlotNameCompare&, const SlotNameCompare&) = default;
};

// An armour piece: the one chosen in the armour shop, and the fields every armour slot shares.
struct ArmorPiece {
    std::string name;
    int armorBonus = 0;
    int maxDex = 0;
    int checkPenalty = 0;  // positive
    int spellFailure = 0;  // percent
    int weight = 0;        // pounds
    int price = 0;         // gold pieces
    char kind = 'z';       // a armour, s shield, e extra, z none
    int isProficient = 99; // 1 yes, 0 no, 99 not applicable

    template <class F>
    void forEachField(F&& f) const {
        f("name", name);
        f("armorBonus", armorBonus);
        f("maxDex", maxDex);
        f("checkPenalty", checkPenalty);
        f("spellFailure", spellFailure);
        f("weight", weight);
        f("price", price);
        f("kind", kind);
        f("isProficient", isProficient);
    }
    friend bool operator==(const ArmorPiece&, const ArmorPiece&) = default;
};

struct ArmorSlot : ArmorPiece {
    int equippedAs = 0;  // 0 not equipped, 1 primary armour, 2 primary shield
    int isUsed = 0;

    template <class F>
    void forEachField(F&& f) const {
        ArmorPiece::forEachField(f);
        f("equippedAs", equippedAs);
        f("isUsed", isUsed);
    }
    friend bool operator==(const ArmorSlot&, const ArmorSlot&) = default;
};

// An equipment purchase: the item chosen in the equipment shop, and the fields every
// purchased-item record shares.
struct ItemData {
    std::string name;           // without its price
    int price = 0;              // of one purchase, in `currency`
    char currency = 'z';        // g, s, c; z free or empty
    double weight = 0;          // pounds of one purchase
    char isAmmunition = 'z';    // y or n
    char ammunitionKind = 'z';  // a arrows, b bolts, c bullets, d dart, j javelin, s shuriken
    int bundleSize = 0;         // units one purchase gives
    int constantOne = 0;
    int quantity = 0;

    template <class F>
    void forEachField(F&& f) const {
        f("name", name);
        f("price", price);
        f("currency", currency);
        f("weight", weight);
        f("isAmmunition", isAmmunition);
        f("ammunitionKind", ammunitionKind);
        f("bundleSize", bundleSize);
        f("constantOne", constantOne);
        f("quantity", quantity);
    }
    friend bool operator==(const ItemData&, const ItemData&) = default;
};

struct PurchasedItem : ItemData {
    int isUsed = 0;

    template <class F>
    void forEachField(F&& f) const {
        ItemData::forEachField(f);
        f("isUsed", isUsed);
    }
    friend bool operator==(const PurchasedItem&, const PurchasedItem&) = default;
};

// Save and attack increases of a new class level on the level-up worksheet.
struct LevelGain {
    int fortitude = 0, reflex = 0, will = 0;
    Table1<int, 4> attackBonuses;

    template <class F>
    void forEachField(F&& f) const {
        f("fortitude", fortitude);
        f("reflex", reflex);
        f("will", will);
        f("attackBonuses", attackBonuses);
    }
    friend bool operator==(const LevelGain&, const LevelGain&) = default;
};

inline Table1<std::string, 5> startRacialTraits() { return {" ", " ", " ", " ", ""}; }
inline Table1<std::string, 31> startLanguagesKnown() {
    Table1<std::string, 31> list;
    list[1] = "0";
    return list;
}
inline SkillRow startClassSkills() {
    SkillRow row;
    row[6] = 1;  // Craft is a class skill of every class
    return row;
}

struct CharacterState {
    // --- identity and profile
    std::string characterName = "              ";  // 14 blanks
    char gender = 'M';
    int actualAge = 0;
    int heightInches = 0;
    int weightPounds = 0;
    std::string hairColor;
    std::string eyeColor;
    std::string unusualCharacteristic;
    std::string characterDescription = " ";
    int descriptionLength = 0;
    int hasDescription = 0;
    std::string alignment = "            ";  // 12 blanks
    std::string deityName = "        ";      // 8 blanks
    std::string favoredEnemy = " ";

    // --- race
    char raceCode = 'z';
    std::string raceName;
    Table1<std::string, 5> racialTraits = startRacialTraits();
    Abilities racialAdjustments;
    int sizeModifier = 0;

    // --- classes and levels
    char classCode = 'z';
    std::string className;
    std::string secondClassName, thirdClassName, fourthClassName;
    int firstClassLevel = 1;
    int secondClassLevel = 0, thirdClassLevel = 0, fourthClassLevel = 0;
    int classCount = 1;
    int characterLevel = 1;
    std::string classLevelsText;
    std::string advancingClassName;
    int advancingClassLevel = 1;
    int canTurnUndead = 0;
    int casterLevel = 0;
    char domainCode1 = 'z';
    char domainCode2 = 'y';
    std::string domainName1, domainName2;
    Table1<std::string, 4> domainPowers;  // 1 and 2: granted powers of the two domains
    std::string specializationSchool = "NA";
    int isSpecialistWizard = 0;
    std::string oppositionSchool1 = "   ";
    std::string oppositionSchool2 = "   ";
    std::string oppositionSchool3 = "   ";
    int monkBonusFeat = 0;  // 1 Improved Grapple, 2 Stunning Fist

    // --- ability scores
    Abilities baseScores;
    Abilities abilityTotals;
    Abilities abilityModifiers;
    Table1<double, 6> typedScores;  // the number last read from each score box, in ability order
    int rollsRemaining = 0;
    int pointsRemaining = 0;
    int scoresGenerated = 0;

    // --- combat values
    int hitPoints = 0;
    int armorClass = 0;
    int armorAndShieldBonus = 0;
    int acDexBonus = 0;
    int baseAttackBonus = 0;
    Table1<int, 4> baseAttackBonuses;
    int meleeAttackBonus = 0, rangedAttackBonus = 0;
    int fortitudeSave = 0, reflexSave = 0, willSave = 0;
    int initiative = 0;

    // --- money
    int goldPieces = 0, silverPieces = 0, copperPieces = 0;
    int startingGoldRolled = 0;
    int goldRollPressed = 0;

    // --- languages
    // Element 1 is the number n of languages, as text; elements 2 to n + 1 their names.
    Table1<std::string, 31> languagesKnown = startLanguagesKnown();
    int bonusLanguagesLeft = 0;

    // --- progress
    int stepOneDone = 0;
    int stepTwoDone = 0;
    int stepThreeDone = 0;
    int stepFourDone = 0;
    int characterNumber = 1;
    int charactersBegun = 0;
    std::string startDirectory = " ";  // the working folder, recorded at start-up
    int hasLeveledUp = 0;

    DmRestrictions dmRestrictions;

    // --- skills
    Table1<SkillSlot, 44> skillSlots;
    int skillPointsTotal = 0;
    int skillPointsLeft = 0;
    int languageSkillPoints = 0;
    int skillPointsSpent = 0;
    SlotPointSums slotPointSums;
    std::string selectedSkillName;
    int selectedSkillClassFlag = 0;
    std::string selectedSkillKeyAbility = "   ";
    int languagesToPick = 0;
    SkillRow characterClassSkills = startClassSkills();
    SkillRow combinedClassSkills = startClassSkills();
    int ranksSpent = 0;
    int ranksSpendable = 0;
    int worksheetMaxRanks = 0;
    Table1<int, 45> worksheetRankOverMax;
    Table1<int, 2> skillLookupResult;  // class-skill flag, skill number
    int shownSkillRank = 0;
    int isSkillsTabFilled = 0;
    std::string generatorSkillName;

    // --- feats
    Table1<FeatSlot, 10> featSlots;
    int featsTaken = 0;
    int featsToChoose = 0;
    int featsAllowed = 0;
    int featsLeft = 0;
    int selectedFeatCode = 0;
    std::string selectedFeatName;
    int featRequirementsMet = 0;
    int focusApplications = 0;
    int finesseApplications = 0;
    std::vector<std::string> featList;
    Table1<int, 115> featFlags;  // by feat number; 115 belongs to no feat
    Table1<int, 115> worksheetFeatFlags;
    int featsToAllocate = 0;
    int worksheetFeatRow = 0;
    int worksheetFeatKind = 0;  // 0 not stackable, 1 stackable, 2 target specific
    int worksheetFeatRequirementsMet = 0;
    int isFeatsTabFilled = 0;

    // --- spells
    Table1<KnownSpell, 8> knownSpells;
    int spellsTaken = 0;
    int spellsLeftLevel0 = 0;
    int spellsLeftLevel1 = 0;
    int intSpellBonus = 0;
    int masteriesAvailable = 0;
    int quickensAvailable = 0;
    SpellsPerDay spellsPerDay;
    std::string selectedSpellName;
    int selectedSpellLevel = 0;
    std::string selectedSpellSchool;
    std::string selectedSpellAllowed;  // "Yes" or "No"
    std::vector<std::string> bardSpellsKnown;
    std::vector<std::string> arcaneSpellsKnown;
    int worksheetSpellLevel = 0;
    std::string worksheetSpellChoice;
    std::string worksheetKnownSpellChoice;
    int isSpellsTabFilled = 0;

    // --- weapons
    Table1<WeaponSlot, 8> weaponSlots;
    int weaponsOwned = 0;
    // The weapon slot that row r of "Purchased Weapons" shows, for rows 1 to 8; 0 past the last
    // row. Rows follow the order of purchase, slots are refilled from the lowest free one.
    Table1<int, 8> purchasedWeaponRows;
    SelectedWeapon selectedWeapon;
    std::string selectedWeaponName = std::string(41, ' ');
    SlotNameCompare slotNameCompare;
    WeaponRow classWeaponProficiency;
    WeaponRow weaponFocusFlags;
    WeaponRow weaponFinesseFlags;
    WeaponRow weaponSpecializationFlags;
    WeaponRow greaterWeaponFocusFlags;
    WeaponRow greaterWeaponSpecializationFlags;

    // --- armour
    Table1<ArmorSlot, 6> armorSlots;
    int armorOwned = 0;
    ArmorPiece selectedArmor;
    std::string selectedArmorName;
    Table1<int, 18> armorProficiencyFlags;
    int primaryArmorBonus = 0;
    int primaryShieldBonus = 0;
    int acBonusSum = 0;

    // --- items (the shop fills records 1 to 50; record 51 stays empty)
    Table1<PurchasedItem, 51> purchasedItems;
    ItemData selectedItem;
    int itemQuantityOwned = 0;
    int itemPurchases = 0;
    int sellQuantity = 0;
    int silverInCopper = 0;
    int goldInItemCurrency = 0;

    // --- shared list positions
    int categoryRow = 0;
    int itemRow = 0;
    int ownedItemRow = 0;
    int knownEntryRow = 0;
    int entryRow = 0;
    int alignmentRow = 0;
    int selectedRow = 0;
    int scratchResult = 0;

    // --- Step One and Step Two working values
    int apparentAge = 0;
    int enteredAge = 0;
    int spinnerValue = 0;
    Abilities previousSpinnerValue;
    int pointPoolLimit = 0;
    int pointsSpent = 0;
    int scratchModifier = 0;
    int scratchTotal = 0;
    int abilityCounter = 0;
    int classChosen = 0;
    int alignmentChosen = 0;
    int classOption1Chosen = 0, classOption2Chosen = 0, classOption3Chosen = 0;
    int domain1Index = 0, domain2Index = 0;
    int opposition1Index = 0, opposition2Index = 0;
    int specializationIndex = 0;

    // --- languages of Step Three
    Table1<int, 30> knownLanguageFlags;
    int knownLanguageCount = 0;
    int languageSelectorOrigin = 0;  // 1 Skill Selection, 2 the worksheet
    int languageAlreadyKnown = 0;

    // --- sheet writer and printing
    int wrapCharacter = 32;
    int printLineY = 60;
    int itemsOnLine = 0;
    int itemIndex = 0;
    int nextItemIndex = 0;
    int itemQuantity = 0;
    int languageIndex = 0;
    std::string sheetLineBuffer = " ";
    std::string printCopyLabel;
    Table1<std::string, 3> sheetPageNames;  // file names of the pages of the last sheet written
    int savesRaised = 0;                    // 1 once Step Five has raised this character's saves

    // --- random generator
    int generatorLogicIndex = 0;
    int generatorClassIndex = 0;
    int randomPauseIndex = 7;
    int rerollLowTotals = 0;
    int randomProfileWanted = 0;
    int randomWeaponCount = 0;
    int generatedWeaponKind = 0;  // 1 ranged, 2 melee
    std::vector<std::string> bonusLanguageCandidates;

    // --- level-up worksheet
    Abilities abilityIncreaseChoice;
    LevelGain levelGain;
    int toughnessHitPoints = 0;
    int worksheetHitPoints = 0;
    int worksheetHitPointsRolled = 0;  // 1 once "Roll Hitpoints" has rolled in this level-up
    std::vector<std::string> classListScratch;

    // --- DM password lock
    int letterReplaced = 0;
    // The passwords as last typed: the change window's old and new password (in lower case) and
    // the Enter Password window's password.
    std::string typedOldPassword;
    std::string newPassword;
    std::string enteredPassword;

    template <class F>
    void forEachField(F&& f) const {
        f("characterName", characterName);
        f("gender", gender);
        f("actualAge", actualAge);
        f("heightInches", heightInches);
        f("weightPounds", weightPounds);
        f("hairColor", hairColor);
        f("eyeColor", eyeColor);
        f("unusualCharacteristic", unusualCharacteristic);
        f("characterDescription", characterDescription);
        f("descriptionLength", descriptionLength);
        f("hasDescription", hasDescription);
        f("alignment", alignment);
        f("deityName", deityName);
        f("favoredEnemy", favoredEnemy);

        f("raceCode", raceCode);
        f("raceName", raceName);
        f("racialTraits", racialTraits);
        f("racialAdjustments", racialAdjustments);
        f("sizeModifier", sizeModifier);

        f("classCode", classCode);
        f("className", className);
        f("secondClassName", secondClassName);
        f("thirdClassName", thirdClassName);
        f("fourthClassName", fourthClassName);
        f("firstClassLevel", firstClassLevel);
        f("secondClassLevel", secondClassLevel);
        f("thirdClassLevel", thirdClassLevel);
        f("fourthClassLevel", fourthClassLevel);
        f("classCount", classCount);
        f("characterLevel", characterLevel);
        f("classLevelsText", classLevelsText);
        f("advancingClassName", advancingClassName);
        f("advancingClassLevel", advancingClassLevel);
        f("canTurnUndead", canTurnUndead);
        f("casterLevel", casterLevel);
        f("domainCode1", domainCode1);
        f("domainCode2", domainCode2);
        f("domainName1", domainName1);
        f("domainName2", domainName2);
        f("domainPowers", domainPowers);
        f("specializationSchool", specializationSchool);
        f("isSpecialistWizard", isSpecialistWizard);
        f("oppositionSchool1", oppositionSchool1);
        f("oppositionSchool2", oppositionSchool2);
        f("oppositionSchool3", oppositionSchool3);
        f("monkBonusFeat", monkBonusFeat);

        f("baseScores", baseScores);
        f("abilityTotals", abilityTotals);
        f("abilityModifiers", abilityModifiers);
        f("typedScores", typedScores);
        f("rollsRemaining", rollsRemaining);
        f("pointsRemaining", pointsRemaining);
        f("scoresGenerated", scoresGenerated);

        f("hitPoints", hitPoints);
        f("armorClass", armorClass);
        f("armorAndShieldBonus", armorAndShieldBonus);
        f("acDexBonus", acDexBonus);
        f("baseAttackBonus", baseAttackBonus);
        f("baseAttackBonuses", baseAttackBonuses);
        f("meleeAttackBonus", meleeAttackBonus);
        f("rangedAttackBonus", rangedAttackBonus);
        f("fortitudeSave", fortitudeSave);
        f("reflexSave", reflexSave);
        f("willSave", willSave);
        f("initiative", initiative);

        f("goldPieces", goldPieces);
        f("silverPieces", silverPieces);
        f("copperPieces", copperPieces);
        f("startingGoldRolled", startingGoldRolled);
        f("goldRollPressed", goldRollPressed);

        f("languagesKnown", languagesKnown);
        f("bonusLanguagesLeft", bonusLanguagesLeft);

        f("stepOneDone", stepOneDone);
        f("stepTwoDone", stepTwoDone);
        f("stepThreeDone", stepThreeDone);
        f("stepFourDone", stepFourDone);
        f("characterNumber", characterNumber);
        f("charactersBegun", charactersBegun);
        f("startDirectory", startDirectory);
        f("hasLeveledUp", hasLeveledUp);

        f("dmRestrictions", dmRestrictions);

        f("skillSlots", skillSlots);
        f("skillPointsTotal", skillPointsTotal);
        f("skillPointsLeft", skillPointsLeft);
        f("languageSkillPoints", languageSkillPoints);
        f("skillPointsSpent", skillPointsSpent);
        f("slotPointSums", slotPointSums);
        f("selectedSkillName", selectedSkillName);
        f("selectedSkillClassFlag", selectedSkillClassFlag);
        f("selectedSkillKeyAbility", selectedSkillKeyAbility);
        f("languagesToPick", languagesToPick);
        f("characterClassSkills", characterClassSkills);
        f("combinedClassSkills", combinedClassSkills);
        f("ranksSpent", ranksSpent);
        f("ranksSpendable", ranksSpendable);
        f("worksheetMaxRanks", worksheetMaxRanks);
        f("worksheetRankOverMax", worksheetRankOverMax);
        f("skillLookupResult", skillLookupResult);
        f("shownSkillRank", shownSkillRank);
        f("isSkillsTabFilled", isSkillsTabFilled);
        f("generatorSkillName", generatorSkillName);

        f("featSlots", featSlots);
        f("featsTaken", featsTaken);
        f("featsToChoose", featsToChoose);
        f("featsAllowed", featsAllowed);
        f("featsLeft", featsLeft);
        f("selectedFeatCode", selectedFeatCode);
        f("selectedFeatName", selectedFeatName);
        f("featRequirementsMet", featRequirementsMet);
        f("focusApplications", focusApplications);
        f("finesseApplications", finesseApplications);
        f("featList", featList);
        f("featFlags", featFlags);
        f("worksheetFeatFlags", worksheetFeatFlags);
        f("featsToAllocate", featsToAllocate);
        f("worksheetFeatRow", worksheetFeatRow);
        f("worksheetFeatKind", worksheetFeatKind);
        f("worksheetFeatRequirementsMet", worksheetFeatRequirementsMet);
        f("isFeatsTabFilled", isFeatsTabFilled);

        f("knownSpells", knownSpells);
        f("spellsTaken", spellsTaken);
        f("spellsLeftLevel0", spellsLeftLevel0);
        f("spellsLeftLevel1", spellsLeftLevel1);
        f("intSpellBonus", intSpellBonus);
        f("masteriesAvailable", masteriesAvailable);
        f("quickensAvailable", quickensAvailable);
        f("spellsPerDay", spellsPerDay);
        f("selectedSpellName", selectedSpellName);
        f("selectedSpellLevel", selectedSpellLevel);
        f("selectedSpellSchool", selectedSpellSchool);
        f("selectedSpellAllowed", selectedSpellAllowed);
        f("bardSpellsKnown", bardSpellsKnown);
        f("arcaneSpellsKnown", arcaneSpellsKnown);
        f("worksheetSpellLevel", worksheetSpellLevel);
        f("worksheetSpellChoice", worksheetSpellChoice);
        f("worksheetKnownSpellChoice", worksheetKnownSpellChoice);
        f("isSpellsTabFilled", isSpellsTabFilled);

        f("weaponSlots", weaponSlots);
        f("weaponsOwned", weaponsOwned);
        f("purchasedWeaponRows", purchasedWeaponRows);
        f("selectedWeapon", selectedWeapon);
        f("selectedWeaponName", selectedWeaponName);
        f("slotNameCompare", slotNameCompare);
        f("classWeaponProficiency", classWeaponProficiency);
        f("weaponFocusFlags", weaponFocusFlags);
        f("weaponFinesseFlags", weaponFinesseFlags);
        f("weaponSpecializationFlags", weaponSpecializationFlags);
        f("greaterWeaponFocusFlags", greaterWeaponFocusFlags);
        f("greaterWeaponSpecializationFlags", greaterWeaponSpecializationFlags);

        f("armorSlots", armorSlots);
        f("armorOwned", armorOwned);
        f("selectedArmor", selectedArmor);
        f("selectedArmorName", selectedArmorName);
        f("armorProficiencyFlags", armorProficiencyFlags);
        f("primaryArmorBonus", primaryArmorBonus);
        f("primaryShieldBonus", primaryShieldBonus);
        f("acBonusSum", acBonusSum);

        f("purchasedItems", purchasedItems);
        f("selectedItem", selectedItem);
        f("itemQuantityOwned", itemQuantityOwned);
        f("itemPurchases", itemPurchases);
        f("sellQuantity", sellQuantity);
        f("silverInCopper", silverInCopper);
        f("goldInItemCurrency", goldInItemCurrency);

        f("categoryRow", categoryRow);
        f("itemRow", itemRow);
        f("ownedItemRow", ownedItemRow);
        f("knownEntryRow", knownEntryRow);
        f("entryRow", entryRow);
        f("alignmentRow", alignmentRow);
        f("selectedRow", selectedRow);
        f("scratchResult", scratchResult);

        f("apparentAge", apparentAge);
        f("enteredAge", enteredAge);
        f("spinnerValue", spinnerValue);
        f("previousSpinnerValue", previousSpinnerValue);
        f("pointPoolLimit", pointPoolLimit);
        f("pointsSpent", pointsSpent);
        f("scratchModifier", scratchModifier);
        f("scratchTotal", scratchTotal);
        f("abilityCounter", abilityCounter);
        f("classChosen", classChosen);
        f("alignmentChosen", alignmentChosen);
        f("classOption1Chosen", classOption1Chosen);
        f("classOption2Chosen", classOption2Chosen);
        f("classOption3Chosen", classOption3Chosen);
        f("domain1Index", domain1Index);
        f("domain2Index", domain2Index);
        f("opposition1Index", opposition1Index);
        f("opposition2Index", opposition2Index);
        f("specializationIndex", specializationIndex);

        f("knownLanguageFlags", knownLanguageFlags);
        f("knownLanguageCount", knownLanguageCount);
        f("languageSelectorOrigin", languageSelectorOrigin);
        f("languageAlreadyKnown", languageAlreadyKnown);

        f("wrapCharacter", wrapCharacter);
        f("printLineY", printLineY);
        f("itemsOnLine", itemsOnLine);
        f("itemIndex", itemIndex);
        f("nextItemIndex", nextItemIndex);
        f("itemQuantity", itemQuantity);
        f("languageIndex", languageIndex);
        f("sheetLineBuffer", sheetLineBuffer);
        f("printCopyLabel", printCopyLabel);
        f("sheetPageNames", sheetPageNames);
        f("savesRaised", savesRaised);

        f("generatorLogicIndex", generatorLogicIndex);
        f("generatorClassIndex", generatorClassIndex);
        f("randomPauseIndex", randomPauseIndex);
        f("rerollLowTotals", rerollLowTotals);
        f("randomProfileWanted", randomProfileWanted);
        f("randomWeaponCount", randomWeaponCount);
        f("generatedWeaponKind", generatedWeaponKind);
        f("bonusLanguageCandidates", bonusLanguageCandidates);

        f("abilityIncreaseChoice", abilityIncreaseChoice);
        f("levelGain", levelGain);
        f("toughnessHitPoints", toughnessHitPoints);
        f("worksheetHitPoints", worksheetHitPoints);
        f("worksheetHitPointsRolled", worksheetHitPointsRolled);
        f("classListScratch", classListScratch);

        f("letterReplaced", letterReplaced);
        f("typedOldPassword", typedOldPassword);
        f("newPassword", newPassword);
        f("enteredPassword", enteredPassword);
    }
    friend bool operator==(const CharacterState&, const CharacterState&) = default;
};

// The number of languages held in element 1 of `languagesKnown`, and setting it.
int languageCount(const CharacterState& ch);
void setLanguageCount(CharacterState& ch, int count);

// Gives every field its start value and builds the rules tables.
void applyStartValues(CharacterState& ch, RulesTables& rules);

// Records `folder` as the working folder in `startDirectory` unless one is recorded already.
void recordStartDirectory(CharacterState& ch, const std::filesystem::path& folder);

}  // namespace qelm
