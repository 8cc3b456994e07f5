/*
 * Checks, on Linux, that a lower priority reaches only the threads started after a list of thread
 * ids was taken. One parked thread starts before the list and one after it, and both stay blocked
 * until the test ends, so their nice values can be read at any point in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "app/erendererthreads.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
int threadId() { return static_cast<int>(syscall(SYS_gettid)); }
int niceOf(int id) { return getpriority(PRIO_PROCESS, static_cast<id_t>(id)); }

// A thread that waits until it is released, its id known.
class eParkedThread {
public:
    // mThread is declared last, so both promises exist before the thread uses them.
    eParkedThread() : mThread([this] {
        mId.set_value(threadId());
        mRelease.get_future().wait();
    }) {
        id = mId.get_future().get();
    }
    ~eParkedThread() {
        mRelease.set_value();
        mThread.join();
    }
    int id = 0;

private:
    std::promise<int> mId;
    std::promise<void> mRelease;
    std::thread mThread;
};

TEST(RendererThreadsTest, OnlyThreadsStartedSinceTheListGetALowerPriority) {
    const int self = threadId();
    const int selfNice = niceOf(self);
    eParkedThread older;
    const std::vector<int> before = eRendererThreads::current();
    EXPECT_TRUE(std::binary_search(before.begin(), before.end(), self));
    EXPECT_TRUE(std::binary_search(before.begin(), before.end(), older.id));

    eParkedThread newer;
    const int newerNice = niceOf(newer.id);
    ASSERT_LT(newerNice, 19);
    EXPECT_EQ(eRendererThreads::lowerPriorityOfNew(before, 0), 0);
    EXPECT_EQ(niceOf(newer.id), newerNice);

    EXPECT_EQ(eRendererThreads::lowerPriorityOfNew(before, 3), 1);
    // The step adds to the present value: from 0 it gives 3.
    EXPECT_EQ(niceOf(newer.id), std::min(newerNice + 3, 19));
    EXPECT_EQ(niceOf(self), selfNice);
    // A Linux thread starts with its creator's nice value, hence the comparison with selfNice.
    EXPECT_EQ(niceOf(older.id), selfNice);

    // The nice value stops at 19; a thread already there is not counted.
    EXPECT_EQ(eRendererThreads::lowerPriorityOfNew(before, 40), 1);
    EXPECT_EQ(niceOf(newer.id), 19);
    EXPECT_EQ(eRendererThreads::lowerPriorityOfNew(before, 1), 0);
}
#endif

} // namespace
