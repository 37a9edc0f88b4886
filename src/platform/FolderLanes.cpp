#include "platform/FolderLanes.h"

#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include <sys/stat.h>

namespace FolderLanes {

bool AreDistinct(const std::vector<QByteArray> &folders)
{
    QSet<std::pair<quint64, quint64>> seen;
    seen.reserve(qsizetype(folders.size()));
    for (const QByteArray &folder : folders) {
        struct stat st {};
        if (::stat(folder.isEmpty() ? "." : folder.constData(), &st) != 0)
            continue;
        const std::pair<quint64, quint64> id{quint64(st.st_dev), quint64(st.st_ino)};
        if (seen.contains(id))
            return false;
        seen.insert(id);
    }
    return true;
}

void Run(size_t groups, size_t threads, const std::function<void(size_t group, size_t lane)> &work,
         const std::function<void()> &whileWaiting)
{
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    size_t running = threads;
    std::exception_ptr failure;
    const auto lane = [&](size_t number) {
        try {
            for (size_t g = next++; g < groups; g = next++)
                work(g, number);
        } catch (...) {
            const std::lock_guard<std::mutex> held(lock);
            if (!failure)
                failure = std::current_exception();
            next = groups;
        }
        const std::lock_guard<std::mutex> held(lock);
        --running;
        finished.notify_one();
    };
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (size_t t = 0; t < threads; ++t) {
        try {
            pool.emplace_back(lane, t);
        } catch (const std::system_error &) {
            // The system has no thread to spare (a limit of tasks): the lanes that run
            // take every group, and with none the calling thread does.
            const std::lock_guard<std::mutex> held(lock);
            running -= threads - t;
            break;
        }
    }
    if (pool.empty() && groups > 0) {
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
    for (std::thread &t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace FolderLanes
