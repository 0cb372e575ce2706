// The class half of Step Two: tab clicks and recommendations, class options, the tests of
// "Finished Step 2" and the level-one class data, driven through the window's controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "race_class_names.h"
#include "rules/ability_modifier.h"
#include "rules/class_table.h"
#include "rules/feat_identity.h"
#include "rules/weapon_catalogue.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "state_reader.h"
#include "steps/ability_scores.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/purchase_menu.h"
#include "steps/starting_money.h"
#include "support/headless_platform.h"

namespace {

using qelm::App;
using qelm::ClassCode;
using qelm::Feat;
using qelm::Race;
namespace rf = qelm::refusals;

// The row order matters as well as the texts, because tests choose by row: row 1 is "Chaotic Good"
// for the classes that take this list.
const std::vector<std::string> kAllAlignments = {"Chaotic Good",    "Lawful Good",  "Lawful Neutral",
                                                 "Neutral Good",    "True Neutral", "Neutral Evil",
                                                 "Chaotic Neutral", "Lawful Evil",  "Chaotic Evil"};

// The lists that "Step Two" fills before the window opens, as it fills them.
void fillClassLists(App& app) {
    // Clearing first keeps a repeated fill from doubling the rows.
    auto fill = [&](std::string_view list, const std::vector<std::string>& rows) {
        app.ui.clearList(list);
        app.ui.addItem(list, rows);
    };
    // Row 4 must stay "Chaotic Neutral", which the alignment test chooses by number. No lawful
    // alignment is in this list.
    fill(qelm::findClass(qelm::ClassCode::Barbarian)->alignmentList,
         {"Chaotic Good", "Neutral Good", "True Neutral", "Chaotic Neutral", "Neutral Evil", "Chaotic Evil"});
    fill(qelm::findClass(qelm::ClassCode::Bard)->alignmentList,
         {"Chaotic Good", "Neutral Good", "True Neutral", "Neutral Evil", "Chaotic Evil"});
    // These six classes take all nine alignments. The paladin gets no list at all here, since its
    // tab sets the alignment itself.
    for (std::string_view list : {qelm::findClass(qelm::ClassCode::Cleric)->alignmentList,
                                  qelm::findClass(qelm::ClassCode::Fighter)->alignmentList,
                                  qelm::findClass(qelm::ClassCode::Ranger)->alignmentList,
                                  qelm::findClass(qelm::ClassCode::Rogue)->alignmentList,
                                  qelm::findClass(qelm::ClassCode::Sorcerer)->alignmentList,
                                  qelm::findClass(qelm::ClassCode::Wizard)->alignmentList})
        fill(list, kAllAlignments);
    fill(qelm::findClass(qelm::ClassCode::Druid)->alignmentList,
         {"Lawful Neutral", "Neutral Good", "True Neutral", "Neutral Evil", "Chaotic Neutral"});
    // Row 2, "Lawful Neutral", is chosen by number in the test of a monk without a bonus feat.
    // "Chaotic Good" is absent, which another refusal case relies on.
    fill(qelm::findClass(qelm::ClassCode::Monk)->alignmentList, {"Lawful Good", "Lawful Neutral", "Lawful Evil"});
    // Rows follow the domain table and count from 1, so the domain at index 20, War, becomes row
    // 21.
    std::vector<std::string> domains;
    for (const qelm::Domain& d : qelm::kDomains) domains.emplace_back(d.name);
    fill(qelm::classTabsControls.domain1List, domains);
    fill(qelm::classTabsControls.domain2List, domains);
    // The bard tests choose by row and expect fixed weapon numbers: row 5 is weapon 30, row 8 is
    // weapon 24 and row 9 is weapon 66. Reordering these texts breaks them.
    fill(qelm::classTabsControls.bardBonusWeaponList, {"Longbow", "Longbow, composite", "Sap", "Longsword", "Rapier",
                                                       "Shortbow", "Shortbow, composite", "Shortsword", "Whip"});
    std::vector<std::string> martial;
    // Weapons 18 to 48 give 31 rows, so a row is the weapon number less 17: weapon 28, the
    // longsword, is row 11.
    for (int k = 18; k <= 48; ++k) martial.emplace_back(qelm::weaponName(k));
    fill(qelm::classTabsControls.classClericDeityWeaponList, martial);
}

// The Step Two window opened on a fresh program, with the helpers that act on it.
class Bench {
public:
    // The order counts: the program is started first, then the lists are filled, and the window
    // opens on lists that already have their rows.
    Bench() : app(platform, std::filesystem::temp_directory_path()) {
        qelm::startProgram(app);
        fillClassLists(app);
        app.ui.openWindow(qelm::abilityClassWindow);
    }

    // Ability totals Strength to Charisma, with their modifiers, as the score boxes leave them.
    void scores(const std::array<int, 6>& totals) {
        // The session's arrays are used from 1 and the argument from 0. With {13, 12, 14, 10, 10,
        // 10}, Constitution's 14 goes to entry 3 with modifier +2.
        for (int k = 1; k <= 6; ++k) {
            app.session.abilityTotals[k] = totals[static_cast<std::size_t>(k - 1)];
            app.session.abilityModifiers[k] = qelm::abilityModifier(totals[static_cast<std::size_t>(k - 1)]);
        }
        // Marks the scores as present. The test without scores never gets here, and its tabs leave
        // the recommendation labels empty.
        app.session.scoresGenerated = 1;
    }

    // A fatal assertion in a helper returns only from that helper, so the test carries on after a
    // failed click and may report further failures that follow from it.
    void click(std::string_view control) { ASSERT_TRUE(app.ui.userClick(control)) << control; }
    // Rows count from 1; row 0 is what a list reports when nothing is chosen.
    void choose(std::string_view list, int row) { ASSERT_TRUE(app.ui.userChoose(list, row)) << list << " row " << row; }
    void chooseText(std::string_view list, const std::string& text) {
        // Takes the first row with exactly this text and returns at once, so reaching the end of
        // the loop means the text is missing.
        for (int k = 1; k <= app.ui.getCount(list); ++k)
            if (app.ui.rowText(list, k) == text) return choose(list, k);
        FAIL() << text << " not in " << list;
    }
    // Goes through a click on the page's tab item, so the tab's handler runs as it does for a
    // user, instead of setting the class directly.
    void tab(ClassCode classCode) { click(std::string(qelm::findClass(classCode)->tabItem).c_str()); }

    // A class chosen with its first alignment and what else it needs.
    void readyClass(ClassCode classCode) {
        // The tab comes first because a click on it has effects of its own: the monk's refills the
        // feat list and drops the chosen feat, so a feat picked earlier would be lost.
        tab(classCode);
        const qelm::ClassInfo& c = *qelm::findClass(classCode);
        // A paladin's list name is empty and is skipped; the tab click has already made it "Lawful
        // Good".
        if (!c.alignmentList.empty()) choose(std::string(c.alignmentList).c_str(), 1);
        // Two different domains, because the same one twice is refused. Tests that need War or a
        // duplicate change one of them afterwards.
        if (classCode == ClassCode::Cleric) {
            chooseText(qelm::classTabsControls.domain1List, "Air");
            chooseText(qelm::classTabsControls.domain2List, "Animal");
        }
        // Row 1 is "Improved Grapple"; a test of the other feat chooses row 2 after this call.
        if (classCode == ClassCode::Monk) choose(qelm::classTabsControls.monkBonusFeatList, 1);
    }

    // "Finished Step 2": the refusal it showed, if any.
    std::optional<qelm::Refusal> finish() {
        // Drops messages left from earlier steps, so that whatever is there after the click came
        // from this click.
        platform.messages.clear();
        click(qelm::classTabsControls.finishedButton);
        // No message stands for success. Callers still check the window or the character where
        // they need more than that.
        if (platform.messages.empty()) return std::nullopt;
        // A click may show one refusal at most, even when several things are wrong; which one
        // comes first is what the refusal cases pin down.
        EXPECT_EQ(platform.messages.size(), 1u);
        const tk::ShownMessage& m = platform.messages.back();
        EXPECT_EQ(m.buttons, tk::Buttons::OkCancel);
        // The text goes first and the title second. Both are views, so they point into strings
        // that the bench keeps rather than into the message list, which the next call clears.
        return qelm::Refusal{refusalText(m.text), refusalText(m.title)};
    }
    // Keeps the texts alive for the Refusal's views.
    std::string_view refusalText(const std::string& s) { return kept.emplace_back(s); }

    std::string value(const char* path) {
        // An unknown path turns into a text no expected value equals, so the comparison fails and
        // its output names the path.
        return readValue(app, path).value_or("<no field " + std::string(path) + ">");
    }

    // Declared before the app, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the platform outlives the app.
    tk::HeadlessPlatform platform;
    App app;
    // A deque leaves its elements in place when it grows at the end. In a vector, growth could
    // move the strings and leave earlier views dangling.
    std::deque<std::string> kept;
};

// GoogleTest builds a new fixture for each test, so each starts with its own program, character
// and open window.
struct ClassStepTwo : ::testing::Test, Bench {};

// --- tabs and recommendations ---------------------------------------------------------------

TEST_F(ClassStepTwo, TabWithoutScoresChoosesTheClassOnly) {
    // Two tabs in a row: the later class replaces the earlier one, and the chosen mark stays 1
    // instead of counting clicks.
    tab(ClassCode::Barbarian);
    tab(ClassCode::Wizard);
    EXPECT_EQ(app.ch.classes.firstClass(), ClassCode::Wizard);
    EXPECT_EQ(app.ch.classes.className, "Wizard");
    EXPECT_EQ(app.work<qelm::ClassStepWork>().classChosen, 1);
    // Without scores there is nothing to judge, so the labels of both visited pages stay empty.
    EXPECT_EQ(app.ui.text(qelm::findClass(qelm::ClassCode::Wizard)->recommendationLabel()), "");
    EXPECT_EQ(app.ui.text(qelm::findClass(qelm::ClassCode::Barbarian)->recommendationLabel()), "");
}

TEST_F(ClassStepTwo, TabShowsItsRecommendationWhenScoresExist) {
    app.ch.identity.raceCode = letterOf(Race::Human);
    // One set of scores gives all three verdicts: Str 16 with Con 11 is NOT for a barbarian, Wis
    // 16 with Cha 9 is IS for a cleric, and Str 16 with Con 11 is HIGHLY for a fighter.
    scores({16, 10, 11, 10, 16, 9});
    tab(ClassCode::Barbarian);
    tab(ClassCode::Cleric);
    tab(ClassCode::Fighter);
    EXPECT_EQ(app.ui.text(qelm::findClass(qelm::ClassCode::Barbarian)->recommendationLabel()), qelm::kRecommendationNot);
    EXPECT_EQ(app.ui.text(qelm::findClass(qelm::ClassCode::Cleric)->recommendationLabel()), qelm::kRecommendationIs);
    EXPECT_EQ(app.ui.text(qelm::findClass(qelm::ClassCode::Fighter)->recommendationLabel()), qelm::kRecommendationHighly);
    // Later scores change nothing shown until the tab is clicked again.
    scores({16, 10, 11, 10, 16, 10});
    // Charisma rose from 9 to 10, which is enough for HIGHLY, but the label is written only by the
    // tab click and still shows the old verdict.
    EXPECT_EQ(app.ui.text(qelm::findClass(qelm::ClassCode::Cleric)->recommendationLabel()), qelm::kRecommendationIs);
    tab(ClassCode::Cleric);
    EXPECT_EQ(app.ui.text(qelm::findClass(qelm::ClassCode::Cleric)->recommendationLabel()), qelm::kRecommendationHighly);
}

TEST_F(ClassStepTwo, PaladinFixesTheAlignment) {
    tab(ClassCode::Paladin);
    EXPECT_EQ(app.ch.identity.alignment, "Lawful Good");
    // The tab sets the alignment without marking it as chosen from a list. The refusal cases
    // depend on this difference: a paladin passes with the mark at 0, a monk does not.
    EXPECT_EQ(app.work<qelm::ClassStepWork>().alignmentChosen, 0);
    tab(ClassCode::Fighter);
    // Leaving the paladin page does not undo the alignment, so another class can carry it along.
    EXPECT_EQ(app.ch.identity.alignment, "Lawful Good");
}

TEST_F(ClassStepTwo, MonkTabRefillsItsFeatListAndForgetsTheOldChoice) {
    tab(ClassCode::Monk);
    // Stops the test if the list is not filled, since the rows are read and chosen next.
    ASSERT_EQ(app.ui.getCount(qelm::classTabsControls.monkBonusFeatList), 2);
    EXPECT_EQ(app.ui.rowText(qelm::classTabsControls.monkBonusFeatList, 1), "Improved Grapple");
    EXPECT_EQ(app.ui.rowText(qelm::classTabsControls.monkBonusFeatList, 2), "Stunning Fist");
    choose(qelm::classTabsControls.monkBonusFeatList, 2);
    EXPECT_EQ(app.session.monkBonusFeat, 2);
    tab(ClassCode::Monk);
    // Still 2 rows and not 4: the tab clears the list before filling it again.
    EXPECT_EQ(app.ui.getCount(qelm::classTabsControls.monkBonusFeatList), 2);
    EXPECT_EQ(app.ui.chosenRow(qelm::classTabsControls.monkBonusFeatList), 0);
    // The session must forget the feat together with the list, or finishing would grant a feat
    // that the list no longer shows as chosen.
    EXPECT_EQ(app.session.monkBonusFeat, 0);
}

// --- class options ----------------------------------------------------------------------------

TEST_F(ClassStepTwo, AlignmentListRecordsRowAndText) {
    tab(ClassCode::Barbarian);
    choose(qelm::findClass(qelm::ClassCode::Barbarian)->alignmentList, 4);
    EXPECT_EQ(app.ch.identity.alignment, "Chaotic Neutral");
    // Both forms are kept, the row number and its text. Row 4 is "Chaotic Neutral" in the
    // barbarian's own list and something else in longer ones, so the number means nothing without
    // its class.
    EXPECT_EQ(app.session.positions.alignmentRow, 4);
    EXPECT_EQ(app.work<qelm::ClassStepWork>().alignmentChosen, 1);
    tab(ClassCode::Paladin);
    EXPECT_EQ(app.ch.identity.alignment, "Lawful Good");
    // The mark from the barbarian's list survives the paladin tab, although the alignment itself
    // was overwritten.
    EXPECT_EQ(app.work<qelm::ClassStepWork>().alignmentChosen, 1);
}

TEST_F(ClassStepTwo, DomainChoiceStoresTheDomain) {
    tab(ClassCode::Cleric);
    // The deity weapons start closed; only a War domain opens them.
    EXPECT_FALSE(app.ui.isEnabled(qelm::classTabsControls.classClericDeityWeaponList));
    chooseText(qelm::classTabsControls.domain1List, "War");
    // The index is the list row, counted from 1, while the letter comes from the domain table. War
    // is row 21 with 'w' and Water is row 22 with 'v', so neither can be derived from the other by
    // counting.
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().domain1Index, 21);
    EXPECT_EQ(app.ch.classes.domainCode1, 'w');
    EXPECT_EQ(app.ch.classes.domainName1, "War");
    EXPECT_EQ(app.ch.classes.domainPowers[1], "Free martial weapon proficiency and weapon focus.");
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().classOption1Chosen, 1);
    // Each list sets a mark of its own. Finishing needs both, so the first domain alone must not
    // set the second mark.
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().classOption2Chosen, 0);
    chooseText(qelm::classTabsControls.domain2List, "Water");
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().domain2Index, 22);
    EXPECT_EQ(app.ch.classes.domainCode2, 'v');
    EXPECT_EQ(app.ch.classes.domainName2, "Water");
    EXPECT_EQ(app.ch.classes.domainPowers[2],
              "Turn/Destroy fire creatures as good cleric.  Command/Rebuke water creatures as evil cleric.");
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().classOption2Chosen, 1);
    // Choosing again replaces the earlier domain instead of adding to it.
    chooseText(qelm::classTabsControls.domain2List, "Trickery");
    EXPECT_EQ(app.ch.classes.domainCode2, 't');
}

// The steps build on each other in one window. In order the pairs are War and none, War and Sun,
// Luck and Sun, Luck and War, War and War, War and Plant, Air and Plant; the list is open for each
// pair that contains War. Looking only at the domain just clicked would fail at Sun and at Plant.
TEST_F(ClassStepTwo, DeityWeaponsAreOpenWhileEitherDomainIsWar) {
    tab(ClassCode::Cleric);
    struct Step {
        std::string_view list;
        const char* domain;
        bool open;
    };
    // clang-format off
    const Step steps[] = {
        {qelm::classTabsControls.domain1List, "War", true},   {qelm::classTabsControls.domain2List, "Sun", true},  // War still in Domain 1
        {qelm::classTabsControls.domain1List, "Luck", false}, {qelm::classTabsControls.domain2List, "War", true},
        {qelm::classTabsControls.domain1List, "War", true},   {qelm::classTabsControls.domain2List, "Plant", true},
        {qelm::classTabsControls.domain1List, "Air", false},
    };
    // clang-format on
    for (const Step& s : steps) {
        chooseText(s.list, s.domain);
        EXPECT_EQ(app.ui.isEnabled(qelm::classTabsControls.classClericDeityWeaponList), s.open)
            << s.list << " " << s.domain;
    }
}

TEST_F(ClassStepTwo, DomainListClickShowsTheWindowAgain) {
    tab(ClassCode::Cleric);
    app.ui.closeWindow(qelm::abilityClassWindow);
    // Called directly on a closed window, because a click on the list would need the window to be
    // open already.
    qelm::refreshAfterDomainClick(app);
    EXPECT_TRUE(app.ui.isOpen(qelm::abilityClassWindow));
}

TEST_F(ClassStepTwo, DeityNameAndFavoredEnemyAreStoredAsTyped) {
    tab(ClassCode::Cleric);
    ASSERT_TRUE(app.ui.userType(qelm::classTabsControls.deityNameEdit, "Veyra the Bright"));
    EXPECT_EQ(app.ch.identity.deityName, "Veyra the Bright");
    tab(ClassCode::Ranger);
    // A click alone is enough to set both option marks, before anything is typed.
    click(qelm::classTabsControls.favoredEnemyEdit);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().classOption1Chosen, 1);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().classOption2Chosen, 1);
    // Until something is typed the stored text is a single blank, not an empty string.
    EXPECT_EQ(app.ch.identity.favoredEnemy, " ");
    ASSERT_TRUE(app.ui.userType(qelm::classTabsControls.favoredEnemyEdit, "Orcs"));
    EXPECT_EQ(app.ch.identity.favoredEnemy, "Orcs");
}

TEST_F(ClassStepTwo, BardWeaponMovesTheOneBonusProficiency) {
    tab(ClassCode::Bard);
    // A reference into the character's row, so each later check sees the effect of the choice made
    // just before it.
    const auto& bard = app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Bard];
    choose(qelm::classTabsControls.bardBonusWeaponList, 5);  // Rapier
    EXPECT_EQ(bard[30], 1);
    choose(qelm::classTabsControls.bardBonusWeaponList, 9);  // Whip
    // The new weapon's entry is set and the old one's taken back; without that, trying out several
    // rows would leave the bard proficient with all of them.
    EXPECT_EQ(bard[30], 0);
    EXPECT_EQ(bard[66], 1);
    EXPECT_EQ(app.session.positions.knownEntryRow, 9);
    choose(qelm::classTabsControls.bardBonusWeaponList, 8);  // "Shortsword" is the short sword
    EXPECT_EQ(bard[24], 1);
    EXPECT_EQ(bard[66], 0);
    int bonus = 0;
    // Adds up the entries of all the bonus weapons, so a leftover on a weapon not checked above
    // would show as 2.
    for (int weapon : qelm::kBardWeapons) bonus += bard[weapon];
    EXPECT_EQ(bonus, 1);
    // Weapons 1 to 17 are the simple ones that a bard has anyway; moving the bonus must not clear
    // them.
    for (int k = 1; k <= 17; ++k) EXPECT_EQ(bard[k], 1) << "simple weapon " << k;
}

TEST_F(ClassStepTwo, SpecializeFillsTheSchoolLists) {
    tab(ClassCode::Wizard);
    EXPECT_EQ(app.ui.text(qelm::classTabsControls.classSpecialistWizardText), "No");
    // All three lists stay closed until Specialize is clicked, so no school can be chosen for a
    // wizard who is not a specialist.
    for (std::string_view list : {qelm::classTabsControls.specializationList, qelm::classTabsControls.opposition1List,
                                  qelm::classTabsControls.opposition2List})
        EXPECT_FALSE(app.ui.isEnabled(list)) << list;
    click(qelm::classTabsControls.specializeButton);
    EXPECT_EQ(app.ch.classes.isSpecialistWizard, 1);
    EXPECT_EQ(app.ui.text(qelm::classTabsControls.classSpecialistWizardText), "Yes");
    ASSERT_EQ(app.ui.getCount(qelm::classTabsControls.specializationList), 8);
    EXPECT_EQ(app.ui.rowText(qelm::classTabsControls.specializationList, 3), "Divination");
    // The opposition lists have 7 rows where the specialization list has 8, as Divination is left
    // out. Every school after it therefore sits one row higher here: row 3 is Enchantment, not
    // Divination.
    for (std::string_view list : {qelm::classTabsControls.opposition1List, qelm::classTabsControls.opposition2List}) {
        EXPECT_TRUE(app.ui.isEnabled(list));
        ASSERT_EQ(app.ui.getCount(list), 7) << list;
        EXPECT_EQ(app.ui.rowText(list, 1), "Abjuration");
        EXPECT_EQ(app.ui.rowText(list, 3), "Enchantment");
        EXPECT_EQ(app.ui.rowText(list, 7), "Transmutation");
    }
    chooseText(qelm::classTabsControls.opposition1List, "Enchantment");
    chooseText(qelm::classTabsControls.opposition2List, "Necromancy");
    chooseText(qelm::classTabsControls.specializationList, "Enchantment");
    // The same school has two numbers: Enchantment is row 3 as an opposition and row 4 as a
    // specialization. Code that compares the two has to allow for the missing Divination row.
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().opposition1Index, 3);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().opposition2Index, 6);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().specializationIndex, 4);
    click(qelm::classTabsControls.unspecializeButton);
    EXPECT_EQ(app.ch.classes.isSpecialistWizard, 0);
    EXPECT_EQ(app.ui.text(qelm::classTabsControls.classSpecialistWizardText), "No");
    EXPECT_FALSE(app.ui.isEnabled(qelm::classTabsControls.specializationList));
    // Unspecialize closes the lists and clears the specialist mark but keeps the school numbers,
    // so a number above 0 does not by itself mean a specialist.
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().opposition1Index, 3);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().specializationIndex, 4);
    // A second Specialize refills the lists with no school chosen, and the character then has
    // none chosen either: "Finished Step 2" takes no school the lists do not show.
    click(qelm::classTabsControls.specializeButton);
    EXPECT_EQ(app.ui.getCount(qelm::classTabsControls.specializationList), 8);
    EXPECT_EQ(app.ui.chosenRow(qelm::classTabsControls.opposition1List), 0);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().opposition1Index, 0);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().opposition2Index, 0);
    EXPECT_EQ(app.work<qelm::ClassOptionsKeptWork>().specializationIndex, 0);
}

// --- the tests of "Finished Step 2" ---------------------------------------------------------

class FinishBench;
// The bench is only named before this point, which is enough for a function that takes a reference
// to it. No expected refusal means that the step must succeed.
struct FinishCase {
    const char* what;
    std::function<void(FinishBench&)> setup;
    std::optional<qelm::Refusal> expected;
};

class FinishBench : public Bench {
public:
    // Every case is checked on three sides that must agree: the refusal, the done mark and the
    // window. A refusal leaves the mark at 0 and the window open; success sets the mark and closes
    // the window.
    void run(const FinishCase& c) {
        c.setup(*this);
        auto refusal = finish();
        EXPECT_EQ(refusal, c.expected) << c.what << ": got " << (refusal ? refusal->text : "success");
        EXPECT_EQ(app.ch.progress.stepTwoDone, c.expected ? 0 : 1) << c.what;
        EXPECT_EQ(app.ui.isOpen(qelm::abilityClassWindow), c.expected.has_value()) << c.what;
    }
    // Six totals of 12, each with modifier +1, so that no case fails on its scores by accident.
    void fine() { scores({12, 12, 12, 12, 12, 12}); }
    // A null argument leaves that list without a choice. Specialize has to be clicked first,
    // because it opens and refills the lists; the wizard tab itself is left to the caller.
    void specialist(const char* opp1, const char* opp2, const char* school) {
        click(qelm::classTabsControls.specializeButton);
        if (opp1) chooseText(qelm::classTabsControls.opposition1List, opp1);
        if (opp2) chooseText(qelm::classTabsControls.opposition2List, opp2);
        if (school) chooseText(qelm::classTabsControls.specializationList, school);
    }
};

struct FinishTests : ::testing::Test, FinishBench {};

// The cases fix the order of the tests as well as their outcome. Where a case has two things
// wrong, its expected refusal shows which test runs first.
TEST_F(FinishTests, RefusesInOrderAndAcceptsWhatIsComplete) {
    // clang-format off
    const FinishCase cases[] = {
        {"a cleric with the same domain twice", [](FinishBench& t) {
             auto& f = t;
             f.fine();
             f.readyClass(ClassCode::Cleric);
             // The class was made ready with Air and Animal, so changing the second domain to Air
             // leaves the pair equal and everything else complete.
             f.chooseText(qelm::classTabsControls.domain2List, "Air");
         }, rf::kDuplicateDomains},
        {"duplicate domains come before missing scores", [](FinishBench& t) {
             // No scores are set here either, yet the domains are named: that test runs before the
             // one on the scores.
             t.readyClass(ClassCode::Cleric);
             t.chooseText(qelm::classTabsControls.domain2List, "Air");
         }, rf::kDuplicateDomains},
        {"no scores at all", [](FinishBench& t) { t.tab(ClassCode::Fighter); }, rf::kScoreBelowOne},
        {"one total of 0", [](FinishBench& t) {
             // Only the fifth total, Wisdom, is 0. One bad total refuses the step even when the
             // other five and the class are in order.
             t.scores({12, 12, 12, 12, 0, 12});
             t.readyClass(ClassCode::Fighter);
         }, rf::kScoreBelowOne},
        {"no class chosen", [](FinishBench& t) { t.fine(); }, rf::kIncomplete},
        {"a barbarian with no alignment", [](FinishBench& t) {
             t.fine();
             // Pretends that the step was finished before. The expected 0 afterwards then shows
             // that a refusal clears the mark instead of merely leaving it alone.
             t.app.ch.progress.stepTwoDone = 1;
             t.tab(ClassCode::Barbarian);
         }, rf::kIncomplete},
        {"a chaotic good monk chosen on the barbarian page", [](FinishBench& t) {
             t.fine();
             t.tab(ClassCode::Barbarian);
             // This sets the mark that an alignment was chosen, and the mark survives the change
             // of tab. The refusal must come from the alignment itself, which is not among the
             // monk's three.
             t.chooseText(qelm::findClass(qelm::ClassCode::Barbarian)->alignmentList, "Chaotic Good");
             t.tab(ClassCode::Monk);
             t.choose(qelm::classTabsControls.monkBonusFeatList, 1);
         }, rf::kIncomplete},
        {"a monk who kept the paladin's alignment", [](FinishBench& t) {
             t.fine();
             // "Lawful Good" would suit a monk, but the paladin tab set it without marking it as
             // chosen, so the monk is still incomplete.
             t.tab(ClassCode::Paladin);
             t.tab(ClassCode::Monk);
             t.choose(qelm::classTabsControls.monkBonusFeatList, 1);
         }, rf::kIncomplete},
        {"a cleric without domains", [](FinishBench& t) {
             t.fine();
             t.tab(ClassCode::Cleric);
             // The alignment is chosen, so the missing domains are the only reason left to refuse.
             t.choose(qelm::findClass(qelm::ClassCode::Cleric)->alignmentList, 1);
         }, rf::kIncomplete},
        {"a cleric whose domain codes are both none", [](FinishBench& t) {
             t.fine();
             t.tab(ClassCode::Cleric);
             t.choose(qelm::findClass(qelm::ClassCode::Cleric)->alignmentList, 1);
             // Two equal letters that mean no domain must count as incomplete, not as the same
             // domain twice.
             t.app.ch.classes.domainCode1 = t.app.ch.classes.domainCode2 = 'z';
         }, rf::kIncomplete},
        {"a cleric with one domain", [](FinishBench& t) {
             t.fine();
             t.tab(ClassCode::Cleric);
             t.choose(qelm::findClass(qelm::ClassCode::Cleric)->alignmentList, 1);
             // Only the second list is used, so a test that looked at that one alone would let
             // this cleric through.
             t.chooseText(qelm::classTabsControls.domain2List, "Sun");
         }, rf::kIncomplete},
        {"a specialist without opposition schools", [](FinishBench& t) {
             auto& f = t;
             f.fine();
             f.readyClass(ClassCode::Wizard);
             // One opposition school is chosen and the other is not: a single gap is enough for
             // this refusal.
             f.specialist("Abjuration", nullptr, "Evocation");
         }, rf::kTwoOppositions},
        {"the same opposition twice and no specialisation", [](FinishBench& t) {
             auto& f = t;
             f.fine();
             f.readyClass(ClassCode::Wizard);
             // Two things are wrong, equal oppositions and no specialization; the missing
             // specialization is reported first.
             f.specialist("Illusion", "Illusion", nullptr);
         }, rf::kNoSpecialization},
        {"the same opposition twice", [](FinishBench& t) {
             auto& f = t;
             f.fine();
             f.readyClass(ClassCode::Wizard);
             f.specialist("Illusion", "Illusion", "Evocation");
         }, rf::kSameOppositions},
        {"an enchanter opposing enchantment", [](FinishBench& t) {
             auto& f = t;
             f.fine();
             f.readyClass(ClassCode::Wizard);
             // The rows differ, 3 as an opposition and 4 as a specialization, so this is caught
             // only if schools are compared and not row numbers. It sits in the second opposition
             // list, so that list must be checked too.
             f.specialist("Abjuration", "Enchantment", "Enchantment");
         }, rf::kOppositionIsSpecialization},
        {"a diviner opposing enchantment and evocation", [](FinishBench& t) {
             auto& f = t;
             f.fine();
             f.readyClass(ClassCode::Wizard);
             // The opposite trap: Enchantment as an opposition and Divination as a specialization
             // are both row 3, but they are different schools and must be accepted.
             f.specialist("Enchantment", "Evocation", "Divination");
         }, std::nullopt},
        {"a specialist who then became a fighter", [](FinishBench& t) {
             auto& f = t;
             f.fine();
             f.tab(ClassCode::Wizard);
             // The specialist mark is set with no school at all. As the class ends up a fighter,
             // the tests on schools must not apply.
             f.specialist(nullptr, nullptr, nullptr);
             f.readyClass(ClassCode::Fighter);
         }, std::nullopt},
        {"a monk without a bonus feat", [](FinishBench& t) {
             t.fine();
             t.tab(ClassCode::Monk);
             // Alignment and scores are in order, so only the feat can be missing.
             t.choose(qelm::findClass(qelm::ClassCode::Monk)->alignmentList, 2);
         }, rf::kNoMonkFeat},
        {"a monk whose feat list was refilled", [](FinishBench& t) {
             t.fine();
             t.readyClass(ClassCode::Monk);
             // The second click on the tab empties the feat choice but leaves the alignment, which
             // brings this monk to the same refusal as one who never chose.
             t.tab(ClassCode::Monk);
         }, rf::kNoMonkFeat},
        {"a class chosen before New Character", [](FinishBench& t) {
             t.fine();
             t.readyClass(ClassCode::Fighter);
             // The marks for a chosen class and alignment stay set while the letter says no class,
             // which takes the check past the incomplete tests to a refusal of its own.
             t.app.ch.classes.classCode = letterOf(ClassCode::None);
         }, rf::kNoClass},
        {"no class and no alignment list used after a paladin", [](FinishBench& t) {
             t.fine();
             t.tab(ClassCode::Paladin);
             // As above without a class, but the paladin tab never marked an alignment as chosen,
             // so the test for completeness refuses first.
             t.app.ch.classes.classCode = letterOf(ClassCode::None);
         }, rf::kIncomplete},
        {"a paladin who never saw an alignment list", [](FinishBench& t) {
             t.fine();
             t.tab(ClassCode::Paladin);
         }, std::nullopt},
        {"a fighter whose same domains do not matter", [](FinishBench& t) {
             auto& f = t;
             // Totals of 1 are the lowest that pass; 0 is refused. The equal domains stay on the
             // character but bind only a cleric.
             f.scores({1, 1, 1, 1, 1, 1});
             f.tab(ClassCode::Cleric);
             f.chooseText(qelm::classTabsControls.domain1List, "Sun");
             f.chooseText(qelm::classTabsControls.domain2List, "Sun");
             f.readyClass(ClassCode::Fighter);
         }, std::nullopt},
    };
    // clang-format on
    for (const FinishCase& c : cases) {
        // A new bench for each case, since marks and choices outlive a change of tab and would
        // decide the next case.
        FinishBench fresh;
        fresh.run(c);
    }
}

TEST_F(FinishTests, RefusalDerivesNothingAndKeepsTheWindow) {
    fine();
    tab(ClassCode::Barbarian);
    ASSERT_EQ(finish(), rf::kIncomplete);
    // Nothing may be granted on a refusal; otherwise a second try would start from feats that are
    // already there.
    EXPECT_EQ(app.ch.feats.featsTaken, 0);
    EXPECT_EQ(app.ch.feats.featSlots[1].code, 0);
    choose(qelm::findClass(qelm::ClassCode::Barbarian)->alignmentList, 1);
    ASSERT_EQ(finish(), std::nullopt);
    EXPECT_TRUE(app.ui.isOpen(qelm::mainWindow));
    // Five, as for the barbarian in the level-one table: the refused attempt before it added
    // nothing.
    EXPECT_EQ(app.ch.feats.featsTaken, 5);
}

TEST_F(FinishTests, SpecialistSchoolTextsAreStored) {
    fine();
    readyClass(ClassCode::Wizard);
    specialist("Enchantment", "Evocation", "Divination");
    ASSERT_EQ(finish(), std::nullopt);
    // Evocation and Divination come from lists with different rows, so a text looked up in the
    // wrong list would give the neighbouring school.
    EXPECT_EQ(app.ch.classes.oppositionSchool1, "Enchantment");
    EXPECT_EQ(app.ch.classes.oppositionSchool2, "Evocation");
    EXPECT_EQ(app.ch.classes.specializationSchool, "Divination");
}

// --- level-one class data ------------------------------------------------------------------

struct LevelOne {
    // What finishing Step 2 must give one class at level one. Rows are filled by position, and the
    // race stands last so that a row can leave it out.
    ClassCode classCode;
    int hitPoints;
    int baseAttack;
    int turnsUndead;
    std::vector<std::string> slots;  // "name/code"
    int featsToChoose;
    std::vector<Feat> featFlags;  // the feats whose flag is set
    const char* armour;           // flags 1..18
    // The number of skills flagged as class skills, not which ones they are.
    int classSkills;
    Race raceCode = Race::HalfOrc;
};

// A feat slot as the check spells it, "name/code": held under the feat code of `codeOf`, or
// under the code of a feat outside the Feats window's list.
std::string featSlotText(std::string_view name, Feat codeOf) {
    // Name and code are given separately because a slot's name need not be that of the feat whose
    // code it has: the druid's weapon cluster is stored under the code of Simple Weapon
    // Proficiency.
    return std::string(name) + "/" + std::to_string(qelm::featCode(codeOf));
}
std::string unlistedFeatSlotText(std::string_view name) {
    return std::string(name) + "/" + std::to_string(qelm::kUnlistedFeatCode);
}
// These texts have to stand above the table that copies them, because objects in one source file
// are initialised from top to bottom.
const std::string kSimpleSlot = featSlotText("Simple Weapon Proficiency", Feat::SimpleWeaponProficiency);
const std::string kMartialSlot = featSlotText("Martial Weapon Proficiency", Feat::MartialWeaponProficiency);
const std::string kLightSlot = featSlotText("Light Armor Proficiency", Feat::ArmorProficiencyLight);
const std::string kMediumSlot = featSlotText("Medium Armor Proficiency", Feat::ArmorProficiencyMedium);
const std::string kHeavySlot = featSlotText("Heavy Armor Proficiency", Feat::ArmorProficiencyHeavy);
const std::string kShieldSlot = featSlotText("Shield Proficiency", Feat::ShieldProficiency);
const std::string kTowerShieldSlot = featSlotText("Tower Shield Proficiency", Feat::TowerShieldProficiency);

// Every class of a half orc, and a human Fighter with the human's one more free feat, each
// with Constitution 14 and Dexterity 12 (modifiers +2 and +1).
// clang-format off
const LevelOne kLevelOne[] = {
    {ClassCode::Barbarian, 14, 1, 0,
     {kSimpleSlot, kMartialSlot, kLightSlot, kMediumSlot, kShieldSlot},
     1,
     {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::MartialWeaponProficiency,
      Feat::ShieldProficiency, Feat::SimpleWeaponProficiency},
     "111111110000111110", 9},
    {ClassCode::Bard, 8, 0, 0,
     {kSimpleSlot, featSlotText("Single Martial Weapon Proficiency", Feat::MartialWeaponProficiency), kLightSlot,
      kMediumSlot, kShieldSlot},
     1,
     {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::MartialWeaponProficiency,
      Feat::ShieldProficiency, Feat::SimpleWeaponProficiency},
     "111111110000111110", 33},
    {ClassCode::Cleric, 10, 0, 1,
     {kSimpleSlot, kLightSlot, kMediumSlot, kHeavySlot, kShieldSlot},
     1,
     {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::ArmorProficiencyHeavy, Feat::ShieldProficiency,
      Feat::SimpleWeaponProficiency},
     "111111111111111110", 10},
    {ClassCode::Druid, 10, 0, 0,
     {featSlotText("Druid Class Cluster Weapon Proficiency", Feat::SimpleWeaponProficiency),
      featSlotText("Druid Class Cluster Armor Proficiency", Feat::ArmorProficiencyLight), kShieldSlot},
     1,
     {Feat::ShieldProficiency, Feat::DruidClassClusterWeaponProficiency, Feat::DruidClassClusterArmorProficiency},
     "110010000000010100", 13},
    {ClassCode::Fighter, 12, 1, 0,
     {kSimpleSlot, kMartialSlot, kLightSlot, kMediumSlot, kHeavySlot, kShieldSlot, kTowerShieldSlot},
     2,
     {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::ArmorProficiencyHeavy,
      Feat::MartialWeaponProficiency, Feat::ShieldProficiency, Feat::TowerShieldProficiency,
      Feat::SimpleWeaponProficiency},
     "111111111111111111", 7},
    {ClassCode::Monk, 10, 0, 0,
     {unlistedFeatSlotText("Monk Class Cluster Weapon Proficiency"),
      featSlotText("Improved Grapple", Feat::ImprovedGrapple)},
     1,
     {Feat::ImprovedGrapple, Feat::MonkClassClusterWeaponProficiency},
     "000000000000000000", 18},
    {ClassCode::Paladin, 12, 1, 1,
     {kSimpleSlot, kMartialSlot, kLightSlot, kMediumSlot, kHeavySlot, kShieldSlot},
     1,
     {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::ArmorProficiencyHeavy,
      Feat::MartialWeaponProficiency, Feat::ShieldProficiency, Feat::SimpleWeaponProficiency},
     "111111111111111110", 10},
    {ClassCode::Ranger, 10, 1, 0,
     {kSimpleSlot, kMartialSlot, kLightSlot, kMediumSlot, kShieldSlot, featSlotText("Track", Feat::Track)},
     1,
     {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::MartialWeaponProficiency,
      Feat::ShieldProficiency, Feat::SimpleWeaponProficiency, Feat::Track},
     "111111110000111110", 19},
    {ClassCode::Rogue, 8, 0, 0,
     {unlistedFeatSlotText("Rogue Class Cluster Weapon Proficiency"), kLightSlot},
     1,
     {Feat::ArmorProficiencyLight, Feat::RogueClassClusterWeaponProficiency},
     "111100000000000000", 29},
    {ClassCode::Sorcerer, 6, 0, 0, {kSimpleSlot}, 1, {Feat::SimpleWeaponProficiency}, "000000000000000000", 6},
    {ClassCode::Wizard, 6, 0, 0,
     {unlistedFeatSlotText("Wizard Class Cluster Weapon Proficiency"),
      featSlotText("Scribe Scroll", Feat::ScribeScroll)},
     1,
     {Feat::ScribeScroll, Feat::WizardClassClusterWeaponProficiency},
     "000000000000000000", 15},
    {ClassCode::Fighter, 12, 1, 0,
     {kSimpleSlot, kMartialSlot, kLightSlot, kMediumSlot, kHeavySlot, kShieldSlot, kTowerShieldSlot},
     3,
     {Feat::ArmorProficiencyLight, Feat::ArmorProficiencyMedium, Feat::ArmorProficiencyHeavy,
      Feat::MartialWeaponProficiency, Feat::ShieldProficiency, Feat::TowerShieldProficiency,
      Feat::SimpleWeaponProficiency},
     "111111111111111111", 7, Race::Human},
};
// clang-format on

class LevelOneBench : public FinishBench {
public:
    // Expects a fresh bench: the checks compare totals and whole sets of flags, so anything left
    // by an earlier class would count against this one.
    void check(const LevelOne& e) {
        const std::string who =
            std::string(qelm::findClass(e.classCode)->rules().name) + " of race " + qelm::nameOf(e.raceCode);
        app.ch.identity.raceCode = letterOf(e.raceCode);
        // Constitution 14 adds 2 to the hit points, so the barbarian's 14 is 12 + 2 and the
        // wizard's 6 is 4 + 2. Dexterity 12 gives the initiative of 1 expected below.
        scores({13, 12, 14, 10, 10, 10});
        readyClass(e.classCode);
        ASSERT_EQ(finish(), std::nullopt) << who;
        const qelm::CharacterState& ch = app.ch;
        EXPECT_EQ(ch.classes.className, qelm::findClass(e.classCode)->rules().name);
        EXPECT_EQ(ch.combat.hitPoints, e.hitPoints) << who;
        EXPECT_EQ(ch.combat.initiative, 1) << who;
        EXPECT_EQ(ch.combat.baseAttackBonus, e.baseAttack) << who;
        EXPECT_EQ(ch.classes.canTurnUndead, e.turnsUndead) << who;
        std::vector<std::string> slots;
        // Collects the used slots in order, a code of 0 meaning an empty slot. Order therefore
        // matters in the comparison, unlike for the flags further down.
        for (int k = 1; k <= 10; ++k)
            if (ch.feats.featSlots[k].code != 0)
                slots.push_back(ch.feats.featSlots[k].name + "/" + std::to_string(ch.feats.featSlots[k].code));
        EXPECT_EQ(slots, e.slots) << who;
        EXPECT_EQ(ch.feats.featsTaken, static_cast<int>(e.slots.size())) << who;
        EXPECT_EQ(ch.feats.featsToChoose, e.featsToChoose) << who;
        // The allowance counts the automatic feats too: 1 + 5 = 6 for the half orc barbarian and 3
        // + 7 = 10 for the human fighter.
        EXPECT_EQ(app.session.featsAllowed, e.featsToChoose + ch.feats.featsTaken) << who;
        std::set<int> flags, expectedFlags;
        // Goes through all 115 flags instead of only the expected ones, so a feat granted by
        // mistake is found as well.
        for (int k = 1; k <= 115; ++k)
            if (ch.feats.featFlags[k] != 0) flags.insert(k);
        for (Feat feat : e.featFlags) expectedFlags.insert(qelm::featNumber(feat));
        EXPECT_EQ(flags, expectedFlags) << who;
        std::string armour;
        // Spells the 18 flags as one text, so a failure shows the whole pattern beside the
        // expected one.
        for (int k = 1; k <= 18; ++k) armour += ch.gear.armorProficiencyFlags[k] ? '1' : '0';
        EXPECT_EQ(armour, e.armour) << who;
        EXPECT_EQ(std::count(ch.skills.characterClassSkills.begin(), ch.skills.characterClassSkills.end(), 1), e.classSkills)
            << who;
        // With a single class the combined skills must equal that class's own.
        EXPECT_EQ(ch.skills.combinedClassSkills, ch.skills.characterClassSkills) << who;
        // None of the table's characters takes the War domain, so no weapon may have a focus.
        EXPECT_EQ(std::count(ch.feats.weaponFocusFlags.begin(), ch.feats.weaponFocusFlags.end(), 1), 0) << who;
        EXPECT_EQ(ch.combat.armorClass, 0);
        EXPECT_EQ(ch.spells.spellsLeftLevel0 + ch.spells.spellsLeftLevel1 + ch.spells.intSpellBonus, 0);
    }
};

struct LevelOneTests : ::testing::Test, LevelOneBench {};

TEST_F(LevelOneTests, EveryClassOfAHalfOrcAndAHumanFighter) {
    for (const LevelOne& e : kLevelOne) {
        // Each row gets its own program, so weapon rows, feats and flags start unset for every
        // class.
        LevelOneBench fresh;
        fresh.check(e);
    }
}

TEST_F(LevelOneTests, HitPointsNeverFallBelowOne) {
    app.ch.identity.raceCode = letterOf(Race::Elf);
    // A sorcerer has 6 hit points with modifier +2, thus 4 without it; 4 - 4 would be 0, and the
    // result is raised to 1.
    scores({10, 10, 3, 10, 10, 10});  // Constitution modifier -4
    readyClass(ClassCode::Sorcerer);
    ASSERT_EQ(finish(), std::nullopt);
    EXPECT_EQ(app.ch.combat.hitPoints, 1);
    EXPECT_EQ(app.ch.feats.featsToChoose, 1);
    EXPECT_EQ(app.session.featsAllowed, 2);
}

TEST_F(LevelOneTests, StunningFistMonk) {
    scores({10, 12, 14, 10, 14, 10});
    readyClass(ClassCode::Monk);
    // Replaces the first row, which making the class ready had chosen; the flags below show that
    // only the later choice is granted.
    choose(qelm::classTabsControls.monkBonusFeatList, 2);
    ASSERT_EQ(finish(), std::nullopt);
    EXPECT_EQ(app.ch.feats.featSlots[2].name, "Stunning Fist");
    // The slot's code does not identify this feat, as it is the shared one for feats outside the
    // list; the flag does.
    EXPECT_EQ(app.ch.feats.featSlots[2].code, qelm::kUnlistedFeatCode);
    EXPECT_EQ(app.ch.feats.featFlags[qelm::featNumber(Feat::StunningFist)], 1);
    EXPECT_EQ(app.ch.feats.featFlags[qelm::featNumber(Feat::ImprovedGrapple)], 0);
}

TEST_F(LevelOneTests, WarClericGetsSlotsSixAndSevenAndTheDeityWeapon) {
    app.ch.identity.raceCode = letterOf(Race::Dwarf);
    scores({12, 12, 12, 12, 14, 12});
    readyClass(ClassCode::Cleric);
    // Replaces Animal and leaves Air in the first list, so War is found in the second domain.
    chooseText(qelm::classTabsControls.domain2List, "War");
    chooseText(qelm::classTabsControls.classClericDeityWeaponList, "Longsword");
    ASSERT_EQ(finish(), std::nullopt);
    // The five automatic cleric feats fill slots 1 to 5, and War adds its two directly after them.
    EXPECT_EQ(app.ch.feats.featSlots[6].name, "Martial Weapon Proficiency");
    EXPECT_EQ(app.ch.feats.featSlots[6].code, qelm::featCode(Feat::MartialWeaponProficiency));
    EXPECT_EQ(app.ch.feats.featSlots[7].name, "Weapon Focus");
    EXPECT_EQ(app.ch.feats.featSlots[7].code, qelm::featCode(Feat::WeaponFocus));
    EXPECT_EQ(app.ch.feats.featSlots[8].code, 0);
    EXPECT_EQ(app.ch.feats.featsTaken, 7);
    EXPECT_EQ(app.ch.feats.featsToChoose, 2);
    // The sum again: 7 taken and 2 to choose.
    EXPECT_EQ(app.session.featsAllowed, 9);
    EXPECT_EQ(app.ch.feats.featFlags[qelm::featNumber(Feat::MartialWeaponProficiency)], 1);
    EXPECT_EQ(app.ch.feats.featFlags[qelm::featNumber(Feat::WeaponFocus)], 1);
    EXPECT_EQ(app.ch.feats.weaponFocusFlags[28], 1);
    EXPECT_EQ(app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric][28], 1);
    // Exactly one weapon has the focus, so together with the check of entry 28 no other weapon can
    // have been marked.
    EXPECT_EQ(std::count(app.ch.feats.weaponFocusFlags.begin(), app.ch.feats.weaponFocusFlags.end(), 1), 1);
}

TEST_F(LevelOneTests, WarClericWithoutDeityWeaponMarksNoWeapon) {
    scores({12, 12, 12, 12, 14, 12});
    readyClass(ClassCode::Cleric);
    chooseText(qelm::classTabsControls.domain1List, "War");
    ASSERT_EQ(finish(), std::nullopt);
    // The two War feats are granted even without a weapon, so the count is 7 as before; only the
    // marks on a weapon are missing.
    EXPECT_EQ(app.ch.feats.featsTaken, 7);
    EXPECT_EQ(std::count(app.ch.feats.weaponFocusFlags.begin(), app.ch.feats.weaponFocusFlags.end(), 1), 0);
    const auto& cleric = app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric];
    // Just the 17 simple weapons: with no deity weapon chosen, no martial entry may be set.
    EXPECT_EQ(std::count(cleric.begin(), cleric.end(), 1), 17);
}

// Roll Starting Money's "Finished" hands the weapon shop the Weapon Focus feats not yet
// applied: a War cleric's automatic one already belongs to the deity weapon.
TEST_F(LevelOneTests, AWarClericsDeityWeaponFocusIsNotAppliedAgainInStepFour) {
    struct Case {
        const char* what;
        const char* domain;
        const char* deityWeapon;
        bool focusFromFeatsWindow;
        // Weapon Focus feats still waiting for a weapon. The automatic one counts only if no deity
        // weapon took it, so War alone gives 1 and War with a longsword gives 0.
        int focuses;
    };
    const Case cases[] = {
        {"the deity weapon has the focus", "War", "Longsword", false, 0},
        {"and one more Weapon Focus was taken", "War", "Longsword", true, 1},
        {"no deity weapon was chosen", "War", nullptr, false, 1},
        {"a cleric without War", "Sun", nullptr, true, 1},
    };
    for (const Case& c : cases) {
        LevelOneBench t;
        t.scores({12, 12, 12, 12, 14, 12});
        t.readyClass(ClassCode::Cleric);
        t.chooseText(qelm::classTabsControls.domain2List, c.domain);
        if (c.deityWeapon) t.chooseText(qelm::classTabsControls.classClericDeityWeaponList, c.deityWeapon);
        ASSERT_EQ(t.finish(), std::nullopt) << c.what;
        if (c.focusFromFeatsWindow)
            t.app.ch.feats.featSlots[t.app.ch.feats.featsTaken + 1] = {"Weapon Focus", qelm::featCode(Feat::WeaponFocus)};
        // Goes straight to the money window, since the slot above already stands for what the
        // Feats window would add.
        t.app.ui.openWindow(qelm::startingMoneyWindow);
        t.click(qelm::startingMoneyControls.rollButton);
        t.click(qelm::startingMoneyControls.finishedButton);
        EXPECT_EQ(t.app.ch.feats.focusApplications, c.focuses) << c.what;
        EXPECT_TRUE(t.app.ui.isOpen(qelm::purchaseMenuWindow)) << c.what;
    }
}

TEST_F(LevelOneTests, DeityWeaponGoesOnlyWithAWarCleric) {
    struct Case {
        const char* what;
        // Runs between the choice and the finish, so the weapon is still chosen in its list when
        // the War cleric is gone.
        std::function<void(LevelOneBench&)> after;  // after War and a deity weapon were chosen
    };
    const Case cases[] = {
        {"a fighter who looked at War on the cleric page", [](LevelOneBench& t) { t.readyClass(ClassCode::Fighter); }},
        {"a cleric who left War for Sun",
         [](LevelOneBench& t) { t.chooseText(qelm::classTabsControls.domain1List, "Sun"); }},
    };
    for (const Case& c : cases) {
        LevelOneBench t;
        t.scores({12, 12, 12, 12, 14, 12});
        t.readyClass(ClassCode::Cleric);
        t.chooseText(qelm::classTabsControls.domain1List, "War");
        t.chooseText(qelm::classTabsControls.classClericDeityWeaponList, "Greataxe");
        // Neither change touches the weapon list, so finishing must look at the class and the
        // domains, not merely at whether a weapon is chosen.
        c.after(t);
        ASSERT_EQ(t.finish(), std::nullopt) << c.what;
        EXPECT_EQ(t.app.ch.feats.weaponFocusFlags[37], 0) << c.what;
        EXPECT_EQ(t.app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric][37], 0) << c.what;
        // The automatic feat has to be absent too, not only the marks on the weapon.
        EXPECT_EQ(t.app.ch.feats.featFlags[qelm::featNumber(Feat::WeaponFocus)], 0) << c.what;
    }
}

// The proficiency a War cleric's deity weapon and a bard's bonus weapon give belong to the
// character being built: the rows every character starts from keep theirs, and after New
// Character the next character has the start rows again.
TEST(ClassWeaponChoices, ChangeOnlyThisCharactersRowsUntilNewCharacter) {
    struct Case {
        const char* what;
        ClassCode classCode;
        int weapon;
        const char* path;  // the entry as `expect value` reads it
        // Brings the character to the point where the entry is set, which differs between the two
        // cases.
        std::function<void(LevelOneBench&)> choose;
    };
    const Case cases[] = {
        {"a War cleric's deity weapon", ClassCode::Cleric, 28, "weaponProficiencyByClass.cleric[28]",
         [](LevelOneBench& t) {
             t.scores({12, 12, 12, 12, 14, 12});
             t.readyClass(ClassCode::Cleric);
             t.chooseText(qelm::classTabsControls.domain2List, "War");
             t.chooseText(qelm::classTabsControls.classClericDeityWeaponList, "Longsword");
             // The deity weapon counts only once the step is finished, so this case has to go
             // through with it.
             ASSERT_EQ(t.finish(), std::nullopt);
         }},
        {"a bard's bonus martial weapon", ClassCode::Bard, 30, "weaponProficiencyByClass.bard[30]",
         [](LevelOneBench& t) {
             t.tab(ClassCode::Bard);
             // The bonus weapon counts as soon as it is chosen; no scores and no finish are
             // needed.
             t.choose(qelm::classTabsControls.bardBonusWeaponList, 5);  // Rapier
         }},
    };
    for (const Case& c : cases) {
        LevelOneBench t;
        c.choose(t);
        EXPECT_EQ((*t.app.ch.rulesRows.weaponProficiencyByClass.byClass(c.classCode))[c.weapon], 1) << c.what;
        EXPECT_EQ(t.value(c.path), "1") << c.what;
        // The start rows are shared by every new character. A 1 here would mean that the choice
        // was written into them and would reach the next character.
        EXPECT_EQ((*t.app.rules.weaponProficiencyAtStart.byClass(c.classCode))[c.weapon], 0) << c.what;

        // The bard's case never finished Step 2, so the main window is opened here before its menu
        // item is clicked.
        t.app.ui.openWindow(qelm::mainWindow);
        t.click(qelm::mainWindowControls.newCharacterItem);
        EXPECT_EQ(t.value(c.path), "0") << c.what;
        // Compares the whole table, so a change left in another class's row is found too.
        EXPECT_EQ(t.app.ch.rulesRows.weaponProficiencyByClass, t.app.rules.weaponProficiencyAtStart) << c.what;
    }
}

TEST_F(LevelOneTests, SlotsAboveTheAutomaticFeatsAreUntouched) {
    // Set before finishing: a rogue has two automatic feats, so slot 9 lies well above what the
    // step may write.
    app.ch.feats.featSlots[9] = {"Alertness", qelm::featCode(Feat::Alertness)};
    scores({12, 12, 12, 12, 12, 12});
    readyClass(ClassCode::Rogue);
    ASSERT_EQ(finish(), std::nullopt);
    // Slot 3 is the first one after the rogue's feats and must still hold the single blank of an
    // unused slot.
    EXPECT_EQ(app.ch.feats.featSlots[3].name, " ");
    EXPECT_EQ(app.ch.feats.featSlots[9].name, "Alertness");
}

// --- wiring ------------------------------------------------------------------------------------

TEST_F(ClassStepTwo, EveryHandlerOfTheClassHalfIsRegistered) {
    std::set<std::string> registered;
    for (const auto& r : app.ui.registrations()) registered.insert(r.handler);
    std::vector<std::string> names;
    // Numbers 106 to 116 give 11 names; with the 14 lists and the 10 names below that makes 35.
    for (int k = 106; k <= 116; ++k) names.push_back("TabItem" + std::to_string(k) + "_onClick");
    for (int list : {243, 247, 252, 268, 273, 278, 289, 294, 299, 304, 424, 425, 603, 1203})
        names.push_back("List" + std::to_string(list) + "_onChange");
    for (const char* n : {"List424_onClick", "List749_onChange", "List751_onClick", "List389_onClick",
                          "EditText256_onChange", "EditText313_onChange", "EditText313_onClick",
                          "PushButton755_onClick", "PushButton756_onClick", "PushButton117_onClick"})
        names.emplace_back(n);
    // Guards the test's own list, so that a name dropped from it by mistake does not go unnoticed.
    EXPECT_EQ(names.size(), 35u);
    for (const std::string& n : names) EXPECT_TRUE(registered.count(n)) << n;
}

TEST_F(ClassStepTwo, PagesHoldTheirControls) {
    EXPECT_EQ(app.ui.control(qelm::classTabsControls.classTabs).children.size(), qelm::kClasses.size());
    for (const qelm::ClassInfo& c : qelm::kClasses) {
        const tk::Control& page = app.ui.control(c.tabItem);
        EXPECT_EQ(page.text, c.tabCaption());
        // A label on the wrong page would still take its text but show it under another class.
        EXPECT_EQ(app.ui.control(c.recommendationLabel()).parent, page.id);
        // Skips a class with an empty list name, as there is no such control to look up.
        if (!c.alignmentList.empty()) {
            EXPECT_EQ(app.ui.control(c.alignmentList).parent, page.id);
        }
    }
    EXPECT_EQ(app.ui.control(qelm::findClass(qelm::ClassCode::Druid)->alignmentList).kind, tk::Kind::DropDownList);
    EXPECT_EQ(app.ui.control(qelm::classTabsControls.specializationList).kind, tk::Kind::DropDownList);
    EXPECT_EQ(app.ui.control(qelm::classTabsControls.deityNameEdit).text, "Name of Deity");
    EXPECT_EQ(app.ui.control(qelm::classTabsControls.finishedButton).text, "Finished Step 2");
}

}  // namespace
