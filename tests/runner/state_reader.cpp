/*
 * Finds a value by offering its path to one record after another through readField, the first that
 * knows the path giving the text. forEachValue walks the same records whole, but for the rules.
 * Both take the modules' record types from ModuleWorkRecords, and unreadWorkRecords compares that
 * list with the types the program has made.
 */
#include "state_reader.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeindex>

#include "app/app.h"
#include "rules/weapon_catalogue.h"
#include "state_fields.h"

namespace qelm {

namespace {

// The session keeps the number last typed in each of the 16 Skill Selection rows; a script
// reads it as a field of the row's skill slot, "skillSlots[K].lastEntry".
std::optional<std::string> readLastEntry(const Session& session, std::string_view path) {
    constexpr std::string_view prefix = "skillSlots[", suffix = "].lastEntry";
    if (!path.starts_with(prefix) || !path.ends_with(suffix)) return std::nullopt;
    // The suffix opens with "]", which the prefix lacks, so the two can't overlap and the length
    // can't wrap below zero. "skillSlots[3].lastEntry" has 23 characters, 11 in each of the two,
    // which leaves "3".
    std::string_view index = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    return readField(session, "lastEntry[" + std::string(index) + "]");
}

// A field of a module's working values; a record not made yet holds its start values.
template <class R>
std::optional<std::string> readWork(const App& app, std::string_view path) {
    if (const R* made = app.workRecords.find<R>()) return readField(*made, path);
    return readField(R{}, path);
}

std::optional<std::string> readModuleWork(const App& app, std::string_view path) {
    // The default-made tuple only supplies the types; the values come from the app's own records.
    return std::apply(
        [&](auto... record) {
            // Once v holds a text the later records aren't read, so the first type in the list
            // wins.
            std::optional<std::string> v;
            ((v = v ? v : readWork<decltype(record)>(app, path)), ...);
            return v;
        },
        ModuleWorkRecords{});
}

// Built anew at each call. Counting starts at 1, so an index here is the number weaponName takes.
WeaponNameList weaponNameList() {
    WeaponNameList list;
    for (int k = 1; k <= kWeaponCount; ++k) list.weaponNames[k] = std::string(weaponName(k));
    return list;
}

}  // namespace

// The order matters: a path known to two records gives the earlier one's value.
std::optional<std::string> readValue(const App& app, std::string_view path) {
    if (auto v = readField(app.session, path)) return v;
    if (auto v = readField(app.ch, path)) return v;
    if (auto v = readModuleWork(app, path)) return v;
    if (auto v = readLastEntry(app.session, path)) return v;
    if (auto v = readField(app.rules, path)) return v;
    return readField(weaponNameList(), path);
}

std::vector<std::string> unreadWorkRecords(const App& app) {
    const std::vector<std::type_index> read =
        std::apply([](auto... record) { return std::vector<std::type_index>{typeid(record)...}; }, ModuleWorkRecords{});
    std::vector<std::string> unread;
    for (const std::type_info* made : app.workRecords.madeTypes()) {
        if (std::find(read.begin(), read.end(), std::type_index(*made)) != read.end()) continue;
        int status = 0;
        // __cxa_demangle allocates the name with malloc, hence std::free as the deleter; on
        // failure the raw type name is listed instead.
        const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(made->name(), nullptr, nullptr, &status),
                                                          std::free);
        unread.emplace_back(status == 0 && name ? name.get() : made->name());
    }
    return unread;
}

void forEachValue(const App& app, const std::function<void(std::string_view path, const std::string& text)>& f) {
    forEachFieldPath(app.session, f);
    forEachFieldPath(app.ch, f);
    std::apply(
        [&](auto... record) {
            // r is a const reference, so its type is decayed before it can serve as the key for
            // find or be made afresh.
            auto one = [&](const auto& r) {
                using R = std::decay_t<decltype(r)>;
                if (const R* made = app.workRecords.find<R>()) forEachFieldPath(*made, f);
                else forEachFieldPath(R{}, f);
            };
            (one(record), ...);
        },
        ModuleWorkRecords{});
    forEachFieldPath(weaponNameList(), f);
}

}  // namespace qelm
