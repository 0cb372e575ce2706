#pragma once
// The reasons a save failed, as the player is told them.

#include <filesystem>
#include <string>
#include <string_view>

#include "files/save_result.h"

namespace tk::files {

namespace reasons {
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
}  // namespace reasons
using reasons::whyUnsaved, reasons::unsavedText;

}  // namespace tk::files

namespace tk {
using files::whyUnsaved, files::unsavedText;
}  // namespace tk
