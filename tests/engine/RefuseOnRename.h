// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plays a file system that refuses some ways of renaming, as FAT and exFAT through FUSE
// do: while armed, renameat2 answers `renameError` (EINVAL there) and linkat answers
// `linkError` (EPERM there) without reaching the system; 0 lets the call through. This
// test program replaces both calls for that; every other call goes to the system.
void RefuseOnRename(int renameError, int linkError);

// How many linkat calls were refused since the last RefuseOnRename.
int RefusedLinks();
