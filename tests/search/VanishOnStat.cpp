// SPDX-License-Identifier: GPL-3.0-or-later
#include "VanishOnStat.h"

#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A search looks at entries on several threads at once.
std::mutex g_mutex;
QByteArray g_armed;
bool g_vanished = false;

void vanishIfArmed(int dirFd, const char *path)
{
    const std::lock_guard lock(g_mutex);
    if (g_armed.isEmpty() || path == nullptr || std::strcmp(path, g_armed.constData()) != 0)
        return;
    g_armed.clear();
    if (::unlinkat(dirFd, path, 0) == 0 || ::unlinkat(dirFd, path, AT_REMOVEDIR) == 0)
        g_vanished = true;
}

template<typename Fn>
Fn next(const char *symbol)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, symbol));
}

} // namespace

void VanishOnNextStat(const QByteArray &name)
{
    const std::lock_guard lock(g_mutex);
    g_armed = name;
    g_vanished = false;
}

bool VanishedOnStat()
{
    const std::lock_guard lock(g_mutex);
    return g_vanished;
}

// The buffers are passed through untouched, so they need no type here.
extern "C" int fstatat(int dirFd, const char *path, void *buffer, int flags)
{
    using Fn = int (*)(int, const char *, void *, int);
    static const Fn real = next<Fn>("fstatat");
    vanishIfArmed(dirFd, path);
    return real(dirFd, path, buffer, flags);
}

extern "C" int fstatat64(int dirFd, const char *path, void *buffer, int flags)
{
    using Fn = int (*)(int, const char *, void *, int);
    static const Fn real = next<Fn>("fstatat64");
    vanishIfArmed(dirFd, path);
    return real(dirFd, path, buffer, flags);
}

extern "C" int statx(int dirFd, const char *path, int flags, unsigned int mask, void *buffer)
{
    using Fn = int (*)(int, const char *, int, unsigned int, void *);
    static const Fn real = next<Fn>("statx");
    vanishIfArmed(dirFd, path);
    return real(dirFd, path, flags, mask, buffer);
}
