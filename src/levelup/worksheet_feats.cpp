// The worksheet's Feats tab: the feat list, and for the selected feat its requirement lines,
// its kind, whether the character meets its prerequisites, and its weapon or skill targets.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "rules/feat_identity.h"
#include "rules/feat_list.h"
#include "rules/weapon_catalogue.h"

namespace qelm {

namespace {

// Feat kinds as the worksheet keeps them in `worksheetFeatKind`.
constexpr int kNonStackable = 0;
constexpr int kStackable = 1;
constexpr int kTargetSpecific = 2;

// Conditions beyond abilities, attack bonus, caster level, character level and held feats.
enum class Special { None, TurnsUndead, RideRank, CrossbowProficiency, WizardClass, FighterLevel };

// The target list a feat fills (WeaponGroup: the feat's own weapon group). The weapon lists of
// the last three also decide the verdict: with no weapon listed the prerequisites are not met.
enum class Targets { None, WeaponGroup, Skills, ProficientWeapons, FocusedWeapons, GreaterFocusedSpecializedWeapons };

struct FeatRule {
    Feat feat;
    std::array<std::string_view, 6> lines{};
    int kind = kNonStackable;
    int str = 0, dex = 0, intelligence = 0, wis = 0;
    int baseAttack = 0, casterLevel = 0, characterLevel = 0;
    std::array<std::optional<Feat>, 4> held{};  // feats the character must hold
    Special special = Special::None;
    int fighterLevel = 0;
    Targets targets = Targets::None;
};

constexpr std::string_view kUnarmed = "Improved Unarmed Strike";
constexpr std::string_view kPointBlank = "Point Blank Shot";
constexpr std::string_view kTurnUndead = "Ability to turn/rebuke undead";

// The feat list shows the feat names in feat-number order up to the last metamagic feat, one
// rule a feat: row k is the feat numbered k (featNumber). A feat with no condition, no line
// and no target list is always met.
constexpr int kFeatListRows = featNumber(Feat::WidenSpell);
using F = Feat;
constexpr std::array<FeatRule, kFeatListRows> kFeatRules = {{
    {.feat = F::Acrobatic},
    {.feat = F::Agile},
    {.feat = F::Alertness},
    {.feat = F::AnimalAffinity},
    {.feat = F::ArmorProficiencyLight},
    {.feat = F::ArmorProficiencyMedium, .lines = {"Armor Proficiency (Light)"}, .held = {F::ArmorProficiencyLight}},
    {.feat = F::ArmorProficiencyHeavy, .lines = {"Armor Proficiency (Medium)"}, .held = {F::ArmorProficiencyMedium}},
    {.feat = F::Athletic},
    {.feat = F::AugmentSummoning, .lines = {"Spell Focus"}, .held = {F::SpellFocus}},
    {.feat = F::BlindFight},
    {.feat = F::CombatCasting},
    {.feat = F::CombatExpertise, .lines = {"Intelligence 13+"}, .intelligence = 13},
    {.feat = F::ImprovedDisarm, .lines = {"Combat Expertise"}, .held = {F::CombatExpertise}},
    {.feat = F::ImprovedFeint, .lines = {"Combat Expertise"}, .held = {F::CombatExpertise}},
    {.feat = F::ImprovedTrip, .lines = {"Combat Expertise"}, .held = {F::CombatExpertise}},
    {.feat = F::WhirlwindAttack,
     .lines = {"Dexterity 13+", "Combat Expertise", "Dodge", "Mobility", "Spring Attack", "Attack Bonus +4 or higher"},
     .dex = 13,
     .baseAttack = 4,
     .held = {F::CombatExpertise, F::Dodge, F::Mobility, F::SpringAttack}},
    {.feat = F::CombatReflexes},
    {.feat = F::Deceitful},
    {.feat = F::DeftHands},
    {.feat = F::Diligent},
    {.feat = F::Dodge, .lines = {"Dexterity 13+"}, .dex = 13},
    {.feat = F::Mobility, .lines = {"Dodge"}, .held = {F::Dodge}},
    {.feat = F::SpringAttack, .lines = {"Mobility"}, .held = {F::Mobility}},
    {.feat = F::Endurance},
    {.feat = F::Diehard, .lines = {"Endurance"}, .held = {F::Endurance}},
    {.feat = F::EschewMaterials},
    {.feat = F::ExoticWeaponProficiency,
     .lines = {"Attack Bonus +1 or higher"},
     .kind = kTargetSpecific,
     .baseAttack = 1,
     .targets = Targets::WeaponGroup},
    {.feat = F::ExtraTurning, .lines = {kTurnUndead}, .kind = kStackable, .special = Special::TurnsUndead},
    {.feat = F::GreatFortitude},
    {.feat = F::ImprovedCounterspell},
    {.feat = F::ImprovedCritical,
     .lines = {"Base attack bonus +8 or higher", "Proficiency with weapon"},
     .kind = kTargetSpecific,
     .baseAttack = 8},
    {.feat = F::ImprovedInitiative},
    {.feat = F::ImprovedTurning, .lines = {kTurnUndead}, .special = Special::TurnsUndead},
    {.feat = F::ImprovedUnarmedStrike},
    {.feat = F::ImprovedGrapple, .lines = {"Dexterity 13+", kUnarmed}, .dex = 13, .held = {F::ImprovedUnarmedStrike}},
    {.feat = F::DeflectArrows, .lines = {"Dexterity 13+", kUnarmed}, .dex = 13, .held = {F::ImprovedUnarmedStrike}},
    {.feat = F::SnatchArrows,
     .lines = {"Dexterity 15+", kUnarmed, "Deflect Arrows"},
     .dex = 15,
     .held = {F::ImprovedUnarmedStrike, F::DeflectArrows}},
    {.feat = F::StunningFist,
     .lines = {"Dexterity 13+", "Wisdom 13+", kUnarmed, "Base attack bonus +8 or higher"},
     .dex = 13,
     .wis = 13,
     .baseAttack = 8,
     .held = {F::ImprovedUnarmedStrike}},
    {.feat = F::Investigator},
    {.feat = F::IronWill},
    {.feat = F::Leadership, .lines = {"Character Level 6+"}, .characterLevel = 6},
    {.feat = F::LightningReflexes},
    {.feat = F::MagicalAptitude},
    {.feat = F::MartialWeaponProficiency, .kind = kTargetSpecific, .targets = Targets::WeaponGroup},
    {.feat = F::MountedCombat, .lines = {"Possess 1 rank in Ride skill"}, .special = Special::RideRank},
    {.feat = F::MountedArchery, .lines = {"Mounted Combat"}, .held = {F::MountedCombat}},
    {.feat = F::RideByAttack, .lines = {"Mounted Combat"}, .held = {F::MountedCombat}},
    {.feat = F::SpiritedCharge, .lines = {"Mounted Combat", "Ride by Attack"}, .held = {F::MountedCombat, F::RideByAttack}},
    {.feat = F::Trample, .lines = {"Mounted Combat"}, .held = {F::MountedCombat}},
    {.feat = F::NaturalSpell, .lines = {"Wisdom 13+"}, .wis = 13},
    {.feat = F::Negotiator},
    {.feat = F::NimbleFingers},
    {.feat = F::Persuasive},
    {.feat = F::PointBlankShot},
    {.feat = F::FarShot, .lines = {kPointBlank}, .held = {F::PointBlankShot}},
    {.feat = F::PreciseShot, .lines = {kPointBlank}, .held = {F::PointBlankShot}},
    {.feat = F::RapidShot, .lines = {"Dexterity 13+", kPointBlank}, .dex = 13, .held = {F::PointBlankShot}},
    {.feat = F::Manyshot,
     .lines = {"Dexterity 17+", kPointBlank, "Rapid Shot", "Base attack bonus +6 or higher"},
     .dex = 17,
     .baseAttack = 6,
     .held = {F::PointBlankShot, F::RapidShot}},
    {.feat = F::ShotOnTheRun,
     .lines = {"Dexterity 13+", kPointBlank, "Mobility", "Base attack bonus +4 or higher"},
     .dex = 13,
     .baseAttack = 4,
     .held = {F::Mobility, F::PointBlankShot}},
    {.feat = F::ImprovedPreciseShot,
     .lines = {"Dexterity 19+", kPointBlank, "Precise Shot", "Base attack bonus +11 or higher"},
     .dex = 19,
     .baseAttack = 11,
     .held = {F::PointBlankShot, F::PreciseShot}},
    {.feat = F::PowerAttack, .lines = {"Strength 13+"}, .str = 13},
    {.feat = F::Cleave, .lines = {"Power Attack"}, .held = {F::PowerAttack}},
    {.feat = F::GreatCleave,
     .lines = {"Power Attack", "Cleave", "Base attack bonus +4 or higher"},
     .baseAttack = 4,
     .held = {F::PowerAttack, F::Cleave}},
    {.feat = F::ImprovedBullRush, .lines = {"Power Attack"}, .held = {F::PowerAttack}},
    {.feat = F::ImprovedOverrun, .lines = {"Power Attack"}, .held = {F::PowerAttack}},
    {.feat = F::ImprovedSunder, .lines = {"Power Attack"}, .held = {F::PowerAttack}},
    {.feat = F::QuickDraw, .lines = {"Base attack bonus +1 or higher"}, .baseAttack = 1},
    {.feat = F::RapidReload, .lines = {"Proficiency with Crossbow"}, .special = Special::CrossbowProficiency},
    {.feat = F::Run},
    {.feat = F::SelfSufficient},
    {.feat = F::ShieldProficiency},
    {.feat = F::ImprovedShieldBash, .lines = {"Shield Proficiency"}, .held = {F::ShieldProficiency}},
    {.feat = F::TowerShieldProficiency, .lines = {"Shield Proficiency"}, .held = {F::ShieldProficiency}},
    {.feat = F::SimpleWeaponProficiency},
    {.feat = F::SkillFocus, .kind = kTargetSpecific, .targets = Targets::Skills},
    {.feat = F::SpellFocus, .kind = kTargetSpecific},
    {.feat = F::GreaterSpellFocus, .kind = kTargetSpecific},
    {.feat = F::SpellMastery, .lines = {"1st Level Wizard or higher"}, .kind = kTargetSpecific, .special = Special::WizardClass},
    {.feat = F::SpellPenetration},
    {.feat = F::GreaterSpellPenetration, .lines = {"Spell Penetration"}, .held = {F::SpellPenetration}},
    {.feat = F::Stealthy},
    {.feat = F::Toughness, .kind = kStackable},
    {.feat = F::Track},
    {.feat = F::TwoWeaponFighting, .lines = {"Dexterity 15+"}, .dex = 15},
    {.feat = F::TwoWeaponDefense, .lines = {"Two-Weapon Fighting"}, .held = {F::TwoWeaponFighting}},
    {.feat = F::ImprovedTwoWeaponFighting,
     .lines = {"Dexterity 17+", "Two-Weapon Fighting", "Base attack bonus +6 or higher"},
     .dex = 17,
     .baseAttack = 6,
     .held = {F::TwoWeaponFighting}},
    {.feat = F::GreaterTwoWeaponFighting,
     .lines = {"Dexterity 19+", "Two-Weapon Fighting", "Improved Two-Weapon Fighting",
               "Base attack bonus +11 or higher"},
     .dex = 19,
     .baseAttack = 11,
     .held = {F::TwoWeaponFighting, F::ImprovedTwoWeaponFighting}},
    {.feat = F::WeaponFinesse,
     .lines = {"Base attack bonus +1 or higher"},
     .kind = kTargetSpecific,
     .baseAttack = 1,
     .targets = Targets::ProficientWeapons},
    {.feat = F::WeaponFocus,
     .lines = {"Base attack bonus +1 or higher"},
     .kind = kTargetSpecific,
     .baseAttack = 1,
     .targets = Targets::ProficientWeapons},
    {.feat = F::WeaponSpecialization,
     .lines = {"Fighter level 4+", "Weapon Focus"},
     .kind = kTargetSpecific,
     .special = Special::FighterLevel,
     .fighterLevel = 4,
     .targets = Targets::FocusedWeapons},
    {.feat = F::GreaterWeaponFocus,
     .lines = {"Fighter level 8+", "Weapon Focus"},
     .kind = kTargetSpecific,
     .special = Special::FighterLevel,
     .fighterLevel = 8,
     .targets = Targets::FocusedWeapons},
    {.feat = F::GreaterWeaponSpecialization,
     .lines = {"Fighter level 12+", "Greater Weapon Focus", "Weapon Specialization"},
     .kind = kTargetSpecific,
     .special = Special::FighterLevel,
     .fighterLevel = 12,
     .targets = Targets::GreaterFocusedSpecializedWeapons},
    {.feat = F::BrewPotion, .lines = {"Caster Level 3+"}, .casterLevel = 3},
    {.feat = F::CraftMagicArmsAndArmor, .lines = {"Caster Level 5+"}, .casterLevel = 5},
    {.feat = F::CraftRod, .lines = {"Caster Level 9+"}, .casterLevel = 9},
    {.feat = F::CraftStaff, .lines = {"Caster Level 12+"}, .casterLevel = 12},
    {.feat = F::CraftWand, .lines = {"Caster Level 5+"}, .casterLevel = 5},
    {.feat = F::CraftWondrousItem, .lines = {"Caster Level 3+"}, .casterLevel = 3},
    {.feat = F::ForgeRing, .lines = {"Caster Level 12+"}, .casterLevel = 12},
    {.feat = F::ScribeScroll, .lines = {"Caster Level 1+"}, .casterLevel = 1},
    {.feat = F::EmpowerSpell},
    {.feat = F::EnlargeSpell, .kind = kStackable},
    {.feat = F::ExtendSpell},
    {.feat = F::HeightenSpell},
    {.feat = F::MaximizeSpell, .kind = kStackable},
    {.feat = F::QuickenSpell},
    {.feat = F::SilentSpell},
    {.feat = F::StillSpell, .kind = kStackable},
    {.feat = F::WidenSpell},
}};
static_assert(
    [] {
        for (std::size_t k = 0; k < kFeatRules.size(); ++k)
            if (featNumber(kFeatRules[k].feat) != static_cast<int>(k) + 1) return false;
        return true;
    }(),
    "the rule of row k is that of the feat numbered k");

// The rule of feat list row `row`; none for no row.
const FeatRule* findRule(int row) {
    if (row < 1 || row > kFeatListRows) return nullptr;
    return &kFeatRules[static_cast<std::size_t>(row - 1)];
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
            for (int weapon : kCrossbows)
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
bool baseConditionsHold(const Session& session, const CharacterState& ch, const FeatRule& rule) {
    const Abilities& a = session.abilityTotals;
    if (a.str < rule.str || a.dex < rule.dex || a.int_ < rule.intelligence || a.wis < rule.wis) return false;
    if (ch.combat.baseAttackBonuses[1] < rule.baseAttack) return false;
    if (ch.classes.casterLevel < rule.casterLevel || ch.classes.characterLevel < rule.characterLevel) return false;
    // A feat held more than once is held all the same.
    for (const std::optional<Feat>& feat : rule.held)
        if (feat && ch.feats.featFlags[featNumber(*feat)] < 1) return false;
    return specialHolds(ch, rule);
}

// Fills the rule's target list; returns whether a weapon list that decides the verdict has a row.
bool fillTargets(App& app, const FeatRule& rule) {
    const CharacterState& ch = app.ch;
    const RulesTables& rules = app.rules;
    std::vector<std::string> rows;
    auto weaponsWhere = [&](auto qualifies) {
        for (int j = 1; j <= kWeaponCount; ++j)
            if (qualifies(j)) rows.emplace_back(weaponName(j, app.session.characterNumber));
    };
    switch (rule.targets) {
        case Targets::None: return true;
        case Targets::WeaponGroup: {
            const FeatRow& group = featRow(featCode(rule.feat));
            weaponsWhere([&](int j) { return j >= group.firstWeapon && j <= group.lastWeapon; });
            break;
        }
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
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    worksheet.worksheetFeatRequirementsMet = 0;
    worksheet.worksheetFeatKind = kNonStackable;
    for (std::string_view line : kRequirementTexts) app.ui.setText(line, "");
    app.ui.clearList(worksheetControls.weaponChoiceList);
    app.ui.clearList(worksheetControls.skillChoiceList);
}

void showKindAndVerdict(App& app) {
    const WorksheetWork& work = app.work<WorksheetWork>();
    app.ui.setText(worksheetControls.stackableText, work.worksheetFeatKind == kStackable        ? "Stackable"
                                                    : work.worksheetFeatKind == kTargetSpecific ? "Target Specific"
                                                                                                : "Non Stackable");
    app.ui.setText(worksheetControls.meetsRequirementsText, work.worksheetFeatRequirementsMet == 1 ? "Yes" : "No");
}

}  // namespace

void showFeatsTab(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ch.classes.casterLevel = computeCasterLevel(app);
    if (worksheet.isFeatsTabFilled == 0) {
        constexpr const WorksheetControls& c = worksheetControls;
        for (std::string_view list :
             {c.featList, c.currentFeatList, c.selectedFeatList, c.weaponChoiceList, c.skillChoiceList})
            ui.clearList(list);
        ch.laterClasses.worksheetFeatFlags = ch.feats.featFlags;
        std::vector<std::string> feats(app.rules.featNames.begin(), app.rules.featNames.begin() + kFeatListRows);
        ui.addItem(worksheetControls.featList, feats);
        ui.addItem(worksheetControls.currentFeatList, ch.feats.featList);
        // The emptied list has no selection: no earlier level-up's verdict may be acted on
        // or shown.
        worksheet.worksheetFeatRow = 0;
        clearFeatEvaluation(app);
        showKindAndVerdict(app);
        worksheet.isFeatsTabFilled = 1;
    }
    ui.setText(worksheetControls.featsLeftText, std::to_string(ch.laterClasses.featsToAllocate));
}

void chooseWorksheetFeat(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    worksheet.worksheetFeatRow = ui.chosenRow(worksheetControls.featList);
    ui.setText(worksheetControls.stackableText, "");
    ui.setText(worksheetControls.meetsRequirementsText, "");
    clearFeatEvaluation(app);

    if (const FeatRule* rule = findRule(worksheet.worksheetFeatRow)) {
        for (std::size_t k = 0; k < rule->lines.size(); ++k) ui.setText(kRequirementTexts[k], rule->lines[k]);
        worksheet.worksheetFeatKind = rule->kind;
        if (baseConditionsHold(app.session, ch, *rule) && fillTargets(app, *rule))
            worksheet.worksheetFeatRequirementsMet = 1;
    }

    showKindAndVerdict(app);
}

void chooseWorksheetFeatWeapon(App& app) {
    app.session.positions.ownedItemRow = app.ui.chosenRow(worksheetControls.weaponChoiceList);
}
void chooseFeatSkill(App& app) {
    app.session.positions.knownEntryRow = app.ui.chosenRow(worksheetControls.skillChoiceList);
}

}  // namespace qelm
