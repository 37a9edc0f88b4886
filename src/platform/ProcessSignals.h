// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ignores SIGXFSZ, which the system sends a process that writes past its file-size limit
// (ulimit -f). Its default ends the process, mid-copy, leaving a temporary file behind;
// ignored, the write fails with EFBIG, which the writers report and clean up after.
// Safe to call more than once.
void IgnoreFileSizeSignal();

// Ignores SIGXFSZ for as long as it lives, so that the writes made meanwhile need not
// ignore it each (FileSizeSignalKeptIgnored). The program never gives the signal its
// default back; a test that does so must not do it while one lives.
class FileSizeSignalIgnored
{
public:
    FileSizeSignalIgnored();
    ~FileSizeSignalIgnored();
    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;
};

// True while a FileSizeSignalIgnored lives, in any thread.
bool FileSizeSignalKeptIgnored();
