#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads kept for a run of parallel loops over independent items (files), so that
// each loop costs a wake-up instead of starting threads. ForEach calls work(i) for every i
// in [0, count), on the pool's threads and the calling thread, and returns when every
// call has returned. work must not throw, and may touch only what is item i's own or
// shared read-only. One thread runs ForEach at a time.
class WorkerPool
{
public:
    // A pool of `threads` threads, the caller of ForEach counted among them.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    void ForEach(qsizetype count, const std::function<void(qsizetype)> &work);
    int threads() const { return int(m_helpers.size()) + 1; }

    // Threads worth using for `count` items: one (the caller alone) for a short list, at
    // most `most` and the number of cores.
    static int ThreadsFor(qsizetype count, int most, qsizetype itemsPerThread);

private:
    void help();
    void claimAll();

    std::vector<std::thread> m_helpers;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // The loop running: its work, its size, the next item to claim, the helpers still in it.
    const std::function<void(qsizetype)> *m_work = nullptr;
    qsizetype m_count = 0;
    std::atomic<qsizetype> m_next {0};
    int m_busy = 0;
    quint64 m_round = 0;
    bool m_stop = false;
};
