/*
 * Keeps one mark per fault for the whole process and turns names into faults. plantFault sets the
 * mark that isPlanted reads, and nothing here clears it again.
 */
#include "character/planted_faults.h"

#include <algorithm>
#include <array>

namespace qelm {

namespace planted_faults {
namespace {

constexpr std::array kNames = {
    PlantedFaultName{PlantedFault::LanguageCostOne, "language-cost-one"},
    PlantedFaultName{PlantedFault::GeneratorFeatShort, "generator-feat-short"},
    PlantedFaultName{PlantedFault::GeneratorWrongClass, "generator-wrong-class"},
    PlantedFaultName{PlantedFault::ExtraGoldIgnored, "extra-gold-ignored"},
    PlantedFaultName{PlantedFault::ShopGoldLeftOut, "shop-gold-left-out"},
};

// Indexed by the fault's enum value but sized by the name rows: five rows cover values 0 to 4. A
// fault added without a name row would make at() throw.
std::array<bool, kNames.size()> planted{};

}  // namespace
}  // namespace planted_faults

std::span<const PlantedFaultName> plantedFaultNames() { return planted_faults::kNames; }

// The name must match exactly; an unknown one gives nullopt.
std::optional<PlantedFault> plantedFaultNamed(std::string_view name) {
    const auto it = std::find_if(planted_faults::kNames.begin(), planted_faults::kNames.end(),
                                 [&](const auto& n) { return n.name == name; });
    return it == planted_faults::kNames.end() ? std::nullopt : std::optional(it->fault);
}

void plantFault(PlantedFault fault) { planted_faults::planted.at(static_cast<std::size_t>(fault)) = true; }

bool isPlanted(PlantedFault fault) { return planted_faults::planted.at(static_cast<std::size_t>(fault)); }

}  // namespace qelm
