// "Take Feat  >>>" of the worksheet's Feats tab: takes the selected feat for the new level.

#include <string>

#include "levelup/levelup.h"
#include "app/app.h"
#include "levelup/worksheet_controls.h"

namespace qelm {

namespace {

// A weapon feat's flags, with the texts that refuse a weapon that already has it.
struct WeaponFeat {
    int feat;
    StateField<WeaponRow> flags;
    std::string_view redundantText, redundantTitle;
};

constexpr WeaponFeat kWeaponFeats[] = {
    {90, stateField<&CharacterState::feats, &FeatRecord::weaponSpecializationFlags>, "This weapon is already a specialization.",
     "Redundant weapon specialization."},
    {91, stateField<&CharacterState::feats, &FeatRecord::greaterWeaponFocusFlags>, "This weapon is already a greater focus.",
     "Redundant weapon focus."},
    {92, stateField<&CharacterState::feats, &FeatRecord::greaterWeaponSpecializationFlags>, "This weapon is already a greater specialization.",
     "Redundant greater weapon specialization."},
    {88, stateField<&CharacterState::feats, &FeatRecord::weaponFinesseFlags>, "This weapon is already a finesse.", "Redundant weapon finesse."},
    {89, stateField<&CharacterState::feats, &FeatRecord::weaponFocusFlags>, "This weapon is already a focus.", "Redundant weapon focus."},
};

// Feats whose effect sets a run of armour proficiency flags: feat, first flag, last flag.
struct ArmorFeat {
    int feat, first, last;
};
constexpr ArmorFeat kArmorFeats[] = {{71, 13, 17}, {73, 18, 18}, {5, 1, 4}, {6, 5, 8}, {7, 9, 12}};

// Feats that raise a save or the initiative at once.
struct BonusFeat {
    int feat;
    StateField<int> total;
    int bonus;
};
constexpr BonusFeat kBonusFeats[] = {{40, stateField<&CharacterState::combat, &CombatValues::willSave>, 2},
                                     {42, stateField<&CharacterState::combat, &CombatValues::reflexSave>, 2},
                                     {29, stateField<&CharacterState::combat, &CombatValues::fortitudeSave>, 2},
                                     {32, stateField<&CharacterState::combat, &CombatValues::initiative>, 4}};

constexpr int kToughness = 82, kSpellMastery = 78, kSkillFocus = 75, kExoticProficiency = 27,
              kMartialProficiency = 44;

bool refused(App& app, std::string_view text, std::string_view title) {
    refuse(app, text, title);
    return false;
}

// The feat's own test and effect; false when it is refused.
bool applyFeatEffect(App& app, int feat, int weaponRow, int skillRow) {
    CharacterState& ch = app.ch;
    for (const WeaponFeat& w : kWeaponFeats) {
        if (w.feat != feat) continue;
        int weapon = weaponRow == 0 ? 0 : weaponNumber(app.rules, app.ui.rowText(worksheetControls.weaponChoiceList, weaponRow));
        if (weapon == 0) return refused(app, "You must select a weapon for this feat.", "Select a weapon");
        WeaponRow& flags = ch->*w.flags;
        if (flags[weapon] == 1) return refused(app, w.redundantText, w.redundantTitle);
        flags[weapon] = 1;
        return true;
    }
    for (const ArmorFeat& a : kArmorFeats)
        if (a.feat == feat)
            for (int k = a.first; k <= a.last; ++k) ch.gear.armorProficiencyFlags[k] = 1;
    for (const BonusFeat& b : kBonusFeats)
        if (b.feat == feat) ch->*b.total += b.bonus;

    switch (feat) {
        // Each Toughness taken at this level counts: its count and its hit points go together.
        case kToughness: ch.laterClasses.toughnessHitPoints += 3; break;
        case kSpellMastery: ch.spells.masteriesAvailable += ch.abilities.abilityModifiers.int_ > 0 ? ch.abilities.abilityModifiers.int_ : 1; break;
        case kSkillFocus:
            if (skillRow == 0) return refused(app, "Select a skill from the list.", "No skill selected");
            // Slot k must hold skill k before it is marked, as the Skills tab arranges them.
            prepareSkillsTab(app);
            ch.skills.skillSlots[skillRow].hasFocus = 1;
            break;
        case kExoticProficiency:
        case kMartialProficiency: {
            int first = feat == kExoticProficiency ? 49 : 18;
            int last = feat == kExoticProficiency ? 68 : 48;
            if (weaponRow == 0 || first - 1 + weaponRow > last)
                return refused(app, "Select a weapon from the list.", "No weapon selected.");
            ch.gear.classWeaponProficiency[first - 1 + weaponRow] = 1;
            break;
        }
        default: break;
    }
    return true;
}

}  // namespace

void takeWorksheetFeat(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    int feat = ch.work.worksheetFeatRow;
    if (ch.work.worksheetFeatRequirementsMet == 0 || feat < 1 || feat > kFeatCount) {
        refuse(app, "STEP 1: Take a look at the feat requirements.\n\nSTEP 2: Think long and hard about it.\n\nSTEP 3: "
                    "Take another feat.",
               "Requirements not met.");
        return;
    }
    if (ch.feats.featFlags[feat] == 1 && ch.work.worksheetFeatKind == 0) {
        refuse(app, "Apparently, you already have this feat.\nSelect another feat.", "Duplicate Feat.");
        return;
    }
    if (ch.laterClasses.featsToAllocate < 1) {
        refuse(app, "You do not have any more feats to allocate.", "Unable to cheat.");
        return;
    }
    ch.work.knownEntryRow = ui.chosenRow(worksheetControls.skillChoiceList);
    ch.work.ownedItemRow = ui.chosenRow(worksheetControls.weaponChoiceList);
    if (!applyFeatEffect(app, feat, ch.work.ownedItemRow, ch.work.knownEntryRow)) return;

    ch.laterClasses.featsToAllocate -= 1;
    ch.feats.featFlags[feat] += 1;
    ch.laterClasses.worksheetFeatFlags[feat] += 1;
    ui.addItem(worksheetControls.selectedFeatList, ui.rowText(worksheetControls.featList, feat));
    ui.setText(worksheetControls.featsLeftText, std::to_string(ch.laterClasses.featsToAllocate));
}

}  // namespace qelm
