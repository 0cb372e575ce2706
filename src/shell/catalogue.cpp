#include "shell/catalogue.h"

#include "app/layout.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "random/generator_window.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/about_window.h"
#include "shell/generated_preview.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "skill_language/skill_language.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_handlers.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "toolkit/kinds.h"

namespace qelm::catalogue {

namespace {
constexpr tk::Colour kHelpBlue = tk::rgb(0, 128, 192);
constexpr tk::Colour kWorksheetGrey = tk::rgb(157, 152, 142);
}  // namespace

std::span<const WindowFollower> windowFollowers() {
    static constexpr WindowFollower kFollowers[] = {
        {mainWindow, tapestryWindow},          // Step One
        {tapestryWindow, abilityClassWindow},  // Step Two
        {abilityClassWindow, skillWindow},     // Step Three
        {skillWindow, featWindow},
        {featWindow, startingMoneyWindow},  // Step Four
        {startingMoneyWindow, purchaseMenuWindow},
        {purchaseMenuWindow, weaponShopWindow},
        {weaponShopWindow, armorShopWindow},
        {armorShopWindow, equipmentShopWindow},
        {equipmentShopWindow, characterPreviewWindow},  // Step Five
        {characterPreviewWindow, previewPage2Window},
        {randomGeneratorWindow, characterPreviewWindow},
        {levelUpWindow, advancementWorksheetWindow},
    };
    return kFollowers;
}

std::span<const CatalogueEntry> windowCatalogue() {
    static const std::vector<CatalogueEntry> catalogue = {
        {{mainWindow, "Vuvidired Ozuvuva", 633, 498}, {mainWindowModule}},
        {{tapestryWindow, "Character Tapestry", 622, 531}, {tapestryModule}},
        {{helpWindow, "Help", 735, 524, kHelpBlue}, {helpModule}},
        {{abilityClassWindow, "Ability Score Generator & Class Selection", 833, 558},
         {abilityScoresModule, classTabsModule}},
        {{skillWindow, "Skill Selection", 833, 595}, {skillModule}},
        {{featWindow, "Feats", 816, 524}, {featModule}},
        {{passwordChangeWindow, "Create/Change DM Password", 330, 280}, {passwordChangeModule}},
        {{passwordEntryWindow, "Enter Password", 313, 202, palette::Window, 275, 275}, {passwordEntryModule}},
        {{weaponShopWindow, "Buy Weapons", 786, 541}, {weaponShopModule}},
        {{startingMoneyWindow, "Roll Starting Money", 400, 293}, {startingMoneyModule}},
        {{dmPreferencesWindow, "DM Preferences", 682, 397}, {dmPreferencesModule}},
        {{purchaseMenuWindow, "Purchase Menu", 385, 326}, {purchaseMenuModule}},
        {{armorShopWindow, "Buy Armor", 787, 416}, {armorShopModule}},
        {{equipmentShopWindow, "Buy Equipment", 615, 462}, {equipmentShopModule}},
        {{spellChoiceWindow, "Choose Spells", 808, 541}, {spellChoiceModule}},
        {{bonusLanguageWindow, "Choose Bonus Languages", 597, 467}, {bonusLanguageModule}},
        {{characterPreviewWindow, "Character Preview", 816, 600}, {characterPreviewModule}},
        {{randomGeneratorWindow, "Random Character Generator", 689, 329}, {randomGeneratorModule, generatedPreviewModule}},
        {{aboutWindow, "About QELM", 368, 319}, {aboutModule}},
        {{levelUpWindow, "Level Up", 234, 234}, {levelUpModule}},
        {{multiclassKickerWindow, "Multiclass Kicker", 323, 281}, {multiclassKickerModule}},
        {{advanceClassKickerWindow, "Advance Class Kicker", 305, 244}, {advanceClassKickerModule}},
        {{advancementWorksheetWindow, "Advancement Worksheet", 816, 586, kWorksheetGrey, tk::kDefaultPosition,
          tk::kDefaultPosition, true},
         {worksheetModule}},
        {{abilityIncreaseWindow, "Ability Increase", 331, 370, palette::Window, tk::kDefaultPosition,
          tk::kDefaultPosition, true},
         {abilityIncreaseModule}},
        {{previewPage2Window, "Character Preview Page 2", 766, 574}, {previewPage2Module}},
        {{skillLanguageWindow, "Skill Language Selector", 293, 370}, {skillLanguageModule}},
    };
    return catalogue;
}

std::span<const std::string_view> characterWindows() {
    // clang-format off
    static constexpr std::string_view kWindows[] = {
        tapestryWindow,      abilityClassWindow,     skillWindow,          skillLanguageWindow,
        featWindow,          bonusLanguageWindow,    startingMoneyWindow,  purchaseMenuWindow,
        weaponShopWindow,    armorShopWindow,        equipmentShopWindow,  spellChoiceWindow,
        characterPreviewWindow, previewPage2Window,  randomGeneratorWindow, levelUpWindow,
        multiclassKickerWindow, advanceClassKickerWindow, advancementWorksheetWindow, abilityIncreaseWindow,
    };
    // clang-format on
    return kWindows;
}

}  // namespace qelm::catalogue
