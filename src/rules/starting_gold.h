#pragma once
// The starting gold of each class.

#include <functional>

#include "rules/race_class_identity.h"

namespace qelm {

namespace starting_gold {
// The starting gold of a class before the DM's extra gold: its d4s summed and multiplied
// (a Monk's sum is not multiplied); 50 for no class. `draw(n)` gives 1..n.
int rollClassGold(ClassCode classCode, const std::function<int(int)>& draw);
}  // namespace starting_gold
using starting_gold::rollClassGold;

}  // namespace qelm
