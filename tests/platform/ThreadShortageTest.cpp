// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Threads.h"
#include "support/ThreadShortage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using ThreadShortage::kSanitized;
using ThreadShortage::withoutRoomForThreads;

// A system that refuses a thread leaves the work to the calling thread: a crew starts
// none and says so, and every item of each way of working is still done once, in order
// where the order counts.
TEST(ThreadShortageTest, WorkRunsOnTheCallingThreadWhenNoThreadCanStart)
{
    if (kSanitized)
        GTEST_SKIP() << "the sanitizers' own address space leaves no limit to set";
    const int crew = withoutRoomForThreads([] {
        std::atomic<int> ran{0};
        Threads::Crew threads;
        const size_t started = threads.start(4, [&](size_t) { ++ran; });
        threads.join();
        return started == 0 && threads.size() == 0 && ran == 0;
    });
    if (crew == 2)
        GTEST_SKIP() << "threads still start under the address space limit";
    EXPECT_EQ(crew, 0) << "Threads::Crew";

    const int lanes = withoutRoomForThreads([] {
        std::vector<int> done(50, 0);
        bool onCaller = true;
        const std::thread::id caller = std::this_thread::get_id();
        Threads::ParallelFor(done.size(), 4, [&](size_t item, size_t lane) {
            done[item] += lane == 0 ? 1 : 100;
            onCaller = onCaller && std::this_thread::get_id() == caller;
        });
        return onCaller && std::all_of(done.begin(), done.end(), [](int d) { return d == 1; });
    });
    EXPECT_EQ(lanes, 0) << "Threads::ParallelFor";

    const int inOrder = withoutRoomForThreads([] {
        qsizetype next = 0;
        bool inSequence = true;
        Threads::ForEachInOrder<qsizetype>(
            3000, 6, [](qsizetype i) { return i * 2; },
            [&](qsizetype i, qsizetype made) { inSequence = inSequence && i == next++ && made == i * 2; });
        return inSequence && next == 3000;
    });
    EXPECT_EQ(inOrder, 0) << "Threads::ForEachInOrder";
}
