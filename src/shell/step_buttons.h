#pragma once
// The main window's step buttons and "Create Random": they keep the steps in order, read the
// DM restrictions again and prepare the window of the step they begin.

#include <string>
#include <string_view>
#include <vector>

namespace qelm {

struct App;

namespace step_buttons {
void beginStepOne(App& app);         // Step One
void stepOneKeyPressed(App& app);    // a key on Step One: Space and Enter click it
void beginStepTwo(App& app);         // Step Two
void beginStepThree(App& app);       // Step Three
void beginStepFour(App& app);        // Step Four
void openRandomGenerator(App& app);  // Create Random

// A window closed by its close box: when it was the last open window of a step not yet
// finished, the step's button is enabled again and takes the main window's keyboard focus, so
// the player can take the step up again.
void stepWindowClosedByUser(App& app, std::string_view window);

// The race list of Step One: the races in table order, the optional ones ("Other") only when the
// DM allows them.
std::vector<std::string> raceRows(int allowOptionalRaces);
}  // namespace step_buttons
using step_buttons::beginStepOne, step_buttons::stepOneKeyPressed, step_buttons::beginStepTwo,
    step_buttons::beginStepThree, step_buttons::beginStepFour, step_buttons::openRandomGenerator,
    step_buttons::stepWindowClosedByUser, step_buttons::raceRows;

}  // namespace qelm
