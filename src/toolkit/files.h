#pragma once
// Small text files: the settings files and the sheet pages.
//
// Reading takes regular files only (a pipe, a device or a folder reads as no file) and never
// blocks; it holds at most a fixed number of bytes. Writing never follows or reuses a path
// that is already there: each file is written to a fresh temporary beside it, flushed to disk
// and then renamed over it. Several files saved as one (a sheet's pages) are replaced as one:
// see writeTextFiles.

#include <sys/types.h>

#include <array>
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

// The mode a saved file gets when there was no file of its name before (less the umask); a
// file that is replaced keeps the mode it had.
inline constexpr mode_t kSharedFileMode = 0666;
inline constexpr mode_t kPrivateFileMode = 0600;

// The process's current folder, where the program was started.
std::filesystem::path currentFolder();

// The folder that holds the running program's executable, or an empty path when the system
// does not say.
std::filesystem::path programFolder();

// The file's text, up to `limit` bytes; nothing when it is not a regular file that can be
// opened for reading.
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit = kMaxReadBytes);

// Up to `count` lines from the top of a text, line ends ("\n" or "\r\n") taken off and each
// line cut to kMaxLineLength characters.
std::vector<std::string> splitLines(std::string_view text, std::size_t count);

// Up to `count` lines from the top of a text file, line ends taken off and each line cut to
// kMaxLineLength characters; nothing when the file cannot be read as above.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file, std::size_t count);

// Writes the whole file: first to a temporary file beside it, then renamed over it, so an
// interrupted write never leaves a half-written file. True once the new file is in place
// (a folder that cannot be flushed afterwards does not undo that); false when it cannot be
// written, and then the file that was there stays as it was.
bool writeTextFile(const std::filesystem::path& file, const std::string& text, mode_t newFileMode = kSharedFileMode);

// Writes several files of one folder as one: every text goes to a temporary first; then, under
// the folder's replacement lock and with a journal of the step beside them, each file that is
// there is put aside under a temporary name and the new one renamed into its place; removing
// the journal makes the new files final. On any failure the files that were there are put
// back, so either all files are new or all are as they were; after a kill at any moment the
// next replacement in the folder, or tidyFolder, puts the old files back. Two programs
// replacing the same files one after the other leave one program's files, all of them.
bool writeTextFiles(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                    mode_t newFileMode = kSharedFileMode);

// Files that live only as long as this object: a note of their names is written beside them
// first (".qelm<pid>-<n>.list"), so that tidyFolder removes them when the program was killed
// before it could. The destructor removes the files and the note, whatever way out was taken.
class ScratchFiles {
public:
    ScratchFiles() = default;
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;
    ~ScratchFiles() { remove(); }
    // Writes the files as writeTextFiles does; false when they could not be written, and then
    // none of them is left.
    bool write(const std::vector<std::pair<std::filesystem::path, std::string>>& files);
    // Removes the files and the note now.
    void remove();

private:
    std::vector<std::filesystem::path> files_;
    std::filesystem::path note_;
};

// Start-up's care of a folder the program saves into: an interrupted replacement of several
// files is undone (their old files put back), and the program's own temporaries and scratch
// files left by a process that is gone are removed. `isScratchName` says which names a
// scratch note may make it remove (a note is a file like any other, and may be forged).
void tidyFolder(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isScratchName);

// --- the seam for tests: every system call a save makes ---------------------------------------

enum class FileCall { Open, Write, Fsync, Close, Rename, Unlink, Lock };
inline constexpr std::array<FileCall, 7> kFileCalls = {FileCall::Open,   FileCall::Write,  FileCall::Fsync, FileCall::Close,
                                                       FileCall::Rename, FileCall::Unlink, FileCall::Lock};
std::string_view fileCallName(FileCall call);

// The device every save goes through. The plain device lets each call through; a test's
// device can fail a call (the call is then not made) or stop the program around it.
class FileDevice {
public:
    virtual ~FileDevice() = default;
    // Before a call: 0 to make it, or the error number it fails with.
    virtual int before(FileCall) { return 0; }
    // After a call that was made.
    virtual void after(FileCall) {}
};

// Sets the device saves go through until it is set again; nullptr is the plain device.
void setFileDevice(FileDevice* device);

// A device that counts the calls and fails or stops at one of them, as a failing disk or a
// kill would: `failing` fails the nth call of one kind with an error number; `stopping` runs
// `stop` (a kill, unless set otherwise) before or after the nth call of any kind.
class FailingDevice : public FileDevice {
public:
    static FailingDevice counting() { return FailingDevice(); }
    static FailingDevice failing(FileCall call, int nth, int error);
    static FailingDevice stopping(int nth, bool afterTheCall);

    int before(FileCall call) override;
    void after(FileCall call) override;
    int calls() const { return total_; }
    int calls(FileCall call) const { return counts_[static_cast<std::size_t>(call)]; }
    bool struck() const { return struck_; }
    std::function<void()> stop;

private:
    FailingDevice();
    std::array<int, kFileCalls.size()> counts_{};
    int total_ = 0;
    std::optional<FileCall> failCall_;
    int nth_ = 0;
    int error_ = 0;
    bool stopAfter_ = false;
    bool struck_ = false;
};

// Sets a device for as long as it lives.
class UsingFileDevice {
public:
    explicit UsingFileDevice(FileDevice& device) { setFileDevice(&device); }
    UsingFileDevice(const UsingFileDevice&) = delete;
    UsingFileDevice& operator=(const UsingFileDevice&) = delete;
    ~UsingFileDevice() { setFileDevice(nullptr); }
};

}  // namespace tk
