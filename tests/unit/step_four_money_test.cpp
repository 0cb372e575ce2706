// Paying and giving back in gold, silver and copper pieces: the single-coin money test, the
// breaking of larger coins when paying and the gathering of small coins when refunding.

#include <climits>

#include "step_four_fixture.h"

namespace qelm {
namespace {

// Runs tables of purses through canAfford, pay and refundGathering and checks the counters left in
// each coin. A payment is put to canAfford first, and pay is called on a copy of the purse only
// when the answer was yes. A sweep over small purses then checks the same two calls against the
// total worth instead of fixed results. Refunds have their own table, since they gather coins
// upward where payments break them downward.
struct PaymentCase {
    const char* what;
    Purse before;
    char currency;
    int cost;
    bool affordable;
    Purse after;  // when affordable
};

// One kind of coin must cover the whole cost by itself. Silver 12 against 1 gold 5 silver fails
// because the gold gives 10 and the silver 5, though together they make 15. In an accepted payment
// the coins of the asked kind go first: silver 14 from 2 gold 3 silver uses the 3, breaks 2 gold
// for the other 11 and keeps 9 silver.
TEST(StepFourMoney, PaymentsPassOnOneCoinAloneAndBreakLargerCoinsOnlyAsNeeded) {
    const PaymentCase cases[] = {
        {"gold cost 4 with 5 gold", {5, 0, 0}, 'g', 4, true, {1, 0, 0}},
        {"gold cost 6 with 5 gold", {5, 0, 0}, 'g', 6, false, {}},
        {"gold cost equal to the gold", {7, 3, 2}, 'g', 7, true, {0, 3, 2}},
        {"silver 14 with 2 gold 3 silver", {2, 3, 0}, 's', 14, true, {0, 9, 0}},
        {"silver 12 with 1 gold 5 silver: kinds are not added", {1, 5, 0}, 's', 12, false, {}},
        {"silver paid from silver alone", {0, 7, 0}, 's', 5, true, {0, 2, 0}},
        {"a dart of 5 silver with 3 gold", {3, 0, 0}, 's', 5, true, {2, 5, 0}},
        {"a dart of 5 silver with 4 silver and no gold", {0, 4, 0}, 's', 5, false, {}},
        {"copper 12 with 2 gold 5 copper", {2, 0, 5}, 'c', 12, true, {1, 9, 3}},
        {"copper 2 with 1 silver", {0, 1, 0}, 'c', 2, true, {0, 0, 8}},
        {"copper 10 with 1 gold 9 copper", {1, 0, 9}, 'c', 10, true, {0, 9, 9}},
        {"copper 10 with 9 copper and nothing else", {0, 0, 9}, 'c', 10, false, {}},
        {"copper covered by silver alone", {0, 3, 0}, 'c', 25, true, {0, 0, 5}},
        {"a free item costs nothing", {0, 0, 0}, 'z', 0, true, {0, 0, 0}},
        // The largest purses are counted without overflow.
        {"copper from the most gold", {INT_MAX, 0, 0}, 'c', 50, true, {INT_MAX - 1, 5, 0}},
        {"silver from the most gold", {INT_MAX, 0, 0}, 's', 3, true, {INT_MAX - 1, 7, 0}},
        {"copper from the most silver", {0, INT_MAX, 0}, 'c', 5, true, {0, INT_MAX - 1, 5}},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(canAfford(c.before, c.currency, c.cost), c.affordable);
        if (!c.affordable) continue;
        Purse purse = c.before;
        pay(purse, c.currency, c.cost);
        EXPECT_EQ(purse, c.after);
        EXPECT_GE(purse.gold, 0);
        EXPECT_GE(purse.silver, 0);
        EXPECT_GE(purse.copper, 0);
    }
}

TEST(StepFourMoney, EveryAffordablePaymentLeavesNoCounterNegativeAndTakesExactlyTheCost) {
    for (char currency : {'g', 's', 'c'}) {
        int unit = currency == 'g' ? 100 : currency == 's' ? 10 : 1;
        for (int gold = 0; gold <= 3; ++gold)
            for (int silver = 0; silver <= 12; ++silver)
                for (int copper = 0; copper <= 12; ++copper)
                    for (int cost = 0; cost <= 40; ++cost) {
                        Purse purse{gold, silver, copper};
                        if (!canAfford(purse, currency, cost)) continue;
                        int worth = gold * 100 + silver * 10 + copper;
                        pay(purse, currency, cost);
                        // The total worth alone would not catch an overdrawn counter: 1 gold and
                        // -1 silver still add up to 90 copper. The signs are therefore checked
                        // apart from the sum.
                        ASSERT_GE(purse.gold, 0);
                        ASSERT_GE(purse.silver, 0);
                        ASSERT_GE(purse.copper, 0);
                        ASSERT_EQ(purse.gold * 100 + purse.silver * 10 + purse.copper, worth - cost * unit)
                            << currency << " " << gold << "/" << silver << "/" << copper << " cost " << cost;
                    }
    }
}

struct RefundCase {
    const char* what;
    Purse before;
    char currency;
    int amount;
    Purse after;
};

// A counter is gathered only once it passes 10, and copper is settled before silver. With 20
// copper onto 10 gold 9 silver 9 copper, the 29 copper become 2 silver and 9 copper, the 11 silver
// then become 1 gold and 1 silver, and the purse ends at 11, 1, 9.
TEST(StepFourMoney, RefundsGatherCountersAboveTenIntoTheNextCoin) {
    const RefundCase cases[] = {
        {"gold comes back as gold", {10, 9, 9}, 'g', 2, {12, 9, 9}},
        {"14 silver onto 9", {10, 9, 9}, 's', 14, {12, 3, 9}},
        {"20 copper onto 9, the silver gathered too", {10, 9, 9}, 'c', 20, {11, 1, 9}},
        {"copper reaching exactly 10 stays 10", {0, 0, 5}, 'c', 5, {0, 0, 10}},
        {"copper reaching 11 gives a silver piece", {0, 0, 6}, 'c', 5, {0, 1, 1}},
        {"silver reaching exactly 10 stays 10", {0, 4, 0}, 's', 6, {0, 10, 0}},
        {"a free item gives nothing back", {1, 2, 3}, 'z', 0, {1, 2, 3}},
    };
    for (const RefundCase& c : cases) {
        SCOPED_TRACE(c.what);
        Purse purse = c.before;
        refundGathering(purse, c.currency, c.amount);
        EXPECT_EQ(purse, c.after);
    }
}

}  // namespace
}  // namespace qelm
