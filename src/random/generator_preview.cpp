// "Character Preview" of the generator window: completes the statistics Generate! leaves
// open and shows the character on the first page of the Character Preview.

#include <cstdio>
#include <string>
#include <string_view>

#include "random/generator_handlers.h"
#include "random/generator_preview.h"
#include "shell/app.h"

namespace qelm {

namespace {

constexpr int kShownSkillSlots = 16;
constexpr int kShownWeaponSlots = 4;

bool hasGoodBaseAttack(char classCode) {
    return classCode == 'f' || classCode == 'p' || classCode == 'r' || classCode == 'b';
}

// Sets the flag of every weapon named like a slot carrying the mark.
void markWeapons(CharacterState& ch, const RulesTables& rules, int WeaponSlot::*mark, WeaponRow& flags) {
    for (const WeaponSlot& slot : ch.weaponSlots) {
        if (slot.*mark != 1) continue;
        for (int j = 1; j <= kWeaponCount; ++j)
            if (rules.weaponNames[j] == slot.name) flags[j] = 1;
    }
}

// The modifier of a key ability by the second letter of its text; nullptr for another text.
const int* keyModifier(const CharacterState& ch, const std::string& keyAbility) {
    if (keyAbility.size() < 2) return nullptr;
    switch (keyAbility[1]) {
        case 't': return &ch.abilityModifiers.str;
        case 'e': return &ch.abilityModifiers.dex;
        case 'o': return &ch.abilityModifiers.con;
        case 'n': return &ch.abilityModifiers.int_;
        case 'i': return &ch.abilityModifiers.wis;
        case 'h': return &ch.abilityModifiers.cha;
        default: return nullptr;
    }
}

// Spells per day of a first-level caster: level 0, level 1 before the bonus, and the total
// the bonus comes from.
struct CasterDay {
    char classCode;
    int level0, level1;
    int Abilities::*casting;  // nullptr: no bonus
};
constexpr CasterDay kCasterDays[] = {
    {'a', 2, 0, nullptr},
    {'c', 3, 2, &Abilities::wis},
    {'d', 3, 1, &Abilities::wis},
    {'s', 5, 3, &Abilities::cha},
    {'w', 3, 1, &Abilities::int_},
};

std::string number(int value) { return std::to_string(value); }

std::string cellName(std::string_view prefix, int k, std::string_view suffix) {
    return std::string(prefix) + std::to_string(k) + std::string(suffix);
}

constexpr std::string_view kAbilityNames[] = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};

}  // namespace

int castingBonus(int total) {
    if (total >= 12 && total <= 19) return 1;
    if (total >= 20 && total <= 27) return 2;
    return 0;
}

void completeGeneratedCharacter(App& app) {
    CharacterState& ch = app.ch;
    ch.meleeAttackBonus = ch.baseAttackBonus + ch.abilityModifiers.str;
    ch.rangedAttackBonus = ch.baseAttackBonus + ch.abilityModifiers.dex;
    ch.fortitudeSave += ch.abilityModifiers.con;
    ch.reflexSave += ch.abilityModifiers.dex;
    ch.willSave += ch.abilityModifiers.wis;

    for (int k = 1; k <= kShownSkillSlots; ++k) {
        SkillSlot& slot = ch.skillSlots[k];
        if (const int* modifier = keyModifier(ch, slot.keyAbility)) slot.abilityModifier = *modifier;
    }
    for (int k = 1; k <= kShownSkillSlots; ++k) {
        SkillSlot& slot = ch.skillSlots[k];
        slot.total = slot.ranks + slot.abilityModifier + 2 * slot.hasFocus;
    }

    for (const CasterDay& day : kCasterDays) {
        if (day.classCode != ch.classCode) continue;
        ch.spellsPerDay.level0 = day.level0;
        ch.spellsPerDay.level1 = day.level1 + (day.casting ? castingBonus(ch.abilityTotals.*day.casting) : 0);
    }
    if (ch.armorClass == 0) ch.armorClass = 10 + ch.abilityModifiers.dex;
    ch.baseAttackBonuses[1] = hasGoodBaseAttack(ch.classCode) ? 1 : 0;
}

void fillPreviewFirstPage(App& app) {
    const CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ui.setText("EditText1211", ch.characterName);
    ui.setText("previewAgeText", number(ch.actualAge));
    ui.setText("previewRaceText", ch.raceName);
    ui.setText("previewClassText", ch.className);
    ui.setText("previewLevelText", number(ch.characterLevel));
    ui.setText("previewAlignmentText", ch.alignment);
    for (int k = 1; k <= 6; ++k) {
        const std::string ability(kAbilityNames[k - 1]);
        ui.setText("preview" + ability + "ScoreText", number(ch.abilityTotals[k]));
        ui.setText("preview" + ability + "ModifierText", number(ch.abilityModifiers[k]));
    }
    ui.setText("previewHitPointsText", number(ch.hitPoints));
    ui.setText("previewArmorClassText", number(ch.armorClass));
    ui.setText("previewInitiativeText", number(ch.initiative));
    ui.setText("previewBaseAttackText", number(ch.baseAttackBonus));

    for (int k = 1; k <= kShownWeaponSlots; ++k) {
        const WeaponSlot& slot = ch.weaponSlots[k];
        const bool used = slot.isUsed == 1;
        char damage[256];
        std::snprintf(damage, sizeof damage, "%s + (%d)", slot.damage.c_str(), slot.damageBonus);
        ui.setText(cellName("previewWeapon", k, "NameText"), used ? slot.name : " ");
        ui.setText(cellName("previewWeapon", k, "AttackText"), used ? number(slot.attackBonus) : " ");
        ui.setText(cellName("previewWeapon", k, "DamageText"), used ? std::string(damage) : " ");
        ui.setText(cellName("previewWeapon", k, "CriticalText"), used ? slot.critical : " ");
    }

    ui.clearList("previewFeatList");
    ui.addItem("previewFeatList", ch.featSlots[1].name);
    for (int k = 2; k <= 10 && k <= ch.featsTaken; ++k) ui.addItem("previewFeatList", ch.featSlots[k].name);

    for (int k = 1; k <= kShownSkillSlots; ++k) {
        const SkillSlot& slot = ch.skillSlots[k];
        const bool used = slot.classSkill != 0;
        ui.setText(cellName("previewSkillRow", k, "NameText"), used ? slot.name : " ");
        ui.setText(cellName("previewSkillRow", k, "AbilityText"), used ? number(slot.abilityModifier) : " ");
        ui.setText(cellName("previewSkillRow", k, "RanksText"), used ? number(slot.points) : " ");
        ui.setText(cellName("previewSkillRow", k, "MiscText"), used && slot.hasFocus == 1 ? "+2" : " ");
        ui.setText(cellName("previewSkillRow", k, "TotalText"), used ? number(slot.total) : " ");
    }

    ui.setText("previewFortitudeText", number(ch.fortitudeSave));
    ui.setText("previewReflexText", number(ch.reflexSave));
    ui.setText("previewWillText", number(ch.willSave));
    std::string specialty = "NA";
    if (ch.classCode == 'w') specialty = ch.specializationSchool;
    if (ch.classCode == 'c') specialty = ch.domainName1 + " / " + ch.domainName2;
    ui.setText("previewSpecialtyText", specialty);
}

void PushButton888_onClick(App& app) {
    CharacterState& ch = app.ch;
    if (ch.raceCode == 'n') {
        ++ch.fortitudeSave;
        ++ch.reflexSave;
        ++ch.willSave;
    }
    markWeapons(ch, app.rules, &WeaponSlot::hasFocus, ch.weaponFocusFlags);
    markWeapons(ch, app.rules, &WeaponSlot::hasFinesse, ch.weaponFinesseFlags);
    app.ui.openWindow("characterPreviewWindow");
    app.ui.closeWindow("randomGeneratorWindow");
    completeGeneratedCharacter(app);
    fillPreviewFirstPage(app);

    if (const SkillRow* row = app.rules.classSkillFlags.byCode(ch.classCode)) {
        ch.characterClassSkills = *row;
        ch.combinedClassSkills = *row;
    }
    for (const FeatSlot& slot : ch.featSlots)
        if (slot.name.size() > 1) ch.featList.push_back(slot.name);
    auto* spellNames = ch.classCode == 'w' || ch.classCode == 's' ? &ch.arcaneSpellsKnown
                       : ch.classCode == 'a'                      ? &ch.bardSpellsKnown
                                                                  : nullptr;
    if (spellNames)
        for (const KnownSpell& spell : ch.knownSpells)
            if (spell.name.size() > 1) spellNames->push_back(spell.name);
}

}  // namespace qelm
