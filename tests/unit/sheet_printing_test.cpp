// Printing the character sheet, plainly and in a chosen font: what reaches the printer, in
// which order and where, and what is left on disk afterwards.

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/files.h"

#include "race_class_names.h"
#include "rules/feat_identity.h"
#include "sheet/preview_window.h"
#include "sheet/printing.h"
#include "sheet/sheet_writer.h"
#include "sheet_fixture.h"
#include "shell/main_window.h"
#include "support/failing_device.h"
#include "support/headless_platform.h"

namespace qelm::sheet_test {
namespace {

// Clicks the two print commands of the preview window and checks what the fixture's platform
// recorded: messages, print jobs, pages and every line of text with its place. The platform takes
// its answers to the warning, the printer dialog and the font dialog from queues that a test fills
// beforehand. A print writes its page copies to the characters folder first, then asks for the
// printer and, for the font print, the font; it prints from the copies and removes them. Expected
// text comes from the sheetPage functions, run on the same character. Other tests make single file
// calls fail, put foreign files in the way or run two programs at once, then look at what is left
// in the folder.
class PrintTest : public SheetTest {
protected:
    // The print commands are in this window's menu, so it is open before each test begins.
    PrintTest() { app.ui.openWindow(characterPreviewWindow); }

    // The printed lines of each page, by the order of their drawing.
    std::vector<std::vector<std::string>> printedPages() const {
        // Pages are told apart by position alone: y 60 is the first line of a page. The first
        // recorded line must therefore be at 60, or back() would be called on an empty list. A
        // page that was started but got no line does not appear, so the number can be lower than
        // pagesStarted.
        std::vector<std::vector<std::string>> pages;
        for (const auto& p : platform.printed) {
            if (p.y == 60) pages.emplace_back();
            pages.back().push_back(p.text);
        }
        return pages;
    }
    // What the page text looks like once printed: each line end becomes a blank.
    static std::vector<std::string> asPrinted(const std::string& page) {
        auto out = lines(page);
        // The last line gets its blank only if the page ends with a line end. "a\nb" thus becomes
        // "a " and "b".
        for (std::size_t k = 0; k < out.size(); ++k)
            if (k + 1 < out.size() || page.ends_with('\n')) out[k] += ' ';
        return out;
    }
    // Throws if the folder does not exist, so a test that removes the folder must have it back
    // before calling this.
    bool charactersEmpty() const { return fs::is_empty(characters()); }
    const tk::ShownMessage& onlyMessage() const {
        // ASSERT cannot be used in a function that returns a value. With no message at all, at(0)
        // throws instead of reading past the end.
        EXPECT_EQ(platform.messages.size(), 1u);
        return platform.messages.at(0);
    }
};

// Follows one plain print from the click to the removed files. Starts and ends of pages and of the
// job are counted separately, so a page left open would show.
TEST_F(PrintTest, FighterPrintsTwoPagesLineByLineThenTheFilesGo) {
    finishFighter();
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.stepFiveButton));
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.printJobs, (std::vector<std::string>{"My Job, Copy "}));
    EXPECT_EQ(platform.pagesStarted, 2);
    EXPECT_EQ(platform.pagesEnded, 2);
    EXPECT_EQ(platform.jobsEnded, 1);
    EXPECT_FALSE(platform.printerChosen);  // released

    const auto pages = printedPages();
    ASSERT_EQ(pages.size(), 2u);
    // The expected text is made after the print from the current character, so this also needs the
    // print to leave that character's sheet unchanged.
    EXPECT_EQ(pages[0], asPrinted(sheetPage1(app.session, app.ch, kPlainSheet)));
    EXPECT_EQ(pages[1], asPrinted(sheetPage2(app.session, app.ch, kPlainSheet)));
    EXPECT_EQ(pages[0].front(), "NAME: Brannoc     RACE: Dwarf     CLASS: Fighter     AGE: 45 ");
    EXPECT_EQ(pages[0].back(), "Armor Proficiency (heavy), Power Attack, Weapon Focus, ");  // no line end: as it is
    EXPECT_EQ(pages[1].front(), " ");  // the empty first line prints a blank

    // Every line at x 30, each page from y 60 down in steps of 50.
    int line = 0;
    for (const auto& p : platform.printed) {
        if (p.y == 60) line = 0;
        EXPECT_EQ(p.x, 30);
        // The line number goes up after use and starts again at 0 with each page: y is 60, 110,
        // 160 and so on.
        EXPECT_EQ(p.y, 60 + 50 * line++);
    }
    // The position is left one step below the last line of the last page; a page of 3 lines would
    // leave 60 + 150 = 210.
    EXPECT_EQ(app.work<PrintWork>().printLineY, 60 + 50 * static_cast<int>(pages[1].size()));
    // This session field is shared with other commands, such as the draw of a random
    // characteristic, and a print leaves it at 0.
    EXPECT_EQ(app.session.positions.categoryRow, 0);
    EXPECT_TRUE(charactersEmpty());
}

TEST_F(PrintTest, SpellCastersPrintThreePages) {
    for (ClassCode code : {ClassCode::Wizard, ClassCode::Sorcerer, ClassCode::Bard, ClassCode::Cleric, ClassCode::Druid}) {
        // The platform keeps adding to its record, so without this the pages of the class before
        // would be counted too.
        platform.printed.clear();
        // Only the class letter is changed, and it is enough to bring in the spell page.
        app.ch.classes.classCode = letterOf(code);
        app.ch.identity.characterName = "Caster " + nameOf(code);
        ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
        const auto pages = printedPages();
        ASSERT_EQ(pages.size(), 3u) << code;
        EXPECT_EQ(pages[2].front(), "************* SPELL SECTION ************* ") << code;
        EXPECT_TRUE(charactersEmpty()) << code;
    }
}

// The feat list is derived from the slots on each print until the character has levelled up; from
// then on the list itself counts and the slots are ignored.
TEST_F(PrintTest, PrintRebuildsTheFeatListUnlessLevelledUp) {
    app.ch.feats.featSlots[1] = {"Alertness", featCode(Feat::Alertness)};
    // Slots 2 and 3 stay empty, so the rebuild has to pass over the gap and not stop at it.
    app.ch.feats.featSlots[4] = {"Toughness", featCode(Feat::Toughness)};
    // Must be gone after the print: the rebuild replaces the list and does not add to it.
    app.ch.feats.featList = {"Stale"};
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
    EXPECT_EQ(app.ch.feats.featList, (std::vector<std::string>{"Alertness", "Toughness"}));
    EXPECT_EQ(printedPages()[0].back(), "Alertness, Toughness, ");

    platform.printed.clear();
    // The slots still hold Alertness and Toughness, so a rebuild in spite of this flag would show
    // in the list.
    app.ch.laterClasses.hasLeveledUp = 1;
    app.ch.feats.featList = {"Level-up Feat"};
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
    EXPECT_EQ(app.ch.feats.featList, (std::vector<std::string>{"Level-up Feat"}));
    EXPECT_EQ(printedPages()[0].back(), "Level-up Feat, ");
}

TEST_F(PrintTest, CancelledPrinterDialogCleansUpAndSaysSo) {
    app.ch.identity.characterName = "Bob";
    // An empty printer name stands for a cancelled dialog.
    platform.printerAnswers.push_back("");
    // The click counts as successful even though the print is aborted: it tells only that the
    // command ran.
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
    const auto& m = onlyMessage();
    EXPECT_EQ(m.title, "Print Aborted.");
    EXPECT_EQ(m.text, "Print Aborted.");
    EXPECT_TRUE(platform.printJobs.empty());
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_FALSE(platform.printerChosen);
    EXPECT_TRUE(charactersEmpty());
    EXPECT_EQ(app.session.charactersBegun, 1);  // the sheet was written before the dialog
}

// Printing writes, prints and deletes page files of its own: a sheet "Format Character
// Sheet" wrote before stays byte for byte, whichever way a print ends.
TEST_F(PrintTest, FormattedSheetOutlivesEveryPrint) {
    // A wizard has the spell page, so all three page files are at stake.
    finishWizard();
    app.ch.identity.characterName = "Bob";
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.formatSheetItem));
    // Removes the messages of the formatting, which are not part of this test.
    platform.messages.clear();
    // Maps each file's name to its contents, so one comparison finds a file that was added,
    // removed or changed.
    auto folderContents = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(characters()))
            files[entry.path().filename().string()] = readFile(entry.path()).value_or("");
        return files;
    };
    const auto formatted = folderContents();
    ASSERT_EQ(formatted.size(), 3u);
    ASSERT_TRUE(formatted.contains("Bob1page3.txt"));
    // Changed after formatting, so that the saved sheet and the printed one must differ and
    // neither can pass for the other.
    app.ch.gear.goldPieces = 77;  // the prints show the character as it is now

    // One way a print can go: the command, the answers to its dialogs, and whether anything should
    // reach the printer.
    struct Print {
        std::string_view command;
        std::deque<std::string> printers;
        std::deque<std::optional<tk::FontChoice>> fonts;
        bool printed;
    };
    const tk::FontChoice courier{"Courier New", 10, 0};
    // Both commands with a successful print and a cancelled printer dialog, then the two ways the
    // font choice can fail: no choice at all, and a choice without a face.
    const Print prints[] = {
        {characterPreviewControls.printSheetItem, {"Printer"}, {}, true},
        {characterPreviewControls.printSheetItem, {""}, {}, false},
        {characterPreviewControls.printWithFontsItem, {"Printer"}, {courier}, true},
        {characterPreviewControls.printWithFontsItem, {""}, {}, false},
        {characterPreviewControls.printWithFontsItem, {"Printer"}, {std::nullopt}, false},
        {characterPreviewControls.printWithFontsItem, {"Printer"}, {tk::FontChoice{"", 10, 0}}, false},
    };
    for (const Print& p : prints) {
        platform.printed.clear();
        // Both queues are replaced, not added to, so an answer left unused by one case cannot
        // reach the next.
        platform.printerAnswers = p.printers;
        platform.fontAnswers = p.fonts;
        ASSERT_TRUE(app.ui.userClick(p.command));
        EXPECT_EQ(folderContents(), formatted) << p.command;
        const auto pages = printedPages();
        ASSERT_EQ(pages.size(), p.printed ? 3u : 0u) << p.command;
        if (p.printed) {
            // The two commands lay the same sheet out differently, so the expected page must be
            // made with the layout of the command just run.
            const SheetLayout& layout =
                std::string_view(p.command) == characterPreviewControls.printSheetItem ? kPlainSheet : kFontSheet;
            EXPECT_EQ(pages[1], asPrinted(sheetPage2(app.session, app.ch, layout))) << p.command;
            EXPECT_NE(std::find(pages[1].begin(), pages[1].end(), "Gold Pieces:     77 "), pages[1].end());
        }
    }
    // The saved page is without the new amount, so the equal folder contents above cannot come
    // from a sheet that was written again.
    EXPECT_EQ(formatted.at("Bob1page2.txt").find("Gold Pieces:     77"), std::string::npos);
}

// Writes the sheet and prints it in two separate calls, so that a page can be taken away in
// between.
TEST_F(PrintTest, UnreadablePageIsReportedAndNothingFollows) {
    app.ch.identity.characterName = "Bob";
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);
    ASSERT_TRUE(writeCharacterSheet(app));
    auto pages = sheetPagePaths(app);
    ASSERT_EQ(pages.size(), 3u);
    // The second page: the first still prints, and the third shows whether printing goes on after
    // the failure.
    fs::remove(pages[1]);
    printPageFiles(app, pages);
    const auto& m = onlyMessage();
    EXPECT_EQ(m.title, "uh oh");
    EXPECT_EQ(m.text, "No File Found");
    EXPECT_EQ(printedPages().size(), 1u);  // page 1 only
    // Page 2 was started before its file was found missing and still had to be ended; page 3 was
    // not started at all.
    EXPECT_EQ(platform.pagesStarted, 2);
    EXPECT_EQ(platform.pagesEnded, 2);
    EXPECT_EQ(platform.jobsEnded, 1);
    EXPECT_FALSE(platform.printerChosen);
    // Page 3 was not printed, but its file is removed with the others.
    EXPECT_TRUE(charactersEmpty());

    platform.messages.clear();
    // The same paths once more, with every file gone. A missing first page has a title of its own,
    // with a comma: "uh, oh" instead of "uh oh".
    printPageFiles(app, pages);  // now page 1 is gone as well
    EXPECT_EQ(onlyMessage().title, "uh, oh");
}

TEST_F(PrintTest, UnwritableSheetIsReportedBeforeAnyDialog) {
    // Longer than the 255 bytes a file name may have on usual Linux file systems, so the page
    // files cannot be created.
    app.ch.identity.characterName = std::string(300, 'n');
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
    EXPECT_EQ(onlyMessage().title, "Unable to Write Character Sheet");
    EXPECT_FALSE(platform.printerChosen);
    EXPECT_TRUE(platform.printJobs.empty());

    platform.messages.clear();
    // If the print did ask for a printer, it would take this answer from the queue; the last check
    // finds it still there.
    platform.printerAnswers.push_back("must stay unasked");
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printWithFontsItem));
    // The font print shows its warning first, so the failure is the second message.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].title, "Unable to Write Character Sheet");
    EXPECT_EQ(platform.printerAnswers.size(), 1u);
}

// The warning comes before any work: after Cancel no sheet has been begun, no file exists and no
// print job was opened.
TEST_F(PrintTest, FontPrintWarnsFirstAndCancelWritesNothing) {
    platform.messageAnswers.push_back(tk::Answer::Cancel);
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printWithFontsItem));
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].title, "Warning!!!");
    EXPECT_EQ(platform.messages[0].text,
              "This feature does not work well on some systems.\n It may lock up your computer forcing you to "
              "reboot.\n\n\tAre you sure you wish to continue?");
    EXPECT_EQ(platform.messages[1].title, "Print Aborted (Error Code: 100)");
    EXPECT_EQ(platform.messages[1].text, "Printing Aborted.");
    EXPECT_EQ(app.session.charactersBegun, 0);
    EXPECT_TRUE(charactersEmpty());
    EXPECT_EQ(app.ch.identity.characterName, std::string(14, ' '));
    EXPECT_TRUE(platform.printJobs.empty());
}

// Each later way out has its own error code, and each must remove the copies and release the
// printer, since the sheet is already written when the dialogs appear.
TEST_F(PrintTest, FontPrintAbortsOnEachCancelledChoice) {
    struct Case {
        const char* printer;
        std::optional<tk::FontChoice> font;
        std::string title, text;
    };
    const Case cases[] = {
        {"", tk::FontChoice{"Courier New", 10, 0}, "Print Aborted (Error Code: 101)", "Print Aborted."},
        {"Printer", std::nullopt, "Print Aborted (Error Code: 102)", "Font not Selected.\n\nAborting Print"},
        {"Printer", tk::FontChoice{"", 10, 0}, "Print Aborted (Error Code: 103)",
         "Font not Selected.\n\nAborting Print"},
    };
    int written = 0;
    for (const Case& c : cases) {
        platform.messages.clear();
        // New queues for each case, because the first one leaves its font answer unused.
        platform.printerAnswers = {c.printer};
        platform.fontAnswers = {c.font};
        ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printWithFontsItem));
        ASSERT_EQ(platform.messages.size(), 2u) << c.title;
        EXPECT_EQ(platform.messages[1].title, c.title);
        EXPECT_EQ(platform.messages[1].text, c.text);
        // Goes up by one per case, which shows that the sheet was written before the choice was
        // cancelled.
        EXPECT_EQ(app.session.charactersBegun, ++written);
        EXPECT_TRUE(charactersEmpty()) << c.title;
        EXPECT_FALSE(platform.printerChosen) << c.title;
        EXPECT_TRUE(platform.printJobs.empty()) << c.title;
        // The printer is asked for before the font, and the font only after a printer.
        EXPECT_TRUE(platform.printerAnswers.empty());
        // An empty printer name has '\0' as its first character, so the font answer should still
        // be waiting (1); in the other cases it has been used (0).
        EXPECT_EQ(platform.fontAnswers.size(), c.printer[0] ? 0u : 1u) << c.title;
    }
}

TEST_F(PrintTest, FontPrintUsesTheFaceAtTwelvePointsAndKeepsABlankName) {
    app.ch.identity.raceName = "Dwarf";
    app.ch.classes.className = "Fighter";
    app.ch.feats.featSlots[1] = {"Alertness", featCode(Feat::Alertness)};
    app.ch.feats.featSlots[2] = {"Toughness", featCode(Feat::Toughness)};
    app.ch.feats.featSlots[3] = {"Dodge", featCode(Feat::Dodge)};
    app.ch.feats.featsTaken = 3;
    // Size 20 and bold are chosen on purpose: only the face may be taken over, and the checks
    // below expect 12 points and no attributes.
    platform.fontAnswers = {tk::FontChoice{"Garamond", 20, tk::attr::Bold}};
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printWithFontsItem));
    EXPECT_EQ(platform.messages.size(), 1u);  // the warning only
    EXPECT_EQ(platform.printerFont.face, "Garamond");
    EXPECT_EQ(platform.printerFont.points, 12);
    EXPECT_EQ(platform.printerFont.attributes, 0);
    EXPECT_EQ(app.ch.identity.characterName, std::string(14, ' '));
    // The 14 blanks are used in the file name as they are, without trimming.
    EXPECT_EQ(app.work<SheetWork>().sheetPageNames[1], std::string(14, ' ') + "1copy1.txt");
    EXPECT_EQ(app.session.charactersBegun, 1);
    const auto pages = printedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].front(), "NAME: " + std::string(14, ' ') + "     RACE: Dwarf     CLASS: Fighter     AGE:  ");
    // This layout breaks the feats after the second one and puts no comma after the last, unlike
    // the plain sheet, which ends its feats with ", ".
    EXPECT_EQ(pages[0][pages[0].size() - 2], "Alertness, Toughness, ");
    EXPECT_EQ(pages[0].back(), "Dodge");
    EXPECT_EQ(pages[1][1], std::string(30, ' ') + "Armor   Check   Max   Spell ");
    EXPECT_TRUE(charactersEmpty());
    EXPECT_FALSE(platform.printerChosen);
}

// Whichever call of writing or removing the copies fails, the print reports it and no copy
// is left, or one whose removal failed stays until the next start; a print that gets through,
// and one cancelled at the printer dialog, leave none either.
TEST_F(PrintTest, EveryWayOutOfAPrintLeavesNoCopy) {
    // The commands are first run with a device that counts their file calls, then once for each
    // counted call with exactly that call failing, so every step of writing and removing gets its
    // turn.
    app.ch.identity.characterName = "Bob";
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);  // three copies
    for (bool cancelled : {false, true})
        for (std::string_view command :
             {characterPreviewControls.printSheetItem, characterPreviewControls.printWithFontsItem}) {
            // Each run uses up one answer, so there must be at least as many as there are runs;
            // 200 leaves room to spare.
            platform.printerAnswers.assign(200, cancelled ? "" : "Printer");
            auto counting = tk::FailingDevice::counting();
            {
                // The block keeps the device in place for the print alone; the checks after it use
                // the normal file calls again.
                tk::UsingFileDevice using_(counting);
                ASSERT_TRUE(app.ui.userClick(command));
            }
            ASSERT_TRUE(charactersEmpty());
            for (tk::FileCall call : tk::kFileCalls) {
                // If the counting run made, say, 3 calls of one kind, this gives 3 runs that fail
                // the first, the second and the third of them.
                for (int nth = 1; nth <= counting.calls(call); ++nth) {
                    platform.messages.clear();
                    auto failing = tk::FailingDevice::failing(call, nth, EIO);
                    {
                        tk::UsingFileDevice using_(failing);
                        ASSERT_TRUE(app.ui.userClick(command));
                    }
                    const std::string what =
                        std::string(command) + " " + std::string(tk::fileCallName(call)) + " " + std::to_string(nth);
                    // Without this, a run in which the failure did not come about would pass as if
                    // it had been tested.
                    ASSERT_TRUE(failing.struck()) << what;
                    // A copy that could not be removed stays, with its note, until the next start.
                    if (call == tk::FileCall::Unlink) tidySaveFolders(app);
                    EXPECT_TRUE(charactersEmpty()) << what;
                    // This text would mean that printing went ahead with a copy that was not
                    // there, instead of stopping at the failed write.
                    EXPECT_TRUE(std::none_of(platform.messages.begin(), platform.messages.end(),
                                             [](const tk::ShownMessage& m) { return m.text == "No File Found"; }))
                        << what;
                }
            }
        }
    // Drops the answers that were queued but not needed.
    platform.printerAnswers.clear();
}

// A file of the player's at a copy's name (a file, a link to one, a pipe) is never written,
// read or removed: the print takes the next free name, prints the sheet and leaves the file.
TEST_F(PrintTest, APrintNeverTouchesAFileAtACopysName) {
    app.ch.identity.characterName = "Wiz";
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);
    // Lies outside the characters folder and can be reached from there only through the link made
    // below.
    std::ofstream(folder / "mine.txt") << "kept elsewhere";
    std::ofstream(characters() / "Wiz1copy1.txt") << "the player's";
    fs::create_symlink(folder / "mine.txt", characters() / "Wiz1copy2.txt");
    // Opening a pipe that has no other end waits, so a print that tried to read or write this one
    // would hang, not just fail.
    ASSERT_EQ(::mkfifo((characters() / "Wiz1copy3.txt").c_str(), 0600), 0);
    std::ofstream(characters() / "Wiz1copy5.txt") << "the player's too";
    for (std::string_view command :
         {characterPreviewControls.printSheetItem, characterPreviewControls.printWithFontsItem}) {
        platform.messages.clear();
        platform.printed.clear();
        ASSERT_TRUE(app.ui.userClick(command));
        const auto pages = printedPages();
        ASSERT_EQ(pages.size(), 3u) << command;
        EXPECT_EQ(pages[0].front().substr(0, 10), "NAME: Wiz ") << command;
        // A page goes on from a taken name in steps of three, so the pages do not compete for the
        // same names. Page 2 finds 2 and 5 taken and gets 8, which is why copy 5 is put in the way
        // as well.
        EXPECT_EQ(app.work<SheetWork>().sheetPageNames[2], "Wiz1copy8.txt") << command;
        EXPECT_EQ(page("Wiz1copy1.txt"), "the player's");
        EXPECT_EQ(page("Wiz1copy5.txt"), "the player's too");
        EXPECT_TRUE(fs::is_symlink(characters() / "Wiz1copy2.txt"));
        // Writing through the link would have changed this file while the link itself still looked
        // untouched.
        EXPECT_EQ(readFile(folder / "mine.txt"), "kept elsewhere");
        EXPECT_TRUE(fs::is_fifo(characters() / "Wiz1copy3.txt"));
        std::set<std::string> left;
        for (const auto& e : fs::directory_iterator(characters())) left.insert(e.path().filename().string());
        // Only the player's four files are left; the copies the print made under other names are
        // gone.
        EXPECT_EQ(left, (std::set<std::string>{"Wiz1copy1.txt", "Wiz1copy2.txt", "Wiz1copy3.txt", "Wiz1copy5.txt"}))
            << command;
    }
}

// Two programs printing the same character at once never share a copy: every print finds its
// pages and none reports a failure.
TEST_F(PrintTest, TwoProgramsPrintingTheSameCharacterEachPrintTheirOwnCopies) {
    app.ch.identity.characterName = "Wiz";
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);
    // Counts the prints that were whole, meaning three pages and no message. The records are
    // cleared before each print so that one bad print is not carried into the next.
    auto prints = [this](int count) {
        int whole = 0;
        for (int k = 0; k < count; ++k) {
            platform.messages.clear();
            platform.printed.clear();
            app.ui.userClick(characterPreviewControls.printSheetItem);
            whole += platform.messages.empty() && printedPages().size() == 3 ? 1 : 0;
        }
        return whole;
    };
    // The child is a copy of this process with the same character and the same folder, so both
    // programs go for the same copy names.
    const pid_t other = ::fork();
    // _exit leaves at once, without the fixture's cleanup, which belongs to the parent. The result
    // travels back as the exit code: 0 only if all 150 prints were whole.
    if (other == 0) ::_exit(prints(150) == 150 ? 0 : 1);
    EXPECT_EQ(prints(150), 150);
    int status = 0;
    ::waitpid(other, &status, 0);
    // A child ended by a signal has no exit code, so a normal exit is asked for first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(charactersEmpty());
}

// A copy's name taken when the print tried it and free again when it looked (another program's
// copy, printed and removed in between) sends the print on to the next free name: the look's
// own failure is not taken for the link's.
TEST_F(PrintTest, ACopyNameFreedWhileThePrintLooksSendsItToTheNextName) {
    app.ch.identity.characterName = "Wiz";
    app.ch.classes.classCode = letterOf(ClassCode::Wizard);
    // The first link call says the name exists although no such file is there, just as if another
    // program had removed its copy right after.
    auto taken = tk::FailingDevice::failing(tk::FileCall::Link, 1, EEXIST);
    {
        tk::UsingFileDevice using_(taken);
        ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
    }
    EXPECT_TRUE(taken.struck());
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    ASSERT_EQ(printedPages().size(), 3u);
    // Page 1 moves from copy 1 to copy 4, one step of three.
    EXPECT_EQ(app.work<SheetWork>().sheetPageNames[1], "Wiz1copy4.txt");
    EXPECT_TRUE(charactersEmpty());
}

// A name whose sheet can be formatted can be printed: the copies' names are no longer than
// the pages'.
TEST_F(PrintTest, TheLongestNameThatFormatsAlsoPrints) {
    // The ending has 10 characters and 245 + 10 = 255. "1copy1.txt" is just as long as
    // "1page1.txt", so the copies fit too.
    app.ch.identity.characterName = std::string(245, 'n');  // "...1page1.txt" is 255 bytes
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.formatSheetItem));
    EXPECT_EQ(onlyMessage().title, "Format Complete");
    platform.messages.clear();
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printSheetItem));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(printedPages().size(), 2u);
    platform.fontAnswers = {tk::FontChoice{"Courier New", 10, 0}};
    ASSERT_TRUE(app.ui.userClick(characterPreviewControls.printWithFontsItem));
    EXPECT_EQ(platform.messages.size(), 1u);  // the warning only
    // The record was not cleared between the prints, so the two pages of each add up to 4.
    EXPECT_EQ(printedPages().size(), 4u);
}

// The print's files are decided once: a "characters" folder that appears while a dialog is
// open changes nothing, and no copy is left in either folder.
TEST_F(PrintTest, AFolderAppearingDuringTheDialogChangesNothing) {
    app.ch.identity.characterName = "Bob";
    for (std::string_view command :
         {characterPreviewControls.printSheetItem, characterPreviewControls.printWithFontsItem}) {
        // Each print has to start without the folder; the round before has left one behind.
        fs::remove_all(characters());
        platform.messages.clear();
        platform.printed.clear();
        // Runs while a dialog is open, when the copies are already written. A print that looked
        // for its folder again afterwards would search the new, empty one and report missing
        // pages.
        platform.whileDialogOpen = [this] { fs::create_directories(characters()); };
        ASSERT_TRUE(app.ui.userClick(command));
        // Taken off again so that it does not act on a dialog opened later.
        platform.whileDialogOpen = nullptr;
        EXPECT_TRUE(std::none_of(platform.messages.begin(), platform.messages.end(), [](const tk::ShownMessage& m) {
            return m.text == "No File Found";
        })) << command;
        // Both pages are found where they were written, although the folder has appeared since.
        EXPECT_EQ(printedPages().size(), 2u) << command;
        EXPECT_TRUE(charactersEmpty()) << command;
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path(), characters()) << command;  // nothing left in the working folder
    }
}

}  // namespace
}  // namespace qelm::sheet_test
