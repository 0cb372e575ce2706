// Languages of Step Three: the Skill Language Selector, with the level-up worksheet's recount,
// and the Choose Bonus Languages window.

#include <algorithm>
#include <string>

#include "levelup/worksheet_controls.h"
#include "race_class_names.h"
#include "skill_language/skill_language.h"
#include "step_three_app.h"
#include "steps/bonus_language.h"
#include "steps/feat_window.h"
#include "steps/known_languages.h"
#include "steps/skill_points.h"
#include "steps/skill_window.h"

namespace qelm::testing {
namespace {

using SkillLanguageTest = StepThreeTest;

// Returns the whole list as a vector, so an expectation can compare contents and order in one
// step.
std::vector<std::string> known(const CharacterState& ch) { return knownLanguages(ch); }

// Fills slot 1 until only the wanted number of points is left, then presses "Speak Language". The
// Fighter needs 2 points and the Bard 1, so each class is tried at its price and one point below
// it.
TEST_F(SkillLanguageTest, SpeakLanguageNeedsTheCostInPointsLeft) {
    struct Case {
        ClassCode classCode;
        int pointsLeft;
        bool opens;
    };
    const Case cases[] = {{ClassCode::Fighter, 1, false},
                          {ClassCode::Fighter, 2, true},
                          {ClassCode::Bard, 1, true},
                          {ClassCode::Bard, 0, false}};
    for (const Case& c : cases) {
        beginStepThree(c.classCode, Race::Human, 0);
        // The cases share one app and none of them takes a language, so the window may still be
        // open from the case before. Closed here, its state after the click can only come from
        // this case.
        app.ui.closeWindow(skillLanguageWindow);
        // Set to 0 so that a refused click can be seen to leave the origin alone. An opening from
        // Step Three writes 1; the worksheet test further down uses 2.
        app.work<qelm::LanguageSelectorWork>().languageSelectorOrigin = 0;
        // The points go straight into the character, past the edit box, so the recount on the next
        // line is what brings the points left up to date. With a total of 12 and pointsLeft 1, the
        // slot holds 11 and the Fighter's price of 2 is out of reach.
        app.ch.skills.skillSlots[1].points = app.ch.skills.skillPointsTotal - c.pointsLeft;
        recountSkillPoints(app.session, app.ch);
        app.ui.userClick(skillControls.speakLanguageButton);
        EXPECT_EQ(app.ui.isOpen(skillLanguageWindow), c.opens) << c.classCode << " " << c.pointsLeft;
        EXPECT_EQ(app.work<qelm::LanguageSelectorWork>().languageSelectorOrigin, c.opens ? 1 : 0);
        // Each message is compared as one string, title and body joined by a bar. An opening has
        // to stay silent, so the expected list is then empty.
        EXPECT_EQ(takeMessages(),
                  c.opens ? Messages{}
                          : Messages{"Not enough skill ranks|You do not have enough skill ranks to take a langauge."});
    }
}

// "Speak Language" asks for the points that "Take Language" charges: 1 when any class the
// character holds is the Bard, whatever class the class code names after a level-up.
TEST_F(SkillLanguageTest, SpeakLanguageAsksForWhatTakeLanguageCharges) {
    struct Case {
        ClassCode classCode;
        const char* secondClass;
        bool onePoint;
    };
    // The third and fourth rows hold the Bard in one class field only: once as the second class,
    // once as the first class with the class code moved on to Fighter. Both must still cost 1.
    const Case cases[] = {{ClassCode::Bard, "", true},
                          {ClassCode::Fighter, "", false},
                          {ClassCode::Fighter, "Bard", true},
                          {ClassCode::Bard, "Fighter", true}};
    for (const Case& c : cases) {
        beginStepThree(c.classCode, Race::Human, 0);
        const std::string who = app.ch.classes.className + "/" + c.secondClass;
        // A Fighter case ends with the window shut and a Bard case by taking a language, but the
        // close is made here anyway so that the check on the click does not rest on how the last
        // case ended.
        app.ui.closeWindow(skillLanguageWindow);
        app.ch.laterClasses.secondClassName = c.secondClass;
        // Both resets are needed because the cases take the same row 1. A language left over would
        // be refused as a duplicate, and points left over would go into the next recount.
        app.ch.skills.languageSkillPoints = 0;
        setKnownLanguages(app.ch, {});
        // Only the class code changes here; the class name still says Bard. A price worked out
        // from the code alone would be 2, and the click below would be refused with one point
        // left.
        if (c.classCode == ClassCode::Bard && std::string(c.secondClass) == "Fighter")
            app.ch.classes.classCode = letterOf(ClassCode::Fighter);  // its last level
        // One point left is the amount that tells the two prices apart: enough at 1, too little at
        // 2. Whether the window opens therefore shows which price was asked.
        app.ch.skills.skillSlots[1].points = app.ch.skills.skillPointsTotal - 1;
        recountSkillPoints(app.session, app.ch);
        app.ui.userClick(skillControls.speakLanguageButton);
        ASSERT_EQ(app.ui.isOpen(skillLanguageWindow), c.onePoint) << who;
        // With the price at 2 the selector stayed shut, so there is nothing to take from.
        if (!c.onePoint) continue;
        app.ui.userChoose(skillLanguageControls.languageList, 1);
        app.ui.userClick(skillLanguageControls.takeLanguageButton);
        // The charge has to equal the price asked at opening: the one point left is spent and 0
        // remain.
        EXPECT_EQ(app.ch.skills.languageSkillPoints, 1) << who;
        EXPECT_EQ(app.session.skillPointsLeft, 0) << who;
    }
}

// The list depends on the race. A race with a language of its own is not offered it, which makes
// 17 rows against the Human's 18, while Race::Other gets 19 with "Gnome" at the end.
TEST_F(SkillLanguageTest, TheSelectorOffersTheRacesLanguages) {
    // The missing field names the language that must not be in the list; the Human and Other rows
    // name none. The last field pins the end of the list, so a row added or dropped there is
    // noticed even if the count still fits.
    struct Case {
        Race raceCode;
        std::size_t count;
        const char *missing, *last;
    };
    const Case cases[] = {
        {Race::Human, 18, "", "Undercommon"},
        {Race::Dwarf, 17, "Dwarven", "Undercommon"},
        {Race::Elf, 17, "Elven", "Undercommon"},
        {Race::HalfElf, 17, "Elven", "Undercommon"},
        {Race::HalfOrc, 17, "Orc", "Undercommon"},
        {Race::Gnome, 17, "Gnome", "Undercommon"},
        {Race::Halfling, 17, "Halfling", "Undercommon"},
        {Race::Other, 19, "", "Gnome"},
    };
    for (const Case& c : cases) {
        beginStepThree(ClassCode::Wizard, c.raceCode, 0);
        app.ui.userClick(skillControls.speakLanguageButton);
        auto languages = rows(skillLanguageControls.languageList);
        EXPECT_EQ(languages.size(), c.count) << c.raceCode;
        EXPECT_EQ(languages.back(), c.last) << c.raceCode;
        EXPECT_EQ(std::count(languages.begin(), languages.end(), c.missing), 0) << c.raceCode;
    }
    // The list is still that of Race::Other, the last case. Index 17 counts from 0, so this is row
    // 18, just before "Gnome" in row 19.
    EXPECT_EQ(rows(skillLanguageControls.languageList)[17], "Common");
    // Pressing again refills the list rather than adding to it.
    app.ui.userClick(skillControls.speakLanguageButton);
    EXPECT_EQ(rows(skillLanguageControls.languageList).size(), 19u);
    // A race without languages of its own offers none.
    app.ch.identity.raceCode = letterOf(Race::None);
    // The race was changed directly in the character, without starting the step again, so the
    // click has to read it afresh. It must also clear the 19 rows already there.
    app.ui.userClick(skillControls.speakLanguageButton);
    EXPECT_TRUE(rows(skillLanguageControls.languageList).empty());
    // An empty list has no row to choose, so taking ends in the same message as taking without a
    // choice.
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Select Language|You did not select a language!"});
}

// Follows one Fighter through a refusal without a choice, a purchase, a duplicate and a second
// purchase. At 2 points a language the points left go 12, 10, 10, 8: the refusals cost nothing.
TEST_F(SkillLanguageTest, TakeLanguageChargesItsCostAndRefusesADuplicate) {
    beginStepThree(ClassCode::Fighter, Race::Human, 0);  // 12 points
    app.ui.userClick(skillControls.speakLanguageButton);
    // Nothing has been chosen yet. The refusal leaves the window open, which is why the next step
    // can choose a row without pressing "Speak Language" again.
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Select Language|You did not select a language!"});
    EXPECT_TRUE(app.ui.isOpen(skillLanguageWindow));

    app.ui.userChoose(skillLanguageControls.languageList, 7);  // Elven
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_FALSE(app.ui.isOpen(skillLanguageWindow));
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 2);
    EXPECT_EQ(known(app.ch), std::vector<std::string>{"Elven"});
    EXPECT_EQ(app.session.skillPointsLeft, 10);
    // The Skill Selection window must show the new figure at once, so the shown text is checked
    // beside the stored number.
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "10");

    // The purchase closed the selector, so it has to be opened again. The duplicate refused below
    // leaves it open, and the choice of row 1 after that needs no new opening.
    app.ui.userClick(skillControls.speakLanguageButton);
    app.ui.userChoose(skillLanguageControls.languageList, 7);
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Duplicate Language|You have already taken this language"});
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 2);
    EXPECT_TRUE(app.ui.isOpen(skillLanguageWindow));

    app.ui.userChoose(skillLanguageControls.languageList, 1);
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(known(app.ch), (std::vector<std::string>{"Elven", "Abyssal"}));
    EXPECT_EQ(app.session.skillPointsLeft, 8);
    // Points bought as languages count in every later recount.
    addSkill(4);
    // 12 points less 4 for two languages and 1 for the added skill leave 7. A recount that added
    // up the skill rows alone would show 11.
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "7");
}

// The same row is first cancelled and then taken, so the two ways out of the selector can be
// compared from the same 24 points.
TEST_F(SkillLanguageTest, ABardPaysOnePointAndCancelChangesNothing) {
    beginStepThree(ClassCode::Bard, Race::Elf, 0);  // 24 points
    app.ui.userClick(skillControls.speakLanguageButton);
    app.ui.userChoose(skillLanguageControls.languageList, 2);
    // A row is chosen before the cancel to show that choosing alone stores and charges nothing;
    // only "Take Language" does.
    app.ui.userClick(skillLanguageControls.cancelButton);
    EXPECT_FALSE(app.ui.isOpen(skillLanguageWindow));
    EXPECT_TRUE(known(app.ch).empty());
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 0);
    EXPECT_EQ(app.session.skillPointsLeft, 24);

    app.ui.userClick(skillControls.speakLanguageButton);
    app.ui.userChoose(skillLanguageControls.languageList, 2);
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 1);
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "23");
}

// The check made when the selector opens is not enough, because the skill rows can still be edited
// behind it. "Take Language" has to check the points again, and a refusal must leave both the list
// and the charge as they were.
TEST_F(SkillLanguageTest, PointsSpentWhileTheSelectorIsOpenAreNotOverspentByTheLanguage) {
    beginStepThree(ClassCode::Fighter, Race::Dwarf, 0);  // 8 points
    addSkill(4);
    // The added skill takes 1 of the 8 points, so 7 are left and the selector opens without
    // complaint.
    app.ui.userClick(skillControls.speakLanguageButton);
    ASSERT_TRUE(app.ui.isOpen(skillLanguageWindow));
    app.ui.setText(skillControls.skillSlot1PointsEdit, "7");  // one point left: too few for a language
    app.ui.userChoose(skillLanguageControls.languageList, 1);
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(),
              Messages{"Not enough skill ranks|You do not have enough skill ranks to take a langauge."});
    EXPECT_TRUE(known(app.ch).empty());
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 0);
    EXPECT_EQ(app.session.skillPointsLeft, 1);
    EXPECT_TRUE(app.ui.isOpen(skillLanguageWindow));
    // Lowering the row from 7 to 6 leaves 2 points, exactly the price, so the language now fits
    // and brings the points to 0.
    app.ui.setText(skillControls.skillSlot1PointsEdit, "6");
    // No row is chosen again here: the refusal left row 1 chosen, and this click buys it.
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(app.session.skillPointsLeft, 0);
    EXPECT_EQ(known(app.ch), std::vector<std::string>{"Abyssal"});
}

// The languages bought with "Speak Language" are the ranks of one skill, held to the most the
// DM lets one skill take as every skill row is: in points, a rank a language at the class's
// price of one (a bard's 1, a class skill; any other class's 2, a cross-class skill). The
// language past it is refused with the Skill Selection window's own message and charges
// nothing, whatever points are left.
TEST_F(SkillLanguageTest, LanguagesBoughtStayWithinTheMostRanksOneSkillMayTake) {
    struct Case {
        ClassCode classCode;
        int mostRanks;  // the DM's, in points
        int bought;     // the languages taken before the next is refused
    };
    // The number bought is the limit divided by the price, rounded down. A Rogue at 4 pays 2 each
    // and gets 2; a Fighter at 3 gets 1, since a second would make 4; a Fighter at 1 gets none,
    // because the first already costs 2.
    const Case cases[] = {{ClassCode::Rogue, 4, 2}, {ClassCode::Rogue, 8, 4},   {ClassCode::Bard, 4, 4},
                          {ClassCode::Bard, 6, 6},  {ClassCode::Fighter, 3, 1}, {ClassCode::Fighter, 1, 0}};
    for (const Case& c : cases) {
        const std::string who = nameOf(c.classCode) + " at most " + std::to_string(c.mostRanks);
        beginStepThree(c.classCode, Race::Human, 3);  // 24 points and more
        app.session.dmRestrictions.maxRanksPerSkill = c.mostRanks;
        // Every case buys from row 1 onward, so the languages and points of the case before must
        // go first, or the purchases would be refused as duplicates. The recount then frees the
        // points they had taken.
        app.ch.skills.languageSkillPoints = 0;
        setKnownLanguages(app.ch, {});
        recountSkillPoints(app.session, app.ch);
        // Each purchase closes the selector, so it is opened anew every time. The rows differ,
        // which keeps the duplicate check out of this test.
        for (int row = 1; row <= c.bought; ++row) {
            app.ui.userClick(skillControls.speakLanguageButton);
            app.ui.userChoose(skillLanguageControls.languageList, row);
            app.ui.userClick(skillLanguageControls.takeLanguageButton);
        }
        EXPECT_EQ(takeMessages(), Messages{}) << who;
        EXPECT_EQ(static_cast<int>(known(app.ch).size()), c.bought) << who;
        // Remembered so that the refusal below can be shown to change neither the points charged
        // nor the points left.
        const int spent = app.ch.skills.languageSkillPoints;
        const int left = app.session.skillPointsLeft;
        // 2 is the highest price of a language. With at least that much left, a lack of points
        // cannot be the reason for the refusal that follows.
        ASSERT_GE(left, 2) << who;

        // At the limit the refusal comes from "Speak Language" itself, before the selector opens.
        // The next test reaches the same message from "Take Language".
        app.ui.userClick(skillControls.speakLanguageButton);
        EXPECT_EQ(takeMessages(), Messages{"Too many ranks on one skill.|You have too many ranks assigned to a skill."})
            << who;
        EXPECT_FALSE(app.ui.isOpen(skillLanguageWindow)) << who;
        EXPECT_EQ(app.ch.skills.languageSkillPoints, spent) << who;
        EXPECT_EQ(app.session.skillPointsLeft, left) << who;
        EXPECT_EQ(static_cast<int>(known(app.ch).size()), c.bought) << who;
    }
}

// A limit the DM lowers while the selector is open holds at "Take Language", and "Pick Feat(s)"
// holds the languages to it as it holds the skill rows.
TEST_F(SkillLanguageTest, ALowerLimitHoldsAtTakeLanguageAndAtPickFeats) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);  // 36 points
    app.session.dmRestrictions.maxRanksPerSkill = 6;
    // Two languages at 2 points each bring the total to 4. A third would make 6, exactly the limit
    // set above, so the selector still opens for it.
    for (int row : {1, 2}) {
        app.ui.userClick(skillControls.speakLanguageButton);
        app.ui.userChoose(skillLanguageControls.languageList, row);
        app.ui.userClick(skillLanguageControls.takeLanguageButton);
    }
    app.ui.userClick(skillControls.speakLanguageButton);
    ASSERT_TRUE(app.ui.isOpen(skillLanguageWindow));
    // Now the third language would make 6 against a limit of 4. As the window is already open,
    // only the check inside "Take Language" can stop it.
    app.session.dmRestrictions.maxRanksPerSkill = 4;
    app.ui.userChoose(skillLanguageControls.languageList, 3);
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Too many ranks on one skill.|You have too many ranks assigned to a skill."});
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 4);
    EXPECT_EQ(known(app.ch), (std::vector<std::string>{"Abyssal", "Aquan"}));
    EXPECT_TRUE(app.ui.isOpen(skillLanguageWindow));

    // The languages hold 4 points, one more than this limit, though nothing was bought since.
    // "Pick Feat(s)" must therefore count what is already stored, and it keeps the Skill Selection
    // window open.
    app.session.dmRestrictions.maxRanksPerSkill = 3;
    app.ui.userClick(skillControls.pickFeatsButton);
    EXPECT_EQ(takeMessages(), Messages{"Too many ranks on one skill.|You have too many ranks assigned to a skill."});
    EXPECT_TRUE(app.ui.isOpen(skillWindow));
    EXPECT_FALSE(app.ui.isOpen(featWindow));
    // The limit is inclusive: 4 points against a limit of 4 pass. The 32 points still unspent
    // raise no message either.
    app.session.dmRestrictions.maxRanksPerSkill = 4;
    app.ui.userClick(skillControls.pickFeatsButton);
    EXPECT_EQ(takeMessages(), Messages{});
    EXPECT_TRUE(app.ui.isOpen(featWindow));
}

// Here "Take Language" works for the level-up worksheet. It has to read the rank boxes, store them
// in the skill slots and add the language points to the ranks spent.
TEST_F(SkillLanguageTest, FromTheWorksheetTheLanguageGoesIntoItsRecount) {
    // The worksheet's rank boxes of Appraise, Ride and Use Rope; the others stay empty.
    app.ui.setText(worksheetControls.appraiseRankBox, "3");
    app.ui.setText(worksheetControls.rideRankBox, "2");     // Ride
    app.ui.setText(worksheetControls.useRopeRankBox, "x");  // reads as 0
    // The Bard is only the second class, which is enough to bring the price down to 1.
    app.ch.laterClasses.secondClassName = "Bard";
    app.ch.skills.languageSkillPoints = 2;
    setKnownLanguages(app.ch, {"Common", "Elven"});

    // The origin tells "Take Language" which recount to run, and 2 stands for the worksheet. The
    // window is opened and its list filled by hand, because pressing "Speak Language" in Step
    // Three would set the origin to 1.
    app.work<qelm::LanguageSelectorWork>().languageSelectorOrigin = 2;
    app.ui.openWindow(skillLanguageWindow);
    app.ui.addItem(skillLanguageControls.languageList, std::vector<std::string>{"Abyssal", "Elven"});
    app.ui.userChoose(skillLanguageControls.languageList, 2);
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Duplicate Language|You have already taken this language"});
    // The duplicate was refused with the window still open, so another row can be chosen straight
    // away.
    app.ui.userChoose(skillLanguageControls.languageList, 1);
    app.ui.userClick(skillLanguageControls.takeLanguageButton);
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 3);  // a bard in any class pays 1
    EXPECT_EQ(app.ch.skills.skillSlots[1].worksheetRanks, 3);
    // Slots are numbered like the rows of the skill list, counting from 1: Ride is row 34, so its
    // 2 ranks land in slot 34.
    EXPECT_EQ(app.ch.skills.skillSlots[34].worksheetRanks, 2);
    // 3 for Appraise, 2 for Ride, 0 for the unreadable Use Rope box and 3 for the languages make
    // 8.
    EXPECT_EQ(app.ch.laterClasses.ranksSpent, 8);
    EXPECT_EQ(app.ui.text(worksheetControls.ranksSpentText), "8");
    EXPECT_EQ(known(app.ch), (std::vector<std::string>{"Common", "Elven", "Abyssal"}));
    EXPECT_FALSE(app.ui.isOpen(skillLanguageWindow));
}

// Sets up the Choose Bonus Languages window and works it through its own controls, so the tests
// below go through the same choose-then-click path as a user. Rows count from 1.
class BonusLanguageTest : public StepThreeTest {
protected:
    // The bonus language window as "Choose Languages" opens it.
    void openBonus(ClassCode classCode, Race raceCode, int choices, std::vector<std::string> skillLanguages = {}) {
        // Class, race, choices and skill languages must be in the character before the window
        // opens, since opening it builds both lists from them.
        app.ch.classes.classCode = letterOf(classCode);
        app.ch.identity.raceCode = letterOf(raceCode);
        app.ch.languages.bonusLanguagesLeft = choices;
        // These stand for languages bought with skill points. They come first in the known list,
        // and the window will not let them be removed.
        setKnownLanguages(app.ch, skillLanguages);
        // The Feats window is opened first so that a test can see it close when the bonus language
        // window takes its place.
        app.ui.openWindow(featWindow);
        openBonusLanguageWindow(app);
    }
    void takeChoice(int row) {
        app.ui.userChoose(bonusLanguageControls.languageChoiceList, row);
        app.ui.userClick(bonusLanguageControls.takeLanguageButton);
    }
    // After a removal the later rows move up, so a row number holds only until the next successful
    // call.
    void removeKnown(int row) {
        app.ui.userChoose(bonusLanguageControls.knownLanguageList, row);
        app.ui.userClick(bonusLanguageControls.removeLanguageButton);
    }
};

// Spends both choices, runs into the limit, gives one back and spends it again. The known list
// keeps the order of taking, after the race's own "Common".
TEST_F(BonusLanguageTest, AHumanFighterWithTwoChoices) {
    openBonus(ClassCode::Fighter, Race::Human, 2);
    EXPECT_TRUE(app.ui.isOpen(bonusLanguageWindow));
    EXPECT_FALSE(app.ui.isOpen(featWindow));
    auto choices = rows(bonusLanguageControls.languageChoiceList);
    EXPECT_EQ(choices.size(), 18u);
    EXPECT_EQ(choices.back(), "Elven");  // a human may learn it, after the others
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), std::vector<std::string>{"Common"});
    // "Common" comes with the race, so it is refused and no choice is given back.
    removeKnown(1);
    EXPECT_EQ(takeMessages(), Messages{"Unable to remove language.|You cannot remove a race bonus language."});

    takeChoice(14);  // Orc
    takeChoice(1);   // Abyssal
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Common", "Orc", "Abyssal"}));
    EXPECT_EQ(app.ui.text(bonusLanguageControls.languageBonusLeftText), "0");
    // A language taken stays in the choice list. Row numbers there do not shift, which is why row
    // 14 is still Orc further down.
    EXPECT_EQ(rows(bonusLanguageControls.languageChoiceList).size(), 18u);
    // Row 2 is not known yet, so the only thing in its way is that no choice is left.
    takeChoice(2);
    EXPECT_EQ(takeMessages(), Messages{"Unable to add language|You have no bonus language choices remaining."});

    removeKnown(2);  // gives the choice back; the later rows move up
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Common", "Abyssal"}));
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 1);
    EXPECT_EQ(app.ui.text(bonusLanguageControls.languageBonusLeftText), "1");
    // Orc was removed, so it may be taken again; it now goes to the end, behind Abyssal.
    takeChoice(14);
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Common", "Abyssal", "Orc"}));

    app.ui.userClick(bonusLanguageControls.finishedButton);
    EXPECT_FALSE(app.ui.isOpen(bonusLanguageWindow));
    // Element 1 holds the number of known languages as text, here 3.
    EXPECT_EQ(app.ch.languages.languagesKnown[1], "3");
    EXPECT_EQ(known(app.ch), (std::vector<std::string>{"Common", "Abyssal", "Orc"}));
}

// The known list is built in a fixed order: skill languages, race languages, then "Druidic". These
// four rows are all locked, and only what is taken afterwards can be removed.
TEST_F(BonusLanguageTest, ADwarfDruidKeepsTheSkillTheRaceAndTheDruidLanguages) {
    openBonus(ClassCode::Druid, Race::Dwarf, 1, {"Elven"});
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList),
              (std::vector<std::string>{"Elven", "Common", "Dwarven", "Druidic"}));
    EXPECT_EQ(rows(bonusLanguageControls.languageChoiceList),
              (std::vector<std::string>{"Terran", "Gnome", "Goblin", "Giant", "Orc", "Undercommon", "Sylvan"}));
    // Row 1 was bought with skill points, and such a language has a refusal message of its own.
    removeKnown(1);
    EXPECT_EQ(takeMessages(), Messages{"Unable to remove language|You cannot remove a skill language"});
    // "Druidic" in row 4 comes from the class but is refused with the same message as the race
    // languages in rows 2 and 3.
    for (int row : {2, 3, 4}) {
        removeKnown(row);
        EXPECT_EQ(takeMessages(), Messages{"Unable to remove language.|You cannot remove a race bonus language."});
    }
    app.ui.userClick(bonusLanguageControls.removeLanguageButton);  // row 4 is still chosen
    // Discards the message of the click above, so that the next check sees only its own.
    takeMessages();
    // Row 0 means no row is chosen. The removal must then stop with a message instead of acting on
    // the row chosen last.
    app.ui.chooseRow(bonusLanguageControls.knownLanguageList, 0);
    app.ui.userClick(bonusLanguageControls.removeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Unable to remove language.|You must select a skill to remove."});
    // Row 3 of the choices, Goblin, becomes row 5 of the known list. It is a bonus language, so
    // removing it succeeds and leaves the four locked rows.
    takeChoice(3);
    removeKnown(5);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList).size(), 4u);
}

TEST_F(BonusLanguageTest, AnElfCannotTakeALanguageTwice) {
    openBonus(ClassCode::Wizard, Race::Elf, 3);
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Common", "Elven"}));
    takeChoice(6);  // Orc
    // Orc is still in the choice list, so it can be chosen a second time. The refusal must not use
    // up a choice: 3 less the one Orc leaves 2.
    takeChoice(6);
    EXPECT_EQ(takeMessages(), Messages{"Unable to take language.|You already have this language"});
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 2);
}

// Race::Other brings no known languages, so a Fighter starts with an empty list and nothing in it
// is locked. The number of locked rows has to follow race and class rather than be fixed.
TEST_F(BonusLanguageTest, ACustomRaceGetsOneMoreChoiceAndMayGiveBackItsBonusLanguages) {
    openBonus(ClassCode::Fighter, Race::Other, 2);
    // The 2 choices passed in become 3 when the window opens.
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 3);
    EXPECT_TRUE(rows(bonusLanguageControls.knownLanguageList).empty());
    EXPECT_EQ(rows(bonusLanguageControls.languageChoiceList).size(), 17u);
    takeChoice(1);
    takeChoice(2);
    removeKnown(1);  // a bonus language, not a race language
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), std::vector<std::string>{"Aquan"});

    // A druid keeps "Druidic"; the bonus languages after it may be given back, the first too.
    openBonus(ClassCode::Druid, Race::Other, 1, {"Elven"});
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Elven", "Druidic"}));
    // Opening turned the 1 choice into 2, and these two calls use both. Giving one back at the end
    // brings the count to 1.
    takeChoice(1);
    takeChoice(2);
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList),
              (std::vector<std::string>{"Elven", "Druidic", "Abyssal", "Aquan"}));
    removeKnown(2);
    EXPECT_EQ(takeMessages(), Messages{"Unable to remove language.|You cannot remove a race bonus language."});
    // Row 3 is the first after the locked "Elven" and "Druidic". An error of one in counting the
    // locked rows would show here or in the refusal of row 2.
    removeKnown(3);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Elven", "Druidic", "Aquan"}));
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 1);
}

// The row to take must be the one chosen in this window's list. The shared row field is set to
// other values throughout, and none of them may decide what is taken.
TEST_F(BonusLanguageTest, TakingNeedsALanguageChosenInThisWindow) {
    openBonus(ClassCode::Fighter, Race::Human, 2);
    // The weapon list of the Feats window left its row in the shared field.
    app.session.positions.ownedItemRow = 3;
    app.ui.userClick(bonusLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Select Language|You did not select a language!"});
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList).size(), 1u);
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 2);
    // 30 lies beyond the 18 rows offered, so a take that used the shared field would reach past
    // the list. The answer is still one message.
    app.session.positions.ownedItemRow = 30;
    app.ui.userClick(bonusLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages().size(), 1u);
    takeChoice(3);
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Common", "Auran"}));
    // The row chosen now, whatever another window stored in the shared row since.
    app.ui.userChoose(bonusLanguageControls.languageChoiceList, 5);  // Draconic
    app.session.positions.ownedItemRow = 14;                         // Orc
    // Row 5 is chosen in the list while the shared field says 14. "Draconic" in the result shows
    // that the list decides.
    app.ui.userClick(bonusLanguageControls.takeLanguageButton);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList), (std::vector<std::string>{"Common", "Auran", "Draconic"}));
    // A choice list that has lost its choice refuses.
    app.ch.languages.bonusLanguagesLeft = 1;
    // Row 0 removes the choice from the list. One bonus choice was granted just before because
    // both had been used, so the refusal can only be about the missing row.
    app.ui.chooseRow(bonusLanguageControls.languageChoiceList, 0);
    app.session.positions.ownedItemRow = 2;
    app.ui.userClick(bonusLanguageControls.takeLanguageButton);
    EXPECT_EQ(takeMessages(), Messages{"Select Language|You did not select a language!"});
    EXPECT_EQ(rows(bonusLanguageControls.knownLanguageList).size(), 3u);
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 1);
}

// Leaving with choices unspent is allowed: the known list is stored as it stands and the 2 choices
// stay with the character.
TEST_F(BonusLanguageTest, FinishedWithChoicesLeftStoresTheListAsItIs) {
    openBonus(ClassCode::Cleric, Race::Halfling, 2, {"Abyssal", "Aquan"});
    // Abyssal is offered although it is already known as a skill language; Halfling, known through
    // the race, is not offered.
    EXPECT_EQ(
        rows(bonusLanguageControls.languageChoiceList),
        (std::vector<std::string>{"Dwarven", "Elven", "Gnome", "Goblin", "Orc", "Celestial", "Abyssal", "Infernal"}));
    app.ui.userClick(bonusLanguageControls.finishedButton);
    EXPECT_EQ(known(app.ch), (std::vector<std::string>{"Abyssal", "Aquan", "Common", "Halfling"}));
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 2);
}

}  // namespace
}  // namespace qelm::testing
