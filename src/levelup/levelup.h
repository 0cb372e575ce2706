#pragma once
// The level-up windows: the Level Up window, the Ability Increase window, the two class
// kickers and the Advancement Worksheet. Handlers are named after their control and event.

#include <string>
#include <string_view>

#include "app/layout.h"

namespace qelm {

WindowModule worksheetModule();
WindowModule abilityIncreaseModule();
WindowModule advanceClassKickerModule();
WindowModule levelUpModule();
WindowModule multiclassKickerModule();

struct App;

// A refusal: a message box offering OK and Cancel, whose answer is kept in `scratchResult`.
void refuse(App& app, std::string_view text, std::string_view title);

// --- Level Up window, Ability Increase window and the kickers' lists
void PushButton1087_onClick(App& app);  // "Level Up!"
void PushButton1081_onClick(App& app);  // "Cancel"
void PushButton1181_onClick(App& app);  // "Continue" of the Ability Increase window
void List1089_onChange(App& app);       // class to add
void List1093_onChange(App& app);       // class to advance
void PushButton1090_onClick(App& app);  // "Continue" of the Multiclass Kicker
void PushButton1094_onClick(App& app);  // "Continue" of the Advance Class Kicker

// The Level Up window's choice as `levelUpChoice` keeps it.
inline constexpr int kAdvanceAClass = 1;
inline constexpr int kAddAClass = 2;
// Closes `fromWindow` and opens the kicker of the Level Up window's choice with its list
// filled; with no choice, nothing happens.
void openChosenKicker(App& app, std::string_view fromWindow);

// The skill points already spent: the points of the skill slots in use plus the points paid
// for languages, into `ranksSpent`.
void sumSkillRankCounters(App& app);
// Empty the kicker's list, fill it with the classes it offers, and select nothing.
void fillAdvanceClassKicker(App& app);
void fillMulticlassKicker(App& app);

// --- Advancement Worksheet: Basics and Skills tabs
void TabItem1098_onClick(App& app);  // Basics
void TabItem1099_onClick(App& app);  // Skills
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

// --- Feats tab
void TabItem1100_onClick(App& app);
void List1467_onChange(App& app);
void List1486_onClick(App& app);
void List1487_onClick(App& app);
void PushButton1479_onClick(App& app);  // "Take Feat  >>>"

// --- Spells tab
void TabItem1101_onClick(App& app);
void List1520_onChange(App& app);
void List1521_onChange(App& app);
void List1524_onClick(App& app);
// The caster level over the character's classes: the greatest share of any one class.
int computeCasterLevel(const App& app);

// --- Hit points and the finish
void PushButton1112_onClick(App& app);  // "Roll Hitpoints"
void PushButton1286_onClick(App& app);  // "Finish Leveling Up"
// Slot k takes skill k with the points of its rank box; a skill without points leaves use.
void applySkillRanks(App& app);

}  // namespace qelm
