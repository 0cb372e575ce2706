// The ability side of Step Two's window: the seven method radios, the six score edits with
// their spinners, totals and modifiers, "Roll Ability Scores" and the point-allocation pool.

#include "steps/ability_scores.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "character/rules_records.h"
#include "rules/ability_modifier.h"
#include "steps/ability_roller.h"
#include "steps/ability_rows.h"
#include "steps/class_handlers.h"
#include "toolkit/number.h"

namespace qelm::ability_scores {

namespace {

using tk::Kind;

constexpr tk::Colour kCaptionColour = palette::Caption;
constexpr tk::Colour kValueColour = palette::ValueBox;
constexpr tk::Colour kFinalColour = tk::rgb(92, 163, 160);
constexpr tk::Colour kModifierColour = tk::rgb(67, 188, 164);
constexpr std::string_view kWindow = abilityClassWindow;

// clang-format off
constexpr ControlLayout kFixedControls[] = {
    {.kind = Kind::CText, .caption = "Roll", .x = 352, .y = 36, .w = 36, .h = 20, .background = kCaptionColour},
    {.kind = Kind::CText, .name = abilityScoresControls.abilityFinalHeading, .caption = "Final", .x = 396, .y = 36, .w = 36, .h = 20, .background = kCaptionColour,
     .hint = "Roll modified by race."},
    {.kind = Kind::CText, .caption = "Modifier", .x = 452, .y = 36, .w = 44, .h = 20, .background = kCaptionColour},
    {.kind = Kind::Group, .name = abilityScoresControls.abilityMethodGroup, .caption = "Ability Score Generation Method", .x = 512, .y = 40,
     .w = 268, .h = 160, .background = palette::Window,
     .hint = "Select a dice method for generating ability scores."},
    {.kind = Kind::LText, .caption = "Rolls Remaining:", .x = 36, .y = 52, .w = 92, .h = 20, .background = kCaptionColour},
    {.kind = Kind::LText, .name = abilityScoresControls.abilityRollsLeftText, .x = 132, .y = 52, .w = 28, .h = 20, .background = kValueColour},
    {.kind = Kind::PushButton, .name = abilityScoresControls.rollButton, .caption = "Roll Ability Scores", .x = 48, .y = 100, .w = 116, .h = 28},
    {.kind = Kind::LText, .caption = "Points Remaining:", .x = 36, .y = 156, .w = 92, .h = 20, .background = kCaptionColour},
    {.kind = Kind::LText, .name = abilityScoresControls.abilityPointsLeftText, .x = 132, .y = 156, .w = 28, .h = 20, .background = kValueColour},
    {.kind = Kind::Radio, .name = abilityScoresControls.threeDiceRadio, .caption = "3d6 Method", .parent = abilityScoresControls.abilityMethodGroup, .x = 16, .y = 16, .w = 220, .h = 20, .background = kCaptionColour},
    {.kind = Kind::Radio, .name = abilityScoresControls.fourDiceDropLowestRadio, .caption = "4d6 Drop Lowest Method", .parent = abilityScoresControls.abilityMethodGroup, .x = 16, .y = 36, .w = 220, .h = 20, .background = kCaptionColour},
    {.kind = Kind::Radio, .name = abilityScoresControls.twoDicePlusSixRadio, .caption = "2d6 + 6 Method", .parent = abilityScoresControls.abilityMethodGroup, .x = 16, .y = 56, .w = 220, .h = 20, .background = kCaptionColour},
    {.kind = Kind::Radio, .name = abilityScoresControls.fiveDiceDropHighestLowestRadio, .caption = "5d6 Drop Highest & Lowest Method", .parent = abilityScoresControls.abilityMethodGroup, .x = 16, .y = 76, .w = 220, .h = 20, .background = kCaptionColour},
    {.kind = Kind::Radio, .name = abilityScoresControls.fiveDiceDropTwoLowestRadio, .caption = "5d6 Drop 2 Lowest Method", .parent = abilityScoresControls.abilityMethodGroup, .x = 16, .y = 96, .w = 220, .h = 20, .background = kCaptionColour},
    {.kind = Kind::Radio, .name = abilityScoresControls.sixDiceThreeRandomRadio, .caption = "Useless Method (6d6 drop 3 random)", .parent = abilityScoresControls.abilityMethodGroup, .x = 16, .y = 116, .w = 220, .h = 20, .background = kCaptionColour},
    {.kind = Kind::Radio, .name = abilityScoresControls.pointAllocationRadio, .caption = "Use Point Allocation Method", .parent = abilityScoresControls.abilityMethodGroup, .x = 16, .y = 136, .w = 220, .h = 20, .background = kCaptionColour},
};
// clang-format on

constexpr int kControlsPerRow = 5;
// The fixed controls plus five per ability: 16 + 5 * 6 = 46. A control added to each row in
// makeControls needs kControlsPerRow raised with it.
constexpr std::size_t kControlCount = std::size(kFixedControls) + kControlsPerRow * kAbilityRows.size();

// The fixed controls, then per ability its caption, score edit, spinner, total and modifier.
constexpr std::array<ControlLayout, kControlCount> makeControls() {
    // Filled at compile time for kControls. Writing past the last slot therefore fails to compile,
    // but writing too few entries compiles and leaves default ones at the end.
    std::array<ControlLayout, kControlCount> all{};
    std::size_t n = 0;
    for (const ControlLayout& c : kFixedControls) all[n++] = c;
    for (const AbilityRow& row : kAbilityRows) {
        all[n++] = {
            .kind = Kind::LText, .caption = row.label, .x = 200, .y = row.y, .w = 148, .h = 20, .background = kCaptionColour};
        // ES_READONLY keeps typing out, so a score changes through its spinner or through the
        // setText calls below. The caption 0 matches cleared base scores.
        all[n++] = {.kind = Kind::EditText,
                    .name = row.edit,
                    .caption = "0",
                    .x = 352,
                    .y = row.y,
                    .w = 36,
                    .h = 20,
                    .style = tk::style::ES_NUMBER | tk::style::ES_READONLY,
                    .background = kValueColour,
                    .textLimit = 2};
        // UDS_SETBUDDYINT makes the up-down write its position into the edit named as buddy, which
        // is how a step reaches the edit's change rule. UDS_ALIGNRIGHT places it against the
        // edit's right side, so no size is given here.
        all[n++] = {.kind = Kind::UpDown,
                    .name = row.spinner,
                    .caption = row.spinner,
                    .x = 376,
                    .y = row.y,
                    .style = tk::style::UDS_SETBUDDYINT | tk::style::UDS_ALIGNRIGHT | tk::style::UDS_ARROWKEYS,
                    .buddy = row.edit};
        all[n++] = {.kind = Kind::CText,
                    .name = row.finalText,
                    .x = 404,
                    .y = row.y,
                    .w = row.finalWidth,
                    .h = 20,
                    .background = kFinalColour};
        all[n++] = {.kind = Kind::CText,
                    .name = row.modifierText,
                    .x = 460,
                    .y = row.y,
                    .w = row.modifierWidth,
                    .h = 20,
                    .background = kModifierColour};
    }
    return all;
}

constexpr auto kControls = makeControls();

void setSpinnersEnabled(App& app, bool enabled) {
    for (const AbilityRow& row : kAbilityRows) app.ui.setEnable(row.spinner, enabled);
}

// Writes the six base scores into the score edits, Strength first; each write runs that
// edit's change rule.
void showBaseScores(App& app) {
    // Callers store the six base scores first, because takeScore compares the text with the stored
    // score. With a maximum of 16, writing a 17 over a stored 10 would bring up the DM's message
    // instead of showing the score.
    for (int k = 1; k <= 6; ++k) app.ui.setText(abilityRow(k).edit, tk::formatG(app.ch.abilities.baseScores[k]));
}

void clearBaseScores(App& app) {
    for (int k = 1; k <= 6; ++k) app.ch.abilities.baseScores[k] = 0;
}

// Total and modifier of ability k from its base score, stored and shown.
void deriveAbility(App& app, int k) {
    // Reads the base score from the character, not from the edit, so a new score must be stored
    // before this is called, as takeScore does.
    int total = adjustedTotal(app.ch, k);
    app.session.abilityTotals[k] = total;
    app.session.abilityModifiers[k] = app.work<ScoreModifierWork>().scratchModifier = abilityModifier(total);
    app.ui.setText(abilityRow(k).finalText, tk::formatG(total));
    app.ui.setText(abilityRow(k).modifierText, tk::formatG(app.session.abilityModifiers[k]));
    showRecommendations(app);
}

// The score-edit change rule. The DM's maximum stops a score from being raised above it; a
// score the character already holds (a rolled one) stands, and may be lowered.
void takeScore(App& app, int k) {
    double number = app.ui.number(abilityRow(k).edit);
    app.work<AbilityScoresKeptWork>().typedScores[k] = number;
    int whole = tk::toWhole(number);
    // Both conditions must hold for a refusal. With a maximum of 16, a step from 16 to 17 is
    // refused, since 17 is above both the maximum and the stored score. A rolled 18 written back
    // over a stored 18 passes, and so does a 17 after it.
    if (number > app.session.dmRestrictions.maxAbilityScore && whole > app.ch.abilities.baseScores[k]) {
        app.ui.messageBox("Your DM will not allow you to take an ability score this high.",
                          "Please reduce ability score");
        // The refused number stays in the edit. For a spinner step, poolStep finds it different
        // from the stored score and puts the previous value back.
        return;
    }
    app.ch.abilities.baseScores[k] = whole;
    deriveAbility(app, k);
}

// The handlers take nothing but the App, so the ability number is fixed as a template argument, 3
// for Constitution's edit.
template <int K>
void scoreEditChanged(App& app) {
    takeScore(app, K);
}

// The spinner pool rule: one point of the pool per step, whichever ability moves. Returns
// false when the step was undone: a step up with the pool spent, or a step that the score
// edit refused. The account always reads the pool less the points the scores cost.
bool poolStep(App& app, int k) {
    AbilityScoresKeptWork& kept = app.work<AbilityScoresKeptWork>();
    const AbilityRow& row = abilityRow(k);
    CharacterState& ch = app.ch;
    kept.pointPoolLimit = tk::toWhole(app.session.dmRestrictions.pointPool);
    // Read from the edit, whose change rule must already have run for this step: it has either
    // stored this number as the base score or refused it.
    kept.spinnerValue = tk::toWhole(app.ui.number(row.edit));
    int& previous = kept.previousSpinnerValue[k];
    bool refused = kept.spinnerValue != ch.abilities.baseScores[k];
    // With a pool of 30 and 30 spent, a step from 14 to 15 is undone, while one from 14 to 13
    // passes and frees a point.
    bool poolSpent = kept.spinnerValue > previous && kept.pointsSpent >= kept.pointPoolLimit;
    if (refused || poolSpent) {
        // This write runs the change rule again, which stores the previous value as the base
        // score. A step the pool cannot pay for, already stored by takeScore, is so taken out of
        // the score too, and the account has not been touched yet.
        app.ui.setText(row.edit, tk::formatG(previous));
        return false;
    }
    // A call with the value unchanged charges nothing, which matters for Dexterity, whose spinner
    // runs this rule on two kinds of event.
    if (kept.spinnerValue > previous) ++kept.pointsSpent;
    if (kept.spinnerValue < previous) --kept.pointsSpent;
    ch.abilities.pointsRemaining = kept.pointPoolLimit - kept.pointsSpent;
    previous = kept.spinnerValue;
    app.ui.setText(abilityScoresControls.abilityPointsLeftText, tk::formatG(ch.abilities.pointsRemaining));
    return true;
}

template <int K>
void spinnerStepped(App& app) {
    poolStep(app, K);
}

// The Constitution spinner also drops the hit points, which "Finished Step 2" derives again.
void constitutionSpinnerStepped(App& app) {
    // An undone step returns false and leaves the hit points as they were.
    if (poolStep(app, 3)) app.ch.combat.hitPoints = 0;
}

// The dice-method radio rule, shared by the six dice radios: the roller reads which is checked.
void diceMethodChosen(App& app) {
    // With one roll left or none, choosing another method keeps the scores, and the same ones are
    // written back below. With two or more left they go to 0.
    if (app.ch.abilities.rollsRemaining > 1) clearBaseScores(app);
    setSpinnersEnabled(app, false);
    app.ui.setEnable(abilityScoresControls.rollButton, true);
    // Only the reading is blanked. The points spent and the previous spinner values stay until
    // resetPointAccount clears them.
    app.ui.setText(abilityScoresControls.abilityPointsLeftText, "");
    showBaseScores(app);
}

// Gives the first checked radio in table order. Point allocation has no entry in kDiceMethods, so
// with that radio chosen, or none, the result is null and the caller must test for it. A pointer
// returned here stays valid, as the table has static storage.
const DiceMethod* checkedMethod(const App& app) {
    for (const DiceMethod& method : kDiceMethods)
        if (app.ui.isChecked(method.radio)) return &method;
    return nullptr;
}

// Rolls all six scores and spends one roll. Both refusals come before anything is changed, so
// neither a missing method nor an exhausted count costs a roll or the hit points.
void rollAbilityScores(App& app) {
    CharacterState& ch = app.ch;
    if (ch.abilities.rollsRemaining < 1) {
        app.ui.messageBox("You have no rolls remaining.\nYou must keep these scores.", "No rolls remaining");
        return;
    }
    const DiceMethod* method = checkedMethod(app);
    if (method == nullptr) {
        app.ui.messageBox("Please select a dice method before generating ability scores.", "Select Dice Method");
        return;
    }
    ch.combat.hitPoints = 0;
    --ch.abilities.rollsRemaining;
    std::array<int, 6> scores = rollAbilities(
        *method, [&app](int n) { return app.random.draw(n); },
        [&app](int count, int sides) { app.random.discard(count, sides); });
    // The array counts from 0, the ability tables from 1. Storing comes before showBaseScores, so
    // the DM's maximum does not refuse a high roll.
    for (int k = 1; k <= 6; ++k) ch.abilities.baseScores[k] = scores[static_cast<std::size_t>(k - 1)];
    if (ch.progress.stepOneDone == 1) {
        for (int k = 1; k <= 6; ++k) {
            app.session.abilityTotals[k] = adjustedTotal(ch, k);
            app.ui.setText(abilityRow(k).finalText, tk::formatG(app.session.abilityTotals[k]));
        }
        app.session.scoresGenerated = 1;
    }
    // These use the totals as stored, which the block above renews only when step one is done.
    // showBaseScores then derives totals and modifiers once more from the new base scores, through
    // the change rules, and the last loop shows the result.
    for (int k = 1; k <= 6; ++k)
        app.session.abilityModifiers[k] = app.work<ScoreModifierWork>().scratchModifier =
            abilityModifier(app.session.abilityTotals[k]);
    showBaseScores(app);
    for (int k = 1; k <= 6; ++k)
        app.ui.setText(abilityRow(k).modifierText, tk::formatG(app.session.abilityModifiers[k]));
    app.ui.setText(abilityScoresControls.abilityRollsLeftText, tk::formatG(ch.abilities.rollsRemaining));
    showRecommendations(app);
    app.ui.refreshWindow(kWindow);
}

// The number in a handler's template argument must match the control's ability, since nothing else
// ties the two together.
constexpr HandlerBinding kHandlers[] = {
    {abilityScoresControls.threeDiceRadio, tk::Event::Click, diceMethodChosen},
    {abilityScoresControls.strengthEdit, tk::Event::Change, scoreEditChanged<1>},
    {abilityScoresControls.strengthSpinner, tk::Event::Generic, spinnerStepped<1>},
    {abilityScoresControls.fourDiceDropLowestRadio, tk::Event::Click, diceMethodChosen},
    {abilityScoresControls.dexterityEdit, tk::Event::Change, scoreEditChanged<2>},
    {abilityScoresControls.dexteritySpinner, tk::Event::Generic, spinnerStepped<2>},
    {abilityScoresControls.dexteritySpinner, tk::Event::Mouse, spinnerStepped<2>},
    {abilityScoresControls.twoDicePlusSixRadio, tk::Event::Click, diceMethodChosen},
    {abilityScoresControls.rollButton, tk::Event::Click, rollAbilityScores},
    {abilityScoresControls.constitutionEdit, tk::Event::Change, scoreEditChanged<3>},
    {abilityScoresControls.constitutionSpinner, tk::Event::Generic, constitutionSpinnerStepped},
    {abilityScoresControls.fiveDiceDropHighestLowestRadio, tk::Event::Click, diceMethodChosen},
    {abilityScoresControls.intelligenceEdit, tk::Event::Change, scoreEditChanged<4>},
    {abilityScoresControls.intelligenceSpinner, tk::Event::Generic, spinnerStepped<4>},
    {abilityScoresControls.fiveDiceDropTwoLowestRadio, tk::Event::Click, diceMethodChosen},
    {abilityScoresControls.wisdomEdit, tk::Event::Change, scoreEditChanged<5>},
    {abilityScoresControls.wisdomSpinner, tk::Event::Generic, spinnerStepped<5>},
    {abilityScoresControls.sixDiceThreeRandomRadio, tk::Event::Click, diceMethodChosen},
    {abilityScoresControls.pointAllocationRadio, tk::Event::Click, usePointAllocation},
    {abilityScoresControls.charismaEdit, tk::Event::Change, scoreEditChanged<6>},
    {abilityScoresControls.charismaSpinner, tk::Event::Generic, spinnerStepped<6>},
};

}  // namespace

// Leaves the scores alone, so the caller must see that they are zeroed as well. With a previous
// value of 0 beside a score of 12, a step down to 11 would read as a step up and cost a point.
void resetPointAccount(App& app) {
    AbilityScoresKeptWork& kept = app.work<AbilityScoresKeptWork>();
    kept.pointsSpent = 0;
    for (int k = 1; k <= 6; ++k) kept.previousSpinnerValue[k] = 0;
    app.ch.abilities.pointsRemaining = tk::toWhole(app.session.dmRestrictions.pointPool);
}

void usePointAllocation(App& app) {
    resetPointAccount(app);
    clearBaseScores(app);
    app.session.scoresGenerated = 1;
    setSpinnersEnabled(app, true);
    // Rolling stays off until a dice radio is chosen, whose rule turns the button on again and the
    // spinners off.
    app.ui.setEnable(abilityScoresControls.rollButton, false);
    app.ui.setText(abilityScoresControls.abilityPointsLeftText, tk::formatG(app.ch.abilities.pointsRemaining));
    showBaseScores(app);
    for (const AbilityRow& row : kAbilityRows) app.ui.setEnable(row.edit, true);
    showBaseScores(app);
}

// Returns a copy, so a caller can take it before the scores are cleared and hand it to
// keepRolledScores afterwards.
HeldScores heldScores(const App& app) {
    HeldScores held{};
    for (int k = 1; k <= 6; ++k) held[static_cast<std::size_t>(k - 1)] = app.ch.abilities.baseScores[k];
    return held;
}

void keepRolledScores(App& app, const HeldScores& held) {
    // A single score other than 0 is enough to restore all six, including those at 0.
    if (std::all_of(held.begin(), held.end(), [](int score) { return score == 0; })) return;
    // Held before the edits change, so that a rolled score above the DM's maximum stands.
    for (int k = 1; k <= 6; ++k) app.ch.abilities.baseScores[k] = held[static_cast<std::size_t>(k - 1)];
    // The change rules run by these writes bring back the totals and modifiers, which HeldScores
    // does not carry.
    showBaseScores(app);
}

WindowModule abilityScoresModule() {
    return {kControls, nullptr, kHandlers, namesOf<abilityScoresControls>(Naming::every)};
}

}  // namespace qelm::ability_scores
