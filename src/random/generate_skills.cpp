// Phase 2 of Generate!, second half: the skill draw, the class's automatic feats and armour
// proficiencies, its weapon proficiencies and the final base attack.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "character/class_feats.h"
#include "character/rules_records.h"
#include "random/generator_run.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "rules/skill_rules.h"

namespace qelm::generate_skills {

namespace {

constexpr int kSkillSlotsFilled = 16;
constexpr std::string_view kSpeakLanguage = "Speak Language";

// The key ability of a drawn name: that of the skill table, "Int" for "Speak Language".
std::string keyAbility(const RulesTables& rules, std::string_view name) {
    for (int k = 1; k <= kSkillCount; ++k)
        if (rules.skillNames[k] == name) return rules.skillKeyAbilities[k];
    return "Int";
}

// Whether the name was drawn before: a skill in a slot, or "Speak Language" once it has paid
// for languages.
bool taken(const CharacterState& ch, std::string_view name) {
    if (name == kSpeakLanguage) return ch.skills.languageSkillPoints > 0;
    for (int k = 1; k <= kSkillSlotsFilled; ++k)
        if (ch.skills.skillSlots[k].name == name) return true;
    return false;
}

struct SkillCost {
    int points;
    int ranks;
};

// What a new skill costs with `left` points left (5 or more: `t`, the draw of 1d4 or 1d2).
SkillCost skillCost(GeneratorRun& run, bool classSkill, int left, int t, bool richRogue) {
    if (classSkill) {
        int points = left <= 2 ? left : left <= 4 ? run.draw(left) : richRogue ? 4 : t;
        return {points, points};
    }
    if (left <= 3) return {2, 1};
    if (left == 4 || richRogue) return {4, 2};
    return {2 * t, t};
}

void drawSkills(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    std::vector<std::string_view> classList, crossList;
    // The class skills as the Skill Selection window counts them, a cleric's domains included.
    for (int k = 1; k <= kSkillCount; ++k)
        (skillClassFlag(k, ch.classes.firstClass(), ch.classes.domainCode1, ch.classes.domainCode2) == 1 ? classList
                                                                                                         : crossList)
            .push_back(run.rules.skillNames[k]);
    const ClassRow* c = classRow(ch.classes.firstClass());
    (c && speakLanguageIsClassSkill(*c) ? classList : crossList).push_back(kSpeakLanguage);

    // Generate!'s own way of spending, no fact of the class: a Rogue with more than 16 points
    // spends 4 on every skill while 5 or more are left.
    const bool richRogue = ch.classes.firstClass() == ClassCode::Rogue && run.skillPoints > 16;
    int& left = run.skillPoints;
    bool classDraw = true;  // the kind of the last draw, kept when nothing is drawn
    run.session.positions.categoryRow = 0;
    while (left > 0 && run.session.positions.categoryRow < kSkillSlotsFilled) {
        // The last point buys only a class skill not yet taken: stop when none is left.
        if (left == 1 &&
            std::all_of(classList.begin(), classList.end(), [&](std::string_view name) { return taken(ch, name); }))
            break;
        run.stir(1);
        if (run.draw(10) <= 7) {
            run.scratch.generatorSkillName =
                std::string(classList[static_cast<std::size_t>(run.draw(static_cast<int>(classList.size())) - 1)]);
            classDraw = true;
        } else if (left != 1) {
            run.scratch.generatorSkillName =
                std::string(crossList[static_cast<std::size_t>(run.draw(static_cast<int>(crossList.size())) - 1)]);
            classDraw = false;
        }
        run.step<SkillWindowWork>().selectedSkillKeyAbility = keyAbility(run.rules, run.scratch.generatorSkillName);
        run.stir(8001);
        const bool duplicate = taken(ch, run.scratch.generatorSkillName) || (left == 1 && !classDraw);
        const int t = run.draw(classDraw ? 4 : 2);
        if (duplicate) continue;

        const SkillCost cost = skillCost(run, classDraw, left, t, richRogue);
        left -= cost.points;
        if (run.scratch.generatorSkillName == kSpeakLanguage) {
            // Languages bought with skill points, as the Skill Language Selector buys them: one
            // a rank, drawn in phase 4; they take no skill slot.
            ch.skills.languageSkillPoints += cost.points;
            continue;
        }
        SkillSlot& slot = ch.skills.skillSlots[++run.session.positions.categoryRow];
        slot.name = run.scratch.generatorSkillName;
        slot.ranks = cost.ranks;
        slot.points = cost.points;
        slot.keyAbility = run.step<SkillWindowWork>().selectedSkillKeyAbility;
        slot.classSkill = classDraw ? 1 : 2;
        slot.isUsed = 1;
    }
}

}  // namespace

void generateSkillsAndClassFeats(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    drawSkills(run);
    // The class's automatic feats and armour as Step Two gives them.
    if (const ClassRow* c = classRow(ch.classes.firstClass()))
        giveClassFeats(ch, *c, run.session.monkBonusFeat, hasWarDomain(ch));
    copyClassWeaponRow(ch);
    ch.combat.baseAttackBonus = levelOneBaseAttack(ch.classes.firstClass());
}

}  // namespace qelm::generate_skills
