#pragma once
// The Buy Armor window as the Purchase Menu opens it.

#include <string_view>

#include "app/layout.h"

namespace qelm {

WindowModule armorShopModule();

struct App;
struct CharacterState;

// Chooses the piece (category, position) into `selectedArmor`: its name becomes four blanks
// and its proficiency 99 (not applicable) first; a piece of the armour table then fills the
// record, with proficiency 1 or 0 from the character's armour proficiency flags (extras keep
// 99); a place outside the table leaves the other fields as the previous choice left them.
void chooseArmor(CharacterState& ch, int category, int position);

// "Yes" for proficiency 1, "No" for 0, "NA" for anything else.
std::string_view proficiencyText(int isProficient);

// "Buy Armor" of the Purchase Menu: opens the shop and shows the money; for a later character
// of the run it blanks the primary pieces and the total, empties the armour list and lists
// the pieces the character owns afresh.
void openArmorShop(App& app);

}  // namespace qelm
