#pragma once
// Faults a checking tool may plant in the program to prove that its comparison finds them. The
// program itself never plants one: only a tool calls plantFault(), before it builds a
// character, and every fault stays out until one does.

#include <optional>
#include <span>
#include <string_view>

namespace qelm {

enum class PlantedFault {
    LanguageCostOne,      // a language bought with skill points costs every class 1 point
    GeneratorFeatShort,   // Generate! leaves the last free feat undrawn
    GeneratorWrongClass,  // Generate! builds the class of the row after the one chosen
    ExtraGoldIgnored,     // the starting gold leaves out the DM's extra gold
    ShopGoldLeftOut,      // the equipment shop's money test leaves out the gold for a silver or copper cost
};

struct PlantedFaultName {
    PlantedFault fault;
    std::string_view name;
};
// Every fault a tool may plant, by the name the tool is given.
std::span<const PlantedFaultName> plantedFaultNames();
std::optional<PlantedFault> plantedFaultNamed(std::string_view name);

void plantFault(PlantedFault fault);
// Whether a tool planted `fault` in this process.
bool isPlanted(PlantedFault fault);

}  // namespace qelm
