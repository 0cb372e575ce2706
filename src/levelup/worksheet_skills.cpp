// The worksheet's Basics tab (the classes and their levels) and the Skills tab's fill: class
// marks, Skill Focus flags moved to the slot of their skill, and each held skill's points in
// its rank box.

#include <string>
#include <vector>

#include "app/app.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"

namespace qelm::worksheet_skills {

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

void showBasicsTab(App& app) {
    const CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    ui.setText(worksheetControls.class1NameText, ch.classes.className);
    ui.setText(worksheetControls.class2NameText, ch.laterClasses.secondClassName);
    ui.setText(worksheetControls.class3NameText, ch.laterClasses.thirdClassName);
    ui.setText(worksheetControls.class4NameText, ch.laterClasses.fourthClassName);
    ui.setText(kWorksheetClassLevelTexts[0], std::to_string(ch.classes.firstClassLevel));
    ui.setText(kWorksheetClassLevelTexts[1], "");
    ui.setText(worksheetControls.class3LevelText, "");
    ui.setText(worksheetControls.class4LevelText, "");
    if (ch.laterClasses.secondClassLevel > 0)
        ui.setText(kWorksheetClassLevelTexts[1], std::to_string(ch.laterClasses.secondClassLevel));
    if (ch.laterClasses.thirdClassLevel > 0)
        ui.setText(worksheetControls.class3LevelText, std::to_string(ch.laterClasses.thirdClassLevel));
    if (ch.laterClasses.fourthClassLevel > 0)
        ui.setText(worksheetControls.class4LevelText, std::to_string(ch.laterClasses.fourthClassLevel));
}

int classSkillLookup(const App& app, std::string_view name, std::string_view /*className*/) {
    for (int k = 1; k <= kSkillCount; ++k)
        if (name.find(app.rules.skillNames[k]) != std::string_view::npos) return k;
    return 0;
}

int skillIndexOf(const App& app, std::string_view name) {
    if (name.empty()) return 0;
    for (int k = 1; k <= kSkillCount; ++k)
        if (std::string_view(app.rules.skillNames[k]).find(name) != std::string_view::npos) return k;
    return 0;
}

int markSkillFlag(App& app, int k) {
    if (k >= 1 && k <= kSkillCount) app.ch.skills.skillSlots[k].hasFocus = 1;
    return 0;
}

void showSkillRank(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    int k = worksheet.skillLookupResult[2];
    if (k >= 1 && k <= kSkillCount)
        app.ui.setText(kRankBoxNames[static_cast<std::size_t>(k - 1)], std::to_string(worksheet.shownSkillRank));
}

// A slot's name may carry the blanks the sheet writer pads it with.
void prepareSkillsTab(App& app) {
    WorksheetWork& worksheet = app.work<WorksheetWork>();
    CharacterState& ch = app.ch;
    tk::Toolkit& ui = app.ui;
    if (worksheet.isSkillsTabFilled != 0) return;

    for (int k = 1; k <= kSkillCount; ++k) {
        bool classSkill = ch.skills.combinedClassSkills[k] == 1;
        ui.setText(kClassMarkNames[static_cast<std::size_t>(k - 1)], classSkill ? "C" : "cc");
        ch.skills.skillSlots[k].classSkill = classSkill ? 1 : 2;
    }

    // Every flag moves to the slot of the skill its slot names, in use or not; a flag on a
    // slot that names no skill (a blank one) is dropped.
    std::vector<int> targets;
    for (int j = 1; j <= kSkillCount; ++j) {
        SkillSlot& slot = ch.skills.skillSlots[j];
        if (slot.hasFocus != 1) continue;
        targets.push_back(skillIndexOf(app, withoutTrailingBlanks(slot.name)));
        slot.hasFocus = 0;
    }
    for (int t : targets) markSkillFlag(app, t);

    ui.setVisible(worksheetControls.skillsNoteText, false);

    // A box shows the points of the skill that a slot holds, and nothing for the others: what
    // an earlier level-up left in the boxes is not this character's. Slots out of use hold
    // no points of the character.
    for (std::string_view box : kRankBoxNames) ui.setText(box, "");
    for (int j = 1; j <= kSkillCount; ++j) {
        const SkillSlot& slot = ch.skills.skillSlots[j];
        if (slot.isUsed != 1) continue;
        worksheet.shownSkillRank = slot.points;
        worksheet.skillLookupResult[2] = classSkillLookup(app, slot.name, ch.laterClasses.advancingClassName);
        showSkillRank(app);
    }
    worksheet.isSkillsTabFilled = 1;
}

void showSkillsTab(App& app) {
    prepareSkillsTab(app);
    const CharacterState& ch = app.ch;
    app.ui.setText(worksheetControls.ranksSpendableText, std::to_string(ch.laterClasses.ranksSpendable));
    app.ui.setText(worksheetControls.maxRanksText, std::to_string(ch.laterClasses.worksheetMaxRanks));
    app.ui.setText(worksheetControls.ranksSpentText, std::to_string(ch.laterClasses.ranksSpent));
}

}  // namespace qelm::worksheet_skills
