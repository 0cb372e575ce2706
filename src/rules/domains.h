/*
 * Gives each cleric domain one fixed row in a compile-time table and tests whether a letter
 * belongs to one of those rows. The letter in a row is the key: isDomainCode compares against it,
 * and kWarDomain repeats the War row's letter as a named constant. Nothing here changes at run
 * time, and the texts are views of string literals, so they stay valid for the whole program.
 */
#pragma once
// The cleric domains: name, code letter and granted power, in the order of the domain lists.

#include <array>
#include <string_view>

namespace qelm {

struct Domain {
    std::string_view name;
    // Unique within the table, and lower case; the comparison is exact, so 'A' does not match Air.
    char code;
    std::string_view power;
};

// The letters don't follow the row order to the end: War, the 21st row, has 'w' and Water, the
// 22nd, has 'v'. Find a row by its code, not by counting from 'a'.
inline constexpr std::array<Domain, 22> kDomains = {{
    {"Air", 'a', "Turn/Destroy earth creatures if good cleric.  Rebuke/Command air creatures if evil cleric"},
    {"Animal", 'b', "Can cast spell Animal Friendship 1 X Day"},
    {"Chaos", 'c', "All chaos spells cast at +1 caster level"},
    {"Death", 'd', "Use death touch once per day"},
    {"Destruction", 'e', "Smite power once per day"},
    {"Earth", 'f', "Turn/Destroy air creatures if good cleric.  Rebuke/Destroy earth creatures if evil cleric"},
    {"Evil", 'g', "Cast evil spells at +1 caster level"},
    {"Fire", 'h', "Turn/Destroy water creatures if good cleric.  Rebuke/Command fire creatures if evil cleric."},
    {"Good", 'i', "Cast good spells at +1 caster level."},
    {"Healing", 'j', "Cast healing spells at +1 caster level."},
    {"Knowledge", 'k', "Cast divination spells at +1 caster level."},
    {"Law", 'l', "Cast law spells at +1 caster level."},
    {"Luck", 'm', "One free reroll per day."},
    {"Magic", 'n', "Use magic devices at one half character level."},
    {"Plant", 'o', "Rebuke/Command plant creatures as cleric."},
    {"Protection", 'p', "Protective ward effect once per day."},
    {"Strength", 'q', "Feat of strength once per day."},
    {"Sun", 'r', "Greater turning against undead, once per day."},
    {"Travel", 's', "Freedom of movement effect once per day."},
    {"Trickery", 't', "Bonus class skills (Bluff, Disguise, Hide)"},
    {"War", 'w', "Free martial weapon proficiency and weapon focus."},
    {"Water", 'v', "Turn/Destroy fire creatures as good cleric.  Command/Rebuke water creatures as evil cleric."},
}};
// Must stay equal to the code in the War row above, since nothing ties the two together.
inline constexpr char kWarDomain = 'w';

// Whether a domain code names one of the 22 domains (z and y mean none chosen).
constexpr bool isDomainCode(char code) {
    for (const Domain& d : kDomains)
        if (d.code == code) return true;
    // Reached by 'u', 'y' and 'z', which no row uses.
    return false;
}

}  // namespace qelm
