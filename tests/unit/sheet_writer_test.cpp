// The character sheet pages: file names and folder, every line group of pages 1 to 3, the
// variant of the sheet printed in a chosen font, and names that must not leave the folder.

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "child_process.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "sheet/sheet_writer.h"
#include "sheet_fixture.h"
#include "shell/main_window.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>

#include "files/files.h"
#include "race_class_names.h"
#include "rules/feat_identity.h"
#include "shell/startup.h"
#include "support/failing_device.h"

namespace qelm::sheet_test {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string padded(const std::string& text, std::size_t width) { return text + blanks(width - text.size()); }

class WriterTest : public SheetTest {
protected:
    void format() {
        app.ui.openWindow(characterPreviewWindow);
        ASSERT_TRUE(app.ui.userClick(characterPreviewControls.formatSheetItem));
    }
    std::vector<std::string> page1() const { return lines(sheetPage1(app.session, app.ch, kPlainSheet)); }
    // Every file of "characters" by name, with its text.
    std::map<std::string, std::string> charactersFolder() const {
        std::map<std::string, std::string> there;
        for (const auto& e : fs::directory_iterator(characters()))
            there[e.path().filename().string()] = readFile(e.path()).value_or("(unreadable)");
        return there;
    }
    std::vector<std::string> page2() const { return lines(sheetPage2(app.session, app.ch, kPlainSheet)); }
    // The lines of page 2 from the item heading to the line before the money.
    std::string itemText() const {
        const std::string page = sheetPage2(app.session, app.ch, kPlainSheet);
        const std::string from = "*** Item [Quantity] ***\n";
        std::size_t start = page.find(from) + from.size();
        return page.substr(start, page.find("\n\n\n\n****** CURRENCY") - start);
    }
};

TEST_F(WriterTest, FighterPageOneLineByLine) {
    finishFighter();
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepFiveButton));  // Step Five
    format();
    EXPECT_EQ(platform.messages.at(0).title, "Format Complete");
    EXPECT_EQ(platform.messages.at(0).text, "Character Sheet Formatted!");
    const auto text = page("Brannoc1page1.txt");
    ASSERT_TRUE(text);
    const std::vector<std::string> expected = {
        "NAME: Brannoc     RACE: Dwarf     CLASS: Fighter     AGE: 45",
        "SPECIALIZATION: NA  OPPOSITION SCHOOLS:" + blanks(10),
        "ALIGNMENT: Lawful Good  DEITY:" + blanks(9) + "  DOMAIN 1:   DOMAIN 2: ",
        "",
        "ABILITY      SCORE  MOD",
        "Strength       15   (2)",
        "Dexterity      12   (1)",
        "Constitution   16   (3)",
        "Intelligence   10   (0)",
        "Wisdom         11   (0)",
        "Charisma       8   (-1)",
        "",
        "HIT POINTS: 13        Total  Armor  Dex   Sz",
        blanks(18) + "AC:   17     6     1     0",
        "",
        "BASE ATTACK SCORES  Total AbilityMod  Class",
        "     Melee:           3      2          1",
        "     Ranged:          2      1          1",
        "INITIATIVE: 1",
        "",
        "SAVING THROWS (Totaled)",
        "Fortitude:  5",
        "Reflex:     1",
        "Will:       0",
        "",
        "WEAPON" + blanks(11) + "(Attack Bns) (Dmg) (Dmg Bns) (Crit) (Type) (Range) (Focus) (Finesse)",
        padded("Battleaxe", 20) + "   (4)   (1d6/1d8)   (2)   (X3)   (S)   (0)   (Yes)   (No)",
        padded("Shortbow", 20) + "     (2)   (1d4/1d6)   (0)   (X3)   (P)   (60)   (No)   (No)",
        "",
        "",
        "CHARACTER" + blanks(66) + "Class   Skill",
        "SKILLS" + blanks(43) + "Total   Ranks   Ability   Skill?  Focus?",
        std::string(91, '*'),
        padded("Climb", 40) + blanks(12) + "6    4    Str(2)      Yes      No",
        padded("Intimidate", 40) + blanks(12) + "3     4    Cha(-1)      Yes      No",
        padded("Jump", 40) + blanks(12) + "6     2    Str(2)      Yes      Yes",
        padded("Listen", 40) + blanks(12) + "2     4    Wis(0)      No      No",
        "",
        "CHARACTER FEATS",
        "Armor Proficiency (heavy), Power Attack, Weapon Focus, ",
    };
    EXPECT_EQ(lines(*text), expected);
    EXPECT_NE(text->back(), '\n');  // page 1 ends right after the last feat
    EXPECT_EQ(app.session.charactersBegun, 1);
    EXPECT_EQ(app.work<SheetWork>().sheetPageNames[1], "Brannoc1page1.txt");
    EXPECT_EQ(app.work<SheetWork>().sheetPageNames[3], "Brannoc1page3.txt");
    EXPECT_FALSE(fs::exists(characters() / "Brannoc1page3.txt"));  // a fighter has no spell page
}

TEST_F(WriterTest, FighterPageTwoLineByLine) {
    finishFighter();
    format();
    const auto text = page("Brannoc1page2.txt");
    ASSERT_TRUE(text);
    const std::vector<std::string> expected = {
        "",
        blanks(24) + "Armor   Check   Max   Spell",
        "ARMOR" + blanks(19) + "Bonus  Penalty  Dex  Failure",
        padded("Chainmail", 22) + "      5      5     2      30  ",
        padded("Shield, large wooden", 22) + "      2      2     0      15  ",
        "",
        "",
        " ADVENTURING EQUIPMENT",
        "*** Item [Quantity] ***",
        "Backpack [1], Rope, hempen [2], Arrows [40]",
        "",
        "",
        "",
        "****** CURRENCY ******",
        "Platinum Pieces:" + blanks(6),
        "Gold Pieces:     12",
        "Silver Pieces:   3",
        "Copper Pieces:   7",
        std::string(22, '*'),
        "",
        "",
        "LANGUAGES KNOWN",
        "[Dwarven]  [Common]  ",
        "",
        "******************** CHARACTER NOTES ********************",
        "",
        "Base Speed: 20 ft.",
        "Darkvision 60 ft.",
        "Stonecunning (+2 bonus to detect odd stonework)",
        "+2 Bonus to Saves Vs Poison",
        "+1 Bonus to Attack Rolls Against Orcs/Goblinoids",
        "+4 Dodge Vs. Giants",
        "+2 Appraise Checks Involving Valuables",
        "+2 Crafts Checks Involving Stone or Metals",
        "Favored Class: Fighter",
        "",
        "",
        "Character Profile",
        std::string(17, '-'),
        "Height: 0 inches",
        "Weight: 0 pounds",
        "Hair:   Eyes:  ",
        "Gender: M  Unusual Trait:  ",
        "",
    };
    EXPECT_EQ(lines(*text), expected);
    EXPECT_EQ(text->substr(text->size() - 2), "\n\n");
}

TEST_F(WriterTest, WizardPageThreeListsSpellsAfterTheCantripLine) {
    finishWizard();
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepFiveButton));
    format();
    const auto text = page("Mira1page3.txt");
    ASSERT_TRUE(text);
    const std::vector<std::string> expected = {
        "************* SPELL SECTION *************",
        "",
        "Spells Per Day:",
        "Level 0: 3      Level 1: 2",
        "Level 2: 0      Level 3: 0",
        "Level 4: 0      Level 5: 0",
        "Level 6: 0      Level 7: 0",
        "Level 8: 0      Level 9: 0",
        "",
        blanks(16) + "SPELLS KNOWN",
        std::string(46, '-'),
        "Spell [Level] (School/Domain) {Feats Applied}",
        std::string(46, '-'),
        "",
        "All 0 level spells. ",
        "",
        "Magic Missile  [1] (Evocation) {Spell Mastery " + blanks(12) + "}",
        "Light  [0] (Evocation) {" + blanks(12) + " " + blanks(12) + "}",
    };
    EXPECT_EQ(lines(*text), expected);
    EXPECT_EQ(text->back(), '\n');
    EXPECT_TRUE(page("Mira1page1.txt"));
    EXPECT_TRUE(page("Mira1page2.txt"));
}

TEST_F(WriterTest, PageThreeByClass) {
    struct Case {
        ClassCode classCode;
        bool written;
        std::string ending;
    };
    // clang-format off
    const Case cases[] = {
        {ClassCode::Cleric, true, "-\n\nAll 0 Level Spells\n\nAll 1st Level Spells"},
        {ClassCode::Druid, true, "-\n\nAll 0 Level Spells\n\nAll 1st Level Spells"},
        {ClassCode::Sorcerer, true, "-\n\nLight  [0] (Evocation) {" + blanks(12) + " " + blanks(12) + "}\n"},
        {ClassCode::Bard, true, "-\n\nLight  [0] (Evocation) {" + blanks(12) + " " + blanks(12) + "}\n"},
        {ClassCode::Wizard, true, "All 0 level spells. \n\nLight  [0] (Evocation) {" + blanks(12) + " " + blanks(12) + "}\n"},
        {ClassCode::Fighter, false, ""}, {ClassCode::Barbarian, false, ""}, {ClassCode::Monk, false, ""}, {ClassCode::Paladin, false, ""}, {ClassCode::Ranger, false, ""}, {ClassCode::Rogue, false, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        app.ch.classes.classCode = letterOf(c.classCode);
        app.ch.identity.characterName = "Class-" + nameOf(c.classCode).substr(0, 1);
        app.ch.spells.knownSpells[1] = {.name = "Light", .level = 0, .school = "Evocation"};
        app.ch.spells.knownSpells[2] = {.name = "Sleep", .level = 1, .school = "Enchantment"};
        app.ch.spells.spellsTaken = 1;  // slot 2 is not in use
        format();
        const auto third = page(app.ch.identity.characterName + "1page3.txt");
        ASSERT_EQ(third.has_value(), c.written) << c.classCode;
        if (!third) continue;
        EXPECT_TRUE(third->ends_with(c.ending)) << c.classCode << ": " << *third;
    }
}

TEST_F(WriterTest, BlankNameBecomesRaceAndClass) {
    app.ch.identity.raceName = "Dwarf";
    app.ch.classes.className = "Fighter";
    format();
    EXPECT_EQ(app.ch.identity.characterName, "Dwarf_Fighter");
    ASSERT_TRUE(page("Dwarf_Fighter1page1.txt"));
    EXPECT_TRUE(page("Dwarf_Fighter1page1.txt")->starts_with("NAME: Dwarf_Fighter     RACE: Dwarf"));
    EXPECT_TRUE(page("Dwarf_Fighter1page2.txt"));

    // The empty name and one or two blanks are as blank as three; a name with anything else
    // in its first three characters is the player's, leading blanks and all.
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"", "Dwarf_Fighter"},   {" ", "Dwarf_Fighter"}, {"  ", "Dwarf_Fighter"}, {"   Bo", "Dwarf_Fighter"},
        {"  Bo", "  Bo"},        {"Al", "Al"},           {"A", "A"},             {" A", " A"},
    };
    // clang-format on
    for (const auto& [name, kept] : cases) {
        fs::remove_all(characters());
        fs::create_directory(characters());
        app.ch.identity.characterName = name;
        format();
        EXPECT_EQ(app.ch.identity.characterName, kept) << '"' << name << '"';
        EXPECT_EQ(app.work<SheetWork>().sheetPageNames[1], kept + "1page1.txt") << '"' << name << '"';
        ASSERT_TRUE(page(kept + "1page1.txt")) << '"' << name << '"';
        EXPECT_TRUE(page(kept + "1page1.txt")->starts_with("NAME: " + kept + "     RACE: Dwarf")) << '"' << name << '"';
    }
}

TEST_F(WriterTest, NamesArePaddedOnThePageOnlyAndRewritingChangesNothing) {
    finishFighter();
    app.ch.skills.skillSlots[5].isUsed = 1;
    app.ch.skills.skillSlots[5].name = "Knowledge (architecture and engineering)";  // 40 characters already
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepFiveButton));
    const CharacterState before = app.ch;
    format();
    const auto first = page("Brannoc1page1.txt");
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("\n" + padded("Battleaxe", 20) + "   (4)   "), std::string::npos);
    EXPECT_NE(first->find("\n" + padded("Shortbow", 20) + "     (2)   "), std::string::npos);
    EXPECT_NE(first->find("\n" + padded("Climb", 40) + blanks(12) + "6"), std::string::npos);
    EXPECT_NE(first->find("Knowledge (architecture and engineering)" + blanks(12) + "0"), std::string::npos);
    EXPECT_NE(page("Brannoc1page2.txt")->find("\n" + padded("Chainmail", 22) + "      5      5"), std::string::npos);

    // The character keeps every name as bought or chosen.
    EXPECT_EQ(app.ch.gear.weaponSlots, before.gear.weaponSlots);
    EXPECT_EQ(app.ch.gear.armorSlots, before.gear.armorSlots);
    EXPECT_EQ(app.ch.skills.skillSlots, before.skills.skillSlots);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].name, "Battleaxe");
    EXPECT_EQ(app.ch.gear.armorSlots[1].name, "Chainmail");
    EXPECT_EQ(app.ch.skills.skillSlots[1].name, "Climb");

    // So Step Five, the preview and its second page, after the sheet was written, show them
    // as they are.
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepFiveButton));
    EXPECT_EQ(text("previewWeapon1NameText"), "Battleaxe");
    EXPECT_EQ(text("previewSkillRow1NameText"), "Climb");
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.pageTwoButton));
    EXPECT_EQ(text(previewPage2Controls.armor1NameText), "Chainmail");

    format();
    EXPECT_EQ(page("Brannoc1page1.txt"), first);
    EXPECT_EQ(app.session.charactersBegun, 2);
    // Exactly one set of pages in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(characters())) ++files;
    EXPECT_EQ(files, 2);
}

TEST_F(WriterTest, NoWeaponBoughtStillGivesOneRowOfStartValues) {
    EXPECT_EQ(page1()[25],
              "WEAPON" + blanks(11) + "(Attack Bns) (Dmg) (Dmg Bns) (Crit) (Type) (Range) (Focus) (Finesse)");
    app.ch.gear.weaponSlots[1].name = blanks(20);
    EXPECT_EQ(page1()[26], blanks(20) + "   (0)   (   )   (0)   ()   ()   (0)   (No)   (No)");
    EXPECT_EQ(page1()[27], "");

    // The first of two weapons sold: row 1 shows the emptied slot, the second weapon follows.
    app.ch.gear.weaponSlots[1] = WeaponSlot{};
    app.ch.gear.weaponSlots[1].name = "";
    app.ch.gear.weaponSlots[1].damage = "";
    app.ch.gear.weaponSlots[2].isUsed = 1;
    app.ch.gear.weaponSlots[2].name = padded("Club", 20);
    app.ch.gear.weaponSlots[2].hasFinesse = 1;
    EXPECT_EQ(page1()[26], blanks(20) + "   (0)   ()   (0)   ()   ()   (0)   (No)   (No)");
    EXPECT_TRUE(page1()[27].starts_with(padded("Club", 20) + "     (0)   "));
    EXPECT_TRUE(page1()[27].ends_with("(No)   (Yes)"));
}

TEST_F(WriterTest, AgeAndSkillColumnsBySlot) {
    EXPECT_EQ(page1()[0], "NAME:" + blanks(15) + "     RACE:      CLASS:      AGE: ");
    for (int slot : {1, 2, 7, 17, 20, 23, 35, 44}) {
        addSkill(slot, "S", "Dex", slot == 20 ? 2 : 1, 4, 2, slot == 44);
        app.ch.skills.skillSlots[slot].name = padded("S", 40);
    }
    // Slot 20 is cross-class: its 4 points are printed, not its 2 ranks.
    std::vector<std::string> rows;
    for (const std::string& line : page1())
        if (line.starts_with("S ")) rows.push_back(line.substr(40 + 12));
    const std::vector<std::string> expected = {
        "0    4    Dex(0)      Yes      No",     // slot 1
        "0     4    Dex(0)      Yes      No",    // slot 2
        "0     4    Dex(0)        Yes      No",  // slot 7
        "0    4    Dex(0)      Yes      No",     // slot 17
        "0     4    Dex(0)      No      No",     // slot 20, cross-class
        "0     4    Dex(0)        Yes      No",  // slot 23
        "0     4    Dex(0)        Yes      No",  // slot 35
        "0     4    Dex(0)      Yes      Yes",   // slot 44, with Skill Focus
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(WriterTest, FeatListOnOneLineOrJustTheHeading) {
    EXPECT_TRUE(sheetPage1(app.session, app.ch, kPlainSheet).ends_with("\nCHARACTER FEATS\n"));
    app.ch.feats.featList = {"Alertness", "Toughness"};
    EXPECT_TRUE(sheetPage1(app.session, app.ch, kPlainSheet).ends_with("\nCHARACTER FEATS\nAlertness, Toughness, "));
}

TEST_F(WriterTest, ItemsFourToALineWithoutCommaBeforeAGap) {
    auto buy = [&](std::initializer_list<int> records) {
        for (PurchasedItem& item : app.ch.gear.purchasedItems) item = PurchasedItem{};
        for (int k : records) {
            app.ch.gear.purchasedItems[k] = {};
            app.ch.gear.purchasedItems[k].name = "I" + std::to_string(k);
            app.ch.gear.purchasedItems[k].bundleSize = 1;
            app.ch.gear.purchasedItems[k].quantity = k;
            app.ch.gear.purchasedItems[k].isUsed = 1;
        }
    };
    buy({1, 2, 3, 4, 5});
    EXPECT_EQ(itemText(), "I1 [1], I2 [2], I3 [3], I4 [4], \nI5 [5]");
    buy({1, 2, 3, 4});
    EXPECT_EQ(itemText(), "I1 [1], I2 [2], I3 [3], I4 [4]");
    buy({1, 2, 4});
    EXPECT_EQ(itemText(), "I1 [1], I2 [2]I4 [4]");
    buy({});
    EXPECT_EQ(itemText(), "");
    buy({48, 49, 50});  // the walk looks at record 51, which is never in use
    EXPECT_EQ(itemText(), "I48 [48], I49 [49], I50 [50]");
    // Formatting twice writes the list in full each time.
    format();
    format();
    EXPECT_NE(page(app.work<SheetWork>().sheetPageNames[2])->find("\nI48 [48], I49 [49], I50 [50]\n\n\n\n"),
              std::string::npos);
}

TEST_F(WriterTest, ArmourRowsNoneOrSix) {
    auto armourLines = [&] {
        auto all = page2();
        return std::vector<std::string>(all.begin() + 3,
                                        all.begin() + 3 + (app.ch.gear.armorOwned ? app.ch.gear.armorOwned + 3 : 4));
    };
    EXPECT_EQ(armourLines(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(page2()[7], " ADVENTURING EQUIPMENT");
    app.ch.gear.armorOwned = 6;
    for (int k = 1; k <= 6; ++k) app.ch.gear.armorSlots[k].name = padded("A" + std::to_string(k), 22);
    const auto rows = armourLines();
    EXPECT_EQ(rows[5], padded("A6", 22) + "      0      0     0      0  ");
    EXPECT_EQ(rows[6], "");
    EXPECT_EQ(rows[7], "");
    EXPECT_EQ(rows[8], "");
    EXPECT_EQ(page2()[12], " ADVENTURING EQUIPMENT");
}

TEST_F(WriterTest, LanguagesFromLastToFirstFourToALine) {
    auto languageLines = [&] {
        auto all = page2();
        auto at = std::find(all.begin(), all.end(), "LANGUAGES KNOWN");
        return std::vector<std::string>(
            at + 1, std::find(at, all.end(), std::string(20, '*') + " CHARACTER NOTES " + std::string(20, '*')));
    };
    EXPECT_EQ(languageLines(), (std::vector<std::string>{"", ""}));
    const char* names[] = {"Common", "Elven", "Orc", "Gnome", "Dwarven"};
    setLanguageCount(app.ch, 3);
    for (int k = 0; k < 5; ++k) app.ch.languages.languagesKnown[k + 2] = names[k];
    EXPECT_EQ(languageLines(), (std::vector<std::string>{"[Orc]  [Elven]  [Common]  ", ""}));
    setLanguageCount(app.ch, 5);
    EXPECT_EQ(languageLines(), (std::vector<std::string>{"[Dwarven]  [Gnome]  [Orc]  [Elven]  ", "[Common]  ", ""}));
    setLanguageCount(app.ch, 99);           // a count beyond the list prints the list, no more
    EXPECT_EQ(languageLines().size(), 9u);  // 30 entries: seven lines of four, one of two, the empty line
}

TEST_F(WriterTest, RacialAndClassNotes) {
    auto notes = [&] {
        const std::string page = sheetPage2(app.session, app.ch, kPlainSheet);
        const std::string heading = " CHARACTER NOTES " + std::string(20, '*') + "\n\n";
        std::size_t start = page.find(heading) + heading.size();
        return page.substr(start, page.find("\nCharacter Profile\n") - start);
    };
    struct Case {
        Race race;
        ClassCode cls;
        int intelligence;
        std::size_t raceLines;
        std::string classText;
    };
    app.ch.identity.favoredEnemy = "Goblins";
    app.ch.classes.domainPowers[1] = "Turn undead +1";
    app.ch.classes.domainPowers[2] = "";
    const Case cases[] = {
        {Race::Human, ClassCode::Fighter, 10, 3, ""},
        {Race::Gnome, ClassCode::Barbarian, 9, 10,
         "Barbarian Rage (1/day): +4 Strength, +4 Constitution, +2 Morale, -2 AC\nFast Movement: +10 Base "
         "Speed\nIlliterate\n"},
        {Race::Gnome, ClassCode::Ranger, 10, 11, "Favored Enemy: Goblins\nTrack\nWild Empathy\n"},
        {Race::Elf, ClassCode::Cleric, 10, 6,
         "Spontaneous Casting\nTurn Undead as 1st Level Cleric\nTurn undead +1\n\n"},
        {Race::HalfElf, ClassCode::Wizard, 10, 6, "Summon Familiar\n"},
        {Race::HalfOrc, ClassCode::Rogue, 10, 4, "Sneak Attack (+1d6)\nTrapfinding\n"},
        {Race::Halfling, ClassCode::None, 10, 7, ""},
        {Race::Dwarf, ClassCode::Monk, 10, 9, "Unarmed Strike Bonuses\nFlurry of Blows\n"},
        {Race::None, ClassCode::Sorcerer, 10, 0, "Call Familiar\n"},
    };
    for (const Case& c : cases) {
        app.ch.identity.raceCode = letterOf(c.race);
        app.ch.classes.classCode = letterOf(c.cls);
        app.session.abilityTotals.int_ = c.intelligence;
        const std::string text = notes();
        const std::size_t split = text.find("\n\n") == std::string::npos ? 0 : text.find("\n\n") + 1;
        const std::string racial = c.raceLines ? text.substr(0, split) : "";
        EXPECT_EQ(lines(racial).size(), c.raceLines) << c.race << c.cls;
        EXPECT_EQ(text.substr(c.raceLines ? split + 1 : 1), c.classText) << c.race << c.cls;
    }
    app.ch.identity.raceCode = letterOf(Race::Gnome);
    app.session.abilityTotals.int_ = 10;
    EXPECT_NE(notes().find("Favored Class: Bard\nCast [Speak With Animals] 1 per day\nCan Cast Dancing Lights"),
              std::string::npos);
    app.ch.identity.raceCode = letterOf(Race::HalfElf);
    EXPECT_NE(notes().find("+2 Saves Vs. Enchantment Spells and Effects.\n"), std::string::npos);
    app.ch.identity.raceCode = letterOf(Race::Other);
    app.ch.identity.racialTraits = {"Wings", "Tail", "Horns", "Scales", "Fifth"};
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    EXPECT_EQ(notes(), "Wings\nTail\nHorns\nScales\n\n");
}

TEST_F(WriterTest, ProfileAndShortDescription) {
    app.ch.identity.heightInches = 62;
    app.ch.identity.weightPounds = 140;
    app.ch.identity.hairColor = "Red";
    app.ch.identity.eyeColor = "Green";
    app.ch.identity.gender = 'F';
    app.ch.identity.unusualCharacteristic = "freckles";
    app.ch.identity.characterDescription = std::string(99, 'x');
    app.ch.identity.descriptionLength = 99;
    const std::string withoutFlag = sheetPage2(app.session, app.ch, kPlainSheet);
    EXPECT_TRUE(withoutFlag.ends_with(
        "\n\nCharacter Profile\n-----------------\nHeight: 62 inches\nWeight: 140 pounds\nHair: Red  Eyes: Green \n"
        "Gender: F  Unusual Trait: freckles \n\n"));
    app.ch.identity.hasDescription = 1;
    EXPECT_EQ(sheetPage2(app.session, app.ch, kPlainSheet), withoutFlag + std::string(99, 'x'));
}

TEST_F(WriterTest, LongDescriptionCutNearEveryHundredCharacters) {
    // Characters are numbered from 1 as in the sheet's rule; `at(n)` is the nth character.
    auto description = [&](std::string text) {
        app.ch.identity.hasDescription = 1;
        app.ch.identity.characterDescription = text;
        app.ch.identity.descriptionLength = static_cast<int>(text.size());
        const std::string page = sheetPage2(app.session, app.ch, kPlainSheet);
        return lines(page.substr(page.find("Unusual Trait:  \n\n") + 18));
    };
    auto textOf = [](std::size_t length, std::initializer_list<std::size_t> blankAt) {
        std::string text;
        for (std::size_t k = 1; k <= length; ++k) text += static_cast<char>('a' + k % 26);
        for (std::size_t k : blankAt) text[k - 1] = ' ';
        return text;
    };
    {
        const std::string t = textOf(100, {100});
        EXPECT_EQ(description(t), (std::vector<std::string>{t, ""}));
    }
    {
        const std::string t = textOf(250, {100, 205});
        EXPECT_EQ(description(t), (std::vector<std::string>{t.substr(0, 100), t.substr(100, 105), t.substr(205)}));
    }
    {
        // No blank within 19 characters after 100: the piece takes the 19 and stops.
        const std::string t = textOf(150, {});
        EXPECT_EQ(description(t), (std::vector<std::string>{t.substr(0, 119), t.substr(119)}));
    }
    {
        // 350 characters: three cut pieces and the rest on a fourth line.
        const std::string t = textOf(350, {103, 200, 310});
        EXPECT_EQ(description(t),
                  (std::vector<std::string>{t.substr(0, 103), t.substr(103, 97), t.substr(200, 110), t.substr(310)}));
    }
    {
        // The text ends inside an extension: nothing beyond it is read.
        const std::string t = textOf(105, {});
        EXPECT_EQ(description(t), (std::vector<std::string>{t, ""}));
    }
    {
        const std::string t = textOf(500, {});
        auto out = description(t);
        ASSERT_EQ(out.size(), 5u);
        std::string joined;
        for (const auto& line : out) joined += line;
        EXPECT_EQ(joined, t);  // nothing dropped, nothing twice
    }
    // A shorter second description is written from its own first character.
    EXPECT_EQ(description("Short one.").back(), "Short one.");
}

// A description in letters of several bytes (accented, Cyrillic, Chinese) is cut by its
// characters as any other: every line holds whole characters, and the lines are as long in
// characters as an unaccented description's.
TEST_F(WriterTest, ALongDescriptionIsCutBetweenCharactersNeverInsideOne) {
    struct Case {
        const char* what;
        std::string letter;  // one character of the text
        std::initializer_list<std::size_t> blankAt;
        std::vector<std::size_t> lineLengths;  // in characters
    };
    const Case cases[] = {
        {"accented, no blank", "é", {}, {119, 31}},
        {"Cyrillic, blanks after characters 100 and 200", "ж", {104, 203}, {104, 99, 47}},
        {"Chinese, no blank", "語", {}, {119, 41}},
    };
    for (const Case& c : cases) {
        const std::size_t count = std::accumulate(c.lineLengths.begin(), c.lineLengths.end(), std::size_t{0});
        std::vector<std::string> characters(count, c.letter);
        for (std::size_t k : c.blankAt) characters[k - 1] = " ";
        std::string text;
        for (const std::string& one : characters) text += one;
        // The description as the page's box records it.
        app.ch.identity.hasDescription = 1;
        app.ch.identity.characterDescription = text;
        app.ch.identity.descriptionLength = static_cast<int>(count);
        const std::string page = sheetPage2(app.session, app.ch, kPlainSheet);
        std::vector<std::string> expected;
        std::size_t from = 0;
        for (std::size_t length : c.lineLengths) {
            std::string line;
            for (std::size_t k = from; k < from + length; ++k) line += characters[k];
            expected.push_back(line);
            from += length;
        }
        EXPECT_EQ(lines(page.substr(page.find("Unusual Trait:  \n\n") + 18)), expected) << c.what;
    }
}

TEST_F(WriterTest, FontSheetDiffersOnlyWhereItShould) {
    finishFighter();
    app.ch.feats.featList = {"Armor Proficiency (heavy)", "Power Attack", "Weapon Focus"};
    app.ch.feats.featSlots[4] = {"Alertness", featCode(Feat::Alertness)};
    app.ch.feats.featSlots[5] = {"Toughness", featCode(Feat::Toughness)};
    app.ch.feats.featsTaken = 5;
    const auto plain = lines(sheetPage1(app.session, app.ch, kPlainSheet));
    const auto wide = lines(sheetPage1(app.session, app.ch, kFontSheet));
    const std::map<std::size_t, std::string> changed = {
        {5, "Strength         15     (2)"},
        {10, "Charisma         8     (-1)"},
        {13, blanks(24) + "AC:     17       6        1     0"},
        {16, "     Melee:" + blanks(23) + "0         2           1"},
        {17, "     Ranged:" + blanks(22) + "0         1           1"},
        {18, "INITIATIVE:  1"},
        {21, "Fortitude:    0"},
        {22, "Reflex:       0"},
        {23, "Will:         0"},
        {25, "WEAPON" + blanks(15) + "(Attack Bns) (Dmg) (Dmg Bns) (Crit) (Type) (Range) (Focus) (Finesse)"},
    };
    ASSERT_EQ(plain.size() + 2, wide.size());  // the feats take three lines instead of one
    for (std::size_t k = 0; k + 1 < plain.size(); ++k) {
        if (changed.count(k)) EXPECT_EQ(wide[k], changed.at(k)) << k;
        else if (k >= 6 && k <= 9) EXPECT_EQ(wide[k].substr(0, 17), plain[k].substr(0, 15) + "  ") << k;
        else EXPECT_EQ(wide[k], plain[k]) << k;
    }
    const std::vector<std::string> feats(wide.end() - 3, wide.end());
    EXPECT_EQ(feats, (std::vector<std::string>{"Armor Proficiency (heavy), Power Attack,", "Weapon Focus, Alertness,",
                                               "Toughness"}));
    EXPECT_EQ(lines(sheetPage2(app.session, app.ch, kFontSheet))[1], blanks(30) + "Armor   Check   Max   Spell");
    const std::string widePage2 = sheetPage2(app.session, app.ch, kFontSheet),
                      plainPage2 = sheetPage2(app.session, app.ch, kPlainSheet);
    EXPECT_EQ(widePage2.substr(widePage2.find("ARMOR ")), plainPage2.substr(plainPage2.find("ARMOR ")));

    app.ch.feats.featsTaken = 2;
    EXPECT_TRUE(sheetPage1(app.session, app.ch, kFontSheet)
                    .ends_with("\nCHARACTER FEATS\nArmor Proficiency (heavy), Power Attack"));
    app.ch.feats.featsTaken = 0;
    EXPECT_TRUE(sheetPage1(app.session, app.ch, kFontSheet).ends_with("\nCHARACTER FEATS\nArmor Proficiency (heavy)"));
}

TEST_F(WriterTest, PagesGoToTheWorkingFolderWithoutACharactersFolder) {
    fs::remove_all(characters());
    app.ch.identity.characterName = "Bob";
    format();
    EXPECT_TRUE(readFile(folder / "Bob1page1.txt"));
    EXPECT_TRUE(readFile(folder / "Bob1page2.txt"));
    EXPECT_EQ(platform.messages.at(0).text, "Character Sheet Formatted!");
}

TEST_F(WriterTest, NamesCannotLeaveTheCharactersFolder) {
    app.ch.identity.raceName = "Human";
    app.ch.classes.className = "Rogue";
    // The name, the file its first page goes to, and the name the sheet and the character keep.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"../Evil", "___Evil1page1.txt", "../Evil"},
        {"../../escape", "___.._escape1page1.txt", "../../escape"},
        {"/tmp/x", "_tmp_x1page1.txt", "/tmp/x"},
        {"..\\up", "___up1page1.txt", "..\\up"},
        {"C:evil", "C_evil1page1.txt", "C:evil"},
        {"a*b", "a_b1page1.txt", "a*b"},
        {"a?b\"c<d>e|f", "a_b_c_d_e_f1page1.txt", "a?b\"c<d>e|f"},
        {"tab\there", "tab_here1page1.txt", "tab\there"},
        {".hidden", "_hidden1page1.txt", ".hidden"},
        {"...x.y.", "___x.y.1page1.txt", "...x.y."},
        {"..", "__1page1.txt", ".."},
        {"", "Human_Rogue1page1.txt", "Human_Rogue"},
        {"Al", "Al1page1.txt", "Al"},
        {"  Sir Bob, the 2nd (elf)", "  Sir Bob, the 2nd (elf)1page1.txt", "  Sir Bob, the 2nd (elf)"},
        // Read as UTF-8: letters, marks, digits, punctuation and symbols of any script stay;
        // controls of the text's direction and width, other spaces, C1 controls, the
        // byte-order mark and bytes that are no UTF-8 do not; nor does a leading "-".
        {"Zo\u00eb \u5f13 \u00a7\u20ac e\u0301", "Zo\u00eb \u5f13 \u00a7\u20ac e\u03011page1.txt",
         "Zo\u00eb \u5f13 \u00a7\u20ac e\u0301"},
        {"Bob\u202etxt.exe", "Bob_txt.exe1page1.txt", "Bob\u202etxt.exe"},
        {"a\u200bb\u200fc\u2066d\u2028e", "a_b_c_d_e1page1.txt", "a\u200bb\u200fc\u2066d\u2028e"},
        {"c1\u0085x\u009by", "c1_x_y1page1.txt", "c1\u0085x\u009by"},
        {"\ufeffBom\u00a0nb", "_Bom_nb1page1.txt", "\ufeffBom\u00a0nb"},
        {"bad\xff\xc0\x80\xe2\x80", "bad_____1page1.txt", "bad\xff\xc0\x80\xe2\x80"},
        {"\xed\xa0\x80s", "___s1page1.txt", "\xed\xa0\x80s"},
        {"-rf x", "_rf x1page1.txt", "-rf x"},
        {"del\x7f", "del_1page1.txt", "del\x7f"},
    };
    const fs::path before = fs::current_path();
    for (const auto& [name, file, kept] : cases) {
        app.ch.identity.characterName = name;
        ASSERT_TRUE(writeCharacterSheet(app)) << name;
        EXPECT_EQ(app.work<SheetWork>().sheetPageNames[1], file);
        EXPECT_TRUE(page(file)) << name;
        EXPECT_EQ(app.ch.identity.characterName, kept);
        EXPECT_TRUE(page(file)->starts_with("NAME: " + kept + "     RACE:")) << name;  // the sheet shows the name
    }
    // Nothing landed anywhere but in the characters folder.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path(), characters()) << entry.path();
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();  // no hidden file
        }
    }
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape1page1.txt"));
    EXPECT_EQ(fs::current_path(), before);
}

// A print copy's name, and the names a copy takes when its own is taken: the start's tidying
// removes only names of this shape that the program made.
TEST(PrintCopyNames, CopiesAreNamedByPageAndTakeTheNextFreeNumber) {
    const std::pair<const char*, bool> names[] = {
        {"Bob1copy1.txt", true}, {"Bob1copy3.txt", true},   {"Bob12copy10.txt", true}, {"Bob1page1.txt", false},
        {"Bobcopy1.txt", false}, {"Bob1copy0.txt", false},  {"Bob1copy.txt", false},   {"copy1.txt", false},
        {"1copy1.txt", true},    {"Bob1copy1.txt~", false}, {"Bob1copy01.txt", false}, {"Bob1copyx.txt", false},
    };
    for (const auto& [name, isCopy] : names) EXPECT_EQ(isPrintCopyName(name), isCopy) << name;
    const fs::path copy = fs::path("characters") / "Bob1copy2.txt";
    EXPECT_EQ(nextPrintCopy(copy, 1, 1), fs::path("characters") / "Bob1copy5.txt");
    EXPECT_EQ(nextPrintCopy(copy, 1, 3), fs::path("characters") / "Bob1copy11.txt");
    EXPECT_EQ(nextPrintCopy(fs::path("Wiz7copy1.txt"), 0, 2), fs::path("Wiz7copy7.txt"));
    for (int attempt = 1; attempt < 40; ++attempt)
        for (std::size_t page = 0; page < 3; ++page)
            EXPECT_TRUE(isPrintCopyName(nextPrintCopy(copy, page, attempt).filename().string()));
}

// Names up to the longest whose page names are still legal file names are written whole.
TEST_F(WriterTest, TheLongestLegalNamesAreWritten) {
    for (std::size_t length : {242u, 245u}) {
        app.ch.identity.characterName = std::string(length, 'n');
        ASSERT_TRUE(writeCharacterSheet(app)) << length;
        for (const fs::path& file : sheetPagePaths(app)) EXPECT_TRUE(fs::is_regular_file(file)) << length;
    }
    app.ch.identity.characterName = std::string(246, 'n');  // its page names are one too long
    EXPECT_FALSE(writeCharacterSheet(app));
}

// When a later page cannot be written, the earlier sheet of the same name stays whole: no
// page is replaced and no temporary is left.
TEST_F(WriterTest, AFailedPageLeavesTheEarlierSheetWhole) {
    app.ch.identity.characterName = "Bob";
    app.session.characterNumber = 1;
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);  // three pages
    std::ofstream(characters() / "Bob1page1.txt") << "old page 1";
    std::ofstream(characters() / "Bob1page2.txt") << "old page 2";
    fs::create_directory(characters() / "Bob1page3.txt");  // page 3 cannot be written
    EXPECT_FALSE(writeCharacterSheet(app));
    EXPECT_EQ(page("Bob1page1.txt"), "old page 1");
    EXPECT_EQ(page("Bob1page2.txt"), "old page 2");
    EXPECT_EQ(std::distance(fs::directory_iterator(characters()), fs::directory_iterator()), 3);

    // A page that fails part way through (here at the file size limit) does the same.
    fs::remove(characters() / "Bob1page3.txt");
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    app.session.characterNumber = 1;
    const std::size_t firstPage = sheetPage1(app.session, app.ch, kPlainSheet).size();
    app.ch.identity.hasDescription = 1;
    app.ch.identity.characterDescription = std::string(firstPage + 100, 'd');
    app.ch.identity.descriptionLength = 99;  // printed whole
    ASSERT_GT(sheetPage2(app.session, app.ch, kPlainSheet).size(), firstPage + 50);
    EXPECT_TRUE(child_process::finishesWithin(10, [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{firstPage + 50, firstPage + 50};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return !writeCharacterSheet(app);
    }));
    EXPECT_EQ(page("Bob1page1.txt"), "old page 1");
    EXPECT_EQ(page("Bob1page2.txt"), "old page 2");
    EXPECT_EQ(std::distance(fs::directory_iterator(characters()), fs::directory_iterator()), 2);
}

// A sheet is the whole set of its name and number: a Fighter formatted where a Wizard of the
// same name and number was leaves no page 3 of the Wizard's; when the replacement fails, the
// Wizard's set stays whole. No other file is touched.
TEST_F(WriterTest, AShorterSheetTakesTheWholeSetOfItsName) {
    const std::vector<std::string> others = {"Wiz1page3.txt.bak", "Wiz2page3.txt", "Wiz1copy3.txt", "Wiz11page3.txt"};
    for (const auto& name : others) std::ofstream(characters() / name) << "the player's";
    app.ch.identity.characterName = "Wiz";
    app.session.characterNumber = 1;
    auto asWizard = [this] {
        app.ch.classes.classCode = letterOf(ClassCode::Wizard);
        app.ch.classes.className = "Wizard";
        ASSERT_TRUE(writeCharacterSheet(app));
        ASSERT_TRUE(page("Wiz1page3.txt"));
    };
    auto asFighter = [this] {
        app.ch.classes.classCode = letterOf(ClassCode::Fighter);
        app.ch.classes.className = "Fighter";
    };
    asWizard();
    const auto wizardPage1 = page("Wiz1page1.txt");
    asFighter();
    auto counting = tk::FailingDevice::counting();
    {
        tk::UsingFileDevice using_(counting);
        format();
    }
    EXPECT_EQ(platform.messages.back().title, "Format Complete");
    EXPECT_TRUE(page("Wiz1page1.txt")->find("CLASS: Fighter") != std::string::npos);
    EXPECT_FALSE(page("Wiz1page3.txt"));
    // Each call failing in turn: the Fighter's two pages, or the Wizard's three.
    for (tk::FileCall call : tk::kFileCalls)
        for (int nth = 1; nth <= counting.calls(call); ++nth) {
            asWizard();
            asFighter();
            auto failing = tk::FailingDevice::failing(call, nth, EIO);
            bool saved = false;
            {
                tk::UsingFileDevice using_(failing);
                saved = static_cast<bool>(writeCharacterSheet(app));
            }
            const std::string what = std::string(tk::fileCallName(call)) + " " + std::to_string(nth);
            if (saved) {
                EXPECT_FALSE(page("Wiz1page3.txt")) << what;
                EXPECT_TRUE(page("Wiz1page1.txt")->find("CLASS: Fighter") != std::string::npos) << what;
            } else {
                EXPECT_EQ(page("Wiz1page1.txt"), wizardPage1) << what;
                EXPECT_TRUE(page("Wiz1page3.txt")) << what;
            }
        }
    tidySaveFolders(app);
    for (const auto& name : others) EXPECT_EQ(page(name), "the player's") << name;
}

// A replacement that cannot go on says why: another copy of the program replacing pages in
// the same folder (given up within two seconds), or a link, pipe or folder where the program
// keeps its journal.
TEST_F(WriterTest, AFormatThatCannotReplaceThePagesSaysWhy) {
    app.ch.identity.characterName = "Bob";
    const fs::path journal = characters() / ".qelm-replace.journal";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string text;
    };
    const std::string head = "The character sheet pages could not be written: ";
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(journal); },
         head + "there is a folder at \"characters/.qelm-replace.journal\", where the program keeps a file of its own "
                "while it "
                "replaces pages. Please remove it and try again."},
        {"a link", [&] { fs::create_symlink("/tmp/elsewhere", journal); },
         head + "there is a link at \"characters/.qelm-replace.journal\", where the program keeps a file of its own "
                "while it "
                "replaces pages. Please remove it and try again."},
        {"a pipe", [&] { ::mkfifo(journal.c_str(), 0600); },
         head + "there is a pipe at \"characters/.qelm-replace.journal\", where the program keeps a file of its own "
                "while it "
                "replaces pages. Please remove it and try again."},
    };
    for (const Case& c : cases) {
        fs::remove_all(journal);
        c.make();
        platform.messages.clear();
        format();
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].title, "Unable to Write Character Sheet");
        EXPECT_EQ(platform.messages[0].text, c.text);
    }
    fs::remove_all(journal);
    const pid_t holder = ::fork();  // another program, in the middle of replacing pages
    if (holder == 0) {
        const int fd = ::open(journal.c_str(), O_RDWR | O_CREAT, 0600);
        ::flock(fd, LOCK_EX);
        ::pause();
    }
    while (true) {  // until the holder has the lock
        const int fd = ::open(journal.c_str(), O_RDWR | O_CREAT, 0600);
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) ::close(fd);
        if (held) break;
        ::usleep(1000);
    }
    platform.messages.clear();
    const auto started = std::chrono::steady_clock::now();
    format();
    // It waited for the other copy as long as a save waits, then gave up and said why.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(tk::kLockWaitMilliseconds));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              head +
                  "another copy of the program is writing pages in the same folder. Please try again in "
                  "a moment.");
    EXPECT_FALSE(page("Bob1page1.txt"));
}

// A format of Bob over an old sheet of his is killed once its new page 1 is in place, and a
// backup made with links gives its journal a second name. A start cannot undo the replacement by
// a file that may be someone's: it leaves every file as it found it and says so, and so does a
// format. The journal its own format wrote bears the program's mark: once the other name is
// gone, the next start puts the old pages back. One an earlier version wrote, which bears none,
// is never undone by: the start names where the old pages are and the journal to remove.
TEST_F(WriterTest, AStartThatCannotUndoAReplacementSaysSoAndLeavesEveryFile) {
    using namespace std::string_literals;
    const fs::path journal = characters() / ".qelm-replace.journal", backup = folder / "journal backup";
    // The journal as an earlier version wrote it: its head, and the identities as device and
    // inode number ("qelm-replace 2") or none ("qelm-replace 1").
    auto asEarlier = [&journal](int form) {
        std::vector<std::string> fields;
        const std::string text = readFile(journal).value_or("");
        for (std::size_t from = 0, end = 0; (end = text.find('\0', from)) != std::string::npos; from = end + 1)
            fields.push_back(text.substr(from, end - from));
        std::string earlier = "qelm-replace " + std::to_string(form) + '\0';
        for (std::size_t k = 1; k + 1 < fields.size(); k += 6) {
            for (std::size_t f = k; f < k + 4; ++f) earlier += fields[f] + '\0';
            for (std::size_t f = k + 4; form == 2 && f < k + 6; ++f)
                earlier += fields[f].substr(0, fields[f].find(':', fields[f].find(':') + 1)) + '\0';
        }
        fs::remove(journal);
        std::ofstream(journal, std::ios::binary) << earlier << "end" << '\0';
        fs::permissions(journal, fs::perms(0600));
    };
    struct Case {
        const char* what;
        int form;  // 3: as the format wrote it
    };
    for (const Case& c :
         {Case{"the format's own journal", 3}, Case{"the second form's", 2}, Case{"the first form's", 1}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(characters());
        fs::create_directories(characters());
        fs::remove(backup);
        for (int k = 1; k <= 3; ++k)
            std::ofstream(characters() / ("Bob1page" + std::to_string(k) + ".txt")) << "old page " << k;
        app.ch.identity.characterName = "Bob";
        std::fflush(nullptr);
        const pid_t killed = ::fork();
        if (killed == 0) {  // killed before its third rename: page 1 put aside and the new one in
            tk::ScriptedDevice device;
            device.onBefore = [](const tk::ScriptedDevice::Call& call) {
                if (call.kind == tk::FileCall::Rename && call.ofKind == 3) ::kill(::getpid(), SIGKILL);
                return 0;
            };
            tk::UsingFileDevice using_(device);
            format();
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(killed, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_NE(page("Bob1page1.txt"), "old page 1");
        if (c.form != 3) asEarlier(c.form);
        fs::create_hard_link(journal, backup);
        const std::map<std::string, std::string> left = charactersFolder();
        std::string aside;
        for (const auto& [name, text] : left)
            if (text == "old page 1") aside = name;
        ASSERT_FALSE(aside.empty());
        auto asFound = [&] { return charactersFolder() == left; };
        const std::string told =
            c.form == 3
                ? "A replacement of character sheet pages that did not finish cannot be undone: "
                  "\"characters/.qelm-replace.journal\", the file that tells how, has another name too (a link a "
                  "backup "
                  "made, for example). Every file is left as it was found. Remove that other name, and the next start "
                  "puts the old pages back."
                : "A replacement of character sheet pages that did not finish cannot be undone: "
                  "\"characters/.qelm-replace.journal\", the file that tells how, has another name too and bears no "
                  "mark of the program's own replacement, so someone else may have written it through that name. "
                  "Every file is left as it was found. The old pages it names as put aside are there under hidden "
                  "names: \"characters/" +
                      aside +
                      "\" (the old \"characters/Bob1page1.txt\"). Once you have what you need of them, remove "
                      "\"characters/.qelm-replace.journal\" itself, and nothing acts on it.";
        {
            tk::HeadlessPlatform startPlatform;
            App started(startPlatform, folder);
            startProgram(started);
            ASSERT_EQ(startPlatform.messages.size(), 1u);
            EXPECT_EQ(startPlatform.messages[0].title, "Unfinished Character Sheet");
            EXPECT_EQ(startPlatform.messages[0].text, told);
            EXPECT_TRUE(asFound());
        }
        platform.messages.clear();
        format();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "The character sheet pages could not be written. " + told);
        EXPECT_TRUE(asFound());
        fs::remove(backup);
        const std::vector<std::string> told2 = tidySaveFolders(app);
        if (c.form == 3) {
            EXPECT_TRUE(told2.empty());
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(page("Bob1page" + std::to_string(k) + ".txt"), "old page " + std::to_string(k));
            EXPECT_EQ(std::distance(fs::directory_iterator(characters()), fs::directory_iterator()), 3);
        } else {
            ASSERT_EQ(told2.size(), 1u);
            EXPECT_TRUE(told2[0].find("was written by an earlier version of the program or by someone else") !=
                        std::string::npos)
                << told2[0];
            EXPECT_TRUE(asFound());
        }
    }
}

// The issue of a folder everyone may write in (mode 1777, as /tmp): another user, who may not
// remove the player's files there, writes journals naming them (the DM's password and house
// rules, another sheet, a file of notes) as the new files of replacements that never ended.
// The start removes none of them, says nothing of a journal that is not the player's, and a
// format names it as another user's unfinished save and changes nothing.
TEST_F(WriterTest, AnotherUsersForgedJournalRemovesNothingAndIsNamed) {
    using namespace std::string_literals;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << child_process::kNeedsTwoUsers;
    const std::map<fs::path, std::string> players = {
        {folder / "pref.vgf", "the DM's password"},         {folder / "prefer.vgf", "1\n0\n4\n1\n25\n65\n4\n18\n"},
        {folder / "notes.txt", "the player's notes"},       {characters() / "Ann1page1.txt", "another sheet"},
        {characters() / "Bob1page1.txt", "Bob's old page"}, {characters() / "notes.txt", "more notes"}};
    for (const auto& [file, text] : players) std::ofstream(file) << text;
    auto journalNaming = [](std::initializer_list<const char*> names) {
        std::string text = "qelm-replace 1"s + '\0';
        int n = 0;
        for (const char* name : names) {
            const std::string aside = ".qelm9-" + std::to_string(++n) + ".tmp",
                              made = ".qelm9-" + std::to_string(++n) + ".tmp";
            text += name + "\0"s + aside + '\0' + made + '\0' + "0"s + '\0';
        }
        return text + "end" + '\0';
    };
    const std::map<fs::path, std::string> forged = {
        {folder / ".qelm-replace.journal", journalNaming({"pref.vgf", "prefer.vgf", "notes.txt"})},
        {characters() / ".qelm-replace.journal", journalNaming({"Ann1page1.txt", "Bob1page1.txt", "notes.txt"})}};
    for (const fs::path& sticky : {folder, characters()}) fs::permissions(sticky, fs::perms(01777));
    for (const auto& [file, text] : forged) {
        std::ofstream(file, std::ios::binary) << text;
        ASSERT_EQ(::chown(file.c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
        fs::permissions(file, fs::perms(0666));
    }
    auto untouched = [&] {
        bool same = true;
        for (const auto& [file, text] : players) same = same && readFile(file) == text;
        for (const auto& [file, text] : forged) same = same && readFile(file) == text;
        return same;
    };
    tk::HeadlessPlatform startPlatform;
    App started(startPlatform, folder);
    startProgram(started);
    EXPECT_TRUE(startPlatform.messages.empty());
    EXPECT_TRUE(untouched());

    started.ch.identity.characterName = "Bob";
    started.ui.openWindow(characterPreviewWindow);
    ASSERT_TRUE(started.ui.userClick(characterPreviewControls.formatSheetItem));
    ASSERT_EQ(startPlatform.messages.size(), 1u);
    EXPECT_EQ(startPlatform.messages[0].title, "Unable to Write Character Sheet");
    EXPECT_EQ(startPlatform.messages[0].text,
              "The character sheet pages could not be written: another user's unfinished save is in the way "
              "(\"characters/.qelm-replace.journal\" is theirs). Please ask them to start the program in this folder, "
              "or start it in a folder of your own.");
    EXPECT_TRUE(untouched());
}

// Where another user may write in a page of the player's (a group's folder, with the sticky bit
// and without, where the player's umask, 002, leaves the pages writable by the group; a folder
// everyone may write in and a page of mode 0666), they can hard-link that page as the folder's
// journal, so that its owner is the player, and write into it a journal of either earlier form
// naming two other pages of the player's, Bob's, as the new files of a replacement that never
// ended (the second form by their device and inode numbers, which anyone may look up): undoing
// it would remove them. Then the player does what a player does: starts and formats, which names
// the journal as a file others may write in; tightens the pages' modes ("chmod 644
// characters/*", which tightens the journal, the same file), starts and formats; removes the
// page (an old one, the journal's other name) and formats, then starts and formats again
// (or removes the page first, while others may still write in it); at last removes the journal,
// as every message asks. The journal never acts, by a start nor by a format: Bob's pages stay,
// and each message names the journal itself to be removed, never its other name; once it is
// removed, the format works.
TEST_F(WriterTest, AJournalAnotherUserMayWriteInIsNeverActedOn) {
    using namespace std::string_literals;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << child_process::kNeedsTwoUsers;
    const fs::path journal = characters() / ".qelm-replace.journal", annsPage = characters() / "Ann1page3.txt";
    struct Case {
        const char* what;
        mode_t folderMode, pageMode;
        int form;          // the earlier form the journal is forged in
        bool removeFirst;  // the page removed before the modes are tightened
    };
    const Case cases[] = {
        {"a group's folder, the first form", 02775, 0664, 1, false},
        {"a group's folder, the second form", 02775, 0664, 2, false},
        {"a group's sticky folder, the first form", 03775, 0664, 1, false},
        {"a group's sticky folder, the second form", 03775, 0664, 2, false},
        {"a folder everyone may write in, the first form", 01777, 0666, 1, false},
        {"a group's folder, the first form, the page removed first", 02775, 0664, 1, true},
        {"a group's sticky folder, the second form, the page removed first", 03775, 0664, 2, true},
        {"a folder everyone may write in, the second form, the page removed first", 01777, 0666, 2, true},
    };
    const std::string bobs[] = {"Bob1page1.txt", "Bob1page2.txt"};
    const std::string unwritten = "The character sheet pages could not be written";
    const std::string inTheWay =
        unwritten +
        ": there is a file other users may write in at \"characters/.qelm-replace.journal\", where the program keeps "
        "a file of its own while it replaces pages. Please remove it and try again.";
    const std::string cannotBeUndone =
        "A replacement of character sheet pages that did not finish cannot be undone: "
        "\"characters/.qelm-replace.journal\", the file that tells how, ";
    const std::string removeItself =
        " Every file is left as it was found. No old page it names as put aside is there. Remove "
        "\"characters/.qelm-replace.journal\" itself, and nothing acts on it.";
    const std::string unmarkedWithAnotherName =
        cannotBeUndone +
        "has another name too and bears no mark of the program's own replacement, so someone else may have written "
        "it through that name." +
        removeItself;
    const std::string unmarked = cannotBeUndone +
                                 "was written by an earlier version of the program or by someone else, which cannot "
                                 "be told apart." +
                                 removeItself;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(characters());
        fs::create_directories(characters());
        ASSERT_EQ(::chown(characters().c_str(), 0, child_process::kOtherGroup), 0);
        fs::permissions(characters(), fs::perms(c.folderMode));
        std::ofstream(annsPage) << "Ann's page 3";
        ASSERT_EQ(::chown(annsPage.c_str(), 0, child_process::kOtherGroup), 0);
        fs::permissions(annsPage, fs::perms(c.pageMode));
        std::string forged = "qelm-replace " + std::to_string(c.form) + '\0';
        for (int k = 0; k < 2; ++k) {
            std::ofstream(characters() / bobs[k]) << "Bob's " << bobs[k];
            struct stat s {};
            ASSERT_EQ(::stat((characters() / bobs[k]).c_str(), &s), 0);
            forged += bobs[k] + '\0' + ".qelm9-" + std::to_string(2 * k + 1) + ".tmp" + '\0' + ".qelm9-" +
                      std::to_string(2 * k + 2) + ".tmp" + '\0' + "0"s + '\0';
            if (c.form == 2) forged += ""s + '\0' + std::to_string(s.st_dev) + ":" + std::to_string(s.st_ino) + '\0';
        }
        forged += "end"s + '\0';
        // The other user's work: a hard link of the player's page at the journal's name, and the
        // journal written into it.
        ASSERT_TRUE(child_process::finishesWithin(10, [&] {
            fs::path here = folder;
            if (!child_process::leaveRoot(here)) return false;
            const fs::path linked = here / "characters" / ".qelm-replace.journal";
            if (::link((here / "characters" / "Ann1page3.txt").c_str(), linked.c_str()) != 0) return false;
            std::ofstream out(linked, std::ios::binary | std::ios::trunc);
            return static_cast<bool>(out << forged);
        }));
        struct stat made {};
        ASSERT_EQ(::stat(journal.c_str(), &made), 0);
        ASSERT_EQ(made.st_uid, 0u);  // the player's, as the page is
        auto bobsPagesKept = [&] {
            return page(bobs[0]) == "Bob's " + bobs[0] && page(bobs[1]) == "Bob's " + bobs[1] &&
                   readFile(journal) == forged;
        };
        auto formatCid = [](App& started) {
            started.ch.identity.characterName = "Cid";
            started.ui.openWindow(characterPreviewWindow);
            started.ui.userClick(characterPreviewControls.formatSheetItem);
        };
        // A start and a format: what each said (an empty text where the start said nothing).
        auto startAndFormat = [&] {
            tk::HeadlessPlatform startPlatform;
            App started(startPlatform, folder);
            startProgram(started);
            const std::string startSaid = startPlatform.messages.empty() ? "" : startPlatform.messages.back().text;
            formatCid(started);
            return std::pair{startSaid, startPlatform.messages.back().text};
        };
        EXPECT_EQ(startAndFormat(), std::pair(""s, inTheWay));
        EXPECT_TRUE(bobsPagesKept());
        if (c.removeFirst) {
            fs::remove(annsPage);
            EXPECT_EQ(startAndFormat(), std::pair(""s, inTheWay));  // others may still write in it
            EXPECT_TRUE(bobsPagesKept());
        }
        // The player tightens the pages ("chmod 644 characters/*"): the journal with them.
        fs::permissions(c.removeFirst ? journal : annsPage, fs::perms(0644));
        const std::string told = c.removeFirst ? unmarked : unmarkedWithAnotherName;
        EXPECT_EQ(startAndFormat(), std::pair(told, unwritten + ". " + told));
        EXPECT_TRUE(bobsPagesKept());
        if (!c.removeFirst) {
            tk::HeadlessPlatform startPlatform;
            App started(startPlatform, folder);
            startProgram(started);
            fs::remove(annsPage);  // an old page, the journal's other name
            formatCid(started);
            EXPECT_EQ(startPlatform.messages.back().text, unwritten + ". " + unmarked);
            EXPECT_TRUE(bobsPagesKept());
            EXPECT_EQ(startAndFormat(), std::pair(unmarked, unwritten + ". " + unmarked));
            EXPECT_TRUE(bobsPagesKept());
        }
        fs::remove(journal);  // as every message asks
        const auto formatted = startAndFormat();
        EXPECT_EQ(formatted.first, "");
        EXPECT_EQ(formatted.second, "Character Sheet Formatted!");
        EXPECT_EQ(page(bobs[0]), "Bob's " + bobs[0]);
        EXPECT_EQ(page(bobs[1]), "Bob's " + bobs[1]);
        EXPECT_TRUE(page("Cid1page1.txt"));
        fs::permissions(characters(), fs::perms(0755));
    }
}

// A format is killed once its journal is on disk, just before page 1 is put aside, and another
// user who may write in "characters" puts a file of the player's at the name page 1 was to be
// put aside under: a hard link of a page of the player's they may write in (a group's folder,
// where umask 002 leaves the page writable by the group), or, in a folder everyone may write
// in, a file of the player's moved in from a folder of theirs (its only name). The next start
// puts no such file in a page's place: the old sheet is there whole, the file stays as it is,
// and the start says so, asking nothing of the player; the next format works.
TEST_F(WriterTest, AFileAnotherUserPutsWhereAPageWasToGoAsideNeverTakesItsPlace) {
    using namespace std::string_literals;
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << child_process::kNeedsTwoUsers;
    const fs::path theirs = folder / "theirs";
    struct Case {
        const char* what;
        mode_t folderMode;
        bool movedIn;  // else a hard link of Ann's page 1
    };
    const Case cases[] = {
        {"a link of a page of mine, in a folder a group may write in", 02775, false},
        {"a link of a page of mine, in a folder a group may write in, with the sticky bit", 03775, false},
        {"a file of mine moved in from their folder, in a folder everyone may write in", 01777, true},
    };
    finishFighter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(theirs);
        fs::remove_all(characters());
        fs::create_directories(characters());
        app.ch.identity.actualAge = 45;
        ASSERT_TRUE(writeCharacterSheet(app));
        const auto oldPage1 = page("Brannoc1page1.txt"), oldPage2 = page("Brannoc1page2.txt");
        std::ofstream(characters() / "Ann1page1.txt") << "Ann's page 1";
        ASSERT_EQ(::chown((characters() / "Ann1page1.txt").c_str(), 0, child_process::kOtherGroup), 0);
        fs::permissions(characters() / "Ann1page1.txt", fs::perms(c.folderMode == 01777 ? 0666 : 0664));
        fs::create_directories(theirs);
        std::ofstream(theirs / "kept.txt") << "a file of mine in their folder";
        ASSERT_EQ(::chown(theirs.c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
        ASSERT_EQ(::chown(characters().c_str(), 0, child_process::kOtherGroup), 0);
        fs::permissions(characters(), fs::perms(c.folderMode));
        const std::string plantedText = c.movedIn ? "a file of mine in their folder" : "Ann's page 1";

        // The format of an older Brannoc, killed just before its first rename.
        app.ch.identity.actualAge = 60;
        std::fflush(nullptr);
        const pid_t killed = ::fork();
        if (killed == 0) {
            tk::ScriptedDevice device;
            device.onBefore = [](const tk::ScriptedDevice::Call& call) {
                if (call.kind == tk::FileCall::Rename && call.ofKind == 1) ::kill(::getpid(), SIGKILL);
                return 0;
            };
            tk::UsingFileDevice using_(device);
            app.ui.openWindow(characterPreviewWindow);
            app.ui.userClick(characterPreviewControls.formatSheetItem);
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(killed, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Page 1's set-aside name, the journal's third field.
        const std::string journal = readFile(characters() / ".qelm-replace.journal").value_or("");
        std::vector<std::string> fields;
        for (std::size_t from = 0, end = 0; (end = journal.find('\0', from)) != std::string::npos; from = end + 1)
            fields.push_back(journal.substr(from, end - from));
        ASSERT_GT(fields.size(), 3u);
        ASSERT_EQ(fields[1], "Brannoc1page1.txt");
        const std::string aside = fields[2];
        ASSERT_FALSE(fs::exists(characters() / aside));
        ASSERT_TRUE(child_process::finishesWithin(10, [&] {
            fs::path here = folder;
            if (!child_process::leaveRoot(here)) return false;
            const fs::path at = here / "characters" / aside;
            if (c.movedIn) return ::rename((here / "theirs" / "kept.txt").c_str(), at.c_str()) == 0;
            return ::link((here / "characters" / "Ann1page1.txt").c_str(), at.c_str()) == 0;
        }));

        tk::HeadlessPlatform startPlatform;
        App started(startPlatform, folder);
        startProgram(started);
        EXPECT_EQ(page("Brannoc1page1.txt"), oldPage1);
        EXPECT_EQ(page("Brannoc1page2.txt"), oldPage2);
        EXPECT_EQ(page(aside), plantedText);
        EXPECT_EQ(page("Ann1page1.txt"), "Ann's page 1");
        EXPECT_FALSE(fs::exists(characters() / ".qelm-replace.journal"));
        ASSERT_EQ(startPlatform.messages.size(), 1u);
        EXPECT_EQ(startPlatform.messages[0].title, "Unfinished Character Sheet");
        EXPECT_EQ(startPlatform.messages[0].text,
                  "A replacement of character sheet pages that did not finish was undone. \"characters/" + aside +
                      "\" is not a file that replacement put there: it was left as it is, and no page was replaced "
                      "by it.");

        startPlatform.messages.clear();
        started.ch = app.ch;
        started.ui.openWindow(characterPreviewWindow);
        ASSERT_TRUE(started.ui.userClick(characterPreviewControls.formatSheetItem));
        ASSERT_EQ(startPlatform.messages.size(), 1u);
        EXPECT_EQ(startPlatform.messages[0].title, "Format Complete");
        EXPECT_NE(page("Brannoc1page1.txt"), oldPage1);
        EXPECT_EQ(page(aside), plantedText);
        fs::permissions(characters(), fs::perms(0755));
    }
}

// A journal the program's first version wrote, left by a kill before the program was upgraded
// (here with a file at page 1's set-aside name while page 1 is still there: the old page, or a
// file another user put there), bears no mark of the program's own replacement and so cannot be
// told from one someone else wrote: the start and a format leave every file as they found it,
// say so, name where the old pages it names are, and ask to have the journal itself removed.
TEST_F(WriterTest, AnEarlierVersionsJournalIsNeverUndoneAndItsOldPagesAreNamed) {
    using namespace std::string_literals;
    const std::map<std::string, std::string> left = {
        {"Bob1page1.txt", "old page 1"},
        {".qelm1-1.tmp", "a file put where page 1 was to go aside"},
        {".qelm1-2.tmp", "new page 1"},
        {".qelm-replace.journal", "qelm-replace 1\0Bob1page1.txt\0.qelm1-1.tmp\0.qelm1-2.tmp\0001\0end\0"s},
    };
    for (const auto& [name, text] : left) std::ofstream(characters() / name, std::ios::binary) << text;
    fs::permissions(characters() / ".qelm-replace.journal", fs::perms(0600));
    auto asFound = [&] { return charactersFolder() == left; };
    const std::string told =
        "A replacement of character sheet pages that did not finish cannot be undone: "
        "\"characters/.qelm-replace.journal\", the file that tells how, was written by an earlier version of the "
        "program or by someone else, which cannot be told apart. Every file is left as it was found. The old pages "
        "it names as put aside are there under hidden names: \"characters/.qelm1-1.tmp\" (the old "
        "\"characters/Bob1page1.txt\"). Once you have what you need of them, remove "
        "\"characters/.qelm-replace.journal\" itself, and nothing acts on it.";
    tk::HeadlessPlatform startPlatform;
    App started(startPlatform, folder);
    startProgram(started);
    EXPECT_TRUE(asFound());
    ASSERT_EQ(startPlatform.messages.size(), 1u);
    EXPECT_EQ(startPlatform.messages[0].title, "Unfinished Character Sheet");
    EXPECT_EQ(startPlatform.messages[0].text, told);
    started.ch.identity.characterName = "Bob";
    startPlatform.messages.clear();
    started.ui.openWindow(characterPreviewWindow);
    ASSERT_TRUE(started.ui.userClick(characterPreviewControls.formatSheetItem));
    ASSERT_EQ(startPlatform.messages.size(), 1u);
    EXPECT_EQ(startPlatform.messages[0].text, "The character sheet pages could not be written. " + told);
    EXPECT_TRUE(asFound());
}

// A player who may not write the pages where the program keeps them is told so, and what to
// do, and the old sheet stays: a "characters" folder of mode 0555 (the player's own, which the
// player may open up), or a link to a folder of another user's; in a folder everyone may write
// in (mode 1777), another user's pages of the same name, which only that user may replace, and
// a "characters" that is another user's link (to a folder of the player's), which the program
// does not follow, as the system does not when it protects links. (Run as a second account,
// where a folder's mode binds as it binds a player: root writes whatever the mode.)
TEST_F(WriterTest, APlayerWhoMayNotWriteThePagesIsToldWhy) {
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << child_process::kNeedsTwoUsers;
    const fs::path others = folder.string() + "-others";
    const std::string head = "The character sheet pages could not be written: ";
    struct Case {
        const char* what;
        std::function<void()> make;  // as root, the folder and the player's pages made
        std::string told;
    };
    auto playersPages = [this](mode_t mode) {
        for (const char* k : {"1", "2"}) {
            const fs::path page = characters() / ("Bob1page" + std::string(k) + ".txt");
            std::ofstream(page) << "old";
            ASSERT_EQ(::chown(page.c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
        }
        ASSERT_EQ(::chown(characters().c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
        fs::permissions(characters(), fs::perms(mode));
    };
    const std::string mayNot = head + "you may not write in the folder \"characters\"";
    const Case cases[] = {
        {"a folder of mode 0555", [&] { playersPages(0555); },
         mayNot + ". Please allow yourself to write in it (in a terminal, in the working folder: chmod u+w "
                  "\"characters\") and try again."},
        {"a link to another user's folder",
         [&] {
             fs::create_directories(others);
             for (const char* k : {"1", "2"}) std::ofstream(others / ("Bob1page" + std::string(k) + ".txt")) << "old";
             fs::remove_all(characters());
             // Named from the folder, so that the player reaches it as the program does.
             fs::create_directory_symlink(".." / others.filename(), characters());
         },
         mayNot + ", which is another user's. Please ask them to let you write in it, or start the program in a "
                  "folder you may write in."},
        {"another user's pages in a folder everyone may write in",
         [&] {
             for (const char* k : {"1", "2"})
                 std::ofstream(characters() / ("Bob1page" + std::string(k) + ".txt")) << "old";
             fs::permissions(characters(), fs::perms(01777));
         },
         head +
             "\"characters/Bob1page1.txt\" is another user's file, which only they may replace there. Please ask them "
             "to remove it, or start the program in a folder of your own."},
        // Last: the working folder stays open to everyone. The player's own leftover temporary
        // there stays too: the start does not tidy a folder it reaches through such a link.
        {"another user's link to a folder of the player's, in a folder everyone may write in",
         [&] {
             fs::create_directories(others);
             for (const char* name : {"Bob1page1.txt", "Bob1page2.txt", ".qelm5-1.tmp"}) {
                 std::ofstream(others / name) << "old";
                 ASSERT_EQ(::chown((others / name).c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
             }
             ASSERT_EQ(::chown(others.c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
             fs::remove_all(characters());
             fs::create_directory_symlink(".." / others.filename(), characters());
             fs::permissions(folder, fs::perms(01777));
         },
         head + "\"characters\" is a link another user made in a folder other users may write in, and the program does "
                "not follow such a link. Please ask them to remove it, or start the program in a folder of your own."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(characters());
        fs::remove_all(others);
        fs::create_directories(characters());
        ASSERT_EQ(::chown(folder.c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
        c.make();
        EXPECT_TRUE(child_process::finishesWithin(20, [&] {
            if (!child_process::leaveRoot(folder)) return false;
            tk::HeadlessPlatform playerPlatform;
            App player(playerPlatform, folder);
            startProgram(player);
            player.ch.identity.characterName = "Bob";
            player.ui.openWindow(characterPreviewWindow);
            player.ui.userClick(characterPreviewControls.formatSheetItem);
            const std::string told = playerPlatform.messages.empty() ? "(nothing)" : playerPlatform.messages.back().text;
            const bool kept = page("Bob1page1.txt") == "old" && page("Bob1page2.txt") == "old";
            if (told != c.told || !kept) std::fprintf(stderr, "told: %s\nold pages kept: %d\n", told.c_str(), kept);
            return told == c.told && kept;
        }));
    }
    EXPECT_TRUE(fs::exists(others / ".qelm5-1.tmp"));
    fs::permissions(folder, fs::perms(0755));
    fs::remove_all(others);
}

// A name longer than a file name may be (255 bytes with its number and page ending) is refused
// at Format and at both prints, saying why and how long a name may be; a name of that length
// is written.
TEST_F(WriterTest, ANameTooLongForAFileNameIsSaidSo) {
    const std::string told =
        "The character sheet pages could not be written: the character's name is too long for a file name. Please "
        "shorten it to at most 245 characters (an accented letter or one of another alphabet counts as two to "
        "four).";
    std::string accented;
    for (int k = 0; k < 123; ++k) accented += "\xC3\xA9";  // 246 bytes
    for (const std::string& name : {std::string(246, 'n'), std::string(400, 'n'), accented}) {
        app.ch.identity.characterName = name;
        for (std::string_view item : {characterPreviewControls.formatSheetItem, characterPreviewControls.printSheetItem,
                                      characterPreviewControls.printWithFontsItem}) {
            platform.messages.clear();
            app.ui.openWindow(characterPreviewWindow);
            ASSERT_TRUE(app.ui.userClick(item)) << item;
            ASSERT_FALSE(platform.messages.empty()) << item;
            EXPECT_EQ(platform.messages.back().title, "Unable to Write Character Sheet") << item;
            EXPECT_EQ(platform.messages.back().text, told) << item << ", a name of " << name.size() << " bytes";
            EXPECT_TRUE(fs::is_empty(characters())) << item;
        }
    }
    EXPECT_EQ(platform.jobsEnded, 0);
    app.ch.identity.characterName = std::string(245, 'n');
    platform.messages.clear();
    format();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Format Complete");
    EXPECT_TRUE(page(std::string(245, 'n') + "1page1.txt"));
}

// Pages that cannot be written are reported with why and what to do, never called formatted,
// and the old sheet stays whole: a full disk (no room, or no file left to make), a quota used
// up, a folder the player may not write in or on a disk that is read-only, a folder at a page's
// name, or any other error of the system, named as it says it.
TEST_F(WriterTest, UnwritablePagesAreReportedNotCalledFormatted) {
    app.ch.identity.characterName = "Bob";
    const std::string head = "The character sheet pages could not be written: ";
    const std::string full = head + "the disk is full. Please make room on it and try again.";
    const std::string mayNot = head +
                               "you may not write in the folder \"characters\". Please allow yourself to write in it "
                               "(in a terminal, in the working folder: chmod u+w \"characters\") and try again.";
    struct Case {
        const char* what;
        tk::FileCall call;
        int error;
        std::string told;
    };
    const Case cases[] = {
        {"no room left", tk::FileCall::Write, ENOSPC, full},
        {"no file left to make", tk::FileCall::Open, ENOSPC, full},
        {"a quota used up", tk::FileCall::Fsync, EDQUOT,
         head + "you have used all the disk space you are allowed. Please make room and try again."},
        {"a folder the player may not write in", tk::FileCall::Open, EACCES, mayNot},
        {"a disk that is read-only", tk::FileCall::Rename, EROFS,
         head + "the folder \"characters\" is on a disk that is read-only. Please start the program in a folder you "
                "may write in."},
        {"a broken disk", tk::FileCall::Open, EIO,
         head + "writing in the folder \"characters\" failed (Input/output error)."},
    };
    for (const Case& c : cases) {
        for (const char* k : {"1", "2"}) std::ofstream(characters() / ("Bob1page" + std::string(k) + ".txt")) << "old";
        platform.messages.clear();
        auto failing = tk::FailingDevice::failing(c.call, 1, c.error);
        {
            tk::UsingFileDevice using_(failing);
            format();
        }
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].title, "Unable to Write Character Sheet") << c.what;
        EXPECT_EQ(platform.messages[0].text, c.told) << c.what;
        EXPECT_EQ(page("Bob1page1.txt"), "old") << c.what;
        EXPECT_EQ(page("Bob1page2.txt"), "old") << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(characters()), fs::directory_iterator()), 2) << c.what;
    }
    fs::remove(characters() / "Bob1page2.txt");
    fs::create_directory(characters() / "Bob1page2.txt");
    platform.messages.clear();
    format();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              head +
                  "there is a folder at \"characters/Bob1page2.txt\", where the file should go. Please rename or "
                  "remove that folder and try again.");
    EXPECT_EQ(page("Bob1page1.txt"), "old");

    // So do the prints, which write copies of the pages first.
    platform.messages.clear();
    auto noRoom = tk::FailingDevice::failing(tk::FileCall::Write, 1, ENOSPC);
    {
        tk::UsingFileDevice using_(noRoom);
        app.ui.userClick(characterPreviewControls.printSheetItem);
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, full);
    EXPECT_EQ(platform.jobsEnded, 0);
}

}  // namespace
}  // namespace qelm::sheet_test
