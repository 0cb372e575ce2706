#include "rules/rules_tables.h"

#include <stdexcept>

#include "rules/class_table.h"
#include "rules/equipment.h"
#include "rules/feats.h"
#include "rules/skills.h"
#include "rules/spells.h"
#include "rules/unusual.h"
#include "rules/weapons.h"

namespace qelm {

int classRowNumber(ClassCode classCode) {
    for (int k = 1; k <= kClassCount; ++k)
        if (kClassRows[static_cast<std::size_t>(k - 1)].characterClass == classCode) return k;
    return 0;
}

int classRowNumber(std::string_view className) {
    for (int k = 1; k <= kClassCount; ++k)
        if (kClassNames[k - 1] == className) return k;
    return 0;
}

std::span<const std::string> EquipmentCatalogue::list(int number) const {
    switch (number) {
        case 1: return {adventuring.begin(), adventuring.end()};
        case 2: return {classSkillTools.begin(), classSkillTools.end()};
        case 3: return {clothing.begin(), clothing.end()};
        case 4: return {foodDrinkLodging.begin(), foodDrinkLodging.end()};
        case 5: return {mountsRelatedGear.begin(), mountsRelatedGear.end()};
        case 6: return {specialSubstances.begin(), specialSubstances.end()};
        case 7: return {containers.begin(), containers.end()};
        case 8: return {weaponAmmunition.begin(), weaponAmmunition.end()};
        default: return {};
    }
}

}  // namespace qelm

namespace qelm::rules_tables {

namespace {

// Copies constant texts into a table, which must take exactly that many.
template <std::size_t N, class Source>
void fill(Table1<std::string, N>& table, const Source& source) {
    if (std::size(source) != N) throw std::logic_error("rules table size does not match its data");
    int k = 1;
    for (std::string_view text : source) table[k++] = std::string(text);
}

// Calls f(position, entry) for every entry of a spell list's groups, numbering from 1.
template <class Groups, class F>
int forEachSpell(const Groups& groups, F&& f) {
    int k = 0;
    for (const auto& group : groups)
        for (std::string_view name : group.names) f(++k, group, name);
    return k;
}

void buildSkillAndClassNames(RulesTables& rules) {
    for (int k = 1; k <= kSkillCount; ++k) {
        const SkillEntry& skill = kSkillTable[static_cast<std::size_t>(k - 1)];
        rules.skillNames[k] = std::string(skill.name);
        rules.skillKeyAbilities[k] = std::string(skill.keyAbility);
    }
    rules.classNamesAtStart.assign(kWorksheetClassOrder.begin(), kWorksheetClassOrder.end());
}

void buildClassSkillRows(RulesTables& rules) {
    rules.classSkillFlags = {};
    for (const ClassRow& c : kClassRows) {
        SkillRow& row = rules.classSkillFlags[c.characterClass];
        for (int k = 1; k <= kSkillCount; ++k) row[k] = holdsSkill(c.classSkills, k) ? 1 : 0;
    }
}

void buildProficiencyRows(RulesTables& rules) {
    for (int c = 1; c <= kClassCount; ++c) {
        WeaponRow& row = rules.weaponProficiencyAtStart.byOrder(c);
        const WeaponProficiencyStart& start = kClassRows[static_cast<std::size_t>(c - 1)].weapons;
        row.fill(0);
        for (int w = 1; w <= start.allUpTo; ++w) row[w] = 1;
        for (int w : start.others) row[w] = 1;
    }
}

void buildEquipment(RulesTables& rules) {
    EquipmentCatalogue& e = rules.equipmentCatalogue;
    fill(e.adventuring, kEquipmentCategories[0].entries);
    fill(e.classSkillTools, kEquipmentCategories[1].entries);
    fill(e.clothing, kEquipmentCategories[2].entries);
    fill(e.foodDrinkLodging, kEquipmentCategories[3].entries);
    fill(e.mountsRelatedGear, kEquipmentCategories[4].entries);
    fill(e.specialSubstances, kEquipmentCategories[5].entries);
    fill(e.containers, kEquipmentCategories[6].entries);
    fill(e.weaponAmmunition, kEquipmentCategories[7].entries);
}

void buildSpellLists(RulesTables& rules) {
    BardSpellList& bard = rules.bardSpellList;
    int bardCount = forEachSpell(kBardSpells, [&](int k, const BardSpellLevel& group, std::string_view name) {
        if (k > kBardSpellCount) return;
        bard.name[k] = std::string(name);
        bard.level[k] = group.level;
        bard.classTag[k] = std::string(kBardClassTag);
    });
    ArcaneSpellList& arcane = rules.arcaneSpellList;
    int arcaneCount = forEachSpell(kArcaneSpells, [&](int k, const ArcaneSpellGroup& group, std::string_view name) {
        if (k > kArcaneSpellCount) return;
        arcane.name[k] = std::string(name);
        arcane.school[k] = std::string(group.school);
        arcane.level[k] = group.level;
    });
    if (bardCount != kBardSpellCount || arcaneCount != kArcaneSpellCount)
        throw std::logic_error("spell list size does not match its data");

    // The first-level choice lists: the arcane level 0 and level 1 spells, and the bard
    // level 0 spells but one.
    SpellChoiceLists& choice = rules.spellChoiceLists;
    int cantrips = 0, level1 = 0, bardCantrips = 0;
    for (int k = 1; k <= kArcaneSpellCount; ++k) {
        if (arcane.level[k] == 0) {
            ++cantrips;
            choice.arcaneCantripNames[cantrips] = arcane.name[k];
            choice.arcaneCantripSchools[cantrips] = arcane.school[k];
        } else if (arcane.level[k] == 1) {
            ++level1;
            choice.arcaneLevel1Names[level1] = arcane.name[k];
            choice.arcaneLevel1Schools[level1] = arcane.school[k];
        }
    }
    for (int k = 1; k <= kBardSpellCount; ++k) {
        if (bard.level[k] != 0 || bard.name[k] == kBardCantripLeftOut) continue;
        ++bardCantrips;
        choice.bardCantripNames[bardCantrips] = bard.name[k];
        choice.bardCantripSchools[bardCantrips] = std::string(kBardCantripSchool);
    }
}

RulesTables buildRulesTables() {
    RulesTables rules;
    buildSkillAndClassNames(rules);
    buildClassSkillRows(rules);
    fill(rules.featNames, kFeatNames);
    buildProficiencyRows(rules);
    buildEquipment(rules);
    buildSpellLists(rules);
    fill(rules.spellSchools, kSpellSchools);
    fill(rules.unusualCharacteristics, kUnusualCharacteristics);
    return rules;
}

}  // namespace

const RulesTables& rulesTables() {
    static const RulesTables rules = buildRulesTables();
    return rules;
}

}  // namespace qelm::rules_tables
