/*
 * Holds the text and target list of each entry in the Feats window and links an entry to its
 * number in the rules tables. `featRow` is the checked way into `kFeatRows`, and `featNameNumber`
 * goes through it, swaps the spelling where the two tables differ and then searches the rules
 * tables by name. The link rests on exact text, so changing a feat's name in either table can
 * break it.
 */
#include "rules/feat_list.h"

#include <stdexcept>
#include <string>

#include "rules/weapons.h"

namespace qelm::feat_list {

namespace {

constexpr std::string_view kDex13 = "Dex 13+";
constexpr std::string_view kInt13 = "Int 13+";
constexpr std::string_view kStr13 = "Strength 13+";
constexpr std::string_view kRide = "Ride skill";
constexpr std::string_view kBaseAttack = "+1 or higher base attack bonus";

}  // namespace

// Row k belongs to code k and must describe entry k of `kListedFeats`; the leading numbers are
// comments, so nothing checks this. Members left out of a row keep the defaults of `FeatRow`: no
// lines, no target list, weapon group 0 to 0.
const std::array<FeatRow, kListedFeatCount> kFeatRows = {{
    /* 1 */ {"Alertness"},
    /* 2 */ {"Acrobatic"},
    /* 3 */ {"Armor Proficiency (Light)"},
    /* 4 */ {"Armor Proficiency (Medium)", "Armor Proficiency (Light)", ""},
    /* 5 */ {"Armor Proficiency (Heavy)", "Armor Proficiency (Medium)", ""},
    /* 6 */ {"Blind Fight"},
    /* 7 */ {"Combat Casting"},
    /* 8 */ {"Combat Reflexes"},
    /* 9 */ {"Dodge", kDex13, ""},
    /* 10 */ {"Mobility", kDex13, "Dodge"},
    /* 11 */ {"Endurance"},
    /* 12 */ {"Exotic Weapon Proficiency", "", "", TargetList::WeaponGroup, kExoticWeapons.first, kExoticWeapons.last},
    /* 13 */ {"Combat Expertise", kInt13, ""},
    /* 14 */ {"Impoved Disarm", kInt13, "Expertise"},
    /* 15 */ {"Improved Trip", kInt13, "Expertise"},
    /* 16 */ {"Great Fortitude"},
    /* 17 */ {"Improved Initiative"},
    /* 18 */ {"Improved Unarmed Strike"},
    /* 19 */ {"Deflect Arrows", kDex13, "Improved Unarmed Strike"},
    /* 20 */ {"Iron Will"},
    /* 21 */ {"Lightning Reflexes"},
    /* 22 */ {"Martial Weapon Proficiency", "", "", TargetList::WeaponGroup, kMartialWeapons.first, kMartialWeapons.last},
    /* 23 */ {"Mounted Combat", kRide, ""},
    /* 24 */ {"Mounted Archery", kRide, "Mounted Combat"},
    /* 25 */ {"Trample", kRide, "Mounted Combat"},
    /* 26 */ {"Ride-By Attack", kRide, "Mounted Combat"},
    /* 27 */ {"Point Blank Shot"},
    /* 28 */ {"Far Shot", "Point Blank Shot", ""},
    /* 29 */ {"Precise Shot", "Point Blank Shot", ""},
    /* 30 */ {"Rapid Shot", kDex13, "Point Blank Shot"},
    /* 31 */ {"Power Attack", kStr13, ""},
    /* 32 */ {"Cleave", kStr13, "Power Attack"},
    /* 33 */ {"Improved Bull Rush", kStr13, "Power Attack"},
    /* 34 */ {"Improved Sunder", kStr13, "Power Attack"},
    /* 35 */ {"Quick Draw"},
    /* 36 */ {"Run"},
    /* 37 */ {"Shield Proficiency"},
    /* 38 */ {"Simple Weapon Proficiency", "", "", TargetList::WeaponGroup, kSimpleWeapons.first, kSimpleWeapons.last},
    /* 39 */ {"Skill Focus", "", "", TargetList::SkillSlots},
    /* 40 */ {"Spell Focus"},
    /* 41 */ {"Spell Penetration"},
    /* 42 */ {"Toughness"},
    /* 43 */ {"Track"},
    /* 44 */ {"Two Weapon Fighting"},
    /* 45 */ {"Weapon Finesse", kBaseAttack, "", TargetList::WeaponsWhenMet},
    /* 46 */ {"Weapon Focus", kBaseAttack, "", TargetList::WeaponsWhenMet},
    /* 47 */ {"Scribe Scroll", "Sorcerer or Wizard", ""},
    /* 48 */ {"Empower Spell"},
    /* 49 */ {"Enlarge Spell"},
    /* 50 */ {"Extend Spell"},
    /* 51 */ {"Heighten Spell"},
    /* 52 */ {"Maximize Spell"},
    /* 53 */ {"Quicken Spell"},
    /* 54 */ {"Silent Spell"},
    /* 55 */ {"Still Spell"},
    /* 56 */ {"Extra Turning", "Cleric or Paladin only", ""},
    /* 57 */ {"Spell Mastery", "Wizard only", ""},
    /* 58 */ {"Widen Spell"},
    /* 59 */ {"Agile"},
    /* 60 */ {"Animal Affinity"},
    /* 61 */ {"Athletic"},
    // Shows only the feat it needs, though Intelligence is required as well.
    /* 62 */ {"Improved Feint", "Combat Expertise", ""},
    /* 63 */ {"Deceitful"},
    /* 64 */ {"Deft Hands"},
    /* 65 */ {"Diligent"},
    /* 66 */ {"Diehard", "Endurance", ""},
    /* 67 */ {"Eschew Materials"},
    /* 68 */ {"Improved Counterspell"},
    /* 69 */ {"Improved Turning", "Cleric or Paladin", ""},
    /* 70 */ {"Improved Grapple", kDex13, "Improved Unarmed Strike"},
    /* 71 */ {"Investigator"},
    /* 72 */ {"Magical Aptitude"},
    /* 73 */ {"Natural Spell", "Druid level 5+", "Wis 13+"},
    /* 74 */ {"Negotiator"},
    /* 75 */ {"Nimble Fingers"},
    /* 76 */ {"Persuasive"},
    /* 77 */ {"Improved Overrun", "Power Attack", ""},
    /* 78 */ {"Rapid Reload", "Proficient with Crossbow", ""},
    /* 79 */ {"Self Sufficient"},
    /* 80 */ {"Improved Shield Bash", "Shield Proficiency", ""},
    /* 81 */ {"Tower Shield Proficiency", "Shield Proficiency", ""},
    /* 82 */ {"Greater Spell Focus"},
    /* 83 */ {"Greater Spell Penetration", "Spell Penetration", ""},
    /* 84 */ {"Stealthy"},
    /* 85 */ {"Two-Weapon Defense", "Two Weapon Fighting", ""},
}};

// The reference points into the constant table, so callers need not copy the row.
const FeatRow& featRow(int code) {
    // The marker 99 and code 0 throw too, so a slot's content must be tested before it is passed
    // here.
    if (code < 1 || code > kListedFeatCount) throw std::out_of_range("feat code " + std::to_string(code));
    return kFeatRows[static_cast<std::size_t>(code - 1)];
}

namespace {

// The feats that the feat list and the rules tables' feat names spell differently.
struct SpellingPair {
    // `listed` is the spelling in `kFeatRows`, `named` the one in the rules tables.
    std::string_view listed, named;
};
// Both sides must match their tables letter for letter. If a spelling changes in one table, its
// pair has to change or go as well.
constexpr SpellingPair kSpellingPairs[] = {
    {"Impoved Disarm", "Improved Disarm"},
    {"Improved Unarmed Strike", "Improved Unarmed Stike"},
    {"Ride-By Attack", "Ride By Attack"},
    {"Two Weapon Fighting", "Two-Weapon Fighting"},
};

}  // namespace

// Matches by name rather than through `kListedFeats`. Code 18 reads "Improved Unarmed Strike",
// becomes "Improved Unarmed Stike" and is then looked for under that spelling.
int featNameNumber(const RulesTables& rules, int code) {
    std::string_view name = featRow(code).name;
    // The loop runs on after a swap, which is harmless while no `named` text is also the `listed`
    // text of a later pair.
    for (const SpellingPair& pair : kSpellingPairs)
        if (pair.listed == name) name = pair.named;
    // Starts at 1, so a match can never be confused with the 0 returned below.
    for (int k = 1; k <= kFeatCount; ++k)
        if (rules.featNames[k] == name) return k;
    // Means that no name matched; a code outside the list has already thrown in `featRow`.
    return 0;
}

}  // namespace qelm::feat_list
