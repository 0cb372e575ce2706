#include "rules/skill_rules.h"

#include <algorithm>
#include <cmath>

#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "rules/skills.h"
#include "toolkit/number.h"

namespace qelm::skill_rules {

namespace {

struct AbilityName {
    std::string_view shortName, writtenOut;
};
constexpr AbilityName kAbilityNames[] = {
    {"Str", "Strength"},     {"Dex", "Dexterity"}, {"Con", "Constitution"},
    {"Int", "Intelligence"}, {"Wis", "Wisdom"},    {"Cha", "Charisma"},
};

// What the class rows' class skills do not say: the cleric domains that make a skill a class
// skill for a cleric, and the skills that every class has (or every class but some), which
// count for a character without a class as well.
struct SkillRuleExtra {
    int position;
    std::string_view clericDomains;
    bool holdsWithoutClass;
};
constexpr SkillRuleExtra kSkillRuleExtras[] = {
    {3, "t", false},     // Bluff: Trickery
    {6, "", true},       // Craft
    {10, "t", false},    // Disguise: Trickery
    {16, "t", false},    // Hide: Trickery
    {25, "bko", false},  // Knowledge (nature): Animal, Knowledge, Plant
    {33, "", true},      // Profession
    {41, "", true},      // Swim
};

constexpr bool contains(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

}  // namespace

std::string_view abilityWrittenOut(std::string_view keyAbility) {
    for (const AbilityName& a : kAbilityNames)
        if (a.shortName == keyAbility) return a.writtenOut;
    return "";
}

int skillClassFlag(int position, ClassCode classCode, char domainCode1, char domainCode2) {
    if (position < 1 || position > kSkillCount) return 2;
    if (const ClassRow* c = classRow(classCode); c && holdsSkill(c->classSkills, position)) return 1;
    for (const SkillRuleExtra& extra : kSkillRuleExtras) {
        if (extra.position != position) continue;
        if (extra.holdsWithoutClass && classCode == ClassCode::None) return 1;
        if (classCode == ClassCode::Cleric &&
            (contains(extra.clericDomains, domainCode1) || contains(extra.clericDomains, domainCode2)))
            return 1;
    }
    return 2;
}

int firstLevelSkillPoints(ClassCode classCode, int intModifier, Race race) {
    long long total = std::max<long long>((static_cast<long long>(classSkillPointBase(classCode)) + intModifier) * 4, 4);
    if (const RaceRow* row = raceRow(race)) total += row->firstLevelSkillPoints;
    return tk::toWhole(static_cast<double>(total));
}

int ranksForPoints(int points, int classSkill) {
    if (classSkill == 1) return points;
    return static_cast<int>(std::floor(points * 0.5));
}

}  // namespace qelm::skill_rules
