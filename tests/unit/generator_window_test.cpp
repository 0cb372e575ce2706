// The Random Character Generator window: its lists, "Generate!" as a whole, "Character
// Preview" and "Exit".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "character/language_cost.h"
#include "character/new_character.h"
#include "generator_test_support.h"
#include "race_class_names.h"
#include "random/generator_handlers.h"
#include "random/generator_window.h"
#include "rules/class_table.h"
#include "rules/feat_identity.h"
#include "rules/rules_tables.h"
#include "rules/weapon_catalogue.h"
#include "sheet/preview_window.h"
#include "shell/generated_preview.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "support/headless_platform.h"

namespace qelm {
namespace {

using testing::Generation;
using testing::QuickDice;

namespace fs = std::filesystem;

// Drives the generator and preview windows as a user would, on a headless platform, and reads the
// outcome from `app.ch`, `app.session`, the work records and the control texts. The constructor
// starts the program, opens the main window, seeds the random source and clicks "Create Random",
// so each test begins with the generator open and a repeatable run of draws. The
// GeneratorPreviewTest cases build on the same fixture and either generate a character or fill one
// in by hand before asking for the preview. The GeneratorWholeRun tests use no window: they run
// the phases one after another on a `Generation` with `QuickDice`, which makes many seeds
// affordable.
class GeneratorWindowTest : public ::testing::Test {
protected:
    GeneratorWindowTest() : app(platform, fs::temp_directory_path()) {
        startProgram(app);
        app.ui.runMainWindow(mainWindow);
        // Seeded after start-up, so that draws made while starting cannot shift the sequence the
        // tests see.
        app.random.seed(2024);
        // The click sits in a void helper because a fatal assertion returns from its function,
        // which a constructor does not allow. When it fails here, GoogleTest skips the test body.
        openGenerator();
    }

    // "Create Random": the window opens with its three lists filled and no row chosen.
    void openGenerator() { ASSERT_TRUE(app.ui.userClick(mainWindowControls.createRandomButton)); }

    // Makes the choices before the click, since the run reads them. A `classRow` of 0 leaves the
    // class list untouched; the parameter hides the function of the same name in here. A failed
    // assertion leaves this helper, not the calling test, which goes on to its own checks.
    void generate(int logic, int classRow, int pauseRow = 1) {
        ASSERT_TRUE(app.ui.userChoose(generatorControls.logicList, logic));
        if (classRow) {
            ASSERT_TRUE(app.ui.userChoose(generatorControls.classList, classRow));
        }
        ASSERT_TRUE(app.ui.userChoose(generatorControls.pauseList, pauseRow));
        ASSERT_TRUE(app.ui.userClick(generatorControls.generateButton));
    }

    // Declared before `app`, which is constructed from it: members are built in order of
    // declaration and destroyed in reverse, so the platform outlives the app.
    tk::HeadlessPlatform platform;
    App app;
};

TEST_F(GeneratorWindowTest, TheListsRecordTheirRowsAndTheClassListTheClass) {
    // The pause has a start row, 7, before the user touches the list.
    EXPECT_EQ(app.work<GeneratorChoices>().randomPauseIndex, 7);
    app.ui.userChoose(generatorControls.logicList, 2);
    EXPECT_EQ(app.work<GeneratorChoices>().generatorLogicIndex, 2);
    const int clericRow = classRowNumber(ClassCode::Cleric);
    app.ui.userChoose(generatorControls.classList, clericRow);
    EXPECT_EQ(app.work<GeneratorChoices>().generatorClassIndex, clericRow);
    EXPECT_EQ(app.ch.classes.className, "Cleric");
    EXPECT_EQ(app.ch.classes.firstClass(), ClassCode::Cleric);
    // List rows count from 1 and the classes take rows 1 to `kClassCount`, so "Any" is the row
    // right after them.
    const int anyRow = kClassCount + 1;  // "Any", after the classes
    EXPECT_EQ(app.ui.rowText(generatorControls.classList, anyRow), "Any");
    app.ui.userChoose(generatorControls.classList, anyRow);
    EXPECT_EQ(app.work<GeneratorChoices>().generatorClassIndex, anyRow);
    EXPECT_EQ(app.ch.classes.className, "Cleric") << "Any keeps the class chosen before";
    EXPECT_EQ(app.ch.classes.firstClass(), ClassCode::Cleric);
    // Also shows that a class row works again after "Any". `kClassNames` counts from 0, so row 1
    // is compared with `kClassNames[0]`.
    for (int row = 1; row <= kClassCount; ++row) {
        app.ui.userChoose(generatorControls.classList, row);
        EXPECT_EQ(app.ch.classes.firstClass(), classAtRow(row));
        EXPECT_EQ(app.ch.classes.className, kClassNames[row - 1]);
    }
    app.ui.userChoose(generatorControls.pauseList, 10);
    EXPECT_EQ(app.work<GeneratorChoices>().randomPauseIndex, 10);
    app.ui.userChoose(generatorControls.pauseList, 1);
    EXPECT_EQ(app.work<GeneratorChoices>().randomPauseIndex, 1);
    // A reopening refills the list and shows the pause chosen, which stays.
    openGenerator();
    EXPECT_EQ(app.ui.chosenRow(generatorControls.pauseList), 1);
    // Runs the list's handler with no new choice made: it must record the row shown, 1, and not
    // fall back to the start row 7.
    chooseGeneratorPause(app);
    EXPECT_EQ(app.work<GeneratorChoices>().randomPauseIndex, 1);
}

// A refused press is not a press without effect: the values left from earlier work are cleared
// although no character is built. The choices survive, and "Generate!" stays enabled so that the
// user can pick a logic base and press again.
TEST_F(GeneratorWindowTest, GenerateWithoutALogicBaseIsRefused) {
    // Values other than 0, so that the zeros expected after the click prove a reset: initiative
    // goes from 5 to 0, spells taken from 2 to 0 and the item row from 9 to 0.
    app.ch.combat.initiative = 5;
    app.ch.spells.spellsTaken = 2;
    app.session.positions.itemRow = 9;
    app.ui.setCheck(generatorControls.randomRerollLowCheck, true);
    app.ui.userChoose(generatorControls.classList, 5);
    ASSERT_TRUE(app.ui.userClick(generatorControls.generateButton));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Unable to generate character");
    EXPECT_EQ(platform.messages[0].text, "You must choose a logic base before generating a character!");
    EXPECT_EQ(platform.messages[0].buttons, tk::Buttons::OkCancel);
    EXPECT_TRUE(app.ui.isEnabled(generatorControls.generateButton));
    EXPECT_FALSE(app.ui.isEnabled(generatorControls.previewButton));
    EXPECT_EQ(app.ui.progress(generatorControls.progressBar), 0);
    EXPECT_EQ(app.ch.combat.initiative, 0);
    EXPECT_EQ(app.ch.spells.spellsTaken, 0);
    EXPECT_EQ(app.session.positions.itemRow, 0);
    EXPECT_EQ(app.work<GeneratorChoices>().rerollLowTotals, 1);
    EXPECT_EQ(app.work<GeneratorChoices>().generatorClassIndex, 5);
    // No race and no hit points: the refusal comes before any phase has built part of a character.
    EXPECT_EQ(app.ch.identity.race(), Race::None);
    EXPECT_EQ(app.ch.combat.hitPoints, 0);
}

TEST_F(GeneratorWindowTest, GenerateBuildsACharacterAndHandsOverToThePreviewButton) {
    app.ui.setCheck(generatorControls.randomProfileCheck, true);
    generate(1, classRowNumber(ClassCode::Wizard));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(app.ui.isEnabled(generatorControls.generateButton));
    EXPECT_TRUE(app.ui.isEnabled(generatorControls.previewButton));
    // A finished run leaves the bar at 90, so 90 and not 100 is the mark of completion here.
    EXPECT_EQ(app.ui.progress(generatorControls.progressBar), 90);
    const CharacterState& ch = app.ch;
    EXPECT_EQ(ch.classes.firstClass(), ClassCode::Wizard);
    // Logic row 1 takes the race from the list that belongs to the class, so the race may be any
    // entry of that list but nothing outside it.
    const std::span<const Race> wizardRaces = useLogicRacesOf(*classRow(ClassCode::Wizard));
    EXPECT_NE(std::find(wizardRaces.begin(), wizardRaces.end(), ch.identity.race()), wizardRaces.end());
    // The profile box was ticked before the press; the age and hair colour checked next are there
    // because of it.
    EXPECT_EQ(app.work<GeneratorScratch>().randomProfileWanted, 1);
    EXPECT_GT(ch.identity.actualAge, 0);
    EXPECT_FALSE(ch.identity.hairColor.empty());
    EXPECT_GE(ch.combat.hitPoints, 1);
    EXPECT_EQ(ch.feats.featsToChoose, 0);
    EXPECT_GE(ch.spells.spellsTaken, 3);
    EXPECT_GE(languageCount(ch), 1);
    EXPECT_GE(ch.gear.goldPieces, 0);
    // One sum covers the four step flags: a generated character does not count as having gone
    // through the steps by hand.
    EXPECT_EQ(ch.progress.stepOneDone + ch.progress.stepTwoDone + ch.progress.stepThreeDone + ch.progress.stepFourDone,
              0);
    EXPECT_EQ(ch.classes.characterLevel, 1);
    // A second press is impossible: the button is disabled.
    EXPECT_FALSE(app.ui.userClick(generatorControls.generateButton));
}

// The row still chosen after New Character is the class built, whatever the class code holds
// by then: "no class", or the class of a Step Two tab clicked meanwhile.
// New Character closes the generator and takes its choices away; a class row chosen for the
// new character is the class built, whatever the class code holds since it was chosen (a
// Step Two tab clicked while the generator stayed open).
TEST_F(GeneratorWindowTest, AClassRowChosenIsTheClassBuilt) {
    // Ranger is the row chosen in each pass, so Wizard and Cleric are the cases where class code
    // and row disagree. Ranger is the case where they agree, and for `None` the code stays as New
    // Character left it.
    for (ClassCode meanwhile : {ClassCode::None, ClassCode::Wizard, ClassCode::Ranger, ClassCode::Cleric}) {
        SCOPED_TRACE(::testing::Message() << "class meanwhile " << meanwhile);
        generate(2, classRowNumber(ClassCode::Ranger));
        ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
        ASSERT_EQ(app.ch.classes.firstClass(), ClassCode::None);
        ASSERT_FALSE(app.ui.isOpen(randomGeneratorWindow));
        openGenerator();
        // Row 0 means that no row is chosen. The reopened lists must not carry over the rows of
        // the first run, or the choices made next would prove nothing.
        ASSERT_EQ(app.ui.chosenRow(generatorControls.classList), 0);
        ASSERT_EQ(app.ui.chosenRow(generatorControls.logicList), 0);
        ASSERT_TRUE(app.ui.userChoose(generatorControls.logicList, 2));
        ASSERT_TRUE(app.ui.userChoose(generatorControls.classList, classRowNumber(ClassCode::Ranger)));
        // Writes the class straight into the state, past the class list, so the chosen row stays
        // Ranger while the code says, for example, Wizard. Both code and name are changed, which
        // lets the checks below show that the run sets both again.
        if (const ClassRow* c = classRow(meanwhile)) {
            app.ch.classes.classCode = letterOf(meanwhile);
            app.ch.classes.className = std::string(c->name);
        }
        ASSERT_TRUE(app.ui.userClick(generatorControls.generateButton));
        EXPECT_EQ(app.ch.classes.firstClass(), ClassCode::Ranger);
        EXPECT_EQ(app.ch.classes.className, "Ranger");
        EXPECT_NE(app.ch.identity.race(), Race::None);
        // Base attack and favoured enemy show that the ranger's rules were applied, not just that
        // the name was put back.
        EXPECT_EQ(app.ch.combat.baseAttackBonus, 1);
        EXPECT_NE(app.ch.identity.favoredEnemy, " ");
        // A finished run leaves "Generate!" disabled. Closing the window through New Character and
        // opening it again gives the next pass a button it can press.
        ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
        openGenerator();
    }
}

// The pauses are drawn, never sat through: Generate! ends at the start row and at the longest
// pause alike. (How long it takes is the Generate! benchmark's to tell, row by row.)
TEST_F(GeneratorWindowTest, GenerateEndsAtTheLongestPause) {
    for (int row : {7, 10}) {
        openGenerator();
        app.ui.setEnable(generatorControls.generateButton, true);
        app.ui.setCheck(generatorControls.randomRerollLowCheck, true);
        // Class row 0 makes no choice in the class list: a logic base is enough for a run to go
        // through.
        generate(1, 0, row);
        // "Generate!" off and "Character Preview" on is the state a completed run leaves behind,
        // so the pair tells that the run reached its end.
        EXPECT_FALSE(app.ui.isEnabled(generatorControls.generateButton)) << row;
        EXPECT_TRUE(app.ui.isEnabled(generatorControls.previewButton)) << row;
        ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
    }
}

TEST_F(GeneratorWindowTest, ExitClosesTheWindowAndChangesNothingElse) {
    generate(1, 0);
    // A copy of the whole character, taken after the run, so that a change to any compared field
    // by "Exit" shows up.
    const CharacterState before = app.ch;
    ASSERT_TRUE(app.ui.userClick(generatorControls.exitButton));
    EXPECT_FALSE(app.ui.isOpen(randomGeneratorWindow));
    EXPECT_TRUE(app.ui.isOpen(mainWindow));
    EXPECT_TRUE(app.ch == before);
    // The buttons can still be asked about after the window has closed, and "Exit" leaves them as
    // the run set them.
    EXPECT_FALSE(app.ui.isEnabled(generatorControls.generateButton));
    EXPECT_TRUE(app.ui.isEnabled(generatorControls.previewButton));
}

// Every phase for every class under both logics, with the pauses' rounds counted but not
// drawn: what the hand-over relies on.
TEST(GeneratorWholeRun, EveryClassComesOutComplete) {
    for (int logic : {1, 2}) {
        for (int row = 1; row <= kClassCount; ++row) {
            for (std::uint64_t seed = 1; seed <= 12; ++seed) {
                Generation g;
                g.choices.generatorLogicIndex = logic;
                g.choices.generatorClassIndex = row;
                // Choosing a class row in the window records both the row and the class, so a run
                // without the window has to set both itself.
                g.setClass(classAtRow(row));
                // Odd seeds ask for a random profile and even seeds do not, so each class is
                // tested both ways under each logic.
                g.scratch.randomProfileWanted = static_cast<int>(seed % 2);
                // Mixes the row into the seed so that classes do not share their draws: seed 1
                // gives 34 for row 3 and 35 for row 4, and seed 2 starts at 63 for row 1.
                QuickDice dice(seed * 31 + static_cast<std::uint64_t>(row));
                auto run = g.run(dice);
                // The phases run in the order of the list, on one shared run, so each can build on
                // what the earlier ones stored.
                for (const GeneratorPhase& phase : generatorPhases()) phase.run(run);
                const CharacterState& ch = g.ch;
                SCOPED_TRACE(std::string(1, ch.classes.classCode) + " logic " + std::to_string(logic));
                // A race Generate! draws: one of the rows, never the custom race.
                EXPECT_NE(raceRow(ch.identity.race()), nullptr);
                EXPECT_NE(ch.identity.race(), Race::Other);
                EXPECT_GE(ch.combat.hitPoints, 1);
                EXPECT_EQ(ch.feats.featsToChoose, 0);
                EXPECT_GE(ch.feats.featsTaken, 2);
                EXPECT_LE(ch.feats.featsTaken, 10);
                // More than one character is asked for because an unfilled name may be a single
                // blank, which a test for an empty string would let through.
                for (int k = 1; k <= ch.feats.featsTaken; ++k) EXPECT_GT(ch.feats.featSlots[k].name.size(), 1u) << k;
                EXPECT_GE(g.session.positions.categoryRow, 0);
                const auto names = testing::usedSkillNames(ch);
                // A set drops repeats, so equal sizes mean that no skill fills two slots.
                EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
                // The race's "Common" follows the languages bought with skill points.
                const auto known = testing::languages(ch);
                // Points divided by the cost of one language give the number bought, which is also
                // the index of "Common". With 4 points at a cost of 2, two languages were bought,
                // `known[0]` and `known[1]`, and "Common" must be `known[2]`.
                const auto bought = static_cast<std::size_t>(ch.skills.languageSkillPoints / languageSkillCost(ch));
                // Fatal, because the next line indexes with `bought`.
                ASSERT_LT(bought, known.size());
                EXPECT_EQ(known[bought], "Common");
                EXPECT_EQ(std::set<std::string>(known.begin(), known.end()).size(), known.size());
                EXPECT_EQ(ch.languages.languagesToPick, 0);
                EXPECT_GE(ch.gear.goldPieces, 0);
                EXPECT_GE(ch.gear.silverPieces, 0);
                EXPECT_GE(ch.gear.copperPieces, 0);
                EXPECT_LE(ch.gear.weaponsOwned, 3);
                EXPECT_LE(ch.gear.armorOwned, 2);
                EXPECT_GE(ch.combat.armorClass, 5);
                const ClassRow* c = classRow(ch.classes.firstClass());
                const bool caster = c && c->knownSpells;
                // Holds in both directions: a class with known spells must have taken some, and a
                // class without them must have none.
                EXPECT_EQ(ch.spells.spellsTaken > 0, caster);
                if (caster) {
                    EXPECT_EQ(ch.spells.masteriesAvailable, 0);
                    EXPECT_EQ(ch.spells.quickensAvailable, 0);
                }
                // The age is set exactly when the profile was asked for, which is the odd seeds.
                EXPECT_EQ(ch.identity.actualAge > 0, seed % 2 == 1);
            }
        }
    }
}

// Every bard Generate! makes holds the weapon of its "Single Martial Weapon Proficiency": its
// class draws one of the nine of Step Two's bard list into the bard's row, the character is
// proficient with it from then on (an elf's own weapons and a proficiency feat may add more of
// them), and the weapon phase may buy it as any weapon it is proficient with.
TEST(GeneratorWholeRun, EveryBardHoldsTheWeaponOfItsFeat) {
    // Both totals run over all 120 characters, 60 seeds under each of two logics, and are checked
    // after the loops, as no single character could show them.
    std::set<int> held;
    int bought = 0;
    for (int logic : {1, 2}) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            Generation g;
            g.choices.generatorLogicIndex = logic;
            g.choices.generatorClassIndex = classRowNumber(ClassCode::Bard);
            g.setClass(ClassCode::Bard);
            QuickDice dice(seed * 7 + static_cast<std::uint64_t>(logic));
            auto run = g.run(dice);
            SCOPED_TRACE("seed " + std::to_string(seed) + " logic " + std::to_string(logic));
            const CharacterState& ch = g.ch;
            int weapon = 0;
            for (const GeneratorPhase& phase : generatorPhases()) {
                phase.run(run);
                // The bard's row is read right after the phase that draws into it, before later
                // phases run. The remaining phases still run, because the checks below need the
                // finished character.
                if (phase.run != &generateClassBasics) continue;
                std::vector<int> drawn;
                for (int w : kBardWeapons)
                    if (ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard][w] == 1) drawn.push_back(w);
                // Exactly one weapon of the list must be marked. The check is fatal because
                // `drawn[0]` is read next.
                ASSERT_EQ(drawn.size(), 1u) << "the bard's martial weapons";
                weapon = drawn[0];
            }
            ASSERT_EQ(ch.classes.firstClass(), ClassCode::Bard);
            EXPECT_EQ(ch.feats.featSlots[2].name, "Single Martial Weapon Proficiency");
            EXPECT_EQ(ch.gear.classWeaponProficiency[weapon], 1) << weaponName(weapon);
            held.insert(weapon);
            // Each weapon bought must be one the character is proficient with, whatever the source
            // of the proficiency; those that match the drawn weapon are counted as well.
            for (int k = 1; k <= ch.gear.weaponsOwned; ++k) {
                const int w = ch.gear.weaponSlots[k].weaponNumber;
                EXPECT_EQ(ch.gear.classWeaponProficiency[w], 1) << weaponName(w);
                bought += w == weapon ? 1 : 0;
            }
        }
    }
    // The seeds are fixed, so this outcome repeats from run to run. Changing the seeds or the
    // order of draws can leave a weapon of the list undrawn.
    EXPECT_EQ(held.size(), kBardWeapons.size()) << "every weapon of the list is drawn";
    EXPECT_GT(bought, 0) << "a bard buys its martial weapon";
}

// --- Character Preview -----------------------------------------------------------------------

class GeneratorPreviewTest : public GeneratorWindowTest {
protected:
    // Takes a control's name, so it serves the named controls as well as names put together in a
    // test, such as "previewSkillRow5MiscText".
    std::string text(std::string_view name) { return app.ui.text(name); }

    // Reads the rows as the window shows them, counted from 1, so that the list can be checked
    // apart from `ch.feats.featList`.
    std::vector<std::string> feats() {
        std::vector<std::string> rows;
        for (int k = 1; k <= app.ui.getCount(characterPreviewControls.featList); ++k)
            rows.push_back(app.ui.rowText(characterPreviewControls.featList, k));
        return rows;
    }
};

TEST_F(GeneratorPreviewTest, APressedCharacterPreviewShowsTheGeneratedCharacter) {
    generate(1, classRowNumber(ClassCode::Fighter));
    ASSERT_TRUE(app.ui.userClick(generatorControls.previewButton));
    EXPECT_TRUE(app.ui.isOpen(characterPreviewWindow));
    // The preview takes the generator's place; the two are not open together.
    EXPECT_FALSE(app.ui.isOpen(randomGeneratorWindow));
    const CharacterState& ch = app.ch;
    EXPECT_EQ(text(characterPreviewControls.classText), "Fighter");
    EXPECT_EQ(text(characterPreviewControls.raceText), ch.identity.raceName);
    EXPECT_EQ(text(characterPreviewControls.hitPointsText), std::to_string(ch.combat.hitPoints));
    EXPECT_EQ(text(characterPreviewControls.strengthScoreText), std::to_string(app.session.abilityTotals.str));
    EXPECT_EQ(text(characterPreviewControls.specialtyText), "NA");
    EXPECT_EQ(feats().size(), static_cast<std::size_t>(ch.feats.featsTaken));
    EXPECT_EQ(ch.feats.featList.size(), static_cast<std::size_t>(ch.feats.featsTaken));
    EXPECT_EQ(ch.skills.characterClassSkills, app.rules.classSkillFlags[ClassCode::Fighter]);
    EXPECT_EQ(ch.skills.combinedClassSkills, app.rules.classSkillFlags[ClassCode::Fighter]);
    EXPECT_EQ(ch.combat.baseAttackBonuses[1], 1);
    // The 1 is the fighter's base attack: melee adds the Strength modifier to it and ranged adds
    // the Dexterity modifier.
    EXPECT_EQ(ch.combat.meleeAttackBonus, 1 + app.session.abilityModifiers.str);
    EXPECT_EQ(ch.combat.rangedAttackBonus, 1 + app.session.abilityModifiers.dex);
}

// A character as Generate! leaves it: base saves, no derived values.
void generated(Session& session, CharacterState& ch, ClassCode classCode, Race race) {
    ch.classes.classCode = letterOf(classCode);
    ch.identity.raceCode = letterOf(race);
    ch.classes.className = "Test";
    ch.identity.raceName = "Race";
    ch.identity.alignment = "True Neutral";
    // Base saves before any modifier. The preview completes them in place, so a test that previews
    // again has to call this function first to start from base values.
    ch.combat.fortitudeSave = 2;
    ch.combat.reflexSave = 0;
    ch.combat.willSave = 2;
    ch.combat.baseAttackBonus = 0;
    session.abilityTotals = {.str = 8, .dex = 14, .con = 12, .int_ = 18, .wis = 9, .cha = 10};
    // Kept in step with the totals by hand: half of the score above 10, rounded down, so 18 gives
    // 4, 9 gives -1 and 8 gives -1. Changing a total in a test does not change its modifier.
    session.abilityModifiers = {.str = -1, .dex = 2, .con = 1, .int_ = 4, .wis = -1, .cha = 0};
}

TEST_F(GeneratorPreviewTest, SavesAttacksAndArmourClassAreCompleted) {
    for (Race race : {Race::Human, Race::Halfling}) {
        generated(app.session, app.ch, ClassCode::Cleric, race);
        // An armour class of 0 stands for nothing worked out yet; the preview then fills in 10
        // plus the Dexterity modifier of 2, the 12 expected below.
        app.ch.combat.armorClass = 0;
        previewGeneratedCharacter(app);
        const int halfling = race == Race::Halfling ? 1 : 0;
        // Base save plus modifier plus 1 for a halfling. Fortitude is 2 + 1 = 3 for the human and
        // 4 for the halfling; Will is 2 - 1 = 1 and 2.
        EXPECT_EQ(app.ch.combat.fortitudeSave, 2 + 1 + halfling);
        EXPECT_EQ(app.ch.combat.reflexSave, 0 + 2 + halfling);
        EXPECT_EQ(app.ch.combat.willSave, 2 - 1 + halfling);
        EXPECT_EQ(text(characterPreviewControls.fortitudeText), std::to_string(3 + halfling));
        EXPECT_EQ(text(characterPreviewControls.willText), std::to_string(1 + halfling));
        EXPECT_EQ(app.ch.combat.meleeAttackBonus, -1);
        EXPECT_EQ(app.ch.combat.rangedAttackBonus, 2);
        EXPECT_EQ(app.ch.combat.armorClass, 12);
        EXPECT_EQ(app.ch.combat.baseAttackBonuses[1], 0);
    }
    generated(app.session, app.ch, ClassCode::Fighter, Race::Human);
    app.ch.combat.armorClass = 17;
    previewGeneratedCharacter(app);
    EXPECT_EQ(app.ch.combat.armorClass, 17) << "armour bought keeps its armour class";
    EXPECT_EQ(text(characterPreviewControls.armorClassText), "17");
    // The state was prepared with a base attack of 0, so the 1 comes from the fighter class during
    // the preview.
    EXPECT_EQ(app.ch.combat.baseAttackBonuses[1], 1);
}

// The casting score adds to the first-level spells: a wizard has 1 at Intelligence 11, 2 at 12 and
// 3 at 20. A bard stays at 0 even with Charisma 20, so the score adds nothing where the class has
// no first-level spells.
TEST_F(GeneratorPreviewTest, SpellsPerDayByClassAndCastingScore) {
    const struct {
        ClassCode classCode;
        int Abilities::*score;
        int total;
        int level0, level1;
    } cases[] = {
        {ClassCode::Wizard, &Abilities::int_, 11, 3, 1}, {ClassCode::Wizard, &Abilities::int_, 12, 3, 2},
        {ClassCode::Wizard, &Abilities::int_, 20, 3, 3}, {ClassCode::Sorcerer, &Abilities::cha, 19, 5, 4},
        {ClassCode::Bard, &Abilities::cha, 20, 2, 0},    {ClassCode::Cleric, &Abilities::wis, 10, 3, 2},
        {ClassCode::Druid, &Abilities::wis, 12, 3, 2},   {ClassCode::Fighter, &Abilities::wis, 20, 7, 7},
    };
    for (const auto& c : cases) {
        generated(app.session, app.ch, c.classCode, Race::Elf);
        // `score` is a pointer to a member, so each case sets the ability its class casts with and
        // leaves the others as prepared.
        app.session.abilityTotals.*c.score = c.total;
        // Sevens occur in no caster's expected result, so a value left unwritten would show. The
        // fighter expects them back: the preview leaves the spells of a class that does not cast
        // alone.
        app.ch.spells.spellsPerDay = {7, 7};
        previewGeneratedCharacter(app);
        EXPECT_EQ(app.ch.spells.spellsPerDay.level0, c.level0) << c.classCode << c.total;
        EXPECT_EQ(app.ch.spells.spellsPerDay.level1, c.level1) << c.classCode << c.total;
    }
}

TEST_F(GeneratorPreviewTest, SkillRowsShowTheirSlotsAndEmptySlotsShowBlanks) {
    generated(app.session, app.ch, ClassCode::Rogue, Race::Elf);
    app.ch.skills.skillSlots[1] = {
        .isUsed = 1, .name = "Climb", .keyAbility = "Str", .classSkill = 1, .points = 4, .ranks = 4};
    app.ch.skills.skillSlots[5] = {
        .isUsed = 1, .name = "Spot", .keyAbility = "Wis", .classSkill = 2, .points = 2, .ranks = 1, .hasFocus = 1};
    app.ch.skills.skillSlots[2].abilityModifier = 6;  // an empty slot keeps its modifier
    // A row left from an earlier character.
    app.ui.setText("previewSkillRow9MiscText", "+2");
    app.ui.setText("previewSkillRow9NameText", "Old Skill");
    previewGeneratedCharacter(app);
    EXPECT_EQ(app.ch.skills.skillSlots[1].abilityModifier, -1);
    EXPECT_EQ(app.ch.skills.skillSlots[1].total, 3);
    EXPECT_EQ(app.ch.skills.skillSlots[5].abilityModifier, -1);
    // Ranks plus modifier plus 2 for the focus: 1 - 1 + 2 = 2. The points spent do not enter the
    // total.
    EXPECT_EQ(app.ch.skills.skillSlots[5].total, 1 - 1 + 2);
    EXPECT_EQ(app.ch.skills.skillSlots[2].abilityModifier, 6);
    // An empty slot is totalled too, 0 ranks plus the modifier of 6, although its row shows
    // blanks.
    EXPECT_EQ(app.ch.skills.skillSlots[2].total, 6);
    EXPECT_EQ(text("previewSkillRow1NameText"), "Climb");
    EXPECT_EQ(text("previewSkillRow1AbilityText"), "-1");
    EXPECT_EQ(text("previewSkillRow1RanksText"), "4");
    EXPECT_EQ(text("previewSkillRow1MiscText"), " ");
    EXPECT_EQ(text("previewSkillRow1TotalText"), "3");
    EXPECT_EQ(text("previewSkillRow5NameText"), "Spot");
    // Shows the 2 points spent and not the 1 rank, which is why Spot has different values for the
    // two while Climb has 4 for both.
    EXPECT_EQ(text("previewSkillRow5RanksText"), "2");
    EXPECT_EQ(text("previewSkillRow5MiscText"), "+2");
    EXPECT_EQ(text("previewSkillRow5TotalText"), "2");
    for (const char* cell : {"Name", "Ability", "Ranks", "Misc", "Total"}) {
        EXPECT_EQ(text(std::string("previewSkillRow2") + cell + "Text"), " ");
        EXPECT_EQ(text(std::string("previewSkillRow9") + cell + "Text"), " ");
    }
}

TEST_F(GeneratorPreviewTest, WeaponRowsFeatsSpellsAndSpecialty) {
    generated(app.session, app.ch, ClassCode::Wizard, Race::Gnome);
    app.ch.gear.weaponSlots[1].isUsed = 1;
    app.ch.gear.weaponSlots[1].name = "Dagger";
    app.ch.gear.weaponSlots[1].weaponNumber = 2;
    app.ch.gear.weaponSlots[1].damage = "1d3/1d4";
    app.ch.gear.weaponSlots[1].damageBonus = -1;
    app.ch.gear.weaponSlots[1].attackBonus = 2;
    app.ch.gear.weaponSlots[1].critical = "19-20/X2";
    app.ch.gear.weaponSlots[1].hasFinesse = 1;
    app.ch.gear.weaponSlots[3].isUsed = 1;
    app.ch.gear.weaponSlots[3].name = "Club";
    app.ch.gear.weaponSlots[6].name = "Sling";  // not shown, but its focus is marked
    app.ch.gear.weaponSlots[6].weaponNumber = 15;
    app.ch.gear.weaponSlots[6].hasFocus = 1;
    app.ch.feats.featSlots[1] = {"Wizard Class Cluster Weapon Proficiency", kUnlistedFeatCode};
    app.ch.feats.featSlots[2] = {"Scribe Scroll", 0};
    app.ch.feats.featSlots[3] = {"Toughness", featCode(Feat::Toughness)};
    app.ch.feats.featsTaken = 3;
    app.ch.spells.knownSpells[1].name = "Sleep";
    app.ch.spells.knownSpells[2].name = "Shield";
    // Must be gone after the preview, or the exact comparison of the feat rows below fails.
    app.ui.addItem(characterPreviewControls.featList, "A feat of an earlier character");
    previewGeneratedCharacter(app);

    EXPECT_EQ(text("previewWeapon1NameText"), "Dagger");
    EXPECT_EQ(text("previewWeapon1AttackText"), "2");
    // The bonus is appended in brackets with its sign, while the damage dice are shown as stored.
    EXPECT_EQ(text("previewWeapon1DamageText"), "1d3/1d4 + (-1)");
    EXPECT_EQ(text("previewWeapon1CriticalText"), "19-20/X2");
    for (const char* cell : {"Name", "Attack", "Damage", "Critical"})
        EXPECT_EQ(text(std::string("previewWeapon2") + cell + "Text"), " ");
    EXPECT_EQ(text("previewWeapon3NameText"), "Club");
    // The flags are indexed by weapon number, not by slot: the dagger in slot 1 has number 2 and
    // the sling in slot 6 has number 15. Finesse and focus are marked apart, so the dagger's focus
    // flag stays 0.
    EXPECT_EQ(app.ch.feats.weaponFinesseFlags[2], 1);
    EXPECT_EQ(app.ch.feats.weaponFocusFlags[15], 1);
    EXPECT_EQ(app.ch.feats.weaponFocusFlags[2], 0);

    EXPECT_EQ(feats(),
              (std::vector<std::string>{"Wizard Class Cluster Weapon Proficiency", "Scribe Scroll", "Toughness"}));
    EXPECT_EQ(app.ch.feats.featList,
              (std::vector<std::string>{"Wizard Class Cluster Weapon Proficiency", "Scribe Scroll", "Toughness"}));
    // The known spells go to the list that fits the class: a wizard's become arcane spells and the
    // bard's list stays empty.
    EXPECT_EQ(app.ch.spells.arcaneSpellsKnown, (std::vector<std::string>{"Sleep", "Shield"}));
    EXPECT_TRUE(app.ch.spells.bardSpellsKnown.empty());
    EXPECT_EQ(text(characterPreviewControls.specialtyText), "NA");
    EXPECT_EQ(app.ch.skills.characterClassSkills, app.rules.classSkillFlags[ClassCode::Wizard]);

    generated(app.session, app.ch, ClassCode::Cleric, Race::Dwarf);
    app.ch.classes.domainName1 = "War";
    app.ch.classes.domainName2 = "Sun";
    // The three feat slots still hold the wizard's feats. With a count of 0, slots 2 and 3 drop
    // out of the list and slot 1 remains.
    app.ch.feats.featsTaken = 0;
    previewGeneratedCharacter(app);
    EXPECT_EQ(text(characterPreviewControls.specialtyText), "War / Sun");
    EXPECT_EQ(feats().size(), 1u) << "slot 1 is always listed";
    EXPECT_EQ(text(characterPreviewControls.nameBox), app.ch.identity.characterName);
    EXPECT_EQ(text(characterPreviewControls.levelText), "1");
    EXPECT_EQ(text(characterPreviewControls.alignmentText), "True Neutral");
}

}  // namespace
}  // namespace qelm
