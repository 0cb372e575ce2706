/*
 * Gives each record that a scenario can check a compile-time list pairing text names with member
 * pointers, so that a path typed in a script can be followed to a C++ member. Three kinds of entry
 * build the lists: `field` adds a name to the path, `base` brings in the names of a base class,
 * and `flat` opens a sub-record without adding its name. A path such as "weaponSlots[k].damage"
 * passes from CharacterState through the flattened gear record to a WeaponSlot and on to its
 * WeaponData base. The working values of the window modules have no common parent record, so a
 * tuple of their types gathers them instead. Each specialization must be declared before code
 * first uses FieldList for that type, or the program is ill-formed without a required diagnostic.
 */
#pragma once
// The fields of the session, the character, the window modules' working values and the rules
// tables by the names `expect value` reads them. The paths carry no sub-record: "characterName", not "identity.characterName".

#include <cctype>
#include <string>
#include <string_view>
#include <tuple>

#include "app/shared_records.h"
#include "character/session.h"
#include "character/state.h"
#include "field_path.h"
#include "levelup/levelup.h"
#include "random/generator_run.h"
#include "rules/rules_tables.h"
#include "settings/password_lock.h"
#include "sheet/printing.h"
#include "sheet/sheet_writer.h"
#include "skill_language/skill_language.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/class_handlers.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"

namespace qelm {

// A partial specialization, so one list serves the record whatever its element type is. The text
// names match the members except for "int": the word is reserved in C++, so the member carries an
// underscore while the path does not. A script writes "int", never "int_".
template <class T>
struct FieldList<AbilityRecord<T>> {
    // Returns a tuple, not an array, because entries for members of different types can have
    // different types themselves. Being constexpr and defined inside the class, it is implicitly
    // inline, so several source files can include this header without clashing definitions. The
    // other list() methods rest on the same two points.
    static constexpr auto list() {
        return std::tuple{field("str", &AbilityRecord<T>::str), field("dex", &AbilityRecord<T>::dex),
                          field("con", &AbilityRecord<T>::con), field("int", &AbilityRecord<T>::int_),
                          field("wis", &AbilityRecord<T>::wis), field("cha", &AbilityRecord<T>::cha)};
    }
};

// Session enters this record with `field`, so its name stays in the path:
// "dmRestrictions.maxRerolls", not "maxRerolls". That keeps these names apart from the session's
// own, and a new restriction needs a line only here.
template <>
struct FieldList<DmRestrictions> {
    // The compiler checks the member pointers but not the text beside them. Renaming a member
    // breaks the build here until the pointer is changed, while an old text name would still
    // compile and go on being the one that scripts must write.
    static constexpr auto list() {
        return std::tuple{field("allowOptionalRaces", &DmRestrictions::allowOptionalRaces),
                          field("extraGold", &DmRestrictions::extraGold),
                          field("customRaceMaxModifier", &DmRestrictions::customRaceMaxModifier),
                          field("abilityMethods", &DmRestrictions::abilityMethods),
                          field("maxRerolls", &DmRestrictions::maxRerolls),
                          field("pointPool", &DmRestrictions::pointPool),
                          field("maxRanksPerSkill", &DmRestrictions::maxRanksPerSkill),
                          field("maxAbilityScore", &DmRestrictions::maxAbilityScore)};
    }
};

// Names such as "isUsed" and "name" recur in the lists of other slot records. They do not clash,
// because a list belongs to one record type and a slot is reached through its own table, as in
// "skillSlots[k].name".
template <>
struct FieldList<SkillSlot> {
    static constexpr auto list() {
        return std::tuple{
            field("isUsed", &SkillSlot::isUsed),         field("name", &SkillSlot::name),
            field("keyAbility", &SkillSlot::keyAbility), field("abilityModifier", &SkillSlot::abilityModifier),
            field("classSkill", &SkillSlot::classSkill), field("points", &SkillSlot::points),
            field("ranks", &SkillSlot::ranks),           field("total", &SkillSlot::total),
            field("hasFocus", &SkillSlot::hasFocus),     field("worksheetRanks", &SkillSlot::worksheetRanks)};
    }
};

// The names divide slot numbers 1 to 16 into four groups of four with no gap or overlap. To check
// the group that holds slot 6, a script reads "slots5to8"; slot 9 already belongs to "slots9to12".
template <>
struct FieldList<SlotPointSums> {
    static constexpr auto list() {
        return std::tuple{field("slots1to4", &SlotPointSums::slots1to4), field("slots5to8", &SlotPointSums::slots5to8),
                          field("slots9to12", &SlotPointSums::slots9to12),
                          field("slots13to16", &SlotPointSums::slots13to16)};
    }
};

// The name and the code are separate members, so a check on one proves nothing about the other. A
// scenario that cares whether they agree has to read both.
template <>
struct FieldList<FeatSlot> {
    static constexpr auto list() { return std::tuple{field("name", &FeatSlot::name), field("code", &FeatSlot::code)}; }
};

// The two feats are numbered members, not a table, so their paths are "feat1" and "feat2" without
// brackets. "isUsed" is listed as well, which lets a script tell an entry in use from one that
// only holds values.
template <>
struct FieldList<KnownSpell> {
    static constexpr auto list() {
        return std::tuple{field("name", &KnownSpell::name),     field("level", &KnownSpell::level),
                          field("school", &KnownSpell::school), field("feat1", &KnownSpell::feat1),
                          field("feat2", &KnownSpell::feat2),   field("isUsed", &KnownSpell::isUsed)};
    }
};

// Only levels 0 and 1 have a member, so there is no path for a higher spell level. The digit is
// part of the name: "spellsPerDay.level1", not an index.
template <>
struct FieldList<SpellsPerDay> {
    static constexpr auto list() {
        return std::tuple{field("level0", &SpellsPerDay::level0), field("level1", &SpellsPerDay::level1)};
    }
};

// This list also reaches WeaponSlot through its `base` entry, so a name added here becomes a path
// of the weapon slots too. It must therefore differ from the six names that WeaponSlot adds
// itself.
template <>
struct FieldList<WeaponData> {
    static constexpr auto list() {
        return std::tuple{field("name", &WeaponData::name),
                          field("damage", &WeaponData::damage),
                          field("critical", &WeaponData::critical),
                          field("damageType", &WeaponData::damageType),
                          field("rangeIncrement", &WeaponData::rangeIncrement),
                          field("price", &WeaponData::price),
                          field("currency", &WeaponData::currency),
                          field("isProficient", &WeaponData::isProficient),
                          field("proficiencyGroup", &WeaponData::proficiencyGroup),
                          field("meleeOrRanged", &WeaponData::meleeOrRanged)};
    }
};

// Extends the weapon's own data with what belongs to an owned weapon. The inherited names sit at
// the same level as the new ones, so a script writes "weaponSlots[k].damage" and
// "weaponSlots[k].damageBonus" alike, with no sign of which class declares the member.
template <>
struct FieldList<WeaponSlot> {
    // The inherited part needs its own `base` entry because in C++ the expression
    // &WeaponSlot::name has the type of a pointer to a member of WeaponData, not of WeaponSlot.
    // Listing the base once also avoids repeating its ten names here.
    static constexpr auto list() {
        return std::tuple{base<WeaponData>(),
                          field("isUsed", &WeaponSlot::isUsed),
                          field("weaponNumber", &WeaponSlot::weaponNumber),
                          field("hasFocus", &WeaponSlot::hasFocus),
                          field("hasFinesse", &WeaponSlot::hasFinesse),
                          field("attackBonus", &WeaponSlot::attackBonus),
                          field("damageBonus", &WeaponSlot::damageBonus)};
    }
};

// Eight separate members stand in for a table, so the number is written into the name:
// "slotNameCompare.slot3", not "slotNameCompare[3]". A ninth slot would need both a new member and
// a new entry.
template <>
struct FieldList<SlotNameCompare> {
    static constexpr auto list() {
        return std::tuple{field("slot1", &SlotNameCompare::slot1), field("slot2", &SlotNameCompare::slot2),
                          field("slot3", &SlotNameCompare::slot3), field("slot4", &SlotNameCompare::slot4),
                          field("slot5", &SlotNameCompare::slot5), field("slot6", &SlotNameCompare::slot6),
                          field("slot7", &SlotNameCompare::slot7), field("slot8", &SlotNameCompare::slot8)};
    }
};

// Shared with ArmorSlot through `base`, so these names must stay different from "equippedAs" and
// "isUsed". A change to a text name here changes the paths of owned armor as well.
template <>
struct FieldList<ArmorPiece> {
    static constexpr auto list() {
        return std::tuple{field("name", &ArmorPiece::name),
                          field("armorBonus", &ArmorPiece::armorBonus),
                          field("maxDex", &ArmorPiece::maxDex),
                          field("checkPenalty", &ArmorPiece::checkPenalty),
                          field("spellFailure", &ArmorPiece::spellFailure),
                          field("weight", &ArmorPiece::weight),
                          field("price", &ArmorPiece::price),
                          field("kind", &ArmorPiece::kind),
                          field("isProficient", &ArmorPiece::isProficient)};
    }
};

// An owned piece of armor: the inherited data first, then the two members the slot adds.
// "equippedAs" and "isUsed" are independent values, so a check that a slot is used does not show
// how the piece is equipped.
template <>
struct FieldList<ArmorSlot> {
    static constexpr auto list() {
        return std::tuple{base<ArmorPiece>(), field("equippedAs", &ArmorSlot::equippedAs),
                          field("isUsed", &ArmorSlot::isUsed)};
    }
};

// "quantity" and "bundleSize" are separate members, and the list does no arithmetic with them. A
// script that checks one reads the stored number as it stands, not a product of the two. These
// names also become paths of PurchasedItem.
template <>
struct FieldList<ItemData> {
    static constexpr auto list() {
        return std::tuple{field("name", &ItemData::name),
                          field("price", &ItemData::price),
                          field("currency", &ItemData::currency),
                          field("weight", &ItemData::weight),
                          field("isAmmunition", &ItemData::isAmmunition),
                          field("ammunitionKind", &ItemData::ammunitionKind),
                          field("bundleSize", &ItemData::bundleSize),
                          field("constantOne", &ItemData::constantOne),
                          field("quantity", &ItemData::quantity)};
    }
};

// Adds a single name to those of ItemData. A member called "isUsed" must not be added to the base
// list, since the inherited names and this one share a level and the path would then have two
// meanings.
template <>
struct FieldList<PurchasedItem> {
    static constexpr auto list() { return std::tuple{base<ItemData>(), field("isUsed", &PurchasedItem::isUsed)}; }
};

// LaterClasses enters this record with `field`, so its values read as "levelGain.fortitude" and
// the like. The prefix separates them from the totals in CombatValues, whose save names end in
// "Save".
template <>
struct FieldList<LevelGain> {
    static constexpr auto list() {
        return std::tuple{field("fortitude", &LevelGain::fortitude), field("reflex", &LevelGain::reflex),
                          field("will", &LevelGain::will), field("attackBonuses", &LevelGain::attackBonuses)};
    }
};

// CharacterState flattens this record, so its names stand at the top level of a path: "raceName",
// not "identity.raceName". A name added here must be unused in the other records that are
// flattened beside it.
template <>
struct FieldList<Identity> {
    // The description has three separate entries: its text, its length and a flag. Reading one
    // does not compute or compare the others, so a scenario that must show they agree checks all
    // three. Nothing in the list notices a member left out of it; such a member simply has no
    // path.
    static constexpr auto list() {
        return std::tuple{field("characterName", &Identity::characterName),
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
                          field("sizeModifier", &Identity::sizeModifier)};
    }
};

// Holds the base scores only. The totals and the modifiers are members of Session, read as
// "abilityTotals" and "abilityModifiers", so a check on a score has to pick the right one of the
// three.
template <>
struct FieldList<AbilityScores> {
    static constexpr auto list() {
        return std::tuple{field("baseScores", &AbilityScores::baseScores),
                          field("rollsRemaining", &AbilityScores::rollsRemaining),
                          field("pointsRemaining", &AbilityScores::pointsRemaining)};
    }
};

// Describes the first class and the values common to the whole character; the second to fourth
// classes are in LaterClasses. Domains and opposition schools carry their number in the name, as
// in "domainCode2", so they take no brackets.
template <>
struct FieldList<ClassRecord> {
    static constexpr auto list() {
        return std::tuple{field("classCode", &ClassRecord::classCode),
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
                          field("oppositionSchool3", &ClassRecord::oppositionSchool3)};
    }
};

// "baseAttackBonus" and "baseAttackBonuses" are both valid paths to different members. Dropping or
// adding the plural ending in a script therefore reads the other value and does not show up as an
// unknown name.
template <>
struct FieldList<CombatValues> {
    static constexpr auto list() {
        return std::tuple{field("hitPoints", &CombatValues::hitPoints),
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
                          field("savesRaised", &CombatValues::savesRaised)};
    }
};

// Points in total, points spent and points for languages are here, but the number left is
// Session's "skillPointsLeft". The list only exposes stored values, so a sum that should balance
// across the two records needs a check for each part.
template <>
struct FieldList<SkillRecord> {
    static constexpr auto list() {
        return std::tuple{field("skillSlots", &SkillRecord::skillSlots),
                          field("skillPointsTotal", &SkillRecord::skillPointsTotal),
                          field("languageSkillPoints", &SkillRecord::languageSkillPoints),
                          field("skillPointsSpent", &SkillRecord::skillPointsSpent),
                          field("slotPointSums", &SkillRecord::slotPointSums),
                          field("characterClassSkills", &SkillRecord::characterClassSkills),
                          field("combinedClassSkills", &SkillRecord::combinedClassSkills)};
    }
};

// The weapon flag tables differ only by prefix and feat name, and the greater feats have tables of
// their own. "weaponFocusFlags" does not cover "greaterWeaponFocusFlags", so a check for the
// greater feat must name the longer path.
template <>
struct FieldList<FeatRecord> {
    // "featsLeft" and "featsToChoose" are read here, while "featsAllowed" belongs to Session. All
    // three are top-level paths, so a script cannot tell from the name which record holds the
    // value.
    static constexpr auto list() {
        return std::tuple{field("featSlots", &FeatRecord::featSlots),
                          field("featsTaken", &FeatRecord::featsTaken),
                          field("featsToChoose", &FeatRecord::featsToChoose),
                          field("featsLeft", &FeatRecord::featsLeft),
                          field("focusApplications", &FeatRecord::focusApplications),
                          field("finesseApplications", &FeatRecord::finesseApplications),
                          field("weaponFeatsCounted", &FeatRecord::weaponFeatsCounted),
                          field("featList", &FeatRecord::featList),
                          field("featFlags", &FeatRecord::featFlags),
                          field("weaponFocusFlags", &FeatRecord::weaponFocusFlags),
                          field("weaponFinesseFlags", &FeatRecord::weaponFinesseFlags),
                          field("weaponSpecializationFlags", &FeatRecord::weaponSpecializationFlags),
                          field("greaterWeaponFocusFlags", &FeatRecord::greaterWeaponFocusFlags),
                          field("greaterWeaponSpecializationFlags", &FeatRecord::greaterWeaponSpecializationFlags)};
    }
};

// "languagesKnown" and "knownLanguageCount" are two stored members, as are "bonusLanguagesLeft"
// and "languagesToPick". Each is read as it stands, so a check on one does not stand in for its
// neighbour.
template <>
struct FieldList<LanguageRecord> {
    static constexpr auto list() {
        return std::tuple{field("languagesKnown", &LanguageRecord::languagesKnown),
                          field("bonusLanguagesLeft", &LanguageRecord::bonusLanguagesLeft),
                          field("intelligenceLanguagesGranted", &LanguageRecord::intelligenceLanguagesGranted),
                          field("bonusLanguagesChosen", &LanguageRecord::bonusLanguagesChosen),
                          field("languagesToPick", &LanguageRecord::languagesToPick),
                          field("knownLanguageFlags", &LanguageRecord::knownLanguageFlags),
                          field("knownLanguageCount", &LanguageRecord::knownLanguageCount)};
    }
};

// Joins the purse, the weapons, the armor and the other goods in one flattened record, so
// "goldPieces" and "weaponSlots" are both top-level paths.
template <>
struct FieldList<MoneyAndGear> {
    // Money is three separate numbers with no entry for their sum. A scenario that follows a
    // purchase has to check gold, silver and copper one by one, since change may be kept in any of
    // them.
    static constexpr auto list() {
        return std::tuple{field("goldPieces", &MoneyAndGear::goldPieces),
                          field("silverPieces", &MoneyAndGear::silverPieces),
                          field("copperPieces", &MoneyAndGear::copperPieces),
                          field("startingGoldRolled", &MoneyAndGear::startingGoldRolled),
                          field("goldRollPressed", &MoneyAndGear::goldRollPressed),
                          field("purchasesFinished", &MoneyAndGear::purchasesFinished),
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
                          field("itemPurchases", &MoneyAndGear::itemPurchases)};
    }
};

// Spells left are kept by level in two members, "spellsLeftLevel0" and "spellsLeftLevel1", whereas
// "spellsPerDay" opens a record of its own and needs a further step, as in "spellsPerDay.level0".
template <>
struct FieldList<SpellRecord> {
    static constexpr auto list() {
        return std::tuple{field("knownSpells", &SpellRecord::knownSpells),
                          field("spellsTaken", &SpellRecord::spellsTaken),
                          field("spellsLeftLevel0", &SpellRecord::spellsLeftLevel0),
                          field("spellsLeftLevel1", &SpellRecord::spellsLeftLevel1),
                          field("intSpellBonus", &SpellRecord::intSpellBonus),
                          field("masteriesAvailable", &SpellRecord::masteriesAvailable),
                          field("quickensAvailable", &SpellRecord::quickensAvailable),
                          field("spellsPerDay", &SpellRecord::spellsPerDay),
                          field("bardSpellsKnown", &SpellRecord::bardSpellsKnown),
                          field("arcaneSpellsKnown", &SpellRecord::arcaneSpellsKnown)};
    }
};

// Numbering starts at the second class because the first is in ClassRecord. The advancing class
// has a name and a level of its own beside the numbered ones, so a check on "advancingClassLevel"
// does not read "secondClassLevel" even when both concern the same class.
template <>
struct FieldList<LaterClasses> {
    // Some worksheet values are kept here with the character and others in WorksheetWork. The
    // prefix "worksheet" alone does not say which record holds a name; both lists have to be
    // searched before a new one is added.
    static constexpr auto list() {
        return std::tuple{field("secondClassName", &LaterClasses::secondClassName),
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
                          field("featsToAllocate", &LaterClasses::featsToAllocate)};
    }
};

// One entry for each of the four steps. They are independent members, so the fourth being done
// does not make the list report the earlier ones as done.
template <>
struct FieldList<Progress> {
    static constexpr auto list() {
        return std::tuple{field("stepOneDone", &Progress::stepOneDone), field("stepTwoDone", &Progress::stepTwoDone),
                          field("stepThreeDone", &Progress::stepThreeDone),
                          field("stepFourDone", &Progress::stepFourDone)};
    }
};

// One row a class, by its name in lower case without blanks ("barbarian", "wizard").
template <class Row>
struct FieldList<PerClass<Row>> {
    // Takes the place of list() for this record: the row names come from a table at run time, so
    // they cannot be written as constant entries. The callback gets each name with a read-only
    // row. It is called once per class, which is why it is used as an ordinary object and not
    // forwarded, since forwarding could move from it on the first call.
    template <class F>
    static void forEachRow(const PerClass<Row>& record, F&& f) {
        // Counts from 1 because byOrder takes a class number from 1 up, while kClassRows is
        // indexed from 0; k = 1 pairs kClassRows[0] with byOrder(1). Only the blank is dropped, so
        // "Two Words" would become "twowords" but a hyphen would stay. The cast to unsigned char
        // is needed because std::tolower is undefined for negative values other than EOF, which a
        // plain char can hold.
        for (int k = 1; k <= kClassCount; ++k) {
            std::string name;
            for (char c : kClassRows[static_cast<std::size_t>(k - 1)].name)
                if (c != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The view points into `name`, which is destroyed at the end of this pass. A callback
            // that wants to keep the class name must copy it into a string before it returns.
            f(std::string_view(name), record.byOrder(k));
        }
    }
};

// Each group of goods is a member of its own, so a path names the group first and there is no
// single list of all goods to search. A new group needs an entry here before a script can read it.
template <>
struct FieldList<EquipmentCatalogue> {
    static constexpr auto list() {
        return std::tuple{field("adventuring", &EquipmentCatalogue::adventuring),
                          field("classSkillTools", &EquipmentCatalogue::classSkillTools),
                          field("clothing", &EquipmentCatalogue::clothing),
                          field("foodDrinkLodging", &EquipmentCatalogue::foodDrinkLodging),
                          field("mountsRelatedGear", &EquipmentCatalogue::mountsRelatedGear),
                          field("specialSubstances", &EquipmentCatalogue::specialSubstances),
                          field("containers", &EquipmentCatalogue::containers),
                          field("weaponAmmunition", &EquipmentCatalogue::weaponAmmunition)};
    }
};

// Has "classTag" where the arcane list has "school", so a path written for one list cannot simply
// be moved to the other by changing its first word.
template <>
struct FieldList<BardSpellList> {
    static constexpr auto list() {
        return std::tuple{field("name", &BardSpellList::name), field("level", &BardSpellList::level),
                          field("classTag", &BardSpellList::classTag)};
    }
};

// Shares "name" and "level" with the bard list, but the two types are unrelated and each needs its
// own specialization. A name added to one does not appear in the other.
template <>
struct FieldList<ArcaneSpellList> {
    static constexpr auto list() {
        return std::tuple{field("name", &ArcaneSpellList::name), field("school", &ArcaneSpellList::school),
                          field("level", &ArcaneSpellList::level)};
    }
};

// Names and schools are separate members for each kind of spell, so checking that a spell is
// listed with the right school takes two paths, such as "bardCantripNames" and
// "bardCantripSchools", read at the same place.
template <>
struct FieldList<SpellChoiceLists> {
    static constexpr auto list() {
        return std::tuple{field("arcaneCantripNames", &SpellChoiceLists::arcaneCantripNames),
                          field("arcaneCantripSchools", &SpellChoiceLists::arcaneCantripSchools),
                          field("arcaneLevel1Names", &SpellChoiceLists::arcaneLevel1Names),
                          field("arcaneLevel1Schools", &SpellChoiceLists::arcaneLevel1Schools),
                          field("bardCantripNames", &SpellChoiceLists::bardCantripNames),
                          field("bardCantripSchools", &SpellChoiceLists::bardCantripSchools)};
    }
};

// The names ending in "AtStart" are not those the character reads: RulesRows offers "classNames"
// and "weaponProficiencyByClass" as members of CharacterState. A check has to choose between the
// two, since they are stored apart and may differ.
template <>
struct FieldList<RulesTables> {
    static constexpr auto list() {
        return std::tuple{field("skillNames", &RulesTables::skillNames),
                          field("skillKeyAbilities", &RulesTables::skillKeyAbilities),
                          field("classSkillFlags", &RulesTables::classSkillFlags),
                          field("classNamesAtStart", &RulesTables::classNamesAtStart),
                          field("featNames", &RulesTables::featNames),
                          field("weaponProficiencyAtStart", &RulesTables::weaponProficiencyAtStart),
                          field("equipmentCatalogue", &RulesTables::equipmentCatalogue),
                          field("bardSpellList", &RulesTables::bardSpellList),
                          field("arcaneSpellList", &RulesTables::arcaneSpellList),
                          field("spellSchools", &RulesTables::spellSchools),
                          field("spellChoiceLists", &RulesTables::spellChoiceLists),
                          field("unusualCharacteristics", &RulesTables::unusualCharacteristics)};
    }
};

// Session flattens this record, so its names are read without "positions" in front: "entryRow",
// "categoryRow". "entryRow" and "knownEntryRow" are different members, as are "itemRow" and
// "ownedItemRow".
template <>
struct FieldList<ListPositions> {
    static constexpr auto list() {
        return std::tuple{field("itemRow", &ListPositions::itemRow),
                          field("ownedItemRow", &ListPositions::ownedItemRow),
                          field("knownEntryRow", &ListPositions::knownEntryRow),
                          field("entryRow", &ListPositions::entryRow),
                          field("alignmentRow", &ListPositions::alignmentRow),
                          field("selectedRow", &ListPositions::selectedRow),
                          field("scratchResult", &ListPositions::scratchResult),
                          field("categoryRow", &ListPositions::categoryRow)};
    }
};

// This is the program's session, qelm::Session. The scenario runner declares a class of the same
// name in qelm::scenario, which hides this one there, so code in that namespace must write
// qelm::Session to reach this list.
template <>
struct FieldList<Session> {
    // Mixes both ways of entering a sub-record. "dmRestrictions" keeps its name in the path,
    // giving "dmRestrictions.pointPool", while `flat` drops "positions", giving plain
    // "selectedRow". Changing one kind of entry to the other would change the paths that scripts
    // have to use.
    static constexpr auto list() {
        return std::tuple{field("startDirectory", &Session::startDirectory),
                          field("dmRestrictions", &Session::dmRestrictions),
                          field("characterNumber", &Session::characterNumber),
                          field("charactersBegun", &Session::charactersBegun),
                          field("abilityTotals", &Session::abilityTotals),
                          field("abilityModifiers", &Session::abilityModifiers),
                          field("scoresGenerated", &Session::scoresGenerated),
                          field("monkBonusFeat", &Session::monkBonusFeat),
                          field("lastEntry", &Session::lastEntry),
                          field("skillPointsLeft", &Session::skillPointsLeft),
                          field("featsAllowed", &Session::featsAllowed),
                          flat(&Session::positions)};
    }
};

// First of the window modules' records. Each has its list here and its type in ModuleWorkRecords
// below; a new record needs both, since neither entry brings about the other. The old, new and
// entered passwords are three separate values.
template <>
struct FieldList<PasswordWork> {
    static constexpr auto list() {
        return std::tuple{
            field("letterReplaced", &PasswordWork::letterReplaced),
            field("typedOldPassword", &PasswordWork::typedOldPassword), field("newPassword", &PasswordWork::newPassword),
            field("enteredPassword", &PasswordWork::enteredPassword), field("unlockedFor", &PasswordWork::unlockedFor)};
    }
};

// Holds indexes and flags, not the texts they may stand for, so a script compares
// "generatorClassIndex" with a number and not with a class name.
template <>
struct FieldList<GeneratorChoices> {
    static constexpr auto list() {
        return std::tuple{field("generatorLogicIndex", &GeneratorChoices::generatorLogicIndex),
                          field("generatorClassIndex", &GeneratorChoices::generatorClassIndex),
                          field("randomPauseIndex", &GeneratorChoices::randomPauseIndex),
                          field("rerollLowTotals", &GeneratorChoices::rerollLowTotals),
                          field("generatedWeaponKind", &GeneratorChoices::generatedWeaponKind)};
    }
};

// Separate from GeneratorChoices although both have generator names. The split is by type only: a
// path does not carry the record's name, so moving a member between the two lists, with its text
// name kept, leaves the path as it was.
template <>
struct FieldList<GeneratorScratch> {
    static constexpr auto list() {
        return std::tuple{field("randomProfileWanted", &GeneratorScratch::randomProfileWanted),
                          field("scratchTotal", &GeneratorScratch::scratchTotal),
                          field("abilityCounter", &GeneratorScratch::abilityCounter),
                          field("randomWeaponCount", &GeneratorScratch::randomWeaponCount),
                          field("bonusLanguageCandidates", &GeneratorScratch::bonusLanguageCandidates),
                          field("generatorSkillName", &GeneratorScratch::generatorSkillName)};
    }
};

// "itemIndex" and "nextItemIndex" are both stored, so a check after printing can read where the
// work stood and where it would go on. The list only reads them; it does not step from one to the
// other.
template <>
struct FieldList<PrintWork> {
    static constexpr auto list() {
        return std::tuple{
            field("wrapCharacter", &PrintWork::wrapCharacter), field("printLineY", &PrintWork::printLineY),
            field("itemsOnLine", &PrintWork::itemsOnLine),     field("itemIndex", &PrintWork::itemIndex),
            field("nextItemIndex", &PrintWork::nextItemIndex), field("itemQuantity", &PrintWork::itemQuantity),
            field("languageIndex", &PrintWork::languageIndex), field("printCopyLabel", &PrintWork::printCopyLabel)};
    }
};

// The names are long enough to tell their owner because paths do not include "SheetWork". A
// shorter name such as "buffer" would be harder to keep unique among the module records.
template <>
struct FieldList<SheetWork> {
    static constexpr auto list() {
        return std::tuple{field("sheetLineBuffer", &SheetWork::sheetLineBuffer),
                          field("sheetPageNames", &SheetWork::sheetPageNames)};
    }
};

// Each of the three tabs has its own "Filled" flag, so a check that the skills tab is filled does
// not cover feats or spells. Other worksheet values, such as "worksheetMaxRanks", are in
// LaterClasses.
template <>
struct FieldList<WorksheetWork> {
    static constexpr auto list() {
        return std::tuple{field("skillLookupResult", &WorksheetWork::skillLookupResult),
                          field("shownSkillRank", &WorksheetWork::shownSkillRank),
                          field("isSkillsTabFilled", &WorksheetWork::isSkillsTabFilled),
                          field("worksheetFeatRow", &WorksheetWork::worksheetFeatRow),
                          field("worksheetFeatKind", &WorksheetWork::worksheetFeatKind),
                          field("worksheetFeatRequirementsMet", &WorksheetWork::worksheetFeatRequirementsMet),
                          field("isFeatsTabFilled", &WorksheetWork::isFeatsTabFilled),
                          field("worksheetSpellLevel", &WorksheetWork::worksheetSpellLevel),
                          field("worksheetSpellChoice", &WorksheetWork::worksheetSpellChoice),
                          field("worksheetKnownSpellChoice", &WorksheetWork::worksheetKnownSpellChoice),
                          field("isSpellsTabFilled", &WorksheetWork::isSpellsTabFilled),
                          field("classListScratch", &WorksheetWork::classListScratch)};
    }
};

// Both names begin with "language", like several in LanguageRecord, but these are working values
// of the selector and not part of the character. "languageAlreadyKnown" does not replace a check
// on "knownLanguageFlags".
template <>
struct FieldList<LanguageSelectorWork> {
    static constexpr auto list() {
        return std::tuple{field("languageSelectorOrigin", &LanguageSelectorWork::languageSelectorOrigin),
                          field("languageAlreadyKnown", &LanguageSelectorWork::languageAlreadyKnown)};
    }
};

// Three ages can be read, each from a different record: "apparentAge" here, "enteredAge" in
// TapestryKeptWork and "actualAge" in Identity. A script must name the one it means.
template <>
struct FieldList<TapestryWork> {
    static constexpr auto list() {
        return std::tuple{field("apparentAge", &TapestryWork::apparentAge),
                          field("tapestryOpened", &TapestryWork::tapestryOpened)};
    }
};

// A record with a single value still needs its own list, because FieldList is chosen by type and
// does not look into the similarly named TapestryWork.
template <>
struct FieldList<TapestryKeptWork> {
    static constexpr auto list() { return std::tuple{field("enteredAge", &TapestryKeptWork::enteredAge)}; }
};

// "pointPoolLimit" and "pointsSpent" belong to this record, while "pointsRemaining" is in
// AbilityScores and "dmRestrictions.pointPool" is in Session. The spinner's present and previous
// values are both kept, so a script can check each side of a change.
template <>
struct FieldList<AbilityScoresKeptWork> {
    static constexpr auto list() {
        return std::tuple{field("spinnerValue", &AbilityScoresKeptWork::spinnerValue),
                          field("previousSpinnerValue", &AbilityScoresKeptWork::previousSpinnerValue),
                          field("typedScores", &AbilityScoresKeptWork::typedScores),
                          field("pointPoolLimit", &AbilityScoresKeptWork::pointPoolLimit),
                          field("pointsSpent", &AbilityScoresKeptWork::pointsSpent)};
    }
};

// Exposes one scratch value. It is distinct from Session's "abilityModifiers", which is the path
// for a check on the modifiers held there.
template <>
struct FieldList<ScoreModifierWork> {
    static constexpr auto list() { return std::tuple{field("scratchModifier", &ScoreModifierWork::scratchModifier)}; }
};

// "classChosen" and "alignmentChosen" are separate, so a scenario can check the step with one
// choice made and the other still open.
template <>
struct FieldList<ClassStepWork> {
    static constexpr auto list() {
        return std::tuple{field("classChosen", &ClassStepWork::classChosen),
                          field("alignmentChosen", &ClassStepWork::alignmentChosen),
                          field("windowOpened", &ClassStepWork::windowOpened)};
    }
};

// There are indexes for two opposition schools, but ClassRecord has three members, up to
// "oppositionSchool3". A check on the third school therefore goes through the class record and has
// no index to read here.
template <>
struct FieldList<ClassOptionsKeptWork> {
    static constexpr auto list() {
        return std::tuple{field("classOption1Chosen", &ClassOptionsKeptWork::classOption1Chosen),
                          field("classOption2Chosen", &ClassOptionsKeptWork::classOption2Chosen),
                          field("classOption3Chosen", &ClassOptionsKeptWork::classOption3Chosen),
                          field("domain1Index", &ClassOptionsKeptWork::domain1Index),
                          field("domain2Index", &ClassOptionsKeptWork::domain2Index),
                          field("opposition1Index", &ClassOptionsKeptWork::opposition1Index),
                          field("opposition2Index", &ClassOptionsKeptWork::opposition2Index),
                          field("specializationIndex", &ClassOptionsKeptWork::specializationIndex)};
    }
};

// The selected skill is spread over two records: its name and key ability here, its class flag in
// SkillWindowKeptWork. A script does not see the split, because all three are read by their bare
// names.
template <>
struct FieldList<SkillWindowWork> {
    static constexpr auto list() {
        return std::tuple{field("selectedSkillName", &SkillWindowWork::selectedSkillName),
                          field("selectedSkillKeyAbility", &SkillWindowWork::selectedSkillKeyAbility)};
    }
};

template <>
struct FieldList<SkillWindowKeptWork> {
    static constexpr auto list() {
        return std::tuple{field("selectedSkillClassFlag", &SkillWindowKeptWork::selectedSkillClassFlag)};
    }
};

// Code and name of the selected feat are stored side by side. After a selection changes, checking
// only "selectedFeatName" would not show whether the code followed it.
template <>
struct FieldList<FeatWindowWork> {
    static constexpr auto list() {
        return std::tuple{field("selectedFeatCode", &FeatWindowWork::selectedFeatCode),
                          field("selectedFeatName", &FeatWindowWork::selectedFeatName)};
    }
};

template <>
struct FieldList<FeatWindowKeptWork> {
    static constexpr auto list() {
        return std::tuple{field("featRequirementsMet", &FeatWindowKeptWork::featRequirementsMet)};
    }
};

// Level, school and the allowed flag are values of their own beside the name. A check that a spell
// may be taken reads "selectedSpellAllowed" and does not follow from its level.
template <>
struct FieldList<SpellChoiceWork> {
    static constexpr auto list() {
        return std::tuple{field("selectedSpellName", &SpellChoiceWork::selectedSpellName),
                          field("selectedSpellLevel", &SpellChoiceWork::selectedSpellLevel),
                          field("selectedSpellSchool", &SpellChoiceWork::selectedSpellSchool),
                          field("selectedSpellAllowed", &SpellChoiceWork::selectedSpellAllowed)};
    }
};

// "selectedWeapon" is unrelated to "selectedWeaponName" in the next record as far as paths go: the
// longer name is a whole member name, not a part of this one.
template <>
struct FieldList<WeaponShopWork> {
    static constexpr auto list() { return std::tuple{field("selectedWeapon", &WeaponShopWork::selectedWeapon)}; }
};

template <>
struct FieldList<WeaponShopKeptWork> {
    static constexpr auto list() {
        return std::tuple{field("selectedWeaponName", &WeaponShopKeptWork::selectedWeaponName)};
    }
};

// The same arrangement as for weapons: the selected armor here and the separately stored
// "selectedArmorName" in the kept record, so a check of one does not cover the other.
template <>
struct FieldList<ArmorShopWork> {
    static constexpr auto list() { return std::tuple{field("selectedArmor", &ArmorShopWork::selectedArmor)}; }
};

template <>
struct FieldList<ArmorShopKeptWork> {
    static constexpr auto list() {
        return std::tuple{field("selectedArmorName", &ArmorShopKeptWork::selectedArmorName)};
    }
};

// Enters SlotNameCompare with `field`, so its eight members need the prefix, as in
// "slotNameCompare.slot1". Flattening it would put names as general as "slot1" among those of the
// other modules.
template <>
struct FieldList<BoughtSlotWork> {
    static constexpr auto list() { return std::tuple{field("slotNameCompare", &BoughtSlotWork::slotNameCompare)}; }
};

// "itemQuantityOwned" is a working value of the shop; the goods a character has are in
// "purchasedItems". A scenario that checks a sale should read the second, since this one is a
// separate copy of a number.
template <>
struct FieldList<EquipmentShopWork> {
    static constexpr auto list() {
        return std::tuple{field("selectedItem", &EquipmentShopWork::selectedItem),
                          field("itemQuantityOwned", &EquipmentShopWork::itemQuantityOwned)};
    }
};

// Keeps intermediate amounts of a sale apart from the purse. "silverInCopper" is not
// "silverPieces", and checking it says nothing of what the character was finally paid.
template <>
struct FieldList<EquipmentShopKeptWork> {
    static constexpr auto list() {
        return std::tuple{field("sellQuantity", &EquipmentShopKeptWork::sellQuantity),
                          field("silverInCopper", &EquipmentShopKeptWork::silverInCopper),
                          field("goldInItemCurrency", &EquipmentShopKeptWork::goldInItemCurrency)};
    }
};

// The window modules' records of working values (`App::work`).
using ModuleWorkRecords =
    std::tuple<PasswordWork, GeneratorChoices, GeneratorScratch, PrintWork, SheetWork, WorksheetWork,
               LanguageSelectorWork, TapestryWork, TapestryKeptWork, AbilityScoresKeptWork, ScoreModifierWork,
               ClassStepWork, ClassOptionsKeptWork, SkillWindowWork, SkillWindowKeptWork, FeatWindowWork,
               FeatWindowKeptWork, SpellChoiceWork, WeaponShopWork, WeaponShopKeptWork, ArmorShopWork,
               ArmorShopKeptWork, BoughtSlotWork, EquipmentShopWork, EquipmentShopKeptWork>;

// Part of CharacterState although its names sound like rules tables, so a path reads the
// character's own "classNames" and not "classNamesAtStart" of RulesTables.
template <>
struct FieldList<RulesRows> {
    static constexpr auto list() {
        return std::tuple{field("weaponProficiencyByClass", &RulesRows::weaponProficiencyByClass),
                          field("classNames", &RulesRows::classNames)};
    }
};

// The weapon names the character being built reads, by the paths "weaponNames[k]".
struct WeaponNameList {
    // Gives the table a member name, and so a path, since a bare table has no member pointer to
    // list. It holds kWeaponCount strings by value, so the object must be filled with names before
    // it is read.
    Table1<std::string, kWeaponCount> weaponNames;
};
template <>
struct FieldList<WeaponNameList> {
    static constexpr auto list() { return std::tuple{field("weaponNames", &WeaponNameList::weaponNames)}; }
};

// The root for character paths. Its twelve sub-records are all flattened and so share one level of
// names; a name used in two of them would make a path ambiguous.
template <>
struct FieldList<CharacterState> {
    // Tracing "goldPieces": no entry here has that name, `flat` opens the gear record without
    // using up any of the path, and MoneyAndGear's list supplies the member. A new sub-record
    // needs a `flat` entry here as well as its own list; with only the list, no path would lead to
    // it from the character.
    static constexpr auto list() {
        return std::tuple{
            flat(&CharacterState::identity),     flat(&CharacterState::abilities), flat(&CharacterState::classes),
            flat(&CharacterState::combat),       flat(&CharacterState::skills),    flat(&CharacterState::feats),
            flat(&CharacterState::languages),    flat(&CharacterState::gear),      flat(&CharacterState::spells),
            flat(&CharacterState::laterClasses), flat(&CharacterState::progress),  flat(&CharacterState::rulesRows)};
    }
};

}  // namespace qelm
