// The keyboard through the real widgets: where the focus goes after Add Skill, the keys of a
// list and of a drop-down list, the access keys of the menus, and the ways out of the program
// that each ask before the character is lost.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/app.h"
#include "program_widgets.h"
#include "qt/widgets.h"
#include "sheet/preview_window.h"
#include "shell/main_window.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/tapestry_window.h"

namespace qelm::keyboard_test {
namespace {

class KeyboardTest : public qt_test::ProgramWidgetsTest {
protected:
    KeyboardTest() { app.ui.openWindow(mainWindow); }

    // Opens a window as the player meets it: shown and active, so that its widgets get their
    // focus events.
    qt::WindowWidget* shown(std::string_view window) {
        qt::WindowWidget* w = front.window(window);
        EXPECT_NE(w, nullptr) << window;
        if (!w) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << window;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << window;
        return w;
    }
    // A shop opened by its button of the Purchase Menu.
    void openShop(std::string_view button, std::string_view shop) {
        app.ui.openWindow(purchaseMenuWindow);
        shown(purchaseMenuWindow);
        click(button);
        shown(shop);
    }
    // The widget the window gives its keys to.
    QWidget* focused(std::string_view window) { return front.window(window)->focusWidget(); }
    // The row of a list that shows `text`, from 1.
    int rowOf(std::string_view list, const QString& text) { return static_cast<int>(rows(list).indexOf(text)) + 1; }
};

// After Add Skill the focus is in the rank box of the row just filled, its "1" selected, so the
// ranks typed next go to the new skill in place of the 1, whether Add Skill was clicked or
// pressed with Space or Enter.
TEST_F(KeyboardTest, AddSkillPutsTheFocusInTheNewSkillsRankBoxWithItsTextSelected) {
    // A human fighter with no Intelligence bonus at the start of Step Three: 12 points.
    app.ch.classes.classCode = letterOf(ClassCode::Fighter);
    app.ch.classes.className = "Fighter";
    app.ch.identity.raceCode = letterOf(Race::Human);
    app.ch.progress.stepTwoDone = 1;
    app.ui.openWindow(skillWindow);
    prepareSkillWindow(app);
    shown(skillWindow);
    const auto& s = skillControls;
    struct Add {
        const char* skill;
        Qt::Key press;  // Qt::Key_unknown: a click
        const char* ranks;
        std::string_view rankBox;
        int slot;
    };
    const Add adds[] = {{"Climb", Qt::Key_unknown, "4", s.skillSlot1PointsEdit, 1},
                        {"Intimidate", Qt::Key_Space, "4", s.skillSlot2PointsEdit, 2},
                        {"Jump", Qt::Key_Return, "3", s.skillSlot3PointsEdit, 3}};
    for (const Add& add : adds) {
        const int row = rowOf(s.skillList, QString::fromLatin1(add.skill));
        ASSERT_GT(row, 0) << add.skill;
        choose(s.skillList, row);
        auto* button = qobject_cast<QPushButton*>(front.widget(s.addSkillButton));
        ASSERT_TRUE(button->isEnabled()) << add.skill;
        if (add.press == Qt::Key_unknown) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, add.press);
        }
        auto* box = qobject_cast<QLineEdit*>(front.widget(add.rankBox));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(focused(skillWindow), box) << add.skill;
        EXPECT_EQ(box->selectedText(), QStringLiteral("1")) << add.skill;
        QTest::keyClicks(focused(skillWindow), QString::fromLatin1(add.ranks));
        EXPECT_EQ(box->text(), QString::fromLatin1(add.ranks)) << add.skill;
        EXPECT_EQ(app.ch.skills.skillSlots[add.slot].points, std::stoi(add.ranks)) << add.skill;
    }
    EXPECT_EQ(app.ch.skills.skillSlots[1].points, 4) << "Climb keeps its ranks";
    EXPECT_EQ(app.ch.skills.skillSlots[2].points, 4) << "Intimidate keeps its ranks";
    EXPECT_TRUE(platform.messages.empty());
}

// The keys that move through a list choose the row they reach as a click does, with the same
// handlers, from a list given the focus by Tab with nothing chosen: in Buy Armor's one-row
// "Purchased Armor" list the piece is then worn by "Equip as Primary".
TEST_F(KeyboardTest, AKeyInAListChoosesTheRowItReachesAsAClick) {
    // A small Rogue with Dexterity modifier +3 and 100 gold, at the Purchase Menu.
    app.ch.classes.classCode = letterOf(ClassCode::Rogue);
    app.ch.identity.sizeModifier = 1;
    app.ch.gear.goldPieces = 100;
    app.ch.gear.armorProficiencyFlags[2] = 1;  // Leather
    app.session.abilityModifiers.dex = 3;
    openShop(purchaseMenuControls.buyArmorButton, armorShopWindow);
    const auto& a = armorShopControls;
    choose(a.armorCategoryList, 1);
    choose(a.armorList, 2);  // Leather: +2, max Dex 6
    click(a.buyButton);
    ASSERT_EQ(rows(a.purchasedArmorList).size(), 1);
    auto* purchased = qobject_cast<QListWidget*>(front.widget(a.purchasedArmorList));
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown}) {
        front.widget(a.finishedButton)->setFocus(Qt::TabFocusReason);
        app.ui.chooseRow(a.purchasedArmorList, 0);
        app.ui.setEnable(a.equipAsPrimaryButton, false);
        purchased->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(purchased->hasFocus());
        QTest::keyClick(purchased, key);
        EXPECT_EQ(app.ui.chosenRow(a.purchasedArmorList), 1) << "key " << key;
        EXPECT_EQ(purchased->currentRow(), 0) << "key " << key;
        EXPECT_TRUE(purchased->item(0)->isSelected()) << "key " << key;
        ASSERT_TRUE(front.widget(a.equipAsPrimaryButton)->isEnabled()) << "the row's handler ran for key " << key;
        click(a.equipAsPrimaryButton);
        EXPECT_EQ(label(a.armorTotalAcText), "16") << "key " << key;
    }
    // Space on the row chosen chooses it again, as a click on it; Down at the last row moves nowhere.
    const long before = app.ui.handlersRun();
    QTest::keyClick(purchased, Qt::Key_Down);
    EXPECT_EQ(app.ui.handlersRun(), before);
    QTest::keyClick(purchased, Qt::Key_Space);
    EXPECT_GT(app.ui.handlersRun(), before);
    EXPECT_EQ(app.ui.chosenRow(a.purchasedArmorList), 1);
}

// In Buy Equipment the category list's keys fill the item list with the category they reach:
// Home the first, Down from nothing chosen the first too, then the next.
TEST_F(KeyboardTest, TheEquipmentCategoryKeysFillTheItemList) {
    app.ch.gear.goldPieces = 100;
    openShop(purchaseMenuControls.buyItemsButton, equipmentShopWindow);
    const auto& e = equipmentShopControls;
    auto* categories = qobject_cast<QListWidget*>(front.widget(e.itemCategoryList));
    ASSERT_NE(categories, nullptr);
    ASSERT_GT(categories->count(), 2);
    struct Press {
        Qt::Key key;
        int row;
    };
    for (const Press press : {Press{Qt::Key_Home, 1}, Press{Qt::Key_Down, 1}, Press{Qt::Key_End, categories->count()}}) {
        app.ui.chooseRow(e.itemCategoryList, 0);
        app.ui.clearList(e.itemList);
        front.widget(e.finishedButton)->setFocus(Qt::TabFocusReason);
        categories->setFocus(Qt::TabFocusReason);
        QTest::keyClick(categories, press.key);
        EXPECT_EQ(app.ui.chosenRow(e.itemCategoryList), press.row) << "key " << press.key;
        EXPECT_FALSE(rows(e.itemList).isEmpty()) << "key " << press.key;
    }
    app.ui.clearList(e.itemList);
    QTest::keyClick(categories, Qt::Key_Up);
    EXPECT_EQ(app.ui.chosenRow(e.itemCategoryList), categories->count() - 1);
    EXPECT_FALSE(rows(e.itemList).isEmpty());
}

// The race drop-down opens on its row: with no race chosen no row is marked and the first Down
// takes the first race; with a race chosen, that race's row is marked.
TEST_F(KeyboardTest, ADropDownListOpensOnItsRow) {
    click(mainWindowControls.stepOneButton);
    shown(tapestryWindow);
    auto* races = qobject_cast<QComboBox*>(front.widget(tapestryControls.raceList));
    ASSERT_NE(races, nullptr);
    ASSERT_EQ(app.ui.chosenRow(tapestryControls.raceList), 0);
    races->setFocus(Qt::TabFocusReason);
    races->showPopup();
    QAbstractItemView* view = races->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    EXPECT_FALSE(view->currentIndex().isValid()) << "row " << view->currentIndex().row() << " marked";
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(app.ui.chosenRow(tapestryControls.raceList), 1);
    EXPECT_EQ(races->currentText().toStdString(), app.ui.rowText(tapestryControls.raceList, 1));

    app.ui.userChoose(tapestryControls.raceList, 3);
    races->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    EXPECT_EQ(view->currentIndex().row(), 2);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(app.ui.chosenRow(tapestryControls.raceList), 4);
}

// Every menu of a menu bar has an access key, and the Alt chord of one opens it; an Alt chord
// types nothing into an edit, whether a menu takes it or not.
TEST_F(KeyboardTest, EveryMenuHasAnAccessKeyAndAltNeverTypesIntoAnEdit) {
    for (tk::Id id = 1; app.ui.exists(id); ++id) {
        const tk::Control& c = app.ui.control(id);
        if (c.kind != tk::Kind::Menu || app.ui.control(c.parent).kind != tk::Kind::Window) continue;
        const auto mark = c.text.find('&');
        EXPECT_TRUE(mark != std::string::npos && mark + 1 < c.text.size() && c.text[mark + 1] != '&')
            << c.name << " \"" << c.text << "\"";
    }
    app.ui.openWindow(characterPreviewWindow);
    qt::WindowWidget* preview = shown(characterPreviewWindow);
    QMenu* menu = front.menu(characterPreviewControls.characterMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(preview->menuBar()->actions().value(0)->text(), QStringLiteral("&Character"));
    auto* name = qobject_cast<QLineEdit*>(front.widget(characterPreviewControls.nameBox));
    ASSERT_NE(name, nullptr);
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Garrick"));
    ASSERT_EQ(name->text(), QStringLiteral("Garrick"));
    QTest::keyClick(name, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << "Alt+C opens the Character menu";
    menu->hide();
    EXPECT_EQ(name->text(), QStringLiteral("Garrick"));
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClick(name, Qt::Key_X, Qt::AltModifier);  // no menu's
    EXPECT_EQ(name->text(), QStringLiteral("Garrick"));
    EXPECT_EQ(app.ui.text(characterPreviewControls.nameBox), "Garrick");
}

// The main window's close box and every key that types a character on the focused EXIT button
// ask "Exit Program?" as File > Exit does; Cancel keeps the program and the character.
TEST_F(KeyboardTest, EveryWayOutAsksBeforeTheCharacterIsLost) {
    qt::WindowWidget* main = shown(mainWindow);
    app.ch.identity.characterName = "Garrick";
    auto* exit = qobject_cast<QPushButton*>(front.widget(mainWindowControls.exitButton));
    ASSERT_NE(exit, nullptr);
    struct Way {
        const char* what;
        Qt::Key key;  // Qt::Key_unknown: the close box
    };
    const Way ways[] = {{"the close box", Qt::Key_unknown}, {"a", Qt::Key_A},          {"q", Qt::Key_Q},
                        {"Space", Qt::Key_Space},           {"Enter", Qt::Key_Return}, {"1", Qt::Key_1}};
    for (const Way& way : ways) {
        platform.messages.clear();
        platform.messageAnswers.push_back(tk::Answer::Cancel);
        if (way.key == Qt::Key_unknown) {
            main->close();
        } else {
            exit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(exit, way.key);
        }
        ASSERT_EQ(platform.messages.size(), 1u) << way.what;
        EXPECT_EQ(platform.messages[0].title, "Exit Program?") << way.what;
        EXPECT_EQ(platform.messages[0].text, "Exiting will cause loss of current character.\n\nContinue?") << way.what;
        EXPECT_FALSE(app.ui.exited()) << way.what;
        EXPECT_TRUE(main->isVisible()) << way.what;
        EXPECT_TRUE(app.ui.isOpen(mainWindow)) << way.what;
        EXPECT_EQ(app.ch.identity.characterName, "Garrick") << way.what;
    }
    // Keys that type nothing move on or do nothing.
    platform.messages.clear();
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Escape);
    EXPECT_TRUE(platform.messages.empty());
    platform.messageAnswers.push_back(tk::Answer::Ok);
    main->close();
    EXPECT_TRUE(app.ui.exited());
    EXPECT_EQ(app.ui.exitCode(), 0);
}

}  // namespace
}  // namespace qelm::keyboard_test
