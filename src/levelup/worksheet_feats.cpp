// The worksheet's Feats tab: the feat list, and for the selected feat its requirement lines,
// its kind, whether the character meets its prerequisites, and its weapon or skill targets.

#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "rules/weapon_catalogue.h"

namespace qelm {

namespace {

// Feat kinds as the worksheet keeps them in `worksheetFeatKind`.
constexpr int kNonStackable = 0;
constexpr int kStackable = 1;
constexpr int kTargetSpecific = 2;

// Conditions beyond abilities, attack bonus, caster level, character level and held feats.
enum class Special { None, TurnsUndead, RideRank, CrossbowProficiency, WizardClass, FighterLevel };

// The target list a feat fills. The weapon lists of the last three also decide the verdict:
// with no weapon listed the prerequisites are not met.
enum class Targets { None, ExoticWeapons, MartialWeapons, Skills, ProficientWeapons, FocusedWeapons,
                     GreaterFocusedSpecializedWeapons };

struct FeatRule {
    int row;
    std::array<std::string_view, 6> lines{};
    int kind = kNonStackable;
    int str = 0, dex = 0, intelligence = 0, wis = 0;
    int baseAttack = 0, casterLevel = 0, characterLevel = 0;
    std::array<int, 4> held{};  // feat numbers the character must hold; 0 for none
    Special special = Special::None;
    int fighterLevel = 0;
    Targets targets = Targets::None;
};

// Rows with no requirement line, not stackable, always met.
constexpr std::array<int, 39> kPlainRows = {1,  2,  3,  4,  5,  8,  10, 11, 17,  18,  19,  20,  24,
                                            26, 29, 30, 32, 34, 39, 40, 42, 43,  51,  52,  53,  54,
                                            69, 70, 71, 74, 79, 81, 83, 101, 103, 104, 106, 107, 109};

constexpr std::string_view kUnarmed = "Improved Unarmed Strike";
constexpr std::string_view kPointBlank = "Point Blank Shot";
constexpr std::string_view kTurnUndead = "Ability to turn/rebuke undead";

const std::array<FeatRule, 70> kFeatRules = {{
    {.row = 6, .lines = {"Armor Proficiency (Light)"}, .held = {5}},
    {.row = 7, .lines = {"Armor Proficiency (Medium)"}, .held = {6}},
    {.row = 9, .lines = {"Spell Focus"}, .held = {76}},
    {.row = 12, .lines = {"Intelligence 13+"}, .intelligence = 13},
    {.row = 13, .lines = {"Combat Expertise"}, .held = {12}},
    {.row = 14, .lines = {"Combat Expertise"}, .held = {12}},
    {.row = 15, .lines = {"Combat Expertise"}, .held = {12}},
    {.row = 16,
     .lines = {"Dexterity 13+", "Combat Expertise", "Dodge", "Mobility", "Spring Attack", "Attack Bonus +4 or higher"},
     .dex = 13, .baseAttack = 4, .held = {12, 21, 22, 23}},
    {.row = 21, .lines = {"Dexterity 13+"}, .dex = 13},
    {.row = 22, .lines = {"Dodge"}, .held = {21}},
    {.row = 23, .lines = {"Mobility"}, .held = {22}},
    {.row = 25, .lines = {"Endurance"}, .held = {24}},
    {.row = 27, .lines = {"Attack Bonus +1 or higher"}, .kind = kTargetSpecific, .baseAttack = 1,
     .targets = Targets::ExoticWeapons},
    {.row = 28, .lines = {kTurnUndead}, .kind = kStackable, .special = Special::TurnsUndead},
    {.row = 31, .lines = {"Base attack bonus +8 or higher", "Proficiency with weapon"}, .kind = kTargetSpecific,
     .baseAttack = 8},
    {.row = 33, .lines = {kTurnUndead}, .special = Special::TurnsUndead},
    {.row = 35, .lines = {"Dexterity 13+", kUnarmed}, .dex = 13, .held = {34}},
    {.row = 36, .lines = {"Dexterity 13+", kUnarmed}, .dex = 13, .held = {34}},
    {.row = 37, .lines = {"Dexterity 15+", kUnarmed, "Deflect Arrows"}, .dex = 15, .held = {34, 36}},
    {.row = 38, .lines = {"Dexterity 13+", "Wisdom 13+", kUnarmed, "Base attack bonus +8 or higher"}, .dex = 13,
     .wis = 13, .baseAttack = 8, .held = {34}},
    {.row = 41, .lines = {"Character Level 6+"}, .characterLevel = 6},
    {.row = 44, .kind = kTargetSpecific, .targets = Targets::MartialWeapons},
    {.row = 45, .lines = {"Possess 1 rank in Ride skill"}, .special = Special::RideRank},
    {.row = 46, .lines = {"Mounted Combat"}, .held = {45}},
    {.row = 47, .lines = {"Mounted Combat"}, .held = {45}},
    {.row = 48, .lines = {"Mounted Combat", "Ride by Attack"}, .held = {45, 47}},
    {.row = 49, .lines = {"Mounted Combat"}, .held = {45}},
    {.row = 50, .lines = {"Wisdom 13+"}, .wis = 13},
    {.row = 55, .lines = {kPointBlank}, .held = {54}},
    {.row = 56, .lines = {kPointBlank}, .held = {54}},
    {.row = 57, .lines = {"Dexterity 13+", kPointBlank}, .dex = 13, .held = {54}},
    {.row = 58, .lines = {"Dexterity 17+", kPointBlank, "Rapid Shot", "Base attack bonus +6 or higher"}, .dex = 17,
     .baseAttack = 6, .held = {54, 57}},
    {.row = 59, .lines = {"Dexterity 13+", kPointBlank, "Mobility", "Base attack bonus +4 or higher"}, .dex = 13,
     .baseAttack = 4, .held = {22, 54}},
    {.row = 60, .lines = {"Dexterity 19+", kPointBlank, "Precise Shot", "Base attack bonus +11 or higher"},
     .dex = 19, .baseAttack = 11, .held = {54, 56}},
    {.row = 61, .lines = {"Strength 13+"}, .str = 13},
    {.row = 62, .lines = {"Power Attack"}, .held = {61}},
    {.row = 63, .lines = {"Power Attack", "Cleave", "Base attack bonus +4 or higher"}, .baseAttack = 4,
     .held = {61, 62}},
    {.row = 64, .lines = {"Power Attack"}, .held = {61}},
    {.row = 65, .lines = {"Power Attack"}, .held = {61}},
    {.row = 66, .lines = {"Power Attack"}, .held = {61}},
    {.row = 67, .lines = {"Base attack bonus +1 or higher"}, .baseAttack = 1},
    {.row = 68, .lines = {"Proficiency with Crossbow"}, .special = Special::CrossbowProficiency},
    {.row = 72, .lines = {"Shield Proficiency"}, .held = {71}},
    {.row = 73, .lines = {"Shield Proficiency"}, .held = {71}},
    {.row = 75, .kind = kTargetSpecific, .targets = Targets::Skills},
    {.row = 76, .kind = kTargetSpecific},
    {.row = 77, .kind = kTargetSpecific},
    {.row = 78, .lines = {"1st Level Wizard or higher"}, .kind = kTargetSpecific, .special = Special::WizardClass},
    {.row = 80, .lines = {"Spell Penetration"}, .held = {79}},
    {.row = 82, .kind = kStackable},
    {.row = 84, .lines = {"Dexterity 15+"}, .dex = 15},
    {.row = 85, .lines = {"Two-Weapon Fighting"}, .held = {84}},
    {.row = 86, .lines = {"Dexterity 17+", "Two-Weapon Fighting", "Base attack bonus +6 or higher"}, .dex = 17,
     .baseAttack = 6, .held = {84}},
    {.row = 87,
     .lines = {"Dexterity 19+", "Two-Weapon Fighting", "Improved Two-Weapon Fighting",
               "Base attack bonus +11 or higher"},
     .dex = 19, .baseAttack = 11, .held = {84, 86}},
    {.row = 88, .lines = {"Base attack bonus +1 or higher"}, .kind = kTargetSpecific, .baseAttack = 1,
     .targets = Targets::ProficientWeapons},
    {.row = 89, .lines = {"Base attack bonus +1 or higher"}, .kind = kTargetSpecific, .baseAttack = 1,
     .targets = Targets::ProficientWeapons},
    {.row = 90, .lines = {"Fighter level 4+", "Weapon Focus"}, .kind = kTargetSpecific,
     .special = Special::FighterLevel, .fighterLevel = 4, .targets = Targets::FocusedWeapons},
    {.row = 91, .lines = {"Fighter level 8+", "Weapon Focus"}, .kind = kTargetSpecific,
     .special = Special::FighterLevel, .fighterLevel = 8, .targets = Targets::FocusedWeapons},
    {.row = 92, .lines = {"Fighter level 12+", "Greater Weapon Focus", "Weapon Specialization"},
     .kind = kTargetSpecific, .special = Special::FighterLevel, .fighterLevel = 12,
     .targets = Targets::GreaterFocusedSpecializedWeapons},
    {.row = 93, .lines = {"Caster Level 3+"}, .casterLevel = 3},
    {.row = 94, .lines = {"Caster Level 5+"}, .casterLevel = 5},
    {.row = 95, .lines = {"Caster Level 9+"}, .casterLevel = 9},
    {.row = 96, .lines = {"Caster Level 12+"}, .casterLevel = 12},
    {.row = 97, .lines = {"Caster Level 5+"}, .casterLevel = 5},
    {.row = 98, .lines = {"Caster Level 3+"}, .casterLevel = 3},
    {.row = 99, .lines = {"Caster Level 12+"}, .casterLevel = 12},
    {.row = 100, .lines = {"Caster Level 1+"}, .casterLevel = 1},
    {.row = 102, .kind = kStackable},
    {.row = 105, .kind = kStackable},
    {.row = 108, .kind = kStackable},
}};

const FeatRule* findRule(int row) {
    for (const FeatRule& rule : kFeatRules)
        if (rule.row == row) return &rule;
    return nullptr;
}

bool isPlainRow(int row) {
    for (int plain : kPlainRows)
        if (plain == row) return true;
    return false;
}

// The level of the first class place that holds the Fighter; 0 without one.
int fighterLevel(const CharacterState& ch) {
    for (const ClassPlace& place : classPlaces(ch))
        if (*place.name == "Fighter") return place.level;
    return 0;
}

bool specialHolds(const CharacterState& ch, const FeatRule& rule) {
    switch (rule.special) {
        case Special::None: return true;
        case Special::TurnsUndead: return ch.classes.canTurnUndead == 1;
        case Special::RideRank: return ch.skills.skillSlots[34].worksheetRanks >= 1;
        case Special::CrossbowProficiency:
            for (int weapon : {13, 16, 64, 67})
                if (ch.gear.classWeaponProficiency[weapon] == 1) return true;
            return false;
        case Special::WizardClass:
            for (const std::string* name : {&ch.classes.className, &ch.laterClasses.secondClassName, &ch.laterClasses.thirdClassName,
                                            &ch.laterClasses.fourthClassName, &ch.laterClasses.advancingClassName})
                if (*name == "Wizard") return true;
            return false;
        case Special::FighterLevel: {
            int level = fighterLevel(ch);
            return level > 0 && level >= rule.fighterLevel;
        }
    }
    return false;
}

// Every condition but the one a weapon list adds.
bool baseConditionsHold(const CharacterState& ch, const FeatRule& rule) {
    const Abilities& a = ch.abilities.abilityTotals;
    if (a.str < rule.str || a.dex < rule.dex || a.int_ < rule.intelligence || a.wis < rule.wis) return false;
    if (ch.combat.baseAttackBonuses[1] < rule.baseAttack) return false;
    if (ch.classes.casterLevel < rule.casterLevel || ch.classes.characterLevel < rule.characterLevel) return false;
    // A feat held more than once is held all the same.
    for (int feat : rule.held)
        if (feat != 0 && ch.feats.featFlags[feat] < 1) return false;
    return specialHolds(ch, rule);
}

// Fills the rule's target list; returns whether a weapon list that decides the verdict has a row.
bool fillTargets(App& app, const FeatRule& rule) {
    const CharacterState& ch = app.ch;
    const RulesTables& rules = app.rules;
    std::vector<std::string> rows;
    auto weaponsWhere = [&](auto qualifies) {
        for (int j = 1; j <= kWeaponCount; ++j)
            if (qualifies(j)) rows.emplace_back(weaponName(j, ch.progress.characterNumber));
    };
    switch (rule.targets) {
        case Targets::None: return true;
        case Targets::ExoticWeapons: weaponsWhere([](int j) { return j >= 49; }); break;
        case Targets::MartialWeapons: weaponsWhere([](int j) { return j >= 18 && j <= 48; }); break;
        case Targets::Skills:
            rows.assign(rules.skillNames.begin(), rules.skillNames.end());
            app.ui.addItem(worksheetControls.skillChoiceList, rows);
            return true;
        case Targets::ProficientWeapons: weaponsWhere([&](int j) { return ch.gear.classWeaponProficiency[j] == 1; }); break;
        case Targets::FocusedWeapons: weaponsWhere([&](int j) { return ch.feats.weaponFocusFlags[j] == 1; }); break;
        case Targets::GreaterFocusedSpecializedWeapons:
            weaponsWhere([&](int j) {
                return ch.feats.greaterWeaponFocusFlags[j] == 1 && ch.feats.weaponSpecializationFlags[j] == 1;
            });
            break;
    }
    app.ui.addItem(worksheetControls.weaponChoiceList, rows);
    bool decidesVerdict = rule.targets == Targets::ProficientWeapons || rule.targets == Targets::FocusedWeapons ||
                          rule.targets == Targets::GreaterFocusedSpecializedWeapons;
    return !decidesVerdict || !rows.empty();
}

// No row evaluated: kind and verdict 0, no requirement lines, empty target lists.
void clearFeatEvaluation(App& app) {
    app.ch.work.worksheetFeatRequirementsMet = 0;
    app.ch.work.worksheetFeatKind = kNonStackable;
    for (std::string_view line : kRequirementTexts) app.ui.setText(line, "");
    app.ui.clearList(worksheetControls.weaponChoiceList);
    app.ui.clearList(worksheetControls.skillChoiceList);
}

void showKindAndVerdict(App& app) {
    const CharacterState& ch = app.ch;
    app.ui.setText(worksheetControls.stackableText, ch.work.worksheetFeatKind == kStackable        ? "Stackable"
                                             : ch.work.worksheetFeatKind == kTargetSpecific ? "Target Specific"
                                                                                       : "Non Stackable");
    app.ui.setText(worksheetControls.meetsRequirementsText, ch.work.worksheetFeatRequirementsMet == 1 ? "Yes" : "No");
}

}  // namespace

void showFeatsTab(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ch.classes.casterLevel = computeCasterLevel(app);
    if (ch.work.isFeatsTabFilled == 0) {
        constexpr const WorksheetControls& c = worksheetControls;
        for (std::string_view list :
             {c.featList, c.currentFeatList, c.selectedFeatList, c.weaponChoiceList, c.skillChoiceList})
            ui.clearList(list);
        ch.laterClasses.worksheetFeatFlags = ch.feats.featFlags;
        std::vector<std::string> feats(app.rules.featNames.begin(), app.rules.featNames.begin() + 109);
        ui.addItem(worksheetControls.featList, feats);
        ui.addItem(worksheetControls.currentFeatList, ch.feats.featList);
        // The emptied list has no selection: no earlier level-up's verdict may be acted on
        // or shown.
        ch.work.worksheetFeatRow = 0;
        clearFeatEvaluation(app);
        showKindAndVerdict(app);
        ch.work.isFeatsTabFilled = 1;
    }
    ui.setText(worksheetControls.featsLeftText, std::to_string(ch.laterClasses.featsToAllocate));
}

void chooseWorksheetFeat(App& app) {
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ch.work.worksheetFeatRow = ui.chosenRow(worksheetControls.featList);
    ui.setText(worksheetControls.stackableText, "");
    ui.setText(worksheetControls.meetsRequirementsText, "");
    clearFeatEvaluation(app);

    if (isPlainRow(ch.work.worksheetFeatRow)) {
        ch.work.worksheetFeatRequirementsMet = 1;
    } else if (const FeatRule* rule = findRule(ch.work.worksheetFeatRow)) {
        for (std::size_t k = 0; k < rule->lines.size(); ++k) ui.setText(kRequirementTexts[k], rule->lines[k]);
        ch.work.worksheetFeatKind = rule->kind;
        if (baseConditionsHold(ch, *rule) && fillTargets(app, *rule)) ch.work.worksheetFeatRequirementsMet = 1;
    }

    showKindAndVerdict(app);
}

void chooseWorksheetFeatWeapon(App& app) { app.ch.work.ownedItemRow = app.ui.chosenRow(worksheetControls.weaponChoiceList); }
void chooseFeatSkill(App& app) { app.ch.work.knownEntryRow = app.ui.chosenRow(worksheetControls.skillChoiceList); }

}  // namespace qelm
