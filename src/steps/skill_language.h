#pragma once
// The Skill Language Selector: a language learnt with skill points, opened by "Speak Language"
// of the Skill Selection window or of the level-up worksheet.

#include "app/layout.h"

namespace qelm {

WindowModule skillLanguageModule();

struct App;

void PushButton1389_onClick(App& app);  // "Speak Language" of the Skill Selection window
void PushButton1394_onClick(App& app);  // "Take Language"
void PushButton1393_onClick(App& app);  // "Cancel"

}  // namespace qelm
