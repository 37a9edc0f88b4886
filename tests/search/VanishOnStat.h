// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Simulates another program that deletes an entry between the moment a folder is read
// and the moment the entry's properties are read: the next look at the properties of an
// entry named `name` (relative to an open folder) first removes that entry. This test
// program replaces fstatat and statx for that; every other call goes to the system.
void VanishOnNextStat(const QByteArray &name);

// True once the armed entry has been removed.
bool VanishedOnStat();
