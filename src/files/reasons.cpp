/*
 * Turns the result of a failed save into a sentence the player can act on. The result is first
 * narrowed to one cause, by its outcome, then by the kind of blocker, then by the error number.
 * The cause picks a text from a fixed table, and the names in braces in that text are replaced by
 * quoted paths or the system's words. Paths are shown relative to the working folder. An empty
 * answer means there is no cause to tell, and unsavedText then puts a general sentence in its
 * place.
 */
#include "files/reasons.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "files/calls.h"

namespace tk::files::reasons {

namespace fs = std::filesystem;

namespace {

// Why a save failed, as whyUnsaved tells it.
enum class Cause {
    // Each value needs a row in kReasons: whyUnsaved looks its row up and uses it without testing
    // for the end of the table, so a value with no row would read past it.
    OtherUsersSave,
    FolderBusy,
    InTheWay,
    Unfinished,
    EarlierUnfinished,
    UnmarkedUnfinished,
    FolderAtName,
    OtherUsersFile,
    OtherUsersLink,
    ModeRefused,
    JournalModeRefused,
    DiskFull,
    QuotaUsed,
    ReadOnlyDisk,
    WorkFolderBarred,
    OwnFolderBarred,
    OthersFolderBarred,
    SystemError,
};

// What the player is told of each cause. In a text, {where} is the folder saved into ("the
// working folder", or "the folder" and its name), {folder} its name alone, {blocker} the file
// or folder the failure is about, {kind} what stands there and {error} the system's words.
struct Reason {
    Cause cause;
    std::string_view text;
};
// Rows are found by their cause, so their order does not matter. {oldFiles} stands for whole
// sentences: which old files are still there and what to remove. A name in braces that whyUnsaved
// does not fill in reaches the player as it is written here.
constexpr Reason kReasons[] = {
    {Cause::OtherUsersSave,
     "another user's unfinished save is in the way ({blocker} is theirs). Please ask them to start the program in "
     "this folder, or start it in a folder of your own."},
    {Cause::FolderBusy, "another copy of the program is saving in {where}. Please try again in a moment."},
    {Cause::InTheWay,
     "there is {kind} at {blocker}, where the program keeps a file of its own while it saves. Please remove it and "
     "try again."},
    {Cause::Unfinished,
     "a save in {where} that did not finish cannot be undone: {blocker}, the file that tells how, has another name "
     "too (a link a backup made, for example). Every file is left as it was found. Remove that other name, and the "
     "next start puts the old files back."},
    {Cause::EarlierUnfinished,
     "a save in {where} that did not finish cannot be undone: {blocker}, the file that tells how, was written by an "
     "earlier version of the program or by someone else, which cannot be told apart. Every file is left as it was "
     "found. {oldFiles}"},
    {Cause::UnmarkedUnfinished,
     "a save in {where} that did not finish cannot be undone: {blocker}, the file that tells how, has another name "
     "too and bears no mark of the program's own save, so someone else may have written it through that name. Every "
     "file is left as it was found. {oldFiles}"},
    {Cause::FolderAtName,
     "there is a folder at {blocker}, where the file should go. Please rename or remove that folder and try again."},
    {Cause::OtherUsersFile,
     "{blocker} is another user's file, which only they may replace there. Please ask them to remove it, or start "
     "the program in a folder of your own."},
    {Cause::OtherUsersLink,
     "{blocker} is a link another user made in a folder other users may write in, and the program does not follow "
     "such a link. Please ask them to remove it, or start the program in a folder of your own."},
    {Cause::ModeRefused,
     "the system refused to give the new file {blocker} the permissions that let you read and write it, which the "
     "umask the program was started with leaves out. Please start the program with a umask that keeps them (022, "
     "for example)."},
    {Cause::JournalModeRefused,
     "{blocker}, a file of the program's own that tells how to finish a save, was left without your permission to "
     "read and write it (by a copy of the program started with a umask that leaves it out), and the system refused "
     "to give it back. Please ask the system's administrator to give it back (in a terminal, in the working folder: "
     "chmod u+rw {blocker})."},
    {Cause::DiskFull, "the disk is full. Please make room on it and try again."},
    {Cause::QuotaUsed, "you have used all the disk space you are allowed. Please make room and try again."},
    {Cause::ReadOnlyDisk,
     "{where} is on a disk that is read-only. Please start the program in a folder you may write in."},
    {Cause::WorkFolderBarred,
     "you may not write in the working folder. Please start the program in a folder you may write in."},
    {Cause::OwnFolderBarred,
     "you may not write in {where}. Please allow yourself to write in it (in a terminal, in the working folder: "
     "chmod u+w {folder}) and try again."},
    {Cause::OthersFolderBarred,
     "you may not write in {where}, which is another user's. Please ask them to let you write in it, or start the "
     "program in a folder you may write in."},
    {Cause::SystemError, "writing in {where} failed ({error})."},
};

// The cause of a failed save into `folder`; nothing when it is not known.
std::optional<Cause> causeOf(const SaveResult& result, const fs::path& folder, bool workFolder) {
    using Outcome = SaveResult::Outcome;
    switch (result.outcome) {
        case Outcome::Saved:
        case Outcome::Declined: return std::nullopt;
        case Outcome::OtherUsers: return Cause::OtherUsersSave;
        case Outcome::FolderBusy: return Cause::FolderBusy;
        case Outcome::InTheWay: return Cause::InTheWay;
        // The two special journals are told apart by the kind of blocker alone; any other kind, an
        // empty one included, gets the text that promises the next start will put the old files
        // back.
        case Outcome::Unfinished:
            if (result.blockerKind == kEarlierJournal) return Cause::EarlierUnfinished;
            return result.blockerKind == kUnmarkedJournal ? Cause::UnmarkedUnfinished : Cause::Unfinished;
        case Outcome::Failed: break;
    }
    // The kind of blocker is asked before the error number, since a failure may carry both: EACCES
    // with kOtherUsersFile is told as another user's file, not as a folder that may not be written
    // in. The kinds are compared by their text, so the constants must stay distinct.
    if (result.blockerKind == kFolderInTheWay) return Cause::FolderAtName;
    if (result.blockerKind == kOtherUsersFile) return Cause::OtherUsersFile;
    if (result.blockerKind == kOtherUsersLink) return Cause::OtherUsersLink;
    if (result.blockerKind == kModeRefused) return Cause::ModeRefused;
    if (result.blockerKind == kJournalModeRefused) return Cause::JournalModeRefused;
    struct stat s {};
    switch (result.error) {
        // No error number and no known kind leaves nothing to tell, as with the bare Failed that
        // replaceFiles returns when the files are not all in one folder.
        case 0: return std::nullopt;
        case ENOSPC: return Cause::DiskFull;
        case EDQUOT: return Cause::QuotaUsed;
        case EROFS: return Cause::ReadOnlyDisk;
        case EACCES:
        case EPERM:
            if (workFolder) return Cause::WorkFolderBarred;
            // The owner decides the advice, as chmod helps only with a folder of the player's own.
            // stat follows a link, so the owner asked about is that of the folder it leads to.
            // When stat fails the owner is unknown, and the folder is treated as the player's.
            return ::stat(folder.c_str(), &s) == 0 && !isMine(s) ? Cause::OthersFolderBarred : Cause::OwnFolderBarred;
        default: return Cause::SystemError;
    }
}

// The text with each "{name}" of `fields` replaced by its value.
std::string expand(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string out;
    while (!text.empty()) {
        // With no opening brace left, the second search starts at npos and finds nothing either,
        // so the loop ends and the rest is added as it stands.
        const std::size_t open = text.find('{'), close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        out.append(text.substr(0, open));
        // In "{where} is on", open is 0 and close is 6, so the name is the 5 characters "where",
        // and 7 characters are dropped from the front below.
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto* field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
        // An unknown name is kept with its braces. The value goes straight to the output and is
        // never searched again, so a file called "{error}" is shown under that name.
        out.append(field != fields.end() ? field->second : std::string(text.substr(open, close - open + 1)));
        text.remove_prefix(close + 1);
    }
    return out.append(text);
}

}  // namespace

std::string whyUnsaved(const SaveResult& result, const fs::path& folder, const fs::path& workFolder) {
    auto shown = [&workFolder](const fs::path& path) {
        return "\"" + path.lexically_relative(workFolder).string() + "\"";
    };
    // Compares the spelling only, without looking at the disk: /w/sheets seen from /w gives
    // "sheets", and /w itself gives ".". The result is empty when one path is absolute and the
    // other relative, and that counts as the working folder too.
    const fs::path inWork = folder.lexically_relative(workFolder);
    const bool isWorkFolder = inWork.empty() || inWork == ".";
    const auto cause = causeOf(result, folder, isWorkFolder);
    if (!cause) return {};
    const Reason* reason =
        std::find_if(std::begin(kReasons), std::end(kReasons), [&](const Reason& r) { return r.cause == *cause; });
    // The old files a journal that is never undone by names as put aside, and what to remove.
    std::string oldFiles;
    // Each pair holds a file's name and then where its old one is; the hidden name is told first,
    // as that is the one to look for.
    for (const auto& [file, aside] : result.oldFiles)
        oldFiles += (oldFiles.empty() ? "" : ", ") + shown(aside) + " (the old " + shown(file) + ")";
    // Both forms stop right after the journal's name, because the end of the sentence is added
    // where the fields are filled in. With no old files it reads: No old file it names as put
    // aside is there. Remove "x" itself, and nothing acts on it.
    oldFiles = oldFiles.empty() ? "No old file it names as put aside is there. Remove " + shown(result.blocker)
                                : "The old files it names as put aside are there under hidden names: " + oldFiles +
                                      ". Once you have what you need of them, remove " + shown(result.blocker);
    // Every field is worked out whatever the cause, and the text takes those it names. Only the
    // SystemError text uses {error}, and causeOf gives that cause only for an error number other
    // than 0.
    return expand(reason->text, {{"where", isWorkFolder ? "the working folder" : "the folder " + shown(folder)},
                                 {"folder", shown(folder)},
                                 {"blocker", shown(result.blocker)},
                                 {"kind", std::string(result.blockerKind)},
                                 {"error", std::generic_category().message(result.error)},
                                 {"oldFiles", oldFiles + " itself, and nothing acts on it."}});
}

std::string unsavedText(std::string_view what, const fs::path& file, const SaveResult& result,
                        const fs::path& workFolder) {
    std::string why = whyUnsaved(result, folderOf(file), workFolder);
    // Reached for a failure of unknown cause, and also for Saved or Declined, which callers must
    // therefore sort out first. The sentence names the working folder, so it fits only files that
    // belong there.
    if (why.empty())
        why =
            "the file \"" + file.lexically_relative(workFolder).string() + "\" cannot be written in the working folder.";
    return "The " + std::string(what) + " could not be saved: " + why;
}

}  // namespace tk::files::reasons
