#pragma once
// The whole program, started headless in a fresh folder and mirrored by the Qt front end: the
// fixture of the tests that drive its real widgets.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/app.h"
#include "qt/front_end.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"

namespace qelm::qt_test {

// How long a test waits for the window manager or the X server before it calls them hung: for a
// window to be framed, moved, resized, painted on the screen or made active, a key to arrive.
// They answer in milliseconds on a quiet machine and in seconds on a loaded one (a wait of five
// seconds failed beside builds at a load of 25); every wait ends as soon as what it waits for
// has come, so only a window manager, server or program that never answers waits this long.
inline constexpr int kWindowManagerHangMs = 120'000;

class ProgramWidgetsTest : public ::testing::Test {
protected:
    // `beforeStart` prepares the folder before the program reads it. (The folder is named first
    // among the initialisers, as it comes first among the members: clang otherwise takes it for
    // unset in this constructor template.)
    template <class Prepare>
    explicit ProgramWidgetsTest(Prepare&& beforeStart)
        : folder(), app(platform, std::filesystem::path(folder.path().toStdString())), front(app.ui) {
        beforeStart(app.workFolder);
        startProgram(app);
    }
    ProgramWidgetsTest() : ProgramWidgetsTest([](const std::filesystem::path&) {}) {}

    // A mouse click on an enabled push button.
    void click(std::string_view button) {
        auto* b = qobject_cast<QPushButton*>(front.widget(button));
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // A mouse click on row `row` (from 1) of a list.
    void choose(std::string_view list, int row) {
        auto* l = qobject_cast<QListWidget*>(front.widget(list));
        ASSERT_NE(l, nullptr) << list;
        ASSERT_LT(row - 1, l->count()) << list;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row - 1)).center());
    }
    // The text a label shows.
    std::string label(std::string_view name) {
        auto* l = qobject_cast<QLabel*>(front.widget(name));
        return l ? l->text().toStdString() : "<no label " + std::string(name) + ">";
    }
    // The rows a list shows.
    QStringList rows(std::string_view list) {
        QStringList out;
        auto* l = qobject_cast<QListWidget*>(front.widget(list));
        for (int k = 0; l && k < l->count(); ++k) out << l->item(k)->text();
        return out;
    }

    QTemporaryDir folder;
    tk::HeadlessPlatform platform;
    App app;
    qt::FrontEnd front;
};

}  // namespace qelm::qt_test
