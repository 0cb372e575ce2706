#pragma once
// How a save ended, and who may read the files it saves.

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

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
// replacement a kill interrupted is not undone, and every file is left as it is: its journal
// (`blocker`), which no one else may write in, has another name too (a backup made with links;
// once it is gone the next start undoes it), or it bears no mark of a save of the program's and
// so cannot be told from one someone else wrote: `blockerKind` kEarlierJournal, one of one name
// (an earlier version's, which marked none), or kUnmarkedJournal, one with another name, through
// which someone else may have written it. Such a journal is never undone by; `oldFiles` names
// the old files it says were put aside that are there (each file's name, and where its old one
// is), for the player to take what they need before removing it.
// `Declined`: the caller's check, made under the folder's lock just before the file would
// have been put in place, said no; nothing changed.
struct SaveResult {
    enum class Outcome { Saved, Failed, FolderBusy, InTheWay, OtherUsers, Unfinished, Declined };
    Outcome outcome = Outcome::Failed;
    std::filesystem::path blocker;
    std::string_view blockerKind;
    int error = 0;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> oldFiles;
    explicit operator bool() const { return outcome == Outcome::Saved; }
};
inline constexpr std::string_view kEarlierJournal = "a journal of an earlier version";
inline constexpr std::string_view kUnmarkedJournal = "a journal with another name and no mark";

namespace files {

// The longest a save waits for another copy of the program's replacement in the same folder.
inline constexpr int kLockWaitMilliseconds = 1500;

// What a failure is about, when it is not told by the error alone (`SaveResult::blockerKind`).
inline constexpr std::string_view kFolderInTheWay = "a folder";
inline constexpr std::string_view kOtherUsersFile = "another user's file";
inline constexpr std::string_view kOtherUsersLink = "another user's link";
inline constexpr std::string_view kModeRefused = "a file whose mode was refused";
inline constexpr std::string_view kJournalModeRefused = "a journal whose mode was refused";
// What stands at the journal's name when it is a file of the player's that others may write in.
inline constexpr std::string_view kWritableByOthers = "a file other users may write in";

inline SaveResult failedWith(int error, std::filesystem::path blocker = {}, std::string_view kind = {}) {
    return SaveResult{SaveResult::Outcome::Failed, std::move(blocker), kind, error, {}};
}
inline SaveResult ended(SaveResult::Outcome how) { return SaveResult{how, {}, {}, 0, {}}; }

}  // namespace files
using files::kLockWaitMilliseconds;

}  // namespace tk
