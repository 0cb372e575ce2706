#pragma once
// The rules tables of the program, built once from the constant data of src/rules and constant
// for the run. The rows a character changes while it is built (its weapon proficiency rows, the
// classes the level-up worksheet still offers it) start from `weaponProficiencyAtStart` and
// `classNamesAtStart` and belong to the character (character/rules_rows.h).

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/table.h"
#include "rules/race_class_identity.h"
#include "rules/rule_counts.h"

namespace qelm {

// Position 1.. of a class in the per-class order; 0 for ClassCode::None.
int classRowNumber(ClassCode classCode);
// Position 1.. of a class name (exact comparison) in the per-class order; 0 when none.
int classRowNumber(std::string_view className);

// One row per class, in the per-class order (kClassOrder).
template <class Row>
struct PerClass {
    std::array<Row, kClassCount> rows{};

    // Row k (1..) in the per-class order.
    Row& byOrder(int k) { return rows[checkedRow(k)]; }
    const Row& byOrder(int k) const { return rows[checkedRow(k)]; }
    // The row of a class, which must be one.
    Row& operator[](ClassCode classCode) { return byOrder(classRowNumber(classCode)); }
    const Row& operator[](ClassCode classCode) const { return byOrder(classRowNumber(classCode)); }
    // The row of a class; nullptr for ClassCode::None.
    Row* byClass(ClassCode classCode) {
        int k = classRowNumber(classCode);
        return k ? &byOrder(k) : nullptr;
    }
    const Row* byClass(ClassCode classCode) const { return const_cast<PerClass*>(this)->byClass(classCode); }
    // The row of a class name ("Barbarian" .. "Wizard", exact); nullptr for any other text.
    Row* byName(std::string_view className) {
        int k = classRowNumber(className);
        return k ? &byOrder(k) : nullptr;
    }
    const Row* byName(std::string_view className) const { return const_cast<PerClass*>(this)->byName(className); }
    friend bool operator==(const PerClass&, const PerClass&) = default;

private:
    static std::size_t checkedRow(int k) {
        if (k < 1 || k > kClassCount) throw std::out_of_range("class row " + std::to_string(k));
        return static_cast<std::size_t>(k - 1);
    }
};

using SkillRow = Table1<int, kSkillCount>;
using WeaponRow = Table1<int, kWeaponCount>;

// The eight equipment catalogues, in the order of the "Item Category" list.
struct EquipmentCatalogue {
    Table1<std::string, 50> adventuring;
    Table1<std::string, 18> classSkillTools;
    Table1<std::string, 12> clothing;
    Table1<std::string, 7> foodDrinkLodging;
    Table1<std::string, 21> mountsRelatedGear;
    Table1<std::string, 9> specialSubstances;
    Table1<std::string, 18> containers;
    Table1<std::string, 6> weaponAmmunition;

    static constexpr int kCount = 8;
    // Catalogue number 1..8 to its entries; empty for any other number.
    std::span<const std::string> list(int number) const;
    friend bool operator==(const EquipmentCatalogue&, const EquipmentCatalogue&) = default;
};

// The bard spells, levels 0 to 6, in three parallel columns.
struct BardSpellList {
    Table1<std::string, kBardSpellCount> name;
    Table1<int, kBardSpellCount> level;
    Table1<std::string, kBardSpellCount> classTag;
    friend bool operator==(const BardSpellList&, const BardSpellList&) = default;
};

// The sorcerer and wizard spells, levels 0 to 9, in three parallel columns.
struct ArcaneSpellList {
    Table1<std::string, kArcaneSpellCount> name;
    Table1<std::string, kArcaneSpellCount> school;
    Table1<int, kArcaneSpellCount> level;
    friend bool operator==(const ArcaneSpellList&, const ArcaneSpellList&) = default;
};

// The lists a first-level caster chooses from, each pair parallel.
struct SpellChoiceLists {
    Table1<std::string, 19> arcaneCantripNames;
    Table1<std::string, 19> arcaneCantripSchools;
    Table1<std::string, 39> arcaneLevel1Names;
    Table1<std::string, 39> arcaneLevel1Schools;
    Table1<std::string, 15> bardCantripNames;
    Table1<std::string, 15> bardCantripSchools;
    friend bool operator==(const SpellChoiceLists&, const SpellChoiceLists&) = default;
};

struct RulesTables {
    Table1<std::string, kSkillCount> skillNames;
    Table1<std::string, kSkillCount> skillKeyAbilities;  // "Str", "Dex", "Con", "Int", "Wis", "Cha"
    PerClass<SkillRow> classSkillFlags;                  // 1 class skill, 0 cross-class
    // The classes the level-up worksheet offers a new character, in its own order (Ranger and
    // Rogue before Paladin).
    std::vector<std::string> classNamesAtStart;
    Table1<std::string, kFeatCount> featNames;
    PerClass<WeaponRow> weaponProficiencyAtStart;  // 1 proficient, as every character starts
    EquipmentCatalogue equipmentCatalogue;
    BardSpellList bardSpellList;
    ArcaneSpellList arcaneSpellList;
    Table1<std::string, kSchoolCount> spellSchools;
    SpellChoiceLists spellChoiceLists;
    Table1<std::string, kUnusualCharacteristicCount> unusualCharacteristics;
    friend bool operator==(const RulesTables&, const RulesTables&) = default;
};

namespace rules_tables {
// The rules tables, built on the first call and constant from then on.
const RulesTables& rulesTables();
}  // namespace rules_tables
using rules_tables::rulesTables;

}  // namespace qelm
