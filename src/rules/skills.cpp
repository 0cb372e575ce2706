#include "rules/skills.h"

namespace qelm {

const std::array<SkillEntry, kSkillCount> kSkillTable = {{
    {"Appraise", "Int", "ag"},
    {"Balance", "Dex", "amg"},
    {"Bluff", "Cha", "ags"},
    {"Climb", "Str", "bafmrg"},
    {"Concentration", "Con", "acdmprsw"},
    {"Craft", "Int", "bacdfmprgsw"},
    {"Decipher Script", "Int", "agw"},
    {"Diplomacy", "Cha", "acdmpg"},
    {"Disable Device", "Int", "g"},
    {"Disguise", "Cha", "ag"},
    {"Escape Artist", "Dex", "amg"},
    {"Forgery", "Int", "g"},
    {"Gather Information", "Cha", "ag"},
    {"Handle Animal", "Cha", "bdfpr"},
    {"Heal", "Wis", "cdpr"},
    {"Hide", "Dex", "amrg"},
    {"Intimidate", "Cha", "bfg"},
    {"Jump", "Str", "bafmrg"},
    {"Knowledge (arcana)", "Int", "acmsw"},
    {"Knowledge (architecture and engineering)", "Int", "aw"},
    {"Knowledge (dungeoneering)", "Int", "arw"},
    {"Knowledge (geography)", "Int", "arw"},
    {"Knowledge (history)", "Int", "acw"},
    {"Knowledge (local)", "Int", "agw"},
    {"Knowledge (nature)", "Int", "adrw"},
    {"Knowledge (nobility and royalty)", "Int", "apw"},
    {"Knowledge (religion)", "Int", "acmpw"},
    {"Knowledge (the planes)", "Int", "acw"},
    {"Listen", "Wis", "badmrg"},
    {"Move Silently", "Dex", "amrg"},
    {"Open Lock", "Dex", "g"},
    {"Perform", "Cha", "amg"},
    {"Profession", "Wis", "acdmprgsw"},
    {"Ride", "Dex", "bdfpr"},
    {"Search", "Int", "rg"},
    {"Sense Motive", "Wis", "ampg"},
    {"Sleight of Hand", "Dex", "ag"},
    {"Spellcraft", "Int", "acdsw"},
    {"Spot", "Wis", "dmrg"},
    {"Survival", "Wis", "bdr"},
    {"Swim", "Str", "badfmrg"},
    {"Tumble", "Dex", "amg"},
    {"Use Magic Device", "Cha", "ag"},
    {"Use Rope", "Dex", "rg"},
}};

const std::array<std::string_view, kClassCount> kClassNames = {
    "Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Ranger", "Rogue", "Paladin", "Sorcerer", "Wizard",
};

}  // namespace qelm
