#pragma once
// The text of a folder's replacement journal (files/journal.h), of this version and of the
// program's first.
//
// The journal ".qelm-replace.journal" of a folder is its replacement lock (held with flock
// while a replacement runs; the system lets it go when the process dies) and says what a
// replacement that did not finish had begun, as fields each ended by a zero byte:
// "qelm-replace 2", then for each file its name, the name its old file is put aside under,
// its temporary's name (empty for a file the new set drops), "1" or "0" (whether there was an
// old file), the old file's identity and the temporary's ("DEVICE:INODE", empty for no old
// file and for a file dropped), then "end". No rename begins before the whole journal is on
// disk, and removing the journal makes the new files final; a journal found whole is undone,
// one cut short was written before any rename. Undoing acts on the very files the journal
// names, never on whatever has their names: in a folder others may write in, another user may
// put a file of the player's (a hard link of one they may write in, or one moved in from a
// folder of theirs) at a name the replacement had not used yet, such as the name a page was
// about to be put aside under when a kill came.
//
// The program's first version wrote "qelm-replace 1", with the same fields but the two
// identities. Such a journal, left by a kill before the program was upgraded, is undone by what
// its names tell (undoEarlier).

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk::files {

// A file's identity: the very file, whatever name it has.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};
inline FileId idOf(const struct stat& s) { return {s.st_dev, s.st_ino}; }

struct Replacement {
    std::string name;       // the file's name in the folder
    std::string aside;      // where its old file waits until the new ones are final
    std::string temporary;  // the new file until it is renamed into place; empty for a file dropped
    bool existed = false;   // whether there was an old file
    FileId old;             // the old file, when there was one
    FileId made;            // the temporary, when there is one
};

// A whole journal: what the replacement had begun, and whether it says which files it put
// aside and made (a journal of the first version does not).
struct JournalRecord {
    std::vector<Replacement> files;
    bool identified = true;
};

namespace journal_format {
// The journal of a replacement of the files.
std::string journalText(const std::vector<Replacement>& files);
// Whether a text is a journal, or the beginning of one cut short: what the program writes at
// its journal's name (this version or its first), never a file of anyone else's.
bool isJournalText(std::string_view text);
// The replacements of a whole journal; nothing for one cut short or that is no journal. Every
// name it gives is a name in the folder, never a path that leads out of it.
std::optional<JournalRecord> parseJournal(std::string_view text);
}  // namespace journal_format
using journal_format::journalText, journal_format::isJournalText, journal_format::parseJournal;

}  // namespace tk::files
