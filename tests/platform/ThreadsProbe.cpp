// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the program makes of the processors this process may run on, for a test
// that starts it under a narrowed affinity mask: the processor count, and the threads a
// long list would get. With "thread", the count is first asked for on a thread whose own
// mask is narrower than the process's.
#include "platform/Threads.h"

#include <cstdio>
#include <cstring>
#include <thread>

#include <sched.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "thread") == 0) {
        std::thread narrow([] {
            cpu_set_t allowed;
            if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
                return;
            cpu_set_t one;
            CPU_ZERO(&one);
            for (int c = 0; c < CPU_SETSIZE; ++c)
                if (CPU_ISSET(c, &allowed)) {
                    CPU_SET(c, &one);
                    break;
                }
            if (::sched_setaffinity(0, sizeof one, &one) == 0)
                Threads::Processors();
        });
        narrow.join();
    }
    std::printf("%d %d\n", Threads::Processors(), Threads::ThreadsFor(100000, 1000, 1));
    return 0;
}
