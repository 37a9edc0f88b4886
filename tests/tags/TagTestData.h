// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Byte builders for tag fixtures.

// A version-2.3 or 2.4 frame: identifier, size (syncsafe for version 4), flags, content.
QByteArray TestFrame(const char *pId, const QByteArray &baContent, int iVersion = 3, quint16 iFlags = 0);
// A tag header with the given size field (syncsafe) and flags.
QByteArray TestTagHeader(int iVersion, quint32 lSize, quint8 iFlags = 0);
// A whole tag: header, frames, and iPadding zero bytes, its size field counting them.
QByteArray TestTag(int iVersion, const QByteArray &baFrames, int iPadding = 0, quint8 iFlags = 0);
// Audio bytes that start with the frame sync 0xFF 0xFB and hold no "ID3" or "TAG".
QByteArray TestAudio(int iSize = 3000);

// mutagen (python3-mutagen of the system's /usr/bin/python3) as an independent reader:
// the ID3 tag's size, then one line per frame ("key | value | digest of binary data").
// bOk is false when mutagen cannot read the file's tag.
QStringList MutagenDump(const QString &sPath, bool &bOk);
bool MutagenAvailable();
