/*
 * Serves the armour pieces from one constant table in two ways: by shop category and position, and
 * by proficiency flag as Generate! buys them. The first way cuts the table into runs with
 * kCategoryRanges, while the second scans the rows and returns a converted copy. A number that
 * matches no piece gives an empty result in both.
 */
#include "rules/armor_table.h"

namespace qelm::armor_table {

namespace {

// Category by category, in list order.
constexpr std::array<ArmorEntry, 21> kArmorTable = {{
    // 1 Light
    {"Padded (5 GP)", "Padded", 1, 8, 0, 5, 10, 5, 'a', 1},
    {"Leather (10 GP)", "Leather", 2, 6, 0, 10, 15, 10, 'a', 2},
    {"Studded Leather (25 GP)", "Studded Leather", 3, 5, 1, 15, 20, 25, 'a', 3},
    {"Chain Shirt (100 GP)", "Chain Shirt", 4, 4, 2, 20, 25, 100, 'a', 4},
    // 2 Medium
    {"Hide (15 GP)", "Hide", 3, 4, 3, 20, 25, 15, 'a', 5},
    {"Scale Mail (50 GP)", "Scale Mail", 4, 3, 4, 25, 30, 50, 'a', 6},
    {"Chain Mail (150 GP)", "Chainmail", 5, 2, 5, 30, 40, 150, 'a', 7},
    {"Breastplate (200 GP)", "Breastplate", 5, 3, 4, 25, 30, 200, 'a', 8},
    // 3 Heavy
    {"Splint Mail (200 GP)", "Splint Mail", 6, 0, 7, 40, 45, 200, 'a', 9},
    {"Banded Mail (250 GP)", "Banded Mail", 6, 1, 6, 35, 35, 250, 'a', 10},
    {"Half Plate (600 GP)", "Half-plate", 7, 0, 7, 40, 50, 600, 'a', 11},
    {"Full Plate (1500 GP)", "Full Plate", 8, 1, 6, 35, 50, 1500, 'a', 12},
    // 4 Shields
    {"Buckler (15 GP)", "Buckler", 1, 0, 1, 5, 5, 15, 's', 13},
    {"Shield, small, wooden (3 GP)", "Shield, small, wooden", 1, 0, 1, 5, 5, 3, 's', 14},
    {"Shield, small, steel (9 GP)", "Shield, small, steel", 1, 0, 1, 5, 6, 9, 's', 15},
    {"Shield, large, wooden (7 GP)", "Shield, large, wooden", 2, 0, 2, 15, 10, 7, 's', 16},
    {"Shield, large, steel (20 GP)", "Shield, large, steel", 2, 0, 2, 15, 15, 20, 's', 17},
    {"Shield, Tower (30 GP)", "Shield, Tower", 4, 2, 10, 50, 45, 30, 's', 18},
    // 5 Extras
    {"Armor spikes (50 GP)", "Armor, spikes", 0, 0, 0, 0, 10, 50, 'e', 0},
    {"Gauntlet, locked (8 GP)", "Gauntlet, locked", 0, 0, 0, 0, 5, 8, 'e', 0},
    {"Shield spikes (10 GP)", "Shield, spikes", 0, 0, 0, 0, 5, 10, 'e', 0},
}};

// First table position and size of each category.
struct Range {
    std::size_t first, count;
};
// Each range starts where the one before it ends, and the counts 4 + 4 + 4 + 6 + 3 make the
// table's 21 rows. A row added to a category raises its count and the start of each later one.
constexpr std::array<Range, 5> kCategoryRanges = {{{0, 4}, {4, 4}, {8, 4}, {12, 6}, {18, 3}}};

}  // namespace

std::span<const ArmorEntry> armorCategoryEntries(int category) {
    if (category < 1 || category > static_cast<int>(kCategoryRanges.size())) return {};
    Range r = kCategoryRanges[static_cast<std::size_t>(category - 1)];
    return std::span(kArmorTable).subspan(r.first, r.count);
}

// An unknown category gives an empty span, so the position test rejects it as well. Category 2,
// position 3 is row 4 + 2 = 6, Chain Mail.
const ArmorEntry* findArmor(int category, int position) {
    auto entries = armorCategoryEntries(category);
    if (position < 1 || position > static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<std::size_t>(position - 1)];
}

const std::array<GeneratorArmorName, 4> kGeneratorArmorNames = {{
    {6, "Scale mail"},
    {9, "Splint mail"},
    {10, "Banded mail"},
    {18, "Shield, tower"},
}};

std::optional<GeneratorArmor> generatorArmor(int flag) {
    for (const ArmorEntry& e : kArmorTable) {
        // The three extras share flag 0, so it can't pick out one piece.
        if (e.flag != flag || flag == 0) continue;
        GeneratorArmor a{flag, e.name, e.price, e.armorBonus, e.maxDex, -e.checkPenalty, e.spellFailure};
        // The Buckler's 0 becomes 100 here, the Tower Shield keeps its 2, and Splint Mail's 0
        // stays a real limit because its kind is armour.
        if (dexLimitOf(e.kind, e.maxDex) == kNoDexLimit) a.maxDex = kGeneratorNoDexLimit;
        for (const GeneratorArmorName& n : kGeneratorArmorNames)
            if (n.flag == flag) a.name = n.name;
        return a;
    }
    return std::nullopt;
}

}  // namespace qelm::armor_table
