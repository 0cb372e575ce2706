/*
 * Sets up a character by writing the program's state directly, then takes it through the level-up
 * windows with simulated clicks, choices and typing. The constructor starts the program, adds
 * controls and fills in the character, in that order, so a test body begins with all three done.
 * The helpers share one App: they change the character through ch(), act on controls by name, and
 * read results back from those controls or from the messages the platform has recorded. Character
 * changes that a window should pick up while filling itself must come before the helper that opens
 * it.
 */
#pragma once
// A started program holding a finished first-level character, for the level-up tests: a
// human Fighter with three skills from Step Three, the Fighter's proficiencies and two feats.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup/worksheet_ranks.h"
#include "rules/ability_modifier.h"
#include "rules/feat_identity.h"
#include "sheet/preview_window.h"
#include "shell/startup.h"
#include "skill_language/skill_language.h"
#include "support/headless_platform.h"

namespace levelup_test {

using F = qelm::Feat;
using qelm::ClassCode;
using qelm::letterOf;
using qelm::Race;
// A feat's `featFlags` entry, which is also its row in the worksheet's feat list.
constexpr int number(F feat) { return qelm::featNumber(feat); }

// GoogleTest builds a new object for every test, so a test may alter the character, the windows or
// the messages without affecting the next one.
class LevelUpTest : public ::testing::Test {
protected:
    LevelUpTest() : app(platform, std::filesystem::temp_directory_path()) {
        qelm::startProgram(app);
        // Controls of windows that other parts of the program lay out, for a build that does
        // not hold their layout yet.
        addIfMissing(qelm::characterPreviewWindow, tk::Kind::CText, qelm::characterPreviewControls.classText);
        addIfMissing(qelm::characterPreviewWindow, tk::Kind::CText, qelm::characterPreviewControls.levelText);
        addIfMissing(qelm::characterPreviewWindow, tk::Kind::List, qelm::characterPreviewControls.featList);
        addIfMissing(qelm::skillLanguageWindow, tk::Kind::List, qelm::skillLanguageControls.languageList);
        finishFirstLevelFighter();
    }

    // A control already known by this name is left alone, so a real layout takes precedence over
    // the bare 10 by 10 one created here.
    void addIfMissing(std::string_view window, tk::Kind kind, std::string_view name) {
        if (!app.ui.find(name)) app.ui.createEx(kind, "", app.ui.id(window), 0, 0, 10, 10, 0, 0, name);
    }

    // Entries count from 1: the first total, 16, goes to entry 1 and the sixth, 8, to entry 6,
    // each with its modifier beside it.
    void setAbilities(std::initializer_list<int> totals) {
        int k = 1;
        for (int total : totals) {
            app.session.abilityTotals[k] = total;
            app.session.abilityModifiers[k] = qelm::abilityModifier(total);
            ++k;
        }
    }

    // Marks the slot as a class skill whatever its name and leaves hasFocus as it was, so a test
    // that needs a focus sets it separately.
    void setSlot(int k, const std::string& name, int points, int used = 1) {
        qelm::SkillSlot& slot = ch().skills.skillSlots[k];
        slot.isUsed = used;
        slot.name = name;
        slot.points = points;
        slot.classSkill = 1;
    }

    void finishFirstLevelFighter() {
        qelm::CharacterState& c = ch();
        c.identity.raceCode = letterOf(Race::Human);
        c.identity.raceName = "Human";
        c.classes.classCode = letterOf(ClassCode::Fighter);
        c.classes.className = "Fighter";
        setAbilities({16, 13, 14, 10, 12, 8});
        c.combat.hitPoints = 12;
        c.combat.baseAttackBonus = 1;
        c.combat.baseAttackBonuses = {1, 0, 0, 0};
        c.combat.fortitudeSave = 2;
        // These slots follow the order of choice, not the skill numbers. Climb sits in slot 1
        // although its number is 4, and the worksheet has to match the two by name.
        setSlot(1, "Climb", 4);
        setSlot(2, "Spot", 2);
        setSlot(3, "Jump", 4);
        c.skills.characterClassSkills = *app.rules.classSkillFlags.byName("Fighter");
        c.skills.combinedClassSkills = c.skills.characterClassSkills;
        for (F feat : {F::SimpleWeaponProficiency, F::MartialWeaponProficiency, F::ArmorProficiencyLight,
                       F::ArmorProficiencyMedium, F::ArmorProficiencyHeavy, F::ShieldProficiency,
                       F::TowerShieldProficiency, F::PowerAttack, F::ImprovedInitiative})
            c.feats.featFlags[number(feat)] = 1;
        // Only the two chosen feats are listed by name, while featFlags above also holds the
        // proficiencies.
        c.feats.featList = {"Power Attack", "Improved Initiative"};
        c.gear.classWeaponProficiency = *app.ch.rulesRows.weaponProficiencyByClass.byName("Fighter");
        // Entry 1 is the number of languages, kept as text, and the languages themselves start at
        // entry 2.
        c.languages.languagesKnown[1] = "1";
        c.languages.languagesKnown[2] = "Common";
        c.progress.stepOneDone = c.progress.stepTwoDone = c.progress.stepThreeDone = c.progress.stepFourDone = 1;
    }

    qelm::CharacterState& ch() { return app.ch; }
    const std::string& text(std::string_view name) { return app.ui.text(name); }
    std::vector<std::string> rows(std::string_view list) { return app.ui.control(list).rows; }
    const std::vector<tk::ShownMessage>& messages() { return platform.messages; }
    std::string lastTitle() { return messages().empty() ? "" : messages().back().title; }

    // The Level Up window with one radio chosen and "Level Up!" pressed.
    void levelUp(std::string_view radio) {
        app.ui.openWindow(qelm::levelUpWindow);
        // An empty radio name presses the button with the current choice unchanged.
        if (!radio.empty()) app.ui.userClick(radio);
        app.ui.userClick(qelm::levelUpControls.levelUpButton);
    }
    // Through a kicker (past an ability increase, raising nothing): choose the row and
    // press its "Continue".
    void throughAbilityIncrease() {
        if (app.ui.isOpen(qelm::abilityIncreaseWindow)) app.ui.userClick(qelm::abilityIncreaseControls.continueButton);
    }
    void advance(int row) {
        levelUp(qelm::levelUpControls.advanceRadio);
        throughAbilityIncrease();
        app.ui.userChoose(qelm::advanceClassKickerControls.classList, row);
        app.ui.userClick(qelm::advanceClassKickerControls.continueButton);
    }
    void addClass(const std::string& name) {
        levelUp(qelm::levelUpControls.addClassRadio);
        throughAbilityIncrease();
        auto list = rows(qelm::multiclassKickerControls.classList);
        // Rows are chosen by a number counted from 1, hence r + 1. A name not in the list chooses
        // nothing, yet "Continue" is still pressed.
        for (std::size_t r = 0; r < list.size(); ++r)
            if (list[r] == name) app.ui.userChoose(qelm::multiclassKickerControls.classList, static_cast<int>(r) + 1);
        app.ui.userClick(qelm::multiclassKickerControls.continueButton);
    }
    // Skills count from 1 and the name array from 0, so Climb, skill 4, is typed into entry 3;
    // skill must be at least 1.
    void typeRanks(int skill, const std::string& ranks) {
        app.ui.userType(qelm::kRankBoxNames[static_cast<std::size_t>(skill - 1)], ranks);
    }

    // Must stay declared before app, which is constructed with it: members are built in
    // declaration order and destroyed in reverse.
    tk::HeadlessPlatform platform;
    qelm::App app;
};

}  // namespace levelup_test
