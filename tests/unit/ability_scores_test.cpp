// The ability side of Step Two in states that the step buttons alone do not reach: a refused
// roll with scores in place, a maximum lowered during an allocation, a roll before Step One.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "shell/startup.h"
#include "steps/ability_scores.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"

namespace qelm {
namespace {

// The spinner names in ability order. The fixture walks them to give each spinner the same range.
constexpr std::string_view kSpinners[] = {
    abilityScoresControls.strengthSpinner,     abilityScoresControls.dexteritySpinner,
    abilityScoresControls.constitutionSpinner, abilityScoresControls.intelligenceSpinner,
    abilityScoresControls.wisdomSpinner,       abilityScoresControls.charismaSpinner};

// Puts a started program at the ability part of Step Two without playing the steps before it. Each
// test drives it through the window's controls, then reads the character, the session and the
// platform's kept messages.
class AbilityScoresTest : public ::testing::Test {
protected:
    // The limits, the rolls and the Step One result are written straight into the state after
    // startProgram, so a test starts from these numbers whatever the start-up left there. The
    // adjustments give +2 to the second ability, Dexterity, and -2 to the third, Constitution.
    AbilityScoresTest() : app(platform, std::filesystem::temp_directory_path()) {
        startProgram(app);
        app.session.dmRestrictions.maxAbilityScore = 18;
        app.session.dmRestrictions.pointPool = 65;
        app.ch.abilities.rollsRemaining = 5;
        app.ch.progress.stepOneDone = 1;
        app.ch.identity.racialAdjustments = {0, 2, -2, 0, 0, 0};
        app.ui.openWindow(abilityClassWindow);
        // The range stays 0 to 18 when a test lowers maxAbilityScore, so a step above the lowered
        // maximum reaches the program's own check instead of stopping at the spinner's end.
        for (std::string_view spinner : kSpinners) app.ui.setRange(spinner, 0, 18);
    }

    // Counts every box kept since the last clear, so a test that has already caused messages
    // clears the list before it counts again.
    int messagesTitled(const std::string& title) const {
        int n = 0;
        for (const auto& m : platform.messages) n += m.title == title;
        return n;
    }

    // Declared before `app`, whose constructor takes it: members are built in this order and
    // destroyed in reverse, so the platform outlives the program using it.
    tk::HeadlessPlatform platform;
    App app;
};

// No dice radio is clicked first, so the press ends in one message and costs nothing: scores, hit
// points and the five rolls all stay.
TEST_F(AbilityScoresTest, RollWithNoMethodLeavesEveryScoreAndTheHitPoints) {
    app.ch.abilities.baseScores = {12, 13, 14, 15, 16, 17};
    app.ch.combat.hitPoints = 9;
    ASSERT_TRUE(app.ui.isEnabled(abilityScoresControls.rollButton));
    app.ui.userClick(abilityScoresControls.rollButton);
    ASSERT_EQ(messagesTitled("Select Dice Method"), 1);
    EXPECT_EQ(app.ch.abilities.baseScores, (Abilities{12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(app.ch.combat.hitPoints, 9);
    EXPECT_EQ(app.ch.abilities.rollsRemaining, 5);
    EXPECT_EQ(app.session.scoresGenerated, 0);
}

// With Step One open the roll still counts, 5 to 4, and fills base scores and totals, yet
// scoresGenerated stays 0.
TEST_F(AbilityScoresTest, RollBeforeStepOneTakesTotalsOnlyThroughTheScoreEdits) {
    app.ch.progress.stepOneDone = 0;
    // The seed makes the run repeatable. The checks below hold for any 3d6 result, so they do not
    // depend on the dice it gives.
    app.random.seed(99);
    app.ui.userClick(abilityScoresControls.threeDiceRadio);
    app.ui.userClick(abilityScoresControls.rollButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app.session.scoresGenerated, 0);
    EXPECT_EQ(app.ch.abilities.rollsRemaining, 4);
    for (int k = 1; k <= 6; ++k) {
        int base = app.ch.abilities.baseScores[k];
        EXPECT_GE(base, 3);
        EXPECT_LE(base, 18);
        // A base of 10 would give a total of 12 for Dexterity and 8 for Constitution.
        EXPECT_EQ(app.session.abilityTotals[k], base + app.ch.identity.racialAdjustments[k]);
    }
    EXPECT_EQ(app.ui.text(abilityScoresControls.abilityRollsLeftText), "4");
}

// The 12 is accepted and the 16 is over the maximum of 15, so the stored score, the final text and
// the modifier stay those of 12. Strength has no racial adjustment here, so its final text equals
// the base score.
TEST_F(AbilityScoresTest, ScoreWrittenAboveTheMaximumIsRefusedAndTheEditKeepsIt) {
    app.session.dmRestrictions.maxAbilityScore = 15;
    app.ui.setText(abilityScoresControls.strengthEdit, "12");
    app.ui.setText(abilityScoresControls.strengthEdit, "16");
    EXPECT_EQ(messagesTitled("Please reduce ability score"), 1);
    EXPECT_EQ(app.ch.abilities.baseScores.str, 12);
    EXPECT_EQ(app.ui.text(abilityScoresControls.abilityStrengthFinalText), "12");
    EXPECT_EQ(app.ui.text(abilityScoresControls.abilityStrengthModifierText), "1");
    EXPECT_EQ(app.ui.text(abilityScoresControls.strengthEdit), "16");
    // The typed score follows the edit even when the score is refused, so it can differ from the
    // base score.
    EXPECT_DOUBLE_EQ(app.work<AbilityScoresKeptWork>().typedScores[1], 16);
    // The maximum itself is allowed.
    app.ui.setText(abilityScoresControls.strengthEdit, "15");
    EXPECT_EQ(app.ch.abilities.baseScores.str, 15);
}

TEST_F(AbilityScoresTest, SpinnerStepAboveALoweredMaximumIsRefusedAndTheAccountHolds) {
    app.ui.userClick(abilityScoresControls.pointAllocationRadio);
    // Fourteen steps up from 0 cost one point each: 65 - 14 leaves 51.
    for (int k = 0; k < 14; ++k) app.ui.userSpin(abilityScoresControls.strengthSpinner, true);
    ASSERT_EQ(app.ch.abilities.baseScores.str, 14);
    ASSERT_EQ(app.ch.abilities.pointsRemaining, 51);

    app.session.dmRestrictions.maxAbilityScore = 12;  // lowered in the DM's window meanwhile
    platform.messages.clear();
    app.ui.userSpin(abilityScoresControls.strengthSpinner, true);
    EXPECT_EQ(messagesTitled("Please reduce ability score"), 1);
    EXPECT_EQ(app.ui.text(abilityScoresControls.strengthEdit), "14");
    EXPECT_EQ(app.ch.abilities.baseScores.str, 14);
    // The refused step is not charged: 14 spent and 51 left still make the pool of 65.
    EXPECT_EQ(app.work<AbilityScoresKeptWork>().pointsSpent, 14);
    EXPECT_EQ(app.ui.text(abilityScoresControls.abilityPointsLeftText), "51");

    // A score held above the new maximum may still come down, refunding its point.
    platform.messages.clear();
    // 13 is still above the maximum of 12, but a step down is not checked against it; the refund
    // takes the points left from 51 to 52.
    app.ui.userSpin(abilityScoresControls.strengthSpinner, false);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app.ch.abilities.baseScores.str, 13);
    EXPECT_EQ(app.ch.abilities.pointsRemaining, 52);
}

TEST_F(AbilityScoresTest, PoolReadAtEachStepKeepsPointsRemainingThePoolLessTheCost) {
    app.ui.userClick(abilityScoresControls.pointAllocationRadio);
    for (int k = 0; k < 5; ++k) app.ui.userSpin(abilityScoresControls.constitutionSpinner, true);
    app.session.dmRestrictions.pointPool = 6;  // a smaller pool saved in the DM's window meanwhile
    app.ui.userSpin(abilityScoresControls.intelligenceSpinner, true);
    // Five Constitution points and one for Intelligence use up the new pool: 6 - 6 is 0, where the
    // old pool would have left 59.
    EXPECT_EQ(app.ch.abilities.pointsRemaining, 0);
    app.ui.userSpin(abilityScoresControls.wisdomSpinner, true);  // the pool of 6 is spent
    EXPECT_EQ(app.ch.abilities.baseScores.wis, 0);
    EXPECT_EQ(app.ui.text(abilityScoresControls.abilityPointsLeftText), "0");
}

}  // namespace
}  // namespace qelm
