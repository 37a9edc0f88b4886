// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessSignals.h"

#include <csignal>

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
