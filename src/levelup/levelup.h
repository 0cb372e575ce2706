#pragma once
// The level-up windows: the Level Up window, the Ability Increase window, the two class
// kickers and the Advancement Worksheet. Handlers are named after what they do.

#include <string>
#include <string_view>

#include <vector>

#include "app/layout.h"
#include "app/work_records.h"
#include "common/table.h"

namespace qelm {

// The Advancement Worksheet's working values for one character's level-up.
struct WorksheetWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    Table1<int, 2> skillLookupResult;  // class-skill flag, skill number
    int shownSkillRank = 0;
    int isSkillsTabFilled = 0;
    int worksheetFeatRow = 0;
    int worksheetFeatKind = 0;  // 0 not stackable, 1 stackable, 2 target specific
    int worksheetFeatRequirementsMet = 0;
    int isFeatsTabFilled = 0;
    int worksheetSpellLevel = 0;
    std::string worksheetSpellChoice;
    std::string worksheetKnownSpellChoice;
    int isSpellsTabFilled = 0;
    std::vector<std::string> classListScratch;
};

// The windows' names.
inline constexpr std::string_view levelUpWindow = "levelUpWindow";
inline constexpr std::string_view multiclassKickerWindow = "multiclassKickerWindow";
inline constexpr std::string_view advanceClassKickerWindow = "advanceClassKickerWindow";
inline constexpr std::string_view abilityIncreaseWindow = "abilityIncreaseWindow";

// The Level Up window's controls, by what they do.
struct LevelUpControls {
    std::string_view advanceRadio = "levelUpAdvanceRadio";
    std::string_view addClassRadio = "levelUpAddClassRadio";
    std::string_view levelUpButton = "PushButton1087";
    std::string_view cancelButton = "PushButton1081";
};
inline constexpr LevelUpControls levelUpControls{};

// The Multiclass Kicker's controls, by what they do.
struct MulticlassKickerControls {
    std::string_view classList = "List1089";
    std::string_view continueButton = "PushButton1090";
};
inline constexpr MulticlassKickerControls multiclassKickerControls{};

// The Advance Class Kicker's controls, by what they do.
struct AdvanceClassKickerControls {
    std::string_view classList = "List1093";
    std::string_view continueButton = "PushButton1094";
};
inline constexpr AdvanceClassKickerControls advanceClassKickerControls{};

// The Ability Increase window's controls, by what they do.
struct AbilityIncreaseControls {
    std::string_view increaseStrengthRadio = "increaseStrengthRadio";
    std::string_view strengthText = "LText1504";
    std::string_view increaseDexterityRadio = "increaseDexterityRadio";
    std::string_view dexterityText = "LText1505";
    std::string_view increaseConstitutionRadio = "increaseConstitutionRadio";
    std::string_view constitutionText = "LText1506";
    std::string_view increaseIntelligenceRadio = "increaseIntelligenceRadio";
    std::string_view intelligenceText = "LText1507";
    std::string_view increaseWisdomRadio = "increaseWisdomRadio";
    std::string_view wisdomText = "LText1508";
    std::string_view increaseCharismaRadio = "increaseCharismaRadio";
    std::string_view charismaText = "LText1509";
    std::string_view continueButton = "PushButton1181";
};
inline constexpr AbilityIncreaseControls abilityIncreaseControls{};

struct App;

// The Level Up window's choice as `levelUpChoice` keeps it.
inline constexpr int kAdvanceAClass = 1;
inline constexpr int kAddAClass = 2;

// --- Level Up window
namespace level_up {
WindowModule levelUpModule();
void startLevelUp(App& app);   // "Level Up!"
void cancelLevelUp(App& app);  // "Cancel"
// A refusal: a message box offering OK and Cancel, whose answer is kept in `scratchResult`.
void refuse(App& app, std::string_view text, std::string_view title);
// Closes `fromWindow` and opens the kicker of the Level Up window's choice with its list
// filled; with no choice, nothing happens.
void openChosenKicker(App& app, std::string_view fromWindow);
// The skill points already spent: the points of the skill slots in use plus the points paid
// for languages, into `ranksSpent`.
void sumSkillRankCounters(App& app);
// Empty the kicker's list, fill it with the classes it offers, and select nothing.
void fillAdvanceClassKicker(App& app);
void fillMulticlassKicker(App& app);
}  // namespace level_up
using level_up::levelUpModule, level_up::startLevelUp, level_up::cancelLevelUp, level_up::refuse,
    level_up::openChosenKicker, level_up::sumSkillRankCounters, level_up::fillAdvanceClassKicker,
    level_up::fillMulticlassKicker;

// --- Ability Increase window and the kickers
namespace ability_increase {
WindowModule abilityIncreaseModule();
void increaseChosenAbility(App& app);  // "Continue" of the Ability Increase window
}  // namespace ability_increase
using ability_increase::abilityIncreaseModule, ability_increase::increaseChosenAbility;

namespace multiclass_kicker {
WindowModule multiclassKickerModule();
void chooseClassToAdd(App& app);  // class to add
void addChosenClass(App& app);    // "Continue" of the Multiclass Kicker
}  // namespace multiclass_kicker
using multiclass_kicker::multiclassKickerModule, multiclass_kicker::chooseClassToAdd, multiclass_kicker::addChosenClass;

namespace advance_class_kicker {
WindowModule advanceClassKickerModule();
void chooseClassToAdvance(App& app);  // class to advance
void advanceChosenClass(App& app);    // "Continue" of the Advance Class Kicker
}  // namespace advance_class_kicker
using advance_class_kicker::advanceClassKickerModule, advance_class_kicker::chooseClassToAdvance,
    advance_class_kicker::advanceChosenClass;

// --- Advancement Worksheet
namespace worksheet {
WindowModule worksheetModule();
}  // namespace worksheet
using worksheet::worksheetModule;

// --- Basics and Skills tabs
namespace worksheet_skills {
void showBasicsTab(App& app);  // Basics
void showSkillsTab(App& app);  // Skills
// The Skills tab's fill, once per level-up: class marks, Skill Focus flags moved to the slot
// of their skill, each held skill's points in its rank box.
void prepareSkillsTab(App& app);
// Number of the first skill name found inside `name` (0 when none); the class has no effect.
int classSkillLookup(const App& app, std::string_view name, std::string_view className);
// Number of the first skill name that contains `name` (0 for an empty name or none).
int skillIndexOf(const App& app, std::string_view name);
// Sets the Skill Focus flag of slot k (1 to 44); any other k changes nothing. Returns 0.
int markSkillFlag(App& app, int k);
// Writes `shownSkillRank` into the rank box of the skill number in `skillLookupResult`.
void showSkillRank(App& app);
}  // namespace worksheet_skills
using worksheet_skills::showBasicsTab, worksheet_skills::showSkillsTab, worksheet_skills::prepareSkillsTab,
    worksheet_skills::classSkillLookup, worksheet_skills::skillIndexOf, worksheet_skills::markSkillFlag,
    worksheet_skills::showSkillRank;

// --- Feats tab
namespace worksheet_feats {
void showFeatsTab(App& app);
void chooseWorksheetFeat(App& app);
void chooseWorksheetFeatWeapon(App& app);
void chooseFeatSkill(App& app);
}  // namespace worksheet_feats
using worksheet_feats::showFeatsTab, worksheet_feats::chooseWorksheetFeat, worksheet_feats::chooseWorksheetFeatWeapon,
    worksheet_feats::chooseFeatSkill;

namespace worksheet_take_feat {
void takeWorksheetFeat(App& app);  // "Take Feat  >>>"
}  // namespace worksheet_take_feat
using worksheet_take_feat::takeWorksheetFeat;

// --- Spells tab
namespace worksheet_spells {
void showSpellsTab(App& app);
void showSpellLevel(App& app);
void chooseWorksheetSpell(App& app);
void chooseKnownSpell(App& app);
// The caster level over the character's classes: the greatest share of any one class.
int computeCasterLevel(const App& app);
}  // namespace worksheet_spells
using worksheet_spells::showSpellsTab, worksheet_spells::showSpellLevel, worksheet_spells::chooseWorksheetSpell,
    worksheet_spells::chooseKnownSpell, worksheet_spells::computeCasterLevel;

// --- Hit points and the finish
namespace worksheet_finish {
void rollHitPoints(App& app);     // "Roll Hitpoints"
void finishLevelingUp(App& app);  // "Finish Leveling Up"
// Slot k takes skill k with the points of its rank box; a skill without points leaves use.
void applySkillRanks(App& app);
}  // namespace worksheet_finish
using worksheet_finish::rollHitPoints, worksheet_finish::finishLevelingUp, worksheet_finish::applySkillRanks;

}  // namespace qelm
