#include "app/app.h"

#include "common/field_path.h"

namespace qelm {

std::optional<std::string> App::readValue(std::string_view path) const {
    if (auto v = readField(ch, path)) return v;
    return readField(rules, path);
}

}  // namespace qelm
