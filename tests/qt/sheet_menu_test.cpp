// The Character Preview's sheet commands through the real widgets: a name typed into the
// name box and the "Character" menu's actions.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/app.h"
#include "qt/front_end.h"

#include "app/layout.h"
#include "program_widgets.h"
#include "random/generator_window.h"
#include "sheet/preview_window.h"
#include "shell/main_window.h"
#include "support/failing_device.h"

namespace {

namespace fs = std::filesystem;
using qelm::qt::FrontEnd;

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SheetMenuTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    SheetMenuTest() : ProgramWidgetsTest([](const fs::path& work) { fs::create_directory(work / "characters"); }) {
        app.ui.openWindow(qelm::mainWindow);
        app.ui.openWindow(qelm::characterPreviewWindow);
    }
    fs::path characters() const { return fs::path(folder.path().toStdString()) / "characters"; }

    // The player's name typed with keys into the preview's emptied name box.
    void typeName(const char* typed) {
        auto* name = qobject_cast<QLineEdit*>(front.widget(qelm::characterPreviewControls.nameBox));
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, typed);
    }

    // Chooses the item of the preview's "Character" menu that carries `caption`.
    void choose(const QString& caption) {
        QMenu* menu = front.menu(qelm::characterPreviewControls.characterMenu);
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() != caption) continue;
            action->trigger();
            return;
        }
        FAIL() << caption.toStdString();
    }
};

TEST_F(SheetMenuTest, TypedNameIsKeptButItsFileNameIsSafe) {
    typeName("../a*b");
    EXPECT_EQ(app.ch.identity.characterName, "../a*b");
    choose("Format Character Sheet");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Character Sheet Formatted!");
    const auto page1 = readFile(characters() / "___a_b1page1.txt");
    ASSERT_TRUE(page1);
    EXPECT_TRUE(page1->starts_with("NAME: ../a*b     RACE:"));
    EXPECT_EQ(app.ch.identity.characterName, "../a*b");
    EXPECT_EQ(qobject_cast<QLineEdit*>(front.widget(qelm::characterPreviewControls.nameBox))->text(), "../a*b");
}

// The start name is 14 blanks. Filled by Step Five or by the generator's "Character Preview",
// both clicked, the name box shows it empty: a click anywhere in the box (at its right end,
// where the caret stood after the blanks) and the keys typed there make the whole name, which
// the sheet carries.
TEST_F(SheetMenuTest, ANameTypedIntoTheEmptyBoxIsTheWholeName) {
    auto* name = qobject_cast<QLineEdit*>(front.widget(qelm::characterPreviewControls.nameBox));
    ASSERT_NE(name, nullptr);
    struct Road {
        const char* what;
        std::string_view window, button;
    };
    const Road roads[] = {{"Step Five", qelm::mainWindow, qelm::mainWindowControls.stepFiveButton},
                          {"Generate!'s preview", qelm::randomGeneratorWindow, qelm::generatorControls.previewButton}};
    for (const Road& road : roads) {
        app.ch.identity.characterName = "              ";
        app.ch.progress.stepFourDone = 1;
        app.ui.openWindow(road.window);
        app.ui.setEnable(road.button, true);
        click(road.button);
        ASSERT_TRUE(app.ui.isOpen(qelm::characterPreviewWindow)) << road.what;
        EXPECT_EQ(name->text().toStdString(), "") << road.what;
        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
        QTest::keyClicks(name, "Gerda");
        EXPECT_EQ(app.ch.identity.characterName, "Gerda") << road.what;
        EXPECT_EQ(name->text().toStdString(), "Gerda") << road.what;
        choose("Format Character Sheet");
        const auto page1 = readFile(characters() / "Gerda1page1.txt");
        ASSERT_TRUE(page1) << road.what;
        EXPECT_TRUE(page1->starts_with("NAME: Gerda     RACE:")) << road.what;
        fs::remove_all(characters());
        fs::create_directory(characters());
    }
}

TEST_F(SheetMenuTest, PrintingLeavesTheFormattedSheetAsItWas) {
    typeName("Ann");
    choose("Format Character Sheet");
    const auto page1 = readFile(characters() / "Ann1page1.txt");
    const auto page2 = readFile(characters() / "Ann1page2.txt");
    ASSERT_TRUE(page1);
    ASSERT_TRUE(page2);
    app.ch.gear.goldPieces = 40;  // the print shows the character as it is now

    choose("Print Character Sheet");
    EXPECT_EQ(platform.jobsEnded, 1);
    bool goldPrinted = false;
    for (const auto& line : platform.printed) goldPrinted = goldPrinted || line.text == "Gold Pieces:     40 ";
    EXPECT_TRUE(goldPrinted);
    platform.fontAnswers = {tk::FontChoice{"Courier New", 12, 0}};
    choose("Print Character Using Fonts");
    EXPECT_EQ(platform.jobsEnded, 2);

    EXPECT_EQ(readFile(characters() / "Ann1page1.txt"), page1);
    EXPECT_EQ(readFile(characters() / "Ann1page2.txt"), page2);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(characters())) ++files;
    EXPECT_EQ(files, 2) << "the print pages are gone";
}

// Through the real menu: a Fighter formatted over a Wizard's sheet of the same name leaves no
// page 3; a print leaves a file of the player's at a copy's name alone; and a folder where the
// program keeps its replacement journal is named in the message.
TEST_F(SheetMenuTest, TheSheetsFilesAreOneSavesAndThePlayersAreLeftAlone) {
    typeName("Wiz");
    std::ofstream(characters() / "Wiz1page3.txt") << "a Wizard's spells";
    std::ofstream(characters() / "Wiz1copy1.txt") << "the player's";
    choose("Format Character Sheet");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Format Complete");
    EXPECT_FALSE(fs::exists(characters() / "Wiz1page3.txt"));

    choose("Print Character Sheet");
    EXPECT_EQ(platform.jobsEnded, 1);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(readFile(characters() / "Wiz1copy1.txt"), "the player's");

    fs::create_directory(characters() / ".qelm-replace.journal");
    choose("Format Character Sheet");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].title, "Unable to Write Character Sheet");
    EXPECT_EQ(platform.messages[1].text,
              "The character sheet pages could not be written: there is a folder at "
              "\"characters/.qelm-replace.journal\", where "
              "the program keeps a file of its own while it replaces pages. Please remove it and try again.");
}

// Through the real menu, over what a journal forged in a page of the player's leaves once the
// pages' modes are tightened (a journal of an earlier form, naming two of the player's pages as
// new files, with a page's name too): the format says the replacement cannot be undone and
// names the journal itself to be removed, never its other name, and the two pages stay; so does
// it once that other name is gone.
TEST_F(SheetMenuTest, AForgedJournalIsNamedToBeRemovedAndNeverActs) {
    using namespace std::string_literals;
    const fs::path journal = characters() / ".qelm-replace.journal";
    std::ofstream(characters() / "Bob1page1.txt") << "Bob's page 1";
    std::ofstream(characters() / "Bob1page2.txt") << "Bob's page 2";
    std::ofstream(characters() / "Ann1page3.txt", std::ios::binary)
        << "qelm-replace 1\0Bob1page1.txt\0.qelm9-1.tmp\0.qelm9-2.tmp\0000\0Bob1page2.txt\0.qelm9-3.tmp\0.qelm9-4.tmp\0"s
           "0\0end\0"s;
    fs::permissions(characters() / "Ann1page3.txt", fs::perms(0644));
    fs::create_hard_link(characters() / "Ann1page3.txt", journal);
    typeName("Cid");
    const std::string head =
        "The character sheet pages could not be written. A replacement of character sheet pages "
        "that did not finish cannot be undone: \"characters/.qelm-replace.journal\", the file "
        "that tells how, ";
    const std::string tail =
        " Every file is left as it was found. No old page it names as put aside is there. Remove "
        "\"characters/.qelm-replace.journal\" itself, and nothing acts on it.";
    choose("Format Character Sheet");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Unable to Write Character Sheet");
    EXPECT_EQ(platform.messages[0].text, head +
                                             "has another name too and bears no mark of the program's own "
                                             "replacement, so someone else may have written it through that name." +
                                             tail);
    fs::remove(characters() / "Ann1page3.txt");
    choose("Format Character Sheet");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, head +
                                             "was written by an earlier version of the program or by someone else, "
                                             "which cannot be told apart." +
                                             tail);
    EXPECT_EQ(readFile(characters() / "Bob1page1.txt"), "Bob's page 1");
    EXPECT_EQ(readFile(characters() / "Bob1page2.txt"), "Bob's page 2");
    EXPECT_FALSE(fs::exists(characters() / "Cid1page1.txt"));
}

// A format on a full disk, chosen from the real menu, says so and what to do, and the sheet
// formatted before stays as it was.
TEST_F(SheetMenuTest, AFormatOnAFullDiskSaysSoAndKeepsTheOldSheet) {
    typeName("Ann");
    choose("Format Character Sheet");
    const auto page1 = readFile(characters() / "Ann1page1.txt");
    ASSERT_TRUE(page1);
    app.ch.gear.goldPieces = 40;
    auto full = tk::FailingDevice::failing(tk::FileCall::Write, 2, ENOSPC);
    {
        tk::UsingFileDevice using_(full);
        choose("Format Character Sheet");
    }
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].title, "Unable to Write Character Sheet");
    EXPECT_EQ(platform.messages[1].text,
              "The character sheet pages could not be written: the disk is full. Please make room on it and try "
              "again.");
    EXPECT_EQ(readFile(characters() / "Ann1page1.txt"), page1);
}

}  // namespace
