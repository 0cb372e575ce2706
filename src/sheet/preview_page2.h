#pragma once
// Character Preview Page 2: armour, equipment, languages and spells, and the character's
// profile typed or drawn here.

#include "app/layout.h"

namespace qelm {

WindowModule previewPage2Module();

struct App;

void PushButton1212_onClick(App& app);  // "Page 2     >>>" on the Character Preview: opens and fills the page
void EditText1242_onChange(App& app);   // height
void EditText1243_onChange(App& app);   // weight
void EditText1244_onChange(App& app);   // hair colour
void EditText1245_onChange(App& app);   // eye colour
void Radio1248_onClick(App& app);       // Male
void Radio1249_onClick(App& app);       // Female
void PushButton1266_onClick(App& app);  // "Generate Random Characteristic"
void MleText1254_onChange(App& app);    // unusual characteristic
void MleText1260_onChange(App& app);    // description
void PushButton1255_onClick(App& app);  // "Close"

}  // namespace qelm
