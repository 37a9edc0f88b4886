// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Writes all `count` bytes to `fd`, going on after short writes and interruptions.
// Returns false with errno set on failure; a write that makes no progress counts as a
// full disk (ENOSPC).
bool WriteAll(int fd, const char *data, qint64 count);
