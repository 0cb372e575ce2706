#pragma once
// The program's own hidden files beside the files it saves: their names
// (".qelm<pid>-<n>.<kind>", and the folder's journal ".qelm-replace.journal"), and the locks that
// tell whether the program that made one lives.
//
// The number after the dash starts from the clock in each run, so that a run whose process
// number an earlier run had (a container's, or after a reboot) makes names of its own.

#include <sys/stat.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/calls.h"

namespace tk::files {

inline constexpr std::string_view kTemporaryKind = "tmp";
inline constexpr std::string_view kNoteKind = "list";
inline constexpr std::string_view kProofKind = "own";
inline const std::string kJournalName = ".qelm-replace.journal";

// A new name of a hidden file of a kind.
std::string hiddenName(std::string_view kind);
// Whether a name is one of the program's hidden files of a kind.
bool isHiddenName(std::string_view name, std::string_view kind);
// A name of a file directly in a folder: no separator, not "." or "..".
bool plainName(std::string_view name);

// The text's fields, each ended by a zero byte; a last field without one is left out.
std::vector<std::string_view> zeroEndedFields(std::string_view text);
// The fields as one text, each ended by a zero byte.
std::string zeroEnded(std::initializer_list<std::string_view> fields);

// A hidden file of a program that is gone: one whose lock is free. It is opened, never
// followed nor blocked on, and its descriptor (holding the lock) is given; nothing when the
// file is not one `may` allows (a regular file of the running user's, and for a note, whose
// text is read, one wholly the running user's), cannot be opened or its owner holds it. One a
// narrow umask left without its owner's read and write is given them back first.
std::optional<Descriptor> takeLeftover(int folder, const std::string& name,
                                       const std::function<bool(const struct stat&)>& may);

// Takes the lock of a hidden file just made (a temporary or a scratch note), which until then
// looks like one a killed program left: another program's start tidying the folder may hold
// it, or have removed it already. `Held`: the lock is the caller's and the name is still its
// file. `Taken`: the file is that start's to remove, and the caller makes one of another
// name. `Failed`: the lock cannot be had, and the file is removed (errno says why).
enum class Claim { Held, Taken, Failed };
Claim claim(int folder, const std::string& name, int fd);

}  // namespace tk::files
