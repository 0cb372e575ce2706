#pragma once
// The seam for tests: every system call a save makes goes through a device, which a test's
// device (tests/support/failing_device.h) can make fail, report failed, or stop the program
// around. The program itself only ever uses the plain device, which lets each call through.

#include <array>
#include <string_view>

namespace tk::files {

enum class FileCall { Open, Write, Fsync, Close, Rename, Unlink, Lock, Chmod, Times, Read, Link };
inline constexpr std::array<FileCall, 11> kFileCalls = {
    FileCall::Open, FileCall::Write, FileCall::Fsync, FileCall::Close, FileCall::Rename, FileCall::Unlink,
    FileCall::Lock, FileCall::Chmod, FileCall::Times, FileCall::Read,  FileCall::Link};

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

namespace device {
std::string_view fileCallName(FileCall call);
// Sets the device saves go through until it is set again; nullptr is the plain device.
void setFileDevice(FileDevice* next);
// The device set, or nullptr for the plain one.
FileDevice* fileDevice();
}  // namespace device
using device::fileCallName, device::setFileDevice, device::fileDevice;

}  // namespace tk::files

namespace tk {

using files::FileCall, files::kFileCalls, files::fileCallName, files::kInterruptedTries, files::FileDevice,
    files::setFileDevice;

// Sets a device for as long as it lives.
class UsingFileDevice {
public:
    explicit UsingFileDevice(FileDevice& device) { setFileDevice(&device); }
    UsingFileDevice(const UsingFileDevice&) = delete;
    UsingFileDevice& operator=(const UsingFileDevice&) = delete;
    ~UsingFileDevice() { setFileDevice(nullptr); }
};

}  // namespace tk
