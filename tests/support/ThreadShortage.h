// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs work in a child process that can start no further thread, as a machine or a
// container out of threads (its limit of tasks) would.

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ThreadShortage {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true; // the sanitizers reserve address space of their own
#else
inline constexpr bool kSanitized = false;
#endif

// Runs `body` in a child process whose address space has no room left for a thread's
// stack, as on a machine or in a container that is out of threads. Returns the child's
// exit code: 0 when body held, 1 when it did not, 2 when threads could still start, 3
// when the work threw, and 128 plus the signal when the child was ended.
inline int withoutRoomForThreads(const std::function<bool()> &body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        // A megabyte for the body's own memory; a thread's stack takes several.
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (1 << 20);
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(2);
        // Stacks of threads that ended earlier are kept for new ones: threads that wait
        // hold them until no further thread can start.
        std::mutex lock;
        std::condition_variable released;
        bool release = false;
        std::vector<std::thread> holders;
        for (int i = 0; i < 64; ++i) {
            try {
                holders.emplace_back([&] {
                    std::unique_lock<std::mutex> held(lock);
                    released.wait(held, [&] { return release; });
                });
            } catch (const std::system_error &) {
                break;
            }
        }
        int code = 2;
        if (holders.size() < 64) {
            try {
                code = body() ? 0 : 1;
            } catch (...) {
                code = 3;
            }
        }
        {
            const std::lock_guard<std::mutex> held(lock);
            release = true;
        }
        released.notify_all();
        for (std::thread &holder : holders)
            holder.join();
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace ThreadShortage
