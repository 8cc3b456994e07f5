/*
 * Runs a second thread that wakes about every 100 ms, compares the step counter with the last
 * value it saw, and ends the process once the counter has stood still for the limit. The
 * destructor sets a flag, wakes that thread and joins it.
 */
#include "support/tickwatchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

eTickWatchdog::eTickWatchdog(std::string what, std::chrono::milliseconds limit)
    : mWhat(std::move(what)), mLimit(limit), mThread([this]() { watch(); }) {}

eTickWatchdog::~eTickWatchdog() {
    {
        // Setting the flag under the lock keeps the watcher from missing the wake-up between
        // testing it and going to sleep.
        std::lock_guard lock(mMutex);
        mStopped = true;
    }
    mStop.notify_all();
    mThread.join();
}

void eTickWatchdog::watch() {
    using clock = std::chrono::steady_clock;
    long seen = mSteps.load(std::memory_order_relaxed);
    auto since = clock::now();
    std::unique_lock lock(mMutex);
    while(!mStop.wait_for(lock, std::chrono::milliseconds(100), [this]() { return mStopped; })) {
        const long now = mSteps.load(std::memory_order_relaxed);
        if(now != seen) {
            seen = now;
            since = clock::now();
            continue;
        }
        if(clock::now() - since < mLimit) continue;
        // The counter holds finished steps: after 4 of them, the message names step 5.
        std::fprintf(stderr, "FAILED: %s: step %ld did not return within %lld ms\n", mWhat.c_str(),
                     now + 1, static_cast<long long>(mLimit.count()));
        std::fflush(stderr);
        // The frozen step holds the main thread: nothing but ending the
        // program stops it.
        std::_Exit(1);
    }
}
