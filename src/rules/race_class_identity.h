#pragma once
// Every race and every class: its code (`Race`, `ClassCode`, two types that do not mix), whose
// value is the letter the character record keeps (its `raceCode` and `classCode`, 'z' for none
// yet) and the files and the field paths read, and its identity row, which gives it its name
// and its place. A race or a class is named here once: the orders, the counts and the names
// below are read from the identity rows; the rows of every other fact, in rules/races.cpp and
// rules/class_table.cpp, and Step Two's class pages take the name from here and are checked
// against these orders when they compile, so that a source needing only a name, a count or a
// position includes this header and not the tables. A stored letter becomes a code through
// `raceOfLetter` and `classOfLetter`, which take a letter of no row as None.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace qelm {

enum class Race : char {
    Human = 'h',
    Elf = 'e',
    HalfElf = 'a',
    Gnome = 'g',
    Halfling = 'n',
    Dwarf = 'd',
    HalfOrc = 'o',
    Other = 'x',  // the custom race
    None = 'z',   // no race chosen yet
};

enum class ClassCode : char {
    Barbarian = 'b',
    Bard = 'a',
    Cleric = 'c',
    Druid = 'd',
    Fighter = 'f',
    Monk = 'm',
    Paladin = 'p',
    Ranger = 'r',
    Rogue = 'g',
    Sorcerer = 's',
    Wizard = 'w',
    None = 'z',  // no class chosen yet
};

// The letter the character record keeps, and the one its files and sheets print.
constexpr char letterOf(Race race) { return static_cast<char>(race); }
constexpr char letterOf(ClassCode classCode) { return static_cast<char>(classCode); }

// A race or a class and its name, as the race drop-down, the class tabs, the sheet and the
// level-up worksheet spell it.
template <class Code>
struct IdentityRow {
    Code code;
    std::string_view name;
};

// The races in the order of the Character Tapestry's race drop-down, which is the order of
// their rows: row k of the drop-down is the k-th. The optional races ("Other", the custom race)
// come last, so that a row names the same race with them or without.
inline constexpr std::array kRaceIdentities = std::to_array<IdentityRow<Race>>({
    {Race::Human, "Human"},
    {Race::Elf, "Elf"},
    {Race::HalfElf, "Half Elf"},
    {Race::Gnome, "Gnome"},
    {Race::Halfling, "Halfling"},
    {Race::Dwarf, "Dwarf"},
    {Race::HalfOrc, "Half Orc"},
    {Race::Other, "Other"},
});

// The classes in the per-class order: the order of their rows, of the class tabs and of every
// per-class table (`PerClass`).
inline constexpr std::array kClassIdentities = std::to_array<IdentityRow<ClassCode>>({
    {ClassCode::Barbarian, "Barbarian"},
    {ClassCode::Bard, "Bard"},
    {ClassCode::Cleric, "Cleric"},
    {ClassCode::Druid, "Druid"},
    {ClassCode::Fighter, "Fighter"},
    {ClassCode::Monk, "Monk"},
    {ClassCode::Paladin, "Paladin"},
    {ClassCode::Ranger, "Ranger"},
    {ClassCode::Rogue, "Rogue"},
    {ClassCode::Sorcerer, "Sorcerer"},
    {ClassCode::Wizard, "Wizard"},
});

namespace identity_detail {
template <class Code, std::size_t N>
constexpr std::array<Code, N> codesOf(const std::array<IdentityRow<Code>, N>& rows) {
    std::array<Code, N> codes{};
    for (std::size_t k = 0; k < N; ++k) codes[k] = rows[k].code;
    return codes;
}
// Each row names a code of its own (not None, no letter twice) and a name of its own.
template <class Code, std::size_t N>
constexpr bool eachOnce(const std::array<IdentityRow<Code>, N>& rows) {
    for (std::size_t k = 0; k < N; ++k) {
        if (rows[k].code == Code::None || rows[k].name.empty()) return false;
        for (std::size_t j = 0; j < k; ++j)
            if (rows[j].code == rows[k].code || rows[j].name == rows[k].name) return false;
    }
    return true;
}
// The name a row gives a code; empty for a code of no row (None).
template <class Code, std::size_t N>
constexpr std::string_view nameIn(const std::array<IdentityRow<Code>, N>& rows, Code code) {
    for (const IdentityRow<Code>& row : rows)
        if (row.code == code) return row.name;
    return {};
}
}  // namespace identity_detail
static_assert(identity_detail::eachOnce(kRaceIdentities), "each race once, with a letter and a name of its own");
static_assert(identity_detail::eachOnce(kClassIdentities), "each class once, with a letter and a name of its own");

// The codes in the same orders.
inline constexpr std::array kRaceOrder = identity_detail::codesOf(kRaceIdentities);
inline constexpr int kRaceCount = static_cast<int>(kRaceOrder.size());
inline constexpr std::array kClassOrder = identity_detail::codesOf(kClassIdentities);
inline constexpr int kClassCount = static_cast<int>(kClassOrder.size());

// A list of the class names that answers to a whole-number position, 0 first.
struct ClassNameList {
    std::array<std::string_view, kClassCount> names{};
    constexpr std::string_view operator[](int k) const { return names.at(static_cast<std::size_t>(k)); }
    constexpr auto begin() const { return names.begin(); }
    constexpr auto end() const { return names.end(); }
    constexpr std::size_t size() const { return names.size(); }
};
// The class names in the per-class order.
inline constexpr ClassNameList kClassNames = [] {
    ClassNameList list;
    for (std::size_t k = 0; k < kClassIdentities.size(); ++k) list.names[k] = kClassIdentities[k].name;
    return list;
}();

// The name of a race; empty for Race::None.
constexpr std::string_view raceNameOf(Race race) { return identity_detail::nameIn(kRaceIdentities, race); }
// The name of a class; empty for ClassCode::None.
constexpr std::string_view classNameOf(ClassCode classCode) {
    return identity_detail::nameIn(kClassIdentities, classCode);
}

// The race of a letter the character record stores; Race::None for "z" (no race yet) and for
// a letter of no row. The one place a race is found by its letter.
constexpr Race raceOfLetter(char letter) {
    for (Race race : kRaceOrder)
        if (letterOf(race) == letter) return race;
    return Race::None;
}
// The class of a letter the character record stores; ClassCode::None for "z" (no class yet)
// and for a letter of no row. The one place a class is found by its letter.
constexpr ClassCode classOfLetter(char letter) {
    for (ClassCode classCode : kClassOrder)
        if (letterOf(classCode) == letter) return classCode;
    return ClassCode::None;
}
// The class at position `row` (1 up) of the per-class order; ClassCode::None past either end.
constexpr ClassCode classAtRow(int row) {
    return row >= 1 && row <= kClassCount ? kClassOrder[static_cast<std::size_t>(row - 1)] : ClassCode::None;
}

// Whether `one` is among `named`.
template <class Named>
constexpr bool isAnyOf(Named one, std::initializer_list<Named> named) {
    for (Named n : named)
        if (one == n) return true;
    return false;
}

}  // namespace qelm
