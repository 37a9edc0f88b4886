// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WriteAll.h"

#include <cerrno>
#include <unistd.h>

bool WriteAll(int fd, const char *data, qint64 count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(count));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        count -= n;
    }
    return true;
}
