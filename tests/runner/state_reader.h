#pragma once
// Reading a value of the running program by its path, as `expect value` does: a field of the
// session, the character ("skillSlots[3].ranks"), a module's working values or a rules table,
// and the weapon names as the character reads them ("weaponNames[52]").

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

struct App;

// The value at `path` as text, or nothing when no field has that path.
std::optional<std::string> readValue(const App& app, std::string_view path);

// Every value readValue reads that can change while the program runs, by its path: the
// session, the character, the modules' working values and the weapon names (the rules tables
// are constant and left out; the session's "lastEntry[k]" stands for "skillSlots[k].lastEntry").
void forEachValue(const App& app, const std::function<void(std::string_view path, const std::string& text)>& f);

// The records of working values the program made that neither reads: a module's record left out
// of `ModuleWorkRecords` (tests/runner/state_fields.h), by its type's name.
std::vector<std::string> unreadWorkRecords(const App& app);

}  // namespace qelm
