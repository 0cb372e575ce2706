// "Take Feat  >>>" of the worksheet's Feats tab: takes the selected feat for the new level.

#include <algorithm>
#include <string>

#include "app/app.h"
#include "character/feat_effects.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "rules/feat_list.h"
#include "rules/weapon_catalogue.h"

namespace qelm::worksheet_take_feat {

namespace {

// The texts that refuse a weapon that already has the per-weapon feat (kPerWeaponFeats).
struct RedundantWeapon {
    Feat feat;
    std::string_view text, title;
};
// Each feat that findPerWeaponFeat can return needs a row here, because applyFeatEffect uses the
// search result without checking for the end.
constexpr RedundantWeapon kRedundantWeapons[] = {
    {Feat::WeaponSpecialization, "This weapon is already a specialization.", "Redundant weapon specialization."},
    {Feat::GreaterWeaponFocus, "This weapon is already a greater focus.", "Redundant weapon focus."},
    {Feat::GreaterWeaponSpecialization, "This weapon is already a greater specialization.",
     "Redundant greater weapon specialization."},
    {Feat::WeaponFinesse, "This weapon is already a finesse.", "Redundant weapon finesse."},
    {Feat::WeaponFocus, "This weapon is already a focus.", "Redundant weapon focus."},
};

// Proficiency with one weapon of the feat's group, chosen in the weapon list; Simple Weapon
// Proficiency gives no weapon here.
constexpr Feat kWeaponGroupFeats[] = {Feat::ExoticWeaponProficiency, Feat::MartialWeaponProficiency};

// Shows the message and gives back false, so a caller can refuse and leave in one return
// statement.
bool refused(App& app, std::string_view text, std::string_view title) {
    refuse(app, text, title);
    return false;
}

// The feat's own test and effect (with the worksheet's departures, kWorksheetFeatBonuses);
// false when it is refused.
bool applyFeatEffect(App& app, int number, int weaponRow, int skillRow) {
    CharacterState& ch = app.ch;
    const Feat feat = static_cast<Feat>(number);
    // Per-weapon feats are settled completely in this block and return before applyFeatBonus;
    // their whole effect here is the weapon's flag.
    if (const PerWeaponFeat* w = findPerWeaponFeat(feat)) {
        // Row 0 means no weapon is selected. Otherwise the row's text is turned into a weapon
        // number, so the list's order need not follow the catalogue.
        int weapon = weaponRow == 0 ? 0 : weaponNumber(app.ui.rowText(worksheetControls.weaponChoiceList, weaponRow));
        if (weapon == 0) return refused(app, "You must select a weapon for this feat.", "Select a weapon");
        WeaponRow& flags = ch->*w->flags;
        const RedundantWeapon& r = *std::find_if(std::begin(kRedundantWeapons), std::end(kRedundantWeapons),
                                                 [&](const RedundantWeapon& x) { return x.feat == feat; });
        // Tested before the flag is set, so a refused weapon costs no feat.
        if (flags[weapon] == 1) return refused(app, r.text, r.title);
        flags[weapon] = 1;
        return true;
    }
    applyFeatBonus(ch, feat, kWorksheetFeatBonuses);
    if (feat == Feat::SpellMastery) addSpellMasteries(app.session, ch);
    if (feat == Feat::SkillFocus) {
        if (skillRow == 0) return refused(app, "Select a skill from the list.", "No skill selected");
        // Slot k must hold skill k before it is marked, as the Skills tab arranges them.
        prepareSkillsTab(app);
        // The skill list's row is used directly as the skill number, so its rows must stay in the
        // order of the skill slots.
        ch.skills.skillSlots[skillRow].hasFocus = 1;
    }
    if (std::find(std::begin(kWeaponGroupFeats), std::end(kWeaponGroupFeats), feat) != std::end(kWeaponGroupFeats)) {
        const FeatRow& group = featRow(featCode(feat));
        // The row counts from the group's first weapon. With a group of weapons 10 to 12, row 1
        // gives 10 and row 3 gives 12, while row 4 would give 13 and is refused.
        if (weaponRow == 0 || group.firstWeapon - 1 + weaponRow > group.lastWeapon)
            return refused(app, "Select a weapon from the list.", "No weapon selected.");
        ch.gear.classWeaponProficiency[group.firstWeapon - 1 + weaponRow] = 1;
    }
    return true;
}

}  // namespace

// Runs the general tests first, then the feat's own, and only then books the feat: one fewer to
// allocate, one more in both counts, and a new line in the selected list.
void takeWorksheetFeat(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    int feat = worksheet.worksheetFeatRow;
    // The range test also guards the indexing of featFlags below, where feats count from 1.
    if (worksheet.worksheetFeatRequirementsMet == 0 || feat < 1 || feat > kFeatCount) {
        refuse(app,
               "STEP 1: Take a look at the feat requirements.\n\nSTEP 2: Think long and hard about it.\n\nSTEP 3: "
               "Take another feat.",
               "Requirements not met.");
        return;
    }
    // Kind 0 feats can be held once. Another kind passes this test and may be taken again, raising
    // its count.
    if (ch.feats.featFlags[feat] == 1 && worksheet.worksheetFeatKind == 0) {
        refuse(app, "Apparently, you already have this feat.\nSelect another feat.", "Duplicate Feat.");
        return;
    }
    if (ch.laterClasses.featsToAllocate < 1) {
        refuse(app, "You do not have any more feats to allocate.", "Unable to cheat.");
        return;
    }
    // The selected rows are stored in the session before applyFeatEffect runs, which receives the
    // same two values.
    app.session.positions.knownEntryRow = ui.chosenRow(worksheetControls.skillChoiceList);
    app.session.positions.ownedItemRow = ui.chosenRow(worksheetControls.weaponChoiceList);
    // False means a message has already been shown; the allocation and the feat counts are then
    // left as they were.
    if (!applyFeatEffect(app, feat, app.session.positions.ownedItemRow, app.session.positions.knownEntryRow)) return;

    ch.laterClasses.featsToAllocate -= 1;
    ch.feats.featFlags[feat] += 1;
    // Both counts must rise together: finishLevelingUp copies the worksheet's counts over
    // featFlags once the Feats tab is filled, so a feat added only to featFlags would be lost.
    ch.laterClasses.worksheetFeatFlags[feat] += 1;
    // The feat number serves as the row, so featList must list the feats in number order.
    ui.addItem(worksheetControls.selectedFeatList, ui.rowText(worksheetControls.featList, feat));
    ui.setText(worksheetControls.featsLeftText, std::to_string(ch.laterClasses.featsToAllocate));
}

}  // namespace qelm::worksheet_take_feat
