#include "platform/WorkerPool.h"

#include <algorithm>

WorkerPool::WorkerPool(int threads)
{
    m_helpers.reserve(size_t(std::max(0, threads - 1)));
    for (int t = 1; t < threads; ++t)
        m_helpers.emplace_back([this] { help(); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_helpers)
        t.join();
}

int WorkerPool::ThreadsFor(qsizetype count, int most, qsizetype itemsPerThread)
{
    const qsizetype cores = std::max(1u, std::thread::hardware_concurrency());
    const qsizetype byCount = std::max<qsizetype>(1, count / std::max<qsizetype>(1, itemsPerThread));
    return int(std::min<qsizetype>({cores, qsizetype(most), byCount}));
}

void WorkerPool::claimAll()
{
    // Items are claimed one by one: they are files, each far dearer than the claim.
    for (qsizetype i = m_next.fetch_add(1); i < m_count; i = m_next.fetch_add(1))
        (*m_work)(i);
}

void WorkerPool::help()
{
    quint64 seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> held(m_lock);
            m_wake.wait(held, [&] { return m_stop || m_round != seen; });
            if (m_stop)
                return;
            seen = m_round;
        }
        claimAll();
        {
            const std::lock_guard<std::mutex> held(m_lock);
            --m_busy;
        }
        m_done.notify_one();
    }
}

void WorkerPool::ForEach(qsizetype count, const std::function<void(qsizetype)> &work)
{
    if (count <= 0)
        return;
    if (m_helpers.empty() || count == 1) {
        for (qsizetype i = 0; i < count; ++i)
            work(i);
        return;
    }
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_work = &work;
        m_count = count;
        m_next = 0;
        m_busy = int(m_helpers.size());
        ++m_round;
    }
    m_wake.notify_all();
    claimAll();
    std::unique_lock<std::mutex> held(m_lock);
    m_done.wait(held, [&] { return m_busy == 0; });
    m_work = nullptr;
}
