/*
 * Checks what starting the program leaves behind, in memory and on disk. The fixture tests start
 * an app on a headless platform and read the built windows and controls back by name, comparing
 * them with the catalogue and with fixed captions, sizes, colours and fonts. The folder test works
 * with real processes: forked children are killed while they write, then the parent starts an app
 * on the same folder and compares what is left. Its steps depend on their order, since the start
 * can only recover from what the dead children left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "files/files.h"
#include "levelup/levelup.h"
#include "levelup/worksheet_controls.h"
#include "settings/password_entry.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "test_folder.h"

namespace {

// Googletest builds a new fixture for each test, so the tests share no app state. The start is
// done in the constructor, but the main window is not run, so a test sees the windows as they
// stand before the program opens one.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() : app(platform, std::filesystem::temp_directory_path()) { qelm::startProgram(app); }
    // Must stay declared before app: members are built in declaration order, and app is
    // constructed with platform.
    tk::HeadlessPlatform platform;
    qelm::App app;
};

TEST_F(StartupTest, BuildsTheWholeCatalogueHiddenWithoutRunningAHandler) {
    const auto& windows = app.ui.windows();
    std::vector<std::string_view> built, catalogued;
    for (tk::Id w : windows) built.push_back(app.ui.control(w).name);
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) catalogued.push_back(entry.window.name);
    // Comparing whole lists in order catches a missing, extra, repeated or misplaced window at
    // once.
    ASSERT_EQ(built, catalogued) << "every window of the catalogue, in its order";
    for (tk::Id w : windows) EXPECT_FALSE(app.ui.isOpen(w)) << app.ui.control(w).name;
    EXPECT_EQ(app.ui.handlersRun(), 0);
    EXPECT_TRUE(platform.messages.empty());
    // Only now may a window open. The loop below skips the main window and expects the others to
    // be still hidden.
    app.ui.runMainWindow(qelm::mainWindow);
    EXPECT_TRUE(app.ui.isOpen(qelm::mainWindow));
    for (tk::Id w : windows) {
        if (w == app.ui.mainWindow()) continue;
        EXPECT_FALSE(app.ui.isOpen(w));
    }
}

TEST_F(StartupTest, WindowsTakeTheirCaptionSizePositionStyleAndColour) {
    const auto& main = app.ui.control(qelm::mainWindow);
    EXPECT_EQ(main.text, "Vuvidired Ozuvuva");
    EXPECT_EQ(main.width, 633);
    EXPECT_EQ(main.height, 498);
    EXPECT_EQ(main.x, tk::kDefaultPosition);
    EXPECT_EQ(main.background, tk::rgb(83, 123, 172));
    const auto& entry = app.ui.control(qelm::passwordEntryWindow);
    EXPECT_EQ(entry.x, 275);
    EXPECT_EQ(entry.y, 275);
    EXPECT_EQ(app.ui.control(qelm::helpWindow).background, tk::rgb(0, 128, 192));
    EXPECT_EQ(app.ui.control(qelm::advancementWorksheetWindow).background, tk::rgb(157, 152, 142));
    // Gathered over the whole catalogue, so a window that wrongly gains the style fails the test
    // just as one that loses it does.
    std::set<std::string_view> noClose;
    for (tk::Id w : app.ui.windows())
        if (app.ui.control(w).classStyle & tk::style::CS_NOCLOSE) noClose.insert(app.ui.control(w).name);
    EXPECT_EQ(noClose, (std::set<std::string_view>{qelm::advancementWorksheetWindow, qelm::abilityIncreaseWindow}));
    EXPECT_TRUE(app.ui.control(qelm::abilityIncreaseWindow).exStyle & tk::style::WS_EX_DLGMODALFRAME);
}

TEST_F(StartupTest, MainWindowControlsCarryTheirFontsColoursAndHint) {
    const auto& stepOne = app.ui.control(qelm::mainWindowControls.stepOneButton);
    EXPECT_EQ(stepOne.hint, "To create a character start by clicking here.");
    // An assertion that stops the test, because the next line dereferences the font.
    ASSERT_TRUE(stepOne.font);
    EXPECT_EQ(*stepOne.font, (tk::Font{"Cataneo BT", 10, 0}));
    EXPECT_FALSE(stepOne.background);
    EXPECT_EQ(app.ui.control(qelm::mainWindowControls.exitButton).text, "EXIT ");
    EXPECT_TRUE(app.ui.control(qelm::mainWindowControls.exitButton).hint.empty());
    const auto& picture = app.ui.control(qelm::mainWindowControls.trademarkText);
    EXPECT_TRUE(picture.bitmapLoaded);
    EXPECT_FALSE(picture.font);  // keeps the toolkit's default control font
    EXPECT_FALSE(app.ui.isEnabled(qelm::mainWindowControls.deleteCharacterFilesItem));
    // Every row of its layout, the menus and their items among them, and nothing else.
    const auto& main = app.ui.control(qelm::mainWindow);
    int count = 0;
    // A std::function rather than an auto lambda, because the body calls itself by name. It counts
    // descendants and not the starting window: a menu holding two items adds 3.
    std::function<void(tk::Id)> walk = [&](tk::Id id) {
        for (tk::Id child : app.ui.control(id).children) {
            ++count;
            walk(child);
        }
    };
    walk(main.id);
    EXPECT_EQ(count, static_cast<int>(qelm::mainWindowModule().controls.size()));
}

// A program killed half way through replacing a sheet, and the temporaries and print copies
// of programs that are gone: the next start puts the old sheet back whole and removes the rest.
TEST(StartupFolders, AStartPutsBackAnInterruptedSheetAndRemovesWhatTheDeadLeft) {
    namespace fs = std::filesystem;
    // A folder of the test's own, since the final check compares its entire contents.
    const qelm::testing::TestFolder own{"startup"};
    const fs::path folder = own.path(), characters = folder / "characters";
    fs::create_directories(characters);
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    // The old text goes to disk, while pages only holds the new text for the child to write. Each
    // temporary stream closes at the end of its statement, so the old pages are complete before
    // the fork.
    std::vector<std::pair<fs::path, std::string>> pages;
    for (const char* k : {"1", "2", "3"}) {
        std::ofstream(characters / ("Bob1page" + std::string(k) + ".txt")) << "old page " << k;
        pages.emplace_back(characters / ("Bob1page" + std::string(k) + ".txt"), std::string("new page ") + k);
    }
    // Killed after the third rename: page 1 new, page 2 put aside, page 3 old.
    struct KillAfterThirdRename : tk::FileDevice {
        int renames = 0;
        void after(tk::FileCall call) override {
            // Other file calls leave the count alone, as the left side of the && fails first. The
            // third rename has already taken effect when the kill comes, which is why page 2 is
            // missing below.
            if (call == tk::FileCall::Rename && ++renames == 3) ::kill(::getpid(), SIGKILL);
        }
    };
    // The child works on a copy of this process, so neither the device it installs nor its death
    // touches the test runner.
    const pid_t writer = ::fork();
    if (writer == 0) {
        KillAfterThirdRename device;
        tk::setFileDevice(&device);
        tk::writeTextFiles(pages);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    // Had the child finished all its renames, it would have left through _exit with status 0 and
    // the test would stop here, with no interrupted sheet to recover.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(read(characters / "Bob1page1.txt"), "new page 1");  // the mix the kill left
    ASSERT_FALSE(fs::exists(characters / "Bob1page2.txt"));
    // The writer has been waited for, so its process id stands for a program that is gone.
    const std::string dead = std::to_string(writer);
    std::ofstream(folder / (".qelm" + dead + "-1.tmp")) << "stale";
    // Named like a print copy but written by no print, so it has to survive the start.
    std::ofstream(characters / "Bob1copy4.txt") << "a file of the player's";
    const pid_t printer = ::fork();  // killed with its print copies on disk
    if (printer == 0) {
        // SIGKILL lets no destructor run, so the copy written here stays on disk.
        tk::ScratchFiles copies;
        copies.write({{characters / "Bob1copy1.txt", "a print's copy"}});
        ::kill(::getpid(), SIGKILL);
    }
    ::waitpid(printer, &status, 0);
    // Proves the copy was there before the start, so that its absence afterwards means something.
    ASSERT_TRUE(fs::exists(characters / "Bob1copy1.txt"));

    tk::HeadlessPlatform platform;
    qelm::App app(platform, folder);
    qelm::startProgram(app);
    for (const char* k : {"1", "2", "3"})
        EXPECT_EQ(read(characters / ("Bob1page" + std::string(k) + ".txt")), std::string("old page ") + k);
    // The exact set, folders included, shows both that the leftovers are gone and that nothing of
    // the player's went with them.
    std::set<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        left.insert(e.path().lexically_relative(folder).string());
    EXPECT_EQ(left, (std::set<std::string>{"characters", "characters/Bob1copy4.txt", "characters/Bob1page1.txt",
                                           "characters/Bob1page2.txt", "characters/Bob1page3.txt"}));
}

}  // namespace
