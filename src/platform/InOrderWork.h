#pragma once

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

// Work on many independent items (files) spread over a few threads, with the results
// handed back in the items' order, so that the output of a parallel run is byte for byte
// that of a sequential one.
//
// ForEachInOrder calls make(i) for every i in [0, count) on up to `threads` threads (the
// calling thread among them) and take(i, result) on the calling thread for i = 0, 1, 2...
// while later items are still being made. Workers run at most `window` items ahead of
// take, so the results waiting stay few however long the list. make must not throw and
// may only touch what is its own or shared read-only; take may do anything.
namespace InOrderWork {

// Threads worth starting for `count` items: none beside the caller for a short list
// (starting a thread costs about as much as reading a few files), at most `most` and at
// most one per processor that this process may run on.
inline int ThreadsFor(qsizetype count, int most = 8, qsizetype itemsPerThread = 128)
{
    cpu_set_t allowed;
    const int cores = std::max(1, ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                                      ? CPU_COUNT(&allowed)
                                      : int(std::thread::hardware_concurrency()));
    const qsizetype byCount = std::max<qsizetype>(1, count / itemsPerThread);
    return int(std::min<qsizetype>({qsizetype(cores), qsizetype(most), byCount}));
}

template <typename Result, typename Make, typename Take>
void ForEachInOrder(qsizetype count, int threads, Make make, Take take, qsizetype window = 1024)
{
    if (threads <= 1 || count <= 1) {
        for (qsizetype i = 0; i < count; ++i)
            take(i, make(i));
        return;
    }
    // Items are claimed in small runs so that the lock is taken once per run.
    const qsizetype run = 8;
    window = std::max(window, run * threads);
    std::mutex lock;
    std::condition_variable changed;
    // Every item between taken and next has its place in a ring: claims stay inside the
    // window, so fewer than window + run items are ever under way or waiting.
    const qsizetype ring = std::min(count, window + run);
    std::vector<std::optional<Result>> results(static_cast<size_t>(ring));
    const auto slot = [&](qsizetype i) -> std::optional<Result> & { return results[size_t(i % ring)]; };
    qsizetype next = 0;  // the first item nobody has claimed
    qsizetype taken = 0; // the first item not handed to take yet

    // Claims the next run inside the window; false when none is left (or none may start yet
    // and bWait is false).
    const auto claim = [&](std::unique_lock<std::mutex> &held, bool bWait, qsizetype &first, qsizetype &end) {
        if (bWait)
            changed.wait(held, [&] { return next >= count || next < taken + window; });
        if (next >= count || next >= taken + window)
            return false;
        first = next;
        end = std::min(count, next + run);
        next = end;
        return true;
    };
    const auto makeRun = [&](qsizetype first, qsizetype end) {
        std::vector<Result> made;
        made.reserve(size_t(end - first));
        for (qsizetype i = first; i < end; ++i)
            made.push_back(make(i));
        const std::lock_guard<std::mutex> held(lock);
        for (qsizetype i = first; i < end; ++i)
            slot(i).emplace(std::move(made[size_t(i - first)]));
    };
    const auto worker = [&] {
        for (;;) {
            qsizetype first = 0, end = 0;
            {
                std::unique_lock<std::mutex> held(lock);
                if (!claim(held, true, first, end))
                    return;
            }
            makeRun(first, end);
            changed.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(worker);
        } catch (const std::system_error &) {
            break; // no thread to spare: the calling thread makes what the others do not
        }
    }

    std::vector<Result> ready;
    while (taken < count) {
        std::unique_lock<std::mutex> held(lock);
        // The results that are ready in order go out together; while the next one is still
        // being made elsewhere, the calling thread makes a run of its own.
        while (!slot(taken)) {
            qsizetype first = 0, end = 0;
            if (claim(held, false, first, end)) {
                held.unlock();
                makeRun(first, end);
                changed.notify_all();
                held.lock();
            } else {
                changed.wait(held);
            }
        }
        const qsizetype from = taken;
        while (taken < count && slot(taken)) {
            ready.push_back(std::move(*slot(taken)));
            slot(taken).reset();
            ++taken;
        }
        held.unlock();
        changed.notify_all();
        for (qsizetype i = from; i < taken; ++i)
            take(i, std::move(ready[size_t(i - from)]));
        ready.clear();
    }
    for (std::thread &t : helpers)
        t.join();
}

} // namespace InOrderWork
