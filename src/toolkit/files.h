#pragma once
// Small text files: the settings files and the sheet pages.
//
// Reading takes regular files only (a pipe, a device or a folder reads as no file) and never
// blocks; it holds at most a fixed number of bytes. Writing never follows or reuses a path
// that is already there: each file is written to a fresh temporary beside it, flushed to disk
// and then renamed over it. Several files saved as one (a sheet's pages) are replaced as one:
// see writeTextFiles.
//
// Each save, print and start opens the folder it works in once, one name of its path at a
// time, and makes every later call relative to that descriptor: once it is open, another user
// who swaps the folder's name for a link changes nothing of what the save does. A link on the
// way is followed only when it is the running user's, or the owner's of the folder it stands
// in, or stands in a folder no one else may write in (neither its group nor others): anyone who
// may write in a folder can make a link there, to any folder of the player's.

#include <sys/types.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

// The most bytes a read takes from one file, and the most characters kept of one line.
inline constexpr std::size_t kMaxReadBytes = 1 << 20;
inline constexpr std::size_t kMaxLineLength = 1024;

// Who may read a saved file. A shared file is made with kSharedFileMode less the umask when it
// is new, and keeps the mode it had when it is replaced; an owner-only file (a secret) is always
// kPrivateFileMode after a save, whatever mode the file it replaces had and whatever the umask.
// Every file is written owner-only first and widened to its mode only then, so a system that
// refuses the change leaves the file narrower than asked, never wider. Every file saved is its
// owner's to read and write, whatever the mode of the file it replaces (0000, 0200) and the
// umask (0777): a save that cannot make it so (the change of mode refused) fails.
enum class FileAccess { Shared, OwnerOnly };
inline constexpr mode_t kSharedFileMode = 0666;
inline constexpr mode_t kPrivateFileMode = 0600;

// How a save ended. Only `Saved` means the new files are in place; a save that failed left the
// files as they were. `Failed`: a call failed; `error` is the system's error number of the
// first call that failed (0 when none is known), and `blocker` names the file or folder the
// failure is about when it is known (`blockerKind`: "a folder" standing at a file's name,
// "another user's file" that a folder open to everyone lets only its owner replace, "another
// user's link" (a folder reached through a link another user made in a folder others may write
// in, which the program does not follow), "a file whose mode was refused" (the system refused
// the change of mode that lets its owner read and write the new file), or "a journal whose mode
// was refused" (a journal a narrow umask left without its owner's read and write, which the
// system refused to give back)). `FolderBusy`: another copy of the program held the folder's
// lock longer than a save waits (kLockWait). `InTheWay`: a link, pipe, folder or device, or a
// file that is not the program's (it holds something else, has another name too, or others may
// write in it), stands at the name of the folder's replacement
// journal (`blocker`, described by `blockerKind`). `OtherUsers`: the journal (`blocker`) is
// another user's, and stayed for as long as a save waits: a replacement of theirs did not
// finish, or the file was put there to be acted on; it is left alone. `Unfinished`: a
// replacement a kill interrupted cannot be undone, since its journal (`blocker`), which no one
// else may write in, has another name too (a backup made with links), or (`blockerKind`
// kEarlierJournal) is one the program's first version wrote, which does not say which files the
// replacement put aside, while a file stands at a name that replacement had left free, so that
// its files cannot be told from one put there since; every file is left as it is.
// `Declined`: the caller's check, made under the folder's lock just before the file would
// have been put in place, said no; nothing changed.
struct SaveResult {
    enum class Outcome { Saved, Failed, FolderBusy, InTheWay, OtherUsers, Unfinished, Declined };
    Outcome outcome = Outcome::Failed;
    std::filesystem::path blocker;
    std::string_view blockerKind;
    int error = 0;
    explicit operator bool() const { return outcome == Outcome::Saved; }
};
inline constexpr std::string_view kEarlierJournal = "a journal of an earlier version";

namespace files {
// Why a save failed and what to do about it, as a message tells it after "could not be
// written: ", for every outcome but `Saved` and `Declined` (which only its caller can tell): the
// disk is full or the space allowed used up, the player may not write in the folder (and, for
// a folder below the working folder, how to change that), the disk is read-only, the system
// refused the mode that lets the player read and write the file, a folder, another user's file
// or another user's link stands in the way, another user's unfinished save or another copy of
// the program is in the way, something stands at the journal's name, an unfinished replacement
// cannot be undone, or the system's error; of a save into `folder`, with the folders and files
// named as from `workFolder`. Empty when the failure's cause is not known.
std::string whyUnsaved(const SaveResult& result, const std::filesystem::path& folder,
                       const std::filesystem::path& workFolder);
// The message of a file of the working folder that could not be saved: "The WHAT could not be
// saved: " and why, or, when that is not known, that the file cannot be written there.
std::string unsavedText(std::string_view what, const std::filesystem::path& file, const SaveResult& result,
                        const std::filesystem::path& workFolder);

// The longest a save waits for another copy of the program's replacement in the same folder.
inline constexpr int kLockWaitMilliseconds = 1500;

// The process's current folder, where the program was started.
std::filesystem::path currentFolder();

// The folder that holds the running program's executable, or an empty path when the system
// does not say.
std::filesystem::path programFolder();

// A file's text, or why there is none: what stands at its name when that is no regular file
// (`notAFile`: "a folder", "a pipe", "a device", "a socket"), else the system's error (`error`:
// ENOENT when nothing is there, EACCES when its mode does not let the program read it). `cut`:
// the file holds more than the text read (the limit was reached before its end).
struct FileText {
    std::optional<std::string> text;
    std::string_view notAFile;
    int error = 0;
    bool cut = false;
    // Nothing at the name: no file, rather than one that could not be read.
    bool missing() const { return !text && notAFile.empty() && error == ENOENT; }
    // A failure of the system's that the file itself does not cause (an input/output error, no
    // memory, too many open files): the file may read another time. Not a file's mode, a link
    // that leads nowhere, nor what stands at the name.
    bool passing() const;
};

// Why a file's text could not be read, as a message tells it of the file `shown` (the name in
// quotes): "\"NAME\" is a pipe, not a file", "the file's permissions do not let the program
// read \"NAME\"", or the system's error.
std::string whyUnread(const FileText& read, std::string_view shown);

// The file's text, up to `limit` bytes, when it is a regular file that can be opened for reading.
FileText readFileText(const std::filesystem::path& file, std::size_t limit = kMaxReadBytes);
// The same, without why.
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit = kMaxReadBytes);

// The text without the byte-order mark it may begin with: a mark is no part of a file's text.
std::string_view withoutByteOrderMark(std::string_view text);

// Up to `count` lines from the top of a text, each line cut to kMaxLineLength characters. A
// line ends with "\n", "\r\n" or a carriage return alone (a file written on any system), and a
// byte-order mark at the start of the text is no part of its first line.
std::vector<std::string> splitLines(std::string_view text, std::size_t count);

// Up to `count` lines from the top of a text file, line ends taken off and each line cut to
// kMaxLineLength characters; nothing when the file cannot be read as above.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file, std::size_t count);

// The longest name, in bytes, the file system of a folder takes for a file in it.
std::size_t longestFileName(const std::filesystem::path& folder);

// Writes the whole file: first to a temporary file beside it, then renamed over it, so an
// interrupted write never leaves a half-written file. The rename is made under the folder's
// lock (the journal's, see writeTextFiles), so that saves of copies of the program in the same
// folder take turns; when `stillWanted` is given, it is asked under that lock just before the
// rename, and the file is put in place only when it says yes (else `Declined`): a save decided
// on what a file holds reads it there, where no other copy's save can come between the read
// and the rename. Saved once the new file is in place (a folder that cannot be flushed
// afterwards does not undo that); when it cannot be written, the file that was there stays as
// it was, and the result says why.
SaveResult writeTextFile(const std::filesystem::path& file, const std::string& text,
                         FileAccess access = FileAccess::Shared, const std::function<bool()>& stillWanted = {});

// Writes several files of one folder as one: every text goes to a temporary first; then, under
// the folder's replacement lock and with a journal of the step beside them, each file that is
// there is put aside under a temporary name and the new one renamed into its place; so is each
// file of `dropped` that is there (a file of the set the new one no longer has), and removing
// the journal makes the new set final, the files put aside then removed. On any failure the
// files that were there are put back, so either the set is the new one or it is as it was;
// after a kill at any moment the next replacement in the folder, or tidyFolder, puts the old
// files back. Two programs replacing the same files one after the other leave one program's
// files, all of them. A call that reports an error but was made (a rename found done) counts
// as made: the result tells what is on disk. The journal names the very files the replacement
// puts aside and makes (their device and inode), and undoing it moves back only the file put
// aside and removes only the temporary made: a file another user put at one of its names is
// left alone. Only a journal wholly the running user's (a plain
// file of theirs, of one name, that no one else may write in) is ever read, emptied or undone
// by: another user's is left alone (OtherUsers), and one of the running user's that others may
// write in, or that has another name too, is in the way (InTheWay, or Unfinished for a whole
// journal of another name that only its owner could have written). One a narrow umask left
// without its owner's read and write is given them back first. A folder reached through a link
// another user made in a folder others may write in is refused.
SaveResult writeTextFiles(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                          const std::vector<std::filesystem::path>& dropped = {}, FileAccess access = FileAccess::Shared);

// Files that live only as long as this object, each created afresh: never over a file that
// is there, never through a link. A note beside them (".qelm<pid>-<n>.list", locked while its
// owner lives) names each file before it is made, with a hidden link of its own to the same
// file as the proof that the program made it, so that tidyFolder removes what a killed program
// left and never a file of the same name it did not make. The destructor removes the files;
// the note goes only once every file it names is gone, else the next start tries again.
class ScratchFiles {
public:
    // The name to try for file `index` when the `attempt`-th name is taken (attempt 1, 2 ...).
    using NextName = std::function<std::filesystem::path(std::size_t index, int attempt)>;

    ScratchFiles() = default;
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;
    ~ScratchFiles() { remove(); }
    // Writes the files of one folder; a name that is taken gives way to `nextName`'s (none
    // unless given). When they could not be written, none of them is left, and the result
    // says why. The folder is opened once, as by writeTextFiles (a link another user made in a
    // folder others may write in is refused), and every later call on the files, until they
    // are removed, goes through that descriptor.
    SaveResult write(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                     const NextName& nextName = {});
    // The files as written, under the names they took.
    const std::vector<std::filesystem::path>& files() const { return files_; }
    // The text of file `index` as written, read through the folder it was written in; nothing
    // when the file at its name is no longer the one made (or it cannot be read).
    std::optional<std::string> read(std::size_t index) const;
    // Removes the files, and the note once they are gone. False when one could not be removed.
    bool remove();

private:
    bool make(std::size_t index, const std::filesystem::path& name, const std::string& text, const NextName& nextName);
    bool noteDown(const std::string& name, const std::string& proof);
    // Keeps the system's error of the first call that failed, for the result; false.
    bool failed();

    int error_ = 0;

    std::filesystem::path folder_;  // as named, for the names of the files
    int folderFd_ = -1;             // the folder as opened, which every call on the files goes through
    std::vector<std::filesystem::path> files_;
    std::vector<std::pair<std::string, std::string>> made_;  // each file's name and its proof's
    std::vector<std::string> proofs_;                        // every proof noted and perhaps made, linked or not
    std::string note_;
    int noteFd_ = -1;
};

// Start-up's care of a folder the program saves into: an interrupted replacement of several
// files is undone (their old files put back), and the program's own temporaries and scratch
// files left by a program that is gone are removed. Whether the program is gone is told by a
// lock it held, which the system lets go when it ends, never by its process number (a number
// is reused, and in a container every start may have the same). It never waits: a folder
// another program is replacing files in keeps its temporaries until a later start.
// `isScratchName` says which names a scratch note may make it remove (a note is a file like any
// other, and may be forged). Only a journal, temporary, note or proof the running user owns is
// acted on: one of another user's (in a folder others may write in) is left alone, whatever it
// names; a journal or a note, whose text is read, only when it is wholly the running user's (one
// name, and no one else may write in it), as for writeTextFiles. A journal, temporary or note
// of the running user's that a narrow umask left without its owner's read and write is given
// them back. While another user's journal is there, no temporary is removed: in a folder both
// may write in, that user's unfinished replacement may have put the running user's files aside
// under temporary names, which only its owner can put back. A folder reached through another
// user's link in a folder others may write in is left alone. An interrupted replacement that
// cannot be undone (its journal has another name too, or is an earlier version's that cannot
// tell its files from one put at a name it had left free) leaves every file of the folder as it
// is. An interrupted replacement is undone by the very files its journal names: a file another
// user put at one of its names (a hard link of a file of the player's, or one moved in) is left
// as it is, neither put in a page's place nor removed, and named for the program to say so.
struct Tidied {
    std::optional<SaveResult> unfinished;          // a replacement that cannot be undone (`Unfinished`)
    std::vector<std::filesystem::path> leftAlone;  // files at an undone replacement's names that are not its own
};
Tidied tidyFolderTelling(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isScratchName);
// The same, giving only the journal of a replacement that cannot be undone.
std::optional<std::filesystem::path> tidyFolder(const std::filesystem::path& folder,
                                                const std::function<bool(std::string_view)>& isScratchName);

// --- the seam for tests: every system call a save makes ---------------------------------------

enum class FileCall { Open, Write, Fsync, Close, Rename, Unlink, Lock, Chmod, Truncate, Read, Link };
inline constexpr std::array<FileCall, 11> kFileCalls = {
    FileCall::Open, FileCall::Write, FileCall::Fsync,    FileCall::Close, FileCall::Rename, FileCall::Unlink,
    FileCall::Lock, FileCall::Chmod, FileCall::Truncate, FileCall::Read,  FileCall::Link};
std::string_view fileCallName(FileCall call);

// The device every save goes through. The plain device lets each call through; a test's
// device (tests/support/failing_device.h) can fail a call (the call is then not made), report
// an error for a call that was made, or stop the program around a call. A call that fails
// interrupted (EINTR, a signal came) is made again, each time through the device, up to
// kInterruptedTries times in a row; a close never is (its descriptor is gone either way).
inline constexpr int kInterruptedTries = 100;
class FileDevice {
public:
    virtual ~FileDevice() = default;
    // Before a call: 0 to make it, or the error number it fails with.
    virtual int before(FileCall) { return 0; }
    // After a call that was made.
    virtual void after(FileCall) {}
    // After a call that was made and worked: 0, or an error number to report all the same.
    virtual int reported(FileCall) { return 0; }
};

// Sets the device saves go through until it is set again; nullptr is the plain device.
void setFileDevice(FileDevice* next);
}  // namespace files
using files::whyUnsaved, files::unsavedText, files::kLockWaitMilliseconds, files::currentFolder, files::programFolder,
    files::FileText, files::whyUnread, files::readFileText, files::readTextFile, files::withoutByteOrderMark,
    files::splitLines, files::readLines, files::longestFileName, files::writeTextFiles, files::writeTextFile,
    files::Tidied, files::tidyFolderTelling, files::tidyFolder, files::ScratchFiles, files::FileCall, files::kFileCalls,
    files::fileCallName, files::kInterruptedTries, files::FileDevice, files::setFileDevice;

// Sets a device for as long as it lives.
class UsingFileDevice {
public:
    explicit UsingFileDevice(FileDevice& device) { setFileDevice(&device); }
    UsingFileDevice(const UsingFileDevice&) = delete;
    UsingFileDevice& operator=(const UsingFileDevice&) = delete;
    ~UsingFileDevice() { setFileDevice(nullptr); }
};

}  // namespace tk
