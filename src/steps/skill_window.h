#pragma once
// The Skill Selection window, the first window of Step Three.

#include <string>
#include <string_view>

#include "app/layout.h"
#include "app/shared_records.h"
#include "character/state.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view skillWindow = "skillWindow";

// The Skill Selection window's controls, by what they do.
struct SkillControls {
    std::string_view skillListLabel = "skillListLabel";
    std::string_view selectedSkillsLabel = "selectedSkillsLabel";
    std::string_view skillRanksLabel = "skillRanksLabel";
    std::string_view skillFinalLabel = "skillFinalLabel";
    std::string_view skillList = "List205";
    std::string_view skillSlot1NameText = "skillSlot1NameText";
    std::string_view skillSlot1PointsEdit = "EditText340";
    std::string_view skillSlot1FinalText = "skillSlot1FinalText";
    std::string_view skillSlot2NameText = "skillSlot2NameText";
    std::string_view skillSlot2PointsEdit = "EditText339";
    std::string_view skillSlot2FinalText = "skillSlot2FinalText";
    std::string_view remainingSkillPointsLabel = "remainingSkillPointsLabel";
    std::string_view skillSlot3NameText = "skillSlot3NameText";
    std::string_view skillSlot3PointsEdit = "EditText222";
    std::string_view skillSlot3FinalText = "skillSlot3FinalText";
    std::string_view skillPointsLeftText = "skillPointsLeftText";
    std::string_view skillSlot4NameText = "skillSlot4NameText";
    std::string_view skillSlot4PointsEdit = "EditText223";
    std::string_view skillSlot4FinalText = "skillSlot4FinalText";
    std::string_view maxRanksPerSkillLabel = "maxRanksPerSkillLabel";
    std::string_view maxRanksPerSkillText = "maxRanksPerSkillText";
    std::string_view skillSlot5NameText = "skillSlot5NameText";
    std::string_view skillSlot5PointsEdit = "EditText224";
    std::string_view skillSlot5FinalText = "skillSlot5FinalText";
    std::string_view skillSlot6NameText = "skillSlot6NameText";
    std::string_view skillSlot6PointsEdit = "EditText225";
    std::string_view skillSlot6FinalText = "skillSlot6FinalText";
    std::string_view skillSlot7NameText = "skillSlot7NameText";
    std::string_view skillSlot7PointsEdit = "EditText226";
    std::string_view skillSlot7FinalText = "skillSlot7FinalText";
    std::string_view addSkillButton = "PushButton315";
    std::string_view skillSlot8NameText = "skillSlot8NameText";
    std::string_view skillSlot8PointsEdit = "EditText227";
    std::string_view skillSlot8FinalText = "skillSlot8FinalText";
    std::string_view skillSlot9NameText = "skillSlot9NameText";
    std::string_view skillSlot9PointsEdit = "EditText228";
    std::string_view skillSlot9FinalText = "skillSlot9FinalText";
    std::string_view skillSlot10NameText = "skillSlot10NameText";
    std::string_view skillSlot10PointsEdit = "EditText229";
    std::string_view skillSlot10FinalText = "skillSlot10FinalText";
    std::string_view skillSlot11NameText = "skillSlot11NameText";
    std::string_view skillSlot11PointsEdit = "EditText230";
    std::string_view skillSlot11FinalText = "skillSlot11FinalText";
    std::string_view removeSkillButton = "PushButton343";
    std::string_view skillSlot12NameText = "skillSlot12NameText";
    std::string_view skillSlot12PointsEdit = "EditText231";
    std::string_view skillSlot12FinalText = "skillSlot12FinalText";
    std::string_view skillSlot13NameText = "skillSlot13NameText";
    std::string_view skillSlot13PointsEdit = "EditText232";
    std::string_view skillSlot13FinalText = "skillSlot13FinalText";
    std::string_view skillSlot14NameText = "skillSlot14NameText";
    std::string_view skillSlot14PointsEdit = "EditText233";
    std::string_view skillSlot14FinalText = "skillSlot14FinalText";
    std::string_view skillSlot15NameText = "skillSlot15NameText";
    std::string_view skillSlot15PointsEdit = "EditText234";
    std::string_view skillSlot15FinalText = "skillSlot15FinalText";
    std::string_view skillSlot16NameText = "skillSlot16NameText";
    std::string_view skillSlot16PointsEdit = "EditText235";
    std::string_view skillSlot16FinalText = "skillSlot16FinalText";
    std::string_view speakLanguageButton = "PushButton1389";
    std::string_view skillChosenNameText = "skillChosenNameText";
    std::string_view skillSpareText1 = "skillSpareText1";
    std::string_view skillSpareText2 = "skillSpareText2";
    std::string_view pickFeatsButton = "PushButton204";
    std::string_view skillChosenClassText = "skillChosenClassText";
    std::string_view skillChosenAbilityText = "skillChosenAbilityText";
};
inline constexpr SkillControls skillControls{};

struct App;

namespace skill_window {
WindowModule skillModule();

// What "Step Three" does to the window once it has opened it: empties the chosen skill's
// texts and the sixteen rows' name and ranks texts, puts each slot's points into its row's
// edit, disables Add Skill and Remove Skill, works out the skill points of the first level,
// recounts the points spent and shows the points left and the most points per skill.
void prepareSkillWindow(App& app);

// Shows `skillPointsLeft` under "Remaining Skill Points", as a whole number.
void showSkillPointsLeft(App& app);

void showChosenSkill(App& app);    // the skill list
void addChosenSkill(App& app);     // ">>>  Add Skill To List  >>>"
void removeChosenSkill(App& app);  // "<<<  Remove Skill  <<<"
void readTopRowPoints(App& app);   // the top row's points edit
void pickFeats(App& app);          // "Pick Feat(s)"
}  // namespace skill_window
using skill_window::skillModule, skill_window::prepareSkillWindow, skill_window::showSkillPointsLeft,
    skill_window::showChosenSkill, skill_window::addChosenSkill, skill_window::removeChosenSkill,
    skill_window::readTopRowPoints, skill_window::pickFeats;

// The skill window, kept for the run: whether the chosen skill is a class skill (1) or not (2).
struct SkillWindowKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int selectedSkillClassFlag = 0;
};

}  // namespace qelm
