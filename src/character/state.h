#pragma once
// The character state: the one record of the character being built, with the working values
// that the windows keep between events. Every member initialiser is the field's start value;
// a field the program always sets before reading it starts at 0 or empty.
//
// Conventions: numbers are int (double where fractions occur), flags are int 0/1, codes are
// the letter as a char ('z' none), texts std::string; lists are numbered from 1.

#include <cstddef>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "character/rules_rows.h"
#include "common/field_path.h"
#include "common/table.h"
#include "rules/rules_tables.h"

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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr SelectedWeapon() { damageType = " "; }
};

struct WeaponSlot : WeaponData {
    int isUsed = 0;
    int weaponNumber = 0;  // 1 to 68, the index of `weaponNames`; 0 while the slot is empty
    int hasFocus = 0;
    int hasFinesse = 0;
    int attackBonus = 0;
    int damageBonus = 0;

    template <class F>
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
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
    constexpr void forEachField(F&& f) const {
        f("fortitude", fortitude);
        f("reflex", reflex);
        f("will", will);
        f("attackBonuses", attackBonuses);
    }
    friend bool operator==(const LevelGain&, const LevelGain&) = default;
};

constexpr Table1<std::string, 5> startRacialTraits() { return {" ", " ", " ", " ", ""}; }
constexpr Table1<std::string, 31> startLanguagesKnown() {
    Table1<std::string, 31> list;
    list[1] = "0";
    return list;
}
constexpr SkillRow startClassSkills() {
    SkillRow row;
    row[6] = 1;  // Craft is a class skill of every class
    return row;
}

// The character is kept in sub-records by subject. Each lists its fields once, in its
// `forEachField` beside its members; the character state visits them all without a prefix,
// so every field keeps its flat path ("characterName", "skillSlots[3].ranks"). A field left
// out of its record's list fails to compile (`listsEveryMember`).

// Who the character is: name, profile, alignment, deity and race.
struct Identity {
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
    char raceCode = 'z';
    std::string raceName;
    Table1<std::string, 5> racialTraits = startRacialTraits();
    Abilities racialAdjustments;
    int sizeModifier = 0;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("characterName", &Identity::characterName),
            field("gender", &Identity::gender),
            field("actualAge", &Identity::actualAge),
            field("heightInches", &Identity::heightInches),
            field("weightPounds", &Identity::weightPounds),
            field("hairColor", &Identity::hairColor),
            field("eyeColor", &Identity::eyeColor),
            field("unusualCharacteristic", &Identity::unusualCharacteristic),
            field("characterDescription", &Identity::characterDescription),
            field("descriptionLength", &Identity::descriptionLength),
            field("hasDescription", &Identity::hasDescription),
            field("alignment", &Identity::alignment),
            field("deityName", &Identity::deityName),
            field("favoredEnemy", &Identity::favoredEnemy),
            field("raceCode", &Identity::raceCode),
            field("raceName", &Identity::raceName),
            field("racialTraits", &Identity::racialTraits),
            field("racialAdjustments", &Identity::racialAdjustments),
            field("sizeModifier", &Identity::sizeModifier)
        };
    }
    friend bool operator==(const Identity&, const Identity&) = default;
};
static_assert(listsEveryMember<Identity>());

// The ability scores and how they were generated.
struct AbilityScores {
    Abilities baseScores;
    Abilities abilityTotals;
    Abilities abilityModifiers;
    int rollsRemaining = 0;
    int pointsRemaining = 0;
    int scoresGenerated = 0;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("baseScores", &AbilityScores::baseScores),
            field("abilityTotals", &AbilityScores::abilityTotals),
            field("abilityModifiers", &AbilityScores::abilityModifiers),
            field("rollsRemaining", &AbilityScores::rollsRemaining),
            field("pointsRemaining", &AbilityScores::pointsRemaining),
            field("scoresGenerated", &AbilityScores::scoresGenerated)
        };
    }
    friend bool operator==(const AbilityScores&, const AbilityScores&) = default;
};
static_assert(listsEveryMember<AbilityScores>());

// The first class, the character's level, and what the class chose: domains, school.
struct ClassRecord {
    char classCode = 'z';
    std::string className;
    int firstClassLevel = 1;
    int classCount = 1;
    int characterLevel = 1;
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

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("classCode", &ClassRecord::classCode),
            field("className", &ClassRecord::className),
            field("firstClassLevel", &ClassRecord::firstClassLevel),
            field("classCount", &ClassRecord::classCount),
            field("characterLevel", &ClassRecord::characterLevel),
            field("canTurnUndead", &ClassRecord::canTurnUndead),
            field("casterLevel", &ClassRecord::casterLevel),
            field("domainCode1", &ClassRecord::domainCode1),
            field("domainCode2", &ClassRecord::domainCode2),
            field("domainName1", &ClassRecord::domainName1),
            field("domainName2", &ClassRecord::domainName2),
            field("domainPowers", &ClassRecord::domainPowers),
            field("specializationSchool", &ClassRecord::specializationSchool),
            field("isSpecialistWizard", &ClassRecord::isSpecialistWizard),
            field("oppositionSchool1", &ClassRecord::oppositionSchool1),
            field("oppositionSchool2", &ClassRecord::oppositionSchool2),
            field("oppositionSchool3", &ClassRecord::oppositionSchool3),
            field("monkBonusFeat", &ClassRecord::monkBonusFeat)
        };
    }
    friend bool operator==(const ClassRecord&, const ClassRecord&) = default;
};
static_assert(listsEveryMember<ClassRecord>());

// Hit points, armour class, attacks, saves and initiative.
struct CombatValues {
    int hitPoints = 0;
    int armorClass = 0;
    int armorAndShieldBonus = 0;
    int acDexBonus = 0;
    int baseAttackBonus = 0;
    Table1<int, 4> baseAttackBonuses;
    int meleeAttackBonus = 0, rangedAttackBonus = 0;
    int fortitudeSave = 0, reflexSave = 0, willSave = 0;
    int initiative = 0;
    int savesRaised = 0;  // 1 once Step Five has raised this character's saves

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("hitPoints", &CombatValues::hitPoints),
            field("armorClass", &CombatValues::armorClass),
            field("armorAndShieldBonus", &CombatValues::armorAndShieldBonus),
            field("acDexBonus", &CombatValues::acDexBonus),
            field("baseAttackBonus", &CombatValues::baseAttackBonus),
            field("baseAttackBonuses", &CombatValues::baseAttackBonuses),
            field("meleeAttackBonus", &CombatValues::meleeAttackBonus),
            field("rangedAttackBonus", &CombatValues::rangedAttackBonus),
            field("fortitudeSave", &CombatValues::fortitudeSave),
            field("reflexSave", &CombatValues::reflexSave),
            field("willSave", &CombatValues::willSave),
            field("initiative", &CombatValues::initiative),
            field("savesRaised", &CombatValues::savesRaised)
        };
    }
    friend bool operator==(const CombatValues&, const CombatValues&) = default;
};
static_assert(listsEveryMember<CombatValues>());

// The skills taken, their points, and which skills are class skills.
struct SkillRecord {
    Table1<SkillSlot, 44> skillSlots;
    int skillPointsTotal = 0;
    int skillPointsLeft = 0;
    int languageSkillPoints = 0;
    int skillPointsSpent = 0;
    SlotPointSums slotPointSums;
    SkillRow characterClassSkills = startClassSkills();
    SkillRow combinedClassSkills = startClassSkills();

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("skillSlots", &SkillRecord::skillSlots),
            field("skillPointsTotal", &SkillRecord::skillPointsTotal),
            field("skillPointsLeft", &SkillRecord::skillPointsLeft),
            field("languageSkillPoints", &SkillRecord::languageSkillPoints),
            field("skillPointsSpent", &SkillRecord::skillPointsSpent),
            field("slotPointSums", &SkillRecord::slotPointSums),
            field("characterClassSkills", &SkillRecord::characterClassSkills),
            field("combinedClassSkills", &SkillRecord::combinedClassSkills)
        };
    }
    friend bool operator==(const SkillRecord&, const SkillRecord&) = default;
};
static_assert(listsEveryMember<SkillRecord>());

// The feats taken and still to take, and the weapons the weapon feats apply to.
struct FeatRecord {
    Table1<FeatSlot, 10> featSlots;
    int featsTaken = 0;
    int featsToChoose = 0;
    int featsAllowed = 0;
    int featsLeft = 0;
    int focusApplications = 0;
    int finesseApplications = 0;
    std::vector<std::string> featList;
    Table1<int, 115> featFlags;  // by feat number; 115 belongs to no feat
    WeaponRow weaponFocusFlags;
    WeaponRow weaponFinesseFlags;
    WeaponRow weaponSpecializationFlags;
    WeaponRow greaterWeaponFocusFlags;
    WeaponRow greaterWeaponSpecializationFlags;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("featSlots", &FeatRecord::featSlots),
            field("featsTaken", &FeatRecord::featsTaken),
            field("featsToChoose", &FeatRecord::featsToChoose),
            field("featsAllowed", &FeatRecord::featsAllowed),
            field("featsLeft", &FeatRecord::featsLeft),
            field("focusApplications", &FeatRecord::focusApplications),
            field("finesseApplications", &FeatRecord::finesseApplications),
            field("featList", &FeatRecord::featList),
            field("featFlags", &FeatRecord::featFlags),
            field("weaponFocusFlags", &FeatRecord::weaponFocusFlags),
            field("weaponFinesseFlags", &FeatRecord::weaponFinesseFlags),
            field("weaponSpecializationFlags", &FeatRecord::weaponSpecializationFlags),
            field("greaterWeaponFocusFlags", &FeatRecord::greaterWeaponFocusFlags),
            field("greaterWeaponSpecializationFlags", &FeatRecord::greaterWeaponSpecializationFlags)
        };
    }
    friend bool operator==(const FeatRecord&, const FeatRecord&) = default;
};
static_assert(listsEveryMember<FeatRecord>());

// The languages known and still to learn.
struct LanguageRecord {
    // Element 1 is the number n of languages, as text; elements 2 to n + 1 their names.
    Table1<std::string, 31> languagesKnown = startLanguagesKnown();
    int bonusLanguagesLeft = 0;
    int languagesToPick = 0;
    Table1<int, 30> knownLanguageFlags;
    int knownLanguageCount = 0;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("languagesKnown", &LanguageRecord::languagesKnown),
            field("bonusLanguagesLeft", &LanguageRecord::bonusLanguagesLeft),
            field("languagesToPick", &LanguageRecord::languagesToPick),
            field("knownLanguageFlags", &LanguageRecord::knownLanguageFlags),
            field("knownLanguageCount", &LanguageRecord::knownLanguageCount)
        };
    }
    friend bool operator==(const LanguageRecord&, const LanguageRecord&) = default;
};
static_assert(listsEveryMember<LanguageRecord>());

// Money, and the weapons, armour and items bought.
struct MoneyAndGear {
    int goldPieces = 0, silverPieces = 0, copperPieces = 0;
    int startingGoldRolled = 0;
    int goldRollPressed = 0;

    Table1<WeaponSlot, 8> weaponSlots;
    int weaponsOwned = 0;
    // The weapon slot that row r of "Purchased Weapons" shows, for rows 1 to 8; 0 past the last
    // row. Rows follow the order of purchase, slots are refilled from the lowest free one.
    Table1<int, 8> purchasedWeaponRows;
    WeaponRow classWeaponProficiency;

    Table1<ArmorSlot, 6> armorSlots;
    int armorOwned = 0;
    Table1<int, 18> armorProficiencyFlags;
    int primaryArmorBonus = 0;
    int primaryShieldBonus = 0;
    int acBonusSum = 0;

    // The shop fills records 1 to 50; record 51 stays empty.
    Table1<PurchasedItem, 51> purchasedItems;
    int itemPurchases = 0;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("goldPieces", &MoneyAndGear::goldPieces),
            field("silverPieces", &MoneyAndGear::silverPieces),
            field("copperPieces", &MoneyAndGear::copperPieces),
            field("startingGoldRolled", &MoneyAndGear::startingGoldRolled),
            field("goldRollPressed", &MoneyAndGear::goldRollPressed),
            field("weaponSlots", &MoneyAndGear::weaponSlots),
            field("weaponsOwned", &MoneyAndGear::weaponsOwned),
            field("purchasedWeaponRows", &MoneyAndGear::purchasedWeaponRows),
            field("classWeaponProficiency", &MoneyAndGear::classWeaponProficiency),
            field("armorSlots", &MoneyAndGear::armorSlots),
            field("armorOwned", &MoneyAndGear::armorOwned),
            field("armorProficiencyFlags", &MoneyAndGear::armorProficiencyFlags),
            field("primaryArmorBonus", &MoneyAndGear::primaryArmorBonus),
            field("primaryShieldBonus", &MoneyAndGear::primaryShieldBonus),
            field("acBonusSum", &MoneyAndGear::acBonusSum),
            field("purchasedItems", &MoneyAndGear::purchasedItems),
            field("itemPurchases", &MoneyAndGear::itemPurchases)
        };
    }
    friend bool operator==(const MoneyAndGear&, const MoneyAndGear&) = default;
};
static_assert(listsEveryMember<MoneyAndGear>());

// The spells known and still to learn, and the spells per day.
struct SpellRecord {
    Table1<KnownSpell, 8> knownSpells;
    int spellsTaken = 0;
    int spellsLeftLevel0 = 0;
    int spellsLeftLevel1 = 0;
    int intSpellBonus = 0;
    int masteriesAvailable = 0;
    int quickensAvailable = 0;
    SpellsPerDay spellsPerDay;
    std::vector<std::string> bardSpellsKnown;
    std::vector<std::string> arcaneSpellsKnown;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("knownSpells", &SpellRecord::knownSpells),
            field("spellsTaken", &SpellRecord::spellsTaken),
            field("spellsLeftLevel0", &SpellRecord::spellsLeftLevel0),
            field("spellsLeftLevel1", &SpellRecord::spellsLeftLevel1),
            field("intSpellBonus", &SpellRecord::intSpellBonus),
            field("masteriesAvailable", &SpellRecord::masteriesAvailable),
            field("quickensAvailable", &SpellRecord::quickensAvailable),
            field("spellsPerDay", &SpellRecord::spellsPerDay),
            field("bardSpellsKnown", &SpellRecord::bardSpellsKnown),
            field("arcaneSpellsKnown", &SpellRecord::arcaneSpellsKnown)
        };
    }
    friend bool operator==(const SpellRecord&, const SpellRecord&) = default;
};
static_assert(listsEveryMember<SpellRecord>());

// The classes after the first, and the level-up under way on the worksheet.
struct LaterClasses {
    std::string secondClassName, thirdClassName, fourthClassName;
    int secondClassLevel = 0, thirdClassLevel = 0, fourthClassLevel = 0;
    std::string classLevelsText;
    std::string advancingClassName;
    int advancingClassLevel = 1;
    int hasLeveledUp = 0;
    // The Level Up window's choice, which the Ability Increase window follows: 1 advance a
    // held class, 2 add a class, 0 none.
    int levelUpChoice = 0;
    Abilities abilityIncreaseChoice;
    LevelGain levelGain;
    int toughnessHitPoints = 0;
    int worksheetHitPoints = 0;
    int worksheetHitPointsRolled = 0;  // 1 once "Roll Hitpoints" has rolled in this level-up
    int ranksSpent = 0;
    int ranksSpendable = 0;
    int worksheetMaxRanks = 0;
    Table1<int, 45> worksheetRankOverMax;
    Table1<int, 115> worksheetFeatFlags;
    int featsToAllocate = 0;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("secondClassName", &LaterClasses::secondClassName),
            field("thirdClassName", &LaterClasses::thirdClassName),
            field("fourthClassName", &LaterClasses::fourthClassName),
            field("secondClassLevel", &LaterClasses::secondClassLevel),
            field("thirdClassLevel", &LaterClasses::thirdClassLevel),
            field("fourthClassLevel", &LaterClasses::fourthClassLevel),
            field("classLevelsText", &LaterClasses::classLevelsText),
            field("advancingClassName", &LaterClasses::advancingClassName),
            field("advancingClassLevel", &LaterClasses::advancingClassLevel),
            field("hasLeveledUp", &LaterClasses::hasLeveledUp),
            field("levelUpChoice", &LaterClasses::levelUpChoice),
            field("abilityIncreaseChoice", &LaterClasses::abilityIncreaseChoice),
            field("levelGain", &LaterClasses::levelGain),
            field("toughnessHitPoints", &LaterClasses::toughnessHitPoints),
            field("worksheetHitPoints", &LaterClasses::worksheetHitPoints),
            field("worksheetHitPointsRolled", &LaterClasses::worksheetHitPointsRolled),
            field("ranksSpent", &LaterClasses::ranksSpent),
            field("ranksSpendable", &LaterClasses::ranksSpendable),
            field("worksheetMaxRanks", &LaterClasses::worksheetMaxRanks),
            field("worksheetRankOverMax", &LaterClasses::worksheetRankOverMax),
            field("worksheetFeatFlags", &LaterClasses::worksheetFeatFlags),
            field("featsToAllocate", &LaterClasses::featsToAllocate)
        };
    }
    friend bool operator==(const LaterClasses&, const LaterClasses&) = default;
};
static_assert(listsEveryMember<LaterClasses>());

// How far the steps have come, which character of the run this is, the working folder and
// the DM's restrictions in force.
struct Progress {
    int stepOneDone = 0;
    int stepTwoDone = 0;
    int stepThreeDone = 0;
    int stepFourDone = 0;
    int characterNumber = 1;
    int charactersBegun = 0;
    std::string startDirectory = " ";  // the working folder, recorded at start-up
    DmRestrictions dmRestrictions;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("stepOneDone", &Progress::stepOneDone),
            field("stepTwoDone", &Progress::stepTwoDone),
            field("stepThreeDone", &Progress::stepThreeDone),
            field("stepFourDone", &Progress::stepFourDone),
            field("characterNumber", &Progress::characterNumber),
            field("charactersBegun", &Progress::charactersBegun),
            field("startDirectory", &Progress::startDirectory),
            field("dmRestrictions", &Progress::dmRestrictions)
        };
    }
    friend bool operator==(const Progress&, const Progress&) = default;
};
static_assert(listsEveryMember<Progress>());

// The windows' working values between events: list cursors, the row chosen in a list and
// what it shows, numbers as last typed, the sheet writer's and the generator's positions,
// typed passwords. None of it describes the character.
struct WindowWork {
    // shared list positions
    int categoryRow = 0;
    int itemRow = 0;
    int ownedItemRow = 0;
    int knownEntryRow = 0;
    int entryRow = 0;
    int alignmentRow = 0;
    int selectedRow = 0;
    int scratchResult = 0;

    // Step One and Step Two
    int apparentAge = 0;
    int enteredAge = 0;
    int spinnerValue = 0;
    Abilities previousSpinnerValue;
    Table1<double, 6> typedScores;  // the number last read from each score box, in ability order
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

    // Step Three: the skill, feat, spell and language chosen in a list
    std::string selectedSkillName;
    int selectedSkillClassFlag = 0;
    std::string selectedSkillKeyAbility = "   ";
    Table1<int, 2> skillLookupResult;  // class-skill flag, skill number
    int shownSkillRank = 0;
    int isSkillsTabFilled = 0;
    int selectedFeatCode = 0;
    std::string selectedFeatName;
    int featRequirementsMet = 0;
    int worksheetFeatRow = 0;
    int worksheetFeatKind = 0;  // 0 not stackable, 1 stackable, 2 target specific
    int worksheetFeatRequirementsMet = 0;
    int isFeatsTabFilled = 0;
    std::string selectedSpellName;
    int selectedSpellLevel = 0;
    std::string selectedSpellSchool;
    std::string selectedSpellAllowed;  // "Yes" or "No"
    int worksheetSpellLevel = 0;
    std::string worksheetSpellChoice;
    std::string worksheetKnownSpellChoice;
    int isSpellsTabFilled = 0;
    int languageSelectorOrigin = 0;  // 1 Skill Selection, 2 the worksheet
    int languageAlreadyKnown = 0;

    // Step Four: the weapon, armour and item chosen in a shop's list
    SelectedWeapon selectedWeapon;
    std::string selectedWeaponName = std::string(41, ' ');
    SlotNameCompare slotNameCompare;
    ArmorPiece selectedArmor;
    std::string selectedArmorName;
    ItemData selectedItem;
    int itemQuantityOwned = 0;
    int sellQuantity = 0;
    int silverInCopper = 0;
    int goldInItemCurrency = 0;

    // sheet writer and printing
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

    // random generator
    int generatorLogicIndex = 0;
    int generatorClassIndex = 0;
    int randomPauseIndex = 7;
    int rerollLowTotals = 0;
    int randomProfileWanted = 0;
    int randomWeaponCount = 0;
    int generatedWeaponKind = 0;  // 1 ranged, 2 melee
    std::vector<std::string> bonusLanguageCandidates;
    std::string generatorSkillName;

    // level-up worksheet
    std::vector<std::string> classListScratch;

    // DM password lock
    int letterReplaced = 0;
    // The passwords as last typed: the change window's old and new password (in lower case) and
    // the Enter Password window's password.
    std::string typedOldPassword;
    std::string newPassword;
    std::string enteredPassword;

    // The fields by the names `expect value` reads them.
    static constexpr auto fields() {
        return std::tuple{
            field("categoryRow", &WindowWork::categoryRow),
            field("itemRow", &WindowWork::itemRow),
            field("ownedItemRow", &WindowWork::ownedItemRow),
            field("knownEntryRow", &WindowWork::knownEntryRow),
            field("entryRow", &WindowWork::entryRow),
            field("alignmentRow", &WindowWork::alignmentRow),
            field("selectedRow", &WindowWork::selectedRow),
            field("scratchResult", &WindowWork::scratchResult),

            field("apparentAge", &WindowWork::apparentAge),
            field("enteredAge", &WindowWork::enteredAge),
            field("spinnerValue", &WindowWork::spinnerValue),
            field("previousSpinnerValue", &WindowWork::previousSpinnerValue),
            field("typedScores", &WindowWork::typedScores),
            field("pointPoolLimit", &WindowWork::pointPoolLimit),
            field("pointsSpent", &WindowWork::pointsSpent),
            field("scratchModifier", &WindowWork::scratchModifier),
            field("scratchTotal", &WindowWork::scratchTotal),
            field("abilityCounter", &WindowWork::abilityCounter),
            field("classChosen", &WindowWork::classChosen),
            field("alignmentChosen", &WindowWork::alignmentChosen),
            field("classOption1Chosen", &WindowWork::classOption1Chosen),
            field("classOption2Chosen", &WindowWork::classOption2Chosen),
            field("classOption3Chosen", &WindowWork::classOption3Chosen),
            field("domain1Index", &WindowWork::domain1Index),
            field("domain2Index", &WindowWork::domain2Index),
            field("opposition1Index", &WindowWork::opposition1Index),
            field("opposition2Index", &WindowWork::opposition2Index),
            field("specializationIndex", &WindowWork::specializationIndex),

            field("selectedSkillName", &WindowWork::selectedSkillName),
            field("selectedSkillClassFlag", &WindowWork::selectedSkillClassFlag),
            field("selectedSkillKeyAbility", &WindowWork::selectedSkillKeyAbility),
            field("skillLookupResult", &WindowWork::skillLookupResult),
            field("shownSkillRank", &WindowWork::shownSkillRank),
            field("isSkillsTabFilled", &WindowWork::isSkillsTabFilled),
            field("selectedFeatCode", &WindowWork::selectedFeatCode),
            field("selectedFeatName", &WindowWork::selectedFeatName),
            field("featRequirementsMet", &WindowWork::featRequirementsMet),
            field("worksheetFeatRow", &WindowWork::worksheetFeatRow),
            field("worksheetFeatKind", &WindowWork::worksheetFeatKind),
            field("worksheetFeatRequirementsMet", &WindowWork::worksheetFeatRequirementsMet),
            field("isFeatsTabFilled", &WindowWork::isFeatsTabFilled),
            field("selectedSpellName", &WindowWork::selectedSpellName),
            field("selectedSpellLevel", &WindowWork::selectedSpellLevel),
            field("selectedSpellSchool", &WindowWork::selectedSpellSchool),
            field("selectedSpellAllowed", &WindowWork::selectedSpellAllowed),
            field("worksheetSpellLevel", &WindowWork::worksheetSpellLevel),
            field("worksheetSpellChoice", &WindowWork::worksheetSpellChoice),
            field("worksheetKnownSpellChoice", &WindowWork::worksheetKnownSpellChoice),
            field("isSpellsTabFilled", &WindowWork::isSpellsTabFilled),
            field("languageSelectorOrigin", &WindowWork::languageSelectorOrigin),
            field("languageAlreadyKnown", &WindowWork::languageAlreadyKnown),

            field("selectedWeapon", &WindowWork::selectedWeapon),
            field("selectedWeaponName", &WindowWork::selectedWeaponName),
            field("slotNameCompare", &WindowWork::slotNameCompare),
            field("selectedArmor", &WindowWork::selectedArmor),
            field("selectedArmorName", &WindowWork::selectedArmorName),
            field("selectedItem", &WindowWork::selectedItem),
            field("itemQuantityOwned", &WindowWork::itemQuantityOwned),
            field("sellQuantity", &WindowWork::sellQuantity),
            field("silverInCopper", &WindowWork::silverInCopper),
            field("goldInItemCurrency", &WindowWork::goldInItemCurrency),

            field("wrapCharacter", &WindowWork::wrapCharacter),
            field("printLineY", &WindowWork::printLineY),
            field("itemsOnLine", &WindowWork::itemsOnLine),
            field("itemIndex", &WindowWork::itemIndex),
            field("nextItemIndex", &WindowWork::nextItemIndex),
            field("itemQuantity", &WindowWork::itemQuantity),
            field("languageIndex", &WindowWork::languageIndex),
            field("sheetLineBuffer", &WindowWork::sheetLineBuffer),
            field("printCopyLabel", &WindowWork::printCopyLabel),
            field("sheetPageNames", &WindowWork::sheetPageNames),

            field("generatorLogicIndex", &WindowWork::generatorLogicIndex),
            field("generatorClassIndex", &WindowWork::generatorClassIndex),
            field("randomPauseIndex", &WindowWork::randomPauseIndex),
            field("rerollLowTotals", &WindowWork::rerollLowTotals),
            field("randomProfileWanted", &WindowWork::randomProfileWanted),
            field("randomWeaponCount", &WindowWork::randomWeaponCount),
            field("generatedWeaponKind", &WindowWork::generatedWeaponKind),
            field("bonusLanguageCandidates", &WindowWork::bonusLanguageCandidates),
            field("generatorSkillName", &WindowWork::generatorSkillName),

            field("classListScratch", &WindowWork::classListScratch),

            field("letterReplaced", &WindowWork::letterReplaced),
            field("typedOldPassword", &WindowWork::typedOldPassword),
            field("newPassword", &WindowWork::newPassword),
            field("enteredPassword", &WindowWork::enteredPassword)
        };
    }
    friend bool operator==(const WindowWork&, const WindowWork&) = default;
};
static_assert(listsEveryMember<WindowWork>());

// The character state: the character in its sub-records, and apart from them the windows'
// working values. Handlers reach both through `app.ch` (`app.ch.identity.characterName`,
// `app.ch.work.selectedRow`), because one handler often reads both.
struct CharacterState {
    Identity identity;
    AbilityScores abilities;
    ClassRecord classes;
    CombatValues combat;
    SkillRecord skills;
    FeatRecord feats;
    LanguageRecord languages;
    MoneyAndGear gear;
    SpellRecord spells;
    LaterClasses laterClasses;
    Progress progress;
    RulesRows rulesRows;

    WindowWork work;

    // Every sub-record, the working values last.
    static constexpr auto records() {
        return std::tuple{&CharacterState::identity, &CharacterState::abilities, &CharacterState::classes,
                          &CharacterState::combat,   &CharacterState::skills,    &CharacterState::feats,
                          &CharacterState::languages, &CharacterState::gear,     &CharacterState::spells,
                          &CharacterState::laterClasses, &CharacterState::progress, &CharacterState::rulesRows,
                          &CharacterState::work};
    }

    // Every field of every sub-record, by its own name: the paths carry no sub-record.
    template <class F>
    void forEachField(F&& f) const {
        std::apply([&](auto... record) { (forEachListedField(this->*record, f), ...); }, records());
    }
    friend bool operator==(const CharacterState&, const CharacterState&) = default;
};
static_assert(std::tuple_size_v<decltype(CharacterState::records())> == record_check::memberCount<CharacterState>(),
              "every sub-record of the character state is listed in records()");

// A field of the character state chosen by a table (a bonus a feat raises, the flag of a
// step). A member pointer cannot reach into a sub-record, so `stateField<&CharacterState::combat,
// &CombatValues::initiative>` names it, and `ch->*field` is the field in `ch`.
template <class T>
class StateField {
public:
    using Get = T& (*)(CharacterState&);
    using GetConst = const T& (*)(const CharacterState&);

    constexpr StateField() = default;
    constexpr StateField(std::nullptr_t) {}
    constexpr StateField(Get get, GetConst getConst) : get_(get), getConst_(getConst) {}

    explicit constexpr operator bool() const { return get_ != nullptr; }

    friend T& operator->*(CharacterState& ch, StateField field) { return field.get_(ch); }
    friend const T& operator->*(const CharacterState& ch, StateField field) { return field.getConst_(ch); }

private:
    Get get_ = nullptr;
    GetConst getConst_ = nullptr;
};

namespace state_detail {
template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};
}  // namespace state_detail

template <auto Record, auto Field>
inline constexpr StateField<typename state_detail::MemberOf<decltype(Field)>::Type> stateField{
    [](CharacterState& ch) -> auto& { return ch.*Record.*Field; },
    [](const CharacterState& ch) -> const auto& { return ch.*Record.*Field; }};


// The number of languages held in element 1 of `languagesKnown`, and setting it.
int languageCount(const CharacterState& ch);
void setLanguageCount(CharacterState& ch, int count);

// Gives every field its start value.
void applyStartValues(CharacterState& ch);

// Records `folder` as the working folder in `startDirectory` unless one is recorded already.
void recordStartDirectory(CharacterState& ch, const std::filesystem::path& folder);

}  // namespace qelm
