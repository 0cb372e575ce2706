// The step buttons of the main window and "Create Random".

#include "shell/step_buttons.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app/app.h"
#include "random/generator_window.h"
#include "rules/alignments.h"
#include "rules/domains.h"
#include "rules/races.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapons.h"
#include "settings/dm_restrictions.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_data.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"

namespace qelm::step_buttons {

namespace {

using Rows = std::vector<std::string>;

// --- fixed lists that the steps put into their windows -------------------------------------

struct ListFill {
    std::string_view list;
    Rows rows;
};

// The fourteen lists of the class tabs, in the order Step Two fills them: the alignment lists
// in tab order, the two domain lists, the bard's weapons and the deity weapons.
const std::vector<ListFill>& classTabLists() {
    static const std::vector<ListFill> lists = [] {
        std::vector<ListFill> fills;
        for (const ClassInfo& c : kClasses) {
            AlignmentList alignments = classTabAlignments(c.characterClass);
            if (!c.alignmentList.empty())
                fills.push_back({c.alignmentList, Rows(alignments.begin(), alignments.end())});
        }
        Rows domains;
        for (const Domain& d : kDomains) domains.emplace_back(d.name);
        fills.push_back({classTabsControls.domain1List, domains});
        fills.push_back({classTabsControls.domain2List, domains});
        Rows bardWeapons;
        for (int weapon : kBardWeapons) bardWeapons.emplace_back(weaponEntry(weapon).name);
        fills.push_back({classTabsControls.bardBonusWeaponList, bardWeapons});
        // The martial weapons by their weapon names, but the short sword by the shop's name.
        constexpr int kShortsword = 24;
        Rows deityWeapons;
        for (int weapon = kMartialWeapons.first; weapon <= kMartialWeapons.last; ++weapon) {
            deityWeapons.emplace_back(weapon == kShortsword ? weaponEntry(weapon).name
                                                            : listedWeaponName(weaponEntry(weapon)));
        }
        fills.push_back({classTabsControls.classClericDeityWeaponList, deityWeapons});
        return fills;
    }();
    return lists;
}

void replaceRows(App& app, std::string_view list, const Rows& rows) {
    app.ui.clearList(list);
    app.ui.addItem(list, rows);
}

// --- Step Two's ability controls ------------------------------------------------------------

constexpr std::array<std::string_view, 6> kScoreEdits{
    abilityScoresControls.strengthEdit,     abilityScoresControls.dexterityEdit, abilityScoresControls.constitutionEdit,
    abilityScoresControls.intelligenceEdit, abilityScoresControls.wisdomEdit,    abilityScoresControls.charismaEdit};
constexpr std::array<std::string_view, 6> kSpinners{
    abilityScoresControls.strengthSpinner,     abilityScoresControls.dexteritySpinner,
    abilityScoresControls.constitutionSpinner, abilityScoresControls.intelligenceSpinner,
    abilityScoresControls.wisdomSpinner,       abilityScoresControls.charismaSpinner};
constexpr std::array<std::string_view, 12> kScoreTexts{
    abilityScoresControls.abilityStrengthFinalText,        abilityScoresControls.abilityDexterityFinalText,
    abilityScoresControls.abilityConstitutionFinalText,    abilityScoresControls.abilityIntelligenceFinalText,
    abilityScoresControls.abilityWisdomFinalText,          abilityScoresControls.abilityCharismaFinalText,
    abilityScoresControls.abilityStrengthModifierText,     abilityScoresControls.abilityDexterityModifierText,
    abilityScoresControls.abilityConstitutionModifierText, abilityScoresControls.abilityIntelligenceModifierText,
    abilityScoresControls.abilityWisdomModifierText,       abilityScoresControls.abilityCharismaModifierText};

// The method radios and "Roll Ability Scores", and which of them each value of the DM's
// ability methods leaves usable.
constexpr std::array<std::string_view, 7> kMethodRadios{abilityScoresControls.threeDiceRadio,
                                                        abilityScoresControls.fourDiceDropLowestRadio,
                                                        abilityScoresControls.twoDicePlusSixRadio,
                                                        abilityScoresControls.fiveDiceDropHighestLowestRadio,
                                                        abilityScoresControls.fiveDiceDropTwoLowestRadio,
                                                        abilityScoresControls.sixDiceThreeRandomRadio,
                                                        abilityScoresControls.pointAllocationRadio};
constexpr std::array<std::string_view, 8> kMethodControls{abilityScoresControls.threeDiceRadio,
                                                          abilityScoresControls.fourDiceDropLowestRadio,
                                                          abilityScoresControls.twoDicePlusSixRadio,
                                                          abilityScoresControls.fiveDiceDropHighestLowestRadio,
                                                          abilityScoresControls.fiveDiceDropTwoLowestRadio,
                                                          abilityScoresControls.sixDiceThreeRandomRadio,
                                                          abilityScoresControls.pointAllocationRadio,
                                                          abilityScoresControls.rollButton};
struct MethodRow {
    std::array<bool, 8> enabled;  // in the order of kMethodControls
    bool choosePointAllocation;
    bool enableScoreEdits;
};
constexpr MethodRow kAllMethods{{true, true, true, true, true, true, true, true}, false, true};
constexpr MethodRow kNoHighDice{{true, false, false, true, false, true, false, true}, false, false};
constexpr MethodRow kPointAllocationOnly{{false, false, false, false, false, false, true, false}, true, true};

const MethodRow& methodRow(int abilityMethods) {
    switch (abilityMethods) {
        case 1: return kAllMethods;
        case 2: return kNoHighDice;
        default: return kPointAllocationOnly;
    }
}

void applyMethods(App& app, const MethodRow& row) {
    for (std::size_t k = 0; k < kMethodControls.size(); ++k) app.ui.setEnable(kMethodControls[k], row.enabled[k]);
    // Choosing point allocation checks its radio and clears the others of the group.
    if (row.choosePointAllocation) {
        for (std::string_view radio : kMethodRadios)
            app.ui.setCheck(radio, radio == abilityScoresControls.pointAllocationRadio);
    }
    if (row.enableScoreEdits) {
        for (std::string_view edit : kScoreEdits) app.ui.setEnable(edit, true);
    }
}

// --- shared steps ----------------------------------------------------------------------------

// A step whose previous step is not done is refused with its message; true when refused.
bool refused(App& app, int previousStepDone, std::string_view text, std::string_view title) {
    if (previousStepDone == 1) return false;
    app.ui.messageBox(text, title);
    return true;
}

constexpr std::array<std::string_view, 5> kStepButtons{
    mainWindowControls.stepTwoButton, mainWindowControls.stepOneButton, mainWindowControls.stepThreeButton,
    mainWindowControls.stepFourButton, mainWindowControls.stepFiveButton};

// The step whose windows have `role` (their rows in the catalogue): the button that takes it up
// again and the flag its finish sets; none for a window of no step.
struct Step {
    std::string_view button;
    StateField<int> done;
};
std::optional<Step> stepOf(WindowRole role) {
    switch (role) {
        case WindowRole::noCharacter:
        case WindowRole::character: return std::nullopt;
        case WindowRole::stepOne:
            return Step{mainWindowControls.stepOneButton, stateField<&CharacterState::progress, &Progress::stepOneDone>};
        case WindowRole::stepTwo:
            return Step{mainWindowControls.stepTwoButton, stateField<&CharacterState::progress, &Progress::stepTwoDone>};
        case WindowRole::stepThree:
            return Step{mainWindowControls.stepThreeButton,
                        stateField<&CharacterState::progress, &Progress::stepThreeDone>};
        // The feats are finished once the bonus languages are shown; the languages, when "Finished" stores them.
        case WindowRole::stepThreeLanguages:
            return Step{mainWindowControls.stepThreeButton,
                        stateField<&CharacterState::languages, &LanguageRecord::bonusLanguagesChosen>};
        // A shop's "Finished" counts Step Four as done for Step Five; the purchases go on until the
        // Purchase Menu's own "Finished".
        case WindowRole::stepFour:
            return Step{mainWindowControls.stepFourButton,
                        stateField<&CharacterState::gear, &MoneyAndGear::purchasesFinished>};
    }
    return std::nullopt;
}

}  // namespace

void stepWindowClosedByUser(App& app, std::string_view window) {
    const std::span<const CatalogueEntry> catalogue = windowCatalogue();
    const auto closed = std::find_if(catalogue.begin(), catalogue.end(),
                                     [&](const CatalogueEntry& entry) { return entry.window.name == window; });
    if (closed == catalogue.end()) return;
    const WindowRole role = closed->role.value;
    const std::optional<Step> step = stepOf(role);
    if (!step || app.ch->*step->done == 1) return;
    for (const CatalogueEntry& other : catalogue)
        if (other.role.value == role && app.ui.isOpen(other.window.name))
            return;  // the step goes on in its other window
    // The keyboard focus waits on the button that takes the step up again.
    app.ui.setEnable(step->button, true);
    app.ui.setFocus(step->button);
}

std::vector<std::string> raceRows(int allowOptionalRaces) {
    // The races in table order; the last, "Other", only when the DM allows optional races.
    std::vector<std::string> rows;
    for (const RaceRow& race : kRaceRows)
        if (!race.optional || allowOptionalRaces == 1) rows.emplace_back(race.name);
    return rows;
}

void beginStepOne(App& app) {
    recordStartDirectory(app.session, app.workFolder);
    readDmRestrictions(app, linesThrough(&DmRestrictions::pointPool));
    // Taken up again for the same character, the Tapestry shows the name, ages and race the
    // character holds: only a character's first opening clears what the last one left.
    int& opened = app.work<TapestryWork>().tapestryOpened;
    const int racePicked = app.ui.chosenRow(tapestryControls.raceList);
    app.ui.openWindow(tapestryWindow);
    const Rows races = raceRows(app.session.dmRestrictions.allowOptionalRaces);
    replaceRows(app, tapestryControls.raceList, races);
    if (opened == 1) {
        if (racePicked <= static_cast<int>(races.size())) app.ui.chooseRow(tapestryControls.raceList, racePicked);
    } else if (app.session.charactersBegun > 0) {
        for (std::string_view text :
             {tapestryControls.apparentAgeEdit, tapestryControls.nameEdit, tapestryControls.currentNameText,
              tapestryControls.currentAgeText, tapestryControls.currentRaceText})
            app.ui.setText(text, "");
        clearShownRace(app);
    }
    opened = 1;
    app.ch.abilities.rollsRemaining = app.session.dmRestrictions.maxRerolls;
    app.ui.setEnable(mainWindowControls.createRandomButton, false);
    app.ui.setEnable(mainWindowControls.stepOneButton, false);
}

void stepOneKeyPressed(App& app) {
    char key = app.ui.lastKey();
    if (key == ' ' || key == '\r' || key == '\n') beginStepOne(app);
}

void beginStepTwo(App& app) {
    if (refused(app, app.ch.progress.stepOneDone, "You must complete the steps in order!", "Unable to begin Step 2"))
        return;
    readDmRestrictions(app, linesThrough(&DmRestrictions::maxAbilityScore));
    // Point allocation chosen at an earlier opening for this character stays the method.
    const bool pointAllocationChosen = app.ui.isChecked(abilityScoresControls.pointAllocationRadio);
    // Scores rolled at an earlier opening for this character stand: their roll is spent.
    const HeldScores held = heldScores(app);
    app.ui.openWindow(abilityClassWindow);
    // A negative maximum (written by hand) leaves the spinners at 0: their range never turns round.
    for (std::string_view spinner : kSpinners)
        app.ui.setRange(spinner, 0, std::max(0, app.session.dmRestrictions.maxAbilityScore));
    applyMethods(app, methodRow(app.session.dmRestrictions.abilityMethods));
    resetPointAccount(app);  // a fresh allocation: the whole pool, nothing spent
    app.ui.setEnable(mainWindowControls.stepTwoButton, false);
    // Taken up again for the same character, each class list shows again the row chosen in it:
    // the alignment, domains and weapons stand as the player chose them, and "Finished Step 2"
    // reads the deity weapon from its list.
    int& opened = app.work<ClassStepWork>().windowOpened;
    for (const ListFill& fill : classTabLists()) {
        const int chosen = app.ui.chosenRow(fill.list);
        replaceRows(app, fill.list, fill.rows);
        if (opened == 1) app.ui.chooseRow(fill.list, chosen);
    }
    opened = 1;
    for (std::string_view edit : kScoreEdits) app.ui.setText(edit, "0");
    for (std::string_view text : kScoreTexts) app.ui.setText(text, "");
    for (std::string_view spinner : kSpinners) app.ui.setEnable(spinner, false);
    // The method controls agree with the method in effect: a method the DM no longer allows is
    // not chosen, and a chosen point allocation has its spinners and no roller.
    for (std::string_view radio : kMethodRadios)
        if (!app.ui.isEnabled(radio)) app.ui.setCheck(radio, false);
    if (pointAllocationChosen && app.ui.isChecked(abilityScoresControls.pointAllocationRadio)) usePointAllocation(app);
    if (!pointAllocationChosen) keepRolledScores(app, held);
    // A recommendation shown for an earlier character's scores, or before a roll, goes.
    showRecommendations(app);
}

void beginStepThree(App& app) {
    if (refused(app, app.ch.progress.stepTwoDone, "You must complete the steps in order.",
                "Unable to proceed to Step 3"))
        return;
    readDmRestrictions(app, linesThrough(&DmRestrictions::maxRanksPerSkill));
    // With the feats finished, Step Three is taken up again where it was left: at the bonus
    // languages, as their window was closed.
    const bool featsFinished = app.ch.progress.stepThreeDone == 1;
    app.ui.openWindow(featsFinished ? bonusLanguageWindow : skillWindow);
    app.ui.setEnable(mainWindowControls.stepThreeButton, false);
    if (!featsFinished) prepareSkillWindow(app);
}

void beginStepFour(App& app) {
    if (refused(app, app.ch.progress.stepThreeDone, "You must complete the steps in order!",
                "Steps must be completed in order."))
        return;
    readDmRestrictions(app, linesThrough(&DmRestrictions::pointPool));
    const bool goldRolled = app.ch.gear.startingGoldRolled != 0;
    app.ui.openWindow(goldRolled ? purchaseMenuWindow : startingMoneyWindow);
    if (goldRolled) enterPurchaseMenu(app);
    prepareStepFour(app);
    app.ui.setEnable(mainWindowControls.stepFourButton, false);
}

void openRandomGenerator(App& app) {
    recordStartDirectory(app.session, app.workFolder);
    readDmRestrictions(app, linesThrough(&DmRestrictions::maxAbilityScore));
    app.ui.openWindow(randomGeneratorWindow);
    fillGeneratorLists(app);
    for (std::string_view button : kStepButtons) app.ui.setEnable(button, false);
    app.ui.setEnable(generatorControls.previewButton, false);
}

}  // namespace qelm::step_buttons
