#pragma once
// The Choose Bonus Languages window, the last window of Step Three.

#include "app/layout.h"

namespace qelm {

WindowModule bonusLanguageModule();

struct App;

// Opens the window in place of the Feats window and fills its two lists: the bonus languages
// the race is offered, and the languages already known (those bought with skill points, the
// race's own, "Druidic" for a druid). A custom race gets one more bonus choice.
void openBonusLanguageWindow(App& app);

void List872_onChange(App& app);        // the choice list
void List873_onChange(App& app);        // the known list
void PushButton874_onClick(App& app);   // "Take Language  >>>"
void PushButton1141_onClick(App& app);  // "<<< Remove Language"
void PushButton876_onClick(App& app);   // "Finished"

}  // namespace qelm
