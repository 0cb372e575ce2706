#pragma once
// The Feats window, the second window of Step Three.

#include <string>
#include <string_view>

#include "app/layout.h"
#include "app/shared_records.h"
#include "character/state.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view featWindow = "featWindow";

// The Feats window's controls, by what they do.
struct FeatControls {
    std::string_view featList = "List362";
    std::string_view featNameText = "featNameText";
    std::string_view featInfoLine1Text = "featInfoLine1Text";
    std::string_view featInfoLine2Text = "featInfoLine2Text";
    std::string_view featInfoLine3Text = "featInfoLine3Text";
    std::string_view featPrerequisitesLabel = "featPrerequisitesLabel";
    std::string_view featAdditionalInfoLabel = "featAdditionalInfoLabel";
    std::string_view featPrerequisite1Text = "featPrerequisite1Text";
    std::string_view skillFocusList = "List377";
    std::string_view weaponProficiencyList = "List398";
    std::string_view featPrerequisite2Text = "featPrerequisite2Text";
    std::string_view featPrerequisite3Text = "featPrerequisite3Text";
    std::string_view featPrerequisite4Text = "featPrerequisite4Text";
    std::string_view featPrerequisite5Text = "featPrerequisite5Text";
    std::string_view featMeetsRequirementsText = "featMeetsRequirementsText";
    std::string_view characterFeatsLabel = "characterFeatsLabel";
    std::string_view remainingFeatsLabel = "remainingFeatsLabel";
    std::string_view featSlot1Text = "featSlot1Text";
    std::string_view featSlot6Text = "featSlot6Text";
    std::string_view featRemainingText = "featRemainingText";
    std::string_view featSlot2Text = "featSlot2Text";
    std::string_view featSlot7Text = "featSlot7Text";
    std::string_view takeFeatButton = "PushButton364";
    std::string_view featSlot3Text = "featSlot3Text";
    std::string_view featSlot8Text = "featSlot8Text";
    std::string_view featSlot4Text = "featSlot4Text";
    std::string_view featSlot9Text = "featSlot9Text";
    std::string_view chooseLanguagesButton = "PushButton423";
    std::string_view featSlot5Text = "featSlot5Text";
    std::string_view featSlot10Text = "featSlot10Text";
};
inline constexpr FeatControls featControls{};

struct App;

namespace feat_window {
WindowModule featModule();

void showChosenFeat(App& app);             // the feat list: shows the chosen feat and its prerequisites
void showFeatSlotsAndFeatsLeft(App& app);  // the feat list: shows the feat slots and the feats left
void chooseSkillFocus(App& app);           // "Select skill for focus"
void chooseFeatWeapon(App& app);           // "Select Weapon Proficiency"
void takeChosenFeat(App& app);             // "Take Feat"
void chooseLanguages(App& app);            // "Choose Languages"

// The Feats window opened from Skill Selection, at the first opening or a later one: no feat
// is chosen in its list, so "Take Feat" takes nothing until the player chooses one.
void forgetChosenFeat(App& app);
}  // namespace feat_window
using feat_window::featModule, feat_window::showChosenFeat, feat_window::showFeatSlotsAndFeatsLeft,
    feat_window::chooseSkillFocus, feat_window::chooseFeatWeapon, feat_window::takeChosenFeat,
    feat_window::chooseLanguages, feat_window::forgetChosenFeat;

}  // namespace qelm
