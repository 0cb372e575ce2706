#pragma once
// Reading a value of the running program by its path, as `expect value` does: a field of the
// session, the character ("skillSlots[3].ranks"), a module's working values or a rules table,
// and the weapon names as the character reads them ("weaponNames[52]").

#include <optional>
#include <string>
#include <string_view>

namespace qelm {

struct App;

// The value at `path` as text, or nothing when no field has that path.
std::optional<std::string> readValue(const App& app, std::string_view path);

}  // namespace qelm
