// The DM Preferences window through its real widgets: each control that sets a line of
// "prefer.vgf" shows the line's default and takes no more digits than its line allows, and
// what the DM ticks, chooses and types reaches the file on Save, a line each.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "program_widgets.h"
#include "qt/widgets.h"
#include "settings/dm_preferences.h"
#include "settings/dm_restrictions.h"

namespace {

using qelm::dmPreferencesControls;
using qelm::kRestrictionRows;
using qelm::LineControl;

class DmPreferencesWidgetsTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    // Opened as the right password opens it: the method list filled, nothing chosen.
    DmPreferencesWidgetsTest() {
        app.ui.openWindow(qelm::mainWindow);
        app.ui.openWindow(qelm::dmPreferencesWindow);
        app.ui.addItem(dmPreferencesControls.methodList, qelm::abilityMethodRows());
        qelm::qt::WindowWidget* w = front.window(qelm::dmPreferencesWindow);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w));
    }

    template <class W>
    W* shown(std::string_view name) {
        auto* w = qobject_cast<W*>(front.widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::string savedFile() const {
        std::ifstream in(app.workFolder / qelm::kRestrictionsFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DmPreferencesWidgetsTest, EachLinesControlShowsItsDefaultAndTakesItsDigits) {
    for (const qelm::RestrictionLine& row : kRestrictionRows) {
        SCOPED_TRACE(std::string(row.control));
        switch (row.kind) {
            case LineControl::Edit: {
                QLineEdit* edit = shown<QLineEdit>(row.control);
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(edit->text().toStdString(), std::to_string(row.defaultValue));
                EXPECT_EQ(edit->maxLength(), row.digits);
                break;
            }
            case LineControl::Check: {
                QCheckBox* check = shown<QCheckBox>(row.control);
                ASSERT_NE(check, nullptr);
                EXPECT_EQ(check->isChecked(), row.defaultValue == 1);
                break;
            }
            case LineControl::ListRow: {
                QListWidget* list = shown<QListWidget>(row.control);
                ASSERT_NE(list, nullptr);
                EXPECT_TRUE(list->selectedItems().isEmpty());
                break;
            }
        }
    }
}

// The DM unticks the box, clicks "Allow Point Allocation Method" (which enables the pool) and
// types nine digits into every edit, each keeping only the digits its line allows; Save writes
// what the window shows.
TEST_F(DmPreferencesWidgetsTest, WhatTheDmSetsIsSavedALineEach) {
    for (const qelm::RestrictionLine& row : kRestrictionRows) {
        SCOPED_TRACE(std::string(row.control));
        switch (row.kind) {
            case LineControl::Check: QTest::mouseClick(shown<QCheckBox>(row.control), Qt::LeftButton); break;
            case LineControl::ListRow: {
                QListWidget* list = shown<QListWidget>(row.control);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
                break;
            }
            case LineControl::Edit: {
                QLineEdit* edit = shown<QLineEdit>(row.control);
                ASSERT_TRUE(edit->isEnabled());
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, QStringLiteral("987654321"));
                EXPECT_EQ(edit->text().size(), row.digits);
                EXPECT_EQ(app.ui.text(row.control), edit->text().toStdString());
                break;
            }
        }
    }
    QTest::mouseClick(shown<QPushButton>(dmPreferencesControls.saveButton), Qt::LeftButton);
    EXPECT_EQ(savedFile(), "0\n9876\n987\n3\n987\n98\n9\n98\n");
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
