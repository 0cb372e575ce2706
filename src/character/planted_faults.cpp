#include "character/planted_faults.h"

#include <algorithm>
#include <array>

namespace qelm {

namespace {

constexpr std::array kNames = {
    PlantedFaultName{PlantedFault::LanguageCostOne, "language-cost-one"},
    PlantedFaultName{PlantedFault::GeneratorFeatShort, "generator-feat-short"},
    PlantedFaultName{PlantedFault::GeneratorWrongClass, "generator-wrong-class"},
    PlantedFaultName{PlantedFault::ExtraGoldIgnored, "extra-gold-ignored"},
    PlantedFaultName{PlantedFault::ShopGoldLeftOut, "shop-gold-left-out"},
};

std::array<bool, kNames.size()> planted{};

}  // namespace

std::span<const PlantedFaultName> plantedFaultNames() { return kNames; }

std::optional<PlantedFault> plantedFaultNamed(std::string_view name) {
    const auto it = std::find_if(kNames.begin(), kNames.end(), [&](const auto& n) { return n.name == name; });
    return it == kNames.end() ? std::nullopt : std::optional(it->fault);
}

void plantFault(PlantedFault fault) { planted.at(static_cast<std::size_t>(fault)) = true; }

bool isPlanted(PlantedFault fault) { return planted.at(static_cast<std::size_t>(fault)); }

}  // namespace qelm
