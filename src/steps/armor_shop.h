#pragma once
// The Buy Armor window as the Purchase Menu opens it.

#include <string>
#include <string_view>

#include "app/layout.h"
#include "app/work_records.h"
#include "character/state.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view armorShopWindow = "armorShopWindow";

// The Buy Armor window's controls, by what they do.
struct ArmorShopControls {
    std::string_view armorMoneyGroup = "armorMoneyGroup";
    std::string_view armorGoldText = "armorGoldText";
    std::string_view armorSilverText = "armorSilverText";
    std::string_view armorCopperText = "armorCopperText";
    std::string_view armorCategoryList = "List621";
    std::string_view armorList = "List620";
    std::string_view purchasedArmorList = "List622";
    std::string_view armorPrimaryArmorText = "armorPrimaryArmorText";
    std::string_view buyButton = "PushButton625";
    std::string_view armorPrimaryShieldText = "armorPrimaryShieldText";
    std::string_view sellButton = "PushButton626";
    std::string_view armorTotalAcText = "armorTotalAcText";
    std::string_view equipAsPrimaryButton = "PushButton627";
    std::string_view armorNameText = "armorNameText";
    std::string_view armorBonusText = "armorBonusText";
    std::string_view armorMaxDexText = "armorMaxDexText";
    std::string_view armorCheckPenaltyText = "armorCheckPenaltyText";
    std::string_view armorSpellFailureText = "armorSpellFailureText";
    std::string_view armorWeightText = "armorWeightText";
    std::string_view finishedButton = "PushButton659";
    std::string_view armorProficientText = "armorProficientText";
};
inline constexpr ArmorShopControls armorShopControls{};

struct App;
struct CharacterState;

namespace armor_shop {
WindowModule armorShopModule();

// Chooses the piece (category, position) into `piece` (the shop's `selectedArmor`): its name becomes four blanks
// and its proficiency 99 (not applicable) first; a piece of the armour table then fills the
// record, with proficiency 1 or 0 from the character's armour proficiency flags (extras keep
// 99); a place outside the table leaves the other fields as the previous choice left them.
void chooseArmor(ArmorPiece& piece, const CharacterState& ch, int category, int position);

// "Yes" for proficiency 1, "No" for 0, "NA" for anything else.
std::string_view proficiencyText(int isProficient);

// "Buy Armor" of the Purchase Menu: opens the shop and shows the money; for a later character
// of the run it blanks the primary pieces and the total, empties the armour list and lists
// the pieces the character owns afresh.
void openArmorShop(App& app);
}  // namespace armor_shop
using armor_shop::armorShopModule, armor_shop::chooseArmor, armor_shop::proficiencyText, armor_shop::openArmorShop;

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

}  // namespace qelm
