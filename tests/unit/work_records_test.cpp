// The windows' working values by module: made with their start values on first use, kept for
// the run or dropped with the character.

#include <gtest/gtest.h>

#include <string>

#include "app/work_records.h"

namespace qelm {
namespace {

struct KeptNumbers {
    static constexpr Lifetime lifetime = Lifetime::session;
    int row = 7;
    std::string typed;
};
struct OneCharactersChoice {
    static constexpr Lifetime lifetime = Lifetime::character;
    int chosen = 0;
};

TEST(WorkRecords, ARecordIsMadeWithItsStartValuesOnFirstUseAndThenKept) {
    WorkRecords records;
    EXPECT_EQ(records.find<KeptNumbers>(), nullptr);
    KeptNumbers& kept = records.get<KeptNumbers>();
    EXPECT_EQ(kept.row, 7);
    kept.typed = "Sai";
    EXPECT_EQ(&records.get<KeptNumbers>(), &kept);
    ASSERT_NE(records.find<KeptNumbers>(), nullptr);
    EXPECT_EQ(records.find<KeptNumbers>()->typed, "Sai");
    // Each record type has a record of its own.
    records.get<OneCharactersChoice>().chosen = 3;
    EXPECT_EQ(records.get<KeptNumbers>().row, 7);
}

TEST(WorkRecords, DroppingTheCharacterRecordsKeepsTheSessionRecords) {
    WorkRecords records;
    records.get<KeptNumbers>().row = 2;
    records.get<OneCharactersChoice>().chosen = 1;
    records.dropCharacterRecords();
    EXPECT_EQ(records.find<OneCharactersChoice>(), nullptr);
    EXPECT_EQ(records.get<OneCharactersChoice>().chosen, 0);
    ASSERT_NE(records.find<KeptNumbers>(), nullptr);
    EXPECT_EQ(records.get<KeptNumbers>().row, 2);
}

}  // namespace
}  // namespace qelm
