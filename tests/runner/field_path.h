#pragma once
// Reading a field of a record by its path, as "hitPoints", "skillSlots[3].ranks" or
// "dmRestrictions.pointPool", for the scenario runner's `expect value` and the tests.
//
// The program's records are plain structs; the runner lists their fields here, one form for
// every record, big or small, by specialising `FieldList`:
//
//     template <> struct FieldList<SkillSlot> {
//         static constexpr auto list() { return std::tuple{field("ranks", &SkillSlot::ranks), ...}; }
//     };
//
// An entry is a field by its name (`field`), the fields a record inherits (`base<B>()`), or a
// member record whose fields are read by their own names, without the member's (`flat`). The
// build checks every listed record against its members: a record with a member left out of its
// list, or a member of a record type that has no list, does not compile.
//
// A record whose fields are the rows of a table named at run time (one row a class) lists
// them instead with `static void forEachRow(const R&, F f)`, which calls f(name, row) for each.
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

// The list of a record's fields; specialised for each record (see above).
template <class R>
struct FieldList;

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

// The fields record R inherits from B, as B lists them.
template <class B>
struct BaseFields {};
template <class B>
constexpr BaseFields<B> base() {
    return {};
}

// A member record of R whose fields are read by their own names, as if they were R's.
template <class R, class T>
struct FlatFields {
    T R::*member;
};
template <class R, class T>
constexpr FlatFields<R, T> flat(T R::*member) {
    return {member};
}

// The number of members of an aggregate (a base class counts as one), counted by
// brace-initialising it with ever more values that convert to anything until the braces hold
// more than it has members.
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

template <class T>
concept RowsRecord = requires(const T& record) {
    FieldList<T>::forEachRow(record, [](std::string_view, const auto&) {});
};

template <class T>
concept ListedRecord = RowsRecord<T> || requires {
    FieldList<T>::list();
};

// True when a record's list holds one entry for each of the record's members.
template <ListedRecord T>
constexpr bool listsEveryMember() {
    if constexpr (RowsRecord<T>) return true;
    else return std::tuple_size_v<decltype(FieldList<T>::list())> == record_check::memberCount<T>();
}

// Calls f(name, value) for every field of a listed record, the fields of its bases and flat
// member records included, in the order of its list.
template <ListedRecord R, class F>
constexpr void forEachField(const R& record, F&& f);

namespace field_path_detail {

template <class R, class T, class F>
constexpr void visit(const R& record, const NamedField<R, T>& entry, F& f) {
    f(entry.name, record.*entry.member);
}
template <class R, class B, class F>
constexpr void visit(const R& record, const BaseFields<B>&, F& f) {
    forEachField(static_cast<const B&>(record), f);
}
template <class R, class T, class F>
constexpr void visit(const R& record, const FlatFields<R, T>& entry, F& f) {
    forEachField(record.*entry.member, f);
}

template <class T>
struct IsTable : std::false_type {};
template <class T, std::size_t N>
struct IsTable<Table1<T, N>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept Leaf = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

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

template <Leaf T>
void readLeaf(const T& value, std::string& out) {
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
    } else {
        out = value;
    }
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
    } else if constexpr (ListedRecord<T>) {
        if (rest.empty() || rest.front() != '.') return false;
        rest.remove_prefix(1);
        auto end = rest.find_first_of(".[");
        std::string_view name = rest.substr(0, end);
        std::string_view after = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        bool found = false, ok = false;
        forEachField(value, [&](std::string_view fieldName, const auto& fieldValue) {
            if (!found && name == fieldName) {
                found = true;
                ok = read(fieldValue, after, out);
            }
        });
        return ok;
    } else {
        static_assert(Leaf<T>, "a record read by path needs a FieldList");
        if (!rest.empty()) return false;
        readLeaf(value, out);
        return true;
    }
}

// Calls f(path, text) for every leaf under `value`, its path begun by `path`, as `read`
// would find it: "[k]" for the rows of a table or list (from 1), ".name" for a field.
template <class T, class F>
void forEachLeaf(const T& value, std::string& path, F& f) {
    if constexpr (IsTable<T>::value || IsVector<T>::value) {
        std::size_t rows = 0;
        if constexpr (IsTable<T>::value) rows = T::size();
        else rows = value.size();
        for (std::size_t k = 1; k <= rows; ++k) {
            const std::size_t mark = path.size();
            path += "[" + std::to_string(k) + "]";
            if constexpr (IsTable<T>::value) forEachLeaf(value[static_cast<int>(k)], path, f);
            else forEachLeaf(value[k - 1], path, f);
            path.resize(mark);
        }
    } else if constexpr (ListedRecord<T>) {
        forEachField(value, [&](std::string_view name, const auto& fieldValue) {
            const std::size_t mark = path.size();
            path += ".";
            path += name;
            forEachLeaf(fieldValue, path, f);
            path.resize(mark);
        });
    } else {
        static_assert(Leaf<T>, "a record read by path needs a FieldList");
        std::string out;
        readLeaf(value, out);
        f(std::string_view(path).substr(path.starts_with('.') ? 1 : 0), out);
    }
}

}  // namespace field_path_detail

template <ListedRecord R, class F>
constexpr void forEachField(const R& record, F&& f) {
    static_assert(listsEveryMember<R>(), "the record's FieldList names each of its members once");
    if constexpr (RowsRecord<R>) FieldList<R>::forEachRow(record, f);
    else
        std::apply([&](const auto&... entry) { (field_path_detail::visit(record, entry, f), ...); },
                   FieldList<R>::list());
}

// Calls f(path, text) for every field of `record` that readField reads, by the path it reads
// it with ("skillSlots[3].ranks").
template <ListedRecord T, class F>
void forEachFieldPath(const T& record, F&& f) {
    std::string path;
    field_path_detail::forEachLeaf(record, path, f);
}

// The text of the field at `path` inside `record`, or nothing when no such field exists.
template <ListedRecord T>
std::optional<std::string> readField(const T& record, std::string_view path) {
    std::string out;
    std::string full = "." + std::string(path);
    if (field_path_detail::read(record, full, out)) return out;
    return std::nullopt;
}

}  // namespace qelm
