#pragma once
// The armour table: twelve suits of armour, six shields and three extras in the five
// categories of the armour shop's "Select Armor Category" list; and the pieces as Generate!
// buys them, which are the shop's written its own way.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace qelm {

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

// A Dexterity bonus no piece limits.
inline constexpr int kNoDexLimit = 99;

// The most Dexterity bonus a piece lets count toward the armour class: its max Dex, except
// that a shield limits it only where the table gives it one (the tower shield; the other
// shields' 0 stands for none).
constexpr int dexLimitOf(char kind, int maxDex) { return kind == 's' && maxDex == 0 ? kNoDexLimit : maxDex; }

// A piece as Generate! buys it: the shop's piece of that armour proficiency flag, with its
// check penalty as a negative number, no Dex limit (kGeneratorNoDexLimit) for a shield the
// shop gives none, and a few names of its own (kGeneratorArmorNames).
struct GeneratorArmor {
    int flag;
    std::string_view name;
    int price;
    int armorBonus;
    int maxDex;
    int checkPenalty;
    int spellFailure;
    friend bool operator==(const GeneratorArmor&, const GeneratorArmor&) = default;
};
inline constexpr int kGeneratorNoDexLimit = 100;

struct GeneratorArmorName {
    int flag;
    std::string_view name;
};

namespace armor_table {
// The pieces of category 1 to 5 in list order; none for any other category.
std::span<const ArmorEntry> armorCategoryEntries(int category);
// The piece at `position` (from 1) of a category; nullptr outside the table.
const ArmorEntry* findArmor(int category, int position);

extern const std::array<GeneratorArmorName, 4> kGeneratorArmorNames;

// The piece of armour proficiency flag 1 to 18; nothing for any other flag.
std::optional<GeneratorArmor> generatorArmor(int flag);
}  // namespace armor_table
using armor_table::armorCategoryEntries, armor_table::findArmor, armor_table::kGeneratorArmorNames,
    armor_table::generatorArmor;

}  // namespace qelm
