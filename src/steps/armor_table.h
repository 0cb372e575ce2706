#pragma once
// The armour shop's table: twelve suits of armour, six shields and three extras in the five
// categories of its "Select Armor Category" list, and the choice of a piece into the chosen-
// piece record.

#include <array>
#include <span>
#include <string_view>

namespace qelm {

struct CharacterState;

inline constexpr std::array<std::string_view, 5> kArmorCategories = {"Light", "Medium", "Heavy", "Shields", "Extras"};

struct ArmorEntry {
    std::string_view listText;  // name and price, as "Select Armor" shows it
    std::string_view name;      // the name the chosen piece and its armour slot keep
    int armorBonus;
    int maxDex;
    int checkPenalty;  // positive
    int spellFailure;  // percent
    int weight;        // pounds
    int price;         // gold pieces
    char kind;         // a armour, s shield, e extra
    int flag;          // its entry of the armour proficiency flags; 0 for the extras
};

// The pieces of category 1 to 5 in list order; none for any other category.
std::span<const ArmorEntry> armorCategoryEntries(int category);
// The piece at `position` (from 1) of a category; nullptr outside the table.
const ArmorEntry* findArmor(int category, int position);

// Chooses the piece (category, position) into `selectedArmor`: its name becomes four blanks
// and its proficiency 99 (not applicable) first; a piece of the table then fills the record,
// with proficiency 1 or 0 from the character's armour proficiency flags (extras keep 99); a
// place outside the table leaves the other fields as the previous choice left them.
void chooseArmor(CharacterState& ch, int category, int position);

// "Yes" for proficiency 1, "No" for 0, "NA" for anything else.
std::string_view proficiencyText(int isProficient);

}  // namespace qelm
