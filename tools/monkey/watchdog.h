// The monkey's watchdog: it calls an action a hang when the action takes more than its limit of
// the acting thread's own time.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace monkey {

// A clock of the time a thread takes of its own: its wall time less the time it waited for a
// processor that other programs held (the kernel's count, /proc/.../schedstat), so the time it
// computed or waited on anything else. A busy machine stretches an action's wall time, not this:
// the watchdog's limit finds a program that stops answering (a loop, or a wait that never
// ends), not a slow machine. Where the kernel keeps no such count it is the wall time.
class OwnClock {
public:
    explicit OwnClock(pid_t thread) : schedstat_("/proc/self/task/" + std::to_string(thread) + "/schedstat") {}
    // Nanoseconds, from any thread.
    std::int64_t now() const {
        const std::int64_t wall =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        return wall - waitedForProcessor();
    }
    // Whether the kernel counts the thread's waits for a processor (else the clock is the wall's).
    bool countsWaits() const { return std::ifstream(schedstat_).good(); }

private:
    std::int64_t waitedForProcessor() const {
        std::ifstream in(schedstat_);
        std::int64_t ran = 0, waited = 0;
        return in >> ran >> waited ? waited : 0;
    }
    std::string schedstat_;
};

// Watches the thread that makes it: between begin() and end(), once the action has taken more
// than `limit` seconds of that thread's own time (OwnClock), `hang` is called, on the
// watchdog's own thread, once for the action.
class Watchdog {
public:
    Watchdog(double limit, std::function<void()> hang)
        : limit_(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(limit)).count()),
          hang_(std::move(hang)),
          thread_([this] { watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }

    void begin() {
        started_ = clock_.now();
        acting_ = true;
    }
    void end() { acting_ = false; }

private:
    void watch() {
        // It looks 20 times a limit, at most every 50 ms.
        const auto step = std::chrono::nanoseconds(std::clamp<std::int64_t>(limit_ / 20, 1'000'000, 50'000'000));
        while (!done_) {
            std::this_thread::sleep_for(step);
            if (acting_ && clock_.now() - started_ > limit_) {
                acting_ = false;
                hang_();
            }
        }
    }

    const OwnClock clock_{::gettid()};  // the thread that makes the watchdog acts
    const std::int64_t limit_;          // nanoseconds
    const std::function<void()> hang_;
    std::atomic<bool> acting_{false}, done_{false};
    std::atomic<std::int64_t> started_{0};
    std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace monkey
