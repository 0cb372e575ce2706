#pragma once
// Faults the mirror run plants in the program it drives, one a run (`--plant NAME`), to prove
// that its comparison finds each (ctest's mirror.plant.*). The program a player runs holds none
// of them: a plant puts one of the program's handlers inside one of its own, the handler found
// by its control and event in the window catalogue, or has "Generate!" run the program's phases
// with one of them changed (generateCharacterWith).
//
//   language-cost-one      a language bought with skill points costs every class 1 point, in
//                          Step Three's Skill Language Selector and in Generate!
//   generator-feat-short   Generate! leaves the last free feat undrawn
//   generator-wrong-class  Generate! builds the class of the row after the one chosen
//   extra-gold-ignored     the starting gold leaves out the DM's extra gold
//   shop-gold-left-out     the equipment shop's money test leaves out the gold for a silver or
//                          copper cost

#include <span>
#include <string_view>

#include "app/app.h"

namespace mirror {

struct Plant {
    std::string_view name;
    // Plants the fault in a program that has started (its handlers registered).
    void (*into)(qelm::App& app);
};

// Every plant, by the name `--plant` is given.
std::span<const Plant> plants();
// The plant of that name; nullptr for none.
const Plant* plantNamed(std::string_view name);

}  // namespace mirror
