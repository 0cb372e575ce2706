#pragma once
// The handlers of Step Two's class half, the validation of "Finished Step 2" and the
// derivation of the level-one class data.

#include <optional>
#include <string_view>

#include "steps/class_data.h"
#include "app/layout.h"

namespace qelm {

WindowModule classTabsModule();

struct App;
struct CharacterState;

// Controls of the class half that handlers address.
namespace class_controls {
inline constexpr std::string_view kWindow = "abilityClassWindow";
inline constexpr std::string_view kMainWindow = "mainWindow";
inline constexpr std::string_view kDomain1 = "List424";
inline constexpr std::string_view kDomain2 = "List425";
inline constexpr std::string_view kDeityName = "EditText256";
inline constexpr std::string_view kDeityWeapons = "classClericDeityWeaponList";
inline constexpr std::string_view kBardWeapons = "List603";
inline constexpr std::string_view kMonkFeats = "List1203";
inline constexpr std::string_view kFavoredEnemy = "EditText313";
inline constexpr std::string_view kSpecialistText = "classSpecialistWizardText";
inline constexpr std::string_view kSpecializations = "List389";
inline constexpr std::string_view kOpposition1 = "List749";
inline constexpr std::string_view kOpposition2 = "List751";
inline constexpr std::string_view kSpecialize = "PushButton755";
inline constexpr std::string_view kUnspecialize = "PushButton756";
inline constexpr std::string_view kFinish = "PushButton117";
}  // namespace class_controls

// The six ability totals of the character, Strength first.
AbilityTotals abilityTotalsOf(const CharacterState& ch);

// A click on a class tab (k = 1..11 in tab order).
void chooseClass(App& app, ClassIndex k);
// A change of the alignment list of page k.
void chooseAlignment(App& app, ClassIndex k);
// A change of a domain list (slot 1 or 2).
void chooseDomain(App& app, int slot);

void List424_onClick(App& app);
void EditText256_onChange(App& app);
void List603_onChange(App& app);
void List1203_onChange(App& app);
void EditText313_onChange(App& app);
void EditText313_onClick(App& app);
void PushButton755_onClick(App& app);
void PushButton756_onClick(App& app);
void List389_onClick(App& app);
void List749_onChange(App& app);
void List751_onClick(App& app);

// "Finished Step 2".
void PushButton117_onClick(App& app);

// Whether a domain of the character is War.
bool hasWarDomain(const CharacterState& ch);
// Whether the character is a War cleric whose automatic Weapon Focus "Finished Step 2" gave to
// the deity weapon.
bool warFocusOnDeityWeapon(const CharacterState& ch);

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
inline constexpr Refusal kOppositionIsSpecialization{
    "Your opposition school cannot be the same as your specialization", "Unable to complete step"};
inline constexpr Refusal kNoMonkFeat{"You must select a Monk Bonus Feat", "Unable to complete step."};
inline constexpr Refusal kNoClass{"You have not selected a class.", "Select a Class"};
}  // namespace refusals

// Runs the tests of "Finished Step 2" in order; the first that fails gives its refusal.
// Stores the wizard's school texts and clears stepTwoDone on an incomplete character, as
// the button does; derives nothing.
std::optional<Refusal> validateStepTwo(App& app);

// Writes the level-one data of the chosen class into the character state (classCode must
// name a class).
void deriveLevelOne(App& app);

}  // namespace qelm
