// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ID3v2Format.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Compressed frames of ID3v2 (zlib). A frame is held as it was read, compressed, and
// inflated only where something needs its data: its text, or the conversion of a
// version-2.4 frame. What one tag inflates in all is bounded, so that a small file
// cannot make the program hold gigabytes.
namespace ID3v2 {

// The most that one frame inflates to.
constexpr qint64 kMaxFrameInflated = 64 * 1024 * 1024;
// The most that one tag inflates in all: 128 MiB, and never more than 64 times the
// size of its file.
qint64 InflateLimit(qint64 lFileSize);

// The zlib data of a compressed frame inflated to its declared size (bSizeUnknown: to
// what inflating gives), the bytes taken from rLeft. Nothing when the sizes are out of
// bounds, the data is damaged, or the bytes would exceed rLeft (then *pOverLimit is set).
std::optional<QByteArray> Inflate(quint32 lDeclared, const QByteArray &baZlib, bool bSizeUnknown, qint64 &rLeft,
                                  bool *pOverLimit = nullptr);

// The text of a frame read compressed whose text is pending (kTextPending): its data
// inflated within rLeft, then FrameText. Empty when it cannot be inflated.
QString PendingFrameText(const QString &sId, const QByteArray &baContent, quint16 iFlags, qint64 &rLeft);

// Finishes a version-2.4 frame read compressed whose conversion is pending
// (kConversionPending): content that version 2.3 holds otherwise (FrameToVersion3) is
// put in rContent decompressed, with the flags 0; other content stays compressed as it
// is. False when the data would inflate beyond rLeft: the frame cannot be written.
bool FinishConversion(const QString &sId, QByteArray &rContent, quint16 &rFlags, qint64 &rLeft);

} // namespace ID3v2
