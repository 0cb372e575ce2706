// The sheet commands of the Character Preview's "Character" menu.
//
// The program never leaves its working folder: the pages are reached by paths built from it
// (sheet_writer), so there is no folder to change back to after a command.

#include "sheet/printing.h"

#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "app/app.h"
#include "character/final_statistics.h"
#include "files/files.h"
#include "sheet/sheet_writer.h"
#include "sheet/text_format.h"
#include "toolkit/platform.h"

namespace qelm::printing {

namespace fs = std::filesystem;

namespace {

constexpr int kLeftMargin = 30;
constexpr int kFirstLineY = 60;
constexpr int kLinePitch = tk::kPrintLineStep;
constexpr int kFontPoints = 12;

constexpr const char* kWarning =
    "This feature does not work well on some systems.\n It may lock up your computer forcing you to reboot.\n\n\t"
    "Are you sure you wish to continue?";
constexpr const char* kFontNotSelected = "Font not Selected.\n\nAborting Print";

// The lines of a page's text as they are printed: a line's closing line feed becomes one
// blank; a last line without one is taken as it is.
std::vector<std::string> printedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::string line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.pop_back();  // a line end typed in the description
        lines.push_back(line + " ");
        start = end + 1;
    }
    return lines;
}

void deleteFiles(const std::vector<fs::path>& pages) {
    std::error_code ignored;
    for (const fs::path& page : pages) fs::remove(page, ignored);
}

// Why the pages were not written, as the player is told it.
std::string unwrittenText(const App& app, const tk::SaveResult& result) {
    using Outcome = tk::SaveResult::Outcome;
    if (result.outcome == Outcome::FolderBusy)
        return "The character sheet pages could not be written: another copy of the program is writing pages in "
               "the same folder. Please try again in a moment.";
    if (result.outcome == Outcome::Unfinished)
        return "The character sheet pages could not be written. " + unfinishedPagesText(app, result);
    if (result.outcome == Outcome::InTheWay)
        return fill(
            "The character sheet pages could not be written: there is %s at \"%s\", where the program keeps a file "
            "of its own while it replaces pages. Please remove it and try again.",
            {std::string(result.blockerKind), result.blocker.lexically_relative(app.workFolder).string()});
    if (const std::size_t room = sheetNameRoom(app); sheetFileStem(app.ch.identity.characterName).size() > room)
        return fill(
            "The character sheet pages could not be written: the character's name is too long for a file name. "
            "Please shorten it to at most %s characters (an accented letter or one of another alphabet counts as "
            "two to four).",
            {std::to_string(room)});
    if (const std::string why = tk::whyUnsaved(result, sheetFolder(app), app.workFolder); !why.empty())
        return "The character sheet pages could not be written: " + why;
    return "The character sheet pages could not be written.";
}

void reportUnwritten(App& app, const tk::SaveResult& result = {}) {
    app.ui.messageBox(unwrittenText(app, result), "Unable to Write Character Sheet");
}

// Writes the print's page copies, which live as long as `copies` (so that every way out of a
// print removes them): their folder is decided and opened here once, whatever folder appears
// at its name while a dialog is open, and the copies are read back through it. A copy never
// takes the name of a file that is there (the player's, or another program's copy): it takes
// the next free name. False, after the report, when they could not be written.
bool writePrintCopies(App& app, const SheetLayout& layout, tk::ScratchFiles& copies) {
    const SheetPages pages = composeCharacterSheet(app, layout, SheetFiles::Printed);
    if (const tk::SaveResult written = copies.write(
            pages, [&pages](std::size_t page, int attempt) { return nextPrintCopy(pages[page].first, page, attempt); });
        !written) {
        reportUnwritten(app, written);
        return false;
    }
    auto& names = app.work<SheetWork>().sheetPageNames;
    for (std::size_t k = 0; k < copies.files().size(); ++k)
        names[static_cast<int>(k) + 1] = copies.files()[k].filename().string();
    return true;
}

// Prints `count` pages, each one printed page, their texts given by `textOf` (nothing for a
// page that cannot be read, which is reported and ends the job there).
void printTexts(App& app, std::size_t count, const std::function<std::optional<std::string>(std::size_t)>& textOf) {
    PrintWork& print = app.work<PrintWork>();
    tk::Platform& printer = app.ui.platform();
    printer.startPrintJob(fill("My Job, Copy %s", {print.printCopyLabel}));
    for (std::size_t k = 0; k < count; ++k) {
        print.printLineY = kFirstLineY;
        printer.startPage();
        app.session.positions.categoryRow = 0;
        const auto text = textOf(k);
        if (!text) {
            app.ui.messageBox("No File Found", k == 0 ? "uh, oh" : "uh oh");
            printer.endPage();
            break;
        }
        for (const std::string& line : printedLines(*text)) {
            printer.setPenPos(kLeftMargin, print.printLineY);
            printer.drawText(line);
            print.printLineY += kLinePitch;
        }
        printer.endPage();
    }
    printer.endPrintJob();
    printer.releasePrinter();
}

// Prints the copies, each read through the folder they were written in.
void printCopies(App& app, const tk::ScratchFiles& copies) {
    printTexts(app, copies.files().size(), [&copies](std::size_t k) { return copies.read(k); });
}

// After a cancelled dialog: the copies go, and the printer is let go.
void abandonPrint(App& app, tk::ScratchFiles& copies) {
    copies.remove();
    app.ui.platform().releasePrinter();
}

}  // namespace

std::string unfinishedPagesText(const App& app, const tk::SaveResult& unfinished) {
    auto shown = [&app](const fs::path& file) { return file.lexically_relative(app.workFolder).string(); };
    const std::string journal = shown(unfinished.blocker);
    if (unfinished.blockerKind != tk::kEarlierJournal && unfinished.blockerKind != tk::kUnmarkedJournal)
        return fill(
            "A replacement of character sheet pages that did not finish cannot be undone: \"%s\", the file that tells "
            "how, has another name too (a link a backup made, for example). Every file is left as it was found. "
            "Remove that other name, and the next start puts the old pages back.",
            {journal});
    // A journal never undone by: where the old pages it names are, and what to remove.
    std::string oldPages;
    for (const auto& [page, aside] : unfinished.oldFiles)
        oldPages += fill(oldPages.empty() ? "\"%s\" (the old \"%s\")" : ", \"%s\" (the old \"%s\")",
                         {shown(aside), shown(page)});
    const std::string then =
        oldPages.empty()
            ? fill("No old page it names as put aside is there. Remove \"%s\" itself, and nothing acts on it.", {journal})
            : fill(
                  "The old pages it names as put aside are there under hidden names: %s. Once you have what you "
                  "need of them, remove \"%s\" itself, and nothing acts on it.",
                  {oldPages, journal});
    if (unfinished.blockerKind == tk::kEarlierJournal)
        return fill(
            "A replacement of character sheet pages that did not finish cannot be undone: \"%s\", the file that tells "
            "how, was written by an earlier version of the program or by someone else, which cannot be told apart. "
            "Every file is left as it was found. %s",
            {journal, then});
    return fill(
        "A replacement of character sheet pages that did not finish cannot be undone: \"%s\", the file that tells "
        "how, has another name too and bears no mark of the program's own replacement, so someone else may have "
        "written it through that name. Every file is left as it was found. %s",
        {journal, then});
}

std::string leftAloneText(const App& app, const fs::path& file) {
    return fill(
        "A replacement of character sheet pages that did not finish was undone. \"%s\" is not a file that "
        "replacement put there: it was left as it is, and no page was replaced by it.",
        {file.lexically_relative(app.workFolder).string()});
}

void printPages(App& app, const std::vector<fs::path>& pages) {
    printTexts(app, pages.size(), [&pages](std::size_t k) { return tk::readTextFile(pages[k]); });
}

void printPageFiles(App& app, const std::vector<fs::path>& pages) {
    printPages(app, pages);
    deleteFiles(pages);
}

void formatCharacterSheet(App& app) {
    if (const tk::SaveResult result = writeCharacterSheet(app); !result) {
        reportUnwritten(app, result);
        return;
    }
    app.ui.messageBox("Character Sheet Formatted!", "Format Complete");
}

void printCharacterSheet(App& app) {
    if (app.ch.laterClasses.hasLeveledUp == 0) rebuildFeatList(app.ch);
    tk::ScratchFiles copies;
    if (!writePrintCopies(app, kPlainSheet, copies)) return;
    if (app.ui.platform().choosePrinter().empty()) {
        abandonPrint(app, copies);
        app.ui.messageBox("Print Aborted.", "Print Aborted.");
        return;
    }
    printCopies(app, copies);
    copies.remove();
}

void printCharacterWithFonts(App& app) {
    if (app.ui.messageBox(kWarning, "Warning!!!") != tk::Answer::Ok) {
        app.ui.messageBox("Printing Aborted.", "Print Aborted (Error Code: 100)");
        return;
    }
    tk::ScratchFiles copies;
    if (!writePrintCopies(app, kFontSheet, copies)) return;
    tk::Platform& printer = app.ui.platform();
    if (printer.choosePrinter().empty()) {
        abandonPrint(app, copies);
        app.ui.messageBox("Print Aborted.", "Print Aborted (Error Code: 101)");
        return;
    }
    auto font = printer.chooseFont();
    if (!font || font->face.empty()) {
        app.ui.messageBox(kFontNotSelected, font ? "Print Aborted (Error Code: 103)" : "Print Aborted (Error Code: 102)");
        abandonPrint(app, copies);
        return;
    }
    printer.setPrinterFont(font->face, kFontPoints, 0);
    printCopies(app, copies);
    copies.remove();
}

}  // namespace qelm::printing
