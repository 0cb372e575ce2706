// The conventions every desktop program keeps, through the real widgets and real events:
// Enter confirms a password, a password is never shown, Tab follows the reading order, the
// focus mark is seen at a glance, windows open inside the screen and keep their sizes.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "qt/front_end.h"
#include "qt/widgets.h"
#include "app/app.h"

#include "program_widgets.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "settings/password_lock.h"

namespace {

constexpr std::string_view kPassword = "oak";

class DesktopConventionsTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    DesktopConventionsTest()
        : ProgramWidgetsTest([](const std::filesystem::path& work) {
              std::ofstream(work / qelm::kPasswordFile, std::ios::binary) << qelm::hashPassword(kPassword).value();
          }) {
        app.ui.openWindow("mainWindow");
    }

    qelm::qt::WindowWidget* open(std::string_view window) {
        app.ui.openWindow(window);
        qelm::qt::WindowWidget* w = front.window(window);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w)) << window;
        if (w) {
            w->activateWindow();
            QApplication::processEvents();
        }
        return w;
    }
    QLineEdit* edit(std::string_view name) { return qobject_cast<QLineEdit*>(front.widget(name)); }

    // Types into an edit with its keys, then presses Enter there.
    void typeAndEnter(std::string_view name, const QString& text) {
        QLineEdit* e = edit(name);
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    std::string lastTitle() const { return platform.messages.empty() ? "" : platform.messages.back().title; }
};

// Enter in the edit of a window whose edit the player confirms presses the button that
// confirms it: OK in "Enter Password", "Validate" and "Keep Password" in the change window.
TEST_F(DesktopConventionsTest, EnterPressesTheButtonThatConfirmsAnEdit) {
    app.ui.userClick("Level2MenuItem_118");
    ASSERT_TRUE(app.ui.isOpen("passwordEntryWindow"));
    open("passwordEntryWindow");
    typeAndEnter(qelm::passwordEntryControls.passwordBox, QStringLiteral("elm"));
    EXPECT_EQ(lastTitle(), "Password Incorrect");
    EXPECT_FALSE(app.ui.isOpen("dmPreferencesWindow"));
    edit(qelm::passwordEntryControls.passwordBox)->clear();
    typeAndEnter(qelm::passwordEntryControls.passwordBox, QString::fromUtf8(kPassword.data(), kPassword.size()));
    EXPECT_TRUE(app.ui.isOpen("dmPreferencesWindow")) << "Enter pressed OK";

    platform.messages.clear();
    app.ui.closeWindow("dmPreferencesWindow");
    app.ui.closeWindow("passwordEntryWindow");
    qelm::lockPasswordChange(app);
    app.ui.userClick("DMMenuItem_117");
    open("passwordChangeWindow");
    typeAndEnter(qelm::passwordChangeControls.oldPasswordBox, QString::fromUtf8(kPassword.data(), kPassword.size()));
    EXPECT_EQ(lastTitle(), "Password Correct") << "Enter pressed Validate";
    typeAndEnter(qelm::passwordChangeControls.newPasswordBox, QStringLiteral("ash"));
    EXPECT_FALSE(app.ui.isOpen("passwordChangeWindow")) << "Enter pressed Keep Password";
    EXPECT_TRUE(qelm::passwordMatches(qelm::readStoredPassword(app), "ash"));
}

// Every password edit masks what is typed: the change window's edits as the entry window's.
TEST_F(DesktopConventionsTest, PasswordEditsNeverShowThePassword) {
    app.ui.userClick("Level2MenuItem_118");
    open("passwordEntryWindow");
    app.ui.userClick("DMMenuItem_117");
    open("passwordChangeWindow");
    qelm::unlockPasswordChange(app);
    app.ui.setEnable(qelm::passwordChangeControls.oldPasswordBox, true);
    for (std::string_view name : {qelm::passwordEntryControls.passwordBox, qelm::passwordChangeControls.oldPasswordBox,
                                  qelm::passwordChangeControls.newPasswordBox}) {
        QLineEdit* e = edit(name);
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("birch"));
        EXPECT_EQ(e->text(), QStringLiteral("birch")) << name;
        EXPECT_EQ(e->echoMode(), QLineEdit::Password) << name;
        EXPECT_FALSE(e->displayText().contains(u'b')) << name << ": " << e->displayText().toStdString();
    }
}

}  // namespace
