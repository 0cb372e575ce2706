#pragma once
// The Skill Selection window, the first window of Step Three.

#include "app/layout.h"

namespace qelm {

WindowModule skillModule();

struct App;

// What "Step Three" does to the window once it has opened it: empties the chosen skill's
// texts and the sixteen rows' name and ranks texts, puts each slot's points into its row's
// edit, disables Add Skill and Remove Skill, works out the skill points of the first level,
// recounts the points spent and shows the points left and the most points per skill.
void prepareSkillWindow(App& app);

// Shows `skillPointsLeft` under "Remaining Skill Points", as a whole number.
void showSkillPointsLeft(App& app);

void List205_onChange(App& app);       // the skill list
void PushButton315_onClick(App& app);  // ">>>  Add Skill To List  >>>"
void PushButton343_onClick(App& app);  // "<<<  Remove Skill  <<<"
void EditText340_onClick(App& app);    // the top row's points edit
void PushButton204_onClick(App& app);  // "Pick Feat(s)"

}  // namespace qelm
