/*
 * Numbers the file calls from 1, in total and by kind, and acts when a chosen number comes up.
 * Counting happens in before(), so after() and reported() judge the same call by the counts it
 * left.
 */
#include "support/failing_device.h"

#include <signal.h>
#include <unistd.h>

namespace tk {

// SIGKILL can't be caught, so no destructor runs and no buffered output is flushed.
FailingDevice::FailingDevice() : stop([] { ::kill(::getpid(), SIGKILL); }) {}

FailingDevice FailingDevice::failing(FileCall call, int nth, int error) {
    FailingDevice d;
    d.mode_ = Mode::Fail;
    d.call_ = call;
    d.nth_ = nth;
    d.error_ = error;
    return d;
}

FailingDevice FailingDevice::failingFrom(FileCall call, int nth, int error) {
    FailingDevice d = failing(call, nth, error);
    d.mode_ = Mode::FailFrom;
    return d;
}

FailingDevice FailingDevice::reporting(FileCall call, int nth, int error) {
    FailingDevice d = failing(call, nth, error);
    d.mode_ = Mode::Report;
    return d;
}

FailingDevice FailingDevice::stopping(int nth, bool afterTheCall) {
    // call_ keeps its default here, since stopping compares total_ alone.
    FailingDevice d;
    d.mode_ = Mode::Stop;
    d.nth_ = nth;
    d.stopAfter_ = afterTheCall;
    return d;
}

// Whether the call just counted is one the device fails or reports.
bool FailingDevice::strikes(FileCall call) const {
    const int count = counts_[static_cast<std::size_t>(call)];
    // With nth_ 3, FailFrom strikes at counts 3, 4, 5 and on, the other modes at 3 alone.
    return call == call_ && (mode_ == Mode::FailFrom ? count >= nth_ : count == nth_);
}

int FailingDevice::before(FileCall call) {
    ++total_;
    ++counts_[static_cast<std::size_t>(call)];
    if ((mode_ == Mode::Fail || mode_ == Mode::FailFrom) && strikes(call)) {
        struck_ = true;
        return error_;
    }
    if (mode_ == Mode::Stop && !stopAfter_ && total_ == nth_) {
        struck_ = true;
        stop();
    }
    return 0;
}

void FailingDevice::after(FileCall) {
    if (mode_ == Mode::Stop && stopAfter_ && total_ == nth_) {
        struck_ = true;
        stop();
    }
}

int FailingDevice::reported(FileCall call) {
    if (mode_ != Mode::Report || !strikes(call)) return 0;
    struck_ = true;
    return error_;
}

int ScriptedDevice::before(FileCall call) {
    // last_ is still the previous call here, so Open, Lock, Lock runs onLockWait before the second
    // Lock is counted. waited_ is set first, so a Lock made inside the handler can't run it again.
    if (call == FileCall::Lock && last_.kind == FileCall::Lock && last_.ofAll > 0 && !waited_ && onLockWait) {
        waited_ = true;
        onLockWait();
    }
    last_ = {call, ++counts_[static_cast<std::size_t>(call)], last_.ofAll + 1};
    return onBefore ? onBefore(last_) : 0;
}

void ScriptedDevice::after(FileCall /*call*/) {
    if (onAfter) onAfter(last_);
}

}  // namespace tk
