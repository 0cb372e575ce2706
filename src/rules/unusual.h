#pragma once
// The unusual characteristics a character may draw.

#include <array>
#include <string_view>

#include "rules/rules_tables.h"

namespace qelm {

extern const std::array<std::string_view, kUnusualCharacteristicCount> kUnusualCharacteristics;

}  // namespace qelm
