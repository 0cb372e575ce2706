#include "levelup/class_level.h"

#include <array>
#include <initializer_list>
#include <string>

#include "levelup/progression.h"
#include "app/app.h"

namespace qelm {

namespace {

constexpr std::array<LevelUpClass, 11> kLevelUpClasses = {{
    {"Barbarian", 'b', 4, false},
    {"Bard", 'a', 6, false},
    {"Cleric", 'c', 2, true},
    {"Druid", 'd', 4, false},
    {"Fighter", 'f', 2, false},
    {"Monk", 'm', 4, false},
    {"Ranger", 'r', 6, false},
    {"Rogue", 'g', 8, false},
    {"Paladin", 'p', 2, true},
    {"Sorcerer", 's', 2, false},
    {"Wizard", 'w', 2, false},
}};

// The feats an added class grants, by feat number.
struct ClassGrant {
    char code;
    std::initializer_list<int> feats;
};
// Simple Weapon Proficiency 74, Armor Proficiency (Light) 5, (Medium) 6, (Heavy) 7, Martial
// Weapon Proficiency 44, Shield Proficiency 71, Tower Shield Proficiency 73, Track 83, Scribe
// Scroll 100, the class cluster proficiencies 110 to 114.
const ClassGrant kClassGrants[] = {
    {'b', {74, 5, 6, 44, 71}},
    {'a', {74, 5, 6, 44, 71}},
    {'c', {74, 5, 6, 7, 71}},
    {'d', {110, 111, 71}},
    {'f', {74, 44, 5, 6, 7, 71, 73}},
    {'m', {112}},
    {'p', {74, 44, 5, 6, 7, 71}},
    {'r', {74, 44, 5, 6, 83, 71}},
    {'g', {113, 5}},
    {'s', {74}},
    {'w', {114, 100}},
};

bool isOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

}  // namespace

std::array<ClassPlace, 4> classPlaces(const CharacterState& ch) {
    return {{{&ch.className, ch.firstClassLevel},
             {&ch.secondClassName, ch.secondClassLevel},
             {&ch.thirdClassName, ch.thirdClassLevel},
             {&ch.fourthClassName, ch.fourthClassLevel}}};
}

const LevelUpClass* findLevelUpClass(std::string_view className) {
    for (const LevelUpClass& c : kLevelUpClasses)
        if (c.name == className) return &c;
    return nullptr;
}

void chooseKickerClass(App& app, std::string_view list) {
    app.ch.categoryRow = app.ui.chosenRow(list);
    app.ch.advancingClassName = app.ui.rowText(list, app.ch.categoryRow);
}

void doLevelBookkeeping(App& app, LevelKind kind) {
    CharacterState& ch = app.ch;
    ch.worksheetMaxRanks = ch.dmRestrictions.maxRanksPerSkill + ch.characterLevel - 1;

    if (isOneOf(ch.characterLevel, {3, 6, 9, 12, 15, 18})) ch.featsToAllocate += 1;
    if (ch.classCode == 'f') {
        bool evenFighterLevel = ch.advancingClassLevel % 2 == 0 && ch.advancingClassLevel >= 2 &&
                                ch.advancingClassLevel <= 20;
        if (kind == LevelKind::AddedClass || evenFighterLevel) ch.featsToAllocate += 1;
    }

    const LevelUpClass* c = findLevelUpClass(ch.advancingClassName);
    ch.skillPointsLeft = ch.abilityModifiers.int_ + (c ? c->baseSkillPoints : 0);
    if (ch.skillPointsLeft < 1) ch.skillPointsLeft = 1;
    if (ch.raceCode == 'h') ch.skillPointsLeft += 1;
    ch.ranksSpendable = ch.ranksSpent + ch.skillPointsLeft;
}

void applyLevelAndOpenWorksheet(App& app, LevelKind kind, std::string_view kickerWindow) {
    doLevelBookkeeping(app, kind);
    app.ui.closeWindow(kickerWindow);
    app.ui.openWindow("advancementWorksheetWindow");
    workOutLevelGains(app);
    if (kind == LevelKind::AddedClass) {
        mergeClassSkills(app);
        grantClassFeatsAndWeapons(app);
    }
    addAttackGainsAndFillWorksheet(app);
}

void workOutLevelGains(App& app) {
    CharacterState& ch = app.ch;
    auto row = findClassProgression(ch.advancingClassName);
    if (!row) {
        ch.levelGain.attackBonuses = AttackGains{};
        return;
    }
    int level = ch.advancingClassLevel;
    ch.levelGain.fortitude = saveGain(row->fortitude, level);
    ch.levelGain.reflex = saveGain(row->reflex, level);
    ch.levelGain.will = saveGain(row->will, level);
    ch.levelGain.attackBonuses = attackGains(row->attack, level);
}

void addAttackGainsAndFillWorksheet(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    for (int k = 1; k <= 4; ++k) ch.baseAttackBonuses[k] += ch.levelGain.attackBonuses[k];

    auto show = [&](std::string_view control, int value) { ui.setText(control, std::to_string(value)); };
    show("worksheetAttackBonus1Text", ch.baseAttackBonuses[1]);
    show("worksheetAttackBonus2Text", ch.baseAttackBonuses[2]);
    show("worksheetAttackBonus3Text", ch.baseAttackBonuses[3]);
    show("worksheetAttackBonus4Text", ch.baseAttackBonuses[4]);
    show("worksheetFortitudeText", ch.levelGain.fortitude);
    show("worksheetReflexText", ch.levelGain.reflex);
    show("worksheetWillText", ch.levelGain.will);
    show("worksheetStrengthText", ch.abilityTotals.str);
    show("worksheetDexterityText", ch.abilityTotals.dex);
    show("worksheetConstitutionText", ch.abilityTotals.con);
    show("worksheetIntelligenceText", ch.abilityTotals.int_);
    show("worksheetWisdomText", ch.abilityTotals.wis);
    show("worksheetCharismaText", ch.abilityTotals.cha);
    show("worksheetFeatsAddedText", ch.featsToAllocate);
    show("worksheetSkillsAddedText", ch.skillPointsLeft);
    ui.setText("worksheetClass1NameText", ch.className);
    ui.setText("worksheetClass2NameText", ch.secondClassName);
    ui.setText("worksheetClass3NameText", ch.thirdClassName);
    ui.setText("worksheetClass4NameText", ch.fourthClassName);
    show("worksheetFeatsLeftText", ch.featsToAllocate);
}

void mergeClassSkills(App& app) {
    const SkillRow* row = app.rules.classSkillFlags.byName(app.ch.advancingClassName);
    const SkillRow craftOnly = startClassSkills();
    if (!row) row = &craftOnly;
    for (int k = 1; k <= kSkillCount; ++k)
        if ((*row)[k] == 1) app.ch.combinedClassSkills[k] = 1;
}

void grantClassFeatsAndWeapons(App& app) {
    CharacterState& ch = app.ch;
    for (const ClassGrant& grant : kClassGrants) {
        if (grant.code != ch.classCode) continue;
        // A feat held more than once (taken again on an earlier worksheet) keeps its count.
        for (int feat : grant.feats)
            if (ch.featFlags[feat] < 1) ch.featFlags[feat] = 1;
    }
    if (const WeaponRow* row = app.rules.weaponProficiencyByClass.byCode(ch.classCode))
        for (int j = 1; j <= kWeaponCount; ++j)
            if ((*row)[j] == 1) ch.classWeaponProficiency[j] = 1;
}

}  // namespace qelm
