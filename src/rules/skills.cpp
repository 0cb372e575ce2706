#include "rules/skills.h"

#include <algorithm>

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

namespace {

// The worksheet's order of the classes: Ranger and Rogue before Paladin.
constexpr std::string_view kWorksheetClassOrder = "bacdfmrgpsw";

constexpr std::array<std::string_view, kClassCount> kWorksheetClassNames = [] {
    std::array<std::string_view, kClassCount> names{};
    for (std::size_t k = 0; k < names.size(); ++k)
        names[k] = kClassNamesInRowOrder[kClassCodeOrder.find(kWorksheetClassOrder[k])];
    return names;
}();
static_assert(
    [] {
        for (char code : kClassCodeOrder)
            if (std::count(kWorksheetClassOrder.begin(), kWorksheetClassOrder.end(), code) != 1) return false;
        return kWorksheetClassOrder.size() == kClassCodeOrder.size();
    }(),
    "the worksheet's order holds every class once");

}  // namespace

const std::array<std::string_view, kClassCount> kClassNames = kWorksheetClassNames;

}  // namespace qelm
