#pragma once
// The feats the generator deals in: the 85 names of the Feats window's list, whose positions
// are the feat codes, and the mark of a feat held in `featFlags`.

#include <string_view>

#include "random/generator_run.h"

namespace qelm {

inline constexpr int kGeneratorFeatCount = 85;

// The name of feat code 1..85 as the feat slots store it.
std::string_view generatorFeatName(int code);

// The position of a feat name in `featNames`, the index of `featFlags`; the generator's own
// spellings of four names are read as the table spells them. 0 for a name not in the table.
int featNumber(const RulesTables& rules, std::string_view name);

// Sets the `featFlags` entry of the named feat to 1.
void markFeatHeld(GeneratorRun& run, std::string_view name);

}  // namespace qelm
