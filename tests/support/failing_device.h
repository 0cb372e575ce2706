#pragma once
// A file device for tests and tools, never linked into the program: it counts the calls a save
// makes and fails or stops at one of them.

#include <array>
#include <functional>

#include "toolkit/files.h"

namespace tk {

// A device that counts the calls and fails or stops at one of them, as a failing disk or a
// kill would: `failing` fails the nth call of one kind with an error number, `failingFrom`
// that call and every later one of its kind, `reporting` makes the nth call of one kind and
// then reports the error; `stopping` runs `stop` (a kill, unless set otherwise) before or
// after the nth call of any kind.
class FailingDevice : public FileDevice {
public:
    static FailingDevice counting() { return FailingDevice(); }
    static FailingDevice failing(FileCall call, int nth, int error);
    static FailingDevice failingFrom(FileCall call, int nth, int error);
    static FailingDevice reporting(FileCall call, int nth, int error);
    static FailingDevice stopping(int nth, bool afterTheCall);

    int before(FileCall call) override;
    void after(FileCall call) override;
    int reported(FileCall call) override;
    int calls() const { return total_; }
    int calls(FileCall call) const { return counts_[static_cast<std::size_t>(call)]; }
    bool struck() const { return struck_; }
    std::function<void()> stop;

private:
    enum class Mode { Count, Fail, FailFrom, Report, Stop };
    FailingDevice();
    bool strikes(FileCall call) const;
    std::array<int, kFileCalls.size()> counts_{};
    int total_ = 0;
    Mode mode_ = Mode::Count;
    FileCall call_ = FileCall::Open;
    int nth_ = 0;
    int error_ = 0;
    bool stopAfter_ = false;
    bool struck_ = false;
};

}  // namespace tk
