#pragma once
// A running program with a character at the start of Step Three, for the tests of its windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "rules/class_table.h"
#include "rules/rules_tables.h"
#include "shell/startup.h"
#include "steps/skill_window.h"
#include "support/headless_platform.h"

namespace qelm::testing {

class StepThreeTest : public ::testing::Test {
protected:
    StepThreeTest() : app(platform, std::filesystem::temp_directory_path()) {
        startProgram(app);
        app.ui.runMainWindow(mainWindow);
    }

    // What Step Two leaves for Step Three, and the Skill Selection window as "Step Three"
    // opens it.
    void beginStepThree(ClassCode classCode, Race race, int intModifier) {
        CharacterState& ch = app.ch;
        ch.classes.classCode = letterOf(classCode);
        if (const ClassRow* c = classRow(classCode)) ch.classes.className = c->name;
        ch.identity.raceCode = letterOf(race);
        app.session.abilityModifiers.int_ = intModifier;
        app.session.abilityTotals = {10, 10, 10, 10 + 2 * intModifier, 10, 10};
        ch.progress.stepTwoDone = 1;
        ch.feats.featSlots[1] = {"Simple Weapon Proficiency", kUnlistedFeatCode};
        ch.feats.featsTaken = 1;
        app.session.featsAllowed = 2;
        app.ui.openWindow(skillWindow);
        prepareSkillWindow(app);
    }

    // Chooses skill `position` of the skill list and adds it to the first free row.
    void addSkill(int position) {
        ASSERT_TRUE(app.ui.userChoose(skillControls.skillList, position));
        ASSERT_TRUE(app.ui.userClick(skillControls.addSkillButton));
    }

    void answerNext(tk::Answer answer) { platform.messageAnswers.push_back(answer); }

    // The messages shown since the last call, as "title|text".
    std::vector<std::string> takeMessages() {
        std::vector<std::string> shown;
        for (const tk::ShownMessage& m : platform.messages) shown.push_back(m.title + "|" + m.text);
        platform.messages.clear();
        return shown;
    }

    std::vector<std::string> rows(std::string_view list) const { return app.ui.control(list).rows; }

    tk::HeadlessPlatform platform;
    App app;
};

using Messages = std::vector<std::string>;

}  // namespace qelm::testing
