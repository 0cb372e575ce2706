#pragma once
// The step windows' working values: the row chosen in a list and what it shows, numbers as
// last typed. Those of one character go with New Character; those the next character inherits
// (the Step One and Two numbers, the class options' rows, the shops' last names and numbers)
// are kept for the run. Generate! fills the same records as the steps do.

#include <string>

#include "app/work_records.h"
#include "character/state.h"
#include "common/table.h"

namespace qelm {

// The step windows' working values for one character.
struct StepsWork {
    static constexpr Lifetime lifetime = Lifetime::character;

    // Step One and Step Two
    int apparentAge = 0;
    int classChosen = 0;
    int alignmentChosen = 0;

    // Step Three: the skill, feat and spell chosen in a list
    std::string selectedSkillName;
    std::string selectedSkillKeyAbility = "   ";
    int selectedFeatCode = 0;
    std::string selectedFeatName;
    std::string selectedSpellName;
    int selectedSpellLevel = 0;
    std::string selectedSpellSchool;
    std::string selectedSpellAllowed;  // "Yes" or "No"

    // Step Four: the weapon, armour and item chosen in a shop's list
    WeaponData selectedWeapon = startSelectedWeapon();  // the weapon chosen in the shop's list until it is bought
    SlotNameCompare slotNameCompare;
    ArmorPiece selectedArmor;
    ItemData selectedItem;
    int itemQuantityOwned = 0;
};

// The step windows' working values the next character inherits.
struct StepsKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;

    // Step One and Step Two
    int enteredAge = 0;
    int spinnerValue = 0;
    Abilities previousSpinnerValue;
    Table1<double, 6> typedScores;  // the number last read from each score box, in ability order
    int pointPoolLimit = 0;
    int pointsSpent = 0;
    int scratchModifier = 0;
    int classOption1Chosen = 0, classOption2Chosen = 0, classOption3Chosen = 0;
    int domain1Index = 0, domain2Index = 0;
    int opposition1Index = 0, opposition2Index = 0;
    int specializationIndex = 0;

    // Step Three
    int selectedSkillClassFlag = 0;
    int featRequirementsMet = 0;

    // Step Four
    std::string selectedWeaponName = std::string(41, ' ');
    std::string selectedArmorName;
    int sellQuantity = 0;
    int silverInCopper = 0;
    int goldInItemCurrency = 0;
};

}  // namespace qelm
