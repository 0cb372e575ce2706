#pragma once
// File devices for tests and tools, never linked into the program: they count the calls a save
// makes and fail or stop at one of them.

#include <array>
#include <functional>

#include "files/files.h"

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

// A device that plays a test's own script of what happens at which call, for sequences one
// failing or stopping call cannot make (a program stopped at one call and killed at another):
// `onBefore` is asked before each call and gives 0 to make it or the error it fails with;
// `onAfter` is told of each call made; `onLockWait` is told once, as the program first tries
// again at once a lock it just tried (the lock was held: it waits on another program).
class ScriptedDevice : public FileDevice {
public:
    // A call: its kind, its number among the calls of its kind and among all calls (from 1).
    struct Call {
        FileCall kind;
        int ofKind;
        int ofAll;
    };
    std::function<int(const Call&)> onBefore;
    std::function<void(const Call&)> onAfter;
    std::function<void()> onLockWait;

    int before(FileCall call) override;
    void after(FileCall call) override;

private:
    Call last_{FileCall::Open, 0, 0};
    std::array<int, kFileCalls.size()> counts_{};
    bool waited_ = false;
};

}  // namespace tk
