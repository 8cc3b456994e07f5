#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Gives each step of a play a deadline: when the steps stop coming (a tick
// that never returns), the test program prints what froze and ends with a
// failure instead of holding the test run until its timeout. A test calls
// step() after every step it plays.
class eTickWatchdog {
public:
    eTickWatchdog(std::string what, std::chrono::milliseconds limit = std::chrono::seconds(30));
    ~eTickWatchdog();

    eTickWatchdog(const eTickWatchdog&) = delete;
    eTickWatchdog& operator=(const eTickWatchdog&) = delete;

    void step() { mSteps.fetch_add(1, std::memory_order_relaxed); }

private:
    void watch();

    std::string mWhat;
    std::chrono::milliseconds mLimit;
    std::atomic<long> mSteps{0};
    std::mutex mMutex;
    std::condition_variable mStop;
    bool mStopped = false;
    std::thread mThread;
};
