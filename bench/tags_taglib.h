// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The same work as our tag classes, done by TagLib, for comparison.

// Reads the ID3v1 and ID3v2 tags of every file; returns the number of titles found.
int TagLibReadAll(const QStringList &asFiles);
// Sets the ID3v2 title of every file and saves it as version 2.3; returns the files saved.
int TagLibWriteAll(const QStringList &asFiles, const QString &sTitlePrefix);
