#pragma once
// Character Preview Page 2: armour, equipment, languages and spells, and the character's
// profile typed or drawn here.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view previewPage2Window = "previewPage2Window";

// Character Preview Page 2's controls, by what they do.
struct PreviewPage2Controls {
    std::string_view armor1NameText = "page2Armor1NameText";
    std::string_view armor1BonusText = "page2Armor1BonusText";
    std::string_view heightBox = "EditText1242";
    std::string_view armor2NameText = "page2Armor2NameText";
    std::string_view armor2BonusText = "page2Armor2BonusText";
    std::string_view weightBox = "EditText1243";
    std::string_view armor3NameText = "page2Armor3NameText";
    std::string_view armor3BonusText = "page2Armor3BonusText";
    std::string_view hairBox = "EditText1244";
    std::string_view eyesBox = "EditText1245";
    std::string_view maleRadio = "Radio1248";
    std::string_view femaleRadio = "Radio1249";
    std::string_view randomCharacteristicButton = "PushButton1266";
    std::string_view equipmentList = "page2EquipmentList";
    std::string_view unusualCharacteristicBox = "MleText1254";
    std::string_view descriptionBox = "MleText1260";
    std::string_view languageList = "page2LanguageList";
    std::string_view spellList = "page2SpellList";
    std::string_view portraitButton = "page2PortraitButton";
    std::string_view closeButton = "PushButton1255";
};
inline constexpr PreviewPage2Controls previewPage2Controls{};

struct App;

namespace preview_page2 {
WindowModule previewPage2Module();

void openPageTwo(App& app);                   // "Page 2     >>>" on the Character Preview: opens and fills the page
void recordHeight(App& app);                  // height
void recordWeight(App& app);                  // weight
void recordHairColour(App& app);              // hair colour
void recordEyeColour(App& app);               // eye colour
void chooseMale(App& app);                    // Male
void chooseFemale(App& app);                  // Female
void generateRandomCharacteristic(App& app);  // "Generate Random Characteristic"
void recordUnusualCharacteristic(App& app);   // unusual characteristic
void recordDescription(App& app);             // description
void closePageTwo(App& app);                  // "Close"
}  // namespace preview_page2
using preview_page2::previewPage2Module, preview_page2::openPageTwo, preview_page2::recordHeight,
    preview_page2::recordWeight, preview_page2::recordHairColour, preview_page2::recordEyeColour,
    preview_page2::chooseMale, preview_page2::chooseFemale, preview_page2::generateRandomCharacteristic,
    preview_page2::recordUnusualCharacteristic, preview_page2::recordDescription, preview_page2::closePageTwo;

}  // namespace qelm
