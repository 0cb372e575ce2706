// The Skill Selection window: the chosen skill, Add and Remove Skill, the points edits and
// "Pick Feat(s)".

#include <string>

#include "step_three_app.h"

namespace qelm::testing {
namespace {

using SkillWindowTest = StepThreeTest;

constexpr const char* kPointsEdits[] = {"EditText340", "EditText339", "EditText222", "EditText223",
                                        "EditText224", "EditText225", "EditText226", "EditText227",
                                        "EditText228", "EditText229", "EditText230", "EditText231",
                                        "EditText232", "EditText233", "EditText234", "EditText235"};
std::string edit(int row) { return kPointsEdits[row - 1]; }
std::string finalText(int row) { return "skillSlot" + std::to_string(row) + "FinalText"; }
std::string nameText(int row) { return "skillSlot" + std::to_string(row) + "NameText"; }

TEST_F(SkillWindowTest, OpeningWorksOutThePointsAndEmptiesTheShownSkill) {
    app.ui.setText("skillChosenNameText", "Climb");
    app.ui.setText(nameText(4), "Climb");
    app.ui.setText(finalText(4), "2");
    app.ui.setText("EditText223", "2");  // the points edits keep their text
    app.ch.skillSlots[4].points = 0;     // as New Character left it
    app.ch.languageSkillPoints = 2;
    beginStepThree('g', 'h', 2);
    EXPECT_EQ(app.ch.skillPointsTotal, 44);
    EXPECT_EQ(app.ch.skillPointsSpent, 2);
    EXPECT_EQ(app.ch.skillPointsLeft, 42);
    EXPECT_EQ(app.ui.text("skillPointsLeftText"), "42");
    EXPECT_EQ(app.ui.text("maxRanksPerSkillText"), "4");
    EXPECT_EQ(app.ui.text("skillChosenNameText"), "");
    EXPECT_EQ(app.ui.text(nameText(4)), "");
    EXPECT_EQ(app.ui.text(finalText(4)), "");
    EXPECT_EQ(app.ui.text("EditText223"), "2");
}

struct ChoiceCase {
    char classCode;
    int position;
    const char *name, *ability, *kind;
};

TEST_F(SkillWindowTest, ChoosingASkillShowsItsNameAbilityAndKindAndEnablesAddSkill) {
    beginStepThree('g', 'e', 0);
    const ChoiceCase cases[] = {
        {'g', 9, "Disable Device", "Intelligence", "CLASS SKILL"},
        {'f', 9, "Disable Device", "Intelligence", "CROSS CLASS SKILL"},
        {'w', 6, "Craft", "Intelligence", "CLASS SKILL"},
        {'c', 5, "Concentration", "Constitution", "CLASS SKILL"},
        {'b', 41, "Swim", "Strength", "CLASS SKILL"},
        {'s', 41, "Swim", "Strength", "CROSS CLASS SKILL"},
        {'a', 32, "Perform", "Charisma", "CLASS SKILL"},
        {'d', 44, "Use Rope", "Dexterity", "CROSS CLASS SKILL"},
    };
    for (const ChoiceCase& c : cases) {
        app.ch.classCode = c.classCode;
        ASSERT_TRUE(app.ui.userChoose("List205", c.position));
        EXPECT_EQ(app.ui.text("skillChosenNameText"), c.name);
        EXPECT_EQ(app.ui.text("skillChosenAbilityText"), c.ability);
        EXPECT_EQ(app.ui.text("skillChosenClassText"), c.kind) << c.classCode << " " << c.name;
        EXPECT_EQ(app.ch.selectedSkillName, c.name);
        EXPECT_EQ(app.ch.selectedSkillClassFlag, std::string(c.kind) == "CLASS SKILL" ? 1 : 2);
        EXPECT_TRUE(app.ui.isEnabled("PushButton315"));
    }
    EXPECT_EQ(app.ch.selectedSkillKeyAbility, "Dex");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SkillWindowTest, AClericsDomainsDecideTheSkillsTheyOpen) {
    beginStepThree('c', 'h', 0);
    app.ch.domainCode1 = 't';
    app.ch.domainCode2 = 'a';
    for (int position : {3, 10, 16}) {
        app.ui.userChoose("List205", position);
        EXPECT_EQ(app.ui.text("skillChosenClassText"), "CLASS SKILL") << position;
    }
    app.ui.userChoose("List205", 1);
    EXPECT_EQ(app.ui.text("skillChosenClassText"), "CROSS CLASS SKILL");
    app.ch.domainCode2 = 'o';
    app.ui.userChoose("List205", 25);
    EXPECT_EQ(app.ui.text("skillChosenClassText"), "CLASS SKILL");
}

TEST_F(SkillWindowTest, AddSkillFillsTheFirstFreeRowWithOnePoint) {
    beginStepThree('g', 'h', 0);  // 36 points
    addSkill(9);                  // Disable Device, a class skill
    const SkillSlot& slot = app.ch.skillSlots[1];
    EXPECT_EQ(slot.isUsed, 1);
    EXPECT_EQ(slot.name, "Disable Device");
    EXPECT_EQ(slot.keyAbility, "Int");
    EXPECT_EQ(slot.classSkill, 1);
    EXPECT_EQ(slot.points, 1);
    EXPECT_EQ(slot.lastEntry, 1);
    EXPECT_EQ(slot.ranks, 1);
    EXPECT_EQ(app.ui.text(nameText(1)), "Disable Device");
    EXPECT_EQ(app.ui.text("EditText340"), "1");
    EXPECT_EQ(app.ui.text(finalText(1)), "1");
    EXPECT_EQ(app.ui.text("skillPointsLeftText"), "35");
    EXPECT_FALSE(app.ui.isEnabled("PushButton315"));
    EXPECT_FALSE(app.ui.userClick("PushButton315"));  // a second add needs a new choice

    // A cross-class skill's point buys no rank, in row 8 as in every other row.
    for (int k = 2; k <= 7; ++k) addSkill(1);  // Appraise is a rogue's class skill
    addSkill(34);                             // Ride, cross-class for a rogue
    EXPECT_EQ(app.ch.skillSlots[8].classSkill, 2);
    EXPECT_EQ(app.ui.text(finalText(8)), "0");
    EXPECT_EQ(app.ch.skillSlots[8].ranks, 0);
    addSkill(34);
    EXPECT_EQ(app.ui.text(finalText(9)), "0");
    EXPECT_EQ(app.ch.skillPointsLeft, 27);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SkillWindowTest, AddSkillRefusesWithoutPointsAndWhenEveryRowIsInUse) {
    beginStepThree('f', 'd', -3);  // 4 points
    addSkill(4);
    app.ui.setText("EditText340", "4");  // all points spent
    ASSERT_EQ(app.ch.skillPointsLeft, 0);
    app.ui.userChoose("List205", 18);
    app.ui.userClick("PushButton315");
    EXPECT_EQ(takeMessages(), Messages{"Unable To Add Skill|You have no skill points remaining."});
    EXPECT_TRUE(app.ui.isEnabled("PushButton315"));
    EXPECT_EQ(app.ch.skillSlots[2].isUsed, 0);

    // Sixteen rows in use and points left: the second refusal; with none left only the first.
    for (int k = 1; k <= 16; ++k) app.ch.skillSlots[k].isUsed = 1;
    app.ch.skillPointsLeft = 2;
    app.ui.userClick("PushButton315");
    EXPECT_EQ(takeMessages(), Messages{"Too Many Skills|You must remove a skill before adding a new one."});
    app.ch.skillPointsLeft = 0;
    app.ui.userClick("PushButton315");
    EXPECT_EQ(takeMessages(), Messages{"Unable To Add Skill|You have no skill points remaining."});
}

TEST_F(SkillWindowTest, AnOverspendingEntryIsRefusedAndTheSlotKeepsOnePoint) {
    beginStepThree('f', 'e', 2);  // 16 points
    addSkill(4);                  // Climb, a fighter's class skill
    app.ui.userType("EditText340", "16");
    EXPECT_EQ(app.ui.text(finalText(1)), "16");
    EXPECT_EQ(app.ui.text("skillPointsLeftText"), "0");
    EXPECT_TRUE(takeMessages().empty());

    answerNext(tk::Answer::Cancel);  // either answer does the same
    app.ui.userType("EditText340", "17");  // "1" is accepted, "17" is refused
    EXPECT_EQ(takeMessages(), Messages{"Lower Skill Rank|Not Enough Skill Ranks!"});
    EXPECT_EQ(app.ui.text("EditText340"), "17");
    EXPECT_EQ(app.ch.skillSlots[1].lastEntry, 17);
    EXPECT_EQ(app.ch.skillSlots[1].points, 1);
    EXPECT_EQ(app.ui.text(finalText(1)), "1");
    EXPECT_EQ(app.ui.text("skillPointsLeftText"), "15");

    // A refusal replaces the points the slot held before.
    app.ui.setText("EditText340", "4");
    app.ui.setText("EditText340", "40");
    EXPECT_EQ(app.ch.skillSlots[1].points, 1);
    EXPECT_EQ(app.ch.skillPointsLeft, 15);
    takeMessages();

    // The last row has its own words, the rows between theirs.
    app.ui.setText("EditText235", "99");
    app.ui.setText("EditText231", "99");
    EXPECT_EQ(takeMessages(), (Messages{"Lower Skill Rank|Not enough skill points!!!",
                                        "Lower Skill Rank|NOT ENOUGH SKILL POINTS!!!"}));
    // A free row takes the cross-class rule for the point it keeps.
    EXPECT_EQ(app.ui.text(finalText(16)), "0");
    EXPECT_EQ(app.ui.text("skillPointsLeftText"), "13");
}

TEST_F(SkillWindowTest, EntriesAreCutToWholeNumbersAndNegativesAreAccepted) {
    beginStepThree('w', 'h', 0);  // 12 points
    addSkill(5);                  // Concentration: class skill
    addSkill(4);                  // Climb: cross-class
    struct Entry {
        int row;
        const char* text;
        int points;
        const char* shown;
    };
    const Entry entries[] = {
        {1, "2.9", 2, "2"}, {1, "-1.5", -1, "-1"}, {2, "3", 3, "1"}, {2, "-3", -3, "-2"}, {2, "2", 2, "1"},
    };
    for (const Entry& e : entries) {
        app.ui.setText(edit(e.row), e.text);
        EXPECT_EQ(app.ch.skillSlots[e.row].points, e.points) << e.text;
        EXPECT_EQ(app.ui.text(finalText(e.row)), e.shown) << e.text;
    }
    EXPECT_EQ(app.ch.skillPointsLeft, 12 - (-1) - 2);
    // Every row rounds a cross-class half rank down alike.
    for (int row : {7, 8, 9}) {
        app.ch.skillSlots[row].classSkill = 2;
        app.ui.setText(edit(row), "3");
        EXPECT_EQ(app.ui.text(finalText(row)), "1") << row;
        EXPECT_EQ(app.ch.skillSlots[row].ranks, 1) << row;
        app.ui.setText(edit(row), "0");
    }
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SkillWindowTest, AZeroEntryEnablesRemoveSkillAndKeepsTheRanks) {
    beginStepThree('g', 'h', 0);
    addSkill(1);
    app.ui.setText("EditText340", "3");
    app.ui.setText("EditText340", "abc");  // read as 0
    EXPECT_EQ(app.ch.skillSlots[1].points, 0);
    EXPECT_EQ(app.ch.skillSlots[1].lastEntry, 0);
    EXPECT_EQ(app.ch.skillSlots[1].ranks, 3);
    EXPECT_EQ(app.ui.text(finalText(1)), "3");
    EXPECT_EQ(app.ui.text("skillPointsLeftText"), "36");
    EXPECT_TRUE(app.ui.isEnabled("PushButton343"));
    app.ui.setText("EditText339", "0");
    EXPECT_TRUE(app.ui.isEnabled("PushButton343"));
    app.ui.setText("EditText222", "1");  // any non-zero entry disables it again
    EXPECT_FALSE(app.ui.isEnabled("PushButton343"));
}

TEST_F(SkillWindowTest, RemoveSkillEmptiesTheRowsSetToZeroAndTheGapIsFilledFirst) {
    beginStepThree('g', 'h', 0);
    for (int position : {1, 2, 4, 9, 12, 13, 16}) addSkill(position);
    app.ui.setText(edit(2), "0");
    app.ui.setText(edit(7), "0");
    ASSERT_TRUE(app.ui.userClick("PushButton343"));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(app.ch.skillSlots[k].isUsed, k == 2 || k == 7 ? 0 : 1) << k;
    const SkillSlot& freed = app.ch.skillSlots[2];
    EXPECT_EQ(freed.name, "    ");
    EXPECT_EQ(freed.keyAbility, "    ");
    EXPECT_EQ(freed.classSkill, 0);
    EXPECT_EQ(freed.points, 0);
    EXPECT_EQ(freed.lastEntry, 0);
    EXPECT_EQ(app.ui.text(nameText(2)), "    ");
    EXPECT_EQ(app.ui.text(edit(2)), "0");
    EXPECT_EQ(app.ch.skillSlots[3].name, "Climb");
    EXPECT_EQ(app.ch.skillPointsLeft, 36 - 5);
    EXPECT_EQ(app.ui.text("skillPointsLeftText"), "31");
    EXPECT_FALSE(app.ui.isEnabled("PushButton343"));

    addSkill(18);  // into the gap at row 2, then row 7, then row 8
    addSkill(29);
    addSkill(30);
    EXPECT_EQ(app.ch.skillSlots[2].name, "Jump");
    EXPECT_EQ(app.ch.skillSlots[7].name, "Listen");
    EXPECT_EQ(app.ch.skillSlots[8].name, "Move Silently");
    // The same skill may fill two rows.
    addSkill(1);
    EXPECT_EQ(app.ch.skillSlots[9].name, "Appraise");
    EXPECT_EQ(app.ch.skillSlots[1].name, "Appraise");
}

TEST_F(SkillWindowTest, PickFeatsRefusesMorePointsThanTheMostPerSkill) {
    beginStepThree('g', 'h', 0);
    addSkill(1);
    addSkill(34);  // Ride: cross-class
    app.ui.setText(edit(1), "4");
    app.ui.userClick("PushButton204");
    EXPECT_TRUE(app.ui.isOpen("featWindow"));
    EXPECT_TRUE(takeMessages().empty());

    app.ui.openWindow("skillWindow");
    app.ui.closeWindow("featWindow");
    // 5 points on a class skill; 6 points (3 ranks) on a cross-class skill
    const std::pair<const char*, const char*> tooMany[] = {{"5", "1"}, {"1", "6"}};
    for (auto [first, second] : tooMany) {
        app.ui.setText(edit(1), first);
        app.ui.setText(edit(2), second);
        app.ui.userClick("PushButton204");
        EXPECT_EQ(takeMessages(), Messages{"Too many ranks on one skill.|You have too many ranks assigned to a skill."});
        EXPECT_TRUE(app.ui.isOpen("skillWindow"));
        EXPECT_FALSE(app.ui.isOpen("featWindow"));
    }
}

TEST_F(SkillWindowTest, PickFeatsPacksTheSkillsAndOpensTheFeatsWindow) {
    beginStepThree('w', 'h', 2);  // 20 points
    app.ch.bonusLanguagesLeft = 1;
    for (int position : {19, 1, 38, 7, 23, 5}) addSkill(position);
    app.ui.setText(edit(3), "3");  // Spellcraft keeps its points and ranks
    app.ui.setText(edit(2), "0");
    app.ui.setText(edit(4), "0");
    app.ui.setText(edit(5), "0");
    app.ui.userClick("PushButton343");
    app.ui.setText("featNameText", "Dodge");
    app.ui.setText("featSlot5Text", "Dodge");

    app.ui.userClick("PushButton204");
    const CharacterState& ch = app.ch;
    const char* expected[] = {"Knowledge (arcana)", "Spellcraft", "Concentration"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ch.skillSlots[k].isUsed, 1);
        EXPECT_EQ(ch.skillSlots[k].name, expected[k - 1]);
    }
    EXPECT_EQ(ch.skillSlots[2].points, 3);
    EXPECT_EQ(ch.skillSlots[2].ranks, 3);
    EXPECT_EQ(ch.skillSlots[2].keyAbility, "Int");
    EXPECT_EQ(ch.skillSlots[3].keyAbility, "Con");
    for (int k = 4; k <= 16; ++k) EXPECT_EQ(ch.skillSlots[k].isUsed, 0) << k;
    EXPECT_EQ(ch.skillSlots[6].name, "    ");
    EXPECT_EQ(ch.skillSlots[6].points, 0);
    EXPECT_EQ(ch.skillSlots[6].ranks, 0);

    EXPECT_EQ(ch.featsLeft, 1);
    EXPECT_EQ(ch.bonusLanguagesLeft, 3);
    EXPECT_EQ(ch.classWeaponProficiency, app.rules.weaponProficiencyByClass.wizard);
    EXPECT_TRUE(app.ui.isOpen("featWindow"));
    EXPECT_FALSE(app.ui.isOpen("skillWindow"));
    EXPECT_EQ(app.ui.text("featNameText"), "");
    EXPECT_EQ(app.ui.text("featSlot5Text"), "");
    EXPECT_EQ(app.ui.text("featRemainingText"), "");
}

TEST_F(SkillWindowTest, PickFeatsWithoutSkillsOrIntelligenceBonus) {
    beginStepThree('f', 'd', -1);
    app.ui.userClick("PushButton204");
    EXPECT_TRUE(app.ui.isOpen("featWindow"));
    EXPECT_EQ(app.ch.bonusLanguagesLeft, 0);
    EXPECT_EQ(app.ch.skillSlots[1].name, "     ");  // untouched start values
}

}  // namespace
}  // namespace qelm::testing
