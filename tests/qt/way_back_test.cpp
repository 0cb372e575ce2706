// Steps taken up again through the real widgets: a step window closed by its close box gives
// its step button back, and the step taken up again grants nothing a second time and loses
// nothing the character holds.

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/app.h"
#include "character/rules_records.h"
#include "program_widgets.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "rules/feat_identity.h"
#include "rules/rules_tables.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_data.h"
#include "steps/class_tabs_controls.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "unit/race_class_names.h"
#include "x_screen.h"

namespace {

using qelm::ClassCode;
using qelm::Race;

class WayBackTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    // A human fighter with Intelligence +2 whose Step Two is finished, every feat he may hold
    // already in his slots: Weapon Focus and Weapon Finesse among them.
    WayBackTest() {
        qelm::CharacterState& ch = app.ch;
        ch.identity.raceCode = letterOf(Race::Human);
        ch.classes.classCode = letterOf(ClassCode::Fighter);
        app.session.abilityModifiers.int_ = 2;
        ch.progress.stepOneDone = 1;
        ch.progress.stepTwoDone = 1;
        ch.feats.featSlots[1] = {"Weapon Focus", qelm::featCode(qelm::Feat::WeaponFocus)};
        ch.feats.featSlots[2] = {"Weapon Finesse", qelm::featCode(qelm::Feat::WeaponFinesse)};
        ch.feats.featsTaken = 2;
        app.session.featsAllowed = 2;
        qelm::copyClassWeaponRow(ch);
        app.ui.openWindow(qelm::mainWindow);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(front.window(qelm::mainWindow), qelm::qt_test::kWindowManagerHangMs));
    }

    QPushButton* button(std::string_view name) {
        auto* b = qobject_cast<QPushButton*>(front.widget(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    int rows(std::string_view list) {
        auto* l = qobject_cast<QListWidget*>(front.widget(list));
        return l ? l->count() : -1;
    }
    // Closes a window by its close box, as the player does. Under a window manager the close is
    // asked of it, as a taskbar asks it (_NET_CLOSE_WINDOW), and comes back as the window
    // manager's close request; on a platform without one, as the close event the box sends.
    void closeBox(std::string_view window) {
        qelm::qt::WindowWidget* w = front.window(window);
        ASSERT_NE(w, nullptr) << window;
        ASSERT_TRUE(w->isVisible()) << window;
        if (qelm::qt_test::onX()) qelm::qt_test::askWindowManagerToClose(w);
        else w->close();
        EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isVisible(); }, qelm::qt_test::kWindowManagerHangMs)) << window;
    }
    bool shown(std::string_view window) {
        qelm::qt::WindowWidget* w = front.window(window);
        return w != nullptr && QTest::qWaitForWindowExposed(w, qelm::qt_test::kWindowManagerHangMs);
    }
};

// The Feats window closed by its close box and Step Three taken up again: the Intelligence
// bonus languages are two, not four. Choose Bonus Languages closed by its close box gives
// "Step Three" back, which opens it again as it was left, until "Finished" stores the languages.
TEST_F(WayBackTest, StepThreeTakenUpAgainGrantsTheBonusLanguagesOnce) {
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::skillWindow));
    click(qelm::skillControls.pickFeatsButton);
    ASSERT_TRUE(shown(qelm::featWindow));
    closeBox(qelm::featWindow);
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::skillWindow));
    click(qelm::skillControls.pickFeatsButton);
    ASSERT_TRUE(shown(qelm::featWindow));
    click(qelm::featControls.chooseLanguagesButton);
    ASSERT_TRUE(shown(qelm::bonusLanguageWindow));
    EXPECT_EQ(label(qelm::bonusLanguageControls.languageBonusLeftText), "2");

    choose(qelm::bonusLanguageControls.languageChoiceList, 6);  // "Dwarven"
    click(qelm::bonusLanguageControls.takeLanguageButton);
    EXPECT_EQ(label(qelm::bonusLanguageControls.languageBonusLeftText), "1");
    closeBox(qelm::bonusLanguageWindow);
    EXPECT_TRUE(button(qelm::mainWindowControls.stepThreeButton)->isEnabled());
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::bonusLanguageWindow));
    EXPECT_FALSE(front.window(qelm::skillWindow)->isVisible());
    EXPECT_EQ(label(qelm::bonusLanguageControls.languageBonusLeftText), "1");
    EXPECT_EQ(rows(qelm::bonusLanguageControls.knownLanguageList), 2);  // "Common", "Dwarven"
    click(qelm::bonusLanguageControls.finishedButton);
    EXPECT_EQ(app.ch.languages.languagesKnown[1], "2");
    EXPECT_EQ(app.ch.languages.languagesKnown[3], "Dwarven");
    EXPECT_FALSE(button(qelm::mainWindowControls.stepThreeButton)->isEnabled());
    EXPECT_TRUE(platform.messages.empty());
}

// Iron Will chosen in the feat list, the Feats window closed by its close box before "Take
// Feat" and Step Three taken up again: the window shows no feat chosen, and "Take Feat" takes
// nothing until the player chooses one.
TEST_F(WayBackTest, TheFeatsWindowTakenUpAgainHasNoFeatChosen) {
    app.session.featsAllowed = 3;
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::skillWindow));
    click(qelm::skillControls.pickFeatsButton);
    ASSERT_TRUE(shown(qelm::featWindow));
    choose(qelm::featControls.featList, 20);  // "Iron Will"
    EXPECT_EQ(label(qelm::featControls.featNameText), "Iron Will");
    closeBox(qelm::featWindow);
    click(qelm::mainWindowControls.stepThreeButton);
    ASSERT_TRUE(shown(qelm::skillWindow));
    click(qelm::skillControls.pickFeatsButton);
    ASSERT_TRUE(shown(qelm::featWindow));
    EXPECT_EQ(label(qelm::featControls.featNameText), "");
    click(qelm::featControls.takeFeatButton);
    EXPECT_EQ(app.ch.feats.featsTaken, 2);
    EXPECT_EQ(app.ch.combat.willSave, 0);
    choose(qelm::featControls.featList, 20);
    click(qelm::featControls.takeFeatButton);
    EXPECT_EQ(app.ch.feats.featsTaken, 3);
    EXPECT_EQ(app.ch.feats.featSlots[3].name, "Iron Will");
    EXPECT_TRUE(platform.messages.empty());
}

// A later character's armour shop closed by its close box with padded armour chosen but not
// bought, and opened again from the Purchase Menu: the armour list is empty, and "Buy" buys
// nothing until the player chooses again.
TEST_F(WayBackTest, TheArmorShopTakenUpAgainBuysOnlyWhatIsChosen) {
    app.session.charactersBegun = 1;  // as after "New Character"
    app.ch.progress.stepThreeDone = 1;
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::startingMoneyWindow));
    click(qelm::startingMoneyControls.rollButton);
    click(qelm::startingMoneyControls.finishedButton);
    ASSERT_TRUE(shown(qelm::purchaseMenuWindow));
    click(qelm::purchaseMenuControls.buyArmorButton);
    ASSERT_TRUE(shown(qelm::armorShopWindow));
    choose(qelm::armorShopControls.armorCategoryList, 1);
    choose(qelm::armorShopControls.armorList, 1);  // padded armour
    closeBox(qelm::armorShopWindow);
    click(qelm::purchaseMenuControls.buyArmorButton);
    ASSERT_TRUE(shown(qelm::armorShopWindow));
    EXPECT_EQ(rows(qelm::armorShopControls.armorList), 0);
    const int gold = app.ch.gear.goldPieces;
    click(qelm::armorShopControls.buyButton);
    EXPECT_EQ(app.ch.gear.armorOwned, 0);
    EXPECT_EQ(app.ch.gear.goldPieces, gold);
    choose(qelm::armorShopControls.armorCategoryList, 1);
    choose(qelm::armorShopControls.armorList, 1);
    click(qelm::armorShopControls.buyButton);
    EXPECT_EQ(app.ch.gear.armorOwned, 1);
    EXPECT_EQ(app.ch.gear.goldPieces, gold - 5);
}

// A later character, a sorcerer, closes Choose Spells by its close box with a spell chosen but
// not taken, and opens it again from the Purchase Menu: the spell list is empty, and "Take
// Spell" takes nothing until the player chooses again.
TEST_F(WayBackTest, ChooseSpellsTakenUpAgainTakesOnlyWhatIsChosen) {
    app.session.charactersBegun = 1;  // as after "New Character"
    app.ch.classes.classCode = letterOf(ClassCode::Sorcerer);
    app.ch.progress.stepThreeDone = 1;
    app.ch.gear.startingGoldRolled = 1;
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::purchaseMenuWindow));
    click(qelm::purchaseMenuControls.selectSpellsButton);
    ASSERT_TRUE(shown(qelm::spellChoiceWindow));
    auto* levels = qobject_cast<QComboBox*>(front.widget(qelm::spellChoiceControls.spellLevelList));
    ASSERT_NE(levels, nullptr);
    QTest::keyClick(levels, Qt::Key_Down);  // level 0
    ASSERT_GT(rows(qelm::spellChoiceControls.spellList), 0);
    choose(qelm::spellChoiceControls.spellList, 1);
    closeBox(qelm::spellChoiceWindow);
    click(qelm::purchaseMenuControls.selectSpellsButton);
    ASSERT_TRUE(shown(qelm::spellChoiceWindow));
    EXPECT_EQ(rows(qelm::spellChoiceControls.spellList), 0);
    click(qelm::spellChoiceControls.takeSpellButton);
    EXPECT_EQ(app.ch.spells.spellsTaken, 0);
    EXPECT_EQ(app.ch.spells.knownSpells[1].isUsed, 0);
    EXPECT_TRUE(platform.messages.empty());
}

// Roll Starting Money closed by its close box after the roll: "Step Four" opens the Purchase
// Menu, and the Weapon Focus and Weapon Finesse feats are there to apply, once.
TEST_F(WayBackTest, TheWeaponFeatsReachThePurchaseMenuRoundRollStartingMoney) {
    app.ch.progress.stepThreeDone = 1;
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::startingMoneyWindow));
    click(qelm::startingMoneyControls.rollButton);
    closeBox(qelm::startingMoneyWindow);
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::purchaseMenuWindow));
    closeBox(qelm::purchaseMenuWindow);  // a second way in counts nothing again
    click(qelm::mainWindowControls.stepFourButton);
    ASSERT_TRUE(shown(qelm::purchaseMenuWindow));
    click(qelm::purchaseMenuControls.buyWeaponsButton);
    ASSERT_TRUE(shown(qelm::weaponShopWindow));
    choose(qelm::weaponShopControls.weaponClassList, 3);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusesLeftText), "1");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFinessesLeftText), "1");
    choose(qelm::weaponShopControls.weaponList, 11);  // a longsword
    click(qelm::weaponShopControls.buyButton);
    ASSERT_EQ(rows(qelm::weaponShopControls.purchasedWeaponList), 1);
    choose(qelm::weaponShopControls.purchasedWeaponList, 1);
    click(qelm::weaponShopControls.makeFocusButton);
    click(qelm::weaponShopControls.makeFinesseButton);
    EXPECT_EQ(platform.messages.size(), 0u);
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusText), "Yes");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFinesseText), "Yes");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFocusesLeftText), "0");
    EXPECT_EQ(label(qelm::weaponShopControls.weaponFinessesLeftText), "0");
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFocus, 1);
    EXPECT_EQ(app.ch.gear.weaponSlots[1].hasFinesse, 1);
}

// "Roll Ability Scores" used for the one roll the DM allows, Step Two closed by its close box
// and taken up again: the score edits show the rolled scores with their totals, not zeros the
// spent roll could never replace.
TEST_F(WayBackTest, StepTwoTakenUpAgainKeepsTheRolledScores) {
    std::ofstream(app.workFolder / "prefer.vgf") << "0\n0\n4\n1\n1\n65\n4\n18\n";
    app.ch.progress.stepTwoDone = 0;
    app.ch.abilities.rollsRemaining = 1;
    const std::array<std::string_view, 6> edits{
        qelm::abilityScoresControls.strengthEdit,     qelm::abilityScoresControls.dexterityEdit,
        qelm::abilityScoresControls.constitutionEdit, qelm::abilityScoresControls.intelligenceEdit,
        qelm::abilityScoresControls.wisdomEdit,       qelm::abilityScoresControls.charismaEdit};
    auto scoreShown = [&](std::size_t k) {
        auto* e = qobject_cast<QLineEdit*>(front.widget(edits[k]));
        return e ? e->text().toStdString() : "<no edit>";
    };
    click(qelm::mainWindowControls.stepTwoButton);
    ASSERT_TRUE(shown(qelm::abilityClassWindow));
    auto* method = qobject_cast<QRadioButton*>(front.widget(qelm::abilityScoresControls.fourDiceDropLowestRadio));
    ASSERT_NE(method, nullptr);
    QTest::mouseClick(method, Qt::LeftButton);
    click(qelm::abilityScoresControls.rollButton);
    std::array<std::string, 6> rolled;
    for (std::size_t k = 0; k < edits.size(); ++k) {
        rolled[k] = scoreShown(k);
        EXPECT_EQ(rolled[k], std::to_string(app.ch.abilities.baseScores[static_cast<int>(k) + 1]));
        EXPECT_NE(rolled[k], "0");
    }
    const std::string strengthTotal = label(qelm::abilityScoresControls.abilityStrengthFinalText);

    closeBox(qelm::abilityClassWindow);
    click(qelm::mainWindowControls.stepTwoButton);
    ASSERT_TRUE(shown(qelm::abilityClassWindow));
    EXPECT_TRUE(method->isChecked());
    for (std::size_t k = 0; k < edits.size(); ++k) {
        EXPECT_EQ(scoreShown(k), rolled[k]) << edits[k];
        EXPECT_EQ(std::to_string(app.ch.abilities.baseScores[static_cast<int>(k) + 1]), rolled[k]) << edits[k];
    }
    EXPECT_EQ(label(qelm::abilityScoresControls.abilityStrengthFinalText), strengthTotal);
    EXPECT_EQ(app.ch.abilities.rollsRemaining, 0);
    EXPECT_TRUE(platform.messages.empty());
}

// A Cleric of War and Sun whose deity weapon is the handaxe closes Step Two by its close box
// and takes it up again: the lists show his alignment, domains and deity weapon as he chose
// them, and "Finished Step 2" gives him the handaxe's focus and proficiency.
TEST_F(WayBackTest, StepTwoTakenUpAgainShowsTheClassChoices) {
    constexpr const qelm::ClassTabsControls& cc = qelm::classTabsControls;
    std::ofstream(app.workFolder / "prefer.vgf") << "0\n0\n4\n1\n25\n65\n4\n18\n";
    app.ch.progress.stepTwoDone = 0;
    app.ch.abilities.rollsRemaining = 25;
    auto dropDown = [&](std::string_view name) { return qobject_cast<QComboBox*>(front.widget(name)); };
    auto list = [&](std::string_view name) { return qobject_cast<QListWidget*>(front.widget(name)); };
    auto pick = [&](std::string_view name, int row) {
        QComboBox* d = dropDown(name);
        ASSERT_NE(d, nullptr) << name;
        for (int k = 0; k < row; ++k) QTest::keyClick(d, Qt::Key_Down);
    };
    click(qelm::mainWindowControls.stepTwoButton);
    ASSERT_TRUE(shown(qelm::abilityClassWindow));
    auto* tabs = static_cast<qelm::qt::TabControlWidget*>(front.widget(cc.classTabs))->bar();
    // The Cleric's tab: the tabs run in the class table's order.
    QTest::mouseClick(tabs, Qt::LeftButton, {},
                      tabs->tabRect(qelm::classRowNumber(qelm::ClassCode::Cleric) - 1).center());
    choose(qelm::findClass(qelm::ClassCode::Cleric)->alignmentList, 2);  // "Lawful Good"
    pick(cc.domain1List, 21);                                            // "War"
    pick(cc.domain2List, 18);                                            // "Sun"
    choose(cc.classClericDeityWeaponList, 3);                            // "Handaxe"

    closeBox(qelm::abilityClassWindow);
    click(qelm::mainWindowControls.stepTwoButton);
    ASSERT_TRUE(shown(qelm::abilityClassWindow));
    EXPECT_EQ(list(qelm::findClass(qelm::ClassCode::Cleric)->alignmentList)->currentRow(), 1);
    EXPECT_EQ(dropDown(cc.domain1List)->currentText(), "War");
    EXPECT_EQ(dropDown(cc.domain2List)->currentText(), "Sun");
    EXPECT_TRUE(list(cc.classClericDeityWeaponList)->isEnabled());
    ASSERT_NE(list(cc.classClericDeityWeaponList)->currentItem(), nullptr);
    EXPECT_EQ(list(cc.classClericDeityWeaponList)->currentItem()->text(), "Handaxe");

    auto* method = qobject_cast<QRadioButton*>(front.widget(qelm::abilityScoresControls.fourDiceDropLowestRadio));
    ASSERT_NE(method, nullptr);
    QTest::mouseClick(method, Qt::LeftButton);
    click(qelm::abilityScoresControls.rollButton);
    click(cc.finishedButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app.ch.progress.stepTwoDone, 1);
    EXPECT_EQ(app.ch.feats.weaponFocusFlags[20], 1);
    EXPECT_EQ(app.ch.rulesRows.weaponProficiencyByClass[ClassCode::Cleric][20], 1);
}

// A second character's Tapestry closed by its close box before "Finished Step One", and Step
// One taken up again: the name, age and race typed stand in the window and in the character.
TEST_F(WayBackTest, StepOneTakenUpAgainKeepsTheNameAgeAndRace) {
    constexpr const qelm::TapestryControls& tc = qelm::tapestryControls;
    app.ch.progress.stepOneDone = 0;
    app.session.charactersBegun = 1;  // as after "New Character"
    auto edit = [&](std::string_view name) { return qobject_cast<QLineEdit*>(front.widget(name)); };
    click(qelm::mainWindowControls.stepOneButton);
    ASSERT_TRUE(shown(qelm::tapestryWindow));
    auto* races = qobject_cast<QComboBox*>(front.widget(tc.raceList));
    ASSERT_NE(races, nullptr);
    ASSERT_NE(edit(tc.nameEdit), nullptr);
    ASSERT_NE(edit(tc.apparentAgeEdit), nullptr);
    QTest::keyClicks(edit(tc.nameEdit), "Vel");
    QTest::keyClicks(edit(tc.apparentAgeEdit), "30");
    while (races->currentText() != "Dwarf" && races->currentIndex() + 1 < races->count())
        QTest::keyClick(races, Qt::Key_Down);  // down to "Dwarf"
    ASSERT_EQ(races->currentText(), "Dwarf");

    closeBox(qelm::tapestryWindow);
    click(qelm::mainWindowControls.stepOneButton);
    ASSERT_TRUE(shown(qelm::tapestryWindow));
    EXPECT_EQ(edit(tc.nameEdit)->text(), "Vel");
    EXPECT_EQ(edit(tc.apparentAgeEdit)->text(), "30");
    EXPECT_EQ(races->currentText(), "Dwarf");
    EXPECT_EQ(label(tc.currentNameText), "Vel");
    EXPECT_EQ(label(tc.currentAgeText), "105");
    EXPECT_EQ(label(tc.currentRaceText), "Dwarf");
    click(tc.finishedButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app.ch.progress.stepOneDone, 1);
    EXPECT_EQ(app.ch.identity.characterName, "Vel");
    EXPECT_EQ(app.ch.identity.actualAge, 105);
    EXPECT_EQ(app.ch.identity.race(), Race::Dwarf);
}

}  // namespace
