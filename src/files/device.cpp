/*
 * Holds the one process-wide device pointer that guarded calls consult, null until one is set.
 */
#include "files/device.h"

namespace tk::files::device {

namespace {

FileDevice* installed = nullptr;

}  // namespace

std::string_view fileCallName(FileCall call) {
    constexpr std::array<std::string_view, kFileCalls.size()> kNames = {
        "open", "write", "fsync", "close", "rename", "unlink", "flock", "fchmod", "futimens", "read", "link"};
    // The call's value is the index, so the names keep the enum's order: Fsync, 2, gives "fsync".
    return kNames[static_cast<std::size_t>(call)];
}

void setFileDevice(FileDevice* next) { installed = next; }

FileDevice* fileDevice() { return installed; }

}  // namespace tk::files::device
