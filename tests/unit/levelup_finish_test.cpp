/*
 * Covers the end of a level-up: rolling hit points, the checks that stop an unfinished worksheet,
 * and what a finished one writes to the character and the preview window. A test advances the
 * character, types skill ranks on the skills tab and may take feats or roll hit points; the finish
 * button then either shows a message and leaves the worksheet open, or applies the level and
 * closes it. Several tests plant values from an earlier level-up, start a second one or begin a
 * new character, to show what is carried over and what must be cleared. Most of them depend on the
 * same budget: 13 points in all, 10 of them already spent.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/layout.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"
#include "sheet/preview_window.h"
#include "shell/main_window.h"

namespace levelup_test {
namespace {

class Finish : public LevelUpTest {
protected:
    // A Fighter 2 with its three new points typed: Climb 4 -> 5, Spot 2 -> 3, Hide 0 -> 1.
    void workOutSecondLevel() {
        // Advancing and opening the skills tab come before any typing, since the rank boxes belong
        // to that tab. The three points bring the total from 10 to 13, which is what the finish
        // button demands.
        advance(1);
        app.ui.userClick(qelm::worksheetControls.skillsTab);
        typeRanks(4, "5");
        typeRanks(39, "3");
        typeRanks(16, "1");
    }
    // The button sits on the finish tab, so that tab is opened first. After a refusal a test has
    // to return to the skills tab before it types again.
    void finish() {
        app.ui.userClick(qelm::worksheetControls.finishTab);
        app.ui.userClick(qelm::worksheetControls.finishButton);
    }
};

// An empty class name falls back to a die of 8. With 400 rolls, even a twelve-sided die misses a
// given face with a chance of about 1 in 10 to the 15th, so lowest and highest can be compared
// exactly.
TEST_F(Finish, RollHitpointsDrawsTheHitDieOfTheAdvancingClass) {
    const struct {
        const char* className;
        int die;
    } cases[] = {{"Barbarian", 12}, {"Fighter", 10}, {"Paladin", 10}, {"Bard", 6}, {"Rogue", 6},  {"Sorcerer", 4},
                 {"Wizard", 4},     {"Cleric", 8},   {"Druid", 8},    {"Monk", 8}, {"Ranger", 8}, {"", 8}};
    app.ui.openWindow(qelm::advancementWorksheetWindow);
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    app.session.abilityModifiers.con = 0;
    for (const auto& c : cases) {
        ch().laterClasses.advancingClassName = c.className;
        // Both starting values lie outside the range of any die here, so the first roll replaces
        // them.
        int lowest = 99, highest = 0;
        for (int n = 0; n < 400; ++n) {
            app.ui.userClick(qelm::worksheetControls.rollHitPointsButton);
            int roll = std::stoi(text(qelm::worksheetControls.hitPointsRollText));
            lowest = std::min(lowest, roll);
            highest = std::max(highest, roll);
        }
        EXPECT_EQ(lowest, 1) << c.className;
        EXPECT_EQ(highest, c.die) << c.className;
    }
}

TEST_F(Finish, TheGainAddsTheConstitutionModifierAndIsAtLeastOne) {
    app.ui.openWindow(qelm::advancementWorksheetWindow);
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    ch().laterClasses.advancingClassName = "Wizard";
    // The gain is the roll plus the modifier: 3 - 2 = 1, 4 - 2 = 2, 4 + 1 = 5 and 1 + 0 = 1. All
    // four rolls fit the Wizard's four-sided die.
    const struct { int con, roll, gain; } cases[] = {{-2, 3, 1}, {-2, 4, 2}, {1, 4, 5}, {0, 1, 1}};
    for (const auto& c : cases) {
        app.session.abilityModifiers.con = c.con;
        // Rolls until the wanted number comes up. The start value 0 is no possible roll, so the
        // button is clicked at least once, and the limit of 200 keeps a broken die from looping
        // forever.
        int roll = 0;
        for (int n = 0; n < 200 && roll != c.roll; ++n) {
            app.ui.userClick(qelm::worksheetControls.rollHitPointsButton);
            roll = std::stoi(text(qelm::worksheetControls.hitPointsRollText));
        }
        ASSERT_EQ(roll, c.roll);
        // Each click starts from the character's 12 hit points, so the many rolls of the loop do
        // not add up.
        EXPECT_EQ(text(qelm::worksheetControls.hitPointsPrevText), "12");
        EXPECT_EQ(ch().laterClasses.worksheetHitPoints, 12 + c.gain) << c.con << " " << c.roll;
        EXPECT_EQ(text(qelm::worksheetControls.hitPointsCurrentText), std::to_string(12 + c.gain));
    }
    // The rolls stay on the worksheet; the character's own hit points change when the level is
    // finished.
    EXPECT_EQ(ch().combat.hitPoints, 12);
}

TEST_F(Finish, RefusesUnspentOverspentAndOverMaximumRanks) {
    advance(1);
    app.ui.userClick(qelm::worksheetControls.skillsTab);  // 13 spendable, 10 spent, at most 5 a skill
    // Typed ranks stay from one case to the next. Climb at 5 makes 11 of 13 points. Spot at 5 then
    // makes 14. The last case puts Spot back to 2 and adds one point in Appraise, so 6 + 2 + 1 and
    // Jump's 4 make exactly 13, and the maximum of 5 is the one rule broken.
    const struct {
        std::vector<std::pair<int, const char*>> ranks;
        const char* text;
    } cases[] = {
        {{{4, "5"}}, "You have not allocated all your skill points."},
        {{{4, "5"}, {39, "5"}}, "You have allocated too many skill ranks."},
        {{{4, "6"}, {39, "2"}, {1, "1"}}, "You have a skill with too many ranks assigned to it."},
    };
    for (const auto& c : cases) {
        for (const auto& [skill, ranks] : c.ranks) typeRanks(skill, ranks);
        // Copied after the ranks are typed, so the comparison shows that the refused finish itself
        // changes nothing.
        const qelm::CharacterState before = ch();
        finish();
        EXPECT_EQ(lastTitle(), "Unable to continue.");
        EXPECT_EQ(messages().back().text, c.text);
        EXPECT_TRUE(app.ui.isOpen(qelm::advancementWorksheetWindow));
        EXPECT_EQ(ch(), before);
        app.ui.userClick(qelm::worksheetControls.skillsTab);
    }
}

TEST_F(Finish, AppliesTheLevelToTheCharacter) {
    // Slot 2 is where Step Three kept Spot. The level-up moves the skill to slot 39, and the focus
    // has to go with it for the total checked below.
    ch().skills.skillSlots[2].hasFocus = 1;  // Spot
    workOutSecondLevel();
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    int roll = 0;
    app.ui.userClick(qelm::worksheetControls.rollHitPointsButton);
    // The shown roll is the bare die, without the Constitution modifier, which is added separately
    // in the expected hit points.
    roll = std::stoi(text(qelm::worksheetControls.hitPointsRollText));
    finish();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(app.ui.isOpen(qelm::advancementWorksheetWindow));
    EXPECT_EQ(ch().combat.hitPoints, 12 + roll + 2);  // Constitution 14
    EXPECT_EQ(ch().combat.fortitudeSave, 3);
    EXPECT_EQ(ch().combat.reflexSave, 0);
    EXPECT_EQ(ch().combat.willSave, 0);
    // slot k holds skill k
    const qelm::SkillSlot& climb = ch().skills.skillSlots[4];
    EXPECT_EQ(climb.isUsed, 1);
    EXPECT_EQ(climb.name, "Climb");
    EXPECT_EQ(climb.points, 5);
    EXPECT_EQ(climb.keyAbility, "Str");
    EXPECT_EQ(climb.abilityModifier, 3);
    EXPECT_EQ(climb.classSkill, 1);
    EXPECT_EQ(climb.ranks, 5);
    // Climb is a class skill, so 5 points are 5 ranks, and with the Strength modifier of 3 the
    // total is 8.
    EXPECT_EQ(climb.total, 8);
    const qelm::SkillSlot& spot = ch().skills.skillSlots[39];
    EXPECT_EQ(spot.classSkill, 0);
    EXPECT_EQ(spot.points, 3);
    // In a cross-class skill two points buy one rank and the remainder is dropped: 3 points give 1
    // rank.
    EXPECT_EQ(spot.ranks, 1);
    EXPECT_EQ(spot.total, 1 + 1 + 2);                // Wisdom 12 and Skill Focus
    EXPECT_EQ(ch().skills.skillSlots[16].ranks, 0);  // one point in a cross-class skill
    EXPECT_EQ(ch().skills.skillSlots[16].isUsed, 1);
    // Step Three's slots 1 to 3 now stand for Appraise, Balance and Bluff, which have no points
    for (int k : {1, 2, 3}) EXPECT_EQ(ch().skills.skillSlots[k].isUsed, 0) << k;
    int used = 0;
    // Adds up the flags, each 0 or 1, to show that no slot beyond the four expected ones is in
    // use.
    for (const auto& slot : ch().skills.skillSlots) used += slot.isUsed;
    EXPECT_EQ(used, 4);  // Climb, Hide, Jump, Spot
    // the class line, the level and the feats in the preview
    EXPECT_EQ(ch().laterClasses.classLevelsText, "Fighter (2)");
    EXPECT_EQ(text(qelm::characterPreviewControls.classText), "Fighter (2)");
    EXPECT_EQ(text(qelm::characterPreviewControls.levelText), "2");
    // The preview must show the same lines in the same order as the character's own list.
    EXPECT_EQ(rows(qelm::characterPreviewControls.featList), ch().feats.featList);
    EXPECT_EQ(
        ch().feats.featList,
        (std::vector<std::string>{"Armor Proficiency (Light)", "Armor Proficiency (Medium)", "Armor Proficiency (Heavy)",
                                  "Improved Initiative", "Martial Weapon Proficiency (1)", "Power Attack",
                                  "Shield Proficiency", "Tower Shield Proficiency", "Simple Weapon Proficiency"}));
}

TEST_F(Finish, FeatLinesCountStackedFeatsAndNameEachWeapon) {
    ch().laterClasses.featsToAllocate = 2;
    workOutSecondLevel();
    app.ui.userClick(qelm::worksheetControls.featsTab);
    app.ui.userChoose(qelm::worksheetControls.featList, number(F::Toughness));
    app.ui.userClick(qelm::worksheetControls.takeFeatButton);
    app.ui.userChoose(qelm::worksheetControls.featList, number(F::Toughness));
    app.ui.userClick(qelm::worksheetControls.takeFeatButton);
    // Both the character's counts and the worksheet's copy are set, and after the tab was opened,
    // since filling the tab would have overwritten the copy.
    ch().feats.featFlags[number(F::WeaponFocus)] = ch().laterClasses.worksheetFeatFlags[number(F::WeaponFocus)] = 2;
    ch().feats.weaponFocusFlags[28] = ch().feats.weaponFocusFlags[2] = 1;
    // Weapon Finesse with no weapon marked
    ch().feats.featFlags[number(F::WeaponFinesse)] = ch().laterClasses.worksheetFeatFlags[number(F::WeaponFinesse)] = 1;
    // Acrobatic does not stack, so even a count of 3 must give the plain name without a number.
    ch().feats.featFlags[number(F::Acrobatic)] = ch().laterClasses.worksheetFeatFlags[number(F::Acrobatic)] = 3;
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    app.ui.userClick(qelm::worksheetControls.rollHitPointsButton);
    // Kept before finishing, so that the 3 extra hit points for each of the two Toughness feats
    // can be told apart from the roll.
    const int rolled = ch().laterClasses.worksheetHitPoints;
    finish();
    EXPECT_EQ(ch().combat.hitPoints, rolled + 6);  // two Toughness
    const auto& lines = ch().feats.featList;
    auto has = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    EXPECT_EQ(has("Toughness (2)"), 1);
    EXPECT_EQ(has("Acrobatic"), 1);
    EXPECT_EQ(has("Weapon Focus (Dagger)"), 1);
    EXPECT_EQ(has("Weapon Focus (Longsword)"), 1);
    auto dagger = std::find(lines.begin(), lines.end(), "Weapon Focus (Dagger)");
    // A weapon feat gives one line per marked weapon, next to each other and in the order of the
    // weapon numbers, 2 before 28.
    EXPECT_EQ(*(dagger + 1), "Weapon Focus (Longsword)");
    // A count without a marked weapon has nothing to name and must leave no line at all.
    for (const auto& line : lines) EXPECT_EQ(line.find("Weapon Finesse"), std::string::npos);
    EXPECT_EQ(rows(qelm::characterPreviewControls.featList), lines);
}

TEST_F(Finish, ClassLineJoinsTheClassesWithTwoBlanks) {
    ch().laterClasses.secondClassName = "Wizard";
    ch().laterClasses.secondClassLevel = 3;
    ch().laterClasses.thirdClassName = "Rogue";
    ch().laterClasses.thirdClassLevel = 1;
    ch().classes.classCount = 3;
    // Kept in step with the classes: Fighter 1, Wizard 3 and Rogue 1 add up to 5, and the new
    // Fighter level makes 6.
    ch().classes.characterLevel = 5;
    app.session.abilityModifiers.int_ = 0;
    advance(1);
    app.ui.userClick(qelm::worksheetControls.skillsTab);
    // Climb goes from 4 to 7, which spends all three new points in one skill; at character level 6
    // this is within the maximum.
    typeRanks(4, "7");
    finish();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ch().laterClasses.classLevelsText, "Fighter (2)  Wizard (3)  Rogue (1)");
    EXPECT_EQ(text(qelm::characterPreviewControls.levelText), "6");
}

TEST_F(Finish, WithoutARollInThisLevelUpTheLevelsHitPointsAreRolled) {
    // Both the old total and its mark must be dropped when a level-up starts. The range below ends
    // at 24, so a leftover 30 would be noticed.
    ch().laterClasses.worksheetHitPoints = 30;  // from an earlier level-up
    ch().laterClasses.worksheetHitPointsRolled = 1;
    workOutSecondLevel();
    finish();
    EXPECT_TRUE(messages().empty());
    // A ten-sided die with a Constitution modifier of 2 gives between 3 and 12.
    EXPECT_GE(ch().combat.hitPoints, 12 + 3);
    EXPECT_LE(ch().combat.hitPoints, 12 + 12);
    EXPECT_EQ(ch().combat.hitPoints, ch().laterClasses.worksheetHitPoints);
}

TEST_F(Finish, WithoutTheFeatsTabTheCharactersFeatsStay) {
    // The worksheet's copy is left empty and the feats tab is not opened, so it is never filled.
    // Finishing must not write these zeros over the character's feats.
    ch().laterClasses.worksheetFeatFlags = qelm::Table1<int, 115>{};
    workOutSecondLevel();
    const auto flags = ch().feats.featFlags;
    finish();
    EXPECT_EQ(ch().feats.featFlags, flags);
    EXPECT_EQ(ch().feats.featList.size(), 9u);
}

TEST_F(Finish, ASkillWithoutPointsLeavesUseAndCountsNoMoreAtTheNextLevelUp) {
    workOutSecondLevel();
    // A typed zero and an emptied box are two ways to give a skill up, and both must free its
    // points.
    typeRanks(39, "0");  // Spot given up
    typeRanks(16, "");
    typeRanks(18, "7");  // Jump above the maximum of 5
    // Correcting the value has to take back the mark for too many ranks, or the finish button
    // would still refuse. Climb 5, Jump 5 and skill 44 with 3 then make 13.
    typeRanks(18, "5");
    typeRanks(44, "3");
    finish();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ch().skills.skillSlots[39].isUsed, 0);
    EXPECT_EQ(ch().skills.skillSlots[2].isUsed, 0);
    advance(1);
    // The next level-up counts again from the slots, so points of skills given up must be gone
    // from them.
    EXPECT_EQ(ch().laterClasses.ranksSpent, 5 + 5 + 3);
    app.ui.userClick(qelm::worksheetControls.skillsTab);
    EXPECT_EQ(app.ui.text(qelm::worksheetControls.spotRankBox), "");   // Spot
    EXPECT_EQ(app.ui.text(qelm::worksheetControls.jumpRankBox), "5");  // Jump
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpentText), "13");
}

TEST_F(Finish, EverySlotNamesItsOwnSkillAndASlotOutOfUseHoldsNothingButItsFocus) {
    ch().skills.skillSlots[2].hasFocus = 1;  // Spot
    workOutSecondLevel();
    typeRanks(39, "0");  // Spot given up
    typeRanks(18, "5");
    typeRanks(41, "2");  // 5 + 0 + 1 + 5 + 2 = 13
    finish();
    ASSERT_TRUE(messages().empty());
    // Names and key abilities are checked for all 44 slots, used or not; the empty values are
    // checked after the skip and so for unused slots alone.
    for (int k = 1; k <= 44; ++k) {
        const qelm::SkillSlot& slot = ch().skills.skillSlots[k];
        EXPECT_EQ(slot.name, app.rules.skillNames[k]) << k;
        EXPECT_EQ(slot.keyAbility, app.rules.skillKeyAbilities[k]) << k;
        if (slot.isUsed == 1) continue;
        EXPECT_EQ(slot.points, 0) << k;
        EXPECT_EQ(slot.ranks, 0) << k;
        EXPECT_EQ(slot.total, 0) << k;
    }
    EXPECT_EQ(ch().skills.skillSlots[39].isUsed, 0);
    // The focus belongs to a feat and not to the points, so it must outlast the loss of the last
    // rank.
    EXPECT_EQ(ch().skills.skillSlots[39].hasFocus, 1);

    // The next level-up counts and shows nothing for the slots out of use.
    advance(1);
    EXPECT_EQ(ch().laterClasses.ranksSpent, 13);
    app.ui.userClick(qelm::worksheetControls.skillsTab);
    EXPECT_EQ(app.ui.text(qelm::worksheetControls.spotRankBox), "");      // Spot
    EXPECT_EQ(app.ui.text(qelm::worksheetControls.appraiseRankBox), "");  // Appraise, where Step Three kept Climb
    EXPECT_EQ(app.ui.text(qelm::worksheetControls.climbRankBox), "5");    // Climb
    EXPECT_EQ(ch().skills.skillSlots[39].hasFocus, 1);                    // Spot keeps its focus for a later rank
}

TEST_F(Finish, AFocusOnAnEmptySlotNeverRaisesASkill) {
    // Slot 5 held no skill in Step Three, but the worksheet uses the same number for
    // Concentration. The mark must be dropped when the slots are rearranged, not taken over by the
    // new skill.
    ch().skills.skillSlots[5].hasFocus = 1;  // slot 5 of Step Three was empty
    workOutSecondLevel();
    typeRanks(16, "");
    // Uses the point taken from Hide, so the total stays at 13 and finishing is allowed.
    typeRanks(5, "1");  // Concentration instead of Hide
    finish();
    ASSERT_TRUE(messages().empty());
    const qelm::SkillSlot& concentration = ch().skills.skillSlots[5];
    EXPECT_EQ(concentration.name, "Concentration");
    EXPECT_EQ(concentration.hasFocus, 0);
    EXPECT_EQ(concentration.total, 0 + 2);  // half a rank, Constitution 14, no focus
}

TEST_F(Finish, NewCharacterCarriesNothingOfTheLevelUpOver) {
    // Earlier level-ups left weapon marks and a feat not taken; this one, at level 4, adds the
    // Wizard after raising Strength and stands open with a feat selected, a skill above its
    // maximum and hit points rolled.
    ch().classes.characterLevel = 3;
    ch().laterClasses.featsToAllocate = 1;
    ch().feats.weaponSpecializationFlags[28] = ch().feats.greaterWeaponFocusFlags[28] = 1;
    ch().feats.greaterWeaponSpecializationFlags[28] = 1;
    levelUp(qelm::levelUpControls.addClassRadio);
    app.ui.userClick(qelm::abilityIncreaseControls.increaseStrengthRadio);
    app.ui.userClick(qelm::abilityIncreaseControls.continueButton);
    const std::vector<std::string> offered = rows(qelm::multiclassKickerControls.classList);
    // List rows count from 1, hence the added 1. A missing entry would give a row past the list,
    // which the check of the second class name below would bring to light.
    const auto wizard = std::find(offered.begin(), offered.end(), "Wizard") - offered.begin() + 1;
    app.ui.userChoose(qelm::multiclassKickerControls.classList, static_cast<int>(wizard));
    app.ui.userClick(qelm::multiclassKickerControls.continueButton);
    ASSERT_EQ(ch().laterClasses.secondClassName, "Wizard");
    app.ui.userClick(qelm::worksheetControls.skillsTab);
    typeRanks(16, "9");
    app.ui.userClick(qelm::worksheetControls.featsTab);
    app.ui.userChoose(qelm::worksheetControls.featList, number(F::Toughness));
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    app.ui.userClick(qelm::worksheetControls.rollHitPointsButton);
    // These make sure that the state to be cleared really exists; without them the zeros expected
    // at the end could have been there all along.
    ASSERT_EQ(ch().laterClasses.worksheetRankOverMax[16], 1);
    ASSERT_EQ(app.work<qelm::WorksheetWork>().worksheetFeatKind, 1);
    ASSERT_NE(ch().laterClasses.worksheetHitPoints, 0);
    // Written directly, so that the two spell choices are filled without going through a spell
    // tab.
    app.work<qelm::WorksheetWork>().worksheetSpellChoice = "Sleep";
    app.work<qelm::WorksheetWork>().worksheetKnownSpellChoice = "Daze";

    app.ui.openWindow(qelm::mainWindow);
    ASSERT_TRUE(app.ui.userClick(qelm::mainWindowControls.newCharacterItem));

    // A default-constructed state gives the expected values for the tables and choices, so they
    // need not be spelled out here.
    const qelm::CharacterState start;
    EXPECT_EQ(ch().laterClasses.secondClassName, "");
    EXPECT_EQ(ch().laterClasses.thirdClassName, "");
    EXPECT_EQ(ch().laterClasses.fourthClassName, "");
    EXPECT_EQ(ch().classes.classCount, 1);
    EXPECT_EQ(ch().laterClasses.advancingClassName, "");
    // The starting level is 1 and not 0, although the class name beside it is empty.
    EXPECT_EQ(ch().laterClasses.advancingClassLevel, 1);
    EXPECT_EQ(ch().combat.baseAttackBonuses, start.combat.baseAttackBonuses);
    EXPECT_EQ(ch().feats.weaponSpecializationFlags, start.feats.weaponSpecializationFlags);
    EXPECT_EQ(ch().feats.greaterWeaponFocusFlags, start.feats.greaterWeaponFocusFlags);
    EXPECT_EQ(ch().feats.greaterWeaponSpecializationFlags, start.feats.greaterWeaponSpecializationFlags);
    // These ranks live in each skill slot, apart from the other worksheet values, and have to be
    // cleared slot by slot.
    for (int k = 1; k <= 44; ++k) EXPECT_EQ(ch().skills.skillSlots[k].worksheetRanks, 0) << k;
    EXPECT_EQ(ch().laterClasses.worksheetRankOverMax, start.laterClasses.worksheetRankOverMax);
    EXPECT_EQ(ch().laterClasses.worksheetMaxRanks, 0);
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 0);
    EXPECT_EQ(ch().laterClasses.levelGain, start.laterClasses.levelGain);
    EXPECT_EQ(ch().laterClasses.worksheetHitPoints, 0);
    // This part is kept outside the character state, so resetting the character alone would leave
    // the selected feat and the spell choices behind.
    EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetFeatKind, 0);
    EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetFeatRequirementsMet, 0);
    EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetSpellChoice, "");
    EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetKnownSpellChoice, "");
    EXPECT_EQ(ch().laterClasses.abilityIncreaseChoice, start.laterClasses.abilityIncreaseChoice);
    EXPECT_EQ(ch().laterClasses.levelUpChoice, 0);
    EXPECT_EQ(ch().classes.characterLevel, 1);
}

}  // namespace
}  // namespace levelup_test
