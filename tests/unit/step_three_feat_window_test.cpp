// The Feats window: the chosen feat and its verdict, the target lists, "Take Feat" with its
// effects and refusals, and "Choose Languages".

#include <string>

#include "feat_bonus_fields.h"
#include "race_class_names.h"
#include "rules/feat_list.h"
#include "shell/main_window.h"
#include "step_three_app.h"
#include "steps/bonus_language.h"
#include "steps/feat_window.h"
#include "steps/skill_window.h"

namespace qelm::testing {
namespace {

// Drives the Feats window through its controls as a player would, then reads the texts, the
// character and the shared session fields. The helpers follow the order of use: open the window,
// choose a feat, choose its target where it has one, then take it.
class FeatWindowTest : public StepThreeTest {
protected:
    // The Feats window as "Pick Feat(s)" opens it, for a character of the class.
    void openFeats(ClassCode classCode, int featsAllowed) {
        // This has to come first, because beginStepThree sets featsAllowed to 2 and would
        // overwrite the number given here. It also fills slot 1, so each test starts with one feat
        // already taken.
        beginStepThree(classCode, Race::Human, 0);
        app.session.featsAllowed = featsAllowed;
        app.ui.userClick(skillControls.pickFeatsButton);
        ASSERT_TRUE(app.ui.isOpen(featWindow));
    }
    // The row in the feat list equals the feat's code, so no search by name is needed.
    void choose(Feat feat) { ASSERT_TRUE(app.ui.userChoose(featControls.featList, featCode(feat))); }
    // The result of the click is dropped; tests judge a take by the messages, slots and counts it
    // leaves.
    void take() { app.ui.userClick(featControls.takeFeatButton); }
    std::string verdict() const { return app.ui.text(featControls.featMeetsRequirementsText); }
};

constexpr const char* kMet = "You meet the prerequisites for this feat";
constexpr const char* kNotMet = "You DO NOT meet the prerequisites for this feat";

// The verdict is worked out when a feat is chosen, so the test changes the character between
// choices and chooses again to see it follow.
TEST_F(FeatWindowTest, ChoosingAFeatShowsItsLinesVerdictAndCode) {
    openFeats(ClassCode::Fighter, 3);
    choose(Feat::Alertness);
    EXPECT_EQ(app.ui.text(featControls.featNameText), "Alertness");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(app.ui.text("featPrerequisite" + std::to_string(k) + "Text"), "");
    // The fifth prerequisite line carries the feat's code instead of a prerequisite, even for a
    // feat whose first four lines are blank.
    EXPECT_EQ(app.ui.text(featControls.featPrerequisite5Text), std::to_string(featCode(Feat::Alertness)));
    EXPECT_EQ(verdict(), kMet);
    EXPECT_EQ(app.work<FeatWindowKeptWork>().featRequirementsMet, 1);

    // Dex 12 is one short of the "Dex 13+" on the first line, and Dodge is not held either, so
    // Mobility fails on both counts.
    app.session.abilityTotals.dex = 12;
    choose(Feat::Mobility);
    EXPECT_EQ(app.ui.text(featControls.featNameText), "Mobility");
    EXPECT_EQ(app.ui.text(featControls.featPrerequisite1Text), "Dex 13+");
    EXPECT_EQ(app.ui.text(featControls.featPrerequisite2Text), "Dodge");
    EXPECT_EQ(app.ui.text(featControls.featPrerequisite5Text), std::to_string(featCode(Feat::Mobility)));
    EXPECT_EQ(verdict(), kNotMet);
    EXPECT_EQ(app.work<FeatWindowKeptWork>().featRequirementsMet, 0);
    // The choice is recorded twice: in the entryRow that windows share and in the window's own
    // selectedFeatCode. Later tests change the shared one to show which of them counts.
    EXPECT_EQ(app.session.positions.entryRow, featCode(Feat::Mobility));
    EXPECT_EQ(app.work<FeatWindowWork>().selectedFeatCode, featCode(Feat::Mobility));
    EXPECT_EQ(app.work<FeatWindowWork>().selectedFeatName, "Mobility");

    app.session.abilityTotals.dex = 14;
    // With Dex 14 and Dodge in slot 10, choosing the same row again must replace the old verdict.
    app.ch.feats.featSlots[10].code = featCode(Feat::Dodge);
    choose(Feat::Mobility);
    EXPECT_EQ(verdict(), kMet);
    choose(Feat::ImprovedDisarm);
    // The name kept for the slot is the list's spelling, not the one in featNames.
    EXPECT_EQ(app.work<FeatWindowWork>().selectedFeatName, "Impoved Disarm");
    EXPECT_EQ(app.ui.text(featControls.featPrerequisite2Text), "Expertise");
    EXPECT_TRUE(app.ui.isEnabled(featControls.takeFeatButton));
    EXPECT_TRUE(takeMessages().empty());
}

// A weapon proficiency feat refills the list with its own group and holds "Take Feat" back until a
// weapon is chosen. Weapon Focus only opens or shuts the list and leaves its entries alone.
TEST_F(FeatWindowTest, WeaponProficiencyFeatsFillTheWeaponListAndWaitForAWeapon) {
    openFeats(ClassCode::Rogue, 3);
    choose(Feat::SimpleWeaponProficiency);
    auto simple = rows(featControls.weaponProficiencyList);
    ASSERT_EQ(simple.size(), 17u);
    EXPECT_EQ(simple.front(), "Gauntlet");
    EXPECT_EQ(simple.back(), "Javelin");
    EXPECT_TRUE(app.ui.isEnabled(featControls.weaponProficiencyList));
    EXPECT_FALSE(app.ui.isEnabled(featControls.takeFeatButton));
    choose(Feat::ExoticWeaponProficiency);  // replaces the list
    auto exotic = rows(featControls.weaponProficiencyList);
    ASSERT_EQ(exotic.size(), 20u);
    EXPECT_EQ(exotic.front(), "Kama, halfling");
    EXPECT_EQ(exotic.back(), "Net");
    // Any weapon will do; the choice itself is what enables the button again.
    app.ui.userChoose(featControls.weaponProficiencyList, 3);
    EXPECT_TRUE(app.ui.isEnabled(featControls.takeFeatButton));

    choose(Feat::MartialWeaponProficiency);  // then Weapon Focus: a rogue does not meet it, the list stays shut
    EXPECT_EQ(rows(featControls.weaponProficiencyList).size(), 31u);
    EXPECT_EQ(rows(featControls.weaponProficiencyList).front(), "Axe, throwing");
    choose(Feat::WeaponFocus);
    EXPECT_EQ(verdict(), kNotMet);
    EXPECT_FALSE(app.ui.isEnabled(featControls.weaponProficiencyList));
    // An unmet feat does not disable the button. The refusal comes as a message when it is
    // clicked.
    EXPECT_TRUE(app.ui.isEnabled(featControls.takeFeatButton));
    // The class is changed behind the window's back, so the feat has to be chosen again before the
    // verdict and the list follow it.
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    choose(Feat::WeaponFocus);
    EXPECT_EQ(verdict(), kMet);
    EXPECT_TRUE(app.ui.isEnabled(featControls.weaponProficiencyList));
    // The 31 martial weapons are still those filled in by the earlier choice: Weapon Focus does
    // not load a list of its own.
    EXPECT_EQ(rows(featControls.weaponProficiencyList).size(), 31u);
    choose(Feat::Alertness);
    EXPECT_FALSE(app.ui.isEnabled(featControls.weaponProficiencyList));
    EXPECT_EQ(rows(featControls.weaponProficiencyList).size(), 31u);  // entries stay
}

TEST_F(FeatWindowTest, SkillFocusOffersTheSixteenSkillSlots) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);
    // Each skill goes into the first free row, so positions 1, 9 and 34 of the skill list land in
    // slots 1, 2 and 3. They are added before the Feats window is opened, which is why openFeats
    // is not used.
    for (int position : {1, 9, 34}) addSkill(position);
    app.ui.userClick(skillControls.pickFeatsButton);
    choose(Feat::SkillFocus);
    auto skills = rows(featControls.skillFocusList);
    // All sixteen slots are offered, free ones included, so a row number in this list equals the
    // skill slot number. The vector counts from 0: skills[2] is slot 3, and skills[3] is the first
    // free slot, shown as blanks.
    ASSERT_EQ(skills.size(), 16u);
    EXPECT_EQ(skills[0], "Appraise");
    EXPECT_EQ(skills[2], "Ride");
    EXPECT_EQ(skills[3], "     ");
    EXPECT_TRUE(app.ui.isEnabled(featControls.skillFocusList));
    // Unlike the weapon proficiency feats, Skill Focus leaves the button enabled before a target
    // is chosen; a missing skill is refused at the click.
    EXPECT_TRUE(app.ui.isEnabled(featControls.takeFeatButton));
    choose(Feat::MountedCombat);  // Ride is in a skill slot
    EXPECT_EQ(verdict(), kMet);
    EXPECT_FALSE(app.ui.isEnabled(featControls.skillFocusList));
}

TEST_F(FeatWindowTest, ClickingTheListShowsTheSlotsAndTheFeatsLeft) {
    openFeats(ClassCode::Fighter, 3);
    // The slot texts stay empty after opening and are filled by the first choice in the list.
    EXPECT_EQ(app.ui.text(featControls.featSlot1Text), "");
    choose(Feat::Alertness);
    EXPECT_EQ(app.ui.text(featControls.featSlot1Text), "Simple Weapon Proficiency");
    EXPECT_EQ(app.ui.text(featControls.featSlot2Text), " ");
    // Three allowed less the one taken at the start gives 2. The feat just chosen is not counted
    // until it is taken.
    EXPECT_EQ(app.ui.text(featControls.featRemainingText), "2");
}

// Takes six feats with different effects in a row. Slot 1 is in use, so they go into slots 2 to 7,
// featsTaken becomes 7 and 10 - 7 = 3 remain.
TEST_F(FeatWindowTest, TakeFeatStoresTheFeatAndAppliesItsEffects) {
    openFeats(ClassCode::Wizard, 10);
    CharacterState& ch = app.ch;
    // A known start makes the gain visible: Toughness adds 3, and 4 becomes 7.
    ch.combat.hitPoints = 4;
    choose(Feat::Toughness);
    take();
    choose(Feat::ImprovedInitiative);
    take();
    choose(Feat::GreatFortitude);
    take();
    choose(Feat::IronWill);
    take();
    choose(Feat::LightningReflexes);
    take();
    choose(Feat::QuickenSpell);
    take();
    EXPECT_EQ(ch.feats.featsTaken, 7);
    EXPECT_EQ(ch.feats.featsLeft, 3);
    EXPECT_EQ(ch.feats.featSlots[2].name, "Toughness");
    EXPECT_EQ(ch.feats.featSlots[2].code, featCode(Feat::Toughness));
    EXPECT_EQ(ch.feats.featSlots[7].name, "Quicken Spell");
    EXPECT_EQ(ch.combat.hitPoints, 7);
    EXPECT_EQ(ch.combat.initiative, 4);
    EXPECT_EQ(ch.combat.fortitudeSave, 2);
    EXPECT_EQ(ch.combat.willSave, 2);
    EXPECT_EQ(ch.combat.reflexSave, 2);
    EXPECT_EQ(ch.spells.quickensAvailable, 1);
    // The flags are indexed by featNumber, while the slots above hold featCode.
    EXPECT_EQ(ch.feats.featFlags[featNumber(Feat::Toughness)], 1);
    EXPECT_EQ(ch.feats.featFlags[featNumber(Feat::ImprovedInitiative)], 1);
    EXPECT_EQ(app.ui.text(featControls.featSlot7Text), "Quicken Spell");
    EXPECT_EQ(app.ui.text(featControls.featRemainingText), "3");
    EXPECT_TRUE(takeMessages().empty());

    // Again with Yes to the duplicate question: another slot and the effect once more.
    answerNext(tk::Answer::Yes);
    // The bonus adds up when a feat is taken twice: initiative goes from 4 to 8, and the second
    // copy uses slot 8.
    choose(Feat::ImprovedInitiative);
    take();
    EXPECT_EQ(takeMessages(), Messages{"Duplicate Feat|You already have this feat!\n\nDo you still wish to add it?"});
    EXPECT_EQ(ch.combat.initiative, 8);
    EXPECT_EQ(ch.feats.featSlots[8].code, featCode(Feat::ImprovedInitiative));
    // No and Cancel must end the take alike. The feat stays chosen between rounds, so each click
    // asks the question again, and the count stays at 8.
    for (tk::Answer no : {tk::Answer::No, tk::Answer::Cancel}) {
        answerNext(no);
        take();
        EXPECT_EQ(takeMessages().size(), 1u);
        EXPECT_EQ(ch.feats.featsTaken, 8);
        EXPECT_EQ(ch.combat.initiative, 8);
    }
}

// "Take Feat" gives each feat the shared bonus (kFeatBonuses): the Feats window departs from
// none of them.
TEST_F(FeatWindowTest, TakeFeatGivesEachFeatTheSharedBonus) {
    openFeats(ClassCode::Wizard, 10);
    CharacterState& ch = app.ch;
    // Because the feat of the previous round is still in slot 2 while the next is chosen, the
    // order of the rows matters: a feat that needs another has to follow it directly.
    for (const FeatBonus& row : kFeatBonuses) {
        // The feat goes into slot 2; the one taken before it, which some need, stays there
        // until then.
        ch.feats.featsTaken = 1;
        // Taken anew in each round, after the count is put back, so gains from earlier rounds are
        // part of the starting point and only this feat's bonus is compared.
        const CharacterState before = ch;
        choose(row.feat);
        take();
        // A refused feat would otherwise appear as a wrong bonus; stopping here names the real
        // cause.
        ASSERT_EQ(ch.feats.featSlots[2].code, featCode(row.feat)) << featNumber(row.feat) << " was not taken";
        EXPECT_EQ(testing::bonusFields(ch), testing::withBonus(before, row.feat)) << ch.feats.featSlots[2].name;
    }
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(FeatWindowTest, ArmourShieldAndSpellFeats) {
    openFeats(ClassCode::Wizard, 10);
    CharacterState& ch = app.ch;
    // The order is part of the test: taken in another order, a feat would be refused for lack of
    // the one before it.
    for (Feat feat : {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::ArmorProficiencyHeavy,
                      Feat::ShieldProficiency}) {  // each needs the one before
        choose(feat);
        take();
    }
    choose(Feat::TowerShieldProficiency);
    take();
    for (int a = 1; a <= 18; ++a) EXPECT_EQ(ch.gear.armorProficiencyFlags[a], 1) << a;

    struct Mastery {
        int modifier, added;
    };
    // The feat adds the Intelligence modifier but at least 1: modifiers of -1, 0 and 1 each give
    // 1, and 3 gives 3.
    for (Mastery m : {Mastery{-1, 1}, Mastery{0, 1}, Mastery{1, 1}, Mastery{3, 3}}) {
        // Cleared for each modifier so that the amounts do not add up. Putting featsTaken back to
        // 2 makes each round use slot 3 again, so the slots do not run out.
        ch.spells.masteriesAvailable = 0;
        ch.feats.featsTaken = 2;
        app.session.abilityModifiers.int_ = m.modifier;  // Yes to the duplicate question after the first
        choose(Feat::SpellMastery);
        take();
        EXPECT_EQ(ch.spells.masteriesAvailable, m.added) << m.modifier;
    }
}

TEST_F(FeatWindowTest, SkillFocusMarksTheChosenSlotOnly) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);
    // Five skills fill slots 1 to 5, so row 5 of the focus list is the last one that names a
    // skill.
    for (int position : {1, 2, 4, 9, 12}) addSkill(position);
    app.ui.userClick(skillControls.pickFeatsButton);
    app.session.featsAllowed = 4;
    choose(Feat::SkillFocus);
    app.ui.userChoose(featControls.skillFocusList, 5);
    EXPECT_EQ(app.session.positions.itemRow, 5);
    take();
    // Taking another feat afterwards shows that the focus mark is neither moved nor set again by a
    // feat without a skill.
    choose(Feat::Toughness);
    take();
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(app.ch.skills.skillSlots[k].hasFocus, k == 5 ? 1 : 0) << k;
}

// The skill must come from the row chosen in the window's own list. The test puts misleading
// values into the shared itemRow, once with no row chosen and once after a good choice, and
// neither may count.
TEST_F(FeatWindowTest, SkillFocusNeedsASkillChosenNowInItsOwnList) {
    beginStepThree(ClassCode::Rogue, Race::Human, 0);
    for (int position : {1, 2, 4}) addSkill(position);
    app.ui.userClick(skillControls.pickFeatsButton);
    CharacterState& ch = app.ch;
    app.session.featsAllowed = 5;
    const int taken = ch.feats.featsTaken;
    // Expects one refusal since the last check and an untouched character: with 5 allowed and 1
    // taken, 4 remain, slot 2 is empty and no skill has focus.
    auto nothingRecorded = [&](const char* why) {
        EXPECT_EQ(takeMessages(), Messages{"Unable to Take Feat|You must select a skill to focus on."}) << why;
        EXPECT_EQ(ch.feats.featsTaken, taken) << why;
        EXPECT_EQ(ch.feats.featsLeft, 4) << why;
        EXPECT_EQ(ch.feats.featSlots[taken + 1].code, 0) << why;
        EXPECT_EQ(ch.feats.featFlags[featNumber(Feat::SkillFocus)], 0) << why;
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(ch.skills.skillSlots[k].hasFocus, 0) << why << " " << k;
    };
    // A row left in the shared field by another window (a deity weapon, a generator draw) names
    // no skill here.
    app.session.positions.itemRow = 2;
    // The shared row says 2, and slot 2 does hold a skill, so reading that field would give focus
    // to a skill the player did not pick.
    choose(Feat::SkillFocus);
    take();
    nothingRecorded("no row chosen");
    // A free slot's row.
    app.ui.userChoose(featControls.skillFocusList, 7);
    // Only slots 1 to 3 hold skills, so row 7 is a real choice in the list but names no skill.
    take();
    nothingRecorded("a free slot");
    // The row chosen now, whatever the shared field says since.
    app.ui.userChoose(featControls.skillFocusList, 3);
    // Slot 1 holds a skill too, so a wrong source would mark slot 1 instead of 3 without any
    // message.
    app.session.positions.itemRow = 1;
    take();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(ch.feats.featsTaken, taken + 1);
    EXPECT_EQ(ch.feats.featSlots[taken + 1].code, featCode(Feat::SkillFocus));
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(ch.skills.skillSlots[k].hasFocus, k == 3 ? 1 : 0) << k;
}

// Between choosing and taking, each step puts another feat's code into the shared entryRow. The
// effect must match the feat that goes into the slot, not the code found there.
TEST_F(FeatWindowTest, EffectsFollowTheFeatStoredWhateverTheSharedRowsHold) {
    openFeats(ClassCode::Wizard, 10);
    CharacterState& ch = app.ch;
    ch.combat.hitPoints = 4;
    choose(Feat::Toughness);
    app.session.positions.entryRow = featCode(Feat::ArmorProficiencyLight);  // left by another window
    take();
    EXPECT_EQ(ch.feats.featSlots[2].code, featCode(Feat::Toughness));
    EXPECT_EQ(ch.combat.hitPoints, 7);
    for (int a = 1; a <= 18; ++a) EXPECT_EQ(ch.gear.armorProficiencyFlags[a], 0) << a;

    choose(Feat::ArmorProficiencyLight);
    // Reading the shared row would add 3 hit points again and give no armour; instead hit points
    // stay at 7 and armour flags 1 to 4 are set.
    app.session.positions.entryRow = featCode(Feat::Toughness);
    take();
    EXPECT_EQ(ch.combat.hitPoints, 7);
    for (int a = 1; a <= 18; ++a) EXPECT_EQ(ch.gear.armorProficiencyFlags[a], a <= 4 ? 1 : 0) << a;

    choose(Feat::MartialWeaponProficiency);  // "Longbow" chosen
    // Martial weapons start at number 18, after the 17 simple ones, so row 30 is weapon 18 + 30 -
    // 1 = 47.
    app.ui.userChoose(featControls.weaponProficiencyList, 30);
    app.session.positions.entryRow = featCode(Feat::ShieldProficiency);
    app.session.positions.ownedItemRow = 1;
    take();
    EXPECT_EQ(ch.feats.featSlots[4].code, featCode(Feat::MartialWeaponProficiency));
    EXPECT_EQ(ch.gear.classWeaponProficiency[47], 1);
    // Taking the feat puts the row really chosen back into the shared field, over the 1 left
    // there.
    EXPECT_EQ(app.session.positions.ownedItemRow, 30);
    EXPECT_EQ(app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard][47], 1);
    // These flags are watched because the stray row named Shield Proficiency.
    for (int a = 13; a <= 17; ++a) EXPECT_EQ(ch.gear.armorProficiencyFlags[a], 0) << a;
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(FeatWindowTest, AWeaponProficiencyFeatNeedsAWeaponChosenNow) {
    openFeats(ClassCode::Wizard, 5);
    CharacterState& ch = app.ch;
    // A copy made before anything is taken, to show later that a refusal changed neither the class
    // row nor the character's working row.
    const auto wizardRow = app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard];
    choose(Feat::MartialWeaponProficiency);
    app.ui.userChoose(featControls.weaponProficiencyList, 30);
    // The list loses its choice; "Take Feat" stays enabled.
    app.ui.chooseRow(featControls.weaponProficiencyList, 0);
    // Called directly while the list has no chosen row, so the window records an empty choice.
    chooseFeatWeapon(app);
    // The click has to reach the refusal itself; with the button disabled, the test would say
    // nothing about it.
    ASSERT_TRUE(app.ui.isEnabled(featControls.takeFeatButton));
    take();
    EXPECT_EQ(takeMessages(), Messages{"Unable to Take Feat|You must select a weapon for this feat."});
    EXPECT_EQ(ch.feats.featsTaken, 1);
    EXPECT_EQ(ch.feats.featSlots[2].code, 0);
    EXPECT_EQ(ch.feats.featFlags[featNumber(Feat::MartialWeaponProficiency)], 0);
    EXPECT_EQ(app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard], wizardRow);
    EXPECT_EQ(ch.gear.classWeaponProficiency, wizardRow);
    // Chosen again, it is taken.
    app.ui.userChoose(featControls.weaponProficiencyList, 30);
    // The feat is still chosen after the refusal, so a new weapon is enough.
    take();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(ch.feats.featSlots[2].code, featCode(Feat::MartialWeaponProficiency));
    EXPECT_EQ(ch.gear.classWeaponProficiency[47], 1);
}

// The weapon number is the first number of the group plus the row less 1, and the mark goes into
// the working row and the stored row of the class. One feat from each group checks the sum with a
// different start.
TEST_F(FeatWindowTest, WeaponProficiencyFeatsGiveTheChosenWeaponToTheClass) {
    openFeats(ClassCode::Wizard, 5);
    CharacterState& ch = app.ch;
    ASSERT_EQ(ch.gear.classWeaponProficiency[47], 0);
    choose(Feat::MartialWeaponProficiency);
    app.ui.userChoose(featControls.weaponProficiencyList, 30);  // "Longbow", weapon 47
    take();
    EXPECT_EQ(app.session.positions.ownedItemRow, 30);
    EXPECT_EQ(ch.gear.classWeaponProficiency[47], 1);
    EXPECT_EQ(app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard][47], 1);
    EXPECT_EQ(app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Rogue][47], 0) << "only the wizard's row gains it";
    // Taking the feat shuts the list, so a second weapon needs the feat to be chosen again.
    EXPECT_FALSE(app.ui.isEnabled(featControls.weaponProficiencyList));
    choose(Feat::ExoticWeaponProficiency);
    // Exotic weapons start at 49, so row 20 gives 49 + 20 - 1 = 68, the last weapon there is.
    app.ui.userChoose(featControls.weaponProficiencyList, 20);  // "Net", weapon 68
    take();
    EXPECT_EQ(app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Wizard][68], 1);
    choose(Feat::SimpleWeaponProficiency);
    app.ui.userChoose(featControls.weaponProficiencyList, 17);  // "Javelin", weapon 17
    take();
    EXPECT_EQ(ch.gear.classWeaponProficiency[17], 1);
    EXPECT_EQ(ch.feats.featFlags[featNumber(Feat::MartialWeaponProficiency)], 1);
    EXPECT_EQ(ch.feats.featFlags[featNumber(Feat::ExoticWeaponProficiency)], 1);
    EXPECT_EQ(ch.feats.featFlags[featNumber(Feat::SimpleWeaponProficiency)], 1);
}

// Walks through the refusals in the order they are tested: no feats left, all slots in use, the
// duplicate question, then the prerequisites. Where two reasons apply, the messages show which
// comes first.
TEST_F(FeatWindowTest, TakeFeatRefusals) {
    openFeats(ClassCode::Fighter, 2);
    CharacterState& ch = app.ch;
    // Not met: refused after the duplicate test.
    app.session.abilityTotals.dex = 12;
    choose(Feat::Dodge);
    take();
    EXPECT_EQ(
        takeMessages(),
        Messages{"Unable to Take Feat|You do not meet the prerequisites for this feat.\nPlease select another feat."});
    // Natural Spell is never met.
    choose(Feat::NaturalSpell);
    take();
    EXPECT_EQ(takeMessages().size(), 1u);
    // Neither refusal used up a feat, so the one remaining is still free for the next step.
    EXPECT_EQ(ch.feats.featsTaken, 1);

    // No feats left: the first refusal, before the duplicate question.
    choose(Feat::Alertness);
    take();
    // The next refusal depends on both allowed feats being used, so there is no point in going on
    // without that.
    ASSERT_EQ(ch.feats.featsTaken, 2);
    takeMessages();
    // Alertness is now a duplicate as well, but the single message shows that no question is asked
    // once no feats are left.
    choose(Feat::Alertness);
    take();
    EXPECT_EQ(takeMessages(),
              Messages{"Unable to Take Feat|You cannot take any more feats.\nClick Finished to continue "
                       "with character creation."});

    // Ten slots in use.
    app.session.featsAllowed = 20;
    // Set by hand instead of taking ten feats. With 20 allowed, the refusal for lack of feats does
    // not apply and the slot limit is reached.
    ch.feats.featsTaken = 10;
    choose(Feat::Acrobatic);
    take();
    EXPECT_EQ(takeMessages(), Messages{"Unable to add feat|You have too many feats!"});

    // A held feat that is not met: the question first, then the refusal; No ends silently.
    ch.feats.featsTaken = 2;
    // Dexterity is still 12 from the start of the test, so Dodge is both held and not met.
    ch.feats.featSlots[2].code = featCode(Feat::Dodge);
    choose(Feat::Dodge);
    answerNext(tk::Answer::No);
    take();
    EXPECT_EQ(takeMessages().size(), 1u);
    answerNext(tk::Answer::Yes);
    take();
    // Two messages: the question, answered Yes, and then the refusal for the prerequisites.
    EXPECT_EQ(takeMessages().size(), 2u);
    EXPECT_EQ(ch.feats.featsTaken, 2);
}

TEST_F(FeatWindowTest, TakeFeatWithoutAChosenFeatTakesNothingAndAsksNothing) {
    openFeats(ClassCode::Fighter, 3);
    CharacterState& ch = app.ch;
    // New Character clears the chosen code but keeps the last verdict.
    app.work<FeatWindowWork>().selectedFeatCode = 0;
    // A favourable verdict and a name without a code: a take that looked only at the verdict would
    // store a feat with code 0.
    app.work<FeatWindowKeptWork>().featRequirementsMet = 1;
    app.work<FeatWindowWork>().selectedFeatName = "Dodge";
    // With Yes waiting, a question asked by mistake would lead on to a stored feat and be noticed
    // in the counts.
    answerNext(tk::Answer::Yes);
    take();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(ch.feats.featsTaken, 1);
    EXPECT_EQ(ch.feats.featsLeft, 2);
    EXPECT_EQ(ch.feats.featSlots[2].name, " ");
    EXPECT_EQ(ch.feats.featSlots[2].code, 0);
    // The answer was not used, and left in the queue it would reply to a later question.
    platform.messageAnswers.clear();

    // The next character's Feats window shows no feat chosen by the one before.
    choose(Feat::Dodge);
    // Goes through the real menu item this time, with a feat chosen, to check that the chosen code
    // is cleared along with the character.
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.newCharacterItem));
    openFeats(ClassCode::Fighter, 3);
    // Row 0 means that nothing is chosen, so the take that follows has no feat to work on.
    EXPECT_EQ(app.ui.chosenRow(featControls.featList), 0);
    take();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(app.ch.feats.featsTaken, 1);
}

TEST_F(FeatWindowTest, ChooseLanguagesWaitsForTheLastFeatThenEndsTheStep) {
    openFeats(ClassCode::Fighter, 2);
    // Two feats are allowed and one is taken, so the click must leave the window open and the step
    // unfinished.
    app.ui.userClick(featControls.chooseLanguagesButton);
    EXPECT_EQ(takeMessages(), Messages{"Feats remaining|You still have feats remaining!"});
    EXPECT_TRUE(app.ui.isOpen(featWindow));
    EXPECT_EQ(app.ch.progress.stepThreeDone, 0);
    choose(Feat::CombatReflexes);
    take();
    // Set before the click, because the language window shows this number when it opens.
    app.ch.languages.bonusLanguagesLeft = 2;
    app.ui.userClick(featControls.chooseLanguagesButton);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_FALSE(app.ui.isOpen(featWindow));
    EXPECT_TRUE(app.ui.isOpen(bonusLanguageWindow));
    // The step counts as done only now, when no feats remain and the next window has taken over.
    EXPECT_EQ(app.ch.progress.stepThreeDone, 1);
    EXPECT_EQ(app.ui.text(bonusLanguageControls.languageBonusLeftText), "2");
}

}  // namespace
}  // namespace qelm::testing
