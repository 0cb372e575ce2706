// The one check of the lists as shipped. Every other test walks the identity rows, the rules
// rows and the window catalogue, so that a race, a class or a window added changes this test
// and no other: its name in the list here, at its place.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "race_class_names.h"
#include "rules/class_table.h"
#include "rules/races.h"
#include "shell/catalogue.h"
#include "shell/startup.h"
#include "steps/class_data.h"
#include "support/headless_platform.h"

namespace qelm {
namespace {

// The game's races in the race drop-down's order, its classes in the class tabs' order and in
// the level-up worksheet's, the program's windows in the catalogue's order, and the handlers it
// registers: each class page adds its tab's click and, where it has one, its alignment list's
// change, and the rest of the program its handlers on their controls, counted here.
TEST(ShippedLists, TheGamesRacesAndClassesAndTheProgramsWindowsAndHandlers) {
    std::vector<std::string_view> races, classes, worksheet(kWorksheetClassOrder.begin(), kWorksheetClassOrder.end());
    for (const RaceRow& row : kRaceRows) races.push_back(row.name);
    for (const ClassRow& c : kClassRows) classes.push_back(c.name);
    EXPECT_EQ(races, (std::vector<std::string_view>{"Human", "Elf", "Half Elf", "Gnome", "Halfling", "Dwarf",
                                                    "Half Orc", "Other"}));
    EXPECT_EQ(classes, (std::vector<std::string_view>{"Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk",
                                                      "Paladin", "Ranger", "Rogue", "Sorcerer", "Wizard"}));
    EXPECT_EQ(worksheet, (std::vector<std::string_view>{"Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk",
                                                        "Ranger", "Rogue", "Paladin", "Sorcerer", "Wizard"}));

    // Generate!'s draws: "Complete Randomization"'s races by their draw positions, and each
    // class's "Use Logic" races in draw order. (The other tests queue the die that draws a race
    // by its name.)
    std::vector<std::string_view> drawn;
    for (int k = 1; k <= randomlyDrawnRaceCount(); ++k) drawn.push_back(raceAtDrawPosition(k)->name);
    EXPECT_EQ(drawn,
              (std::vector<std::string_view>{"Human", "Dwarf", "Elf", "Gnome", "Half Elf", "Half Orc", "Halfling"}));
    std::vector<std::string> useLogic;
    for (const ClassRow& c : kClassRows) {
        std::string line(c.name);
        for (Race race : useLogicRacesOf(c)) line += (line.size() == c.name.size() ? ": " : ", ") + nameOf(race);
        useLogic.push_back(line);
    }
    const std::string every = "Human, Dwarf, Elf, Gnome, Half Elf, Half Orc, Halfling";
    EXPECT_EQ(useLogic,
              (std::vector<std::string>{"Barbarian: Human, Half Orc", "Bard: Human, Half Elf, Elf", "Cleric: " + every,
                                        "Druid: Human, Elf, Half Elf, Gnome", "Fighter: " + every,
                                        "Monk: Human, Elf, Half Elf, Half Orc", "Paladin: Human, Half Elf",
                                        "Ranger: Human, Elf, Half Elf, Half Orc", "Rogue: " + every,
                                        "Sorcerer: " + every, "Wizard: Human, Elf, Half Elf, Gnome"}));

    std::vector<std::string_view> windows;
    for (const CatalogueEntry& entry : windowCatalogue()) windows.push_back(entry.window.name);
    EXPECT_EQ(windows, (std::vector<std::string_view>{"mainWindow",
                                                      "tapestryWindow",
                                                      "helpWindow",
                                                      "abilityClassWindow",
                                                      "skillWindow",
                                                      "featWindow",
                                                      "passwordChangeWindow",
                                                      "passwordEntryWindow",
                                                      "weaponShopWindow",
                                                      "startingMoneyWindow",
                                                      "dmPreferencesWindow",
                                                      "purchaseMenuWindow",
                                                      "armorShopWindow",
                                                      "equipmentShopWindow",
                                                      "spellChoiceWindow",
                                                      "bonusLanguageWindow",
                                                      "characterPreviewWindow",
                                                      "randomGeneratorWindow",
                                                      "aboutWindow",
                                                      "levelUpWindow",
                                                      "multiclassKickerWindow",
                                                      "advanceClassKickerWindow",
                                                      "advancementWorksheetWindow",
                                                      "abilityIncreaseWindow",
                                                      "previewPage2Window",
                                                      "skillLanguageWindow"}));

    tk::HeadlessPlatform platform;
    App app(platform, std::filesystem::temp_directory_path());
    startProgram(app);
    std::set<tk::Id> controls;
    for (const auto& r : app.ui.registrations()) controls.insert(r.control);
    std::size_t pageHandlers = 0;
    for (const ClassInfo& c : kClasses) pageHandlers += c.alignmentList.empty() ? 1u : 2u;
    EXPECT_EQ(app.ui.registrations().size(), 239u + pageHandlers);
    EXPECT_EQ(controls.size(), 230u + pageHandlers);
}

}  // namespace
}  // namespace qelm
