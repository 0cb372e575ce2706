/*
 * Turns the choices of the earlier steps into the finished numbers of a character and shows them
 * in the Character Preview. beginStepFive drives it: it stops with a message unless step four is
 * done, then derives, fills the window and rebuilds the name lists. The stages share only the
 * CharacterState, so deriving has to come before filling, which reads the results back from it.
 * Step Five can be run again, and the savesRaised mark keeps the additions to the saves from being
 * made twice.
 */
#include "sheet/final_statistics.h"

#include <array>
#include <string>

#include "sheet/preview_names.h"
#include "sheet/preview_window.h"
#include "sheet/text_format.h"
#include "app/app.h"
#include "rules/class_table.h"

namespace qelm {

namespace {

// Spells per day of the casting classes: the ability whose total gives the level-1 bonus
// (0 none, else 1 Strength .. 6 Charisma), the level-0 spells and the level-1 base.
struct CasterSpells {
    char classCode;
    int castingAbility;
    int level0, level1;
};
constexpr int kWisdom = 5, kIntelligence = 4, kCharisma = 6;
constexpr CasterSpells kCasterSpells[] = {
    {'a', 0, 2, 0}, {'c', kWisdom, 3, 2}, {'d', kWisdom, 3, 1}, {'s', kCharisma, 5, 3}, {'w', kIntelligence, 3, 1},
};

// The level-1 bonus spell of a casting total: 1 from 12, one more every 8 points.
int bonusSpells(int castingTotal) { return castingTotal < 12 ? 0 : (castingTotal - 4) / 8; }

// The key ability of a skill slot by the second letter of its text ("Str", "Dex", ...): the
// ability's number, 0 for anything else.
int keyAbilityNumber(const std::string& keyAbility) {
    // A text with no second letter gives 0, which the caller takes as no known ability.
    if (keyAbility.size() < 2) return 0;
    // The second letters tell all six abilities apart, where the first would not: Con and Cha
    // share a C. The position plus one is the ability's number, so "Dex" finds 'e' at 1 and gives
    // 2. The match is by exact case, so "DEX" gives 0.
    constexpr std::string_view kSecondLetters = "teonih";  // Str Dex Con Int Wis Cha
    auto k = kSecondLetters.find(keyAbility[1]);
    return k == std::string_view::npos ? 0 : static_cast<int>(k) + 1;
}

// The marks go by the weapon number each slot got when it was filled, not by its name: the
// shop sells some weapons under other names than the weapon table's ("Shortsword").
void markWeapons(CharacterState& ch) {
    // The flag to test is passed as a pointer to a member, so one loop serves both focus and
    // finesse. The weapon number is checked against 1 to kWeaponCount before it is used as an
    // index, which leaves out slots with no weapon of the table.
    auto mark = [&](int WeaponSlot::*flag, WeaponRow& marks) {
        for (const WeaponSlot& slot : ch.gear.weaponSlots)
            if (slot.*flag == 1 && slot.weaponNumber >= 1 && slot.weaponNumber <= kWeaponCount)
                marks[slot.weaponNumber] = 1;
    };
    mark(&WeaponSlot::hasFocus, ch.feats.weaponFocusFlags);
    mark(&WeaponSlot::hasFinesse, ch.feats.weaponFinesseFlags);
}

// Adds to the saves instead of setting them, so a second call would count the class base and the
// ability modifiers twice. deriveFinalStatistics calls it only while savesRaised is 0.
void raiseSaves(CharacterState& ch) {
    // The class's base saves at first level; a code of no class has none.
    if (const ClassRules* c = findClassRules(ch.classes.classCode)) {
        ch.combat.fortitudeSave += levelOneSave(c->fortitude);
        ch.combat.reflexSave += levelOneSave(c->reflex);
        ch.combat.willSave += levelOneSave(c->will);
    }
    ch.combat.fortitudeSave += ch.abilities.abilityModifiers.con;
    ch.combat.reflexSave += ch.abilities.abilityModifiers.dex;
    ch.combat.willSave += ch.abilities.abilityModifiers.wis;
}

// The number goes into the character's scratchResult; 0 is left for a value outside the four
// cases.
int answerCode(tk::Answer answer) {
    switch (answer) {
        case tk::Answer::Ok: return 1;
        case tk::Answer::Cancel: return 2;
        case tk::Answer::Yes: return 6;
        case tk::Answer::No: return 7;
    }
    return 0;
}

std::string number(int value) { return std::to_string(value); }

void fillWeaponRows(App& app) {
    using preview::WeaponCell;
    // Rows and slots both count from 1. An unused slot writes a blank to each cell, so nothing of
    // an earlier fill stays on show.
    for (int k = 1; k <= preview::kWeaponRows; ++k) {
        const WeaponSlot& w = app.ch.gear.weaponSlots[k];
        const bool used = w.isUsed == 1;
        app.ui.setText(preview::weaponCell(k, WeaponCell::Name), used ? w.name : " ");
        app.ui.setText(preview::weaponCell(k, WeaponCell::Attack), used ? number(w.attackBonus) : " ");
        // Damage "1d8" with a bonus of 2 reads "1d8 + (2)".
        app.ui.setText(preview::weaponCell(k, WeaponCell::Damage),
                       used ? fill("%s + (%d)", {w.damage, w.damageBonus}) : " ");
        app.ui.setText(preview::weaponCell(k, WeaponCell::Critical), used ? w.critical : " ");
    }
}

void fillSkillRows(App& app) {
    using preview::SkillCell;
    for (int r = 1; r <= preview::kSkillRows; ++r) {
        const SkillSlot& s = app.ch.skills.skillSlots[r];
        const bool used = s.classSkill != 0;
        app.ui.setText(preview::skillCell(r, SkillCell::Name), used ? s.name : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Ability), used ? number(s.abilityModifier) : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Ranks), used ? number(s.points) : " ");
        // The same +2 that deriveFinalStatistics adds to the total of a slot with focus, so the
        // two must change together.
        app.ui.setText(preview::skillCell(r, SkillCell::Misc), used && s.hasFocus == 1 ? "+2" : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Total), used ? number(s.total) : " ");
    }
}

std::string specialty(const CharacterState& ch) {
    if (ch.classes.classCode == 'w') return ch.classes.specializationSchool;
    if (ch.classes.classCode == 'c') return fill("%s / %s", {ch.classes.domainName1, ch.classes.domainName2});
    return "NA";
}

constexpr const CharacterPreviewControls& ctl = characterPreviewControls;
// Both tables follow the order of the ability numbers, Strength first, so ability k is found at
// index k - 1.
constexpr std::array<std::string_view, 6> kScoreCells = {ctl.strengthScoreText,     ctl.dexterityScoreText,
                                                         ctl.constitutionScoreText, ctl.intelligenceScoreText,
                                                         ctl.wisdomScoreText,       ctl.charismaScoreText};
constexpr std::array<std::string_view, 6> kModifierCells = {ctl.strengthModifierText,     ctl.dexterityModifierText,
                                                            ctl.constitutionModifierText, ctl.intelligenceModifierText,
                                                            ctl.wisdomModifierText,       ctl.charismaModifierText};

}  // namespace

void setSpellsPerDay(CharacterState& ch) {
    for (const CasterSpells& caster : kCasterSpells) {
        if (caster.classCode != ch.classes.classCode) continue;
        // An ability of 0 means no bonus spells, and the test also keeps 0 from being used as an
        // index. A wizard with an Intelligence total of 20 gets (20 - 4) / 8 = 2 on top of the
        // base of 1, so 3.
        const int bonus = caster.castingAbility ? bonusSpells(ch.abilities.abilityTotals[caster.castingAbility]) : 0;
        ch.spells.spellsPerDay.level0 = caster.level0;
        ch.spells.spellsPerDay.level1 = caster.level1 + bonus;
    }
}

void deriveFinalStatistics(CharacterState& ch) {
    markWeapons(ch);

    ch.combat.meleeAttackBonus = ch.combat.baseAttackBonus + ch.abilities.abilityModifiers.str;
    ch.combat.rangedAttackBonus = ch.combat.baseAttackBonus + ch.abilities.abilityModifiers.dex;

    // The saves are raised on the character's first Step Five only.
    const bool raise = ch.combat.savesRaised == 0;
    // The answer is held in `raise` because the race bonus further down needs it too, and
    // savesRaised is set only after both.
    if (raise) raiseSaves(ch);

    for (int k = 1; k <= 16; ++k) {
        SkillSlot& s = ch.skills.skillSlots[k];
        // A slot whose key ability is not recognised keeps the modifier it already has. This loop
        // must be done before the totals are added up, since they read the modifier.
        if (int ability = keyAbilityNumber(s.keyAbility)) s.abilityModifier = ch.abilities.abilityModifiers[ability];
    }
    for (int k = 1; k <= 16; ++k) {
        SkillSlot& s = ch.skills.skillSlots[k];
        // With 4 ranks, a modifier of 2 and focus the total is 8. It is computed afresh from its
        // parts, so running it again does not add up.
        s.total = s.ranks + s.abilityModifier + (s.hasFocus == 1 ? 2 : 0);
    }

    setSpellsPerDay(ch);

    // Zero stands for an armour class not set yet, and a value from an earlier step is kept. With
    // a Dexterity modifier of 2 the default is 12.
    if (ch.combat.armorClass == 0) ch.combat.armorClass = 10 + ch.abilities.abilityModifiers.dex;
    // This race's extra point on each save falls under the same once-only rule as the class and
    // ability parts.
    if (raise && ch.identity.raceCode == 'n') {
        ch.combat.fortitudeSave += 1;
        ch.combat.reflexSave += 1;
        ch.combat.willSave += 1;
    }
    ch.combat.savesRaised = 1;

    ch.combat.baseAttackBonuses[1] = levelOneBaseAttack(ch.classes.classCode);
}

void fillCharacterPreview(App& app) {
    const CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ui.openWindow("characterPreviewWindow");

    ui.setText(characterPreviewControls.nameBox, ch.identity.characterName);  // its change handler stores the name again
    ui.setText(characterPreviewControls.ageText, number(ch.identity.actualAge));
    ui.setText(characterPreviewControls.raceText, ch.identity.raceName);
    ui.setText(characterPreviewControls.classText, ch.classes.className);
    ui.setText(characterPreviewControls.levelText, number(ch.classes.characterLevel));
    ui.setText(characterPreviewControls.alignmentText, ch.identity.alignment);

    for (int k = 1; k <= 6; ++k) {
        ui.setText(kScoreCells[static_cast<std::size_t>(k - 1)], number(ch.abilities.abilityTotals[k]));
        ui.setText(kModifierCells[static_cast<std::size_t>(k - 1)], number(ch.abilities.abilityModifiers[k]));
    }

    ui.setText(characterPreviewControls.hitPointsText, number(ch.combat.hitPoints));
    ui.setText(characterPreviewControls.armorClassText, number(ch.combat.armorClass));
    ui.setText(characterPreviewControls.initiativeText, number(ch.combat.initiative));
    ui.setText(characterPreviewControls.baseAttackText, number(ch.combat.baseAttackBonus));

    fillWeaponRows(app);

    ui.clearList(characterPreviewControls.featList);
    // The first feat slot is listed whatever the count says; the others follow up to featsTaken,
    // and no further than slot 10. With 3 feats taken the list shows slots 1, 2 and 3.
    ui.addItem(characterPreviewControls.featList, ch.feats.featSlots[1].name);
    for (int k = 2; k <= 10 && k <= ch.feats.featsTaken; ++k) ui.addItem(characterPreviewControls.featList, ch.feats.featSlots[k].name);

    fillSkillRows(app);

    ui.setText(characterPreviewControls.fortitudeText, number(ch.combat.fortitudeSave));
    ui.setText(characterPreviewControls.reflexText, number(ch.combat.reflexSave));
    ui.setText(characterPreviewControls.willText, number(ch.combat.willSave));
    ui.setText(characterPreviewControls.specialtyText, specialty(ch));
}

void rebuildFeatList(CharacterState& ch) {
    ch.feats.featList.clear();
    // Goes by the names and not by featsTaken: an empty name or a single character, such as a lone
    // blank, counts as an unused slot.
    for (const FeatSlot& slot : ch.feats.featSlots)
        if (slot.name.size() > 1) ch.feats.featList.push_back(slot.name);
}

void rebuildKnownSpellNames(CharacterState& ch) {
    std::vector<std::string>* names = nullptr;
    if (ch.classes.classCode == 'w' || ch.classes.classCode == 's') names = &ch.spells.arcaneSpellsKnown;
    else if (ch.classes.classCode == 'a') names = &ch.spells.bardSpellsKnown;
    // Classes without such a list leave here with both lists untouched.
    if (!names) return;
    // Emptied first, so that running Step Five again does not list the spells twice.
    names->clear();
    for (const KnownSpell& spell : ch.spells.knownSpells)
        if (spell.name.size() > 1) names->push_back(spell.name);
}

void beginStepFive(App& app) {
    CharacterState& ch = app.ch;
    // Until step four is done nothing is derived or opened; only the answer to the message is
    // recorded.
    if (ch.progress.stepFourDone == 0) {
        ch.work.scratchResult = answerCode(app.ui.messageBox("You must complete the steps in order!",
                                                        "Unable to Prepare Character Sheet", tk::Buttons::OkCancel));
        return;
    }
    deriveFinalStatistics(ch);
    fillCharacterPreview(app);
    rebuildKnownSpellNames(ch);
    rebuildFeatList(ch);
}

}  // namespace qelm
