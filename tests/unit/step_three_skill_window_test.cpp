// The Skill Selection window: the chosen skill, Add and Remove Skill, the points edits and
// "Pick Feat(s)".

#include <ostream>
#include <string>

#include "race_class_names.h"
#include "shell/main_window.h"
#include "skill_language/skill_language.h"
#include "step_three_app.h"
#include "steps/feat_window.h"
#include "steps/skill_window.h"

namespace qelm::testing {
namespace {

using SkillWindowTest = StepThreeTest;

// Row k sits at index k - 1, so the order must follow the slots: the loops below pair the edit of
// row k with skillSlots[k], and two swapped entries would make them check one row against another
// row's points.
constexpr std::string_view kPointsEdits[] = {
    skillControls.skillSlot1PointsEdit,  skillControls.skillSlot2PointsEdit,  skillControls.skillSlot3PointsEdit,
    skillControls.skillSlot4PointsEdit,  skillControls.skillSlot5PointsEdit,  skillControls.skillSlot6PointsEdit,
    skillControls.skillSlot7PointsEdit,  skillControls.skillSlot8PointsEdit,  skillControls.skillSlot9PointsEdit,
    skillControls.skillSlot10PointsEdit, skillControls.skillSlot11PointsEdit, skillControls.skillSlot12PointsEdit,
    skillControls.skillSlot13PointsEdit, skillControls.skillSlot14PointsEdit, skillControls.skillSlot15PointsEdit,
    skillControls.skillSlot16PointsEdit};
// Rows count from 1 to 16 like skillSlots, and the index is not checked, so 0 or 17 would read
// outside the array.
std::string edit(int row) { return std::string(kPointsEdits[row - 1]); }
// The control's name is put together from the row number, so finalText(4) is
// "skillSlot4FinalText". The spelling has to match the window's own control names, as the compiler
// can't check it.
std::string finalText(int row) { return "skillSlot" + std::to_string(row) + "FinalText"; }
std::string nameText(int row) { return "skillSlot" + std::to_string(row) + "NameText"; }

// Leftovers are planted in the controls before Step Three begins, and the test then checks that
// beginning it replaces them with values worked out from the character.
TEST_F(SkillWindowTest, OpeningWorksOutThePointsAndEmptiesTheShownSkill) {
    // What an earlier character left on the window.
    app.ui.setText(skillControls.skillChosenNameText, "Climb");
    // Row 4 gets a name, a Final text and points that agree with each other, so a refresh that
    // trusted the texts would bring back a believable skill. The slot itself holds 0 points, and
    // that has to win.
    app.ui.setText(nameText(4), "Climb");
    app.ui.setText(finalText(4), "2");
    app.ui.setText(skillControls.skillSlot4PointsEdit, "2");
    // The last row gets a leftover too, so a refresh that stops before row 16 fails in the loop
    // over the edits.
    app.ui.setText(skillControls.skillSlot16PointsEdit, "-7");
    app.ui.setEnable(skillControls.addSkillButton, true);
    app.ui.setEnable(skillControls.removeSkillButton, true);
    app.ch.skills.skillSlots[4].points = 0;  // as New Character left it
    // Points spent on languages sit outside the sixteen slots but count as spent: with every slot
    // at 0 the recount gives 0 + 2 = 2, which leaves 44 - 2 = 42.
    app.ch.skills.languageSkillPoints = 2;
    // The third argument is the Intelligence modifier. A human rogue with +2 gets (8 + 2) x 4 + 4
    // = 44 points.
    beginStepThree(ClassCode::Rogue, Race::Human, 2);
    EXPECT_EQ(app.ch.skills.skillPointsTotal, 44);
    EXPECT_EQ(app.ch.skills.skillPointsSpent, 2);
    EXPECT_EQ(app.session.skillPointsLeft, 42);
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "42");
    EXPECT_EQ(app.ui.text(skillControls.maxRanksPerSkillText), "4");
    EXPECT_EQ(app.ui.text(skillControls.skillChosenNameText), "");
    EXPECT_EQ(app.ui.text(nameText(4)), "");
    EXPECT_EQ(app.ui.text(finalText(4)), "");
    // Every points edit shows its own slot's points, and nothing can be added or removed yet.
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(app.ui.text(edit(k)), "0") << k;
    EXPECT_FALSE(app.ui.isEnabled(skillControls.addSkillButton));
    EXPECT_FALSE(app.ui.isEnabled(skillControls.removeSkillButton));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SkillWindowTest, AddSkillNeedsAChoiceMadeForThisCharacter) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);
    // List rows count from 1 and use the same positions as skillClassFlag, so 9 means Disable
    // Device in both.
    ASSERT_TRUE(app.ui.userChoose(skillControls.skillList, 9));  // Disable Device: a rogue's class skill
    EXPECT_TRUE(app.ui.isEnabled(skillControls.addSkillButton));
    // Choosing no row leaves nothing to add.
    app.ui.chooseRow(skillControls.skillList, 0);
    // The choice was changed through chooseRow, so the window's handler is called here directly to
    // make it look at row 0, which stands for no choice.
    showChosenSkill(app);
    EXPECT_FALSE(app.ui.isEnabled(skillControls.addSkillButton));

    // The choice made for the character before does not carry over to the next one.
    ASSERT_TRUE(app.ui.userChoose(skillControls.skillList, 9));
    // New Character is chosen while a skill is still waiting to be added. That pending choice
    // holds a decision made for a rogue, which would be wrong for the fighter that follows.
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
    EXPECT_FALSE(app.ui.isEnabled(skillControls.addSkillButton));
    // userClick reports false for a disabled button, so this shows that the click is not carried
    // out, beyond the button merely looking disabled.
    EXPECT_FALSE(app.ui.userClick(skillControls.addSkillButton));
    beginStepThree(ClassCode::Fighter, Race::Human, 0);
    EXPECT_FALSE(app.ui.userClick(skillControls.addSkillButton));
    // Slot 1 is checked as well, because a stale choice that got through would land in the first
    // free row.
    EXPECT_EQ(app.ch.skills.skillSlots[1].isUsed, 0);

    // Chosen now, the skill carries this character's decision: cross-class for a fighter.
    addSkill(9);
    EXPECT_EQ(app.ch.skills.skillSlots[1].name, "Disable Device");
    EXPECT_EQ(app.ch.skills.skillSlots[1].classSkill, 2);
    // One point on a cross-class skill gives 1 / 2 rounded down, so Final shows 0 although the
    // point is spent.
    EXPECT_EQ(app.ui.text(finalText(1)), "0");
    EXPECT_TRUE(takeMessages().empty());
}

struct ChoiceCase {
    ClassCode classCode;
    int position;
    // These are the texts the window shows: the ability is written out in full, and the kind is
    // compared word for word and also decides the expected flag.
    const char *name, *ability, *kind;
};

// The cases run one after another on the same window, so each one also shows that the texts of the
// choice before are replaced.
TEST_F(SkillWindowTest, ChoosingASkillShowsItsNameAbilityAndKindAndEnablesAddSkill) {
    beginStepThree(ClassCode::Rogue, Race::Elf, 0);
    const ChoiceCase cases[] = {
        {ClassCode::Rogue, 9, "Disable Device", "Intelligence", "CLASS SKILL"},
        {ClassCode::Fighter, 9, "Disable Device", "Intelligence", "CROSS CLASS SKILL"},
        {ClassCode::Wizard, 6, "Craft", "Intelligence", "CLASS SKILL"},
        {ClassCode::Cleric, 5, "Concentration", "Constitution", "CLASS SKILL"},
        {ClassCode::Barbarian, 41, "Swim", "Strength", "CLASS SKILL"},
        {ClassCode::Sorcerer, 41, "Swim", "Strength", "CROSS CLASS SKILL"},
        {ClassCode::Bard, 32, "Perform", "Charisma", "CLASS SKILL"},
        {ClassCode::Druid, 44, "Use Rope", "Dexterity", "CROSS CLASS SKILL"},
    };
    for (const ChoiceCase& c : cases) {
        // The class is changed in the character without beginning the step again, so the decision
        // must read the class when a skill is chosen. Rows 9 and 41 come up under two classes with
        // opposite results, which a remembered class would get wrong.
        app.ch.classes.classCode = letterOf(c.classCode);
        ASSERT_TRUE(app.ui.userChoose(skillControls.skillList, c.position));
        EXPECT_EQ(app.ui.text(skillControls.skillChosenNameText), c.name);
        EXPECT_EQ(app.ui.text(skillControls.skillChosenAbilityText), c.ability);
        EXPECT_EQ(app.ui.text(skillControls.skillChosenClassText), c.kind) << c.classCode << " " << c.name;
        EXPECT_EQ(app.work<SkillWindowWork>().selectedSkillName, c.name);
        // The decision is kept as a number, 1 for a class skill and 2 for cross-class, the same
        // values that Add Skill later puts in the slot's classSkill.
        EXPECT_EQ(app.work<SkillWindowKeptWork>().selectedSkillClassFlag, std::string(c.kind) == "CLASS SKILL" ? 1 : 2);
        EXPECT_TRUE(app.ui.isEnabled(skillControls.addSkillButton));
    }
    // The last case was Use Rope. The work data keeps the short form "Dex" that goes into the
    // slot, while the window shows "Dexterity".
    EXPECT_EQ(app.work<SkillWindowWork>().selectedSkillKeyAbility, "Dex");
    EXPECT_TRUE(takeMessages().empty());
}

// Domain codes are set after the step has begun, so this passes only if they are read from the
// character at each choice.
TEST_F(SkillWindowTest, AClericsDomainsDecideTheSkillsTheyOpen) {
    beginStepThree(ClassCode::Cleric, Race::Human, 0);
    app.ch.classes.domainCode1 = 't';
    app.ch.classes.domainCode2 = 'a';
    for (int position : {3, 10, 16}) {
        app.ui.userChoose(skillControls.skillList, position);
        EXPECT_EQ(app.ui.text(skillControls.skillChosenClassText), "CLASS SKILL") << position;
    }
    // Appraise stays cross-class with the same domains, so the domain 't' opens particular skills
    // and not the whole list.
    app.ui.userChoose(skillControls.skillList, 1);
    EXPECT_EQ(app.ui.text(skillControls.skillChosenClassText), "CROSS CLASS SKILL");
    // The first domain stays 't', which does not open skill 25, so the result has to come from the
    // second domain.
    app.ch.classes.domainCode2 = 'o';
    app.ui.userChoose(skillControls.skillList, 25);
    EXPECT_EQ(app.ui.text(skillControls.skillChosenClassText), "CLASS SKILL");
}

TEST_F(SkillWindowTest, AddSkillFillsTheFirstFreeRowWithOnePoint) {
    // With no Intelligence modifier the sum is 8 x 4 + 4.
    beginStepThree(ClassCode::Rogue, Race::Human, 0);  // 36 points
    addSkill(9);                                       // Disable Device, a class skill
    const SkillSlot& slot = app.ch.skills.skillSlots[1];
    EXPECT_EQ(slot.isUsed, 1);
    EXPECT_EQ(slot.name, "Disable Device");
    EXPECT_EQ(slot.keyAbility, "Int");
    EXPECT_EQ(slot.classSkill, 1);
    EXPECT_EQ(slot.points, 1);
    // lastEntry follows the points the row last accepted. It must change together with the slot,
    // the edit and the Final text.
    EXPECT_EQ(app.session.lastEntry[1], 1);
    EXPECT_EQ(slot.ranks, 1);
    EXPECT_EQ(app.ui.text(nameText(1)), "Disable Device");
    EXPECT_EQ(app.ui.text(skillControls.skillSlot1PointsEdit), "1");
    EXPECT_EQ(app.ui.text(finalText(1)), "1");
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "35");
    // Adding uses up the choice. Without this a second click would fill another row with the same
    // skill.
    EXPECT_FALSE(app.ui.isEnabled(skillControls.addSkillButton));
    EXPECT_FALSE(app.ui.userClick(skillControls.addSkillButton));  // a second add needs a new choice

    // A cross-class skill's point buys no rank, in row 8 as in every other row.
    for (int k = 2; k <= 7; ++k) addSkill(1);  // Appraise is a rogue's class skill
    addSkill(34);                              // Ride, cross-class for a rogue
    EXPECT_EQ(app.ch.skills.skillSlots[8].classSkill, 2);
    EXPECT_EQ(app.ui.text(finalText(8)), "0");
    EXPECT_EQ(app.ch.skills.skillSlots[8].ranks, 0);
    addSkill(34);
    EXPECT_EQ(app.ui.text(finalText(9)), "0");
    // Nine rows hold one point each, so 36 - 9 = 27. The two Ride rows cost a point like the
    // others although they give no rank.
    EXPECT_EQ(app.session.skillPointsLeft, 27);
    EXPECT_TRUE(takeMessages().empty());
}

// Add Skill has two reasons to refuse, and the test fixes both their words and which one comes
// first.
TEST_F(SkillWindowTest, AddSkillRefusesWithoutPointsAndWhenEveryRowIsInUse) {
    // The sum is (2 - 3) x 4 = -4, which is raised to the minimum of 4; a dwarf gets no extra
    // points.
    beginStepThree(ClassCode::Fighter, Race::Dwarf, -3);  // 4 points
    addSkill(4);
    // The entry replaces the 1 that Add Skill wrote and is not added to it, so 4 - 4 leaves 0.
    app.ui.setText(skillControls.skillSlot1PointsEdit, "4");  // all points spent
    ASSERT_EQ(app.session.skillPointsLeft, 0);
    app.ui.userChoose(skillControls.skillList, 18);
    app.ui.userClick(skillControls.addSkillButton);
    EXPECT_EQ(takeMessages(), Messages{"Unable To Add Skill|You have no skill points remaining."});
    // A refusal keeps the choice, so the player can free a point and click again. The clicks
    // further down rely on this too, as they choose no new skill.
    EXPECT_TRUE(app.ui.isEnabled(skillControls.addSkillButton));
    EXPECT_EQ(app.ch.skills.skillSlots[2].isUsed, 0);

    // Sixteen rows in use and points left: the second refusal; with none left only the first.
    for (int k = 1; k <= 16; ++k) app.ch.skills.skillSlots[k].isUsed = 1;
    // The points left are written straight into the session, and no entry is made before the
    // click, so no recount replaces the value.
    app.session.skillPointsLeft = 2;
    app.ui.userClick(skillControls.addSkillButton);
    EXPECT_EQ(takeMessages(), Messages{"Too Many Skills|You must remove a skill before adding a new one."});
    // Both reasons hold now, with no free row and no points, and the single message shows that the
    // points are tested first.
    app.session.skillPointsLeft = 0;
    app.ui.userClick(skillControls.addSkillButton);
    EXPECT_EQ(takeMessages(), Messages{"Unable To Add Skill|You have no skill points remaining."});
}

// The row's slot, ranks and texts and the points left, to compare before and after an entry.
struct RowState {
    int points, lastEntry, ranks, pointsLeft;
    std::string edit, finalText, pointsLeftText;
    // The defaulted comparison covers each field, so one EXPECT_EQ on a RowState catches a refusal
    // that restores the slot but forgets a text or the points left. A field added here is compared
    // without further work.
    bool operator==(const RowState&) const = default;
    // GoogleTest finds this function through the type's namespace and uses it to print a failed
    // comparison in readable form.
    friend void PrintTo(const RowState& r, std::ostream* os) {
        *os << "points " << r.points << ", last entry " << r.lastEntry << ", ranks " << r.ranks << ", left "
            << r.pointsLeft << ", edit \"" << r.edit << "\", Final \"" << r.finalText << "\", left shown \""
            << r.pointsLeftText << "\"";
    }
};

class RowStateTest : public SkillWindowTest {
protected:
    // The values are copied, so a state taken before an entry stays as it was and can be compared
    // with a fresh one after it.
    RowState rowState(int k) const {
        const SkillSlot& slot = app.ch.skills.skillSlots[k];
        return {slot.points,
                app.session.lastEntry[k],
                slot.ranks,
                app.session.skillPointsLeft,
                app.ui.text(edit(k)),
                app.ui.text(finalText(k)),
                app.ui.text(skillControls.skillPointsLeftText)};
    }
};

// Refusal is tested in both ways an entry can arrive: typed key by key, where each key is an entry
// of its own, and set as one whole text.
TEST_F(RowStateTest, AnOverspendingEntryIsRefusedAndTheRowStaysAsItWas) {
    // The sum is (2 + 2) x 4 = 16; an elf gets no extra points.
    beginStepThree(ClassCode::Fighter, Race::Elf, 2);  // 16 points
    addSkill(4);                                       // Climb, a fighter's class skill
    app.ui.userType(skillControls.skillSlot1PointsEdit, "16");
    EXPECT_EQ(app.ui.text(finalText(1)), "16");
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "0");
    EXPECT_TRUE(takeMessages().empty());

    answerNext(tk::Answer::Cancel);                             // either answer does the same
    app.ui.userType(skillControls.skillSlot1PointsEdit, "17");  // "1" is accepted, "17" is refused
    EXPECT_EQ(takeMessages(), Messages{"Lower Skill Rank|Not Enough Skill Ranks!"});
    // The row stands at 1 and not at the earlier 16, because the first key was accepted as an
    // entry of its own before the second was refused. That leaves 16 - 1 = 15.
    EXPECT_EQ(rowState(1), (RowState{1, 1, 1, 15, "1", "1", "15"}));

    // The slot keeps the points it held before, not 1, and only one message is shown.
    app.ui.setText(skillControls.skillSlot1PointsEdit, "4");
    const RowState before = rowState(1);
    ASSERT_EQ(before, (RowState{4, 4, 4, 12, "4", "4", "12"}));
    // setText makes one entry of "40", with no accepted "4" on the way, so a return to 4 can come
    // only from the points held before.
    app.ui.setText(skillControls.skillSlot1PointsEdit, "40");
    EXPECT_EQ(takeMessages(), Messages{"Lower Skill Rank|Not Enough Skill Ranks!"});
    EXPECT_EQ(rowState(1), before);
}

TEST_F(RowStateTest, EveryRowRefusesWithItsOwnWordsAndKeepsItsPoints) {
    // The sum is (2 + 1) x 4 + 4 = 16, exactly one point for each of the sixteen rows.
    beginStepThree(ClassCode::Fighter, Race::Human, 1);  // 16 points
    for (int k = 1; k <= 16; ++k) addSkill(k);
    ASSERT_EQ(app.session.skillPointsLeft, 0);
    // Two points have to be freed first, or raising rows 16 and 12 from 1 to 2 would be refused.
    // Afterwards 2 + 2 + 12 x 1 is again 16.
    app.ui.setText(edit(1), "0");
    app.ui.setText(edit(2), "0");
    app.ui.setText(edit(16), "2");
    app.ui.setText(edit(12), "2");
    ASSERT_EQ(app.session.skillPointsLeft, 0);
    ASSERT_TRUE(takeMessages().empty());
    const RowState last = rowState(16), between = rowState(12);
    app.ui.setText(edit(16), "99");
    // This asks for one point more than the row holds while none is left, the smallest
    // overspending there is. Row 16 above tries a large one.
    app.ui.setText(edit(12), "3");
    // The wording differs from row to row, including the capitals, so the messages are compared
    // exactly and in the order of the entries.
    EXPECT_EQ(takeMessages(),
              (Messages{"Lower Skill Rank|Not enough skill points!!!", "Lower Skill Rank|NOT ENOUGH SKILL POINTS!!!"}));
    EXPECT_EQ(rowState(16), last);
    EXPECT_EQ(rowState(12), between);
    // Lowering the points is never refused.
    app.ui.setText(edit(12), "1");
    EXPECT_EQ(app.session.skillPointsLeft, 1);
    EXPECT_TRUE(takeMessages().empty());
}

// A digit typed over a row's selected points that the row refuses changes nothing, the
// selection included: the next key replaces the points it was typed over. A "1" over the "1"
// is taken (the text stays as it was) and ends the selection, so every digit after it asks
// for more points than are left, each with its own refusal.
TEST_F(RowStateTest, AKeyARowRefusesLeavesThePointsSelected) {
    beginStepThree(ClassCode::Fighter, Race::Human, 1);  // 16 points
    for (int k = 1; k <= 16; ++k) addSkill(k);           // one point each, none left
    ASSERT_EQ(app.session.skillPointsLeft, 0);
    takeMessages();
    const RowState third = rowState(3);
    ASSERT_EQ(third.edit, "1");
    app.ui.userType(edit(3), "2147483647");  // "2" refused; "1" over "1"; then "14", "17", ... refused
    const Messages refusals = takeMessages();
    // Ten digits are typed and one is accepted, the "1" over the selected "1"; the other nine each
    // ask for more than the row's single point and are refused.
    EXPECT_EQ(refusals.size(), 9u);
    EXPECT_EQ(rowState(3), third);

    app.ui.userType(edit(2), "3JC&5");  // "3" refused; "J" replaces the selected "1"
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(app.ui.text(edit(2)), "JC&5");
    // Text that is not a number counts as 0 points, so the row gives back its one point and the
    // edit keeps what was typed.
    EXPECT_EQ(app.ch.skills.skillSlots[2].points, 0);
    EXPECT_EQ(app.session.skillPointsLeft, 1);
}

TEST_F(RowStateTest, NegativeAndHugeEntriesAreRefusedAndGiveNoPointsBack) {
    // The sum is 2 x 4 + 4 = 12. Rows 1 to 3 are then set to 3, 2 and 0, which leaves 12 - 5 = 7.
    beginStepThree(ClassCode::Wizard, Race::Human, 0);  // 12 points
    addSkill(5);                                        // Concentration: class skill
    addSkill(4);                                        // Climb: cross-class
    app.ui.setText(edit(1), "3");
    app.ui.setText(edit(2), "2");
    addSkill(6);
    app.ui.setText(edit(3), "0");  // Remove Skill waits for this row
    takeMessages();
    const RowState first = rowState(1), second = rowState(2);
    ASSERT_EQ(first.pointsLeft, 7);
    // Negative entries would add to the points left if they were taken, and the large ones lie
    // beyond what an int holds. "-1.5" cuts to -1 and is refused like it.
    for (const char* typed : {"-1", "-1.5", "-3", "2147483648", "99999999999999999999", "3000000000", "#FFFFFFFF"}) {
        app.ui.setText(edit(1), typed);
        EXPECT_EQ(takeMessages(), Messages{"Lower Skill Rank|Not Enough Skill Ranks!"}) << typed;
        EXPECT_EQ(rowState(1), first) << typed;
        app.ui.setText(edit(2), typed);
        EXPECT_EQ(takeMessages(), Messages{"Lower Skill Rank|NOT ENOUGH SKILL POINTS!!!"}) << typed;
        EXPECT_EQ(rowState(2), second) << typed;
    }
    // The remaining points are always shown as a whole number.
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "7");
    // An accepted non-zero entry would have disabled Remove Skill. Refused ones leave the button
    // alone, so row 3 can still be removed.
    EXPECT_TRUE(app.ui.isEnabled(skillControls.removeSkillButton));
}

// Points belong to a skill, so an entry in an unused row is put back to 0 without a message,
// whether it is affordable, zero, negative or too large.
TEST_F(RowStateTest, ARowWithoutASkillTakesNoPoints) {
    beginStepThree(ClassCode::Fighter, Race::Human, 0);  // 12 points
    addSkill(4);
    takeMessages();
    for (int k : {2, 8, 16}) {
        const RowState before = rowState(k);
        const int lastEntryBefore = app.session.lastEntry[k];
        for (const char* typed : {"3", "0", "-2", "99"}) {
            app.ui.setText(edit(k), typed);
            EXPECT_EQ(rowState(k), before) << k << " " << typed;
            EXPECT_EQ(app.session.lastEntry[k], lastEntryBefore) << k;
            EXPECT_EQ(app.ch.skills.skillSlots[k].classSkill, 0) << k;
            EXPECT_EQ(app.ch.skills.skillSlots[k].isUsed, 0) << k;
            EXPECT_EQ(app.ui.text(edit(k)), "0") << k;
        }
    }
    EXPECT_EQ(app.session.skillPointsLeft, 11);
    // "0" was among the entries, and a zero in a row without a skill must not enable Remove Skill.
    EXPECT_FALSE(app.ui.isEnabled(skillControls.removeSkillButton));
    EXPECT_TRUE(takeMessages().empty());
    // A row freed by Remove Skill takes none either.
    app.ui.setText(edit(1), "0");
    app.ui.userClick(skillControls.removeSkillButton);
    app.ui.userType(edit(1), "5");
    EXPECT_EQ(app.ui.text(edit(1)), "0");
    // The freed row gave its point back, 11 + 1 = 12, and the typed 5 took none of them.
    EXPECT_EQ(app.session.skillPointsLeft, 12);
}

TEST_F(SkillWindowTest, EntriesAreCutToWholeNumbers) {
    // The sum is (2 + 4) x 4 + 4 = 28.
    beginStepThree(ClassCode::Wizard, Race::Human, 4);  // 28 points
    addSkill(5);                                        // Concentration: class skill
    addSkill(4);                                        // Climb: cross-class
    struct Entry {
        int row;
        const char* text;
        int points;
        // The expected Final text, which is the ranks and not the points: for the cross-class row
        // 2, three points show 1.
        const char* shown;
    };
    // Row 2 goes through 3, 1 and 2 so that both odd and even points meet the halving, and it ends
    // at 2 points for the sum below.
    const Entry entries[] = {{1, "2.9", 2, "2"}, {2, "3", 3, "1"}, {2, "1", 1, "0"}, {2, "2", 2, "1"}};
    for (const Entry& e : entries) {
        app.ui.setText(edit(e.row), e.text);
        EXPECT_EQ(app.ch.skills.skillSlots[e.row].points, e.points) << e.text;
        EXPECT_EQ(app.ui.text(finalText(e.row)), e.shown) << e.text;
    }
    EXPECT_EQ(app.session.skillPointsLeft, 28 - 2 - 2);
    // A negative fraction cuts to 0: a zero entry, which holds no ranks.
    app.ui.setText(edit(1), "-0.5");
    EXPECT_EQ(app.ch.skills.skillSlots[1].points, 0);
    EXPECT_EQ(app.ui.text(finalText(1)), "0");
    EXPECT_TRUE(app.ui.isEnabled(skillControls.removeSkillButton));
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "26");
    app.ui.setText(edit(1), "2");
    // Every row rounds a cross-class half rank down alike.
    for (int k = 3; k <= 6; ++k) addSkill(5);
    for (int row : {7, 8, 9}) {
        addSkill(4);
        app.ui.setText(edit(row), "3");
        EXPECT_EQ(app.ui.text(finalText(row)), "1") << row;
        EXPECT_EQ(app.ch.skills.skillSlots[row].ranks, 1) << row;
    }
    // The last two terms are the four filler rows at one point and rows 7 to 9 at three points
    // each, which leaves 11.
    EXPECT_EQ(app.session.skillPointsLeft, 28 - 2 - 2 - 4 - 9);
    EXPECT_TRUE(takeMessages().empty());
}

// A zero entry enables Remove Skill. The skill kept at no points holds no ranks: the row shows
// 0, not the ranks of the points it had (which the sheet would count).
TEST_F(SkillWindowTest, AZeroEntryEnablesRemoveSkillAndHoldsNoRanks) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);
    addSkill(1);
    app.ui.setText(skillControls.skillSlot1PointsEdit, "3");
    app.ui.setText(skillControls.skillSlot1PointsEdit, "abc");  // read as 0
    EXPECT_EQ(app.ch.skills.skillSlots[1].points, 0);
    EXPECT_EQ(app.session.lastEntry[1], 0);
    EXPECT_EQ(app.ch.skills.skillSlots[1].ranks, 0);
    EXPECT_EQ(app.ui.text(finalText(1)), "0");
    // Row 1 is back at 0, so the full 36 are left although the skill still occupies the row.
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "36");
    EXPECT_TRUE(app.ui.isEnabled(skillControls.removeSkillButton));
    addSkill(2);  // any non-zero entry disables it again, the 1 that Add Skill writes too
    EXPECT_FALSE(app.ui.isEnabled(skillControls.removeSkillButton));
    app.ui.setText(skillControls.skillSlot2PointsEdit, "0");
    EXPECT_TRUE(app.ui.isEnabled(skillControls.removeSkillButton));
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "36");
    // Row 2 still stands at 0 here, yet the button goes off: it follows the latest accepted entry
    // and not whether some row is at zero.
    app.ui.setText(skillControls.skillSlot1PointsEdit, "2");
    EXPECT_FALSE(app.ui.isEnabled(skillControls.removeSkillButton));
}

// Removing works on rows and not on the chosen skill: one click empties each used row that stands
// at 0, and the rows behind a gap stay where they are.
TEST_F(SkillWindowTest, RemoveSkillEmptiesTheRowsSetToZeroAndTheGapIsFilledFirst) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);
    // Seven skills fill rows 1 to 7 in this order, so the two zero entries below hit Appraise's
    // neighbour in row 2 and the last used row.
    for (int position : {1, 2, 4, 9, 12, 13, 16}) addSkill(position);
    app.ui.setText(edit(2), "0");
    app.ui.setText(edit(7), "0");
    ASSERT_TRUE(app.ui.userClick(skillControls.removeSkillButton));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(app.ch.skills.skillSlots[k].isUsed, k == 2 || k == 7 ? 0 : 1) << k;
    const SkillSlot& freed = app.ch.skills.skillSlots[2];
    // A freed slot holds four blanks and not an empty text, and the window's name text shows the
    // same four.
    EXPECT_EQ(freed.name, "    ");
    EXPECT_EQ(freed.keyAbility, "    ");
    EXPECT_EQ(freed.classSkill, 0);
    EXPECT_EQ(freed.points, 0);
    EXPECT_EQ(app.session.lastEntry[2], 0);
    EXPECT_EQ(app.ui.text(nameText(2)), "    ");
    EXPECT_EQ(app.ui.text(edit(2)), "0");
    // Climb was the third skill added and is still in row 3, so removing does not close the gap.
    // Packing waits until "Pick Feat(s)".
    EXPECT_EQ(app.ch.skills.skillSlots[3].name, "Climb");
    EXPECT_EQ(app.session.skillPointsLeft, 36 - 5);
    EXPECT_EQ(app.ui.text(skillControls.skillPointsLeftText), "31");
    EXPECT_FALSE(app.ui.isEnabled(skillControls.removeSkillButton));

    addSkill(18);  // into the gap at row 2, then row 7, then row 8
    addSkill(29);
    addSkill(30);
    EXPECT_EQ(app.ch.skills.skillSlots[2].name, "Jump");
    EXPECT_EQ(app.ch.skills.skillSlots[7].name, "Listen");
    EXPECT_EQ(app.ch.skills.skillSlots[8].name, "Move Silently");
    // The same skill may fill two rows.
    addSkill(1);
    EXPECT_EQ(app.ch.skills.skillSlots[9].name, "Appraise");
    EXPECT_EQ(app.ch.skills.skillSlots[1].name, "Appraise");
}

// With 36 points to spend, no entry here overspends, so the refusals come from the limit on a
// single skill.
TEST_F(SkillWindowTest, PickFeatsRefusesMorePointsThanTheMostPerSkill) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);
    addSkill(1);
    addSkill(34);  // Ride: cross-class
    app.ui.setText(edit(1), "4");
    app.ui.userClick(skillControls.pickFeatsButton);
    EXPECT_TRUE(app.ui.isOpen(featWindow));
    EXPECT_TRUE(takeMessages().empty());

    // The accepted click closed this window and opened the next, so both are put back before the
    // refusals are tried.
    app.ui.openWindow(skillWindow);
    app.ui.closeWindow(featWindow);
    // 5 points on a class skill; 6 points (3 ranks) on a cross-class skill
    const std::pair<const char*, const char*> tooMany[] = {{"5", "1"}, {"1", "6"}};
    for (auto [first, second] : tooMany) {
        app.ui.setText(edit(1), first);
        app.ui.setText(edit(2), second);
        app.ui.userClick(skillControls.pickFeatsButton);
        EXPECT_EQ(takeMessages(),
                  Messages{"Too many ranks on one skill.|You have too many ranks assigned to a skill."});
        EXPECT_TRUE(app.ui.isOpen(skillWindow));
        EXPECT_FALSE(app.ui.isOpen(featWindow));
    }
}

TEST_F(SkillWindowTest, PickFeatsPacksTheSkillsAndOpensTheFeatsWindow) {
    beginStepThree(ClassCode::Wizard, Race::Human, 2);  // 20 points
    app.ch.languages.bonusLanguagesLeft = 1;
    // They land in rows 1 to 6. Rows 2, 4 and 5 are emptied below, so the skills from rows 1, 3
    // and 6 must move up to rows 1, 2 and 3 in that order.
    for (int position : {19, 1, 38, 7, 23, 5}) addSkill(position);
    app.ui.setText(edit(3), "3");  // Spellcraft keeps its points and ranks
    app.ui.setText(edit(2), "0");
    app.ui.setText(edit(4), "0");
    app.ui.setText(edit(5), "0");
    app.ui.userClick(skillControls.removeSkillButton);
    // Leftover texts are put on the feats window so that the checks at the end prove it is emptied
    // when it opens.
    app.ui.setText(featControls.featNameText, "Dodge");
    app.ui.setText(featControls.featSlot5Text, "Dodge");

    app.ui.userClick(skillControls.pickFeatsButton);
    const CharacterState& ch = app.ch;
    const char* expected[] = {"Knowledge (arcana)", "Spellcraft", "Concentration"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ch.skills.skillSlots[k].isUsed, 1);
        EXPECT_EQ(ch.skills.skillSlots[k].name, expected[k - 1]);
    }
    // Points, ranks and key ability have to move with the name. Spellcraft's 3 points came from
    // row 3, while its new row 2 had been set to 0.
    EXPECT_EQ(ch.skills.skillSlots[2].points, 3);
    EXPECT_EQ(ch.skills.skillSlots[2].ranks, 3);
    EXPECT_EQ(ch.skills.skillSlots[2].keyAbility, "Int");
    EXPECT_EQ(ch.skills.skillSlots[3].keyAbility, "Con");
    for (int k = 4; k <= 16; ++k) EXPECT_EQ(ch.skills.skillSlots[k].isUsed, 0) << k;
    // Concentration moved out of row 6, so the old row must be blanked, or the skill would stand
    // in the slots twice.
    EXPECT_EQ(ch.skills.skillSlots[6].name, "    ");
    EXPECT_EQ(ch.skills.skillSlots[6].points, 0);
    EXPECT_EQ(ch.skills.skillSlots[6].ranks, 0);

    EXPECT_EQ(ch.feats.featsLeft, 1);
    // The Intelligence modifier is added to what was there: 1 + 2 = 3.
    EXPECT_EQ(ch.languages.bonusLanguagesLeft, 3);
    EXPECT_EQ(ch.gear.classWeaponProficiency, app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard]);
    EXPECT_TRUE(app.ui.isOpen(featWindow));
    EXPECT_FALSE(app.ui.isOpen(skillWindow));
    EXPECT_EQ(app.ui.text(featControls.featNameText), "");
    EXPECT_EQ(app.ui.text(featControls.featSlot5Text), "");
    EXPECT_EQ(app.ui.text(featControls.featRemainingText), "");
}

TEST_F(SkillWindowTest, PickFeatsClosesTheLanguageSelector) {
    beginStepThree(ClassCode::Fighter, Race::Human, 0);  // 12 points
    app.ui.userClick(skillControls.speakLanguageButton);
    ASSERT_TRUE(app.ui.isOpen(skillLanguageWindow));
    app.ui.userClick(skillControls.pickFeatsButton);
    EXPECT_TRUE(app.ui.isOpen(featWindow));
    EXPECT_FALSE(app.ui.isOpen(skillLanguageWindow));
    // No language is bought after the skills are finished.
    EXPECT_FALSE(app.ui.userChoose(skillLanguageControls.languageList, 1));
    EXPECT_FALSE(app.ui.userClick(skillLanguageControls.takeLanguageButton));
    EXPECT_EQ(app.ch.skills.languageSkillPoints, 0);
    EXPECT_EQ(app.ch.languages.languagesKnown[1], "0");

    // A refused "Pick Feat(s)" leaves the selector open.
    app.ui.openWindow(skillWindow);
    app.ui.closeWindow(featWindow);
    addSkill(4);
    // Five points is within the 12 available but beyond the 4 allowed on one skill, which forces
    // the refusal.
    app.ui.setText(edit(1), "5");
    app.ui.userClick(skillControls.speakLanguageButton);
    app.ui.userClick(skillControls.pickFeatsButton);
    EXPECT_EQ(takeMessages(), Messages{"Too many ranks on one skill.|You have too many ranks assigned to a skill."});
    EXPECT_TRUE(app.ui.isOpen(skillLanguageWindow));
}

TEST_F(SkillWindowTest, PickFeatsWithoutSkillsOrIntelligenceBonus) {
    beginStepThree(ClassCode::Fighter, Race::Dwarf, -1);
    app.ui.userClick(skillControls.pickFeatsButton);
    EXPECT_TRUE(app.ui.isOpen(featWindow));
    // A negative modifier adds nothing, so the count stays at 0 and does not drop to -1.
    EXPECT_EQ(app.ch.languages.bonusLanguagesLeft, 0);
    // These are five blanks, where Remove Skill writes four, so the check can tell a slot that was
    // left alone from one that was emptied.
    EXPECT_EQ(app.ch.skills.skillSlots[1].name, "     ");  // untouched start values
}

}  // namespace
}  // namespace qelm::testing
