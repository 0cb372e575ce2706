#pragma once
// The sheet commands of the Character Preview's "Character" menu: writing the sheet pages,
// printing them, and printing them in a chosen font. The two print commands write page files
// of their own (SheetFiles::Printed) and delete them again on every way out, so the pages a
// "Format Character Sheet" left for the player stay as they are.

#include <filesystem>
#include <string>
#include <vector>

#include "app/work_records.h"

namespace tk {
struct SaveResult;
}

namespace qelm {

struct App;

// Where the sheet writer and the printer stand, kept for the run.
struct PrintWork {
    static constexpr Lifetime lifetime = Lifetime::session;
    int wrapCharacter = 32;
    int printLineY = 60;
    int itemsOnLine = 0;
    int itemIndex = 0;
    int nextItemIndex = 0;
    int itemQuantity = 0;
    int languageIndex = 0;
    std::string printCopyLabel;
};

namespace printing {
// Prints each page file as one printed page, its lines at x 30 and y 60, 110, 160 ...; then
// ends the job and releases the printer. A page file that cannot be read is reported, and the
// job is ended there.
void printPages(App& app, const std::vector<std::filesystem::path>& pages);
// Prints the page files as printPages does, then deletes them.
void printPageFiles(App& app, const std::vector<std::filesystem::path>& pages);

// What the player is told of a replacement of pages a kill interrupted that is not undone
// (`Unfinished`): every file is left as it was found. Its journal has another name too (a
// backup's link: once it is gone, the next start undoes it), or bears no mark of the program's
// own replacement (an earlier version's, or one with another name through which someone else
// may have written it): then where the old pages it names are, and that removing the journal
// itself lets nothing act on it.
std::string unfinishedPagesText(const App& app, const tk::SaveResult& unfinished);
// What the player is told of a file found at a name of a replacement a kill interrupted that is
// not the file that replacement put there: the undoing left it as it is.
std::string leftAloneText(const App& app, const std::filesystem::path& file);

void formatCharacterSheet(App& app);     // "Format Character Sheet"
void printCharacterSheet(App& app);      // "Print Character Sheet"
void printCharacterWithFonts(App& app);  // "Print Character Using Fonts"
}  // namespace printing
using printing::printPages, printing::printPageFiles, printing::unfinishedPagesText, printing::leftAloneText,
    printing::formatCharacterSheet, printing::printCharacterSheet, printing::printCharacterWithFonts;

}  // namespace qelm
