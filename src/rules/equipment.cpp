/*
 * Stores the display texts of the items in eight constant arrays, private to this source, and
 * publishes them through one table that pairs each array with its category name. The table holds
 * spans over the arrays, so no text is copied and the views last as long as the program. An entry
 * is identified by its position alone: equipmentRecord in equipment_items.cpp reads the text and
 * its own values row at the same category and position. Adding, removing or moving a text here
 * therefore needs the same change there, or later items get another item's price and weight.
 */
#include "rules/equipment.h"

namespace qelm::equipment {

namespace {

// Adventuring
// clang-format off
constexpr std::string_view kAdventuring[] = {
    "Bedroll (1 SP)", "Bell (1 GP)", "Blanket (5 SP)", "Block and Tackle (5 GP)", "Caltrops (1 GP)",
    "Candle (1 CP)", "Canvas (per yard) (1 SP)", "Chain (10 ft) (30 GP)", "Chalk (1 CP)",
    "Crowbar (2 GP)", "Firewood (1 CP)", "Fishhook (1 SP)", "Fishing Net (4 GP)",
    "Flint and Steel (1 GP)", "Grappling Hook (1 GP)", "Hammer (5 SP)", "Ink (per oz.) (8 GP)",
    "Inkpen (1 SP)", "Ladder (10 ft) (5 CP)", "Lamp, common (1 SP)", "Lantern, bullseye (12 GP)",
    "Lantern, hooded (7 GP)", "Lock, very simple (20 GP)", "Lock, average (40 GP)",
    "Lock, good (80 GP)", "Lock, Amazing (150 GP)", "Manacles (15 GP)",
    "Manacles, Masterwork (50 GP)", "Mirror, small, steel (10 GP)", "Oil (1 pint) (1 SP)",
    "Paper (sheet) (4 SP)", "Parchment (sheet) (2 SP)", "Pick, miners (3 GP)", "Piton (1 SP)",
    "Pole (10 ft) (2 SP)", "Ram, portable (10 GP)", "Rations, trail (per day) (5 SP)",
    "Rope, hemp (50 ft) (1 GP)", "Rope, silk (50 ft) (10 GP)", "Sealing Wax (1 GP)",
    "Sewing Needle (5 SP)", "Signal Whistle (8 SP)", "Signet Ring (5 GP)", "Sledge (1 GP)",
    "Soap (2 GP)", "Shovel (2 GP)", "Spyglass (1000 GP)", "Tent (10 GP)", "Torch (1 CP)",
    "Whetstone (2 CP)",
};
// clang-format on
// Class/Skill Tools
// clang-format off
constexpr std::string_view kClassSkillTools[] = {
    "Alchemist's Lab (500 GP)", "Artisan's Tools (5 GP)", "Artisan's Tools, Masterwork (55 GP)",
    "Climber's Kit (80 GP)", "Disguise Kit (50 GP)", "Healer's Kit (50 GP)",
    "Holly and Mistletoe (Free)", "Holy Symbol, wooden (1 GP)", "Holy Symbol, silver (25 GP)",
    "Hourglass (25 GP)", "Magnifying Glass (100 GP)", "Musical Instrument, common (5 GP)",
    "Musical Instrument, Masterwork (100 GP)", "Scale, merchants (2 GP)",
    "Spellbook, Wizards (15 GP)", "Thieves Tools, common (30 GP)",
    "Thieves Tools, Masterwork (100 GP)", "Water Clock (1000 GP)",
};
// clang-format on
// Clothing
constexpr std::string_view kClothing[] = {
    "Artisan's Outfit (1 GP)",   "Cleric's Vestments (5 GP)",   "Cold Weather Outfit (8 GP)",
    "Courtier's Outfit (30 GP)", "Entertainer's Outfit (3 GP)", "Explorer's Outfit (10 GP)",
    "Monk's Outfit (5 GP)",      "Noble's Outfit (75 GP)",      "Peasent's Outfit (1 SP)",
    "Royal Outfit (200 GP)",     "Scholar's Outfit (5 GP)",     "Traveler's Outfit (1 GP)",
};
// Food/Drink/Lodging
constexpr std::string_view kFoodDrinkLodging[] = {
    "Ale, gallon (2 SP)",          "Ale, mug (4 CP)",    "Bread (loaf) (2 CP)",
    "Cheese (8 oz) (1 SP)",        "Meat (8 oz) (3 SP)", "Wine, common (bottle) (2 SP)",
    "Wine, fine (bottle) (10 GP)",
};
// Mounts/Related Gear
// clang-format off
constexpr std::string_view kMountsRelatedGear[] = {
    "Bit and Bridle (2 GP)", "Cart (15 GP)", "Dog, Riding (150 GP)", "Donkey (8 GP)", "Mule (8 GP)",
    "Feed (per day) (5 CP)", "Horse, heavy (200 GP)", "Horse, light (75 GP)", "Pony (30 GP)",
    "Warhorse, heavy (400 GP)", "Warhorse, light (150 GP)", "Warpony, 100 GP)",
    "Saddle, Military (20 GP)", "Saddle, Pack (5 GP)", "Saddle, Riding (10 GP)",
    "Saddle, Military (Exotic) (60 GP)", "Saddle, Pack (Exotic) (15 GP)",
    "Saddle, Riding (Exotic) (30 GP)", "Saddlebags (4 GP)", "Sled (20 GP)", "Wagon (35 GP)",
};
// clang-format on
// Special Substances
constexpr std::string_view kSpecialSubstances[] = {
    "Acid (10 GP)",  "Alchemist's Fire (20 GP)", "Antitoxin (50 GP)",    "Holy Water (25 GP)", "Smokestick (20 GP)",
    "Sunrod (2 GP)", "Tanglefoot bag (50 GP)",   "Thunderstone (30 GP)", "Tindertwig (1 GP)",
};
// Containers
// clang-format off
constexpr std::string_view kContainers[] = {
    "Backpack (2 GP)", "Barrel (2 GP)", "Basket (4 SP)", "Bucket (5 SP)", "Chest (2 GP)",
    "Pouch, belt (1 GP)", "Sack (1 SP)", "Saddlebags (4 GP)", "Spell Component Pouch (5 GP)",
    "Case, Map/Scroll (1 GP)", "Bottle (2 GP)", "Flask (3 CP)", "Jug, clay (3 CP)",
    "Mug, clay (2 CP)", "Pitcher, clay (2 CP)", "Pot, iron (5 SP)", "Vial, ink or potion (1 GP)",
    "Waterskin (1 GP)",
};
// clang-format on
// Weapon Ammunition
constexpr std::string_view kWeaponAmmunition[] = {
    "Arrows (20) (1 GP)", "Bolts (10) (1 GP)",  "Bullets (10) (1 SP)",
    "Dart (1) (5 SP)",    "Javelin (1) (1 GP)", "Shuriken (1) (1 GP)",
};

}  // namespace

// The row order sets the category numbers, counted from 1: "Adventuring" is 1 and "Weapon
// Ammunition" is 8, the number equipment_items.cpp tests for ammunition. Moving a row means moving
// the matching one in kValues there too. Each span takes its length from its array, so a text
// added to an array is listed without a count to update. The included header declares the table
// extern, which gives this const definition the external linkage other sources need. All its parts
// are constants, so it is ready before any dynamic initialisation runs.
const std::array<EquipmentCategory, 8> kEquipmentCategories = {{
    {"Adventuring", kAdventuring},
    {"Class/Skill Tools", kClassSkillTools},
    {"Clothing", kClothing},
    {"Food/Drink/Lodging", kFoodDrinkLodging},
    {"Mounts/Related Gear", kMountsRelatedGear},
    {"Special Substances", kSpecialSubstances},
    {"Containers", kContainers},
    {"Weapon Ammunition", kWeaponAmmunition},
}};

}  // namespace qelm::equipment
