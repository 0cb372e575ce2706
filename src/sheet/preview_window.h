/*
 * Holds the names under which the Character Preview's controls are created, bound to handlers and
 * read, and declares the window's module and handlers. One constant object carries the names, so
 * the layout, the handler table and the handlers in preview_window.cpp share the same strings. The
 * skill and weapon cells are not among them, because their names are built from row numbers in
 * that file. The using declarations at the end let callers in qelm name the functions without the
 * inner namespace.
 */
#pragma once
// Handlers of the Character Preview window's own controls.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The face of the headings on both pages of the character preview.
inline constexpr FontLayout kPreviewHeadingFont{"Arial", 10, tk::attr::Bold | tk::attr::Underline};

// The window's name.
inline constexpr std::string_view characterPreviewWindow = "characterPreviewWindow";

// The Character Preview window's controls, by what they do.
struct CharacterPreviewControls {
    std::string_view characterMenu = "previewCharacterMenu";
    // Disabled by the window's set-up step through this name, not by a flag in its layout entry.
    std::string_view levelUpItem = "MenuItem_1713";
    std::string_view formatSheetItem = "MenuItem_1705";
    std::string_view printSheetItem = "MenuItem_1706";
    std::string_view printWithFontsItem = "MenuItem_1715";
    std::string_view closeItem = "MenuItem_1704";
    std::string_view raceText = "previewRaceText";
    // The one editable box in this window's layout; its Change event runs renameCharacter.
    std::string_view nameBox = "EditText1211";
    std::string_view classText = "previewClassText";
    std::string_view alignmentText = "previewAlignmentText";
    std::string_view specialtyText = "previewSpecialtyText";
    std::string_view ageText = "previewAgeText";
    std::string_view levelText = "previewLevelText";
    // Each ability has a score and a modifier cell, laid out side by side on one line.
    std::string_view strengthScoreText = "previewStrengthScoreText";
    std::string_view strengthModifierText = "previewStrengthModifierText";
    std::string_view dexterityScoreText = "previewDexterityScoreText";
    std::string_view dexterityModifierText = "previewDexterityModifierText";
    std::string_view constitutionScoreText = "previewConstitutionScoreText";
    std::string_view constitutionModifierText = "previewConstitutionModifierText";
    std::string_view intelligenceScoreText = "previewIntelligenceScoreText";
    std::string_view intelligenceModifierText = "previewIntelligenceModifierText";
    std::string_view wisdomScoreText = "previewWisdomScoreText";
    std::string_view wisdomModifierText = "previewWisdomModifierText";
    std::string_view charismaScoreText = "previewCharismaScoreText";
    std::string_view charismaModifierText = "previewCharismaModifierText";
    std::string_view hitPointsText = "previewHitPointsText";
    std::string_view armorClassText = "previewArmorClassText";
    std::string_view initiativeText = "previewInitiativeText";
    std::string_view baseAttackText = "previewBaseAttackText";
    std::string_view fortitudeText = "previewFortitudeText";
    std::string_view reflexText = "previewReflexText";
    std::string_view willText = "previewWillText";
    std::string_view featList = "previewFeatList";
    std::string_view pageTwoButton = "PushButton1212";
};
// Being inline, this is a single object shared by every source file that includes the header.
inline constexpr CharacterPreviewControls characterPreviewControls{};

// A forward declaration is enough here, since the handlers take App by reference.
struct App;

namespace preview_window {
WindowModule characterPreviewModule();

void levelUpItemDoesNothing(App& app);  // "Level Up Character": created disabled, does nothing
void closePreview(App& app);            // "Close Window"
void renameCharacter(App& app);         // the name box renames the character
}  // namespace preview_window
using preview_window::characterPreviewModule, preview_window::levelUpItemDoesNothing, preview_window::closePreview,
    preview_window::renameCharacter;

}  // namespace qelm
