// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessSignals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic_int g_keptIgnored {0};

} // namespace

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeSignalIgnored::FileSizeSignalIgnored()
{
    IgnoreFileSizeSignal();
    g_keptIgnored.fetch_add(1, std::memory_order_release);
}

FileSizeSignalIgnored::~FileSizeSignalIgnored()
{
    g_keptIgnored.fetch_sub(1, std::memory_order_release);
}

bool FileSizeSignalKeptIgnored()
{
    return g_keptIgnored.load(std::memory_order_acquire) > 0;
}
