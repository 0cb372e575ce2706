// The Character Tapestry window: name, apparent and actual age, race, and the Optional Race
// Creation Tool for a custom race; "Finished Step One" records the step.

#include <array>
#include <string>

#include "app/app.h"
#include "app/layout.h"
#include "character/rules_records.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "steps/tapestry_window.h"
#include "toolkit/number.h"

namespace qelm::tapestry_window {

namespace {

using tk::Kind;

constexpr tk::Colour kWindowColour = palette::Window;
constexpr tk::Colour kValueColour = palette::ValueBox;
// Marks the fields the player fills in or chooses from in the upper part of the window, while
// kValueColour marks the labels that the handlers write.
constexpr tk::Colour kEditColour = tk::rgb(46, 197, 209);
constexpr FontLayout kHouse{"Cataneo BT", 10};

// Shared by the six modifier edits. The maximum named in the text has to agree with kModifierCap,
// which finishStepOne enforces.
constexpr std::string_view kModifierHint = "Enter the racial modifiers for the optional race here.  The maximum is 10.";
constexpr std::string_view kAbilityHint = "Enter any racial abilities in the field.  (Free type)";

// clang-format off
constexpr ControlLayout kControls[] = {
    {.kind = Kind::LText, .caption = "NAME:", .x = 52, .y = 28, .w = 92, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::EditText, .name = tapestryControls.nameEdit, .x = 152, .y = 28, .w = 228, .h = 24, .font = kHouse,
     .background = kEditColour, .hint = "Enter your character's name here."},
    {.kind = Kind::LText, .caption = "Apparent Age:", .x = 404, .y = 32, .w = 104, .h = 20, .font = kHouse,
     .background = palette::Caption},
    {.kind = Kind::EditText, .name = tapestryControls.apparentAgeEdit, .x = 512, .y = 32, .w = 32, .h = 24, .style = tk::style::ES_NUMBER,
     .font = kHouse, .background = kEditColour, .hint = "Enter your character's apparent age. (In years)"},
    {.kind = Kind::DropDownList, .name = tapestryControls.raceList, .caption = "Select Race:", .x = 20, .y = 60, .w = 208, .h = 720,
     .font = kHouse, .background = kEditColour, .hint = "Select your characters race."},
    {.kind = Kind::Group, .name = tapestryControls.racialAdjustmentsGroup, .caption = "Racial Adjustments", .x = 304, .y = 100, .w = 264, .h = 268,
     .background = kWindowColour, .hint = "Your characters race information is listed here."},
    {.kind = Kind::Group, .name = tapestryControls.customRaceGroup, .caption = "Optional Race Creation Tool (ORC-T)", .x = 20, .y = 120,
     .w = 240, .h = 324, .background = kWindowColour,
     .hint = "If you wish to use an alternate race, choose other from the race list then input the required "
             "information. "},
    // Racial Adjustments: the six adjustments, then the five trait lines.
    {.kind = Kind::LText, .caption = "Strength Mod", .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 20, .w = 100, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Dexterity Mod", .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 40, .w = 100, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Constitution Mod", .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 60, .w = 100, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Intelligence Mod", .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 80, .w = 100, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Wisdom Mod", .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 100, .w = 100, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Charisma Mod", .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 120, .w = 100, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::CText, .name = tapestryControls.strengthAdjustmentText, .parent = tapestryControls.racialAdjustmentsGroup, .x = 108, .y = 20, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = tapestryControls.dexterityAdjustmentText, .parent = tapestryControls.racialAdjustmentsGroup, .x = 108, .y = 40, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = tapestryControls.constitutionAdjustmentText, .parent = tapestryControls.racialAdjustmentsGroup, .x = 108, .y = 60, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = tapestryControls.intelligenceAdjustmentText, .parent = tapestryControls.racialAdjustmentsGroup, .x = 108, .y = 80, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = tapestryControls.wisdomAdjustmentText, .parent = tapestryControls.racialAdjustmentsGroup, .x = 108, .y = 100, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = tapestryControls.charismaAdjustmentText, .parent = tapestryControls.racialAdjustmentsGroup, .x = 108, .y = 120, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = tapestryControls.trait1Text, .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 144, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = tapestryControls.trait2Text, .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 168, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = tapestryControls.trait3Text, .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 192, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = tapestryControls.trait4Text, .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 216, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = tapestryControls.trait5Text, .parent = tapestryControls.racialAdjustmentsGroup, .x = 4, .y = 240, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    // Optional Race Creation Tool.
    {.kind = Kind::LText, .caption = "Race:", .parent = tapestryControls.customRaceGroup, .x = 12, .y = 20, .w = 48, .h = 20, .background = palette::Caption},
    {.kind = Kind::EditText, .name = tapestryControls.customRaceNameEdit, .parent = tapestryControls.customRaceGroup, .x = 60, .y = 20, .w = 144, .h = 20,
     .hint = "Enter the name of the optional race here. (Free type)"},
    {.kind = Kind::LText, .caption = "Strength Mod:", .parent = tapestryControls.customRaceGroup, .x = 12, .y = 48, .w = 88, .h = 20, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Dexterity Mod:", .parent = tapestryControls.customRaceGroup, .x = 12, .y = 72, .w = 88, .h = 20, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Constitution Mod:", .parent = tapestryControls.customRaceGroup, .x = 12, .y = 96, .w = 88, .h = 20, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Intelligence Mod:", .parent = tapestryControls.customRaceGroup, .x = 12, .y = 120, .w = 88, .h = 20, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Wisdom Mod:", .parent = tapestryControls.customRaceGroup, .x = 12, .y = 144, .w = 88, .h = 20, .background = palette::Caption},
    {.kind = Kind::LText, .caption = "Charisma Mod:", .parent = tapestryControls.customRaceGroup, .x = 12, .y = 168, .w = 88, .h = 20, .background = palette::Caption},
    {.kind = Kind::EditText, .name = tapestryControls.customStrengthEdit, .caption = "0", .parent = tapestryControls.customRaceGroup, .x = 104, .y = 48, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = tapestryControls.customDexterityEdit, .caption = "0", .parent = tapestryControls.customRaceGroup, .x = 104, .y = 72, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = tapestryControls.customConstitutionEdit, .caption = "0", .parent = tapestryControls.customRaceGroup, .x = 104, .y = 96, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = tapestryControls.customIntelligenceEdit, .caption = "0", .parent = tapestryControls.customRaceGroup, .x = 104, .y = 120, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = tapestryControls.customWisdomEdit, .caption = "0", .parent = tapestryControls.customRaceGroup, .x = 104, .y = 144, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = tapestryControls.customCharismaEdit, .caption = "0", .parent = tapestryControls.customRaceGroup, .x = 104, .y = 168, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::LText, .caption = "Racial Abilities:", .parent = tapestryControls.customRaceGroup, .x = 16, .y = 196, .w = 148, .h = 20, .background = palette::Caption},
    {.kind = Kind::EditText, .name = tapestryControls.customAbility1Edit, .parent = tapestryControls.customRaceGroup, .x = 16, .y = 216, .w = 196, .h = 20, .hint = kAbilityHint},
    {.kind = Kind::EditText, .name = tapestryControls.customAbility2Edit, .parent = tapestryControls.customRaceGroup, .x = 16, .y = 240, .w = 196, .h = 20, .hint = kAbilityHint},
    {.kind = Kind::EditText, .name = tapestryControls.customAbility3Edit, .parent = tapestryControls.customRaceGroup, .x = 16, .y = 264, .w = 196, .h = 20, .hint = kAbilityHint},
    {.kind = Kind::EditText, .name = tapestryControls.customAbility4Edit, .parent = tapestryControls.customRaceGroup, .x = 16, .y = 288, .w = 196, .h = 20, .hint = kAbilityHint},
    // The summary of the character so far.
    {.kind = Kind::LText, .caption = "Current Character Tapestry:", .x = 304, .y = 392, .w = 196, .h = 24, .font = kHouse,
     .background = tk::rgb(95, 154, 160)},
    {.kind = Kind::LText, .caption = "Name:", .x = 304, .y = 420, .w = 68, .h = 20, .font = kHouse, .background = palette::Caption},
    {.kind = Kind::LText, .name = tapestryControls.currentNameText, .x = 380, .y = 420, .w = 180, .h = 20, .font = kHouse,
     .background = kValueColour},
    {.kind = Kind::LText, .caption = "Actual Age:", .x = 304, .y = 444, .w = 68, .h = 20, .font = kHouse,
     .background = palette::Caption},
    {.kind = Kind::LText, .name = tapestryControls.currentAgeText, .x = 380, .y = 444, .w = 36, .h = 20, .font = kHouse,
     .background = kValueColour},
    {.kind = Kind::LText, .name = tapestryControls.currentRaceText, .x = 304, .y = 468, .w = 116, .h = 20, .font = kHouse,
     .background = kValueColour},
    {.kind = Kind::PushButton, .name = tapestryControls.finishedButton, .caption = "Finished Step One", .x = 476, .y = 452, .w = 124,
     .h = 40, .font = kHouse, .hint = "Once you have filled out all of the required fields click here."},
};
// clang-format on

// The labels that show the chosen race's six adjustments and five trait lines.
constexpr std::array<std::string_view, 6> kAdjustmentTexts = {
    tapestryControls.strengthAdjustmentText,     tapestryControls.dexterityAdjustmentText,
    tapestryControls.constitutionAdjustmentText, tapestryControls.intelligenceAdjustmentText,
    tapestryControls.wisdomAdjustmentText,       tapestryControls.charismaAdjustmentText};
// The order matters: the entry at index k shows racialTraits[k + 1], so moving an entry would put
// a trait on the wrong line.
constexpr std::array<std::string_view, 5> kTraitTexts = {tapestryControls.trait1Text, tapestryControls.trait2Text,
                                                         tapestryControls.trait3Text, tapestryControls.trait4Text,
                                                         tapestryControls.trait5Text};

// The custom race's six modifier edits, Strength to Charisma, and its four ability edits.
constexpr std::array<std::string_view, 6> kModifierEdits = {
    tapestryControls.customStrengthEdit,     tapestryControls.customDexterityEdit,
    tapestryControls.customConstitutionEdit, tapestryControls.customIntelligenceEdit,
    tapestryControls.customWisdomEdit,       tapestryControls.customCharismaEdit};
constexpr std::array<std::string_view, 4> kAbilityEdits = {
    tapestryControls.customAbility1Edit, tapestryControls.customAbility2Edit, tapestryControls.customAbility3Edit,
    tapestryControls.customAbility4Edit};

// Compared with "greater than", so 10 itself is accepted and 11 is refused. It holds even when the
// DM's own limit is higher.
constexpr int kModifierCap = 10;

// Works the actual age out from the apparent age for the chosen race, stores it rounded down
// and shows it exactly; nothing while no race is chosen.
void showActualAge(App& app) {
    // The lookup gives null while no race is chosen. The age typed stays in TapestryWork, so the
    // result can be worked out later, when chooseRace calls this again.
    const RaceRow* race = raceRow(app.ch.identity.race());
    if (race == nullptr) return;
    // Counting in tenths of a year keeps the fraction until the end: 253 tenths are 25.3 years, of
    // which 25 is stored in the character while the label gets the exact figure.
    std::int64_t tenths = actualAgeTenths(*race, app.work<TapestryWork>().apparentAge);
    app.ch.identity.actualAge = wholeYears(tenths);
    app.ui.setText(tapestryControls.currentAgeText, ageText(tenths));
}

// Runs on each change of the edit, so the character and the summary label follow the typing. An
// emptied edit stores an empty name, and finishStepOne does not ask for one.
void storeCharacterName(App& app) {
    app.ch.identity.characterName = app.ui.text(tapestryControls.nameEdit);
    app.ui.setText(tapestryControls.currentNameText, app.ch.identity.characterName);
}

void storeApparentAge(App& app) {
    TapestryWork& work = app.work<TapestryWork>();
    // Stored before the age check, so an age refused below still remains in the working record,
    // where showActualAge will read it when a race is chosen next.
    work.apparentAge = tk::toWhole(app.ui.number(tapestryControls.apparentAgeEdit));
    // An age equal to kOldestApparentAge passes. The limit also holds while no race is chosen yet,
    // since Race::None differs from Race::Other; only a custom race is free of it.
    if (work.apparentAge > kOldestApparentAge && app.ch.identity.race() != Race::Other) {
        app.ui.messageBox("Character is too old!!!", "Invalid Age");
        // Leaving here keeps the actual age, both stored and shown, as it was before this change.
        return;
    }
    showActualAge(app);
    app.ui.refreshWindow(tapestryWindow);
}

// Takes the chosen row through to the character and then redraws all that depends on the race: the
// actual age, the adjustments, the trait lines and the race name. It works on the record first and
// fills the labels from it afterwards, so the labels show what the character really holds.
void chooseRace(App& app) {
    TapestryKeptWork& kept = app.work<TapestryKeptWork>();
    // Switched off for every choice and on again only for Race::Other below, so going from the
    // custom race back to a listed one locks the name edit.
    app.ui.setEnable(tapestryControls.customRaceNameEdit, false);
    app.session.positions.selectedRow = app.ui.chosenRow(tapestryControls.raceList);
    // Only decides whether an age was entered at all; the calculation itself uses the apparentAge
    // that storeApparentAge keeps.
    kept.enteredAge = tk::toWhole(app.ui.number(tapestryControls.apparentAgeEdit));
    int row = app.session.positions.selectedRow;
    // Rows count from 1 while kRaceRows counts from 0, so row 1 is kRaceRows[0] and the last valid
    // row equals the table's size. A row of 0 or beyond the table must not reach the index below.
    if (row >= 1 && row <= static_cast<int>(kRaceRows.size())) {
        const RaceRow& chosen = kRaceRows[static_cast<std::size_t>(row - 1)];
        setRace(app.ch, chosen);
        // The age shown was worked out for the previous race. It is emptied here and filled again
        // below only if an age was entered, so no stale figure stays beside the new race.
        app.ui.setText(tapestryControls.currentAgeText, "");
        if (chosen.race == Race::Other) app.ui.setEnable(tapestryControls.customRaceNameEdit, true);
    } else {
        // With no valid row, setRace is not called and the age label is not emptied, but the
        // labels below are still written from the character's record.
        copyRaceRow(app.ch);
    }

    // The race list applies no age limit: an age that the age edit refused is used as it stands.
    if (kept.enteredAge > 0) showActualAge(app);

    // The record counts from 1 and the array of labels from 0: k = 1 writes racialAdjustments[1]
    // to the Strength label and k = 6 writes the last one to Charisma.
    for (int k = 1; k <= 6; ++k)
        app.ui.setText(kAdjustmentTexts[static_cast<std::size_t>(k - 1)],
                       tk::formatG(app.ch.identity.racialAdjustments[k]));
    // All five lines are written each time, so a line left over from the previous race is replaced
    // even when the new race has less to say.
    for (int line = 1; line <= 5; ++line)
        app.ui.setText(kTraitTexts[static_cast<std::size_t>(line - 1)], app.ch.identity.racialTraits[line]);
    app.ui.setText(tapestryControls.currentRaceText, app.ch.identity.raceName);
    app.ui.refreshWindow(tapestryWindow);
}

// The second stage of unlocking the custom race tool: choosing Race::Other opens the name edit,
// and the first change of the name opens the six modifier edits and the four ability edits. Later
// changes enable them again without effect and store the new name.
void storeCustomRaceName(App& app) {
    for (std::string_view edit : kModifierEdits) app.ui.setEnable(edit, true);
    for (std::string_view edit : kAbilityEdits) app.ui.setEnable(edit, true);
    app.ch.identity.raceName = app.ui.text(tapestryControls.customRaceNameEdit);
}

// A custom race's ability edit k stores its text as trait line k.
template <int Line>
void customAbilityChanged(App& app) {
    // The line number is a template argument because a handler receives only the App and cannot
    // tell which edit called it. customAbilityChanged<3> reads kAbilityEdits[2] and writes
    // racialTraits[3], replacing what chooseRace left there.
    app.ch.identity.racialTraits[Line] = app.ui.text(kAbilityEdits[Line - 1]);
}

// Checks everything before it changes anything: any refusal returns with the window open, the
// character's adjustments untouched and the step not marked as done. A race is required, but
// neither a name nor an age is.
void finishStepOne(App& app) {
    if (app.ch.identity.race() == Race::None) {
        app.ui.messageBox("Please select a race before continuing.", "No race selected");
        return;
    }
    // The six values are gathered here first, so a refusal at the fifth edit does not leave the
    // first four already written to the character.
    std::array<int, 6> modifiers{};
    for (std::size_t k = 0; k < kModifierEdits.size(); ++k) {
        modifiers[k] = tk::toWhole(app.ui.number(kModifierEdits[k]));
        // The DM's limit comes before the fixed cap and decides which message appears. With a
        // limit of 4, a 5 stops here; with a limit of 20, a 12 passes here and stops at the cap of
        // 10. Both checks run for every race, although only the custom race uses the values.
        if (modifiers[k] > app.session.dmRestrictions.customRaceMaxModifier) {
            app.ui.messageBox("Your DM has set the preferences to disallow races with ability modifiers this high.",
                              "Please asjust racial ability scores");
            return;
        }
        if (modifiers[k] > kModifierCap) {
            app.ui.messageBox("Racial Ability Scores cannot exceed +10!", "Please adjust racial ability scores");
            return;
        }
    }
    // The other races keep the adjustments they got when chosen. Without this condition, the
    // edits, which start at "0", would wipe them out. modifiers[0] goes to racialAdjustments[1],
    // and so on up to 6.
    if (app.ch.identity.race() == Race::Other)
        for (int k = 1; k <= 6; ++k) app.ch.identity.racialAdjustments[k] = modifiers[static_cast<std::size_t>(k - 1)];
    // Set only after all checks have passed, and before the main window is refreshed, so that the
    // refresh comes when the step is already recorded.
    app.ch.progress.stepOneDone = 1;
    setRaceSize(app.ch);
    app.ui.closeWindow(tapestryWindow);
    app.ui.refreshWindow(mainWindow);
}

// Space and Enter press the focused button; any other key does nothing.
void pressFinishStepOne(App& app) {
    char key = app.ui.lastKey();
    // Goes through finishStepOne, so the keyboard meets the same checks as a click. Both carriage
    // return and line feed count as Enter.
    if (key == ' ' || key == '\r' || key == '\n') finishStepOne(app);
}

// Starts the window with the whole custom race tool locked. chooseRace and storeCustomRaceName
// then open it in two stages, so modifiers cannot be typed before a custom race has a name.
void setUp(App& app) {
    app.ui.setEnable(tapestryControls.customRaceNameEdit, false);
    for (std::string_view edit : kModifierEdits) app.ui.setEnable(edit, false);
    for (std::string_view edit : kAbilityEdits) app.ui.setEnable(edit, false);
}

// The finish button is bound twice, once for the click and once for the key press. Each ability
// edit gets its own instance of customAbilityChanged, and its number must match the edit's, or the
// text lands on another trait line.
constexpr HandlerBinding kHandlers[] = {
    {tapestryControls.nameEdit, tk::Event::Change, storeCharacterName},
    {tapestryControls.apparentAgeEdit, tk::Event::Change, storeApparentAge},
    {tapestryControls.raceList, tk::Event::Change, chooseRace},
    {tapestryControls.customRaceNameEdit, tk::Event::Change, storeCustomRaceName},
    {tapestryControls.customAbility1Edit, tk::Event::Change, customAbilityChanged<1>},
    {tapestryControls.customAbility2Edit, tk::Event::Change, customAbilityChanged<2>},
    {tapestryControls.customAbility3Edit, tk::Event::Change, customAbilityChanged<3>},
    {tapestryControls.customAbility4Edit, tk::Event::Change, customAbilityChanged<4>},
    {tapestryControls.finishedButton, tk::Event::Click, finishStepOne},
    {tapestryControls.finishedButton, tk::Event::KeyPress, pressFinishStepOne},
};

}  // namespace

// Empties the labels only: the race, adjustments and traits in the character's record stay as they
// are, and so do the race name and age in the summary. Callable from outside, unlike the handlers
// above.
void clearShownRace(App& app) {
    for (std::string_view text : kAdjustmentTexts) app.ui.setText(text, "");
    for (std::string_view text : kTraitTexts) app.ui.setText(text, "");
}

// Hands over the layout, the set-up function and the handler table together. The tables are
// constants at namespace scope, so they exist for the whole run of the program.
WindowModule tapestryModule() { return {kControls, setUp, kHandlers, namesOf<tapestryControls>(Naming::every)}; }

}  // namespace qelm::tapestry_window
