#pragma once
// Reading a field of a record by its path, as "hitPoints", "skillSlots[3].ranks" or
// "dmRestrictions.pointPool". A record lists its fields with a member
//     template <class F> void forEachField(F&& f) const { f("ranks", ranks); ... }
// or as a table of names and members, which the build checks against the record's members:
//     static constexpr auto fields() { return std::tuple{field("ranks", &SkillSlot::ranks), ...}; }
// Numbers read as decimal, codes (char) as their letter, flags (bool) as 0 or 1.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/table.h"

namespace qelm {

// A field of record R listed by the name a path gives it.
template <class R, class T>
struct NamedField {
    const char* name;
    T R::*member;
};
template <class R, class T>
constexpr NamedField<R, T> field(const char* name, T R::*member) {
    return {name, member};
}

// Calls f(name, value) for every field of a record that lists them in `fields()`.
template <class R, class F>
constexpr void forEachListedField(const R& record, F&& f) {
    std::apply([&](const auto&... listed) { (f(listed.name, record.*listed.member), ...); }, R::fields());
}

namespace field_path_detail {

template <class T>
struct IsTable : std::false_type {};
template <class T, std::size_t N>
struct IsTable<Table1<T, N>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept VisitsFields = requires(const T& t) { t.forEachField([](const char*, const auto&) {}); };
template <class T>
concept ListsFields = requires { T::fields(); };
template <class T>
concept Record = VisitsFields<T> || ListsFields<T>;

template <Record T, class F>
void forEachFieldOf(const T& record, F&& f) {
    if constexpr (VisitsFields<T>) record.forEachField(f);
    else forEachListedField(record, f);
}

inline std::optional<int> parseIndex(std::string_view& rest) {
    if (rest.empty() || rest.front() != '[') return std::nullopt;
    auto close = rest.find(']');
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    int k = 0;
    const char* last = rest.data() + close;
    auto [end, error] = std::from_chars(rest.data() + 1, last, k);
    if (error != std::errc() || end != last) return std::nullopt;
    rest.remove_prefix(close + 1);
    return k;
}

template <class T>
bool read(const T& value, std::string_view rest, std::string& out);

template <class T>
bool readLeaf(const T& value, std::string& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value ? "1" : "0";
    } else if constexpr (std::is_same_v<T, char>) {
        out = std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        out = std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
        out = buf;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out = std::string(std::string_view(value));
    } else {
        return false;
    }
    return true;
}

template <class T>
bool read(const T& value, std::string_view rest, std::string& out) {
    if constexpr (IsTable<T>::value || IsVector<T>::value) {
        auto k = parseIndex(rest);
        if (!k) return false;
        if constexpr (IsTable<T>::value) {
            if (*k < 1 || static_cast<std::size_t>(*k) > T::size()) return false;
            return read(value[*k], rest, out);
        } else {
            if (*k < 1 || static_cast<std::size_t>(*k) > value.size()) return false;
            return read(value[static_cast<std::size_t>(*k - 1)], rest, out);
        }
    } else if constexpr (Record<T>) {
        if (rest.empty() || rest.front() != '.') return false;
        rest.remove_prefix(1);
        auto end = rest.find_first_of(".[");
        std::string_view name = rest.substr(0, end);
        std::string_view after = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        bool found = false, ok = false;
        forEachFieldOf(value, [&](const char* fieldName, const auto& fieldValue) {
            if (!found && name == fieldName) {
                found = true;
                ok = read(fieldValue, after, out);
            }
        });
        return ok;
    } else {
        if (!rest.empty()) return false;
        return readLeaf(value, out);
    }
}

}  // namespace field_path_detail

// The number of members of an aggregate, counted by brace-initialising it with ever more values
// that convert to anything until the braces hold more than it has members.
namespace record_check {

struct AnyValue {
    template <class T>
    constexpr operator T() const;  // only named in unevaluated braces
};

template <class T, std::size_t... I>
constexpr bool takesValues(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyValue{})...}; };
}

template <class T, std::size_t N = 0>
constexpr std::size_t memberCount() {
    static_assert(std::is_aggregate_v<T>, "members are counted of an aggregate only");
    if constexpr (takesValues<T>(std::make_index_sequence<N + 1>{})) return memberCount<T, N + 1>();
    else return N;
}

}  // namespace record_check

// True when a record's `fields()` lists as many fields as the record has members.
template <class T>
constexpr bool listsEveryMember() {
    return std::tuple_size_v<decltype(T::fields())> == record_check::memberCount<T>();
}

// The text of the field at `path` inside `record`, or nothing when no such field exists.
template <class T>
std::optional<std::string> readField(const T& record, std::string_view path) {
    std::string out;
    std::string full = "." + std::string(path);
    if (field_path_detail::read(record, full, out)) return out;
    return std::nullopt;
}

}  // namespace qelm
