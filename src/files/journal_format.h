#pragma once
// The text of a folder's replacement journal (files/journal.h), as this version writes it, and
// as the program's earlier versions wrote theirs, read in one place.
//
// The journal says what a replacement that did not finish had begun, as fields each ended by a
// zero byte: "qelm-replace 3", then for each file its name, the name its old file is put aside
// under, its temporary's name (empty for a file the new set drops), "1" or "0" (whether there
// was an old file), the old file's identity and the temporary's (empty for no old file and for
// a file dropped), then "end". An identity is "DEVICE:INODE:BORN:SIZE:MODIFIED", the times as
// "SECONDS.NANOSECONDS" and BORN "-" where the file system keeps no birth time: a number a
// file freed is given to the next file made, so the number alone never tells the very file.
//
// The program's earlier versions wrote "qelm-replace 2", with the device and inode number
// alone as the identities, and, first, "qelm-replace 1", without them. Such a journal, left by
// a kill before the program was upgraded, is read for its names only: it bears no mark of a
// save of the program's (files/journal.h), so it cannot be told from one someone else wrote,
// and it is never undone by.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/calls.h"

namespace tk::files {

struct Replacement {
    std::string name;       // the file's name in the folder
    std::string aside;      // where its old file waits until the new ones are final
    std::string temporary;  // the new file until it is renamed into place; empty for a file dropped
    bool existed = false;   // whether there was an old file
    FileId old;             // the old file, when there was one
    FileId made;            // the temporary, when there is one
};

// A whole journal: the files of its replacement, and whether an earlier version wrote it
// (`earlier`: its names are read, never the files' identities).
struct JournalRecord {
    std::vector<Replacement> files;
    bool earlier = false;
};

namespace journal_format {
// The journal of a replacement of the files.
std::string journalText(const std::vector<Replacement>& files);
// Whether a text is a journal, or the beginning of one cut short: what the program writes at
// its journal's name (this version or an earlier one), never a file of anyone else's.
bool isJournalText(std::string_view text);
// Whether a text is a journal, or the beginning of one, of this version's form.
bool isCurrentJournalText(std::string_view text);
// The replacements of a whole journal, of any version; nothing for one cut short or that is no
// journal. Every name it gives is a name in the folder, never a path that leads out of it.
std::optional<JournalRecord> parseJournal(std::string_view text);
}  // namespace journal_format
using journal_format::journalText, journal_format::isJournalText, journal_format::isCurrentJournalText,
    journal_format::parseJournal;

}  // namespace tk::files
