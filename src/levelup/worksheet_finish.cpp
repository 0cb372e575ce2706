// The end of a level-up: "Roll Hitpoints" on the Basics tab and "Finish Leveling Up", which
// applies the level to the character and writes the class line, the level and the feat list
// into the Character Preview.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/app.h"
#include "character/feat_effects.h"
#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup/worksheet_ranks.h"
#include "rules/class_table.h"
#include "rules/weapon_catalogue.h"
#include "sheet/preview_window.h"

namespace qelm::worksheet_finish {

namespace {

// The die of the level's hit points; a name that is no class rolls a d8.
int hitDie(std::string_view advancingClass) {
    constexpr int kNoClassHitDie = 8;
    const ClassRow* c = classRow(advancingClass);
    return c ? c->hitDie : kNoClassHitDie;
}

// Feats whose line carries their count: "Toughness (2)". A feat held per weapon
// (kPerWeaponFeats) has one line per weapon: "Weapon Focus (Longsword)".
constexpr std::initializer_list<Feat> kCountedFeats = {
    Feat::ExoticWeaponProficiency,  Feat::ExtraTurning, Feat::ImprovedCritical,
    Feat::MartialWeaponProficiency, Feat::SkillFocus,   Feat::SpellFocus,
    Feat::GreaterSpellFocus,        Feat::SpellMastery, Feat::Toughness};

int modifierOf(const Abilities& modifiers, std::string_view keyAbility) {
    static constexpr std::string_view kAbilities[] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    for (int k = 1; k <= 6; ++k)
        if (kAbilities[k - 1] == keyAbility) return modifiers[k];
    return 0;
}

void buildFeatLines(App& app) {
    CharacterState& ch = app.ch;
    for (int i = 1; i <= kFeatCount; ++i) {
        int count = ch.feats.featFlags[i];
        if (count <= 0) continue;
        const std::string& name = app.rules.featNames[i];
        const Feat feat = static_cast<Feat>(i);
        if (std::find(kCountedFeats.begin(), kCountedFeats.end(), feat) != kCountedFeats.end()) {
            ch.feats.featList.push_back(name + " (" + std::to_string(count) + ")");
            continue;
        }
        const PerWeaponFeat* perWeapon = findPerWeaponFeat(feat);
        if (!perWeapon) {
            ch.feats.featList.push_back(name);
            continue;
        }
        const WeaponRow& flags = ch->*(perWeapon->flags);
        for (int j = 1; j <= kWeaponCount; ++j)
            if (flags[j] == 1) ch.feats.featList.push_back(name + " (" + std::string(weaponName(j)) + ")");
    }
}

void buildClassLine(CharacterState& ch) {
    if (ch.classes.classCount < 1 || ch.classes.classCount > 4) return;
    const auto places = classPlaces(ch);
    std::string line;
    for (std::size_t k = 0; k < static_cast<std::size_t>(ch.classes.classCount); ++k) {
        if (k > 0) line += "  ";
        line += *places[k].name + " (" + std::to_string(places[k].level) + ")";
    }
    ch.laterClasses.classLevelsText = line;
}

bool refuseFinish(App& app, std::string_view text) {
    refuse(app, text, "Unable to continue.");
    return false;
}

bool ranksAllocated(App& app) {
    const CharacterState& ch = app.ch;
    if (ch.laterClasses.ranksSpent < ch.laterClasses.ranksSpendable)
        return refuseFinish(app, "You have not allocated all your skill points.");
    if (ch.laterClasses.ranksSpent > ch.laterClasses.ranksSpendable)
        return refuseFinish(app, "You have allocated too many skill ranks.");
    for (int k = 1; k <= kSkillCount; ++k)
        if (ch.laterClasses.worksheetRankOverMax[k] == 1)
            return refuseFinish(app, "You have a skill with too many ranks assigned to it.");
    return true;
}

}  // namespace

void rollHitPoints(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ui.setText(worksheetControls.hitPointsPrevText, std::to_string(ch.combat.hitPoints));
    int roll = app.random.draw(hitDie(ch.laterClasses.advancingClassName));
    ui.setText(worksheetControls.hitPointsRollText, std::to_string(roll));
    int gain = roll + app.session.abilityModifiers.con;
    if (gain < 1) gain = 1;
    ch.laterClasses.worksheetHitPoints = ch.combat.hitPoints + gain;
    ch.laterClasses.worksheetHitPointsRolled = 1;
    ui.setText(worksheetControls.hitPointsCurrentText, std::to_string(ch.laterClasses.worksheetHitPoints));
}

void applySkillRanks(App& app) {
    CharacterState& ch = app.ch;
    for (int k = 1; k <= kSkillCount; ++k) {
        SkillSlot& slot = ch.skills.skillSlots[k];
        slot.name = app.rules.skillNames[k];
        slot.keyAbility = app.rules.skillKeyAbilities[k];
        if (slot.worksheetRanks < 1) {
            // Out of use, the slot still holds its own skill, with nothing spent on it: no
            // earlier points are counted or shown for it later. Its Skill Focus stays.
            slot.isUsed = 0;
            slot.points = slot.ranks = slot.total = 0;
            continue;
        }
        slot.points = slot.worksheetRanks;
        slot.abilityModifier = modifierOf(app.session.abilityModifiers, slot.keyAbility);
        slot.classSkill = ch.skills.characterClassSkills[k] == 1 ? 1 : 0;
        slot.isUsed = 1;
        slot.ranks = slot.classSkill == 1 ? slot.points : slot.points / 2;
        slot.total = slot.ranks + slot.abilityModifier + (slot.hasFocus == 1 ? 2 : 0);
    }
}

void finishLevelingUp(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    recountSkillRanks(app);
    if (!ranksAllocated(app)) return;

    ch.feats.featList.clear();
    // The level's hit points are rolled here when "Roll Hitpoints" was not pressed in this
    // level-up: an earlier level-up's roll, or none, is not this level's.
    if (ch.laterClasses.worksheetHitPointsRolled != 1) rollHitPoints(app);
    ch.combat.hitPoints = ch.laterClasses.worksheetHitPoints + ch.laterClasses.toughnessHitPoints;
    applySkillRanks(app);
    // The worksheet's feat counts are this level-up's only once the Feats tab has copied them.
    if (app.work<WorksheetWork>().isFeatsTabFilled == 1) ch.feats.featFlags = ch.laterClasses.worksheetFeatFlags;
    ch.combat.fortitudeSave += ch.laterClasses.levelGain.fortitude;
    ch.combat.reflexSave += ch.laterClasses.levelGain.reflex;
    ch.combat.willSave += ch.laterClasses.levelGain.will;
    buildFeatLines(app);
    buildClassLine(ch);

    ui.closeWindow(advancementWorksheetWindow);
    ui.setText(characterPreviewControls.classText, ch.laterClasses.classLevelsText);
    ui.setText(characterPreviewControls.levelText, std::to_string(ch.classes.characterLevel));
    ui.clearList(characterPreviewControls.featList);
    ui.addItem(characterPreviewControls.featList, ch.feats.featList);
}

}  // namespace qelm::worksheet_finish
