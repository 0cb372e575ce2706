// The step buttons of the main window and "Create Random".

#include "shell/step_buttons.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "random/generator_window.h"
#include "settings/dm_restrictions.h"
#include "app/app.h"
#include "steps/ability_scores.h"
#include "steps/skill_window.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"

namespace qelm {

namespace {

using Rows = std::vector<std::string>;

// --- fixed lists that the steps put into their windows -------------------------------------

const Rows& nineAlignments() {
    static const Rows rows{"Chaotic Good",  "Lawful Good",     "Lawful Neutral", "Neutral Good", "True Neutral",
                           "Neutral Evil",  "Chaotic Neutral", "Lawful Evil",    "Chaotic Evil"};
    return rows;
}

const Rows& clericDomains() {
    static const Rows rows{"Air",       "Animal",    "Chaos", "Death", "Destruction", "Earth",      "Evil",     "Fire",
                           "Good",      "Healing",   "Knowledge", "Law", "Luck",      "Magic",      "Plant",    "Protection",
                           "Strength",  "Sun",       "Travel", "Trickery", "War",     "Water"};
    return rows;
}

struct ListFill {
    std::string_view list;
    const Rows& rows;
};

// The fourteen lists of the class tabs, in the order Step Two fills them.
const std::vector<ListFill>& classTabLists() {
    static const Rows barbarian{"Chaotic Good", "Neutral Good", "True Neutral", "Chaotic Neutral", "Neutral Evil", "Chaotic Evil"};
    static const Rows bard{"Chaotic Good", "Neutral Good", "True Neutral", "Neutral Evil", "Chaotic Evil"};
    static const Rows druid{"Lawful Neutral", "Neutral Good", "True Neutral", "Neutral Evil", "Chaotic Neutral"};
    static const Rows monk{"Lawful Good", "Lawful Neutral", "Lawful Evil"};
    // Position k stands for the weapons 47, 48, 23, 28, 30, 45, 46, 24 and 66.
    static const Rows bardWeapons{"Longbow",  "Longbow, composite", "Sap",        "Longsword", "Rapier",
                                  "Shortbow", "Shortbow, composite", "Shortsword", "Whip"};
    // The martial weapons 18 to 48: position k stands for weapon 17 + k.
    static const Rows deityWeapons{
        "Axe, throwing", "Hammer, light", "Handaxe",   "Lance, light", "Pick, light",  "Sap",       "Shortsword",
        "Battleaxe",     "Flail, light",  "Lance, heavy", "Longsword", "Pick, heavy",  "Rapier",    "Scimitar",
        "Trident",       "Warhammer",     "Falchion",  "Flail, heavy", "Glaive",       "Greataxe",  "Greatclub",
        "Greatsword",    "Guisarme",      "Halberd",   "Longspear",    "Ranseur",      "Scythe",    "Shortbow",
        "Shortbow, Composite", "Longbow", "Longbow, Composite"};
    static const std::vector<ListFill> lists{
        {"List243", barbarian},       {"List247", bard},           {"List252", nineAlignments()},
        {"List268", druid},           {"List273", nineAlignments()}, {"List278", monk},
        {"List289", nineAlignments()}, {"List294", nineAlignments()}, {"List299", nineAlignments()},
        {"List304", nineAlignments()}, {"List424", clericDomains()}, {"List425", clericDomains()},
        {"List603", bardWeapons},     {"classClericDeityWeaponList", deityWeapons},
    };
    return lists;
}

void replaceRows(App& app, std::string_view list, const Rows& rows) {
    app.ui.clearList(list);
    app.ui.addItem(list, rows);
}

// --- Step Two's ability controls ------------------------------------------------------------

constexpr std::array<std::string_view, 6> kScoreEdits{"EditText948", "EditText949", "EditText950",
                                                      "EditText951", "EditText952", "EditText953"};
constexpr std::array<std::string_view, 6> kSpinners{"UpDown961", "UpDown962", "UpDown963",
                                                    "UpDown964", "UpDown965", "UpDown966"};
constexpr std::array<std::string_view, 12> kScoreTexts{
    "abilityStrengthFinalText",    "abilityDexterityFinalText",    "abilityConstitutionFinalText",
    "abilityIntelligenceFinalText", "abilityWisdomFinalText",      "abilityCharismaFinalText",
    "abilityStrengthModifierText", "abilityDexterityModifierText", "abilityConstitutionModifierText",
    "abilityIntelligenceModifierText", "abilityWisdomModifierText", "abilityCharismaModifierText"};

// The method radios and "Roll Ability Scores", and which of them each value of the DM's
// ability methods leaves usable.
constexpr std::array<std::string_view, 7> kMethodRadios{"Radio99",  "Radio98", "Radio97", "Radio100",
                                                        "Radio101", "Radio96", "Radio956"};
constexpr std::array<std::string_view, 8> kMethodControls{"Radio99",  "Radio98", "Radio97",  "Radio100",
                                                          "Radio101", "Radio96", "Radio956", "PushButton81"};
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
        for (std::string_view radio : kMethodRadios) app.ui.setCheck(radio, radio == "Radio956");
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

constexpr std::array<std::string_view, 5> kStepButtons{"PushButton27", "PushButton18", "PushButton24",
                                                       "PushButton26", "PushButton38"};

// The windows each step works in, and the flag its finish sets.
struct StepWindows {
    std::string_view button;
    StateField<int> done;
    std::vector<std::string_view> windows;
};

const std::vector<StepWindows>& stepWindows() {
    static const std::vector<StepWindows> steps{
        {"PushButton18", stateField<&CharacterState::progress, &Progress::stepOneDone>, {"tapestryWindow"}},
        {"PushButton27", stateField<&CharacterState::progress, &Progress::stepTwoDone>, {"abilityClassWindow"}},
        {"PushButton24", stateField<&CharacterState::progress, &Progress::stepThreeDone>, {"skillWindow", "featWindow"}},
        {"PushButton26", stateField<&CharacterState::progress, &Progress::stepFourDone>,
         {"startingMoneyWindow", "purchaseMenuWindow", "weaponShopWindow", "armorShopWindow", "equipmentShopWindow",
          "spellChoiceWindow"}},
    };
    return steps;
}

}  // namespace

void stepWindowClosedByUser(App& app, std::string_view window) {
    for (const StepWindows& step : stepWindows()) {
        if (std::find(step.windows.begin(), step.windows.end(), window) == step.windows.end()) continue;
        if (app.ch->*step.done == 1) return;
        for (std::string_view other : step.windows)
            if (app.ui.isOpen(other)) return;  // the step goes on in its other window
        app.ui.setEnable(step.button, true);
        return;
    }
}

std::vector<std::string> raceRows(int allowOptionalRaces) {
    std::vector<std::string> rows{"Human", "Elf", "Half Elf", "Gnome", "Halfling", "Dwarf", "Half Orc"};
    if (allowOptionalRaces == 1) rows.emplace_back("Other");
    return rows;
}

void PushButton18_onClick(App& app) {
    recordStartDirectory(app.ch, app.workFolder);
    readDmRestrictions(app, 6);
    app.ui.openWindow("tapestryWindow");
    replaceRows(app, "List49", raceRows(app.ch.progress.dmRestrictions.allowOptionalRaces));
    if (app.ch.progress.charactersBegun > 0) {
        for (std::string_view text : {"EditText45", "EditText44", "tapestryCurrentNameText", "tapestryCurrentAgeText",
                                      "tapestryCurrentRaceText"})
            app.ui.setText(text, "");
        clearShownRace(app);
    }
    app.ch.abilities.rollsRemaining = app.ch.progress.dmRestrictions.maxRerolls;
    app.ui.setEnable("PushButton28", false);
    app.ui.setEnable("PushButton18", false);
}

void PushButton18_onKeyPress(App& app) {
    char key = app.ui.lastKey();
    if (key == ' ' || key == '\r' || key == '\n') PushButton18_onClick(app);
}

void PushButton27_onClick(App& app) {
    if (refused(app, app.ch.progress.stepOneDone, "You must complete the steps in order!", "Unable to begin Step 2")) return;
    readDmRestrictions(app, 8);
    app.ui.openWindow("abilityClassWindow");
    for (std::string_view spinner : kSpinners) app.ui.setRange(spinner, 0, app.ch.progress.dmRestrictions.maxAbilityScore);
    applyMethods(app, methodRow(app.ch.progress.dmRestrictions.abilityMethods));
    resetPointAccount(app);  // a fresh allocation: the whole pool, nothing spent
    app.ui.setEnable("PushButton27", false);
    for (const ListFill& fill : classTabLists()) replaceRows(app, fill.list, fill.rows);
    for (std::string_view edit : kScoreEdits) app.ui.setText(edit, "0");
    for (std::string_view text : kScoreTexts) app.ui.setText(text, "");
    for (std::string_view spinner : kSpinners) app.ui.setEnable(spinner, false);
}

void PushButton24_onClick(App& app) {
    if (refused(app, app.ch.progress.stepTwoDone, "You must complete the steps in order.", "Unable to proceed to Step 3")) return;
    readDmRestrictions(app, 7);
    app.ui.openWindow("skillWindow");
    app.ui.setEnable("PushButton24", false);
    prepareSkillWindow(app);
}

void PushButton26_onClick(App& app) {
    if (refused(app, app.ch.progress.stepThreeDone, "You must complete the steps in order!", "Steps must be completed in order."))
        return;
    readDmRestrictions(app, 6);
    app.ui.openWindow(app.ch.gear.startingGoldRolled != 0 ? "purchaseMenuWindow" : "startingMoneyWindow");
    prepareStepFour(app);
    app.ui.setEnable("PushButton26", false);
}

void PushButton28_onClick(App& app) {
    recordStartDirectory(app.ch, app.workFolder);
    readDmRestrictions(app, 8);
    app.ui.openWindow("randomGeneratorWindow");
    fillGeneratorLists(app);
    for (std::string_view button : kStepButtons) app.ui.setEnable(button, false);
    app.ui.setEnable("PushButton888", false);
}

}  // namespace qelm
