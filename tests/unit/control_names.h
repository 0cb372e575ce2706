#pragma once
// A window module's named controls as a list: each module keeps its control names in one aggregate
// whose members are all std::string_view.

#include <array>
#include <bit>
#include <string_view>

namespace qelm::test {

template <class Controls>
std::array<std::string_view, sizeof(Controls) / sizeof(std::string_view)> controlNames(const Controls& controls) {
    static_assert(sizeof(Controls) % sizeof(std::string_view) == 0, "only std::string_view members");
    return std::bit_cast<std::array<std::string_view, sizeof(Controls) / sizeof(std::string_view)>>(controls);
}

}  // namespace qelm::test
