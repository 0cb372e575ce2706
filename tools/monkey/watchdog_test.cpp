// The monkey's watchdog calls an action that spins or sleeps past its limit a hang, and not one
// that is only slow because other threads hold its processor.
#include "watchdog.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kLimit = 0.4;  // seconds

// The processor time the calling thread has taken.
std::chrono::nanoseconds threadTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// An action played under a watchdog of kLimit: whether it was called a hang. The action is
// told whether the watchdog has fired, so that a hang ends once it is seen.
template <typename Action>
bool calledAHang(Action action) {
    std::atomic<bool> fired{false};
    {
        monkey::Watchdog watchdog(kLimit, [&] { fired = true; });
        watchdog.begin();
        action(fired);
        watchdog.end();
    }
    return fired;
}

TEST(WatchdogTest, AnActionThatNeverEndsIsAHangWhetherItComputesOrWaits) {
    const auto spins = [](const std::atomic<bool>& fired) {
        const auto until = threadTime() + std::chrono::duration_cast<std::chrono::nanoseconds>(20 * kLimit * 1s);
        while (!fired && threadTime() < until) {
        }
    };
    const auto sleeps = [](const std::atomic<bool>& fired) {
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(20 * kLimit * 1s);
        while (!fired && Clock::now() < until) std::this_thread::sleep_for(5ms);
    };
    EXPECT_TRUE(calledAHang(spins)) << "an action spinning past the limit";
    EXPECT_TRUE(calledAHang(sleeps)) << "an action waiting past the limit";
    EXPECT_FALSE(calledAHang([](const std::atomic<bool>&) { std::this_thread::sleep_for(50ms); }));
}

// The acting thread shares one processor with three threads that never stop: its work of half
// the limit takes about twice the limit of wall time, nearly all of it waiting for the processor.
TEST(WatchdogTest, AnActionSlowedOnlyByABusyProcessorIsNoHang) {
    if (!monkey::OwnClock(::gettid()).countsWaits())
        GTEST_SKIP() << "the kernel counts no thread's waits for a processor";
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::size_t cpu = 0;
    while (!CPU_ISSET(cpu, &allowed)) ++cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);

    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int k = 0; k < 3; ++k)
        busy.emplace_back([&] {
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            while (!stop) {
            }
        });
    Clock::duration wall{};
    // Pinned only while it acts: the watchdog's own thread is made free to run anywhere.
    const bool hang = calledAHang([&](const std::atomic<bool>&) {
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof one, &one), 0);
        const auto began = Clock::now();
        const auto until = threadTime() + std::chrono::duration_cast<std::chrono::nanoseconds>(kLimit / 2 * 1s);
        while (threadTime() < until) {
        }
        wall = Clock::now() - began;
        pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
    });
    stop = true;
    for (std::thread& t : busy) t.join();
    EXPECT_GT(wall, std::chrono::duration_cast<Clock::duration>(kLimit * 1s)) << "the processor was not shared";
    EXPECT_FALSE(hang);
}

}  // namespace
