#pragma once
// The character state: the one record of the character being built. Every member initialiser
// is the field's start value; a field the program always sets before reading it starts at 0
// or empty.
//
// Conventions: numbers are int (double where fractions occur), flags are int 0/1, codes are
// the letter as a char ('z' none), texts std::string; lists are numbered from 1.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/rules_rows.h"
#include "common/table.h"
#include "rules/race_class_identity.h"
#include "rules/rules_tables.h"

namespace qelm {

// Six values in ability order: Strength, Dexterity, Constitution, Intelligence, Wisdom,
// Charisma. `int_` is the Intelligence value.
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
    friend bool operator==(const AbilityRecord&, const AbilityRecord&) = default;
};
using Abilities = AbilityRecord<int>;

// The eight values of the DM restrictions file held in memory. Each field's line of the file,
// its meaning, its default and the control that sets it are one row of kRestrictionRows
// (settings/dm_restrictions.h); the start values here are the character state's own.
struct DmRestrictions {
    int allowOptionalRaces = 0;
    int extraGold = 0;
    int customRaceMaxModifier = 0;
    int abilityMethods = 0;
    int maxRerolls = 0;
    int pointPool = 0;
    int maxRanksPerSkill = 4;
    int maxAbilityScore = 0;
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
    friend bool operator==(const SkillSlot&, const SkillSlot&) = default;
};

// Partial sums of the points of the Skill Selection rows 1-4, 5-8, 9-12 and 13-16.
struct SlotPointSums {
    int slots1to4 = 0, slots5to8 = 0, slots9to12 = 0, slots13to16 = 0;
    friend bool operator==(const SlotPointSums&, const SlotPointSums&) = default;
};

struct FeatSlot {
    std::string name = " ";  // a single blank marks an empty slot
    int code = 0;            // position in the Feats window's list; 99 an automatic feat; 0 empty
    friend bool operator==(const FeatSlot&, const FeatSlot&) = default;
};

struct KnownSpell {
    std::string name = " ";
    int level = 0;
    std::string school;  // a school, or "Cantrip" or "Bard"
    std::string feat1 = "            ";
    std::string feat2 = "            ";
    int isUsed = 0;
    friend bool operator==(const KnownSpell&, const KnownSpell&) = default;
};

struct SpellsPerDay {
    int level0 = 0, level1 = 0;
    friend bool operator==(const SpellsPerDay&, const SpellsPerDay&) = default;
};

// A weapon as the weapon shop sells it: the one chosen in the shop's list, and the fields
// every weapon slot copies from it when the weapon is bought.
struct WeaponData {
    std::string name = "   ";
    std::string damage = "   ";  // small/medium, "$" marks subdual damage
    std::string critical;
    std::string damageType;  // B, P, S, C, D or O
    int rangeIncrement = 0;  // feet; 0 melee
    int price = 0;           // in `currency`
    int currency = 0;        // 2 gold, 3 silver
    int isProficient = 0;
    int proficiencyGroup = 0;
    int meleeOrRanged = 0;  // 1 melee, 2 ranged
    friend bool operator==(const WeaponData&, const WeaponData&) = default;
};

struct WeaponSlot : WeaponData {
    int isUsed = 0;
    int weaponNumber = 0;  // 1 to 68, the index of `weaponNames`; 0 while the slot is empty
    int hasFocus = 0;
    int hasFinesse = 0;
    int attackBonus = 0;
    int damageBonus = 0;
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
    friend bool operator==(const SlotNameCompare&, const SlotNameCompare&) = default;
};

// An armour piece: the one chosen in the armour shop, and the fields every armour slot shares.
struct ArmorPiece {
    std::string name;
    int armorBonus = 0;
    int maxDex = 0;
    int checkPenalty = 0;   // positive
    int spellFailure = 0;   // percent
    int weight = 0;         // pounds
    int price = 0;          // gold pieces
    char kind = 'z';        // a armour, s shield, e extra, z none
    int isProficient = 99;  // 1 yes, 0 no, 99 not applicable
    friend bool operator==(const ArmorPiece&, const ArmorPiece&) = default;
};

struct ArmorSlot : ArmorPiece {
    int equippedAs = 0;  // 0 not equipped, 1 primary armour, 2 primary shield
    int isUsed = 0;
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
    friend bool operator==(const ItemData&, const ItemData&) = default;
};

struct PurchasedItem : ItemData {
    int isUsed = 0;
    friend bool operator==(const PurchasedItem&, const PurchasedItem&) = default;
};

// Save and attack increases of a new class level on the level-up worksheet.
struct LevelGain {
    int fortitude = 0, reflex = 0, will = 0;
    Table1<int, 4> attackBonuses;
    friend bool operator==(const LevelGain&, const LevelGain&) = default;
};

constexpr Table1<std::string, 5> startRacialTraits() { return {" ", " ", " ", " ", ""}; }
constexpr Table1<std::string, 31> startLanguagesKnown() {
    Table1<std::string, 31> list;
    list[1] = "0";
    return list;
}
// An empty weapon record with a blank damage type.
inline WeaponData startSelectedWeapon() { return {"   ", "   ", "", " ", 0, 0, 0, 0, 0, 0}; }
constexpr SkillRow startClassSkills() {
    SkillRow row;
    row[6] = 1;  // Craft is a class skill of every class
    return row;
}

// The character is kept in sub-records by subject. No two of them have a field of the same name.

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
    char raceCode = 'z';  // the race's letter (letterOf); read it as race()
    std::string raceName;
    Table1<std::string, 5> racialTraits = startRacialTraits();
    Abilities racialAdjustments;
    int sizeModifier = 0;
    // The race the stored letter names (Race::None for none or a letter of no race).
    Race race() const { return raceOfLetter(raceCode); }
    friend bool operator==(const Identity&, const Identity&) = default;
};

// The ability scores and how they were generated.
struct AbilityScores {
    Abilities baseScores;
    int rollsRemaining = 0;
    int pointsRemaining = 0;
    friend bool operator==(const AbilityScores&, const AbilityScores&) = default;
};

// The first class, the character's level, and what the class chose: domains, school.
struct ClassRecord {
    char classCode = 'z';  // the class's letter (letterOf); read it as firstClass()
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
    // The class the stored letter names (ClassCode::None for none or a letter of no class).
    ClassCode firstClass() const { return classOfLetter(classCode); }
    friend bool operator==(const ClassRecord&, const ClassRecord&) = default;
};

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
    friend bool operator==(const CombatValues&, const CombatValues&) = default;
};

// The skills taken, their points, and which skills are class skills.
struct SkillRecord {
    Table1<SkillSlot, 44> skillSlots;
    int skillPointsTotal = 0;
    int languageSkillPoints = 0;
    int skillPointsSpent = 0;
    SlotPointSums slotPointSums;
    SkillRow characterClassSkills = startClassSkills();
    SkillRow combinedClassSkills = startClassSkills();
    friend bool operator==(const SkillRecord&, const SkillRecord&) = default;
};

// The feats taken and still to take, and the weapons the weapon feats apply to.
struct FeatRecord {
    Table1<FeatSlot, 10> featSlots;
    int featsTaken = 0;
    int featsToChoose = 0;
    int featsLeft = 0;
    int focusApplications = 0;
    int finesseApplications = 0;
    int weaponFeatsCounted = 0;  // 1 once the Weapon Focus and Finesse feats are in the two counts above
    std::vector<std::string> featList;
    Table1<int, 115> featFlags;  // by feat number; 115 belongs to no feat
    WeaponRow weaponFocusFlags;
    WeaponRow weaponFinesseFlags;
    WeaponRow weaponSpecializationFlags;
    WeaponRow greaterWeaponFocusFlags;
    WeaponRow greaterWeaponSpecializationFlags;
    friend bool operator==(const FeatRecord&, const FeatRecord&) = default;
};

// The languages known and still to learn.
struct LanguageRecord {
    // Element 1 is the number n of languages, as text; elements 2 to n + 1 their names.
    Table1<std::string, 31> languagesKnown = startLanguagesKnown();
    int bonusLanguagesLeft = 0;
    int intelligenceLanguagesGranted = 0;  // 1 once "Pick Feat(s)" has granted the Intelligence bonus
    int bonusLanguagesChosen = 0;          // 1 once "Finished" of Choose Bonus Languages stored them
    int languagesToPick = 0;
    Table1<int, 30> knownLanguageFlags;
    int knownLanguageCount = 0;
    friend bool operator==(const LanguageRecord&, const LanguageRecord&) = default;
};

// Money, and the weapons, armour and items bought.
struct MoneyAndGear {
    int goldPieces = 0, silverPieces = 0, copperPieces = 0;
    int startingGoldRolled = 0;
    int goldRollPressed = 0;
    int purchasesFinished = 0;  // 1 once the Purchase Menu's "Finished" closed Step Four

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
    friend bool operator==(const MoneyAndGear&, const MoneyAndGear&) = default;
};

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
    friend bool operator==(const SpellRecord&, const SpellRecord&) = default;
};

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
    friend bool operator==(const LaterClasses&, const LaterClasses&) = default;
};

// How far the steps have come.
struct Progress {
    int stepOneDone = 0;
    int stepTwoDone = 0;
    int stepThreeDone = 0;
    int stepFourDone = 0;
    friend bool operator==(const Progress&, const Progress&) = default;
};

// The character being built, in its sub-records. New Character replaces it whole; what the
// run keeps from one character to the next is in the session (`session.h`), and the windows'
// working values belong to their modules (`App::work`). Handlers reach it through `app.ch`
// (`app.ch.identity.characterName`).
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
    friend bool operator==(const CharacterState&, const CharacterState&) = default;
};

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
    [](CharacterState & ch) -> auto& {return ch.*Record.*Field;
}  // namespace qelm
, [](const CharacterState& ch) -> const auto& { return ch.*Record.*Field; }
}
;

// The number of languages held in element 1 of `languagesKnown`, and setting it.
int languageCount(const CharacterState& ch);
void setLanguageCount(CharacterState& ch, int count);

// The character's four class places, first to fourth: the class name (empty where none is
// held) and the level in it.
struct ClassPlace {
    const std::string* name;
    int level;
};
std::array<ClassPlace, 4> classPlaces(const CharacterState& ch);

}  // namespace qelm
