// The values of the equipment catalogue's entries.

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "rules/equipment.h"
#include "rules/equipment_items.h"

namespace qelm {
namespace {

// Walks the equipment catalogue by category and by position, both counted from 1, and holds the
// record equipmentRecord builds against the catalogue text at that place. The price is read out of
// the text by a pattern, so text and record check each other. A second test pins single records
// whose values the text comparison does not reach, such as weights, bundle sizes and exact names.
TEST(EquipmentItems, EveryEntryCostsWhatItsCatalogueTextSaysSaveTwo) {
    // The number must follow a space or comma, with or without a bracket between, so "(30 GP)"
    // yields 30 and never just 0.
    const std::regex price(R"(^.*[ ,] ?\(?(\d+) (GP|SP|CP)\)$)");
    int entries = 0;
    for (int c = 1; c <= 8; ++c) {
        const auto texts = kEquipmentCategories[static_cast<std::size_t>(c - 1)].entries;
        for (int p = 1; p <= static_cast<int>(texts.size()); ++p) {
            ++entries;
            const std::string text(texts[static_cast<std::size_t>(p - 1)]);
            const EquipmentRecord item = equipmentRecord(c, p);
            SCOPED_TRACE(text);
            EXPECT_FALSE(item.name.empty());
            EXPECT_EQ(item.name.find(" GP)"), std::string::npos);
            EXPECT_EQ(item.isAmmunition, c == 8 ? 'y' : 'n');
            // These two skip only the price and currency checks; the name and ammunition checks
            // above still hold for them.
            if (text == "Soap (2 GP)" || text == "Saddle, Riding (Exotic) (30 GP)") continue;
            std::smatch m;
            if (text.ends_with("(Free)")) {
                EXPECT_EQ(item.price, 0);
                EXPECT_EQ(item.currency, 'z');
                continue;
            }
            // Stops the test on a text without a price, since std::stoi would throw on the empty
            // match below.
            ASSERT_TRUE(std::regex_match(text, m, price));
            EXPECT_EQ(item.price, std::stoi(m[1]));
            EXPECT_EQ(item.currency, m[2] == "GP" ? 'g' : m[2] == "SP" ? 's' : 'c');
        }
    }
    // Catches an entry added or lost, and a loop that ran over nothing.
    EXPECT_EQ(entries, 141);
    EXPECT_THROW(equipmentRecord(8, 7), std::out_of_range);
    EXPECT_THROW(equipmentRecord(0, 1), std::out_of_range);
}

TEST(EquipmentItems, EntriesWithValuesOfTheirOwn) {
    const EquipmentRecord arrows = equipmentRecord(8, 1);
    EXPECT_EQ(arrows.name, "Arrows (20)");
    EXPECT_EQ(arrows.price, 1);
    EXPECT_EQ(arrows.currency, 'g');
    EXPECT_EQ(arrows.weight, 3);
    EXPECT_EQ(arrows.ammunitionKind, 'a');
    EXPECT_EQ(arrows.bundleSize, 20);
    EXPECT_EQ(equipmentRecord(8, 2).bundleSize, 10);
    EXPECT_EQ(equipmentRecord(8, 6).ammunitionKind, 's');
    // What is not ammunition counts as a bundle of 1, of kind 'z'.
    EXPECT_EQ(equipmentRecord(1, 1).bundleSize, 1);
    EXPECT_EQ(equipmentRecord(1, 1).ammunitionKind, 'z');

    // One item listed under two categories must agree in both.
    const EquipmentRecord a = equipmentRecord(5, 19), b = equipmentRecord(7, 8);
    EXPECT_EQ(a.name, "Saddlebags");
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.price, b.price);
    EXPECT_EQ(a.weight, b.weight);

    EXPECT_EQ(equipmentRecord(2, 7).name, "Holly & Mistletoe");
    EXPECT_EQ(equipmentRecord(1, 45).price, 5);
    EXPECT_EQ(equipmentRecord(1, 45).currency, 's');
    EXPECT_EQ(equipmentRecord(1, 45).name, "Soap (lb)");
    EXPECT_EQ(equipmentRecord(5, 18).price, 10);
    EXPECT_EQ(equipmentRecord(5, 12).name, "Warpony");
    EXPECT_EQ(equipmentRecord(7, 9).weight, 0.3);
    EXPECT_EQ(equipmentRecord(4, 6).weight, 1.5);
    EXPECT_EQ(equipmentRecord(1, 1).name, "Bedroll");
    EXPECT_EQ(equipmentRecord(1, 19).name, "Ladder (10 ft)");
    // The run of underscores is part of the name, and its length counts.
    EXPECT_EQ(equipmentRecord(2, 12).name, "Musical Instrument, common " + std::string(26, '_'));
    EXPECT_EQ(equipmentRecord(2, 13).name, "Musical Instrument, Masterwork " + std::string(27, '_'));
    EXPECT_EQ(equipmentRecord(5, 3).name, "Dog, Riding " + std::string(16, '_'));
}

}  // namespace
}  // namespace qelm
