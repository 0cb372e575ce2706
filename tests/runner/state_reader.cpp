#include "state_reader.h"

#include "app/app.h"
#include "state_fields.h"

namespace qelm {

std::optional<std::string> readValue(const App& app, std::string_view path) {
    if (auto v = readField(app.ch, path)) return v;
    return readField(app.rules, path);
}

}  // namespace qelm
