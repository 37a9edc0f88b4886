// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ignores SIGXFSZ, which the system sends a process that writes past its file-size limit
// (ulimit -f). Its default ends the process, mid-copy, leaving a temporary file behind;
// ignored, the write fails with EFBIG, which the writers report and clean up after.
// Safe to call more than once.
void IgnoreFileSizeSignal();
