#pragma once
// The feats the generator marks as held.

#include <string_view>

#include "random/generator_run.h"

namespace qelm {

// The position of a feat name in `featNames`, the index of `featFlags`; 0 for a name not in
// the table.
int featNumber(const RulesTables& rules, std::string_view name);

// Sets the `featFlags` entry of the named feat to 1.
void markFeatHeld(GeneratorRun& run, std::string_view name);

}  // namespace qelm
