#pragma once
// The handlers of Step Two's class half, the validation of "Finished Step 2" and the
// derivation of the level-one class data.

#include <optional>
#include <string_view>

#include "app/layout.h"
#include "app/shared_records.h"
#include "character/state.h"
#include "steps/class_data.h"
#include "steps/class_tabs_controls.h"

namespace qelm {

// Step Two's class controls, by the short name the class sources use.
inline constexpr const ClassTabsControls& cc = classTabsControls;

struct App;
struct CharacterState;
struct Session;

namespace class_tabs {
WindowModule classTabsModule();

// The six ability totals of the character, Strength first.
AbilityTotals abilityTotalsOf(const Session& session);

// A click on a class tab (k = 1 up, in tab order).
void chooseClass(App& app, ClassIndex k);
// The totals changed (a roll, a score, a new character): each page that shows a recommendation
// shows the one for the totals as they are now, none while no scores exist.
void showRecommendations(App& app);
// A change of the alignment list of page k.
void chooseAlignment(App& app, ClassIndex k);
}  // namespace class_tabs
using class_tabs::classTabsModule, class_tabs::abilityTotalsOf, class_tabs::chooseClass,
    class_tabs::showRecommendations, class_tabs::chooseAlignment;

namespace class_options {
// A change of a domain list (slot 1 or 2).
void chooseDomain(App& app, int slot);

void refreshAfterDomainClick(App& app);
void storeDeityName(App& app);
void chooseBardBonusWeapon(App& app);
void chooseMonkBonusFeat(App& app);
void storeFavoredEnemy(App& app);
void markRangerOptionsChosen(App& app);
void specializeWizard(App& app);
void unspecializeWizard(App& app);
void chooseSpecialization(App& app);
void chooseFirstOpposition(App& app);
void chooseSecondOpposition(App& app);
}  // namespace class_options
using class_options::chooseDomain, class_options::refreshAfterDomainClick, class_options::storeDeityName,
    class_options::chooseBardBonusWeapon, class_options::chooseMonkBonusFeat, class_options::storeFavoredEnemy,
    class_options::markRangerOptionsChosen, class_options::specializeWizard, class_options::unspecializeWizard,
    class_options::chooseSpecialization, class_options::chooseFirstOpposition, class_options::chooseSecondOpposition;

// A refusal of "Finished Step 2": its text and title.
struct Refusal {
    std::string_view text;
    std::string_view title;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

namespace refusals {
inline constexpr Refusal kDuplicateDomains{"You have duplicate domains! Please select different domains.",
                                           "Duplicate Domains"};
inline constexpr Refusal kScoreBelowOne{
    "You cannot have an ability score lower than one.\nPlease change ability scores to respect this rule.",
    "Unable to complete step"};
inline constexpr Refusal kIncomplete{"You have not completed all fields.", "Unable to finish step"};
inline constexpr Refusal kTwoOppositions{"You must select two opposition schools", "Unable to complete step"};
inline constexpr Refusal kNoSpecialization{"You must select a specialization school or unspecialize",
                                           "Unable to complete step"};
inline constexpr Refusal kSameOppositions{"You must have different opposition schools", "Unable to complete step"};
inline constexpr Refusal kOppositionIsSpecialization{"Your opposition school cannot be the same as your specialization",
                                                     "Unable to complete step"};
inline constexpr Refusal kNoMonkFeat{"You must select a Monk Bonus Feat", "Unable to complete step."};
inline constexpr Refusal kNoClass{"You have not selected a class.", "Select a Class"};
}  // namespace refusals

namespace class_finish {
// "Finished Step 2".
void finishStepTwo(App& app);

// Whether the character is a War cleric whose automatic Weapon Focus "Finished Step 2" gave to
// the deity weapon.
bool warFocusOnDeityWeapon(const CharacterState& ch);

// Runs the tests of "Finished Step 2" in order; the first that fails gives its refusal.
// Stores the wizard's school texts and clears stepTwoDone on an incomplete character, as
// the button does; derives nothing.
std::optional<Refusal> validateStepTwo(App& app);

// Writes the level-one data of the chosen class into the character state (classCode must
// name a class).
void deriveLevelOne(App& app);
}  // namespace class_finish
using class_finish::finishStepTwo, class_finish::warFocusOnDeityWeapon, class_finish::validateStepTwo,
    class_finish::deriveLevelOne;

// Step Two's class window: whether a class and an alignment were chosen.
struct ClassStepWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    int classChosen = 0;
    int alignmentChosen = 0;
    int windowOpened = 0;  // 1 once Step Two was begun for this character: a later opening takes it up again
};

}  // namespace qelm
