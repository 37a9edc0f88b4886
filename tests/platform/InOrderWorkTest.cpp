#include "platform/InOrderWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

// Every item is made once, on any thread, and handed back in order on the calling thread,
// whatever the number of threads, the window (a window of 1 included) and however unevenly
// long the items take.
TEST(InOrderWorkTest, EveryItemIsMadeOnceAndTakenInOrder)
{
    const std::thread::id caller = std::this_thread::get_id();
    struct Case
    {
        qsizetype count;
        int threads;
        qsizetype window;
    };
    for (const Case &c : {Case{0, 4, 64}, Case{1, 4, 64}, Case{5, 1, 64}, Case{1000, 4, 1024}, Case{3001, 7, 16},
                          Case{40, 16, 1}}) {
        std::vector<std::atomic<int>> made(static_cast<size_t>(c.count));
        std::mutex lock;
        std::set<std::thread::id> makers;
        std::vector<qsizetype> order;
        bool allOnCaller = true;
        InOrderWork::ForEachInOrder<std::string>(
            c.count, c.threads,
            [&](qsizetype i) {
                ++made[size_t(i)];
                {
                    const std::lock_guard<std::mutex> held(lock);
                    makers.insert(std::this_thread::get_id());
                }
                // Uneven work, so that later items are often done before earlier ones.
                volatile unsigned spin = 0;
                for (unsigned k = 0; k < unsigned(i % 7) * 2000; ++k)
                    spin = spin + k;
                return std::to_string(i * 3);
            },
            [&](qsizetype i, std::string &&text) {
                allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
                EXPECT_EQ(text, std::to_string(i * 3));
                order.push_back(i);
            },
            c.window);
        SCOPED_TRACE(testing::Message() << c.count << " items on " << c.threads << " threads");
        ASSERT_EQ(qsizetype(order.size()), c.count);
        for (qsizetype i = 0; i < c.count; ++i) {
            EXPECT_EQ(order[size_t(i)], i);
            EXPECT_EQ(made[size_t(i)], 1);
        }
        EXPECT_TRUE(allOnCaller);
        EXPECT_LE(qsizetype(makers.size()), std::max(1, c.threads));
    }
}

TEST(InOrderWorkTest, ThreadsOnlyForListsLongEnough)
{
    EXPECT_EQ(InOrderWork::ThreadsFor(0), 1);
    EXPECT_EQ(InOrderWork::ThreadsFor(100), 1);
    EXPECT_LE(InOrderWork::ThreadsFor(100000, 6), 6);
    EXPECT_GE(InOrderWork::ThreadsFor(100000, 6), 1);
    // Never more than the processors the process may run on.
    cpu_set_t one;
    cpu_set_t allowed;
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    CPU_ZERO(&one);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed)) {
            CPU_SET(c, &one);
            break;
        }
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    const int onOne = InOrderWork::ThreadsFor(100000);
    ASSERT_EQ(::sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(onOne, 1);
}
