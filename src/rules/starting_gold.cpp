/*
 * Takes the dice count and multiplier from the class row and the rolls from the caller's function,
 * so fixed draws give repeatable gold.
 */
#include "rules/starting_gold.h"

#include "rules/class_table.h"

namespace qelm::starting_gold {

namespace {

constexpr int kNoClassGold = 50;

}  // namespace

int rollClassGold(ClassCode classCode, const std::function<int(int)>& draw) {
    const ClassRow* c = classRow(classCode);
    if (!c) return kNoClassGold;
    int sum = 0;
    for (int k = 0; k < c->gold.dice; ++k) sum += draw(4);
    return sum * c->gold.multiplier;
}

}  // namespace qelm::starting_gold
