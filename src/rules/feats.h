#pragma once
// The feat table: a feat's feat number is its position.

#include <array>
#include <string_view>

#include "rules/rules_tables.h"

namespace qelm {

// 1-92 general feats, 93-100 item creation, 101-109 metamagic, 110-114 class cluster entries.
extern const std::array<std::string_view, kFeatCount> kFeatNames;

}  // namespace qelm
