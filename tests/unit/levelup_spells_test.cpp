/*
 * Drives the Spells tab of the advancement worksheet through simulated clicks and list choices,
 * then reads back list rows, texts and the stored choices. A test first puts known spells in the
 * character, then opens the tab as one class; the character, the app and the helpers that advance
 * a level and read controls come from the shared fixture. Choosing a row in the level list refills
 * the spell list, so the spells seen depend on the last level chosen. Caster level is tested apart
 * from the window, by calling its function on class names and levels set directly.
 */
#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"
#include "rules/class_table.h"

namespace levelup_test {
namespace {

class Spells : public LevelUpTest {
protected:
    // Set the known spells before calling this, since the click on the tab is what fills its
    // lists.
    void openSpellsAs(const char* className) {
        ch().classes.className = className;
        advance(1);
        app.ui.userClick(qelm::worksheetControls.spellsTab);
    }
    // List rows count from 1 while spell levels start at 0, so level 0 is row 1 and level 9 is row
    // 10. The choice stays in force after the call.
    std::vector<std::string> spellsOfLevel(int level) {
        app.ui.userChoose(qelm::worksheetControls.spellLevelList, level + 1);
        return rows(qelm::worksheetControls.spellList);
    }
};

TEST_F(Spells, AFighterSeesNoSpellsButEveryLevel) {
    ch().spells.arcaneSpellsKnown = {"Light"};
    openSpellsAs("Fighter");
    EXPECT_TRUE(rows(qelm::worksheetControls.knownSpellList).empty());
    EXPECT_EQ(rows(qelm::worksheetControls.spellLevelList),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    for (int level = 0; level <= 9; ++level) EXPECT_TRUE(spellsOfLevel(level).empty()) << level;
    // The loop ended on level 9, and the worksheet keeps the level itself, not its row number 10.
    EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetSpellLevel, 9);
}

TEST_F(Spells, AWizardSeesTheSorcererAndWizardSpellsByLevel) {
    ch().spells.arcaneSpellsKnown = {"Resistance", "Magic Missle"};
    ch().spells.bardSpellsKnown = {"Lullaby"};
    openSpellsAs("Wizard");
    EXPECT_EQ(rows(qelm::worksheetControls.knownSpellList), (std::vector<std::string>{"Resistance", "Magic Missle"}));
    const int sizes[] = {19, 39, 50, 42, 41, 43, 43, 35, 35, 24};
    for (int level = 0; level <= 9; ++level) EXPECT_EQ(spellsOfLevel(level).size(), sizes[level]) << level;
    auto cantrips = spellsOfLevel(0);
    EXPECT_EQ(cantrips.front(), "Resistance");
    app.ui.userChoose(qelm::worksheetControls.spellList, 1);
    EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetSpellChoice, "Resistance");
    EXPECT_EQ(text(qelm::worksheetControls.spellSchoolText), "Abjuration");
    EXPECT_EQ(text(qelm::worksheetControls.spellLevelText), "1553");  // the spell list shows no level
    app.ui.userChoose(qelm::worksheetControls.knownSpellList, 2);
    EXPECT_EQ(app.work<qelm::WorksheetWork>().worksheetKnownSpellChoice, "Magic Missle");
    EXPECT_EQ(text(qelm::worksheetControls.knownSpellSchoolText), "Evocation");
    EXPECT_EQ(text(qelm::worksheetControls.spellLevelText), "1");
}

TEST_F(Spells, ABardSeesTheBardSpellsUpToTheSixthLevel) {
    ch().spells.bardSpellsKnown = {"Lullaby", "Not A Spell"};
    openSpellsAs("Bard");
    EXPECT_EQ(rows(qelm::worksheetControls.knownSpellList), (std::vector<std::string>{"Lullaby", "Not A Spell"}));
    auto sixth = spellsOfLevel(6);
    ASSERT_EQ(sixth.size(), 20u);
    EXPECT_EQ(sixth.front(), app.rules.bardSpellList.name[145]);
    for (int level : {7, 8, 9}) EXPECT_TRUE(spellsOfLevel(level).empty()) << level;
    // The loop above left an empty level 9 list, so a level with spells must be chosen before row
    // 1 can be picked.
    spellsOfLevel(1);
    app.ui.userChoose(qelm::worksheetControls.spellList, 1);
    EXPECT_EQ(text(qelm::worksheetControls.spellSchoolText), "Bard");
    app.ui.userChoose(qelm::worksheetControls.knownSpellList, 1);
    EXPECT_EQ(text(qelm::worksheetControls.knownSpellSchoolText), "Bard");
    EXPECT_EQ(text(qelm::worksheetControls.spellLevelText), "0");
    app.ui.userChoose(qelm::worksheetControls.knownSpellList, 2);  // a name in no table changes nothing
    EXPECT_EQ(text(qelm::worksheetControls.knownSpellSchoolText), "Bard");
    EXPECT_EQ(text(qelm::worksheetControls.spellLevelText), "0");
}

TEST_F(Spells, TheTabFillsOncePerLevelUp) {
    ch().spells.arcaneSpellsKnown = {"Light"};
    openSpellsAs("Sorcerer");
    // Leaving the tab and coming back must not append the rows again: one known spell and ten
    // levels stay as they were.
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    app.ui.userClick(qelm::worksheetControls.spellsTab);
    EXPECT_EQ(rows(qelm::worksheetControls.knownSpellList).size(), 1u);
    EXPECT_EQ(rows(qelm::worksheetControls.spellLevelList).size(), 10u);
    // Closing the worksheet and advancing again starts a new fill, which must replace the old
    // rows, not double them.
    app.ui.closeWindow(qelm::advancementWorksheetWindow);
    advance(1);
    app.ui.userClick(qelm::worksheetControls.spellsTab);
    EXPECT_EQ(rows(qelm::worksheetControls.knownSpellList).size(), 1u);
    EXPECT_EQ(rows(qelm::worksheetControls.spellLevelList).size(), 10u);
}

// Levels of different classes are not added: Wizard 3 with Cleric 5 gives 5, not 8. Halves are cut
// down and then compared, so Paladin 3 gives 1, Paladin 1 gives 0, and Ranger 4 with Paladin 6
// gives the greater of 2 and 3. The lower-case "wizard" matches no class and gives 0.
TEST_F(Spells, CasterLevelIsTheGreatestShareOfOneClass) {
    const struct {
        const char* first;
        int firstLevel;
        const char* second;
        int secondLevel;
        int casterLevel;
    } cases[] = {
        {"Wizard", 3, "Cleric", 5, 5},  {"Paladin", 3, "", 0, 1},      {"Paladin", 1, "", 0, 0},
        {"Ranger", 4, "Paladin", 6, 3}, {"Fighter", 6, "Rogue", 2, 0}, {"Bard", 2, "Ranger", 6, 3},
        {"Druid", 4, "Sorcerer", 4, 4}, {"wizard", 9, "", 0, 0},
    };
    for (const auto& c : cases) {
        ch().classes.className = c.first;
        ch().classes.firstClassLevel = c.firstLevel;
        ch().laterClasses.secondClassName = c.second;
        ch().laterClasses.secondClassLevel = c.secondLevel;
        EXPECT_EQ(qelm::computeCasterLevel(app), c.casterLevel) << c.first << " " << c.second;
    }
    // The last case left classes that give 0, so the 11 can come only from the fourth class.
    ch().laterClasses.fourthClassName = "Cleric";
    ch().laterClasses.fourthClassLevel = 11;
    EXPECT_EQ(qelm::computeCasterLevel(app), 11);
}

// Every class row, one added too: a class casting from the first level has its class level as
// its caster level, one casting from a later level half of it, any other none; and the Spells
// tab shows the known spells of a class choosing them, from the bard's list or the arcane.
TEST_F(Spells, EveryClassRowGivesItsCasterLevelAndItsSpellTable) {
    for (const qelm::ClassRow& c : qelm::kClassRows) {
        SCOPED_TRACE(std::string(c.name));
        ch().classes.className = std::string(c.name);
        // Level 6 keeps the three outcomes apart: 6 for full, 3 for half, 0 for none.
        ch().classes.firstClassLevel = 6;
        EXPECT_EQ(qelm::computeCasterLevel(app), c.spellsPerDay ? 6 : c.halfCasterLevel ? 3 : 0);
    }
    for (const qelm::ClassRow& c : qelm::kClassRows) {
        SCOPED_TRACE(std::string(c.name));
        // The two lists hold different spells, so the row shown tells which one was read.
        ch().spells.arcaneSpellsKnown = {"Light"};
        ch().spells.bardSpellsKnown = {"Lullaby"};
        openSpellsAs(std::string(c.name).c_str());
        const std::vector<std::string> known = rows(qelm::worksheetControls.knownSpellList);
        if (!c.knownSpells) EXPECT_TRUE(known.empty());
        else EXPECT_EQ(known, std::vector<std::string>{c.knownSpells->fromBardList() ? "Lullaby" : "Light"});
        // The worksheet must close before the next class, or the tab would keep this one's rows.
        app.ui.closeWindow(qelm::advancementWorksheetWindow);
    }
}

}  // namespace
}  // namespace levelup_test
