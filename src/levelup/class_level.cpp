/*
 * Applies one new class level to the character once a kicker has settled the class and raised the
 * levels. applyLevelAndOpenWorksheet drives the steps in a fixed order: feats and skill points are
 * counted, the worksheet replaces the kicker, the save and attack gains are looked up, an added
 * class also brings its skills and proficiencies, and the attack gains are added before the
 * summary is shown. The steps share the character and session state in App, above all
 * advancingClassName and advancingClassLevel, which must be set beforehand.
 */
#include "levelup/class_level.h"

#include <array>
#include <initializer_list>
#include <string>

#include "app/app.h"
#include "levelup/worksheet_controls.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"

namespace qelm::class_level {

namespace {

bool isOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

}  // namespace

// Row 0 means that nothing is chosen. Row and text are taken together, so that position and name
// describe the same class.
void chooseKickerClass(App& app, std::string_view list) {
    app.session.positions.categoryRow = app.ui.chosenRow(list);
    app.ch.laterClasses.advancingClassName = app.ui.rowText(list, app.session.positions.categoryRow);
}

void doLevelBookkeeping(App& app, LevelKind kind) {
    CharacterState& ch = app.ch;
    // characterLevel already counts the new level: with a setting of 4, a character reaching level
    // 5 may hold 4 + 5 - 1 = 8 ranks in a skill.
    ch.laterClasses.worksheetMaxRanks = app.session.dmRestrictions.maxRanksPerSkill + ch.classes.characterLevel - 1;

    if (isOneOf(ch.classes.characterLevel, {3, 6, 9, 12, 15, 18})) ch.laterClasses.featsToAllocate += 1;
    if (ch.classes.firstClass() == ClassCode::Fighter) {
        bool evenFighterLevel = ch.laterClasses.advancingClassLevel % 2 == 0 &&
                                ch.laterClasses.advancingClassLevel >= 2 && ch.laterClasses.advancingClassLevel <= 20;
        // One bonus feat at most, for an added class or an even class level from 2 to 20. It comes
        // on top of the feat above: character level 6 with class level 4 adds two.
        if (kind == LevelKind::AddedClass || evenFighterLevel) ch.laterClasses.featsToAllocate += 1;
    }

    const ClassRow* c = classRow(ch.laterClasses.advancingClassName);
    app.session.skillPointsLeft = app.session.abilityModifiers.int_ + (c ? c->skillPoints : 0);
    // The floor of 1 comes before the race's points, so those are gained in full: a modifier of -3
    // with 2 class points gives -1, raised to 1, and a race worth 1 makes it 2.
    if (app.session.skillPointsLeft < 1) app.session.skillPointsLeft = 1;
    if (const RaceRow* race = raceRow(ch.identity.race())) app.session.skillPointsLeft += race->skillPointsPerLevel;
    ch.laterClasses.ranksSpendable = ch.laterClasses.ranksSpent + app.session.skillPointsLeft;
}

void applyLevelAndOpenWorksheet(App& app, LevelKind kind, std::string_view kickerWindow) {
    doLevelBookkeeping(app, kind);
    app.ui.closeWindow(kickerWindow);
    app.ui.openWindow(advancementWorksheetWindow);
    workOutLevelGains(app);
    if (kind == LevelKind::AddedClass) {
        mergeClassSkills(app);
        grantClassFeatsAndWeapons(app);
    }
    addAttackGainsAndFillWorksheet(app);
}

void workOutLevelGains(App& app) {
    CharacterState& ch = app.ch;
    const ClassRow* row = classRow(ch.laterClasses.advancingClassName);
    if (!row) {
        // An unknown class gains no attack bonus. Without this reset,
        // addAttackGainsAndFillWorksheet would add the gains left from an earlier level once more.
        ch.laterClasses.levelGain.attackBonuses = AttackGains{};
        return;
    }
    int level = ch.laterClasses.advancingClassLevel;
    ch.laterClasses.levelGain.fortitude = saveGain(row->fortitude, level);
    ch.laterClasses.levelGain.reflex = saveGain(row->reflex, level);
    ch.laterClasses.levelGain.will = saveGain(row->will, level);
    ch.laterClasses.levelGain.attackBonuses = attackGains(row->attack, level);
}

void addAttackGainsAndFillWorksheet(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    // The gains go into the running totals, so this must run once per level; a second call would
    // count them twice. The saves below are shown as this level's gains, not as totals.
    for (int k = 1; k <= 4; ++k) ch.combat.baseAttackBonuses[k] += ch.laterClasses.levelGain.attackBonuses[k];

    auto show = [&](std::string_view control, int value) { ui.setText(control, std::to_string(value)); };
    show(worksheetControls.attackBonus1Text, ch.combat.baseAttackBonuses[1]);
    show(worksheetControls.attackBonus2Text, ch.combat.baseAttackBonuses[2]);
    show(worksheetControls.attackBonus3Text, ch.combat.baseAttackBonuses[3]);
    show(worksheetControls.attackBonus4Text, ch.combat.baseAttackBonuses[4]);
    show(worksheetControls.fortitudeText, ch.laterClasses.levelGain.fortitude);
    show(worksheetControls.reflexText, ch.laterClasses.levelGain.reflex);
    show(worksheetControls.willText, ch.laterClasses.levelGain.will);
    show(worksheetControls.strengthText, app.session.abilityTotals.str);
    show(worksheetControls.dexterityText, app.session.abilityTotals.dex);
    show(worksheetControls.constitutionText, app.session.abilityTotals.con);
    show(worksheetControls.intelligenceText, app.session.abilityTotals.int_);
    show(worksheetControls.wisdomText, app.session.abilityTotals.wis);
    show(worksheetControls.charismaText, app.session.abilityTotals.cha);
    show(worksheetControls.featsAddedText, ch.laterClasses.featsToAllocate);
    show(worksheetControls.skillsAddedText, app.session.skillPointsLeft);
    ui.setText(worksheetControls.class1NameText, ch.classes.className);
    ui.setText(worksheetControls.class2NameText, ch.laterClasses.secondClassName);
    ui.setText(worksheetControls.class3NameText, ch.laterClasses.thirdClassName);
    ui.setText(worksheetControls.class4NameText, ch.laterClasses.fourthClassName);
    show(worksheetControls.featsLeftText, ch.laterClasses.featsToAllocate);
}

void mergeClassSkills(App& app) {
    const SkillRow* row = app.rules.classSkillFlags.byName(app.ch.laterClasses.advancingClassName);
    const SkillRow craftOnly = startClassSkills();
    if (!row) row = &craftOnly;
    // Skills are only switched on here, so the result is a union: a skill that the new class lacks
    // keeps the 1 it had.
    for (int k = 1; k <= kSkillCount; ++k)
        if ((*row)[k] == 1) app.ch.skills.combinedClassSkills[k] = 1;
}

void grantClassFeatsAndWeapons(App& app) {
    CharacterState& ch = app.ch;
    // The class's automatic feats; a Monk's bonus feat and a War cleric's feats are its first
    // level's only. A feat held more than once (taken again on an earlier worksheet) keeps its
    // count.
    if (const ClassRow* c = classRow(ch.classes.firstClass()))
        for (int k = 0; k < c->featCount; ++k) {
            const int feat = c->feats[static_cast<std::size_t>(k)].flag;
            if (ch.feats.featFlags[feat] < 1) ch.feats.featFlags[feat] = 1;
        }
    if (const WeaponRow* row = ch.rulesRows.weaponProficiencyByClass.byClass(ch.classes.firstClass()))
        for (int j = 1; j <= kWeaponCount; ++j)
            if ((*row)[j] == 1) ch.gear.classWeaponProficiency[j] = 1;
}

}  // namespace qelm::class_level
