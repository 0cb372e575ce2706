// The Character Tapestry window: name, apparent and actual age, race, and the Optional Race
// Creation Tool for a custom race; "Finished Step One" records the step.

#include <array>
#include <string>

#include "app/app.h"
#include "steps/tapestry_races.h"
#include "steps/tapestry_window.h"
#include "toolkit/number.h"

namespace qelm {

namespace {

using tk::Kind;

constexpr tk::Colour kWindowColour = palette::Window;
constexpr tk::Colour kLabelColour = palette::Caption;
constexpr tk::Colour kValueColour = palette::ValueBox;
constexpr tk::Colour kEditColour = tk::rgb(46, 197, 209);
constexpr FontSpec kHouse{"Cataneo BT", 10};

constexpr std::string_view kRacialGroup = "tapestryRacialGroup";
constexpr std::string_view kCustomGroup = "tapestryCustomRaceGroup";
constexpr std::string_view kModifierHint = "Enter the racial modifiers for the optional race here.  The maximum is 10.";
constexpr std::string_view kAbilityHint = "Enter any racial abilities in the field.  (Free type)";

constexpr ControlSpec kControls[] = {
    {.kind = Kind::LText, .caption = "NAME:", .x = 52, .y = 28, .w = 92, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::EditText, .name = "EditText44", .x = 152, .y = 28, .w = 228, .h = 24, .font = kHouse,
     .background = kEditColour, .hint = "Enter your character's name here."},
    {.kind = Kind::LText, .caption = "Apparent Age:", .x = 404, .y = 32, .w = 104, .h = 20, .font = kHouse,
     .background = kLabelColour},
    {.kind = Kind::EditText, .name = "EditText45", .x = 512, .y = 32, .w = 32, .h = 24, .style = tk::style::ES_NUMBER,
     .font = kHouse, .background = kEditColour, .hint = "Enter your character's apparent age. (In years)"},
    {.kind = Kind::DropDownList, .name = "List49", .caption = "Select Race:", .x = 20, .y = 60, .w = 208, .h = 720,
     .font = kHouse, .background = kEditColour, .hint = "Select your characters race."},
    {.kind = Kind::Group, .name = kRacialGroup, .caption = "Racial Adjustments", .x = 304, .y = 100, .w = 264, .h = 268,
     .background = kWindowColour, .hint = "Your characters race information is listed here."},
    {.kind = Kind::Group, .name = kCustomGroup, .caption = "Optional Race Creation Tool (ORC-T)", .x = 20, .y = 120,
     .w = 240, .h = 324, .background = kWindowColour,
     .hint = "If you wish to use an alternate race, choose other from the race list then input the required "
             "information. "},
    // Racial Adjustments: the six adjustments, then the five trait lines.
    {.kind = Kind::LText, .caption = "Strength Mod", .parent = kRacialGroup, .x = 4, .y = 20, .w = 100, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Dexterity Mod", .parent = kRacialGroup, .x = 4, .y = 40, .w = 100, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Constitution Mod", .parent = kRacialGroup, .x = 4, .y = 60, .w = 100, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Intelligence Mod", .parent = kRacialGroup, .x = 4, .y = 80, .w = 100, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Wisdom Mod", .parent = kRacialGroup, .x = 4, .y = 100, .w = 100, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Charisma Mod", .parent = kRacialGroup, .x = 4, .y = 120, .w = 100, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::CText, .name = "tapestryRacialStrengthText", .parent = kRacialGroup, .x = 108, .y = 20, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = "tapestryRacialDexterityText", .parent = kRacialGroup, .x = 108, .y = 40, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = "tapestryRacialConstitutionText", .parent = kRacialGroup, .x = 108, .y = 60, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = "tapestryRacialIntelligenceText", .parent = kRacialGroup, .x = 108, .y = 80, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = "tapestryRacialWisdomText", .parent = kRacialGroup, .x = 108, .y = 100, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::CText, .name = "tapestryRacialCharismaText", .parent = kRacialGroup, .x = 108, .y = 120, .w = 28, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = "tapestryRacialAbility1Text", .parent = kRacialGroup, .x = 4, .y = 144, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = "tapestryRacialAbility2Text", .parent = kRacialGroup, .x = 4, .y = 168, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = "tapestryRacialAbility3Text", .parent = kRacialGroup, .x = 4, .y = 192, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = "tapestryRacialAbility4Text", .parent = kRacialGroup, .x = 4, .y = 216, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    {.kind = Kind::LText, .name = "tapestryRacialAbility5Text", .parent = kRacialGroup, .x = 4, .y = 240, .w = 240, .h = 20, .font = kHouse, .background = kValueColour},
    // Optional Race Creation Tool.
    {.kind = Kind::LText, .caption = "Race:", .parent = kCustomGroup, .x = 12, .y = 20, .w = 48, .h = 20, .background = kLabelColour},
    {.kind = Kind::EditText, .name = "EditText898", .parent = kCustomGroup, .x = 60, .y = 20, .w = 144, .h = 20,
     .hint = "Enter the name of the optional race here. (Free type)"},
    {.kind = Kind::LText, .caption = "Strength Mod:", .parent = kCustomGroup, .x = 12, .y = 48, .w = 88, .h = 20, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Dexterity Mod:", .parent = kCustomGroup, .x = 12, .y = 72, .w = 88, .h = 20, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Constitution Mod:", .parent = kCustomGroup, .x = 12, .y = 96, .w = 88, .h = 20, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Intelligence Mod:", .parent = kCustomGroup, .x = 12, .y = 120, .w = 88, .h = 20, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Wisdom Mod:", .parent = kCustomGroup, .x = 12, .y = 144, .w = 88, .h = 20, .background = kLabelColour},
    {.kind = Kind::LText, .caption = "Charisma Mod:", .parent = kCustomGroup, .x = 12, .y = 168, .w = 88, .h = 20, .background = kLabelColour},
    {.kind = Kind::EditText, .name = "tapestryCustomStrengthEdit", .caption = "0", .parent = kCustomGroup, .x = 104, .y = 48, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = "tapestryCustomDexterityEdit", .caption = "0", .parent = kCustomGroup, .x = 104, .y = 72, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = "tapestryCustomConstitutionEdit", .caption = "0", .parent = kCustomGroup, .x = 104, .y = 96, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = "tapestryCustomIntelligenceEdit", .caption = "0", .parent = kCustomGroup, .x = 104, .y = 120, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = "tapestryCustomWisdomEdit", .caption = "0", .parent = kCustomGroup, .x = 104, .y = 144, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::EditText, .name = "tapestryCustomCharismaEdit", .caption = "0", .parent = kCustomGroup, .x = 104, .y = 168, .w = 28, .h = 20, .style = tk::style::ES_NUMBER, .textLimit = 2, .hint = kModifierHint},
    {.kind = Kind::LText, .caption = "Racial Abilities:", .parent = kCustomGroup, .x = 16, .y = 196, .w = 148, .h = 20, .background = kLabelColour},
    {.kind = Kind::EditText, .name = "EditText914", .parent = kCustomGroup, .x = 16, .y = 216, .w = 196, .h = 20, .hint = kAbilityHint},
    {.kind = Kind::EditText, .name = "EditText915", .parent = kCustomGroup, .x = 16, .y = 240, .w = 196, .h = 20, .hint = kAbilityHint},
    {.kind = Kind::EditText, .name = "EditText916", .parent = kCustomGroup, .x = 16, .y = 264, .w = 196, .h = 20, .hint = kAbilityHint},
    {.kind = Kind::EditText, .name = "EditText917", .parent = kCustomGroup, .x = 16, .y = 288, .w = 196, .h = 20, .hint = kAbilityHint},
    // The summary of the character so far.
    {.kind = Kind::LText, .caption = "Current Character Tapestry:", .x = 304, .y = 392, .w = 196, .h = 24, .font = kHouse,
     .background = tk::rgb(95, 154, 160)},
    {.kind = Kind::LText, .caption = "Name:", .x = 304, .y = 420, .w = 68, .h = 20, .font = kHouse, .background = kLabelColour},
    {.kind = Kind::LText, .name = "tapestryCurrentNameText", .x = 380, .y = 420, .w = 180, .h = 20, .font = kHouse,
     .background = kValueColour},
    {.kind = Kind::LText, .caption = "Actual Age:", .x = 304, .y = 444, .w = 68, .h = 20, .font = kHouse,
     .background = kLabelColour},
    {.kind = Kind::LText, .name = "tapestryCurrentAgeText", .x = 380, .y = 444, .w = 36, .h = 20, .font = kHouse,
     .background = kValueColour},
    {.kind = Kind::LText, .name = "tapestryCurrentRaceText", .x = 304, .y = 468, .w = 116, .h = 20, .font = kHouse,
     .background = kValueColour},
    {.kind = Kind::PushButton, .name = "PushButton61", .caption = "Finished Step One", .x = 476, .y = 452, .w = 124,
     .h = 40, .font = kHouse, .hint = "Once you have filled out all of the required fields click here."},
};

// The labels that show the chosen race's six adjustments and five trait lines.
constexpr std::array<std::string_view, 6> kAdjustmentTexts = {
    "tapestryRacialStrengthText", "tapestryRacialDexterityText", "tapestryRacialConstitutionText",
    "tapestryRacialIntelligenceText", "tapestryRacialWisdomText", "tapestryRacialCharismaText"};
constexpr std::array<std::string_view, 5> kTraitTexts = {"tapestryRacialAbility1Text", "tapestryRacialAbility2Text",
                                                         "tapestryRacialAbility3Text", "tapestryRacialAbility4Text",
                                                         "tapestryRacialAbility5Text"};

// The custom race's six modifier edits, Strength to Charisma, and its four ability edits.
constexpr std::array<std::string_view, 6> kModifierEdits = {
    "tapestryCustomStrengthEdit", "tapestryCustomDexterityEdit", "tapestryCustomConstitutionEdit",
    "tapestryCustomIntelligenceEdit", "tapestryCustomWisdomEdit", "tapestryCustomCharismaEdit"};
constexpr std::array<std::string_view, 4> kAbilityEdits = {"EditText914", "EditText915", "EditText916", "EditText917"};

constexpr char kNoRace = 'z';
constexpr char kCustomRace = 'x';
constexpr int kModifierCap = 10;

// Works the actual age out from the apparent age for the chosen race, stores it rounded down
// and shows it exactly; nothing while no race is chosen.
void showActualAge(App& app) {
    const RaceRow* race = raceOf(app.ch.identity.raceCode);
    if (race == nullptr) return;
    std::int64_t tenths = actualAgeTenths(*race, app.ch.work.apparentAge);
    app.ch.identity.actualAge = wholeYears(tenths);
    app.ui.setText("tapestryCurrentAgeText", ageText(tenths));
}

void EditText44_onChange(App& app) {
    app.ch.identity.characterName = app.ui.text("EditText44");
    app.ui.setText("tapestryCurrentNameText", app.ch.identity.characterName);
}

void EditText45_onChange(App& app) {
    app.ch.work.apparentAge = tk::toWhole(app.ui.number("EditText45"));
    if (app.ch.work.apparentAge > kOldestApparentAge && app.ch.identity.raceCode != kCustomRace) {
        app.ui.messageBox("Character is too old!!!", "Invalid Age");
        return;
    }
    showActualAge(app);
    app.ui.refreshWindow("tapestryWindow");
}

void List49_onChange(App& app) {
    app.ui.setEnable("EditText898", false);
    app.ch.work.selectedRow = app.ui.chosenRow("List49");
    app.ch.work.enteredAge = tk::toWhole(app.ui.number("EditText45"));
    int row = app.ch.work.selectedRow;
    if (row >= 1 && row <= static_cast<int>(kRaces.size())) {
        const RaceRow& chosen = kRaces[static_cast<std::size_t>(row - 1)];
        app.ch.identity.raceName = std::string(chosen.name);
        app.ch.identity.raceCode = chosen.code;
        app.ui.setText("tapestryCurrentAgeText", "");
        if (chosen.code == kCustomRace) app.ui.setEnable("EditText898", true);
    }

    const RaceRow* race = raceOf(app.ch.identity.raceCode);
    for (int k = 1; k <= 6; ++k)
        app.ch.identity.racialAdjustments[k] = race != nullptr ? race->adjustments[static_cast<std::size_t>(k - 1)] : 0;
    for (int line = 1; line <= 5; ++line)
        app.ch.identity.racialTraits[line] = std::string(race != nullptr ? race->traits[static_cast<std::size_t>(line - 1)] : "");

    // The race list applies no age limit: an age that the age edit refused is used as it stands.
    if (app.ch.work.enteredAge > 0) showActualAge(app);

    for (int k = 1; k <= 6; ++k)
        app.ui.setText(kAdjustmentTexts[static_cast<std::size_t>(k - 1)],
                       tk::formatG(app.ch.identity.racialAdjustments[k]));
    for (int line = 1; line <= 5; ++line)
        app.ui.setText(kTraitTexts[static_cast<std::size_t>(line - 1)], app.ch.identity.racialTraits[line]);
    app.ui.setText("tapestryCurrentRaceText", app.ch.identity.raceName);
    app.ui.refreshWindow("tapestryWindow");
}

void EditText898_onChange(App& app) {
    for (std::string_view edit : kModifierEdits) app.ui.setEnable(edit, true);
    for (std::string_view edit : kAbilityEdits) app.ui.setEnable(edit, true);
    app.ch.identity.raceName = app.ui.text("EditText898");
}

// A custom race's ability edit k stores its text as trait line k.
template <int Line>
void customAbilityChanged(App& app) {
    app.ch.identity.racialTraits[Line] = app.ui.text(kAbilityEdits[Line - 1]);
}

void PushButton61_onClick(App& app) {
    if (app.ch.identity.raceCode == kNoRace) {
        app.ui.messageBox("Please select a race before continuing.", "No race selected");
        return;
    }
    std::array<int, 6> modifiers{};
    for (std::size_t k = 0; k < kModifierEdits.size(); ++k) {
        modifiers[k] = tk::toWhole(app.ui.number(kModifierEdits[k]));
        if (modifiers[k] > app.ch.progress.dmRestrictions.customRaceMaxModifier) {
            app.ui.messageBox("Your DM has set the preferences to disallow races with ability modifiers this high.",
                              "Please asjust racial ability scores");
            return;
        }
        if (modifiers[k] > kModifierCap) {
            app.ui.messageBox("Racial Ability Scores cannot exceed +10!", "Please adjust racial ability scores");
            return;
        }
    }
    if (app.ch.identity.raceCode == kCustomRace)
        for (int k = 1; k <= 6; ++k) app.ch.identity.racialAdjustments[k] = modifiers[static_cast<std::size_t>(k - 1)];
    app.ch.progress.stepOneDone = 1;
    app.ch.identity.sizeModifier = (app.ch.identity.raceCode == 'n' || app.ch.identity.raceCode == 'g') ? 1 : 0;
    app.ui.closeWindow("tapestryWindow");
    app.ui.refreshWindow("mainWindow");
}

// Space and Enter press the focused button; any other key does nothing.
void PushButton61_onKeyPress(App& app) {
    char key = app.ui.lastKey();
    if (key == ' ' || key == '\r' || key == '\n') PushButton61_onClick(app);
}

void setup(App& app) {
    app.ui.setEnable("EditText898", false);
    for (std::string_view edit : kModifierEdits) app.ui.setEnable(edit, false);
    for (std::string_view edit : kAbilityEdits) app.ui.setEnable(edit, false);
}

constexpr HandlerBinding kHandlers[] = {
    {"EditText44", tk::Event::Change, EditText44_onChange},
    {"EditText45", tk::Event::Change, EditText45_onChange},
    {"List49", tk::Event::Change, List49_onChange},
    {"EditText898", tk::Event::Change, EditText898_onChange},
    {"EditText914", tk::Event::Change, customAbilityChanged<1>},
    {"EditText915", tk::Event::Change, customAbilityChanged<2>},
    {"EditText916", tk::Event::Change, customAbilityChanged<3>},
    {"EditText917", tk::Event::Change, customAbilityChanged<4>},
    {"PushButton61", tk::Event::Click, PushButton61_onClick},
    {"PushButton61", tk::Event::KeyPress, PushButton61_onKeyPress},
};

}  // namespace

void clearShownRace(App& app) {
    for (std::string_view text : kAdjustmentTexts) app.ui.setText(text, "");
    for (std::string_view text : kTraitTexts) app.ui.setText(text, "");
}

WindowModule tapestryModule() { return {kControls, setup, kHandlers}; }

}  // namespace qelm
