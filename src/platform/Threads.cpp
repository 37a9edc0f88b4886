// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Threads.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <exception>
#include <iterator>
#include <system_error>

#include <cerrno>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Threads {

namespace {

// The processors in the main thread's affinity mask (which every thread it starts
// inherits), in a set large enough for the machine; 0 when the system does not tell.
int processorsAllowed()
{
    for (int size = CPU_SETSIZE; size <= 1 << 20; size *= 2) {
        cpu_set_t *set = CPU_ALLOC(size);
        if (!set)
            return 0;
        const size_t bytes = CPU_ALLOC_SIZE(size);
        CPU_ZERO_S(bytes, set);
        const int got = ::sched_getaffinity(::getpid(), bytes, set);
        const int count = got == 0 ? CPU_COUNT_S(bytes, set) : 0;
        const bool tooSmall = got != 0 && errno == EINVAL;
        CPU_FREE(set);
        if (!tooSmall)
            return count;
    }
    return 0;
}

} // namespace

int Processors()
{
    static const int processors = [] {
        const int allowed = processorsAllowed();
        return std::max(1, allowed > 0 ? allowed : int(std::thread::hardware_concurrency()));
    }();
    return processors;
}

int ThreadsFor(qsizetype items, int most, qsizetype perThread)
{
    const qsizetype byItems = items / std::max<qsizetype>(1, perThread);
    return int(std::max<qsizetype>(1, std::min<qsizetype>({qsizetype(Processors()), qsizetype(most), byItems})));
}

bool CallsWait(const QByteArray &path)
{
    // statfs f_type (linux/magic.h and the drivers).
    constexpr quint32 kNetworkMagics[] = {
        0x6969,     // NFS
        0x517B,     // SMB
        0xFF534D42, // CIFS
        0xFE534D42, // SMB2
        0x01021997, // 9p
        0x00C36400, // Ceph
        0x5346414F, // AFS
        0x6B414653, // kAFS
        0x73757245, // Coda
        0x0BD00BD0, // Lustre
        0x47504653, // GPFS
    };
    constexpr quint32 kFuseMagic = 0x65735546;
    struct statfs fs = {};
    if (path.isEmpty() || ::statfs(path.constData(), &fs) != 0)
        return false;
    const auto type = static_cast<quint32>(fs.f_type);
    if (std::find(std::begin(kNetworkMagics), std::end(kNetworkMagics), type) != std::end(kNetworkMagics))
        return true;
    if (type != kFuseMagic)
        return false;
    // A FUSE file system on a block device (fuseblk) reads a local disk; one served by a
    // program alone has an anonymous device, of major number 0.
    struct stat st = {};
    return ::stat(path.constData(), &st) == 0 && major(st.st_dev) == 0;
}

int ThreadsForFiles(const QByteArray &where, qsizetype items, int most, qsizetype perThread)
{
    if (items > 1 && CallsWait(where))
        return int(std::min<qsizetype>(items, kMostWaitingThreads));
    return ThreadsFor(items, most, perThread);
}

size_t Crew::start(size_t count, const std::function<void(size_t lane)> &body, size_t firstLane)
{
    m_threads.reserve(m_threads.size() + count);
    for (size_t t = 0; t < count; ++t) {
        try {
            m_threads.emplace_back(body, firstLane + t);
        } catch (const std::system_error &) {
            return t; // no thread to spare: the caller does the work of the rest
        }
    }
    return count;
}

void Crew::join()
{
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}

void ParallelFor(size_t count, size_t threads, const std::function<void(size_t item, size_t lane)> &work,
                 const std::function<void()> &whileWaiting)
{
    if (count == 0)
        return;
    std::atomic<size_t> next{0}; // each lane claims the next item by counting it
    std::mutex lock;
    std::condition_variable finished;
    size_t running = 0;          // under lock: lanes that have not ended
    std::exception_ptr failure;  // under lock while lanes run; the first exception of work
    const auto lane = [&](size_t number) {
        try {
            for (size_t item = next++; item < count; item = next++)
                work(item, number);
        } catch (...) {
            const std::lock_guard<std::mutex> held(lock);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
        const std::lock_guard<std::mutex> held(lock);
        --running;
        finished.notify_one();
    };
    Crew crew;
    if (threads > 1) {
        // Counted before any lane starts, so that none can end before the others are counted.
        running = threads;
        const size_t started = crew.start(threads, lane);
        const std::lock_guard<std::mutex> held(lock);
        running -= threads - started;
    }
    if (crew.size() == 0) {
        running = 1;
        lane(0);
    }
    {
        std::unique_lock<std::mutex> held(lock);
        while (running > 0) {
            finished.wait_for(held, std::chrono::milliseconds(20));
            if (whileWaiting && running > 0) {
                held.unlock();
                whileWaiting();
                held.lock();
            }
        }
    }
    crew.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Threads
