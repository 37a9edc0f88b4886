#include "platform/FolderLanes.h"
#include "platform/InOrderWork.h"
#include "support/ThreadShortage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using ThreadShortage::kSanitized;
using ThreadShortage::withoutRoomForThreads;

// A system that refuses a thread leaves the work to the calling thread: every group and
// every item is still done once, in order where the order counts.
TEST(ThreadShortageTest, WorkRunsOnTheCallingThreadWhenNoThreadCanStart)
{
    if (kSanitized)
        GTEST_SKIP() << "the sanitizers' own address space leaves no limit to set";
    const int lanes = withoutRoomForThreads([] {
        std::vector<int> done(50, 0);
        FolderLanes::Run(done.size(), 4, [&](size_t group, size_t lane) { done[group] += lane < 4 ? 1 : 100; });
        return std::all_of(done.begin(), done.end(), [](int d) { return d == 1; });
    });
    if (lanes == 2)
        GTEST_SKIP() << "threads still start under the address space limit";
    EXPECT_EQ(lanes, 0) << "FolderLanes::Run";

    const int inOrder = withoutRoomForThreads([] {
        qsizetype next = 0;
        bool inSequence = true;
        InOrderWork::ForEachInOrder<qsizetype>(
            3000, 6, [](qsizetype i) { return i * 2; },
            [&](qsizetype i, qsizetype made) { inSequence = inSequence && i == next++ && made == i * 2; });
        return inSequence && next == 3000;
    });
    EXPECT_EQ(inOrder, 0) << "InOrderWork::ForEachInOrder";
}
