/*
 * Checks the worksheet's Skills tab, from its first filling to the checks on typed ranks. Skill
 * slots begin in the order they were chosen, and the first visit matches them by name to the 44
 * numbered skills, moving points, class marks and Skill Focus to the skill's own number. Typing in
 * a rank box then recounts the ranks and updates the totals, colours and note. Speak Language uses
 * the stored totals to decide whether its window opens. Most tests therefore prepare the slots
 * first, call openSkills, and only then read or type.
 */
#include <algorithm>

#include "levelup/worksheet_controls.h"
#include "levelup_fixture.h"
#include "skill_language/skill_language.h"

namespace levelup_test {
namespace {

constexpr tk::Colour kWarning = tk::rgb(255, 94, 94);
constexpr tk::Colour kNormal = tk::rgb(186, 183, 175);

class Skills : public LevelUpTest {
protected:
    // Takes another level in the first class listed, then visits the tab, which triggers the first
    // filling. Slot names, points and focus flags must be set before this call.
    void openSkills() {
        advance(1);
        app.ui.userClick(qelm::worksheetControls.skillsTab);
    }
    std::string box(int k) { return app.ui.text(qelm::kRankBoxNames[static_cast<std::size_t>(k - 1)]); }
    std::string mark(int k) { return app.ui.text(qelm::kClassMarkNames[static_cast<std::size_t>(k - 1)]); }
    // A control without a background reads as 0, so it matches neither of the two expected
    // colours.
    tk::Colour colour(std::string_view name) { return app.ui.control(name).background.value_or(0); }
    bool noteShown() { return app.ui.isVisible(qelm::worksheetControls.skillsNoteText); }
};

TEST_F(Skills, BasicsShowTheClassesAndTheLevelsHeld) {
    addClass("Rogue");
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    EXPECT_EQ(text(qelm::worksheetControls.class1NameText), "Fighter");
    EXPECT_EQ(text(qelm::worksheetControls.class2NameText), "Rogue");
    EXPECT_EQ(text(qelm::worksheetControls.class1LevelText), "1");
    EXPECT_EQ(text(qelm::worksheetControls.class2LevelText), "1");
    EXPECT_EQ(text(qelm::worksheetControls.class3LevelText), "");
    EXPECT_EQ(text(qelm::worksheetControls.class4LevelText), "");
    ch().laterClasses.secondClassLevel = 0;  // a level of 0 leaves its field empty, the first class's excepted
    ch().classes.firstClassLevel = 0;
    // The fields are rewritten when the tab is clicked, so the changed levels show only after this
    // second click.
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    EXPECT_EQ(text(qelm::worksheetControls.class1LevelText), "0");
    EXPECT_EQ(text(qelm::worksheetControls.class2LevelText), "");
}

// The points must land by skill name: slot 1 holds Climb, so its 4 belongs in box 4 and box 1
// stays empty.
TEST_F(Skills, FirstVisitMarksClassSkillsAndShowsEachSkillsPoints) {
    ch().skills.skillSlots[5].name = "    ";  // a slot Step Three emptied keeps its points out
    ch().skills.skillSlots[5].points = 3;
    openSkills();
    for (int k = 1; k <= 44; ++k) {
        bool classSkill = ch().skills.combinedClassSkills[k] == 1;
        EXPECT_EQ(mark(k), classSkill ? "C" : "cc") << k;
        // The slot keeps 1 for a class skill and 2 for any other, never 0.
        EXPECT_EQ(ch().skills.skillSlots[k].classSkill, classSkill ? 1 : 2) << k;
    }
    EXPECT_EQ(box(4), "4");   // Climb
    EXPECT_EQ(box(39), "2");  // Spot
    EXPECT_EQ(box(18), "4");  // Jump
    EXPECT_EQ(box(1), "");
    EXPECT_EQ(app.work<qelm::WorksheetWork>().isSkillsTabFilled, 1);
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpendableText), "13");
    // Climb 4, Spot 2 and Jump 4. The 3 points in the blank slot 5 would have made it 13.
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpentText), "10");
    EXPECT_EQ(text(qelm::worksheetControls.maxRanksText), "5");
    EXPECT_FALSE(noteShown());
}

TEST_F(Skills, LaterVisitsKeepTheBoxesAndMarksAndRewriteTheTotals) {
    openSkills();
    typeRanks(1, "3");
    // Changed after the first filling, so the mark for skill 1 must still read "cc" below, while
    // the new spendable total does appear.
    ch().skills.combinedClassSkills[1] = 1;
    ch().laterClasses.ranksSpendable = 40;
    app.ui.userClick(qelm::worksheetControls.basicsTab);
    app.ui.userClick(qelm::worksheetControls.skillsTab);
    EXPECT_EQ(box(1), "3");
    EXPECT_EQ(mark(1), "cc");
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpendableText), "40");
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpentText), "13");
}

TEST_F(Skills, SkillFocusMovesToTheSlotOfItsSkill) {
    ch().skills.skillSlots[2].hasFocus = 1;                          // Spot
    ch().skills.skillSlots[3].hasFocus = 1;                          // Jump
    ch().skills.skillSlots[3].name = "Jump" + std::string(36, ' ');  // as the sheet writer leaves it
    // Slot 16 is Hide's own number but names Swim here, so its flag has to leave for slot 41,
    // which is out of use and has no points.
    setSlot(16, "Swim", 1);
    ch().skills.skillSlots[16].hasFocus = 1;
    setSlot(41, "Swim", 0, 0);
    ch().skills.skillSlots[41].hasFocus = 0;
    openSkills();
    EXPECT_EQ(ch().skills.skillSlots[2].hasFocus, 0);
    EXPECT_EQ(ch().skills.skillSlots[3].hasFocus, 0);
    EXPECT_EQ(ch().skills.skillSlots[39].hasFocus, 1);
    EXPECT_EQ(ch().skills.skillSlots[18].hasFocus, 1);
    EXPECT_EQ(ch().skills.skillSlots[16].hasFocus, 0);
    EXPECT_EQ(ch().skills.skillSlots[41].hasFocus, 1);
}

TEST_F(Skills, AFocusAlreadyInItsOwnSlotStaysAndALaterSlotWinsTheBox) {
    setSlot(16, "Hide", 2);
    ch().skills.skillSlots[16].hasFocus = 1;
    // Replaces Spot, so two slots now name Hide. They are taken in rising order: slot 2 puts 3 in
    // the box, then slot 16 overwrites it with 2.
    setSlot(2, "Hide", 3);
    openSkills();
    EXPECT_EQ(ch().skills.skillSlots[16].hasFocus, 1);
    EXPECT_EQ(box(16), "2");  // the later slot naming Hide wins
}

// Every one of the 44 slots, in use or not, gives its flag to the slot of the skill it names;
// a slot that names no skill loses its flag.
TEST_F(Skills, EveryFocusMovesByItsSlotsNameInUseOrNotAndBlankSlotsDropTheirs) {
    const struct {
        int slot;
        const char* name;
        int used;
    } flagged[] = {
        {1, "Appraise", 0},                    // out of use under its own name: stays
        {5, "     ", 0},                       // an empty slot that Skill Focus was given to
        {6, "Hide", 0},                        // out of use, named by an earlier level-up
        {7, "Tumble                    ", 1},  // padded by the sheet writer
        {8, "", 1},
        {9, "Use Rope", 0},
    };
    for (const auto& f : flagged) {
        setSlot(f.slot, f.name, f.used == 1 ? 1 : 0, f.used);
        // Set after setSlot, which does not touch the focus.
        ch().skills.skillSlots[f.slot].hasFocus = 1;
    }
    openSkills();
    // Appraise, Hide, Tumble and Use Rope by number; the two blank slots contribute nothing.
    const std::vector<int> expected = {1, 16, 42, 44};
    // Going through all 44 slots also catches a flag that was copied to its new slot but not
    // cleared from the old one.
    for (int k = 1; k <= 44; ++k) {
        const bool focus = std::find(expected.begin(), expected.end(), k) != expected.end();
        EXPECT_EQ(ch().skills.skillSlots[k].hasFocus, focus ? 1 : 0) << k;
    }
}

TEST_F(Skills, SkillLookupRules) {
    // The two lookups differ on purpose-made names: index wants an exact match, while lookup
    // ignores trailing spaces and takes "Craft (weapons)" as Craft, number 6. Plain "Knowledge" is
    // the reverse case, found only by the first. Both give 0 for no match, and both respect case.
    const struct {
        const char* name;
        int index, lookup;
    } cases[] = {
        {"Hide", 16, 16},
        {"Knowledge", 19, 0},
        {"Appraise     ", 0, 1},
        {"Craft (weapons)", 0, 6},
        {"Spellcraft", 38, 38},
        {"     ", 0, 0},
        {"", 0, 0},
        {"hide", 0, 0},
        {"Use Rope", 44, 44},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qelm::skillIndexOf(app, c.name), c.index) << '"' << c.name << '"';
        EXPECT_EQ(qelm::classSkillLookup(app, c.name, "Wizard"), c.lookup) << '"' << c.name << '"';
    }
    // Valid numbers run from 1 to 44, so these two lie just outside either end and must return 0.
    EXPECT_EQ(qelm::markSkillFlag(app, 0), 0);
    EXPECT_EQ(qelm::markSkillFlag(app, 45), 0);
    qelm::markSkillFlag(app, 44);
    EXPECT_EQ(ch().skills.skillSlots[44].hasFocus, 1);
    // The rank goes to the box whose number is in skillLookupResult[2]. With 45 there is no such
    // box and the call only has to return; with 2 the 7 lands in Balance.
    app.work<qelm::WorksheetWork>().shownSkillRank = 7;
    app.work<qelm::WorksheetWork>().skillLookupResult[2] = 45;
    qelm::showSkillRank(app);
    app.work<qelm::WorksheetWork>().skillLookupResult[2] = 2;
    qelm::showSkillRank(app);
    EXPECT_EQ(text(qelm::worksheetControls.balanceRankBox), "7");
}

TEST_F(Skills, RankBoxesFlagSkillsAboveTheMaximumAndColourTheTotals) {
    openSkills();       // spendable 13, spent 10, maximum 5
    typeRanks(4, "5");  // Climb 4 -> 5, exactly the maximum
    // Reaching the maximum is allowed; the flag needs a rank strictly above it.
    EXPECT_EQ(ch().laterClasses.worksheetRankOverMax[4], 0);
    EXPECT_EQ(colour(qelm::worksheetControls.maxRanksText), kNormal);
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpentText), "11");
    EXPECT_FALSE(noteShown());

    typeRanks(4, "6");
    EXPECT_EQ(ch().laterClasses.worksheetRankOverMax[4], 1);
    // There are two separate warnings: one colour for a skill above the maximum, the other for
    // spending more than is spendable. The note shows while either applies.
    EXPECT_EQ(colour(qelm::worksheetControls.maxRanksText), kWarning);
    EXPECT_EQ(colour(qelm::worksheetControls.ranksSpentText), kNormal);  // 12 of 13
    EXPECT_TRUE(noteShown());

    typeRanks(18, "6");  // Jump too: 14 of 13
    EXPECT_EQ(colour(qelm::worksheetControls.ranksSpentText), kWarning);
    // The total drops to 12 of 13, but each skill has its own over-maximum flag, so lowering Climb
    // does not clear the warning Jump still causes.
    typeRanks(4, "4");
    EXPECT_EQ(colour(qelm::worksheetControls.maxRanksText), kWarning);  // Jump is still above
    EXPECT_TRUE(noteShown());
    typeRanks(18, "5");  // 11 of 13, nothing above
    EXPECT_EQ(colour(qelm::worksheetControls.maxRanksText), kNormal);
    EXPECT_EQ(colour(qelm::worksheetControls.ranksSpentText), kNormal);
    EXPECT_FALSE(noteShown());
    EXPECT_EQ(text(qelm::worksheetControls.maxRanksText), "5");

    typeRanks(1, "3");  // 14 of 13, no skill above the maximum
    EXPECT_EQ(colour(qelm::worksheetControls.ranksSpentText), kWarning);
    EXPECT_EQ(colour(qelm::worksheetControls.maxRanksText), kNormal);
    EXPECT_TRUE(noteShown());
    typeRanks(1, "");  // an emptied box counts 0
    EXPECT_EQ(ch().skills.skillSlots[1].worksheetRanks, 0);
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpentText), "11");
    EXPECT_FALSE(noteShown());
}

TEST_F(Skills, TheRecountIncludesLanguagePointsAndTouchesNoControl) {
    openSkills();
    ch().skills.languageSkillPoints = 2;
    // Copied rather than kept as a reference, because a reference would follow any change to the
    // control and the comparison below could not fail.
    const std::string shown = text(qelm::worksheetControls.ranksSpentText);
    qelm::recountSkillRanks(app);
    // The boxes add up to 10 and the language points bring it to 12.
    EXPECT_EQ(ch().laterClasses.ranksSpent, 12);
    EXPECT_EQ(ch().skills.skillSlots[4].worksheetRanks, 4);
    EXPECT_EQ(text(qelm::worksheetControls.ranksSpentText), shown);
    qelm::recountSkillRanks(app);  // again: the recount replaces, never adds
    EXPECT_EQ(ch().laterClasses.ranksSpent, 12);
}

TEST_F(Skills, BoxesLeftByAnEarlierLevelUpDoNotCount) {
    // Box text can outlast the character it was typed for, so the first filling must empty boxes
    // without points. A leftover 9 would raise the total to 19 and flag skill 10 as above the
    // maximum of 5.
    app.ui.setText(qelm::worksheetControls.disguiseRankBox, "9");  // Disguise, typed for an earlier character
    openSkills();
    EXPECT_EQ(box(10), "");
    EXPECT_EQ(ch().laterClasses.ranksSpent, 10);
    EXPECT_EQ(ch().laterClasses.worksheetRankOverMax[10], 0);
}

TEST_F(Skills, SpeakLanguageNeedsSpareRanksAndOffersTheLanguagesNotSpoken) {
    openSkills();  // spendable 13, spent 10
    ch().languages.languagesKnown[1] = "3";
    ch().languages.languagesKnown[3] = "Goblin";
    ch().languages.languagesKnown[4] = "Elven";
    const struct {
        // With 13 spendable, the Fighter alone needs 2 spare ranks: 11 spent opens the window and
        // 12 does not. With Bard as second class 1 spare rank is enough, so 12 opens it and 13
        // does not.
        const char* secondClass;
        int spent;
        bool opens;
    } cases[] = {{"", 11, true}, {"", 12, false}, {"Bard", 12, true}, {"Bard", 13, false}};
    for (const auto& c : cases) {
        ch().laterClasses.secondClassName = c.secondClass;
        // Written past the boxes, which still add up to 10. The button goes by this stored number,
        // or the case with 13 spent would open the window.
        ch().laterClasses.ranksSpent = c.spent;
        // Origin, window and messages are put back for each case, so that what is checked below
        // comes from this click alone.
        app.work<qelm::LanguageSelectorWork>().languageSelectorOrigin = 0;
        app.ui.closeWindow(qelm::skillLanguageWindow);
        platform.messages.clear();
        app.ui.userClick(qelm::worksheetControls.speakLanguageButton);
        // The origin is recorded even when the request is refused.
        EXPECT_EQ(app.work<qelm::LanguageSelectorWork>().languageSelectorOrigin, 2);
        EXPECT_EQ(app.ui.isOpen(qelm::skillLanguageWindow), c.opens) << c.secondClass << c.spent;
        if (c.opens) {
            EXPECT_TRUE(messages().empty());
            // Eighteen languages less Goblin and Elven. Two cases open the window, so the exact
            // match also shows that the list is refilled and not added to.
            EXPECT_EQ(rows(qelm::skillLanguageControls.languageList),
                      (std::vector<std::string>{"Abyssal", "Aquan", "Auran", "Celestial", "Draconic", "Dwarven",
                                                "Giant", "Gnome", "Gnoll", "Halfling", "Ignan", "Infernal", "Orc",
                                                "Sylvan", "Terran", "Undercommon"}));
        } else {
            EXPECT_EQ(lastTitle(), "Unable to take skill");
            EXPECT_EQ(messages().back().text, "You do not have enough ranks to take an additional language.");
        }
    }
}

TEST_F(Skills, SpeakLanguageWithEveryLanguageSpokenOffersAnEmptyList) {
    openSkills();
    const char* all[] = {"Abyssal", "Aquan",    "Auran", "Celestial", "Draconic", "Dwarven",
                         "Elven",   "Giant",    "Gnome", "Goblin",    "Gnoll",    "Halfling",
                         "Ignan",   "Infernal", "Orc",   "Sylvan",    "Terran",   "Undercommon"};
    ch().languages.languagesKnown[1] = "18";
    // Entries 2 to 19 take the eighteen languages, replacing Common, which the selector does not
    // offer anyway.
    for (int k = 0; k < 18; ++k) ch().languages.languagesKnown[k + 2] = all[k];
    // This row must vanish when the window opens: the list has to be cleared even if there is
    // nothing to put in it.
    app.ui.addItem(qelm::skillLanguageControls.languageList, "stale");
    app.ui.userClick(qelm::worksheetControls.speakLanguageButton);
    EXPECT_TRUE(app.ui.isOpen(qelm::skillLanguageWindow));
    EXPECT_TRUE(rows(qelm::skillLanguageControls.languageList).empty());
}

}  // namespace
}  // namespace levelup_test
