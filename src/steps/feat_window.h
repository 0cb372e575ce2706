#pragma once
// The Feats window, the second window of Step Three.

#include "app/layout.h"

namespace qelm {

WindowModule featModule();

struct App;

void List362_onChange(App& app);       // the feat list: shows the chosen feat and its prerequisites
void List362_onClick(App& app);        // the feat list: shows the feat slots and the feats left
void List377_onChange(App& app);       // "Select skill for focus"
void List398_onChange(App& app);       // "Select Weapon Proficiency"
void PushButton364_onClick(App& app);  // "Take Feat"
void PushButton423_onClick(App& app);  // "Choose Languages"

}  // namespace qelm
