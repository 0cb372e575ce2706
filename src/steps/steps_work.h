#pragma once
// The step windows' working values, a record per window: the row chosen in a list and what it
// shows, numbers as last typed. Those of one character go with New Character; those the next
// character inherits (the Step One and Two numbers, the class options' rows, the shops' last
// names and numbers) are kept for the run, each window's in a record of its own beside them.
// Generate! fills the same records as the steps do.

#include <string>

#include "app/work_records.h"
#include "character/state.h"
#include "common/table.h"

namespace qelm {

// Step One's character window: the apparent age as last typed, and whether it was opened.
struct TapestryWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    int apparentAge = 0;
    int tapestryOpened = 0;  // 1 once Step One was begun for this character: a later opening takes it up again
};

// Step One's character window, kept for the run: the age read when a race is chosen.
struct TapestryKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int enteredAge = 0;
};

// The ability score window, kept for the run: the spinner, the typed scores and the point pool.
struct AbilityScoresKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int spinnerValue = 0;
    Abilities previousSpinnerValue;
    Table1<double, 6> typedScores;  // the number last read from each score box, in ability order
    int pointPoolLimit = 0;
    int pointsSpent = 0;
    int scratchModifier = 0;
};

// Step Two's class window: whether a class and an alignment were chosen.
struct ClassStepWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    int classChosen = 0;
    int alignmentChosen = 0;
    int windowOpened = 0;  // 1 once Step Two was begun for this character: a later opening takes it up again
};

// Step Two's class window, kept for the run: the class options' flags and chosen rows.
struct ClassOptionsKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int classOption1Chosen = 0, classOption2Chosen = 0, classOption3Chosen = 0;
    int domain1Index = 0, domain2Index = 0;
    int opposition1Index = 0, opposition2Index = 0;
    int specializationIndex = 0;
};

// The skill window: the skill chosen in the list.
struct SkillWindowWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    std::string selectedSkillName;
    std::string selectedSkillKeyAbility = "   ";
};

// The skill window, kept for the run: whether the chosen skill is a class skill (1) or not (2).
struct SkillWindowKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int selectedSkillClassFlag = 0;
};

// The feat window: the feat chosen in the list.
struct FeatWindowWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    int selectedFeatCode = 0;
    std::string selectedFeatName;
};

// The feat window, kept for the run: whether the chosen feat's requirements are met.
struct FeatWindowKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int featRequirementsMet = 0;
};

// The spell window: the spell chosen in the list.
struct SpellChoiceWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    std::string selectedSpellName;
    int selectedSpellLevel = 0;
    std::string selectedSpellSchool;
    std::string selectedSpellAllowed;  // "Yes" or "No"
};

// The weapon shop: the weapon chosen in the shop's list until it is bought.
struct WeaponShopWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    WeaponData selectedWeapon = startSelectedWeapon();
};

// The weapon shop, kept for the run: the name chosen in the list of bought weapons.
struct WeaponShopKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    std::string selectedWeaponName = std::string(41, ' ');
};

// The armour shop: the piece chosen in the shop's list.
struct ArmorShopWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    ArmorPiece selectedArmor;
};

// The armour shop, kept for the run: the name chosen in the list of bought pieces.
struct ArmorShopKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    std::string selectedArmorName;
};

// The weapon and armour shops: a chosen bought name compared with the slots' names.
struct BoughtSlotWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    SlotNameCompare slotNameCompare;
};

// The equipment shop: the item chosen in the shop's list and how many the character owns.
struct EquipmentShopWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    ItemData selectedItem;
    int itemQuantityOwned = 0;
};

// The equipment shop, kept for the run: the number to sell and the purse in the item's currency.
struct EquipmentShopKeptWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int sellQuantity = 0;
    int silverInCopper = 0;
    int goldInItemCurrency = 0;
};

}  // namespace qelm
