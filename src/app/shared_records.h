#pragma once
// The working values both roads to a character fill: a step window keeps in them what its
// player chose, and Generate! writes them as it draws the same choice, as the steps do (the
// scenario runner reads them by their fields' names after either road). Each step window's
// header includes this one; Generate! reads no step window's header.

#include <string>

#include "app/work_records.h"
#include "character/state.h"

namespace qelm {

// The ability score window and Generate!, kept for the run: the modifier of the score last
// worked out.
struct ScoreModifierWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int scratchModifier = 0;
};

// Step Two's class window, kept for the run: the class options' flags and chosen rows
// (Generate! draws the cleric's domains).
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

// The equipment shop: the item chosen in the shop's list and how many the character owns.
struct EquipmentShopWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    ItemData selectedItem;
    int itemQuantityOwned = 0;
};

}  // namespace qelm
