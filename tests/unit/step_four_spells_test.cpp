// Spell selection: the allowances "Select Spells" gives, picking and taking spells with the
// opposition schools of a specialist, Spell Mastery and Quicken Spell, and removing spells.

#include "app/layout.h"
#include "race_class_names.h"
#include "shell/main_window.h"
#include "step_four_fixture.h"
#include "steps/purchase_menu.h"
#include "steps/spell_choice.h"

namespace qelm {
namespace {

using Rows = std::vector<std::string>;

// Rows of the sorcerer and wizard first-level list.
constexpr int kCharmPerson = 17, kSleep = 19, kMagicMissle = 21, kColorSpray = 24, kShieldSpell = 5;

// Drives the spell window as a player would and checks the character, the texts on screen and the
// messages after the steps. selectSpells sets the class data and opens the window from the
// purchase menu, which works out the allowances; take then picks a level row and a spell row and
// presses the take button. Taken spells fill the character's slots from index 1 in the order
// taken, and known reads them back. Feats, removal and reopening are tested on top of that state,
// which starts fresh for each test.
class SpellChoice : public StepFour {
protected:
    // The class, modifier and specialist flag must be written before the click, because the
    // allowances are worked out from them at that moment. Arguments left out write 0, so a second
    // call also resets what an earlier one set. Spells already known are left alone.
    void selectSpells(ClassCode classCode, int intelligence = 0, int specialist = 0) {
        app.ch.classes.classCode = letterOf(classCode);
        app.session.abilityModifiers.int_ = intelligence;
        app.ch.classes.isSpecialistWizard = specialist;
        openPurchaseMenu();
        click(purchaseMenuControls.selectSpellsButton);
    }
    // Picks the spell at `row` of the list shown for level row `levelRow`, and takes it.
    void take(int levelRow, int row) {
        // Rows count from 1 and are not spell levels: row 1 is level 1 for a wizard but level 0
        // for a sorcerer, whose first-level spells are under row 2. A level row already chosen is
        // not chosen again, so takes in a row keep the same list.
        if (app.ui.chosenRow(spellChoiceControls.spellLevelList) != levelRow)
            choose(spellChoiceControls.spellLevelList, levelRow);
        choose(spellChoiceControls.spellList, row);
        click(spellChoiceControls.takeSpellButton);
    }
    Rows known() const {
        Rows names;
        // Reads the character's slots rather than the list on screen, so the two can be checked
        // against each other. Unused slots, index 0 among them, are passed over.
        for (const KnownSpell& s : app.ch.spells.knownSpells)
            if (s.isUsed) names.push_back(s.name);
        return names;
    }
};

TEST_F(SpellChoice, StartsWithItsFeatAndRemoveButtonsDisabled) {
    // Checked straight after the program starts, before the window has been opened or a known
    // spell chosen.
    for (std::string_view button : {spellChoiceControls.makeMasteryButton, spellChoiceControls.makeQuickenButton,
                                    spellChoiceControls.removeSpellButton})
        EXPECT_FALSE(app.ui.isEnabled(button)) << button;
}

TEST_F(SpellChoice, AllowancesAndLevelItemsByClass) {
    struct Case {
        ClassCode classCode;
        int intelligence, specialist;
        Rows items;
        int level0, level1;
    };
    // A wizard gets 3 first-level spells, plus the intelligence modifier when it is positive, plus
    // 1 as a specialist: modifier 3 gives 6 or 7, modifier -1 gives 3 or 4. The sorcerer's 4 and 2
    // and the bard's 4 and 0 do not move with the modifier.
    const Case cases[] = {
        {ClassCode::Wizard, 3, 0, {"1"}, -7, 6},        {ClassCode::Wizard, 3, 1, {"1"}, -7, 7},
        {ClassCode::Wizard, -1, 0, {"1"}, -7, 3},       {ClassCode::Wizard, -1, 1, {"1"}, -7, 4},
        {ClassCode::Sorcerer, 2, 0, {"0", "1"}, 4, 2},  {ClassCode::Bard, 4, 0, {"0"}, 4, 0},
        {ClassCode::Fighter, 2, 0, {"0", "1"}, -7, -7},
    };
    // The cases share one character, so both allowances are put back to -7 on each pass. Otherwise
    // the fighter, whose allowances are not written, would show the bard's 4 and 0.
    for (const Case& c : cases) {
        app.ch.spells.spellsLeftLevel0 = -7;  // a wizard and other classes leave level 0 as it is
        app.ch.spells.spellsLeftLevel1 = -7;
        selectSpells(c.classCode, c.intelligence, c.specialist);
        EXPECT_EQ(rows(spellChoiceControls.spellLevelList), c.items) << c.classCode;
        EXPECT_EQ(app.ch.spells.spellsLeftLevel0, c.level0) << c.classCode << c.intelligence;
        EXPECT_EQ(app.ch.spells.spellsLeftLevel1, c.level1) << c.classCode << c.intelligence << c.specialist;
        EXPECT_EQ(app.ch.spells.intSpellBonus, c.intelligence < 0 ? 0 : c.intelligence);
    }
    EXPECT_TRUE(app.ui.isOpen(spellChoiceWindow));
    EXPECT_EQ(spellLevelItems(ClassCode::None), (Rows{"0", "1"}));
}

TEST_F(SpellChoice, LevelListsAndThePickedSpell) {
    selectSpells(ClassCode::Sorcerer);
    choose(spellChoiceControls.spellLevelList, 1);
    EXPECT_EQ(rows(spellChoiceControls.spellList).size(), 19u);
    EXPECT_EQ(text(spellChoiceControls.spellLevel0LeftText), "4");
    EXPECT_EQ(text(spellChoiceControls.spellLevel1LeftText), "2");
    // With no opposition school set the text is three spaces, not an empty string.
    EXPECT_EQ(text(spellChoiceControls.spellOpposition1Text), "   ");
    choose(spellChoiceControls.spellLevelList, 2);
    EXPECT_EQ(rows(spellChoiceControls.spellList).size(), 39u);
    choose(spellChoiceControls.spellList, kSleep);
    // The pick is kept in the window's work state as well as in its texts, so both are checked.
    // The level is a number in the one and a string in the other.
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellName, "Sleep");
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellSchool, "Enchantment");
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellLevel, 1);
    EXPECT_EQ(text(spellChoiceControls.spellNameText), "Sleep");
    EXPECT_EQ(text(spellChoiceControls.spellSchoolText), "Enchantment");
    EXPECT_EQ(text(spellChoiceControls.spellLevelText), "1");
    EXPECT_EQ(text(spellChoiceControls.spellAllowedText), "Yes");

    selectSpells(ClassCode::Bard);
    choose(spellChoiceControls.spellLevelList, 1);
    ASSERT_EQ(rows(spellChoiceControls.spellList).size(), 15u);
    choose(spellChoiceControls.spellList, 7);
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellName, "Lullaby");
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellSchool, "Cantrip");
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellLevel, 0);

    selectSpells(ClassCode::Wizard);
    choose(spellChoiceControls.spellLevelList, 1);
    choose(spellChoiceControls.spellList, kShieldSpell);
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellLevel, 1);  // a wizard's first row is level 1
}

TEST_F(SpellChoice, ASpecialistCannotTakeSpellsOfTheOppositionSchools) {
    app.ch.classes.oppositionSchool1 = "Enchantment";
    app.ch.classes.oppositionSchool2 = "Illusion";
    selectSpells(ClassCode::Wizard, 2, 1);
    // One spell for each of the two opposition schools, so that a check of only the first school
    // would fail here.
    for (int row : {kCharmPerson, kColorSpray}) {
        take(1, row);
        EXPECT_EQ(text(spellChoiceControls.spellAllowedText), "No");
        EXPECT_EQ(takeMessages(),
                  Rows{"Unable to get spell|You cannot get this spell as it is an opposition schoool."});
    }
    take(1, kMagicMissle);
    EXPECT_EQ(known(), Rows{"Magic Missle"});
    // The two refused spells cost nothing: 3 + 2 for the modifier + 1 for the specialist gives 6,
    // and only Magic Missle is charged, leaving 5.
    EXPECT_EQ(app.ch.spells.spellsLeftLevel1, 3 + 2 + 1 - 1);
    // The opposition schools stay set and only the flag is cleared. Picking the row again without
    // reopening the window is enough to turn the answer to Yes, so it is worked out at each pick.
    app.ch.classes.isSpecialistWizard = 0;
    choose(spellChoiceControls.spellList, kCharmPerson);
    EXPECT_EQ(text(spellChoiceControls.spellAllowedText), "Yes");
}

// The two allowances run out separately. The fifth cantrip is refused while both first-level
// spells are still open, and the third first-level spell is refused after Sleep and Shield. The
// messages are taken in between, so each refusal is seen by itself.
TEST_F(SpellChoice, ASorcererTakesFourCantripsAndTwoFirstLevelSpells) {
    selectSpells(ClassCode::Sorcerer);
    for (int row = 1; row <= 4; ++row) take(1, row);
    take(1, 5);
    EXPECT_EQ(takeMessages(), Rows{"Unable to take spell.|You cannot select any more spells of this level."});
    EXPECT_EQ(app.ch.spells.spellsLeftLevel0, 0);
    take(2, kSleep);
    take(2, kShieldSpell);
    take(2, kMagicMissle);
    EXPECT_EQ(takeMessages(), Rows{"Unable to take spell.|You cannot select any more spells of this level."});
    EXPECT_EQ(app.ch.spells.spellsLeftLevel1, 0);
    EXPECT_EQ(app.ch.spells.spellsTaken, 6);
    EXPECT_EQ(rows(spellChoiceControls.chosenSpellList),
              (Rows{"Resistance", "Acid Splash", "Detect Poison", "Detect Magic", "Sleep", "Shield"}));
    EXPECT_EQ(text(spellChoiceControls.spellLevel1LeftText), "0");
    // Slots count from 1 across both levels, so after four cantrips the fifth slot holds Sleep.
    EXPECT_EQ(app.ch.spells.knownSpells[5].school, "Enchantment");
    EXPECT_EQ(app.ch.spells.knownSpells[5].level, 1);
    EXPECT_EQ(app.ch.spells.knownSpells[1].level, 0);
}

TEST_F(SpellChoice, TheSameSpellTwiceAndNothingPickedAreRefused) {
    selectSpells(ClassCode::Wizard, 4);
    // Pressing the button with no spell picked is ignored without a message, unlike the refusals
    // below.
    click(spellChoiceControls.takeSpellButton);
    EXPECT_TRUE(known().empty());
    EXPECT_TRUE(takeMessages().empty());
    take(1, kSleep);
    take(1, kSleep);
    EXPECT_EQ(takeMessages(), Rows{"Unable to take spell.|You cannot take the same spell twice."});
    EXPECT_EQ(known(), Rows{"Sleep"});
    // The allowance began at 3 + 4 = 7 and the refused second Sleep is not charged, which leaves
    // 6.
    EXPECT_EQ(app.ch.spells.spellsLeftLevel1, 6);
}

TEST_F(SpellChoice, NoNinthSpellIsTakenOrCharged) {
    selectSpells(ClassCode::Wizard, 8);  // 11 first-level spells allowed, but eight slots
    for (int row = 1; row <= 8; ++row) take(1, row);
    ASSERT_EQ(app.ch.spells.spellsTaken, 8);
    take(1, 9);
    // Three of the 11 allowed spells are still open, so the refusal must come from the slot limit,
    // and its message differs from the one for a spent allowance. The count stays at 11 - 8 = 3.
    EXPECT_EQ(takeMessages(), Rows{"Unable to take spell.|You cannot know more than eight spells."});
    EXPECT_EQ(app.ch.spells.spellsTaken, 8);
    EXPECT_EQ(app.ch.spells.spellsLeftLevel1, 3);
}

TEST_F(SpellChoice, SelectingSpellsAgainCountsTheSpellsAlreadyKnown) {
    selectSpells(ClassCode::Sorcerer);
    take(1, 1);
    take(2, kSleep);
    click(spellChoiceControls.finishedButton);
    EXPECT_FALSE(app.ui.isOpen(spellChoiceWindow));
    click(purchaseMenuControls.selectSpellsButton);
    // Opening the window works the allowances out anew, less the spells already known: 4 - 1
    // cantrips and 2 - 1 first-level spells. Without that subtraction, reopening would hand back
    // spent picks.
    EXPECT_EQ(app.ch.spells.spellsLeftLevel0, 3);
    EXPECT_EQ(app.ch.spells.spellsLeftLevel1, 1);
    EXPECT_EQ(app.ch.progress.stepFourDone, 0);  // the spell window does not finish the step
}

// Opened again for the first character of the run, the window keeps the spells listed: the
// level drop-down, refilled, shows their level chosen again, and a spell picked in the list is
// the one shown and taken, charged to its level.
TEST_F(SpellChoice, OpenedAgainTheLevelShowsChosenAndTheSpellPickedIsTaken) {
    selectSpells(ClassCode::Sorcerer);
    choose(spellChoiceControls.spellLevelList, 2);
    choose(spellChoiceControls.spellList, kSleep);
    click(purchaseMenuControls.selectSpellsButton);  // the level drop-down is refilled; the available list stays
    EXPECT_EQ(app.ui.chosenRow(spellChoiceControls.spellLevelList), 2);
    EXPECT_EQ(app.ui.chosenRow(spellChoiceControls.spellList), kSleep);
    choose(spellChoiceControls.spellList, kShieldSpell);
    EXPECT_EQ(app.work<SpellChoiceWork>().selectedSpellName, "Shield");
    EXPECT_EQ(text(spellChoiceControls.spellNameText), "Shield");
    click(spellChoiceControls.takeSpellButton);
    EXPECT_EQ(known(), Rows{"Shield"});
    // Shield is charged to level 1, 2 - 1 = 1, though the level row was not chosen again after the
    // refill. Sleep was only picked, never taken, so it costs nothing.
    EXPECT_EQ(app.ch.spells.spellsLeftLevel1, 1);
    EXPECT_EQ(app.ch.spells.spellsLeftLevel0, 4);
}

TEST_F(SpellChoice, MasteryAndQuickenAreAttachedAndGivenBackByRemoving) {
    app.ch.spells.masteriesAvailable = 1;
    app.ch.spells.quickensAvailable = 1;
    selectSpells(ClassCode::Wizard, 3);
    take(1, kSleep);
    take(1, kShieldSpell);
    choose(spellChoiceControls.chosenSpellList, 2);
    EXPECT_TRUE(app.ui.isEnabled(spellChoiceControls.makeMasteryButton));
    EXPECT_TRUE(app.ui.isEnabled(spellChoiceControls.removeSpellButton));
    // The feats fill feat1 and then feat2 in the order the buttons are pressed, so pressing
    // Quicken first puts it in feat1.
    click(spellChoiceControls.makeQuickenButton);
    click(spellChoiceControls.makeMasteryButton);
    EXPECT_EQ(app.ch.spells.knownSpells[2].feat1, "Spell Quicken");
    EXPECT_EQ(app.ch.spells.knownSpells[2].feat2, "Spell Mastery");
    EXPECT_EQ(text(spellChoiceControls.spellFirstFeatText), "Spell Quicken");
    EXPECT_EQ(text(spellChoiceControls.spellSecondFeatText), "Spell Mastery");
    EXPECT_EQ(text(spellChoiceControls.spellMasteriesLeftText), "0");
    // Shield already carries the mastery and no application is left. The message names the missing
    // feat, so that check comes before the one for a feat the spell already has.
    click(spellChoiceControls.makeMasteryButton);
    EXPECT_EQ(takeMessages(), Rows{"Unable to apply feat|You have not taken the Spell Mastery Feat or have already "
                                   "allocated\nthe feat elsewhere."});
    EXPECT_EQ(app.ch.spells.masteriesAvailable, 0);
    click(spellChoiceControls.makeQuickenButton);
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(app.ch.spells.quickensAvailable, 0);

    click(spellChoiceControls.removeSpellButton);
    EXPECT_EQ(app.ch.spells.masteriesAvailable, 1);
    EXPECT_EQ(app.ch.spells.quickensAvailable, 1);
    // Both spells were charged against 6, leaving 4. Removing Shield gives one back, so only Sleep
    // stays charged.
    EXPECT_EQ(app.ch.spells.spellsLeftLevel1, 6 - 1);
    EXPECT_EQ(known(), Rows{"Sleep"});
    EXPECT_EQ(app.ch.spells.spellsTaken, 1);
    EXPECT_FALSE(app.ui.isEnabled(spellChoiceControls.removeSpellButton));
    EXPECT_TRUE(app.ui.isEnabled(spellChoiceControls.makeMasteryButton));
    // The list was refilled: no row is chosen, so the feat buttons do nothing.
    click(spellChoiceControls.makeMasteryButton);
    EXPECT_EQ(app.ch.spells.masteriesAvailable, 1);
    // An empty feat is stored as twelve spaces, not as an empty string, so comparisons must use
    // the blank form.
    EXPECT_EQ(app.ch.spells.knownSpells[1].feat1, std::string(12, ' '));
}

TEST_F(SpellChoice, EveryAttachedApplicationComesBack) {
    // Starting with two masteries leaves one in hand after the first is attached. The removal must
    // then add to that count, 1 + 1 = 2; setting it to 1 would fail. The feats are also attached
    // in the reverse order of the test above.
    app.ch.spells.masteriesAvailable = 2;
    app.ch.spells.quickensAvailable = 1;
    selectSpells(ClassCode::Wizard);
    take(1, kSleep);
    choose(spellChoiceControls.chosenSpellList, 1);
    click(spellChoiceControls.makeMasteryButton);
    click(spellChoiceControls.makeQuickenButton);
    ASSERT_EQ(app.ch.spells.knownSpells[1].feat1, "Spell Mastery");
    ASSERT_EQ(app.ch.spells.knownSpells[1].feat2, "Spell Quicken");
    EXPECT_EQ(app.ch.spells.masteriesAvailable, 1);
    EXPECT_EQ(app.ch.spells.quickensAvailable, 0);
    choose(spellChoiceControls.chosenSpellList, 1);
    click(spellChoiceControls.removeSpellButton);
    EXPECT_EQ(app.ch.spells.masteriesAvailable, 2);
    EXPECT_EQ(app.ch.spells.quickensAvailable, 1);
}

// A feat the spell already carries, or a third feat, is refused and spends nothing.
TEST_F(SpellChoice, AFeatTwiceOrAThirdFeatOnOneSpellIsRefused) {
    const std::string blank(12, ' ');
    // The cases fix the order of the refusals. A spell with Quicken and Mastery is full, yet a new
    // mastery is refused as a repeat, so repeats are looked for before the limit of two. Only a
    // spell with two quickens, where Mastery is no repeat, reaches the message about two feats.
    struct Case {
        const char* what;
        std::string feat1, feat2;
        std::string_view button;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"a second mastery", "Spell Mastery", blank, spellChoiceControls.makeMasteryButton, "This spell is already a mastery."},
        {"a second quicken", "Spell Quicken", blank, spellChoiceControls.makeQuickenButton, "This spell is already a quick spell."},
        {"a mastery after quicken and mastery", "Spell Quicken", "Spell Mastery", spellChoiceControls.makeMasteryButton,
         "This spell is already a mastery."},
        {"a quicken after mastery and quicken", "Spell Mastery", "Spell Quicken", spellChoiceControls.makeQuickenButton,
         "This spell is already a quick spell."},
        {"a third feat", "Spell Quicken", "Spell Quicken", spellChoiceControls.makeMasteryButton, "This spell already carries two feats."},
    };
    // clang-format on
    selectSpells(ClassCode::Wizard);
    take(1, kSleep);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One application of each feat is put in hand for every case, since the message for a
        // missing feat would otherwise hide the one being tested.
        app.ch.spells.masteriesAvailable = 1;
        app.ch.spells.quickensAvailable = 1;
        // The feats are written straight into the slot, because the buttons refuse to build a
        // spell with two quickens.
        app.ch.spells.knownSpells[1].feat1 = c.feat1;
        app.ch.spells.knownSpells[1].feat2 = c.feat2;
        choose(spellChoiceControls.chosenSpellList, 1);
        platform.messages.clear();
        click(c.button);
        // The message is examined in place first, as takeMessages empties the list and returns
        // only the title and text, not the buttons.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages.front().buttons, tk::Buttons::OkCancel);
        EXPECT_EQ(takeMessages(), Rows{std::string("Unable to apply feat|") + c.message});
        EXPECT_EQ(app.ch.spells.masteriesAvailable, 1);
        EXPECT_EQ(app.ch.spells.quickensAvailable, 1);
        EXPECT_EQ(app.ch.spells.knownSpells[1].feat1, c.feat1);
        EXPECT_EQ(app.ch.spells.knownSpells[1].feat2, c.feat2);
    }
    // Without an application left the refusal names the missing feat.
    app.ch.spells.masteriesAvailable = 0;
    // With both feats blank there is neither a repeat nor a full spell, so only the missing
    // application can cause the refusal. The row chosen in the last case still stands.
    app.ch.spells.knownSpells[1].feat1 = blank;
    app.ch.spells.knownSpells[1].feat2 = blank;
    click(spellChoiceControls.makeMasteryButton);
    EXPECT_EQ(takeMessages(), Rows{"Unable to apply feat|You have not taken the Spell Mastery Feat or have already "
                                   "allocated\nthe feat elsewhere."});
    EXPECT_EQ(app.ch.spells.knownSpells[1].feat1, blank);
}

TEST_F(SpellChoice, RemovingMovesTheLaterSpellsUpWithTheirFeats) {
    app.ch.spells.masteriesAvailable = 1;
    selectSpells(ClassCode::Sorcerer);
    for (int row : {1, 2, 3, 4}) take(1, row);
    // Mastery goes on the third spell, Detect Poison, and the second, Acid Splash, is removed.
    // Detect Poison must arrive in slot 2 with its feat and school; moving the names alone would
    // leave the mastery behind in slot 3.
    choose(spellChoiceControls.chosenSpellList, 3);
    click(spellChoiceControls.makeMasteryButton);
    choose(spellChoiceControls.chosenSpellList, 2);
    click(spellChoiceControls.removeSpellButton);
    EXPECT_EQ(known(), (Rows{"Resistance", "Detect Poison", "Detect Magic"}));
    EXPECT_EQ(app.ch.spells.knownSpells[2].feat1, "Spell Mastery");
    EXPECT_EQ(app.ch.spells.knownSpells[2].school, "Divination");
    // After the move the last slot would still hold a second copy of Detect Magic, so it has to be
    // cleared to an unused entry with blank feats.
    EXPECT_EQ(app.ch.spells.knownSpells[4].isUsed, 0);
    EXPECT_EQ(app.ch.spells.knownSpells[4].name, "");
    EXPECT_EQ(app.ch.spells.knownSpells[4].feat1, std::string(12, ' '));
    EXPECT_EQ(app.ch.spells.spellsLeftLevel0, 1);
    // The removed cantrip freed one pick, and the new spell goes into the slot just cleared,
    // without taking over a feat.
    take(1, 5);
    EXPECT_EQ(app.ch.spells.knownSpells[4].name, "Read Magic");
    EXPECT_EQ(app.ch.spells.knownSpells[4].feat1, std::string(12, ' '));
}

TEST_F(SpellChoice, RemoveActsOnTheKnownSpellChosenNotOnAnotherWindowsRow) {
    selectSpells(ClassCode::Sorcerer);
    take(1, 1);
    take(1, 2);
    choose(spellChoiceControls.chosenSpellList, 1);
    // The two rows differ on purpose. Row 1 of the known list removes Resistance and leaves Acid
    // Splash; using the other window's row 2 would leave Resistance instead.
    app.session.positions.ownedItemRow = 2;  // as the weapon shop's purchased list would leave it
    click(spellChoiceControls.removeSpellButton);
    EXPECT_EQ(known(), Rows{"Acid Splash"});
}

TEST_F(SpellChoice, AfterNewCharacterTheWindowShowsNoneOfTheSpellsOfTheCharacterBefore) {
    app.ch.spells.masteriesAvailable = 1;
    selectSpells(ClassCode::Sorcerer);
    take(1, 1);
    take(1, 2);
    choose(spellChoiceControls.chosenSpellList, 1);
    click(spellChoiceControls.makeMasteryButton);
    // These checks make sure the window really shows the first character's spells and feat, as
    // finding it empty later would otherwise prove nothing.
    ASSERT_EQ(rows(spellChoiceControls.chosenSpellList), (Rows{"Resistance", "Acid Splash"}));
    ASSERT_EQ(text(spellChoiceControls.spellFirstFeatText), "Spell Mastery");
    click(spellChoiceControls.finishedButton);
    app.ui.openWindow(mainWindow);
    click(mainWindowControls.newCharacterItem);  // New Character
    ASSERT_EQ(app.session.charactersBegun, 1);
    selectSpells(ClassCode::Wizard);
    // The window keeps its contents between openings, so a new character must have them cleared on
    // opening. The known list, the available list and the texts all start empty, even though the
    // allowances have been worked out.
    EXPECT_TRUE(rows(spellChoiceControls.chosenSpellList).empty());
    EXPECT_TRUE(rows(spellChoiceControls.spellList).empty());
    EXPECT_EQ(text(spellChoiceControls.spellFirstFeatText), "");
    EXPECT_EQ(text(spellChoiceControls.spellLevel0LeftText), "");
    // The known list follows this character's spells from then on.
    take(1, kSleep);
    EXPECT_EQ(rows(spellChoiceControls.chosenSpellList), Rows{"Sleep"});
}

TEST_F(SpellChoice, ALaterCharacterSeesItsKnownSpellsWhenTheListsAreCleared) {
    selectSpells(ClassCode::Sorcerer);
    take(1, 1);
    // The count is set directly, standing for a run in which more than one character was begun.
    // Opening the window then clears the available list and the texts, but the known list is
    // filled again from the current character, so Resistance is still shown. For the first
    // character, with the count at 0, the available list is kept instead.
    app.session.charactersBegun = 2;
    click(purchaseMenuControls.selectSpellsButton);
    EXPECT_TRUE(rows(spellChoiceControls.spellList).empty());
    EXPECT_EQ(rows(spellChoiceControls.chosenSpellList), Rows{"Resistance"});
    EXPECT_EQ(text(spellChoiceControls.spellLevel0LeftText), "");
}

}  // namespace
}  // namespace qelm
