#include "rules/feats.h"

#include "rules/feat_identity.h"

namespace qelm {

// clang-format off
const std::array<std::string_view, kFeatCount> kFeatNames = {
    // 1-10
    "Acrobatic", "Agile", "Alertness", "Animal Affinity", "Armor Proficiency (Light)",
    "Armor Proficiency (Medium)", "Armor Proficiency (Heavy)", "Athletic", "Augment Summoning",
    "Blind Fight",
    // 11-20
    "Combat Casting", "Combat Expertise", "Improved Disarm", "Improved Feint", "Improved Trip",
    "Whirlwind Attack", "Combat Reflexes", "Deceitful", "Deft Hands", "Diligent",
    // 21-30
    "Dodge", "Mobility", "Spring Attack", "Endurance", "Diehard", "Eschew Materials",
    "Exotic Weapon Proficiency", "Extra Turning", "Great Fortitude", "Improved Counterspell",
    // 31-40
    "Improved Critical", "Improved Initiative", "Improved Turning", "Improved Unarmed Stike",
    "Improved Grapple", "Deflect Arrows", "Snatch Arrows", "Stunning Fist", "Investigator",
    "Iron Will",
    // 41-50
    "Leadership", "Lightning Reflexes", "Magical Aptitude", "Martial Weapon Proficiency",
    "Mounted Combat", "Mounted Archery", "Ride By Attack", "Spirited Charge", "Trample",
    "Natural Spell",
    // 51-60
    "Negotiator", "Nimble Fingers", "Persuasive", "Point Blank Shot", "Far Shot", "Precise Shot",
    "Rapid Shot", "Manyshot", "Shot on the Run", "Improved Precise Shot",
    // 61-70
    "Power Attack", "Cleave", "Great Cleave", "Improved Bull Rush", "Improved Overrun",
    "Improved Sunder", "Quick Draw", "Rapid Reload", "Run", "Self Sufficient",
    // 71-80
    "Shield Proficiency", "Improved Shield Bash", "Tower Shield Proficiency",
    "Simple Weapon Proficiency", "Skill Focus", "Spell Focus", "Greater Spell Focus",
    "Spell Mastery", "Spell Penetration", "Greater Spell Penetration",
    // 81-90
    "Stealthy", "Toughness", "Track", "Two-Weapon Fighting", "Two-Weapon Defense",
    "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting", "Weapon Finesse", "Weapon Focus",
    "Weapon Specialization",
    // 91-100
    "Greater Weapon Focus", "Greater Weapon Specialization", "Brew Potion",
    "Craft Magic Arms and Armor", "Craft Rod", "Craft Staff", "Craft Wand", "Craft Wondrous Item",
    "Forge Ring", "Scribe Scroll",
    // 101-110
    "Empower Spell", "Enlarge Spell", "Extend Spell", "Heighten Spell", "Maximize Spell",
    "Quicken Spell", "Silent Spell", "Still Spell", "Widen Spell",
    "Druid Class Cluster Weapon Proficiency",
    // 111-114
    "Druid Class Cluster Armor Proficiency", "Monk Class Cluster Weapon Proficiency",
    "Rogue Class Cluster Weapon Proficiency", "Wizard Class Cluster Weapon Proficiency",
};
// clang-format on

// Feat names in feat-number order: the last names the last feat.
static_assert(featNumber(Feat::WizardClassClusterWeaponProficiency) == kFeatCount);

}  // namespace qelm
