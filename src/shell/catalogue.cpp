/*
 * Keeps one table that ties each window's name, title and size to the modules that fill it, its
 * role towards the character and the window that follows it. windowCatalogue builds the table once
 * and hands out a view of it. characterWindows goes through that view once and keeps the names
 * whose role passes worksOnCharacter, in table order. startNewCharacter walks that second list to
 * close and restore windows, so the role given in a row decides whether New Character touches the
 * window.
 */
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
// Background for the Help row alone, given as the fifth value of its window entry.
constexpr tk::Colour kHelpBlue = tk::rgb(0, 128, 192);
// Background for the Advancement Worksheet row alone.
constexpr tk::Colour kWorksheetGrey = tk::rgb(157, 152, 142);
}  // namespace

// Returns a view, not a copy. It stays valid because the table is a static that is never changed
// after the first call builds it.
std::span<const CatalogueEntry> windowCatalogue() {
    using enum WindowRole;
    // Row order is construction order and differs from the order of followers. The weapon shop
    // stands above the starting money row, yet the followers run from feats to starting money,
    // purchase menu, weapon shop, armor shop, equipment shop, Character Preview and its second
    // page. The values inside a window entry are positional, so a row that sets a later one must
    // also spell out those before it, as password entry does with palette::Window. Modules are
    // named here without being called; where a row has two, both serve the same window.
    static const std::vector<CatalogueEntry> catalogue = {
        {.window = {mainWindow, "Vuvidired Ozuvuva", 633, 498},
         .modules = {mainWindowModule},
         .role = noCharacter,
         .follower = tapestryWindow},
        {.window = {tapestryWindow, "Character Tapestry", 622, 531},
         .modules = {tapestryModule},
         .role = stepOne,
         .follower = abilityClassWindow},
        {.window = {helpWindow, "Help", 735, 524, kHelpBlue}, .modules = {helpModule}, .role = noCharacter},
        {.window = {abilityClassWindow, "Ability Score Generator & Class Selection", 833, 558},
         .modules = {abilityScoresModule, classTabsModule},
         .role = stepTwo,
         .follower = skillWindow},
        {.window = {skillWindow, "Skill Selection", 833, 595},
         .modules = {skillModule},
         .role = stepThree,
         .follower = featWindow},
        {.window = {featWindow, "Feats", 816, 524},
         .modules = {featModule},
         .role = stepThree,
         .follower = startingMoneyWindow},
        {.window = {passwordChangeWindow, "Create/Change DM Password", 330, 280},
         .modules = {passwordChangeModule},
         .role = noCharacter},
        {.window = {passwordEntryWindow, "Enter Password", 313, 202, palette::Window, 275, 275},
         .modules = {passwordEntryModule},
         .role = noCharacter},
        {.window = {weaponShopWindow, "Buy Weapons", 786, 541},
         .modules = {weaponShopModule},
         .role = stepFour,
         .follower = armorShopWindow},
        {.window = {startingMoneyWindow, "Roll Starting Money", 400, 293},
         .modules = {startingMoneyModule},
         .role = stepFour,
         .follower = purchaseMenuWindow},
        {.window = {dmPreferencesWindow, "DM Preferences", 682, 397}, .modules = {dmPreferencesModule}, .role = noCharacter},
        {.window = {purchaseMenuWindow, "Purchase Menu", 385, 326},
         .modules = {purchaseMenuModule},
         .role = stepFour,
         .follower = weaponShopWindow},
        {.window = {armorShopWindow, "Buy Armor", 787, 416},
         .modules = {armorShopModule},
         .role = stepFour,
         .follower = equipmentShopWindow},
        {.window = {equipmentShopWindow, "Buy Equipment", 615, 462},
         .modules = {equipmentShopModule},
         .role = stepFour,
         .follower = characterPreviewWindow},
        {.window = {spellChoiceWindow, "Choose Spells", 808, 541}, .modules = {spellChoiceModule}, .role = stepFour},
        {.window = {bonusLanguageWindow, "Choose Bonus Languages", 597, 467},
         .modules = {bonusLanguageModule},
         .role = stepThreeLanguages},
        {.window = {characterPreviewWindow, "Character Preview", 816, 600},
         .modules = {characterPreviewModule},
         .role = character,
         .follower = previewPage2Window},
        {.window = {randomGeneratorWindow, "Random Character Generator", 689, 329},
         .modules = {randomGeneratorModule, generatedPreviewModule},
         .role = character,
         .follower = characterPreviewWindow},
        {.window = {aboutWindow, "About QELM", 368, 319}, .modules = {aboutModule}, .role = noCharacter},
        {.window = {levelUpWindow, "Level Up", 234, 234},
         .modules = {levelUpModule},
         .role = character,
         .follower = advancementWorksheetWindow},
        {.window = {multiclassKickerWindow, "Multiclass Kicker", 323, 281},
         .modules = {multiclassKickerModule},
         .role = character},
        {.window = {advanceClassKickerWindow, "Advance Class Kicker", 305, 244},
         .modules = {advanceClassKickerModule},
         .role = character},
        {.window = {advancementWorksheetWindow, "Advancement Worksheet", 816, 586, kWorksheetGrey, tk::kDefaultPosition,
                    tk::kDefaultPosition, true},
         .modules = {worksheetModule},
         .role = character},
        {.window = {abilityIncreaseWindow, "Ability Increase", 331, 370, palette::Window, tk::kDefaultPosition,
                    tk::kDefaultPosition, true},
         .modules = {abilityIncreaseModule},
         .role = character},
        {.window = {previewPage2Window, "Character Preview Page 2", 766, 574},
         .modules = {previewPage2Module},
         .role = character},
        {.window = {skillLanguageWindow, "Skill Language Selector", 293, 370},
         .modules = {skillLanguageModule},
         .role = character},
    };
    return catalogue;
}

// The names come from the roles, so a new row joins or stays out by its role, with no second list
// to keep in step. Of the 26 rows, six are marked noCharacter, which leaves 20 names.
std::span<const std::string_view> characterWindows() {
    // The lambda runs on the first call only. It completes the catalogue before this list is
    // complete, so at program end the catalogue is destroyed after the names taken from it.
    static const std::vector<std::string_view> windows = [] {
        std::vector<std::string_view> names;
        for (const CatalogueEntry& entry : windowCatalogue())
            if (worksOnCharacter(entry.role.value)) names.push_back(entry.window.name);
        return names;
    }();
    // As with the catalogue, callers get a view of a static list and must not expect it to change
    // while the program runs.
    return windows;
}

}  // namespace qelm::catalogue
