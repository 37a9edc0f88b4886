// SPDX-License-Identifier: GPL-3.0-or-later
#include "RefuseOnRename.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>

namespace {

std::atomic<int> g_renameError{0};
std::atomic<int> g_linkError{0};
std::atomic<int> g_refusedLinks{0};

template<typename Fn>
Fn next(const char *symbol)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, symbol));
}

} // namespace

void RefuseOnRename(int renameError, int linkError)
{
    g_renameError = renameError;
    g_linkError = linkError;
    g_refusedLinks = 0;
}

int RefusedLinks()
{
    return g_refusedLinks;
}

extern "C" int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    using Fn = int (*)(int, const char *, int, const char *, unsigned int);
    static const Fn real = next<Fn>("renameat2");
    if (const int error = g_renameError.load(); error != 0 && flags != 0) {
        errno = error;
        return -1;
    }
    return real(fromDir, from, toDir, to, flags);
}

extern "C" int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    using Fn = int (*)(int, const char *, int, const char *, int);
    static const Fn real = next<Fn>("linkat");
    if (const int error = g_linkError.load(); error != 0) {
        ++g_refusedLinks;
        errno = error;
        return -1;
    }
    return real(fromDir, from, toDir, to, flags);
}
