// Step Five: the Character Preview filled with the finished character.

#include "sheet/step_five.h"

#include <array>
#include <string>

#include "app/app.h"
#include "character/final_statistics.h"
#include "rules/race_class_identity.h"
#include "sheet/preview_names.h"
#include "sheet/preview_window.h"
#include "sheet/text_format.h"

namespace qelm::step_five {

namespace {

// Turns the toolkit's answer into the number that beginStepFive keeps in scratchResult. The four
// values are those of the Win32 results IDOK, IDCANCEL, IDYES and IDNO.
int answerCode(tk::Answer answer) {
    switch (answer) {
        case tk::Answer::Ok: return 1;
        case tk::Answer::Cancel: return 2;
        case tk::Answer::Yes: return 6;
        case tk::Answer::No: return 7;
    }
    // Reached by a value that none of the cases names. The switch has no default label, so a
    // compiler that checks enum switches can point out a newly added answer.
    return 0;
}

std::string number(int value) { return std::to_string(value); }

// Rows count from 1, and the same k picks both the weapon slot and the row of cells. An unused
// slot still writes a blank to each of its cells, because the window may be open already and show
// the text of an earlier fill.
void fillWeaponRows(App& app) {
    using preview::WeaponCell;
    for (int k = 1; k <= preview::kWeaponRows; ++k) {
        const WeaponSlot& w = app.ch.gear.weaponSlots[k];
        const bool used = w.isUsed == 1;
        app.ui.setText(preview::weaponCell(k, WeaponCell::Name), used ? w.name : " ");
        app.ui.setText(preview::weaponCell(k, WeaponCell::Attack), used ? number(w.attackBonus) : " ");
        // The parentheses keep the bonus apart from the plus sign: a damage text of 1d8 with bonus
        // 2 gives "1d8 + (2)", and with bonus -1 it gives "1d8 + (-1)".
        app.ui.setText(preview::weaponCell(k, WeaponCell::Damage),
                       used ? fill("%s + (%d)", {w.damage, w.damageBonus}) : " ");
        app.ui.setText(preview::weaponCell(k, WeaponCell::Critical), used ? w.critical : " ");
    }
}

// Works like fillWeaponRows, except that a slot counts as used when its classSkill is not 0. The
// name is not tested, so a slot with a name but classSkill 0 shows as blank.
void fillSkillRows(App& app) {
    using preview::SkillCell;
    for (int r = 1; r <= preview::kSkillRows; ++r) {
        const SkillSlot& s = app.ch.skills.skillSlots[r];
        const bool used = s.classSkill != 0;
        app.ui.setText(preview::skillCell(r, SkillCell::Name), used ? s.name : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Ability), used ? number(s.abilityModifier) : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Ranks), used ? number(s.points) : " ");
        // The "+2" is a fixed text shown for a skill with focus. It is not added to anything here:
        // the Total cell shows s.total as it is stored.
        app.ui.setText(preview::skillCell(r, SkillCell::Misc), used && s.hasFocus == 1 ? "+2" : " ");
        app.ui.setText(preview::skillCell(r, SkillCell::Total), used ? number(s.total) : " ");
    }
}

// Looks at the first class alone: a Wizard gives the school, a Cleric both domains, as in "Good /
// Healing", and other classes give "NA".
std::string specialty(const CharacterState& ch) {
    if (ch.classes.firstClass() == ClassCode::Wizard) return ch.classes.specializationSchool;
    if (ch.classes.firstClass() == ClassCode::Cleric)
        return fill("%s / %s", {ch.classes.domainName1, ch.classes.domainName2});
    return "NA";
}

constexpr const CharacterPreviewControls& ctl = characterPreviewControls;
// The order is part of the contract with fillCharacterPreview, which writes ability k into entry k
// - 1. Swapping two entries would show a score under the wrong ability.
constexpr std::array<std::string_view, 6> kScoreCells = {ctl.strengthScoreText,     ctl.dexterityScoreText,
                                                         ctl.constitutionScoreText, ctl.intelligenceScoreText,
                                                         ctl.wisdomScoreText,       ctl.charismaScoreText};
// Must keep the same order as kScoreCells, since one loop index serves both arrays.
constexpr std::array<std::string_view, 6> kModifierCells = {ctl.strengthModifierText,     ctl.dexterityModifierText,
                                                            ctl.constitutionModifierText, ctl.intelligenceModifierText,
                                                            ctl.wisdomModifierText,       ctl.charismaModifierText};

}  // namespace

// Copies stored values to the screen and derives none, so the statistics must be complete before
// the call. beginStepFive and previewGeneratedCharacter both see to that first.
void fillCharacterPreview(App& app) {
    const CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ui.openWindow(characterPreviewWindow);

    // A name of blanks alone (the start name is 14 of them) shows as an empty box, so that what
    // the player types there is the whole name wherever the click leaves the caret. The box's
    // change handler stores what it shows as the name.
    const std::string& name = ch.identity.characterName;
    ui.setText(characterPreviewControls.nameBox, name.find_first_not_of(' ') == std::string::npos ? std::string() : name);
    ui.setText(characterPreviewControls.ageText, number(ch.identity.actualAge));
    ui.setText(characterPreviewControls.raceText, ch.identity.raceName);
    ui.setText(characterPreviewControls.classText, ch.classes.className);
    ui.setText(characterPreviewControls.levelText, number(ch.classes.characterLevel));
    ui.setText(characterPreviewControls.alignmentText, ch.identity.alignment);

    // The session's arrays count from 1 and the cell arrays from 0: k = 1 puts abilityTotals[1] in
    // the strength cell at index 0, and k = 6 ends at charisma, index 5.
    for (int k = 1; k <= 6; ++k) {
        ui.setText(kScoreCells[static_cast<std::size_t>(k - 1)], number(app.session.abilityTotals[k]));
        ui.setText(kModifierCells[static_cast<std::size_t>(k - 1)], number(app.session.abilityModifiers[k]));
    }

    ui.setText(characterPreviewControls.hitPointsText, number(ch.combat.hitPoints));
    ui.setText(characterPreviewControls.armorClassText, number(ch.combat.armorClass));
    ui.setText(characterPreviewControls.initiativeText, number(ch.combat.initiative));
    ui.setText(characterPreviewControls.baseAttackText, number(ch.combat.baseAttackBonus));

    fillWeaponRows(app);

    // addItem appends, so without this a second fill would list the feats twice.
    ui.clearList(characterPreviewControls.featList);
    // Slot 1 goes in whatever featsTaken says, so the list has at least one row.
    ui.addItem(characterPreviewControls.featList, ch.feats.featSlots[1].name);
    // Adds slots 2 up to featsTaken, but none past 10: with 3 feats taken the list shows slots 1
    // to 3, with 12 it stops at slot 10.
    for (int k = 2; k <= 10 && k <= ch.feats.featsTaken; ++k)
        ui.addItem(characterPreviewControls.featList, ch.feats.featSlots[k].name);

    fillSkillRows(app);

    ui.setText(characterPreviewControls.fortitudeText, number(ch.combat.fortitudeSave));
    ui.setText(characterPreviewControls.reflexText, number(ch.combat.reflexSave));
    ui.setText(characterPreviewControls.willText, number(ch.combat.willSave));
    ui.setText(characterPreviewControls.specialtyText, specialty(ch));
}

void beginStepFive(App& app) {
    CharacterState& ch = app.ch;
    // Until step four is done this shows the message and leaves, with nothing derived and the
    // preview not opened. Ok and Cancel end the same way; the answer is just recorded.
    if (ch.progress.stepFourDone == 0) {
        app.session.positions.scratchResult = answerCode(app.ui.messageBox(
            "You must complete the steps in order!", "Unable to Prepare Character Sheet", tk::Buttons::OkCancel));
        return;
    }
    // Has to come before the fill, which shows hit points, saves and the other results as they
    // stand in the character.
    deriveFinalStatistics(app.session, ch, ArmorClassDefault::WornArmor);
    fillCharacterPreview(app);
    // Both rebuilds run once the preview is filled, so what they change does not reach the fields
    // already written.
    rebuildKnownSpellNames(ch);
    rebuildFeatList(ch);
}

}  // namespace qelm::step_five
