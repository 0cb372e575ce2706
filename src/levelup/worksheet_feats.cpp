// The worksheet's Feats tab: the feat list, and for the selected feat its requirement lines,
// its kind, whether the character meets its requirements as the worksheet reads them
// (kWorksheetReading), and its weapon or skill targets.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "character/feat_requirements.h"
#include "levelup/class_level.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "rules/feat_identity.h"
#include "rules/feat_list.h"
#include "rules/weapon_catalogue.h"

namespace qelm::worksheet_feats {

namespace {

// Feat kinds as the worksheet keeps them in `worksheetFeatKind`.
constexpr int kNonStackable = 0;
// showKindAndVerdict tests for this value and for kTargetSpecific; any other number is shown as
// non-stackable.
constexpr int kStackable = 1;
// The kind does not decide whether a target list is filled. Improved Critical, Spell Focus,
// Greater Spell Focus and Spell Mastery have this kind but Targets::None, so they are labelled
// target specific while both lists stay empty.
constexpr int kTargetSpecific = 2;

// The target list a feat fills when its requirements are met: its own weapon group, the
// skills, or the weapons with what its requirement asks of a weapon (kWorksheetRequirements).
enum class Targets { None, WeaponGroup, Skills, RequiredWeapons };

// What the tab shows of a feat; what it requires is in rules/feat_requirements.h.
struct FeatRule {
    // Repeats what the row's position already implies, which lets the static_assert below check
    // the table. It is also the key passed on to look up the feat's real requirements.
    Feat feat;
    // Display text only, at most six lines, with unused ones left empty. The verdict comes from
    // requirementsMet, so editing a line here changes what is shown and not who qualifies; a
    // changed requirement has to be made in both places.
    std::array<std::string_view, 6> lines{};
    int kind = kNonStackable;
    Targets targets = Targets::None;
};

// Shared wording for the four feats that list it; like the other lines it is only shown, never
// compared.
constexpr std::string_view kUnarmed = "Improved Unarmed Strike";
constexpr std::string_view kPointBlank = "Point Blank Shot";
constexpr std::string_view kTurnUndead = "Ability to turn/rebuke undead";

// The feat list shows the feat names in feat-number order up to the last metamagic feat, one
// rule a feat: row k is the feat numbered k (featNumber).
constexpr int kFeatListRows = featNumber(Feat::WidenSpell);
using F = Feat;
// Rows leave out whatever equals the defaults: no lines, non-stackable, no targets. Combat
// Expertise, for example, is the twelfth entry, so it is list row 12 and element 11. Whirlwind
// Attack, row 16, is the one feat that uses all six lines. A new feat goes in at its feat number,
// not at the end.
constexpr std::array<FeatRule, kFeatListRows> kFeatRules = {{
    {.feat = F::Acrobatic},
    {.feat = F::Agile},
    {.feat = F::Alertness},
    {.feat = F::AnimalAffinity},
    {.feat = F::ArmorProficiencyLight},
    {.feat = F::ArmorProficiencyMedium, .lines = {"Armor Proficiency (Light)"}},
    {.feat = F::ArmorProficiencyHeavy, .lines = {"Armor Proficiency (Medium)"}},
    {.feat = F::Athletic},
    {.feat = F::AugmentSummoning, .lines = {"Spell Focus"}},
    {.feat = F::BlindFight},
    {.feat = F::CombatCasting},
    {.feat = F::CombatExpertise, .lines = {"Intelligence 13+"}},
    {.feat = F::ImprovedDisarm, .lines = {"Combat Expertise"}},
    {.feat = F::ImprovedFeint, .lines = {"Combat Expertise"}},
    {.feat = F::ImprovedTrip, .lines = {"Combat Expertise"}},
    {.feat = F::WhirlwindAttack,
     .lines = {"Dexterity 13+", "Combat Expertise", "Dodge", "Mobility", "Spring Attack", "Attack Bonus +4 or higher"}},
    {.feat = F::CombatReflexes},
    {.feat = F::Deceitful},
    {.feat = F::DeftHands},
    {.feat = F::Diligent},
    {.feat = F::Dodge, .lines = {"Dexterity 13+"}},
    {.feat = F::Mobility, .lines = {"Dodge"}},
    {.feat = F::SpringAttack, .lines = {"Mobility"}},
    {.feat = F::Endurance},
    {.feat = F::Diehard, .lines = {"Endurance"}},
    {.feat = F::EschewMaterials},
    {.feat = F::ExoticWeaponProficiency,
     .lines = {"Attack Bonus +1 or higher"},
     .kind = kTargetSpecific,
     .targets = Targets::WeaponGroup},
    {.feat = F::ExtraTurning, .lines = {kTurnUndead}, .kind = kStackable},
    {.feat = F::GreatFortitude},
    {.feat = F::ImprovedCounterspell},
    {.feat = F::ImprovedCritical,
     .lines = {"Base attack bonus +8 or higher", "Proficiency with weapon"},
     .kind = kTargetSpecific},
    {.feat = F::ImprovedInitiative},
    {.feat = F::ImprovedTurning, .lines = {kTurnUndead}},
    {.feat = F::ImprovedUnarmedStrike},
    {.feat = F::ImprovedGrapple, .lines = {"Dexterity 13+", kUnarmed}},
    {.feat = F::DeflectArrows, .lines = {"Dexterity 13+", kUnarmed}},
    {.feat = F::SnatchArrows, .lines = {"Dexterity 15+", kUnarmed, "Deflect Arrows"}},
    {.feat = F::StunningFist, .lines = {"Dexterity 13+", "Wisdom 13+", kUnarmed, "Base attack bonus +8 or higher"}},
    {.feat = F::Investigator},
    {.feat = F::IronWill},
    {.feat = F::Leadership, .lines = {"Character Level 6+"}},
    {.feat = F::LightningReflexes},
    {.feat = F::MagicalAptitude},
    {.feat = F::MartialWeaponProficiency, .kind = kTargetSpecific, .targets = Targets::WeaponGroup},
    {.feat = F::MountedCombat, .lines = {"Possess 1 rank in Ride skill"}},
    {.feat = F::MountedArchery, .lines = {"Mounted Combat"}},
    {.feat = F::RideByAttack, .lines = {"Mounted Combat"}},
    {.feat = F::SpiritedCharge, .lines = {"Mounted Combat", "Ride by Attack"}},
    {.feat = F::Trample, .lines = {"Mounted Combat"}},
    {.feat = F::NaturalSpell, .lines = {"Wisdom 13+"}},
    {.feat = F::Negotiator},
    {.feat = F::NimbleFingers},
    {.feat = F::Persuasive},
    {.feat = F::PointBlankShot},
    {.feat = F::FarShot, .lines = {kPointBlank}},
    {.feat = F::PreciseShot, .lines = {kPointBlank}},
    {.feat = F::RapidShot, .lines = {"Dexterity 13+", kPointBlank}},
    {.feat = F::Manyshot, .lines = {"Dexterity 17+", kPointBlank, "Rapid Shot", "Base attack bonus +6 or higher"}},
    {.feat = F::ShotOnTheRun, .lines = {"Dexterity 13+", kPointBlank, "Mobility", "Base attack bonus +4 or higher"}},
    {.feat = F::ImprovedPreciseShot,
     .lines = {"Dexterity 19+", kPointBlank, "Precise Shot", "Base attack bonus +11 or higher"}},
    {.feat = F::PowerAttack, .lines = {"Strength 13+"}},
    {.feat = F::Cleave, .lines = {"Power Attack"}},
    {.feat = F::GreatCleave, .lines = {"Power Attack", "Cleave", "Base attack bonus +4 or higher"}},
    {.feat = F::ImprovedBullRush, .lines = {"Power Attack"}},
    {.feat = F::ImprovedOverrun, .lines = {"Power Attack"}},
    {.feat = F::ImprovedSunder, .lines = {"Power Attack"}},
    {.feat = F::QuickDraw, .lines = {"Base attack bonus +1 or higher"}},
    {.feat = F::RapidReload, .lines = {"Proficiency with Crossbow"}},
    {.feat = F::Run},
    {.feat = F::SelfSufficient},
    {.feat = F::ShieldProficiency},
    {.feat = F::ImprovedShieldBash, .lines = {"Shield Proficiency"}},
    {.feat = F::TowerShieldProficiency, .lines = {"Shield Proficiency"}},
    {.feat = F::SimpleWeaponProficiency},
    {.feat = F::SkillFocus, .kind = kTargetSpecific, .targets = Targets::Skills},
    {.feat = F::SpellFocus, .kind = kTargetSpecific},
    {.feat = F::GreaterSpellFocus, .kind = kTargetSpecific},
    {.feat = F::SpellMastery, .lines = {"1st Level Wizard or higher"}, .kind = kTargetSpecific},
    {.feat = F::SpellPenetration},
    {.feat = F::GreaterSpellPenetration, .lines = {"Spell Penetration"}},
    {.feat = F::Stealthy},
    {.feat = F::Toughness, .kind = kStackable},
    {.feat = F::Track},
    {.feat = F::TwoWeaponFighting, .lines = {"Dexterity 15+"}},
    {.feat = F::TwoWeaponDefense, .lines = {"Two-Weapon Fighting"}},
    {.feat = F::ImprovedTwoWeaponFighting,
     .lines = {"Dexterity 17+", "Two-Weapon Fighting", "Base attack bonus +6 or higher"}},
    {.feat = F::GreaterTwoWeaponFighting,
     .lines = {"Dexterity 19+", "Two-Weapon Fighting", "Improved Two-Weapon Fighting",
               "Base attack bonus +11 or higher"}},
    {.feat = F::WeaponFinesse,
     .lines = {"Base attack bonus +1 or higher"},
     .kind = kTargetSpecific,
     .targets = Targets::RequiredWeapons},
    {.feat = F::WeaponFocus,
     .lines = {"Base attack bonus +1 or higher"},
     .kind = kTargetSpecific,
     .targets = Targets::RequiredWeapons},
    {.feat = F::WeaponSpecialization,
     .lines = {"Fighter level 4+", "Weapon Focus"},
     .kind = kTargetSpecific,
     .targets = Targets::RequiredWeapons},
    {.feat = F::GreaterWeaponFocus,
     .lines = {"Fighter level 8+", "Weapon Focus"},
     .kind = kTargetSpecific,
     .targets = Targets::RequiredWeapons},
    {.feat = F::GreaterWeaponSpecialization,
     .lines = {"Fighter level 12+", "Greater Weapon Focus", "Weapon Specialization"},
     .kind = kTargetSpecific,
     .targets = Targets::RequiredWeapons},
    {.feat = F::BrewPotion, .lines = {"Caster Level 3+"}},
    {.feat = F::CraftMagicArmsAndArmor, .lines = {"Caster Level 5+"}},
    {.feat = F::CraftRod, .lines = {"Caster Level 9+"}},
    {.feat = F::CraftStaff, .lines = {"Caster Level 12+"}},
    {.feat = F::CraftWand, .lines = {"Caster Level 5+"}},
    {.feat = F::CraftWondrousItem, .lines = {"Caster Level 3+"}},
    {.feat = F::ForgeRing, .lines = {"Caster Level 12+"}},
    {.feat = F::ScribeScroll, .lines = {"Caster Level 1+"}},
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
// Checks the table while compiling, since findRule trusts the position and never looks at the feat
// stored in the row.
static_assert(
    [] {
        // Element k has to hold feat k + 1. Swapping the first two rows, for instance, puts feat 2
        // at k = 0, where 1 is expected, and the build stops.
        for (std::size_t k = 0; k < kFeatRules.size(); ++k)
            if (featNumber(kFeatRules[k].feat) != static_cast<int>(k) + 1) return false;
        return true;
    }(),
    "the rule of row k is that of the feat numbered k");

// The rule of feat list row `row`; none for no row.
const FeatRule* findRule(int row) {
    // List rows count from 1, and 0 means nothing is selected. Both ends are tested before the
    // subtraction below, which would otherwise turn row 0 into a huge unsigned index.
    if (row < 1 || row > kFeatListRows) return nullptr;
    return &kFeatRules[static_cast<std::size_t>(row - 1)];
}

// Fills the target list of a feat whose requirements are met.
void fillTargets(App& app, const FeatRule& rule) {
    // Only adds rows, so clearFeatEvaluation has to have emptied the lists first, or the targets
    // of the previous feat could remain above the new ones.
    const CharacterState& ch = app.ch;
    std::vector<std::string> rows;
    // Collects the names of the weapons that pass the given test, in catalogue order. Weapon
    // numbers run from 1 to kWeaponCount inclusive.
    auto weaponsWhere = [&](auto qualifies) {
        for (int j = 1; j <= kWeaponCount; ++j)
            if (qualifies(j)) rows.emplace_back(weaponName(j));
    };
    switch (rule.targets) {
        // Returns at once, so a feat without targets touches neither list.
        case Targets::None: return;
        case Targets::WeaponGroup: {
            // The feat's own row in the feat table gives its weapon range, with both ends
            // included. If that range were 5 to 8, the list would get four rows and its row 1
            // would be weapon 5.
            const FeatRow& group = featRow(featCode(rule.feat));
            weaponsWhere([&](int j) { return j >= group.firstWeapon && j <= group.lastWeapon; });
            break;
        }
        case Targets::Skills:
            rows.assign(app.rules.skillNames.begin(), app.rules.skillNames.end());
            // Skills go to their own list, so this case returns instead of breaking out to the
            // weapon list at the end.
            app.ui.addItem(worksheetControls.skillChoiceList, rows);
            return;
        case Targets::RequiredWeapons: {
            // Looks the feat up in the same worksheet-specific requirements that carry its weapon
            // condition, so the targets offered follow that table and not the display lines.
            const FeatRequirement* asked = findFeatRequirement(rule.feat, kWorksheetRequirements);
            // The lookup may find no entry; the condition is then WeaponWith::Nothing instead of a
            // read through a null pointer.
            const WeaponWith with = asked ? asked->weapon : WeaponWith::Nothing;
            weaponsWhere([&](int j) { return weaponHas(ch, with, j); });
            break;
        }
    }
    app.ui.addItem(worksheetControls.weaponChoiceList, rows);
}

// No row evaluated: kind and verdict 0, no requirement lines, empty target lists.
void clearFeatEvaluation(App& app) {
    // Leaves worksheetFeatRow and the kind and verdict texts alone. Callers set the row themselves
    // and call showKindAndVerdict afterwards to bring the texts into line with the reset fields.
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    worksheet.worksheetFeatRequirementsMet = 0;
    worksheet.worksheetFeatKind = kNonStackable;
    for (std::string_view line : kRequirementTexts) app.ui.setText(line, "");
    app.ui.clearList(worksheetControls.weaponChoiceList);
    app.ui.clearList(worksheetControls.skillChoiceList);
}

void showKindAndVerdict(App& app) {
    // Only reads the stored kind and verdict, so it has to run after both have been set.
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
    // Recomputed on every showing, outside the fill-once block, because the level may have changed
    // since the tab was last open.
    ch.classes.casterLevel = computeCasterLevel(app);
    // The lists are built once and then kept, so returning to the tab does not lose the selection.
    // This function only ever sets the flag to 1; the block runs again after the flag has been put
    // back to 0 elsewhere.
    if (worksheet.isFeatsTabFilled == 0) {
        constexpr const WorksheetControls& c = worksheetControls;
        for (std::string_view list :
             {c.featList, c.currentFeatList, c.selectedFeatList, c.weaponChoiceList, c.skillChoiceList})
            ui.clearList(list);
        // Starts the worksheet's own copy of the feat flags from the character's. Because this
        // happens only on filling, showing the tab again does not overwrite the copy.
        ch.laterClasses.worksheetFeatFlags = ch.feats.featFlags;
        // Takes just the first kFeatListRows names, which keeps the list as long as kFeatRules.
        // The name table has to hold at least that many entries in feat-number order.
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
    // Outside the block above, so the count is current even when the lists are kept.
    ui.setText(worksheetControls.featsLeftText, std::to_string(ch.laterClasses.featsToAllocate));
}

void chooseWorksheetFeat(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    // Stored even when it is 0, so the worksheet never goes on pointing at the feat chosen before.
    worksheet.worksheetFeatRow = ui.chosenRow(worksheetControls.featList);
    ui.setText(worksheetControls.stackableText, "");
    ui.setText(worksheetControls.meetsRequirementsText, "");
    // Has to come before the evaluation: it drops the old verdict to 0, and the code below only
    // ever raises it to 1.
    clearFeatEvaluation(app);

    // With no row selected the rule is null and the cleared state stands, so the tab ends up
    // showing "Non Stackable" and "No".
    if (const FeatRule* rule = findRule(worksheet.worksheetFeatRow)) {
        // Writes all six fields, empty entries included.
        for (std::size_t k = 0; k < rule->lines.size(); ++k) ui.setText(kRequirementTexts[k], rule->lines[k]);
        // Set before the requirement check, so the kind is shown for a feat the character cannot
        // take as well.
        worksheet.worksheetFeatKind = rule->kind;
        // An unmet requirement leaves both target lists empty and the verdict at 0, while the
        // requirement lines stay visible to show what is asked.
        if (requirementsMet(kWorksheetReading, rule->feat, app.session, ch)) {
            fillTargets(app, *rule);
            worksheet.worksheetFeatRequirementsMet = 1;
        }
    }

    showKindAndVerdict(app);
}

void chooseWorksheetFeatWeapon(App& app) {
    // Records a position in the filtered weapon list, not a weapon number; turning it into a
    // weapon needs the list's text or the same filter again.
    app.session.positions.ownedItemRow = app.ui.chosenRow(worksheetControls.weaponChoiceList);
}
void chooseFeatSkill(App& app) {
    // The skill list is unfiltered, so this row counts directly through the rules' skill names,
    // starting from 1.
    app.session.positions.knownEntryRow = app.ui.chosenRow(worksheetControls.skillChoiceList);
}

}  // namespace qelm::worksheet_feats
