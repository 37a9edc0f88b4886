// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every item is made once, on any thread, and handed back in order on the calling thread,
// whatever the number of threads, the window (a window of 1 included) and however unevenly
// long the items take.
TEST(ThreadsTest, EveryItemIsMadeOnceAndTakenInOrder)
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
        Threads::ForEachInOrder<std::string>(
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

// Every item once, each lane on one thread of its own below the number asked for, the
// waiting hook on the calling thread alone, and one thread (or none asked for) working on
// the calling thread.
TEST(ThreadsTest, ParallelForDoesEveryItemOnceOnItsLanes)
{
    const std::thread::id caller = std::this_thread::get_id();
    struct Case
    {
        size_t count;
        size_t threads;
    };
    for (const Case &c : {Case{0, 4}, Case{1, 4}, Case{7, 1}, Case{7, 0}, Case{500, 3}, Case{64, 16}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items on " << c.threads << " threads");
        std::vector<std::atomic<int>> done(c.count);
        std::mutex lock;
        std::map<size_t, std::set<std::thread::id>> threadsOfLane;
        std::atomic<bool> waitedElsewhere{false};
        Threads::ParallelFor(
            c.count, c.threads,
            [&](size_t item, size_t lane) {
                ++done[item];
                const std::lock_guard<std::mutex> held(lock);
                threadsOfLane[lane].insert(std::this_thread::get_id());
            },
            [&] { waitedElsewhere = waitedElsewhere || std::this_thread::get_id() != caller; });
        for (size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(done[i], 1) << "item " << i;
        EXPECT_FALSE(waitedElsewhere);
        for (const auto &[lane, threads] : threadsOfLane) {
            EXPECT_LT(lane, std::max<size_t>(1, c.threads));
            EXPECT_EQ(threads.size(), 1u) << "lane " << lane;
            if (c.threads <= 1) {
                EXPECT_EQ(*threads.begin(), caller);
            }
        }
    }
}

// An exception of one item stops the handing out of the rest and reaches the caller once
// every lane has ended; every lane that was at work has finished its item.
TEST(ThreadsTest, ParallelForHandsAnExceptionToTheCaller)
{
    for (const size_t threads : {size_t(1), size_t(4)}) {
        std::atomic<int> started{0};
        std::atomic<int> ended{0};
        const auto work = [&](size_t item, size_t) {
            ++started;
            if (item == 10)
                throw std::runtime_error("item 10");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++ended;
        };
        try {
            Threads::ParallelFor(10000, threads, work);
            ADD_FAILURE() << "no exception on " << threads << " threads";
        } catch (const std::runtime_error &e) {
            EXPECT_STREQ(e.what(), "item 10");
        }
        EXPECT_EQ(ended.load(), started.load() - 1) << threads << " threads";
        EXPECT_LT(started.load(), 10000) << threads << " threads";
    }
}

TEST(ThreadsTest, ThreadsOnlyForListsLongEnoughAndOnePerProcessor)
{
    const int processors = Threads::Processors();
    EXPECT_GE(processors, 1);
    EXPECT_EQ(Threads::ThreadsFor(0, 8, 128), 1);
    EXPECT_EQ(Threads::ThreadsFor(100, 8, 128), 1);
    EXPECT_EQ(Threads::ThreadsFor(3 * 128, 8, 128), std::min(3, processors));
    EXPECT_EQ(Threads::ThreadsFor(100000, 6, 128), std::min(6, processors));
    EXPECT_EQ(Threads::ThreadsFor(1 << 30, 1 << 20), processors);
    EXPECT_EQ(Threads::ThreadsFor(100, 0), 1);
}

// A file system that answers its calls at once (the kernel's own /proc, wherever the
// tests run: a developer's home may be a share) gets the threads that the processors and
// the length of the work allow, and a path the system cannot look at is taken for such a
// one.
TEST(ThreadsTest, WorkWhereCallsAreAnsweredAtOnceGetsTheThreadsOfItsProcessors)
{
    const QByteArray here = "/proc/self";
    EXPECT_FALSE(Threads::CallsWait(here));
    EXPECT_FALSE(Threads::CallsWait("/no such folder/file"));
    EXPECT_FALSE(Threads::CallsWait(QByteArray()));
    for (const qsizetype items : {0, 1, 100, 3 * 128, 100000})
        EXPECT_EQ(Threads::ThreadsForFiles(here, items, 8, 128), Threads::ThreadsFor(items, 8, 128)) << items;
}

// What the probe prints when started with `mask` as its affinity: the processor count and
// the threads of a long list. Empty when it could not run.
std::string probeUnder(const cpu_set_t &mask, const char *mode = nullptr)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        char program[] = TESSALY_THREADS_PROBE;
        char *argv[] = {program, const_cast<char *>(mode), nullptr};
        if (::sched_setaffinity(0, sizeof mask, &mask) == 0)
            ::execv(program, argv);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[64];
    ssize_t got = 0;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(got));
    ::close(out[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return text;
}

// The count follows the processors that the process may run on (as taskset or a
// container's cpuset narrow them), not the processors of the machine, and a thread with a
// narrower mask of its own does not narrow it for the whole process.
TEST(ThreadsTest, TheProcessorCountFollowsTheAffinityMask)
{
    cpu_set_t allowed;
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    const int all = CPU_COUNT(&allowed);
    std::vector<int> processors;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed))
            processors.push_back(c);
    for (const int wanted : {1, 2, 3}) {
        if (wanted > all)
            break;
        // The last processors allowed, so that the count is not merely the first ones'.
        cpu_set_t mask;
        CPU_ZERO(&mask);
        for (int k = 0; k < wanted; ++k)
            CPU_SET(processors[processors.size() - 1 - size_t(k)], &mask);
        const std::string expected = std::to_string(wanted) + ' ' + std::to_string(wanted) + '\n';
        EXPECT_EQ(probeUnder(mask), expected) << "on " << wanted << " processors";
    }
    const std::string everyone = std::to_string(all) + ' ' + std::to_string(all) + '\n';
    EXPECT_EQ(probeUnder(allowed), everyone);
    EXPECT_EQ(probeUnder(allowed, "thread"), everyone);
}

} // namespace
