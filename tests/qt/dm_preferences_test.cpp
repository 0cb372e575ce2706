// The DM Preferences window through its real widgets: each control that sets a line of
// "prefer.vgf" shows the rule in force (the line's default without a file) and takes no more
// digits than its line allows, and what the DM ticks, chooses and types reaches the file on
// Save, a line each; the rules saved in an earlier run are shown, and kept by a save of one
// changed line, or said to be unreadable when the program may not read them.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "program_widgets.h"
#include "qt/widgets.h"
#include "settings/dm_preferences.h"
#include "settings/dm_restrictions.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "settings/password_lock.h"
#include "shell/main_window.h"
#include "support/failing_device.h"

namespace {

using qelm::dmPreferencesControls;
using qelm::kRestrictionRows;
using qelm::LineControl;

// What "prefer.vgf" in the program's folder holds.
std::string savedFile(const qelm::App& app) {
    std::ifstream in(app.workFolder / qelm::kRestrictionsFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DmPreferencesWidgetsTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    // Opened as the right password opens it: the method list filled, nothing chosen.
    DmPreferencesWidgetsTest() {
        app.ui.openWindow(qelm::mainWindow);
        app.ui.openWindow(qelm::dmPreferencesWindow);
        app.ui.addItem(dmPreferencesControls.methodList, qelm::abilityMethodRows());
        qelm::showRulesInForce(app);
        qelm::qt::WindowWidget* w = front.window(qelm::dmPreferencesWindow);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w));
    }

    template <class W>
    W* shown(std::string_view name) {
        auto* w = qobject_cast<W*>(front.widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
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
                // A lone "0" leaves room for the digit that takes its place.
                EXPECT_EQ(edit->maxLength(), row.digits + (row.defaultValue == 0 ? 1 : 0));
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
                ASSERT_EQ(list->selectedItems().size(), 1);
                EXPECT_EQ(list->row(list->selectedItems().front()) + 1, row.defaultValue);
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
    EXPECT_EQ(savedFile(app), "0\n9876\n987\n3\n987\n98\n9\n98\n");
    EXPECT_TRUE(platform.messages.empty());
}

// A save on a full disk, clicked in the real window, says so and what to do, and writes nothing.
TEST_F(DmPreferencesWidgetsTest, ASaveOnAFullDiskSaysSo) {
    auto full = tk::FailingDevice::failing(tk::FileCall::Write, 1, ENOSPC);
    {
        tk::UsingFileDevice using_(full);
        QTest::mouseClick(shown<QPushButton>(dmPreferencesControls.saveButton), Qt::LeftButton);
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Unable to Save Preferences");
    EXPECT_EQ(platform.messages[0].text,
              "The preferences could not be saved: the disk is full. Please make room on it and try again.");
    EXPECT_FALSE(std::filesystem::exists(app.workFolder / qelm::kRestrictionsFile));
    EXPECT_TRUE(app.ui.isOpen(qelm::dmPreferencesWindow));
}

// The rules a DM saved in an earlier run, one of them a house rule written by hand past what
// the window lets a DM type (a pool of 150 points), opened through the password window's own
// widgets: the window shows each rule, the house rule whole, and the method's row chosen; the
// DM types a new extra gold and saves, and every other line stays as it was.
class DmPreferencesSavedEarlierTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    DmPreferencesSavedEarlierTest()
        : ProgramWidgetsTest([](const std::filesystem::path& work) {
              std::ofstream(work / qelm::kPasswordFile, std::ios::binary) << qelm::hashPassword("oak").value();
              std::ofstream(work / qelm::kRestrictionsFile, std::ios::binary) << "0\n5\n2\n2\n3\n150\n2\n16\n";
          }) {
        app.ui.openWindow(qelm::mainWindow);
    }

    QWidget* exposed(std::string_view window) {
        qelm::qt::WindowWidget* w = front.window(window);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w)) << window;
        return w;
    }

    // Opens the DM Preferences window as the DM does: the menu item, then the password typed
    // into the Enter Password window's edit and its OK clicked.
    void openThroughThePassword() {
        app.ui.userClick("Level2MenuItem_118");
        ASSERT_TRUE(exposed(qelm::passwordEntryWindow));
        auto* password = qobject_cast<QLineEdit*>(front.widget(qelm::passwordEntryControls.passwordBox));
        ASSERT_NE(password, nullptr);
        password->setFocus();
        QTest::keyClicks(password, QStringLiteral("oak"));
        click(qelm::passwordEntryControls.okButton);
        ASSERT_TRUE(app.ui.isOpen(qelm::dmPreferencesWindow));
        ASSERT_TRUE(exposed(qelm::dmPreferencesWindow));
    }
};

TEST_F(DmPreferencesSavedEarlierTest, TheRulesInForceAreShownAndKeptByASaveOfOneLine) {
    ASSERT_NO_FATAL_FAILURE(openThroughThePassword());

    auto edit = [this](std::string_view name) { return qobject_cast<QLineEdit*>(front.widget(name)); };
    const std::pair<std::string_view, const char*> texts[] = {
        {dmPreferencesControls.extraGoldBox, "5"},     {dmPreferencesControls.optionalRaceModifierBox, "2"},
        {dmPreferencesControls.rerollsBox, "3"},       {dmPreferencesControls.pointPoolBox, "150"},
        {dmPreferencesControls.ranksPerSkillBox, "2"}, {dmPreferencesControls.maxScoreBox, "16"},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_NE(edit(name), nullptr) << name;
        EXPECT_EQ(edit(name)->text().toStdString(), text) << name;
    }
    EXPECT_FALSE(edit(dmPreferencesControls.pointPoolBox)->isEnabled());  // "Disable High Dice Methods"
    EXPECT_FALSE(qobject_cast<QCheckBox*>(front.widget(dmPreferencesControls.optionalRacesCheck))->isChecked());
    auto* methods = qobject_cast<QListWidget*>(front.widget(dmPreferencesControls.methodList));
    ASSERT_EQ(methods->selectedItems().size(), 1);
    EXPECT_EQ(methods->selectedItems().front()->text(), "Disable High Dice Methods");

    QLineEdit* gold = edit(dmPreferencesControls.extraGoldBox);
    gold->setFocus();
    gold->selectAll();
    QTest::keyClicks(gold, QStringLiteral("10"));
    click(dmPreferencesControls.saveButton);
    EXPECT_EQ(savedFile(app), "0\n10\n2\n2\n3\n150\n2\n16\n");
    EXPECT_TRUE(platform.messages.empty());
}

// Preferences saved in a "prefer.vgf" the program may not read (its mode, or something that is
// no file in its place), opened through the password window's own widgets: the window says so
// and why as it opens, before the DM can save over them, and its widgets show the built-in
// values.
TEST_F(DmPreferencesSavedEarlierTest, PreferencesThatCannotBeReadAreSaidSo) {
    const std::filesystem::path file = app.workFolder / qelm::kRestrictionsFile;
    struct Case {
        const char* what;
        std::function<void()> make;
        bool byItsMode;  // root reads a file whatever its mode (the headless test leaves root for it)
        const char* why;
    };
    const Case cases[] = {
        {"a file the program may not read", [&] { std::filesystem::permissions(file, std::filesystem::perms::none); },
         true, "the file's permissions do not let the program read \"prefer.vgf\""},
        {"a folder",
         [&] {
             std::filesystem::remove_all(file);
             std::filesystem::create_directories(file / "rules");
         },
         false, "\"prefer.vgf\" is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.byItsMode && ::geteuid() == 0) continue;
        c.make();
        platform.messages.clear();
        ASSERT_NO_FATAL_FAILURE(openThroughThePassword());

        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages.front().title, "Unable to Read Preferences");
        EXPECT_EQ(platform.messages.front().text, std::string("The saved preferences could not be read: ") + c.why +
                                                      ". The window shows the built-in values, not the saved "
                                                      "preferences.");
        for (const qelm::RestrictionLine& row : kRestrictionRows) {
            if (row.kind != LineControl::Edit) continue;
            auto* edit = qobject_cast<QLineEdit*>(front.widget(row.control));
            ASSERT_NE(edit, nullptr) << row.control;
            EXPECT_EQ(edit->text().toStdString(), std::to_string(row.defaultValue)) << row.control;
        }
        EXPECT_TRUE(qobject_cast<QCheckBox*>(front.widget(dmPreferencesControls.optionalRacesCheck))->isChecked());
        click(dmPreferencesControls.exitButton);
    }
}

// The password windows driven through their real widgets: a window opened by its menu item,
// a text typed into its edit with the edit's keys, its button clicked.
class PasswordWindowsTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    template <class Prepare>
    explicit PasswordWindowsTest(Prepare&& beforeStart) : ProgramWidgetsTest(std::forward<Prepare>(beforeStart)) {
        app.ui.openWindow(qelm::mainWindow);
    }

    // Opens a window by its menu item and types `text` into its edit with the edit's keys,
    // then clicks its button; gives the last message's title, or "" when none was shown.
    std::string typeAndClick(std::string_view item, std::string_view window, std::string_view box,
                             std::string_view button, const QString& text) {
        platform.messages.clear();
        app.ui.userClick(item);
        qelm::qt::WindowWidget* w = front.window(window);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w)) << window;
        auto* edit = qobject_cast<QLineEdit*>(front.widget(box));
        EXPECT_NE(edit, nullptr) << box;
        if (edit == nullptr) return "<no edit>";
        EXPECT_TRUE(edit->isEnabled()) << box;
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        click(button);
        return platform.messages.empty() ? "" : platform.messages.back().title;
    }
    std::string validate(const QString& text) {
        return typeAndClick(qelm::mainWindowControls.changePasswordItem, qelm::passwordChangeWindow,
                            qelm::passwordChangeControls.oldPasswordBox, qelm::passwordChangeControls.validateButton,
                            text);
    }
    std::string keep(const QString& text) {
        return typeAndClick(qelm::mainWindowControls.changePasswordItem, qelm::passwordChangeWindow,
                            qelm::passwordChangeControls.newPasswordBox,
                            qelm::passwordChangeControls.keepPasswordButton, text);
    }
    std::string enter(const QString& text) {
        return typeAndClick(qelm::mainWindowControls.dmPreferencesItem, qelm::passwordEntryWindow,
                            qelm::passwordEntryControls.passwordBox, qelm::passwordEntryControls.okButton, text);
    }
};

// The first password, "Dragon", typed into the change window's masked box, which keeps letters
// in lower case: the same keys in the Enter Password window open the preferences, and the
// change window validates them; another password is refused.
class FirstPasswordTest : public PasswordWindowsTest {
protected:
    FirstPasswordTest() : PasswordWindowsTest([](const std::filesystem::path&) {}) {}
};

TEST_F(FirstPasswordTest, APasswordKeptWithACapitalIsTakenTypedAsItWasKept) {
    EXPECT_EQ(keep(QStringLiteral("Dragon")), "");
    EXPECT_FALSE(app.ui.isOpen(qelm::passwordChangeWindow));
    EXPECT_EQ(validate(QStringLiteral("Dragon")), "Password Correct");
    app.ui.closeWindow(qelm::passwordChangeWindow);
    EXPECT_EQ(enter(QStringLiteral("Dragoon")), "Password Incorrect");
    EXPECT_FALSE(app.ui.isOpen(qelm::dmPreferencesWindow));
    EXPECT_EQ(enter(QStringLiteral("Dragon")), "");
    EXPECT_TRUE(app.ui.isOpen(qelm::dmPreferencesWindow));
    EXPECT_EQ(qobject_cast<QLineEdit*>(front.widget(qelm::passwordEntryControls.passwordBox))->text(),
              QStringLiteral("Dragon"));
}

// The password typed into the real widgets of both password windows, "Validate" of the change
// window and OK of the Enter Password window, over a "pref.vgf" an editor left a blank and a
// line end after: the right password is taken. Over one the program cannot check (a hash made
// with other settings, a hash cut short), both windows say so, and how to set the password back
// to none, never "Password Incorrect"; over another user's, whose file it is too.
class DamagedPasswordFileTest : public PasswordWindowsTest {
protected:
    DamagedPasswordFileTest()
        : PasswordWindowsTest([](const std::filesystem::path& work) {
              std::ofstream(work / qelm::kPasswordFile, std::ios::binary) << qelm::hashPassword("oak").value() << " \n";
          }) {}
};

TEST_F(DamagedPasswordFileTest, TheRightPasswordIsTakenOrTheFileIsSaidToBeTheCause) {
    EXPECT_EQ(validate(QStringLiteral("oak")), "Password Correct");
    EXPECT_EQ(enter(QStringLiteral("oak")), "");
    EXPECT_TRUE(app.ui.isOpen(qelm::dmPreferencesWindow));
    click(dmPreferencesControls.exitButton);
    app.ui.closeWindow(qelm::passwordEntryWindow);

    const std::string hash = qelm::hashPassword("oak").value();
    const std::string tail = hash.substr(qelm::storedHashPrefix().size());
    const std::pair<std::string, std::string> damaged[] = {
        {"$argon2id$v=19$m=65536,t=3,p=1$" + tail,
         "the hash in \"pref.vgf\" was made with other settings than the program's own"},
        {hash.substr(0, hash.size() - 4), "\"pref.vgf\" holds no password hash the program understands"},
    };
    for (const auto& [file, why] : damaged) {
        SCOPED_TRACE(file);
        std::ofstream(app.workFolder / qelm::kPasswordFile, std::ios::binary) << file;
        qelm::lockPasswordChange(app);  // as the next start finds it
        const std::string told = "The password cannot be checked: " + why +
                                 ". Removing \"pref.vgf\" from the working folder sets the password back to none, "
                                 "and \"Change Password\" can then set a new one.";
        for (const bool atEntry : {false, true}) {
            EXPECT_EQ(atEntry ? enter(QStringLiteral("oak")) : validate(QStringLiteral("oak")),
                      "Unable to Check Password");
            ASSERT_FALSE(platform.messages.empty());
            EXPECT_EQ(platform.messages.back().text, told);
        }
        EXPECT_FALSE(app.ui.isOpen(qelm::dmPreferencesWindow));
        EXPECT_FALSE(qobject_cast<QLineEdit*>(front.widget(qelm::passwordChangeControls.newPasswordBox))->isEnabled());
    }
    // Another user's, as a folder others may write in lets them leave it: whose it is is said
    // too (the administrator running the test may remove it, and is told so).
    if (::geteuid() != 0) return;
    const std::filesystem::path file = app.workFolder / qelm::kPasswordFile;
    std::ofstream(file, std::ios::binary) << hash.substr(0, hash.size() - 4);
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    const passwd* other = ::getpwuid(65534);
    const std::string name = other != nullptr ? other->pw_name : "65534";
    qelm::lockPasswordChange(app);
    EXPECT_EQ(validate(QStringLiteral("oak")), "Unable to Check Password");
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text,
              "The password cannot be checked: \"pref.vgf\" holds no password hash the program understands "
              "(\"pref.vgf\" is the file of the user " +
                  name +
                  "). Removing \"pref.vgf\" from the working folder sets the password back to none, and \"Change "
                  "Password\" can then set a new one.");
}

// A program started before the first password, its change window opened and left unlocked:
// when another copy of the program sets a password meanwhile, "Keep Password" clicked in the
// real window asks for that password first, and keeps the new one only once it is typed.
class PasswordSetElsewhereTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    PasswordSetElsewhereTest() { app.ui.openWindow(qelm::mainWindow); }

    QLineEdit* edit(std::string_view name) { return qobject_cast<QLineEdit*>(front.widget(name)); }
    // Types `text` into an enabled edit with its keys, then clicks `button`; gives the last
    // message's title, or "" when none was shown.
    std::string typeAndClick(std::string_view box, std::string_view button, const QString& text) {
        platform.messages.clear();
        QLineEdit* e = edit(box);
        EXPECT_TRUE(e && e->isEnabled()) << box;
        if (e == nullptr || !e->isEnabled()) return "<no edit>";
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, text);
        click(button);
        return platform.messages.empty() ? "" : platform.messages.back().title;
    }
    bool storedIs(std::string_view password) const {
        return qelm::passwordMatches(qelm::readStoredPassword(app).hash, password);
    }
};

TEST_F(PasswordSetElsewhereTest, APasswordSetByAnotherCopyIsAskedForBeforeANewOneIsKept) {
    app.ui.userClick(qelm::mainWindowControls.changePasswordItem);
    qelm::qt::WindowWidget* w = front.window(qelm::passwordChangeWindow);
    ASSERT_TRUE(w && QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(edit(qelm::passwordChangeControls.newPasswordBox)->isEnabled());

    {  // another copy of the program, in the same folder
        tk::HeadlessPlatform elsewhere;
        qelm::App other(elsewhere, app.workFolder);
        ASSERT_TRUE(qelm::storePassword(other, "dragon"));
    }
    EXPECT_EQ(typeAndClick(qelm::passwordChangeControls.newPasswordBox, qelm::passwordChangeControls.keepPasswordButton,
                           QStringLiteral("wyrm")),
              "Old Password Needed");
    EXPECT_TRUE(storedIs("dragon"));
    EXPECT_FALSE(edit(qelm::passwordChangeControls.newPasswordBox)->isEnabled());
    EXPECT_TRUE(edit(qelm::passwordChangeControls.oldPasswordBox)->isEnabled());
    EXPECT_TRUE(app.ui.isOpen(qelm::passwordChangeWindow));

    EXPECT_EQ(typeAndClick(qelm::passwordChangeControls.oldPasswordBox, qelm::passwordChangeControls.validateButton,
                           QStringLiteral("dragon")),
              "Password Correct");
    EXPECT_EQ(typeAndClick(qelm::passwordChangeControls.newPasswordBox, qelm::passwordChangeControls.keepPasswordButton,
                           QStringLiteral("wyrm")),
              "");
    EXPECT_TRUE(storedIs("wyrm"));
    EXPECT_FALSE(app.ui.isOpen(qelm::passwordChangeWindow));
}

// Another copy keeps its password while this one's "Keep Password", clicked in the real window,
// computes its own (after its first look at "pref.vgf", before it replaces the file): this one
// looks again just before it would replace the file, keeps nothing and asks for the other's
// password, never closing the window as if its own were kept.
TEST_F(PasswordSetElsewhereTest, APasswordKeptByAnotherCopyWhileThisOneKeepsIsAskedFor) {
    app.ui.userClick(qelm::mainWindowControls.changePasswordItem);
    qelm::qt::WindowWidget* w = front.window(qelm::passwordChangeWindow);
    ASSERT_TRUE(w && QTest::qWaitForWindowExposed(w));
    struct OtherCopyKeepsFirst : tk::FileDevice {
        std::filesystem::path folder;
        bool kept = false;
        int before(tk::FileCall) override {
            if (!kept) {
                kept = true;
                tk::setFileDevice(nullptr);
                tk::HeadlessPlatform elsewhere;
                qelm::App other(elsewhere, folder);
                EXPECT_TRUE(qelm::storePassword(other, "dragon"));
                tk::setFileDevice(this);
            }
            return 0;
        }
    } device;
    device.folder = app.workFolder;
    {
        tk::UsingFileDevice using_(device);
        EXPECT_EQ(typeAndClick(qelm::passwordChangeControls.newPasswordBox,
                               qelm::passwordChangeControls.keepPasswordButton, QStringLiteral("wyrm")),
                  "Old Password Needed");
    }
    EXPECT_TRUE(device.kept);
    EXPECT_TRUE(storedIs("dragon"));
    EXPECT_TRUE(app.ui.isOpen(qelm::passwordChangeWindow));
    EXPECT_TRUE(edit(qelm::passwordChangeControls.oldPasswordBox)->isEnabled());
}

}  // namespace
