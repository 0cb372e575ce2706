#include "sheet/final_statistics.h"

#include <array>
#include <string>

#include "sheet/preview_names.h"
#include "sheet/text_format.h"
#include "app/app.h"

namespace qelm {

namespace {

// Good saves at first level (+2 each); a class not listed has none.
struct GoodSaves {
    char classCode;
    int fortitude, reflex, will;
};
constexpr GoodSaves kGoodSaves[] = {
    {'b', 2, 0, 0}, {'a', 0, 2, 2}, {'c', 2, 0, 2}, {'d', 2, 0, 2}, {'f', 2, 0, 0}, {'m', 2, 2, 2},
    {'p', 2, 0, 0}, {'r', 2, 0, 0}, {'g', 0, 2, 0}, {'s', 0, 0, 2}, {'w', 0, 0, 2},
};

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
    if (keyAbility.size() < 2) return 0;
    constexpr std::string_view kSecondLetters = "teonih";  // Str Dex Con Int Wis Cha
    auto k = kSecondLetters.find(keyAbility[1]);
    return k == std::string_view::npos ? 0 : static_cast<int>(k) + 1;
}

bool hasFirstIterativeAttack(char classCode) { return std::string_view("fprb").find(classCode) != std::string_view::npos; }

// The marks go by the weapon number each slot got when it was filled, not by its name: the
// shop sells some weapons under other names than the weapon table's ("Shortsword").
void markWeapons(CharacterState& ch) {
    auto mark = [&](int WeaponSlot::*flag, WeaponRow& marks) {
        for (const WeaponSlot& slot : ch.weaponSlots)
            if (slot.*flag == 1 && slot.weaponNumber >= 1 && slot.weaponNumber <= kWeaponCount)
                marks[slot.weaponNumber] = 1;
    };
    mark(&WeaponSlot::hasFocus, ch.weaponFocusFlags);
    mark(&WeaponSlot::hasFinesse, ch.weaponFinesseFlags);
}

void raiseSaves(CharacterState& ch) {
    for (const GoodSaves& good : kGoodSaves) {
        if (good.classCode != ch.classCode) continue;
        ch.fortitudeSave += good.fortitude;
        ch.reflexSave += good.reflex;
        ch.willSave += good.will;
    }
    ch.fortitudeSave += ch.abilityModifiers.con;
    ch.reflexSave += ch.abilityModifiers.dex;
    ch.willSave += ch.abilityModifiers.wis;
}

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
    for (int k = 1; k <= preview::kWeaponRows; ++k) {
        const WeaponSlot& w = app.ch.weaponSlots[k];
        const bool used = w.isUsed == 1;
        app.ui.setText(preview::weaponCell(k, WeaponCell::Name), used ? w.name : " ");
        app.ui.setText(preview::weaponCell(k, WeaponCell::Attack), used ? number(w.attackBonus) : " ");
        app.ui.setText(preview::weaponCell(k, WeaponCell::Damage),
                       used ? fill("%s + (%d)", {w.damage, w.damageBonus}) : " ");
        app.ui.setText(preview::weaponCell(k, WeaponCell::Critical), used ? w.critical : " ");
    }
}

void fillSkillRows(App& app) {
    using preview::SkillCell;
    for (int r = 1; r <= preview::kSkillRows; ++r) {
        const SkillSlot& s = app.ch.skillSlots[r];
        const bool used = s.classSkill != 0;
        app.ui.setText(preview::skillCell(r, SkillCell::Name), used ? s.name : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Ability), used ? number(s.abilityModifier) : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Ranks), used ? number(s.points) : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Misc), used && s.hasFocus == 1 ? "+2" : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Total), used ? number(s.total) : " ");
    }
}

std::string specialty(const CharacterState& ch) {
    if (ch.classCode == 'w') return ch.specializationSchool;
    if (ch.classCode == 'c') return fill("%s / %s", {ch.domainName1, ch.domainName2});
    return "NA";
}

constexpr std::array<const char*, 6> kScoreCells = {
    "previewStrengthScoreText",     "previewDexterityScoreText", "previewConstitutionScoreText",
    "previewIntelligenceScoreText", "previewWisdomScoreText",    "previewCharismaScoreText"};
constexpr std::array<const char*, 6> kModifierCells = {
    "previewStrengthModifierText",     "previewDexterityModifierText", "previewConstitutionModifierText",
    "previewIntelligenceModifierText", "previewWisdomModifierText",    "previewCharismaModifierText"};

}  // namespace

void setSpellsPerDay(CharacterState& ch) {
    for (const CasterSpells& caster : kCasterSpells) {
        if (caster.classCode != ch.classCode) continue;
        const int bonus = caster.castingAbility ? bonusSpells(ch.abilityTotals[caster.castingAbility]) : 0;
        ch.spellsPerDay.level0 = caster.level0;
        ch.spellsPerDay.level1 = caster.level1 + bonus;
    }
}

void deriveFinalStatistics(CharacterState& ch) {
    markWeapons(ch);

    ch.meleeAttackBonus = ch.baseAttackBonus + ch.abilityModifiers.str;
    ch.rangedAttackBonus = ch.baseAttackBonus + ch.abilityModifiers.dex;

    // The saves are raised on the character's first Step Five only.
    const bool raise = ch.savesRaised == 0;
    if (raise) raiseSaves(ch);

    for (int k = 1; k <= 16; ++k) {
        SkillSlot& s = ch.skillSlots[k];
        if (int ability = keyAbilityNumber(s.keyAbility)) s.abilityModifier = ch.abilityModifiers[ability];
    }
    for (int k = 1; k <= 16; ++k) {
        SkillSlot& s = ch.skillSlots[k];
        s.total = s.ranks + s.abilityModifier + (s.hasFocus == 1 ? 2 : 0);
    }

    setSpellsPerDay(ch);

    if (ch.armorClass == 0) ch.armorClass = 10 + ch.abilityModifiers.dex;
    if (raise && ch.raceCode == 'n') {
        ch.fortitudeSave += 1;
        ch.reflexSave += 1;
        ch.willSave += 1;
    }
    ch.savesRaised = 1;

    ch.baseAttackBonuses[1] = hasFirstIterativeAttack(ch.classCode) ? 1 : 0;
}

void fillCharacterPreview(App& app) {
    const CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ui.openWindow("characterPreviewWindow");

    ui.setText("EditText1211", ch.characterName);  // its change handler stores the name again
    ui.setText("previewAgeText", number(ch.actualAge));
    ui.setText("previewRaceText", ch.raceName);
    ui.setText("previewClassText", ch.className);
    ui.setText("previewLevelText", number(ch.characterLevel));
    ui.setText("previewAlignmentText", ch.alignment);

    for (int k = 1; k <= 6; ++k) {
        ui.setText(kScoreCells[static_cast<std::size_t>(k - 1)], number(ch.abilityTotals[k]));
        ui.setText(kModifierCells[static_cast<std::size_t>(k - 1)], number(ch.abilityModifiers[k]));
    }

    ui.setText("previewHitPointsText", number(ch.hitPoints));
    ui.setText("previewArmorClassText", number(ch.armorClass));
    ui.setText("previewInitiativeText", number(ch.initiative));
    ui.setText("previewBaseAttackText", number(ch.baseAttackBonus));

    fillWeaponRows(app);

    ui.clearList("previewFeatList");
    ui.addItem("previewFeatList", ch.featSlots[1].name);
    for (int k = 2; k <= 10 && k <= ch.featsTaken; ++k) ui.addItem("previewFeatList", ch.featSlots[k].name);

    fillSkillRows(app);

    ui.setText("previewFortitudeText", number(ch.fortitudeSave));
    ui.setText("previewReflexText", number(ch.reflexSave));
    ui.setText("previewWillText", number(ch.willSave));
    ui.setText("previewSpecialtyText", specialty(ch));
}

void rebuildFeatList(CharacterState& ch) {
    ch.featList.clear();
    for (const FeatSlot& slot : ch.featSlots)
        if (slot.name.size() > 1) ch.featList.push_back(slot.name);
}

void rebuildKnownSpellNames(CharacterState& ch) {
    std::vector<std::string>* names = nullptr;
    if (ch.classCode == 'w' || ch.classCode == 's') names = &ch.arcaneSpellsKnown;
    else if (ch.classCode == 'a') names = &ch.bardSpellsKnown;
    if (!names) return;
    names->clear();
    for (const KnownSpell& spell : ch.knownSpells)
        if (spell.name.size() > 1) names->push_back(spell.name);
}

void PushButton38_onClick(App& app) {
    CharacterState& ch = app.ch;
    if (ch.stepFourDone == 0) {
        ch.scratchResult = answerCode(app.ui.messageBox("You must complete the steps in order!",
                                                        "Unable to Prepare Character Sheet", tk::Buttons::OkCancel));
        return;
    }
    deriveFinalStatistics(ch);
    fillCharacterPreview(app);
    rebuildKnownSpellNames(ch);
    rebuildFeatList(ch);
}

}  // namespace qelm
