// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The program's work on several threads: how many threads the machine offers, and the
// ways the program spreads work over them. Every thread of the program starts in a Crew,
// and each way of working goes on when the system refuses a thread (a limit of tasks, no
// room left for a stack): with the threads that started, or on the calling thread alone.
namespace Threads {

// The processors this process may run on: its affinity mask, which taskset, a container's
// cpuset or the user may narrow (std::thread::hardware_concurrency() counts every
// processor of the machine). Worked out once, from the process's main thread, the first
// time it is asked for; at least 1.
int Processors();

// The threads worth using for `items` pieces of work: at most `most`, at most one per
// processor, and at least `perThread` pieces for each thread, since starting a thread
// costs about as much as a few small pieces. At least 1, the calling thread alone.
int ThreadsFor(qsizetype items, int most, qsizetype perThread = 1);

// Whether each call to the file system under `path` (a folder or a file) waits for an
// answer from elsewhere: a network share (NFS, SMB, 9p, Ceph, AFS...) or a file system
// that a program serves through FUSE (sshfs, rclone, gvfs...), and not one on a block
// device (ntfs-3g, exfat-fuse). There a call costs a round trip, and the calls in flight,
// not the processors, set the pace. False when the system cannot tell.
bool CallsWait(const QByteArray &path);

// The most threads of work on a file system whose calls wait: each thread has one call in
// flight, and past a few dozen a server's answers come no faster.
constexpr int kMostWaitingThreads = 32;

// The threads worth using for `items` pieces of work on the files at `where` (a folder or
// a file of the work, one call to the file system to tell): ThreadsFor(items, most,
// perThread) where the calls are answered at once (a local disk, whose work the
// processors bound), and where they wait (CallsWait) one thread per piece whatever the
// processors, at most kMostWaitingThreads.
int ThreadsForFiles(const QByteArray &where, qsizetype items, int most, qsizetype perThread = 1);

// Threads started together, each running body(lane) with its own lane number, joined
// when the crew is joined or goes. When the system refuses a thread, neither it nor the
// rest of that start() is started: the caller learns how many run and takes the rest of
// the work on itself.
class Crew
{
public:
    Crew() = default;
    ~Crew() { join(); }
    Crew(const Crew &) = delete;
    Crew &operator=(const Crew &) = delete;

    // Starts up to `count` threads with the lanes firstLane, firstLane + 1...; returns how
    // many it started.
    size_t start(size_t count, const std::function<void(size_t lane)> &body, size_t firstLane = 0);
    // Waits until every thread has ended. The crew can start threads again afterwards.
    void join();
    size_t size() const { return m_threads.size(); }

private:
    std::vector<std::thread> m_threads; // the thread that owns the crew starts and joins them
};

// Calls work(item, lane) once for every item in [0, count), on up to `threads` threads;
// lane is the number of the thread (below `threads`), so that work can keep what is its
// own per lane. With more than one thread, the calling thread waits and calls
// whileWaiting every few milliseconds until every item is done; with one (or when no
// thread can start) the calling thread does the work itself as lane 0. An exception of
// work stops the handing out of further items and is thrown again here, once every
// thread has ended.
void ParallelFor(size_t count, size_t threads, const std::function<void(size_t item, size_t lane)> &work,
                 const std::function<void()> &whileWaiting = {});

// Work on many independent items (files) spread over a few threads, with the results
// handed back in the items' order, so that the output of a parallel run is byte for byte
// that of a sequential one.
//
// Calls make(i) for every i in [0, count) on up to `threads` threads (the calling thread
// among them) and take(i, result) on the calling thread for i = 0, 1, 2... while later
// items are still being made. Makers run at most `window` items ahead of take, so the
// results waiting stay few however long the list. make must not throw and may only touch
// what is its own or shared read-only; take may do anything.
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
    std::vector<std::optional<Result>> results(static_cast<size_t>(ring)); // a slot: under lock
    const auto slot = [&](qsizetype i) -> std::optional<Result> & { return results[size_t(i % ring)]; };
    qsizetype next = 0;  // under lock: the first item nobody has claimed
    qsizetype taken = 0; // under lock: the first item not handed to take yet

    // Claims the next run inside the window; false when none is left (or none may start yet
    // and wait is false).
    const auto claim = [&](std::unique_lock<std::mutex> &held, bool wait, qsizetype &first, qsizetype &end) {
        if (wait)
            changed.wait(held, [&] { return next >= count || next < taken + window; });
        if (next >= count || next >= taken + window)
            return false;
        first = next;
        end = std::min(count, next + run);
        next = end;
        return true;
    };
    const auto makeRun = [&](qsizetype first, qsizetype end) {
        std::vector<Result> made; // the maker's own until it is put into the slots
        made.reserve(size_t(end - first));
        for (qsizetype i = first; i < end; ++i)
            made.push_back(make(i));
        const std::lock_guard<std::mutex> held(lock);
        for (qsizetype i = first; i < end; ++i)
            slot(i).emplace(std::move(made[size_t(i - first)]));
    };
    const auto maker = [&](size_t) {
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
    // The calling thread is lane 0; when no helper can start, it makes every item itself.
    Crew helpers;
    helpers.start(size_t(threads - 1), maker, 1);

    std::vector<Result> ready; // the calling thread's: results on their way to take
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
    helpers.join();
}

} // namespace Threads
