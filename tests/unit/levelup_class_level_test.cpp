/*
 * Takes a character through level gains, by adding a class or advancing a held one, and checks the
 * outcome in the character, the session and the texts of the advancement worksheet. A test presets
 * the state that stands before the level, lets addClass or advance drive the windows, then
 * compares. What the new class level brings is held apart from the running totals, so some tests
 * look at both. The worksheet stays open after a gain, which is why tests with several levels
 * close it before the next one. Feats still to be allocated carry over between levels, so tests
 * that count them preset that number.
 */
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"
#include "race_class_names.h"

namespace levelup_test {
namespace {

using ClassLevel = LevelUpTest;
using Gains = qelm::Table1<int, 4>;
using qelm::ClassCode;
using qelm::Race;

// A first Wizard level beside a first Fighter level. The level gain holds just what the Wizard
// adds (Will 2, no attack), and the running base attack keeps the Fighter's share: 1 + 0 = 1.
TEST_F(ClassLevel, AFighterAddsTheWizardClass) {
    app.session.abilityModifiers.int_ = 1;
    addClass("Wizard");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ch().classes.classCount, 2);
    EXPECT_EQ(ch().laterClasses.secondClassName, "Wizard");
    EXPECT_EQ(ch().laterClasses.secondClassLevel, 1);
    EXPECT_EQ(ch().classes.characterLevel, 2);
    EXPECT_EQ(ch().laterClasses.advancingClassLevel, 1);
    // firstClass() gives the class that took the latest level, not the one in the first place. The
    // Fighter still stands first on the worksheet below.
    EXPECT_EQ(ch().classes.firstClass(), ClassCode::Wizard);
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 0);
    EXPECT_EQ(ch().laterClasses.levelGain.fortitude, 0);
    EXPECT_EQ(ch().laterClasses.levelGain.reflex, 0);
    EXPECT_EQ(ch().laterClasses.levelGain.will, 2);
    EXPECT_EQ(ch().laterClasses.levelGain.attackBonuses, (Gains{0, 0, 0, 0}));
    EXPECT_EQ(ch().combat.baseAttackBonuses, (Gains{1, 0, 0, 0}));
    EXPECT_EQ(ch().feats.featFlags[number(F::WizardClassClusterWeaponProficiency)], 1);
    EXPECT_EQ(ch().feats.featFlags[number(F::ScribeScroll)], 1);
    EXPECT_EQ(ch().classes.canTurnUndead, 0);
    // the Wizard's class skills join the Fighter's; nothing is taken away
    const auto& wizard = *app.rules.classSkillFlags.byName("Wizard");
    const auto& fighter = *app.rules.classSkillFlags.byName("Fighter");
    // Skills are numbered from 1, so entry 0 is not compared.
    for (int k = 1; k <= 44; ++k)
        EXPECT_EQ(ch().skills.combinedClassSkills[k], (wizard[k] == 1 || fighter[k] == 1) ? 1 : 0) << k;
    // skill points: 2 + Int 1, and 1 for a human; the maximum ranks of a second level
    EXPECT_EQ(app.session.skillPointsLeft, 4);
    // The ceiling is the ranks already spent plus the new points, so earlier ranks use up none of
    // the 4.
    EXPECT_EQ(ch().laterClasses.ranksSpendable, ch().laterClasses.ranksSpent + 4);
    EXPECT_EQ(ch().laterClasses.worksheetMaxRanks, 5);
    EXPECT_FALSE(app.ui.isOpen(qelm::multiclassKickerWindow));
    EXPECT_TRUE(app.ui.isOpen(qelm::advancementWorksheetWindow));
    // the worksheet's summary
    EXPECT_EQ(text(qelm::worksheetControls.class1NameText), "Fighter");
    EXPECT_EQ(text(qelm::worksheetControls.class2NameText), "Wizard");
    // A place without a class shows an empty text rather than a zero.
    EXPECT_EQ(text(qelm::worksheetControls.class3NameText), "");
    EXPECT_EQ(text(qelm::worksheetControls.attackBonus1Text), "1");
    EXPECT_EQ(text(qelm::worksheetControls.attackBonus4Text), "0");
    EXPECT_EQ(text(qelm::worksheetControls.willText), "2");
    EXPECT_EQ(text(qelm::worksheetControls.fortitudeText), "0");
    EXPECT_EQ(text(qelm::worksheetControls.strengthText), "16");
    EXPECT_EQ(text(qelm::worksheetControls.charismaText), "8");
    EXPECT_EQ(text(qelm::worksheetControls.featsAddedText), "0");
    EXPECT_EQ(text(qelm::worksheetControls.featsLeftText), "0");
    EXPECT_EQ(text(qelm::worksheetControls.skillsAddedText), "4");
}

TEST_F(ClassLevel, AddedClassesGrantTheirProficienciesWithoutTakingAny) {
    // Starting from an empty row means that a 1 found later came from the Ranger's row or from
    // entry 66 set here.
    ch().gear.classWeaponProficiency = qelm::WeaponRow{};
    ch().gear.classWeaponProficiency[66] = 1;                       // a whip from elsewhere
    ch().feats.featFlags[number(F::MartialWeaponProficiency)] = 2;  // taken twice before
    addClass("Ranger");
    const auto& ranger = *app.ch.rulesRows.weaponProficiencyByClass.byName("Ranger");
    // The grant is a union: a weapon the Ranger lacks keeps its old value. Copying the Ranger's
    // row over the character's could lose entry 66.
    for (int j = 1; j <= 68; ++j)
        EXPECT_EQ(ch().gear.classWeaponProficiency[j], (ranger[j] == 1 || j == 66) ? 1 : 0) << j;
    for (F feat : {F::SimpleWeaponProficiency, F::ArmorProficiencyLight, F::ArmorProficiencyMedium, F::Track,
                   F::ShieldProficiency})
        EXPECT_EQ(ch().feats.featFlags[number(feat)], 1) << number(feat);
    // The flag holds how often the feat was taken, so a grant must leave the 2 alone and not write
    // 1 over it.
    EXPECT_EQ(ch().feats.featFlags[number(F::MartialWeaponProficiency)], 2);
    EXPECT_EQ(ch().feats.featFlags[number(F::ArmorProficiencyHeavy)], 1);  // the Fighter's stays
}

// Two sources add up: one feat when the new character level divides by 3, and one for a Fighter
// level of 1 or an even one. Adding Fighter to reach level 3 gives 1 + 1 = 2; Fighter 4 to 5 at
// level 7 meets neither rule and gives 0. Fighter 22 is even but lies beyond the table, and 22
// does not divide by 3, so it gives 0 too.
TEST_F(ClassLevel, FeatsOfTheLevelAndTheFightersBonusFeat) {
    const struct {
        const char* what;
        int characterLevel;  // before the level
        int fighterLevel;    // before the level; 0 adds the Fighter
        int feats;
    } cases[] = {
        {"adding Fighter to reach level 3", 2, 0, 2}, {"adding Fighter to reach level 2", 1, 0, 1},
        {"Fighter 3 to 4 at level 5", 4, 3, 1},       {"Fighter 2 to 3 at level 3", 2, 2, 1},
        {"Fighter 4 to 5 at level 7", 6, 4, 0},       {"Fighter 21 to 22, past the table", 21, 21, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        finishFirstLevelFighter();
        // Feats left from the previous case would be added to this one, so the count starts from
        // zero.
        ch().laterClasses.featsToAllocate = 0;
        ch().classes.characterLevel = c.characterLevel;
        if (c.fighterLevel == 0) {
            // A held class is not offered again, so the first place is renamed before the Fighter
            // can be added as the second class.
            ch().classes.className = "Rogue";
            addClass("Fighter");
        } else {
            ch().classes.firstClassLevel = c.fighterLevel;
            advance(1);
        }
        EXPECT_EQ(ch().laterClasses.featsToAllocate, c.feats);
        app.ui.closeWindow(qelm::advancementWorksheetWindow);
        // Back to a single Fighter, since an adding case leaves a Rogue in the first place and a
        // Fighter in the second.
        ch().classes.className = "Fighter";
        ch().classes.classCount = 1;
        ch().laterClasses.secondClassName.clear();
    }
}

TEST_F(ClassLevel, FeatsNotTakenEarlierStayAvailable) {
    ch().laterClasses.featsToAllocate = 1;
    ch().classes.characterLevel = 5;
    // One feat was waiting, level 6 adds one and Fighter 2 adds one: 1 + 1 + 1 = 3.
    advance(1);
    EXPECT_EQ(ch().laterClasses.featsToAllocate, 3);  // level 6 and an even fighter level
}

// Points are the class's base plus the Intelligence modifier, raised to at least 1, and the
// human's extra point comes after that. For the human Cleric with Intelligence 4 this gives max(1,
// 2 - 3) + 1 = 2; adding the extra point first would give 1. The Rogue gets 8 + 2 = 10 and the
// human Ranger 6 + 1 + 1 = 8.
TEST_F(ClassLevel, SkillPointsOfTheLevel) {
    const struct {
        const char* className;
        Race race;
        int intelligence;
        int points;
    } cases[] = {
        {"Cleric", Race::Dwarf, 4, 1},  // 2 - 3 is raised to 1
        {"Cleric", Race::Human, 4, 2},  // and a human gets one more
        {"Rogue", Race::Elf, 14, 10},  {"Bard", Race::Gnome, 10, 6}, {"Ranger", Race::Human, 12, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        ch().classes.className = c.className;
        ch().identity.raceCode = letterOf(c.race);
        app.session.abilityTotals.int_ = c.intelligence;
        // Score and modifier are separate session values, so both are set to agree.
        app.session.abilityModifiers.int_ = qelm::abilityModifier(c.intelligence);
        // Each pass raises both levels to 2, so they are put back to 1 for the next case.
        ch().classes.firstClassLevel = 1;
        ch().classes.characterLevel = 1;
        advance(1);
        EXPECT_EQ(app.session.skillPointsLeft, c.points);
        // The character has 10 ranks spent before the level, so the Bard's 6 points make a ceiling
        // of 16.
        EXPECT_EQ(ch().laterClasses.ranksSpendable, 10 + c.points);
        app.ui.closeWindow(qelm::advancementWorksheetWindow);
    }
}

// The limit is the new character level plus 3, less the Dungeon Master's restriction: 6 + 3 = 9
// without one, then 7 + 3 - 2 = 8.
TEST_F(ClassLevel, MaximumRanksGrowWithTheCharacterLevel) {
    ch().classes.characterLevel = 5;
    advance(1);
    EXPECT_EQ(ch().laterClasses.worksheetMaxRanks, 9);
    app.ui.closeWindow(qelm::advancementWorksheetWindow);
    app.session.dmRestrictions.maxRanksPerSkill = 2;
    advance(1);
    EXPECT_EQ(ch().laterClasses.worksheetMaxRanks, 8);
}

// The Fighter keeps the first place, and the Cleric, Paladin and Monk take the second to fourth in
// the order they were added. The character level counts the levels of all four: 1 + 1 + 1 + 1 = 4.
TEST_F(ClassLevel, ClassesFillTheNextFreePlace) {
    addClass("Cleric");
    app.ui.closeWindow(qelm::advancementWorksheetWindow);
    addClass("Paladin");
    app.ui.closeWindow(qelm::advancementWorksheetWindow);
    addClass("Monk");
    EXPECT_EQ(ch().laterClasses.thirdClassName, "Paladin");
    EXPECT_EQ(ch().laterClasses.thirdClassLevel, 1);
    EXPECT_EQ(ch().laterClasses.fourthClassName, "Monk");
    EXPECT_EQ(ch().laterClasses.fourthClassLevel, 1);
    EXPECT_EQ(ch().classes.classCount, 4);
    EXPECT_EQ(ch().classes.characterLevel, 4);
    EXPECT_EQ(ch().classes.firstClass(), ClassCode::Monk);
}

// Row 2 of the kicker's list is the second class, so the Rogue goes from 7 to 8 and the Fighter
// stays at 1.
TEST_F(ClassLevel, AdvancingTheSecondRowRaisesTheSecondClass) {
    ch().laterClasses.secondClassName = "Rogue";
    ch().laterClasses.secondClassLevel = 7;
    ch().classes.classCount = 2;
    ch().classes.characterLevel = 8;
    ch().combat.baseAttackBonuses = {6, 1, 0, 0};
    app.session.abilityModifiers.int_ = 0;
    advance(2);
    EXPECT_EQ(ch().classes.firstClassLevel, 1);
    EXPECT_EQ(ch().laterClasses.secondClassLevel, 8);
    EXPECT_EQ(ch().laterClasses.advancingClassLevel, 8);
    EXPECT_EQ(ch().classes.firstClass(), ClassCode::Rogue);
    // The Rogue's 8, nothing from Intelligence, and 1 for a human.
    EXPECT_EQ(app.session.skillPointsLeft, 9);
    EXPECT_EQ(ch().laterClasses.levelGain.fortitude, 0);
    EXPECT_EQ(ch().laterClasses.levelGain.reflex, 1);
    EXPECT_EQ(ch().laterClasses.levelGain.will, 0);
    // The Rogue's eighth level raises both the first and the second attack by 1: {6, 1} + {1, 1} =
    // {7, 2}.
    EXPECT_EQ(ch().combat.baseAttackBonuses, (Gains{7, 2, 0, 0}));
    EXPECT_EQ(text(qelm::worksheetControls.attackBonus2Text), "2");
    EXPECT_EQ(text(qelm::worksheetControls.reflexText), "1");
}

TEST_F(ClassLevel, OnlyAnAddedClericOrPaladinTurnsUndead) {
    addClass("Paladin");
    EXPECT_EQ(ch().classes.canTurnUndead, 1);
    app.ui.closeWindow(qelm::advancementWorksheetWindow);
    // Cleared by hand so that the next level shows whether advancing sets it. Adding the Paladin
    // does; advancing the same class leaves it at 0.
    ch().classes.canTurnUndead = 0;
    advance(2);  // the Paladin again
    EXPECT_EQ(ch().laterClasses.advancingClassName, "Paladin");
    EXPECT_EQ(ch().classes.canTurnUndead, 0);
}

TEST_F(ClassLevel, ContinueWithoutAClassIsRefused) {
    levelUp(qelm::levelUpControls.addClassRadio);
    // Set after the kicker opens, so that a change seen later comes from the click on Continue.
    ch().laterClasses.levelGain.will = 2;
    app.session.skillPointsLeft = 5;
    app.ui.userClick(qelm::multiclassKickerControls.continueButton);
    EXPECT_EQ(lastTitle(), "Select a class");
    EXPECT_EQ(messages().back().text, "You must select a class to continue.");
    // The refused click has already cleared the level's gains, but it leaves the skill points as
    // they were.
    EXPECT_EQ(ch().laterClasses.levelGain.will, 0);
    EXPECT_EQ(app.session.skillPointsLeft, 5);
    EXPECT_EQ(ch().classes.classCount, 1);
    EXPECT_EQ(ch().classes.characterLevel, 1);
    EXPECT_TRUE(app.ui.isOpen(qelm::multiclassKickerWindow));

    app.ui.closeWindow(qelm::multiclassKickerWindow);
    levelUp(qelm::levelUpControls.advanceRadio);
    app.ui.userClick(qelm::advanceClassKickerControls.continueButton);
    // This kicker's title ends with a full stop and the other one's does not; the tests compare
    // the exact text.
    EXPECT_EQ(lastTitle(), "Select a class.");
    EXPECT_EQ(messages().back().text, "You must select a class to increase in level.");
    // Unlike the multiclass kicker, this path ends with the 5 skill points gone.
    EXPECT_EQ(app.session.skillPointsLeft, 0);
    EXPECT_EQ(ch().classes.firstClassLevel, 1);
    EXPECT_EQ(ch().classes.characterLevel, 1);
    EXPECT_TRUE(app.ui.isOpen(qelm::advanceClassKickerWindow));
    EXPECT_FALSE(app.ui.isOpen(qelm::advancementWorksheetWindow));
}

TEST_F(ClassLevel, BeyondLevelTwentyAClassAddsNoSaveOrAttack) {
    ch().classes.firstClassLevel = 20;
    ch().classes.characterLevel = 20;
    ch().combat.baseAttackBonuses = {20, 15, 10, 5};
    // Gains left from an earlier level. If they were added again, the attacks would come out as
    // {21, 16, 11, 6}.
    ch().laterClasses.levelGain.attackBonuses = {1, 1, 1, 1};
    ch().laterClasses.featsToAllocate = 0;
    advance(1);
    EXPECT_EQ(ch().classes.firstClassLevel, 21);
    EXPECT_EQ(ch().classes.characterLevel, 21);
    EXPECT_EQ(
        ch().laterClasses.levelGain.fortitude + ch().laterClasses.levelGain.reflex + ch().laterClasses.levelGain.will, 0);
    EXPECT_EQ(ch().combat.baseAttackBonuses, (Gains{20, 15, 10, 5}));
    // Skill points and maximum ranks do not stop at level 20: the limit is 21 + 3 = 24.
    EXPECT_EQ(app.session.skillPointsLeft, 3);
    EXPECT_EQ(ch().laterClasses.worksheetMaxRanks, 24);
}

}  // namespace
}  // namespace levelup_test
