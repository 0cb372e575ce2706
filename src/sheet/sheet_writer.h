#pragma once
// The character sheet: two or three plain-text pages written from the character state into
// the "characters" folder below the working folder (or the working folder itself when it
// has no such folder). Pages 1 and 2 always; page 3, the spell section, for spell casters.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/work_records.h"
#include "common/table.h"
#include "files/files.h"
#include "rules/race_class_identity.h"

namespace qelm {

struct App;
struct CharacterState;
struct Session;

// The sheet writer's working values for one character.
struct SheetWork {
    static constexpr Lifetime lifetime = Lifetime::character;
    std::string sheetLineBuffer = " ";
    Table1<std::string, 3> sheetPageNames;  // file names of the pages of the last sheet written
};

// What the plain sheet ("Format Character Sheet", "Print Character Sheet") and the sheet
// printed in a chosen font ("Print Character Using Fonts") differ in.
struct SheetLayout {
    bool blankNameFallback = true;                     // a blank or empty name becomes race_class
    std::array<std::string_view, 6> abilityLines;      // first piece of each ability line (the score)
    std::array<std::string_view, 3> armorClassPieces;  // total, armour and shield, Dex
    std::array<std::string_view, 3> meleePieces;       // total, Strength modifier, base attack
    std::array<std::string_view, 3> rangedPieces;      // total, Dexterity modifier, base attack
    std::string_view initiativeLine;
    std::array<std::string_view, 3> saveLines;  // Fortitude, Reflex, Will
    std::string_view weaponHeading;
    bool featsFromSlots = false;    // feats two to a line from the slots, else `featList`
    std::string_view armorHeading;  // first heading line of page 2's armour table
};

namespace sheet_writer {
extern const SheetLayout kPlainSheet;
extern const SheetLayout kFontSheet;

// Wizards, sorcerers, bards, clerics and druids get the third page.
bool isSpellCaster(ClassCode classCode);

// The part of a page's file name made from the character's name, read as UTF-8. Letters,
// marks, digits, punctuation, symbols and the plain space stay as they are; each other
// character (controls, bidirectional and zero-width controls, other spaces, the byte-order
// mark, unassigned code points), each byte that is not well-formed UTF-8 and each of
// / \ : * ? " < > | becomes "_", and so does each dot at the start of the name and a "-"
// there, so that every name can be written on every platform, shows as what it is, puts no
// page outside the sheet folder and makes no hidden file and no command option.
std::string sheetFileStem(std::string_view characterName);

// Whether a file name is one of printing's page copies (name, number, "copyN.txt", N from 1).
bool isPrintCopyName(std::string_view fileName);

// The name a print copy of page `page` (from 0) takes when its `attempt`-th name is taken
// (another program's copy, or a file of the player's): "copy4.txt", "copy7.txt" ... for page 1.
std::filesystem::path nextPrintCopy(const std::filesystem::path& copy, std::size_t page, int attempt);

// Where the pages go: "characters" below the working folder when that folder exists, else
// the working folder.
std::filesystem::path sheetFolder(const App& app);

// The texts of the pages as the character state stands.
std::string sheetPage1(const Session& session, const CharacterState& ch, const SheetLayout& layout);
std::string sheetPage2(const Session& session, const CharacterState& ch, const SheetLayout& layout);
std::string sheetPage3(const CharacterState& ch);

// The files the pages go to: the sheet the player keeps (name, number, "page1.txt" ...), or
// the copies printing writes and deletes (name, number, "copy1.txt" ...), whose names no
// kept sheet ever has.
enum class SheetFiles { Kept, Printed };

// Each page's file and text.
using SheetPages = std::vector<std::pair<std::filesystem::path, std::string>>;

// Counts the sheet in `charactersBegun`, replaces a blank name (plain sheet), sets
// `sheetPageNames`, and gives the pages' files (in the sheet folder as it is now) and texts.
SheetPages composeCharacterSheet(App& app, const SheetLayout& layout, SheetFiles files);

// Composes the sheet and writes its pages as one: the kept sheet replaces the whole set of
// its name and number, so a third page the new sheet does not have goes too. Unless saved,
// the pages of an earlier sheet of the same names stay as they were, all of them.
tk::SaveResult writeCharacterSheet(App& app, const SheetLayout& layout = kPlainSheet,
                                   SheetFiles files = SheetFiles::Kept);

// How many bytes of the character's name the page files' names have room for in the sheet
// folder: the longest file name its file system takes, less the number and the page ending
// ("1page1.txt").
std::size_t sheetNameRoom(const App& app);

// The page files of the last sheet written, by `sheetPageNames`: two, or three for a spell caster.
std::vector<std::filesystem::path> sheetPagePaths(const App& app);
}  // namespace sheet_writer
using sheet_writer::kPlainSheet, sheet_writer::kFontSheet, sheet_writer::isSpellCaster, sheet_writer::sheetFileStem,
    sheet_writer::isPrintCopyName, sheet_writer::nextPrintCopy, sheet_writer::sheetFolder, sheet_writer::sheetPage1,
    sheet_writer::sheetPage2, sheet_writer::sheetPage3, sheet_writer::SheetFiles, sheet_writer::SheetPages,
    sheet_writer::composeCharacterSheet, sheet_writer::writeCharacterSheet, sheet_writer::sheetNameRoom,
    sheet_writer::sheetPagePaths;

}  // namespace qelm
