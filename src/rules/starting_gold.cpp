#include "rules/starting_gold.h"

#include <array>

namespace qelm {

namespace {

// The starting gold of each class: the number of d4s and what their sum is multiplied by.
struct GoldDice {
    char classCode;
    int dice;
    int multiplier;
};
constexpr std::array<GoldDice, 11> kGoldDice = {{
    {'b', 4, 10}, {'a', 4, 10}, {'c', 5, 10}, {'g', 5, 10}, {'m', 5, 1}, {'f', 6, 10},
    {'p', 6, 10}, {'r', 6, 10}, {'s', 3, 10}, {'w', 3, 10}, {'d', 2, 10},
}};
constexpr int kNoClassGold = 50;

}  // namespace

int rollClassGold(char classCode, const std::function<int(int)>& draw) {
    for (const GoldDice& g : kGoldDice) {
        if (g.classCode != classCode) continue;
        int sum = 0;
        for (int k = 0; k < g.dice; ++k) sum += draw(4);
        return sum * g.multiplier;
    }
    return kNoClassGold;
}

}  // namespace qelm
