// Phase 2 of Generate!, second half: the skill draw, the class's automatic feats and armour
// proficiencies, its weapon proficiencies and the final base attack.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/rules_records.h"
#include "random/generator_feats.h"
#include "random/generator_run.h"

namespace qelm {

namespace {

constexpr int kSkillSlotsFilled = 16;
constexpr std::string_view kSpeakLanguage = "Speak Language";

// The key ability of a drawn name: that of the skill table, "Int" for "Speak Language".
std::string keyAbility(const RulesTables& rules, std::string_view name) {
    for (int k = 1; k <= kSkillCount; ++k)
        if (rules.skillNames[k] == name) return rules.skillKeyAbilities[k];
    return "Int";
}

bool inSkillSlots(const CharacterState& ch, std::string_view name) {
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
    const SkillRow* flags = run.rules.classSkillFlags.byCode(ch.classes.classCode);
    for (int k = 1; k <= kSkillCount; ++k)
        (flags && (*flags)[k] == 1 ? classList : crossList).push_back(run.rules.skillNames[k]);
    (ch.classes.classCode == 'a' ? classList : crossList).push_back(kSpeakLanguage);

    const bool richRogue = ch.classes.classCode == 'g' && run.skillPoints > 16;
    int& left = run.skillPoints;
    bool classDraw = true;  // the kind of the last draw, kept when nothing is drawn
    ch.work.categoryRow = 0;
    while (left > 0 && ch.work.categoryRow < kSkillSlotsFilled) {
        // The last point buys only a class skill not yet taken: stop when none is left.
        if (left == 1 && std::all_of(classList.begin(), classList.end(),
                                     [&](std::string_view name) { return inSkillSlots(ch, name); }))
            break;
        run.stir(1);
        if (run.draw(10) <= 7) {
            ch.work.generatorSkillName = std::string(classList[static_cast<std::size_t>(run.draw(static_cast<int>(classList.size())) - 1)]);
            classDraw = true;
        } else if (left != 1) {
            ch.work.generatorSkillName = std::string(crossList[static_cast<std::size_t>(run.draw(static_cast<int>(crossList.size())) - 1)]);
            classDraw = false;
        }
        ch.work.selectedSkillKeyAbility = keyAbility(run.rules, ch.work.generatorSkillName);
        run.stir(8001);
        const bool duplicate = inSkillSlots(ch, ch.work.generatorSkillName) || (left == 1 && !classDraw);
        const int t = run.draw(classDraw ? 4 : 2);
        if (duplicate) continue;

        const SkillCost cost = skillCost(run, classDraw, left, t, richRogue);
        left -= cost.points;
        SkillSlot& slot = ch.skills.skillSlots[++ch.work.categoryRow];
        slot.name = ch.work.generatorSkillName;
        slot.ranks = cost.ranks;
        slot.points = cost.points;
        slot.keyAbility = ch.work.selectedSkillKeyAbility;
        slot.classSkill = classDraw ? 1 : 2;
        slot.isUsed = 1;
    }
}

// The automatic feats of a class: what goes into the feat slots, how many slots are taken,
// how many free feats it adds, its armour proficiencies and the feats it holds by name.
struct SlotFeat {
    int slot;
    std::string_view name;  // empty: the slot keeps its name
    int code;               // kKeepCode: the slot keeps its code
};
constexpr int kKeepCode = -1;

struct ClassFeats {
    std::span<const SlotFeat> slots;
    int taken;
    int toChoose;
    std::string_view armor;  // 18 marks in the armour table's order, '1' proficient
    std::span<const std::string_view> held;
};

constexpr std::string_view kSimple = "Simple Weapon Proficiency";
constexpr std::string_view kMartial = "Martial Weapon Proficiency";
constexpr std::string_view kLightName = "Light Armor Proficiency";
constexpr std::string_view kMediumName = "Medium Armor Proficiency";
constexpr std::string_view kHeavyName = "Heavy Armor Proficiency";
constexpr std::string_view kShield = "Shield Proficiency";
constexpr std::string_view kLight = "Armor Proficiency (Light)";
constexpr std::string_view kMedium = "Armor Proficiency (Medium)";
constexpr std::string_view kHeavy = "Armor Proficiency (Heavy)";

constexpr std::string_view kNoArmor = "000000000000000000";
constexpr std::string_view kLightMediumShields = "111111110000111110";
constexpr std::string_view kAllButTower = "111111111111111110";
constexpr std::string_view kAllArmor = "111111111111111111";

constexpr SlotFeat kBarbarianSlots[] = {
    {1, kSimple, 38}, {2, kMartial, 22}, {3, kLightName, 3}, {4, kMediumName, 4}, {5, kShield, 37}};
constexpr SlotFeat kBardSlots[] = {{1, kSimple, 38},
                                   {2, "Single Martial Weapon Proficiency", 22},
                                   {3, kLightName, 3},
                                   {4, kMediumName, 4},
                                   {5, kShield, 22}};
constexpr std::string_view kBarbarianHeld[] = {kSimple, kMartial, kLight, kMedium, kShield};

constexpr SlotFeat kClericSlots[] = {
    {1, kSimple, 38}, {2, kLightName, 3}, {3, kMediumName, 4}, {4, kHeavyName, 5}, {5, kShield, 37}};
constexpr std::string_view kClericHeld[] = {kSimple, kLight, kMedium, kHeavy, kShield};
constexpr SlotFeat kWarClericSlots[] = {{1, kSimple, 38},    {2, kLightName, 3}, {3, kMediumName, 4},
                                        {4, kHeavyName, 5},  {5, kShield, 37},   {6, kMartial, 22},
                                        {7, "Weapon Focus", 46}};
constexpr std::string_view kWarClericHeld[] = {kSimple, kLight, kMedium, kHeavy, kShield, kMartial, "Weapon Focus"};

constexpr SlotFeat kDruidSlots[] = {{1, "Druid Class Cluster Weapon Proficiency", 38},
                                    {2, "Druid Class Cluster Armor Proficiency", 3},
                                    {3, kShield, 4},
                                    {4, "", 22}};
constexpr std::string_view kDruidHeld[] = {"Druid Class Cluster Weapon Proficiency",
                                           "Druid Class Cluster Armor Proficiency", kShield};

// The Paladin takes the Fighter's first six slots; the Fighter also the tower shield, as in
// Step Two.
constexpr std::string_view kTowerShield = "Tower Shield Proficiency";
constexpr SlotFeat kFighterSlots[] = {{1, kSimple, 38},    {2, kMartial, 22},  {3, kLightName, 3}, {4, kMediumName, 4},
                                      {5, kHeavyName, 5},  {6, kShield, 37},   {7, kTowerShield, 81}};
constexpr std::string_view kFighterHeld[] = {kSimple, kMartial, kLight, kMedium, kHeavy, kShield, kTowerShield};
constexpr std::span<const SlotFeat> kPaladinSlots = std::span(kFighterSlots).first(6);
constexpr std::span<const std::string_view> kPaladinHeld = std::span(kFighterHeld).first(6);

constexpr SlotFeat kMonkSlots[] = {{1, "Monk Class Cluster Weapon Proficiency", 99}, {2, "Stunning Fist", 99}};
constexpr std::string_view kMonkHeld[] = {"Monk Class Cluster Weapon Proficiency", "Stunning Fist"};
constexpr SlotFeat kGrapplingMonkSlots[] = {{1, "Monk Class Cluster Weapon Proficiency", 99},
                                            {2, "Improved Grapple", 70}};
constexpr std::string_view kGrapplingMonkHeld[] = {"Monk Class Cluster Weapon Proficiency", "Improved Grapple"};

constexpr SlotFeat kRangerSlots[] = {{1, kSimple, 38},    {2, kMartial, 22}, {3, kLightName, 3},
                                     {4, kMediumName, 4}, {5, kShield, 37},  {6, "Track", 43}};
constexpr std::string_view kRangerHeld[] = {kSimple, kMartial, kLight, kMedium, "Track", kShield};

constexpr SlotFeat kRogueSlots[] = {{1, "Rogue Class Cluster Weapon Proficiency", 99}, {2, kLightName, 3}};
constexpr std::string_view kRogueHeld[] = {"Rogue Class Cluster Weapon Proficiency", kLight};

constexpr SlotFeat kSorcererSlots[] = {{1, kSimple, 38}};
constexpr std::string_view kSorcererHeld[] = {kSimple};

constexpr SlotFeat kWizardSlots[] = {{1, "Wizard Class Cluster Weapon Proficiency", 99},
                                     {2, "Scribe Scroll", kKeepCode}};
constexpr std::string_view kWizardHeld[] = {"Wizard Class Cluster Weapon Proficiency", "Scribe Scroll"};

// In the per-class order.
constexpr ClassFeats kClassFeats[kClassCount] = {
    {kBarbarianSlots, 5, 1, kLightMediumShields, kBarbarianHeld},  // Barbarian
    {kBardSlots, 5, 1, kLightMediumShields, kBarbarianHeld},       // Bard
    {kClericSlots, 5, 1, kAllButTower, kClericHeld},               // Cleric
    {kDruidSlots, 3, 1, "110010000000010100", kDruidHeld},         // Druid
    {kFighterSlots, 7, 2, kAllArmor, kFighterHeld},                // Fighter
    {kMonkSlots, 2, 1, kNoArmor, kMonkHeld},                       // Monk
    {kPaladinSlots, 6, 1, kAllButTower, kPaladinHeld},             // Paladin
    {kRangerSlots, 6, 1, kLightMediumShields, kRangerHeld},        // Ranger
    {kRogueSlots, 2, 1, "111100000000000000", kRogueHeld},         // Rogue
    {kSorcererSlots, 1, 1, kNoArmor, kSorcererHeld},               // Sorcerer
    {kWizardSlots, 2, 1, kNoArmor, kWizardHeld},                   // Wizard
};
constexpr ClassFeats kWarClericFeats = {kWarClericSlots, 7, 2, kAllButTower, kWarClericHeld};
constexpr ClassFeats kGrapplingMonkFeats = {kGrapplingMonkSlots, 2, 1, kNoArmor, kGrapplingMonkHeld};

const ClassFeats* classFeats(const CharacterState& ch) {
    const int row = classRowNumber(ch.classes.classCode);
    if (row == 0) return nullptr;
    if (ch.classes.classCode == 'c' && (ch.classes.domainCode1 == 'w' || ch.classes.domainCode2 == 'w')) return &kWarClericFeats;
    if (ch.classes.classCode == 'm' && ch.classes.monkBonusFeat == 1) return &kGrapplingMonkFeats;
    return &kClassFeats[row - 1];
}

void giveClassFeats(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    if (ch.identity.raceCode == 'h') ch.feats.featsToChoose = 1;
    const ClassFeats* feats = classFeats(ch);
    if (!feats) return;
    for (const SlotFeat& f : feats->slots) {
        if (!f.name.empty()) ch.feats.featSlots[f.slot].name = std::string(f.name);
        if (f.code != kKeepCode) ch.feats.featSlots[f.slot].code = f.code;
    }
    ch.feats.featsTaken = feats->taken;
    ch.feats.featsToChoose += feats->toChoose;
    for (int k = 1; k <= 18; ++k) ch.gear.armorProficiencyFlags[k] = feats->armor[static_cast<std::size_t>(k - 1)] == '1';
    for (std::string_view name : feats->held) markFeatHeld(run, name);
}

}  // namespace

void generateSkillsAndClassFeats(GeneratorRun& run) {
    CharacterState& ch = run.ch;
    drawSkills(run);
    giveClassFeats(run);
    copyClassWeaponRow(run.rules, ch);
    ch.combat.baseAttackBonus = (ch.classes.classCode == 'f' || ch.classes.classCode == 'p' || ch.classes.classCode == 'r' || ch.classes.classCode == 'b') ? 1 : 0;
}

}  // namespace qelm
